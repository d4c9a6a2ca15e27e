// Writes a whole demo game: one player's turn reports of turns 0..N, as the
// game server would have mailed them, for Standard Galaxy, GalaxyNG or Blind
// Galaxy. The same options and seed always give the same bytes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace om::gamegen {

enum class Variant { Standard, GalaxyNG, Blind };

struct GeneratorOptions {
  int races = 6;            // 2..200
  int planetsPerRace = 8;   // 3..200; three of them are each race's home planets
  int turns = 10;           // the last turn; reports 0..turns are written
  uint64_t seed = 1;
  Variant variant = Variant::GalaxyNG;
  std::string outputFolder; // created when missing
  int ownRace = 0;          // 0-based index of the race whose reports are written
  std::string gameName = "demo";
  std::string reportName = "turn";  // file name part before the turn number
  std::string extension = ".txt";
};

// A GalaxyNG game of the size that big games reach: Races races (25, 100, 200)
// with 17 planets each, turns 0..15.
GeneratorOptions LargeGameOptions(int Races);

// Empty when the options can be used, else a message naming the bad option.
std::string ValidateOptions(const GeneratorOptions& options);

// "standard", "ng" (or "galaxyng"), "blind"; false for anything else.
bool ParseVariant(std::string_view text, Variant& variant);
const char* VariantName(Variant variant);

// The report file of one turn inside folder: folder / (reportName + turn + extension).
std::string ReportFileName(const GeneratorOptions& options, int turn);

// Receives each turn's report text as it is produced (CR LF line ends).
class ReportSink {
 public:
  virtual ~ReportSink() = default;
  // Return false to stop the generation (the message is passed on to the caller).
  virtual bool Report(int turn, const std::string& text, std::string& error) = 0;
};

// Runs the game and hands every report to sink. Returns false with error set
// when the options are bad or the sink refused a report.
bool GenerateReports(const GeneratorOptions& options, ReportSink& sink, std::string& error);

// Runs the game and writes the reports into options.outputFolder.
bool GenerateGame(const GeneratorOptions& options, std::string& error);

// The command line of orrimap-gamegen (arguments without the program name).
// Returns false with error set for an unknown option or a bad value; help is
// set for --help. The options are not validated here (see ValidateOptions).
bool ParseCommandLine(const std::vector<std::string>& args, GeneratorOptions& options, bool& help,
                      std::string& error);
const char* UsageText();

}  // namespace om::gamegen
