#include "GameGenerator.h"

#include <filesystem>

#include "Galaxy.h"
#include "ReportWriter.h"
#include "TextRoutines.h"

namespace om::gamegen {

std::string ValidateOptions(const GeneratorOptions& o) {
  if (o.races < 2 || o.races > 200) return "The number of races must lie between 2 and 200.";
  if (o.planetsPerRace < 3 || o.planetsPerRace > 200) return "The planets per race must lie between 3 and 200.";
  if (o.turns < 0 || o.turns > 1000) return "The last turn must lie between 0 and 1000.";
  if (o.ownRace < 0 || o.ownRace >= o.races) return "The own race must be one of the races (0 to races - 1).";
  if (o.gameName.empty() || o.gameName.size() > 20) return "The game name must have 1 to 20 characters.";
  for (unsigned char c : o.gameName)
    if (c <= 32 || c >= 127) return "The game name must be one word of printable characters.";
  return std::string();
}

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
  return "ng";
}

std::string ReportFileName(const GeneratorOptions& options, int turn) {
  std::filesystem::path folder(options.outputFolder);
  return (folder / (options.reportName + std::to_string(turn) + options.extension)).string();
}

bool GenerateReports(const GeneratorOptions& options, ReportSink& sink, std::string& error) {
  error = ValidateOptions(options);
  if (!error.empty()) return false;
  Galaxy galaxy(options);
  for (int turn = 0;; ++turn) {
    if (!sink.Report(turn, WriteReport(galaxy, options), error)) return false;
    if (turn == options.turns) break;
    galaxy.Advance();
  }
  return true;
}

namespace {

class FolderSink : public ReportSink {
 public:
  explicit FolderSink(const GeneratorOptions& options) : options_(options) {}
  bool Report(int turn, const std::string& text, std::string& error) override {
    const std::string name = ReportFileName(options_, turn);
    if (WriteFileAtomically(name, text)) return true;
    error = "Cannot write " + name + ".";
    return false;
  }

 private:
  const GeneratorOptions& options_;
};

}  // namespace

bool GenerateGame(const GeneratorOptions& options, std::string& error) {
  error = ValidateOptions(options);
  if (!error.empty()) return false;
  if (options.outputFolder.empty()) {
    error = "No output folder given.";
    return false;
  }
  std::error_code ec;
  std::filesystem::create_directories(options.outputFolder, ec);
  if (!std::filesystem::is_directory(options.outputFolder)) {
    error = "Cannot create the folder " + options.outputFolder + ".";
    return false;
  }
  FolderSink sink(options);
  return GenerateReports(options, sink, error);
}

}  // namespace om::gamegen
