// The orders the editor writes against order lines the GalaxyNG server
// accepted: the server's check of each order mail lists every line it read,
// each followed by its ERROR, WARNING or INFO lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "Move.h"
#include "OrderLanguage.h"
#include "TestPaths.h"
#include "TextRoutines.h"

using namespace om;
namespace fs = std::filesystem;

namespace {

// Order lines (outside messages) that the server read without an error.
const std::set<std::string>& AcceptedLines() {
  static const std::set<std::string> accepted = [] {
    std::set<std::string> out;
    std::vector<fs::path> files;
    const fs::path root = omtest::SamplesDir() / "galaxyng";
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      const std::string name = entry.path().filename().string();
      const std::string folder = entry.path().parent_path().filename().string();
      if ((folder == "forecasts" && name.rfind("forecast", 0) == 0) ||
          (folder == "out" && name.size() > 8 && name.substr(name.size() - 8) == ".TXT.txt"))
        files.push_back(entry.path());
    }
    for (const fs::path& file : files) {
      std::string bytes;
      if (!ReadFileBytes(file.string(), bytes)) continue;
      // The server's answers and the mails end their lines in LF alone.
      const std::vector<std::string> lines = ClipboardLines(bytes);
      bool started = false, inMessage = false;
      std::string pending;
      bool pendingOk = false;
      auto flush = [&] {
        if (pendingOk) out.insert(pending);
        pendingOk = false;
      };
      for (const std::string& line : lines) {
        if (!started) {
          started = line == "ORDERS RECEIVED";
          continue;
        }
        if (line.rfind("\t\t", 0) == 0) break;
        if (line.rfind(">   ", 0) == 0) {
          if (line.find("ERROR") != std::string::npos) pendingOk = false;
          continue;
        }
        if (line.rfind("> ", 0) != 0) continue;
        flush();
        std::string order = line.substr(2);
        const bool marker = !order.empty() && order[0] == '@';
        if (!inMessage || marker) {
          pending = order;
          pendingOk = true;
        }
        if (marker) inMessage = !inMessage;
      }
      flush();
    }
    return out;
  }();
  return accepted;
}

// How the server sees a line: its command letter in any case, then each word
// (split at blanks and commas) as a number, a keyword or a name.
std::string Shape(const std::string& line) {
  std::string text = StripComment(line);
  for (char& c : text)
    if (c == ',') c = ' ';
  std::string shape;
  const int words = WordCount(text);
  for (int i = 1; i <= words; ++i) {
    const std::string w = ExtractWord(text, i);
    if (i == 1) {
      shape = UpperCase(w.substr(0, 1));
      continue;
    }
    const std::string upper = UpperCase(w);
    if (IsIntegerText(w)) shape += " #";
    else if (upper == "CAP" || upper == "COL" || upper == "MAT" || upper == "EMP" || upper == "FLEET" ||
             upper == "MAX" || upper == "NO")
      shape += " " + upper;
    else shape += " w";
  }
  return shape;
}

struct ServerRow {
  int cmd;  // natural number
  std::array<std::string, 6> p;
  const char* accepted;  // a line the server read without error
};

const ServerRow kRows[] = {
    {8, {"race_13"}, "a race_13"},
    {2, {"1", "2"}, "b 1 2"},
    {4, {"Abbai"}, "c Abbai"},
    {7, {"Armada12"}, "d FLEET Armada12"},
    {10, {"ScoutA", "1", "0", "0", "0", "0"}, "d ScoutA 1 0 0 0 0"},
    {11, {"Obsolete"}, "e Obsolete"},
    {12, {"Obsolete"}, "e Obsolete"},
    {14, {"Drazi"}, "f Drazi"},
    {38, {"3"}, "g 3"},
    {16, {"9", "1", "2"}, "i 1 9 2"},
    {0, {"11", "Armada12"}, "j 11 Armada12"},
    {17, {"COL", "6"}, "l 6 COL"},
    {3, {"7", "161", "60"}, "m 7 161 60"},
    {22, {"116", "Capital_6"}, "n 116 Capital_6"},
    {27, {"off", "AUTOUNLOAD"}, "o NO autounload"},
    {31, {"on", "SORTGROUPS"}, "o sortgroups"},
    {34, {"301", "FighterA"}, "p 301 FighterA"},
    {34, {"506", "CAP"}, "p 506 CAP"},
    {35, {"301", "COL", "315"}, "r 301 COL 315"},
    {35, {"70", "EMP"}, "r 70 EMP"},
    {26, {"17", "132"}, "s 17 132"},
    {26, {"3", "92", "1"}, "s 3 92 1"},
    {26, {"5", "Capital_16", "1"}, "s 5 Capital_16 1"},
    {26, {"MAX", "81"}, "s MAX 81"},
    {25, {"Armada4", "331"}, "s Armada4 331"},
    {20, {"ScoutMk2", "Probe12"}, "t ScoutMk2 Probe12"},
    {37, {"33"}, "u 33"},
    {6, {"Capital_1"}, "v Capital_1"},
    {9, {"Brakiri"}, "w Brakiri"},
    {23, {"2", "1"}, "x 2 1"},
    {36, {"Secret14"}, "y Secret14"},
    {5, {"new_12@localhost"}, "z new_12@localhost"},
    {24, {"Yolu Vree", "Message to two races on turn 3."}, "@ Yolu Vree"},
    {24, {"", "To everyone"}, "@"},
};

}  // namespace

TEST(ServerForms, EveryBuiltOrderHasTheFormOfAnAcceptedLine) {
  if (!omtest::HaveSamples()) GTEST_SKIP() << "no sample games";
  const std::set<std::string>& accepted = AcceptedLines();
  ASSERT_FALSE(accepted.empty());
  TurnData t;
  t.OwnRaceName = "Vorlons";
  for (const ServerRow& row : kRows) {
    SCOPED_TRACE(row.accepted);
    EXPECT_TRUE(accepted.count(row.accepted)) << "not an accepted line of the samples";
    // Built in the raw display and, as it is saved, from the natural display.
    for (bool natural : {false, true}) {
      Move m;
      m.natural = natural;
      m.NewMove({"small", "Vorlons", ""});
      ASSERT_TRUE(m.AddCommand(t, ListModeNatural, row.cmd, row.p).added);
      std::vector<std::string> raw;
      ASSERT_TRUE(m.RawLines(t, raw).ok);
      ASSERT_GE(raw.size(), 3u);
      EXPECT_EQ(Shape(raw[1]), Shape(row.accepted)) << raw[1];
    }
  }
}

TEST(ServerForms, HeaderQuitAndEndAsTheServerReadThem) {
  if (!omtest::HaveSamples()) GTEST_SKIP() << "no sample games";
  std::string mail;
  ASSERT_TRUE(ReadFileBytes((omtest::SamplesDir() / "galaxyng/order-checks/01_valid.eml").string(), mail));
  const std::vector<std::string> lines = ClipboardLines(mail);
  // The server accepted this mail: its header and end line are ours, byte for byte.
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      Move::HeaderLine({"small", "Vorlons", "P1283064272"}, false)),
            lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "#END"), lines.end());

  TurnData t;
  t.OwnRaceName = "Technomages";
  EXPECT_TRUE(AcceptedLines().count("q Technomages"));
  EXPECT_EQ(Shape(TranslateLine(t, "Quit the game")), Shape("q Technomages"));
  EXPECT_EQ(UpperCase(TranslateLine(t, "Quit the game")), UpperCase("q Technomages"));
}
