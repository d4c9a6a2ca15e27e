// A task timed beside its reference in the same process and the same
// iterations, so that both see the same machine: the two run in turn, A B B A
// A B ..., each after its own untimed preparation, and every pair gives one
// ratio. The benchmark's own time is the task's (register it with
// UseManualTime); the counters are the medians of the task's and the
// reference's times (task_ms, reference_ms) and of the pair ratios (ratio).
//
// A task whose work differs from pair to pair (a battle with a new seed) can
// say how much work it did, and the reference how much it did; the pair's
// ratio then compares the time per unit of work, and reference_ms is the
// reference's time scaled to the task's work.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

namespace ombench {

struct Untimed {
  std::function<void()> beforePair;  // before both, e.g. to choose the pair's input
  std::function<void()> beforeTask;
  std::function<void()> beforeReference;
};

inline double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  const size_t mid = values.size() / 2;
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(mid), values.end());
  const double upper = values[mid];
  if (values.size() % 2 == 1) return upper;
  return (*std::max_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(mid)) + upper) / 2;
}

// The times of the pairs, and their counters.
class PairTimes {
 public:
  // One pair: each side's seconds and work (1 when the work does not vary).
  void Add(double taskSeconds, double referenceSeconds, double taskWork = 1, double referenceWork = 1) {
    task_.push_back(taskSeconds);
    const double scaled = referenceWork > 0 ? referenceSeconds * taskWork / referenceWork : referenceSeconds;
    reference_.push_back(scaled);
    ratio_.push_back(scaled > 0 ? taskSeconds / scaled : 0);
  }
  void Report(benchmark::State& state) const {
    state.counters["task_ms"] = Median(task_) * 1000;
    state.counters["reference_ms"] = Median(reference_) * 1000;
    state.counters["ratio"] = Median(ratio_);
  }

 private:
  std::vector<double> task_, reference_, ratio_;
};

inline double SecondsOf(const std::function<void()>& work) {
  using Clock = std::chrono::steady_clock;
  const auto t0 = Clock::now();
  work();
  return std::chrono::duration<double>(Clock::now() - t0).count();
}

// Runs task and reference in turn, A B B A ..., each after its preparation.
// After each, untimed, taskWork and referenceWork say how much work it did
// (see PairTimes).
inline void TimeWorkAgainstReference(benchmark::State& state, const std::function<void()>& task,
                                     const std::function<void()>& reference,
                                     const std::function<double()>& taskWork,
                                     const std::function<double()>& referenceWork, const Untimed& untimed = {}) {
  PairTimes pairs;
  bool taskFirst = true;
  for (auto _ : state) {
    if (untimed.beforePair) untimed.beforePair();
    double taskSeconds = 0, referenceSeconds = 0, taskDone = 1, referenceDone = 1;
    const auto runTask = [&] {
      if (untimed.beforeTask) untimed.beforeTask();
      taskSeconds = SecondsOf(task);
      if (taskWork) taskDone = taskWork();
    };
    const auto runReference = [&] {
      if (untimed.beforeReference) untimed.beforeReference();
      referenceSeconds = SecondsOf(reference);
      if (referenceWork) referenceDone = referenceWork();
    };
    if (taskFirst) {
      runTask();
      runReference();
    } else {
      runReference();
      runTask();
    }
    taskFirst = !taskFirst;
    pairs.Add(taskSeconds, referenceSeconds, taskDone, referenceDone);
    state.SetIterationTime(taskSeconds);
  }
  pairs.Report(state);
}

// The same for a task and a reference of fixed work.
inline void TimeAgainstReference(benchmark::State& state, const std::function<void()>& task,
                                 const std::function<void()>& reference, const Untimed& untimed = {}) {
  TimeWorkAgainstReference(state, task, reference, nullptr, nullptr, untimed);
}

}  // namespace ombench
