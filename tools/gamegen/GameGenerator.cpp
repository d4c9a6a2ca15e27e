/*
 * Checks the options, drives a Galaxy turn by turn and passes each turn's report text to a
 * ReportSink, which here writes every report to its own file in the output folder. GenerateReports
 * takes the report before advancing, so report 0 shows the starting galaxy. GenerateGame validates
 * the options and prepares the folder before it delegates. ParseCommandLine only fills in options;
 * range checks are left to ValidateOptions.
 */
#include "GameGenerator.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "Galaxy.h"
#include "ReportWriter.h"
#include "TextRoutines.h"

namespace om::gamegen {

// The checks run in order and the first failure is returned, so only one problem is reported at a
// time.
std::string ValidateOptions(const GeneratorOptions& o) {
  if (o.races < 2 || o.races > 200) return "The number of races must lie between 2 and 200.";
  if (o.planetsPerRace < 3 || o.planetsPerRace > 200) return "The planets per race must lie between 3 and 200.";
  if (o.turns < 0 || o.turns > 1000) return "The last turn must lie between 0 and 1000.";
  if (o.ownRace < 0 || o.ownRace >= o.races) return "The own race must be one of the races (0 to races - 1).";
  if (o.gameName.empty() || o.gameName.size() > 20) return "The game name must have 1 to 20 characters.";
  // Every byte must lie between 33 and 126, which rejects spaces, control characters and any
  // non-ASCII byte, including UTF-8 letters.
  for (unsigned char c : o.gameName)
    if (c <= 32 || c >= 127) return "The game name must be one word of printable characters.";
  return std::string();
}

// On an unknown word the function returns false and leaves variant untouched.
bool ParseVariant(std::string_view text, Variant& variant) {
  if (text == "standard" || text == "std") variant = Variant::Standard;
  else if (text == "ng" || text == "galaxyng") variant = Variant::GalaxyNG;
  else if (text == "blind") variant = Variant::Blind;
  else return false;
  return true;
}

const char* VariantName(Variant variant) {
  switch (variant) {
    case Variant::Standard: return "standard";
    case Variant::GalaxyNG: return "ng";
    case Variant::Blind: return "blind";
  }
  // Reached only for a value outside the three enumerators, which then reads as ng.
  return "ng";
}

// For example, folder "out", reportName "turn", turn 3 and extension ".txt" give "out/turn3.txt",
// joined with the platform's path separator.
std::string ReportFileName(const GeneratorOptions& options, int turn) {
  std::filesystem::path folder(options.outputFolder);
  return (folder / (options.reportName + std::to_string(turn) + options.extension)).string();
}

bool GenerateReports(const GeneratorOptions& options, ReportSink& sink, std::string& error) {
  error = ValidateOptions(options);
  if (!error.empty()) return false;
  Galaxy galaxy(options);
  // With turns = N this writes N + 1 reports and advances N times; with turns = 0 it writes only
  // report 0 and never calls Advance.
  for (int turn = 0;; ++turn) {
    if (!sink.Report(turn, WriteReport(galaxy, options), error)) return false;
    // The break sits before Advance, so no turn is simulated after the last report.
    if (turn == options.turns) break;
    galaxy.Advance();
  }
  return true;
}

namespace {

// Holds only a reference to the options, so it must not outlive them; GenerateGame keeps both in
// the same scope.
class FolderSink : public ReportSink {
 public:
  explicit FolderSink(const GeneratorOptions& options) : options_(options) {}
  bool Report(int turn, const std::string& text, std::string& error) override {
    const std::string name = ReportFileName(options_, turn);
    if (WriteFileAtomically(name, text)) return true;
    // The sink's error text travels back through GenerateReports to the caller.
    error = "Cannot write " + name + ".";
    return false;
  }

