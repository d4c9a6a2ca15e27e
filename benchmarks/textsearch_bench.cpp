// The text viewer's file reading and the text search over a report-sized
// file (14 MB): both must feel instant.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "TextFiles.h"
#include "TextRoutines.h"

namespace {

// Appends numbered rows, each ending in CR LF, until the size reaches the requested count; the
// last row usually takes it a little past. One line holding "needle" then comes last, so a search
// must pass over everything before it.
std::string ReportLikeText(size_t bytes) {
  std::string text;
  text.reserve(bytes + 100);
  for (size_t i = 0; text.size() < bytes; ++i)
    text += "  " + std::to_string(i) + "  Planet_" + std::to_string(i % 997) +
            "   1234.56  789.01   1000.00  Drive  0.00  Capital\r\n";
  text += "Searched needle at the end\r\n";
  return text;
}

const std::string& Text() {
  // 14u << 20 is 14 × 1,048,576 = 14,680,064 bytes; the static builds the text on the first call
  // only.
  static const std::string text = ReportLikeText(14u << 20);
  return text;
}

// Each call splits the shared text afresh with the viewer's reader, so the timed loop in
// BM_ReadLines measures the whole split.
std::vector<std::string> Lines() {
  om::TextReader reader(Text());
  std::vector<std::string> lines;
  while (!reader.AtEndOfText()) lines.push_back(reader.ReadTextLine());
  return lines;
}

void BM_ReadLines(benchmark::State& state) {
  Text();  // built once, outside the timing
  for (auto _ : state) benchmark::DoNotOptimize(Lines());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Text().size()));
}
BENCHMARK(BM_ReadLines)->Unit(benchmark::kMillisecond);

void BM_SearchLines(benchmark::State& state) {
  // The lines are split once before the timed loop, so only the search is measured; range 0 runs
  // the search without case sensitivity and range 1 with it.
  const std::vector<std::string> lines = Lines();
  const bool caseSensitive = state.range(0) != 0;
  for (auto _ : state) benchmark::DoNotOptimize(om::SearchLines(lines, "NEEDLE", caseSensitive, -1));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Text().size()));
}
BENCHMARK(BM_SearchLines)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_SearchMemoText(benchmark::State& state) {
  // Searches the unsplit text, so this can be compared with the line search over the same bytes.
  for (auto _ : state) benchmark::DoNotOptimize(om::SearchMemoText(Text(), "needle", false, -1));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Text().size()));
}
BENCHMARK(BM_SearchMemoText)->Unit(benchmark::kMillisecond);

}  // namespace
