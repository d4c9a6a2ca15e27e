// A task timed beside its reference loop in the same iterations, so that both
// see the same machine load: each iteration runs the task, then the
// reference, each after its own untimed preparation. The benchmark's own time
// is the task's (register it with UseManualTime); task_ms, reference_ms and
// their ratio are reported as counters.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

namespace ombench {

struct Untimed {
  std::function<void()> beforeTask;
  std::function<void()> beforeReference;
};

inline void TimeAgainstReference(benchmark::State& state, const std::function<void()>& task,
                                 const std::function<void()>& reference, const Untimed& untimed = {}) {
  using Clock = std::chrono::steady_clock;
  double taskSeconds = 0, referenceSeconds = 0;
  for (auto _ : state) {
    if (untimed.beforeTask) untimed.beforeTask();
    const auto t0 = Clock::now();
    task();
    const auto t1 = Clock::now();
    if (untimed.beforeReference) untimed.beforeReference();
    const auto t2 = Clock::now();
    reference();
    const auto t3 = Clock::now();
    const double taskTime = std::chrono::duration<double>(t1 - t0).count();
    taskSeconds += taskTime;
    referenceSeconds += std::chrono::duration<double>(t3 - t2).count();
    state.SetIterationTime(taskTime);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["task_ms"] = taskSeconds / n * 1000;
  state.counters["reference_ms"] = referenceSeconds / n * 1000;
  state.counters["ratio"] = referenceSeconds > 0 ? taskSeconds / referenceSeconds : 0;
}

}  // namespace ombench
