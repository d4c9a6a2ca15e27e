// orrimap-gamegen: writes a demo game's turn reports into a folder.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "GameGenerator.h"

namespace {

void Usage(FILE* to) {
  std::fprintf(to,
               "usage: orrimap-gamegen --out DIR [--variant standard|ng|blind] [--races N]\n"
               "                       [--planets N] [--turns N] [--seed N] [--own N] [--game NAME]\n"
               "                       [--big]\n"
               "Writes the turn reports turn0.txt .. turnN.txt of one player (race number --own,\n"
               "counted from 0) of a generated game. Defaults: ng, 6 races, 8 planets per race,\n"
               "10 turns, seed 1, own race 0, game \"demo\".\n"
               "--big sets 30 races, 34 planets per race (1020 planets) and 100 turns, for benchmarks;\n"
               "options after it still apply.\n");
}

bool ToInt(const char* text, long long lo, long long hi, long long& value) {
  char* end = nullptr;
  errno = 0;
  long long v = std::strtoll(text, &end, 10);
  if (errno != 0 || end == text || *end != '\0' || v < lo || v > hi) return false;
  value = v;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  om::gamegen::GeneratorOptions options;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      Usage(stdout);
      return 0;
    }
    if (arg == "--big") {
      options.races = 30;
      options.planetsPerRace = 34;
      options.turns = 100;
      continue;
    }
    if (i + 1 >= argc) {
      std::fprintf(stderr, "orrimap-gamegen: %s needs a value\n", arg.c_str());
      Usage(stderr);
      return 2;
    }
    const char* value = argv[++i];
    long long n = 0;
    bool ok = true;
    if (arg == "--out") options.outputFolder = value;
    else if (arg == "--game") options.gameName = value;
    else if (arg == "--variant") ok = om::gamegen::ParseVariant(value, options.variant);
    else if (arg == "--races") ok = ToInt(value, 0, 100000, n), options.races = static_cast<int>(n);
    else if (arg == "--planets") ok = ToInt(value, 0, 100000, n), options.planetsPerRace = static_cast<int>(n);
    else if (arg == "--turns") ok = ToInt(value, 0, 100000, n), options.turns = static_cast<int>(n);
    else if (arg == "--own") ok = ToInt(value, 0, 100000, n), options.ownRace = static_cast<int>(n);
    else if (arg == "--seed") {
      char* end = nullptr;
      errno = 0;
      unsigned long long s = std::strtoull(value, &end, 10);
      ok = errno == 0 && end != value && *end == '\0' && value[0] != '-';
      options.seed = s;
    } else {
      std::fprintf(stderr, "orrimap-gamegen: unknown option %s\n", arg.c_str());
      Usage(stderr);
      return 2;
    }
    if (!ok) {
      std::fprintf(stderr, "orrimap-gamegen: bad value for %s: %s\n", arg.c_str(), value);
      return 2;
    }
  }
  if (options.outputFolder.empty()) {
    std::fprintf(stderr, "orrimap-gamegen: --out DIR is required\n");
    Usage(stderr);
    return 2;
  }
  std::string error;
  if (!om::gamegen::GenerateGame(options, error)) {
    std::fprintf(stderr, "orrimap-gamegen: %s\n", error.c_str());
    return 1;
  }
  std::printf("Wrote turns 0..%d (%s, %d races, %d planets) to %s\n", options.turns,
              om::gamegen::VariantName(options.variant), options.races, options.races * options.planetsPerRace,
              options.outputFolder.c_str());
  return 0;
}
