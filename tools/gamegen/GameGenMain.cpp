// orrimap-gamegen: writes a demo game's turn reports into a folder.
#include <cstdio>
#include <string>
#include <vector>

#include "GameGenerator.h"

// Turns the command line into GeneratorOptions and runs the generator. It exits with 2 for a parse
// error or a missing --out, 0 after printing the usage for --help, 1 when generation fails, and 0
// after the summary otherwise. A parse error is reported even when --help was also given.
int main(int argc, char** argv) {
  om::gamegen::GeneratorOptions options;
  std::vector<std::string> args(argv + 1, argv + argc);
  bool help = false;
  std::string error;
  if (!om::gamegen::ParseCommandLine(args, options, help, error)) {
    std::fprintf(stderr, "orrimap-gamegen: %s\n%s", error.c_str(), om::gamegen::UsageText());
    return 2;
  }
  if (help) {
    std::fputs(om::gamegen::UsageText(), stdout);
    return 0;
  }
  if (options.outputFolder.empty()) {
    std::fprintf(stderr, "orrimap-gamegen: --out DIR is required\n%s", om::gamegen::UsageText());
    return 2;
  }
  if (!om::gamegen::GenerateGame(options, error)) {
    std::fprintf(stderr, "orrimap-gamegen: %s\n", error.c_str());
    return 1;
  }
  // The planet count is derived from races times planetsPerRace; for example, 6 races of 8 planets
  // print as 48.
  std::printf("Wrote turns 0..%d (%s, %d races, %d planets) to %s\n", options.turns,
              om::gamegen::VariantName(options.variant), options.races, options.races * options.planetsPerRace,
              options.outputFolder.c_str());
  return 0;
}