 private:
  const GeneratorOptions& options_;
};

}  // namespace

bool GenerateGame(const GeneratorOptions& options, std::string& error) {
  // The options are validated before the filesystem is touched, so bad options never create a
  // folder.
  error = ValidateOptions(options);
  if (!error.empty()) return false;
  if (options.outputFolder.empty()) {
    error = "No output folder given.";
    return false;
  }
  std::error_code ec;
  // Any error from create_directories is ignored here. The is_directory check below decides, which
  // also accepts a folder that already existed.
  std::filesystem::create_directories(options.outputFolder, ec);
  if (!std::filesystem::is_directory(options.outputFolder)) {
    error = "Cannot create the folder " + options.outputFolder + ".";
    return false;
  }
  FolderSink sink(options);
  return GenerateReports(options, sink, error);
}

// Races is copied without a range check; ValidateOptions rejects values outside 2 to 200 later.
GeneratorOptions LargeGameOptions(int Races) {
  GeneratorOptions o;
  o.races = Races;
  o.planetsPerRace = 17;
  o.turns = 15;
  o.variant = Variant::GalaxyNG;
  return o;
}

const char* UsageText() {
  return "usage: orrimap-gamegen --out DIR [--variant standard|ng|blind] [--races N]\n"
         "                       [--planets N] [--turns N] [--seed N] [--own N] [--game NAME]\n"
         "                       [--big] [--large N]\n"
         "Writes the turn reports turn0.txt .. turnN.txt of one player (race number --own,\n"
         "counted from 0) of a generated game. Defaults: ng, 6 races, 8 planets per race,\n"
         "10 turns, seed 1, own race 0, game \"demo\".\n"
         "--big sets 30 races, 34 planets per race (1020 planets) and 100 turns, for\n"
         "benchmarks; options after it still apply.\n"
         "--large N sets a GalaxyNG game of N races with 17 planets per race and turns\n"
         "0..15 (a 16-turn game), the shape of the big-game benchmarks.\n";
}

namespace {

bool ToInt(const std::string& text, int& value) {
  // Only unsigned digits are accepted, so negative values fail here. At most 9 digits keeps the
  // value at or below 999999999, so atoi cannot overflow an int.
  if (text.empty() || text.size() > 9) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  value = std::atoi(text.c_str());
  return true;
}

bool ToSeed(const std::string& text, uint64_t& value) {
  if (text.empty() || text.size() > 20) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  // errno must be cleared first because strtoull sets it only on failure; a 20-digit value above
  // the largest uint64 gives ERANGE and is rejected.
  errno = 0;
  unsigned long long v = std::strtoull(text.c_str(), nullptr, 10);
  if (errno != 0) return false;
  value = v;
  return true;
}

}  // namespace

// Arguments are applied left to right, so later ones override earlier ones. For example, "--big
// --races 10" gives 10 races with 34 planets and 100 turns, while "--races 10 --big" gives 30
// races.
bool ParseCommandLine(const std::vector<std::string>& args, GeneratorOptions& options, bool& help,
                      std::string& error) {
  help = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // --help does not stop parsing, so a later bad argument still makes the call fail.
    if (arg == "--help" || arg == "-h") {
      help = true;
      continue;
    }
    if (arg == "--big") {
      options.races = 30;
      options.planetsPerRace = 34;
      options.turns = 100;
      continue;
    }
    if (arg == "--large") {
      int races = 0;
      if (i + 1 >= args.size() || !ToInt(args[i + 1], races)) {
        error = i + 1 >= args.size() ? arg + " needs a value" : "bad value for " + arg + ": " + args[i + 1];
        return false;
      }
      ++i;
      // Only races, planets per race, turns and variant are taken over; seed, own race, game name
      // and folder keep whatever was set before.
      const GeneratorOptions large = LargeGameOptions(races);
      options.races = large.races;
      options.planetsPerRace = large.planetsPerRace;
      options.turns = large.turns;
      options.variant = large.variant;
      continue;
    }
    const bool known = arg == "--out" || arg == "--game" || arg == "--variant" || arg == "--races" ||
                       arg == "--planets" || arg == "--turns" || arg == "--own" || arg == "--seed";
    if (!known) {
      error = "unknown option " + arg;
      return false;
    }
    if (i + 1 >= args.size()) {
      error = arg + " needs a value";
      return false;
    }
    // The pre-increment consumes the value, so the loop resumes at the argument after it.
    const std::string& value = args[++i];
    bool ok = true;
    if (arg == "--out") options.outputFolder = value;
    else if (arg == "--game") options.gameName = value;
    else if (arg == "--variant") ok = ParseVariant(value, options.variant);
    else if (arg == "--races") ok = ToInt(value, options.races);
    else if (arg == "--planets") ok = ToInt(value, options.planetsPerRace);
    else if (arg == "--turns") ok = ToInt(value, options.turns);
    else if (arg == "--own") ok = ToInt(value, options.ownRace);
    else ok = ToSeed(value, options.seed);
    if (!ok) {
      error = "bad value for " + arg + ": " + value;
      return false;
    }
  }
  return true;
}

}  // namespace om::gamegen
