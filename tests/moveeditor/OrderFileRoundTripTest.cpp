// Every file the editor saves loads back to the same move: the order mails of
// the sample games, the project's move fixtures, and order lines built from
// the words that the translation treats specially.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "Move.h"
#include "TestPaths.h"
#include "TextRoutines.h"

using namespace om;
using Lines = std::vector<std::string>;
namespace fs = std::filesystem;

namespace {

TurnData Game(int32_t type) {
  TurnData t;
  t.GameType = type;
  t.OwnRaceName = "Vorlons";
  shiptypeelement own;
  own.name = "Cruiser";
  own.race = "Vorlons";
  own.fromReport = true;
  t.ShipTypes.push_back(own);
  return t;
}

// Loads Text in the given display; when it loads, saving and loading again
// (in either display) gives the same move, and saving that gives the same
// bytes. False when the text was refused.
bool RoundTrips(const TurnData& t, const std::string& text, bool natural) {
  Move first;
  first.natural = natural;
  if (first.Load(t, FileLines(text)).kind != LoadResult::Ok) return false;
  std::string saved;
  EXPECT_TRUE(first.FileText(t, saved).ok);
  for (bool display : {natural, !natural}) {
    Move second;
    second.natural = display;
    const LoadResult r = second.Load(t, FileLines(saved));
    EXPECT_EQ(r.kind, LoadResult::Ok) << r.badLine << "\n" << saved;
    if (display == natural) {
      EXPECT_EQ(second.lines, first.lines) << saved;
    }
    std::string again;
    EXPECT_TRUE(second.FileText(t, again).ok);
    EXPECT_EQ(again, saved);
  }
  return true;
}

std::string Bytes(const fs::path& file) {
  std::string bytes;
  EXPECT_TRUE(ReadFileBytes(file.string(), bytes)) << file;
  return bytes;
}


// What the GalaxyNG server reads of an order text, as its forecasts and the
// order checks of the samples show it: the header's words; then, up to the
// first line whose first "#" begins "#END" or "#GALAXY", every order (its
// command letter, then its words split at blanks and commas up to a ";" that
// begins a word, a quoted name as one word with "_" for its blanks, keywords
// in any case) and every message (its recipients and its lines).
struct ServerReading {
  std::vector<std::string> header;
  std::vector<std::string> orders;
  bool ended = false;
};

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

std::vector<std::string> SplitAt(const std::string& line, const std::string& separators) {
  std::vector<std::string> words;
  std::string word;
  bool quoted = false;
  for (char c : line) {
    if (quoted) {
      if (c == '"') quoted = false;
      else word += c == ' ' ? '_' : c;
    } else if (c == '"' && word.empty()) {
      quoted = true;
    } else if (separators.find(c) != std::string::npos) {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else if (c == ';' && word.empty()) {
      break;
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

ServerReading ServerReads(const std::string& text) {
  ServerReading r;
  const Lines lines = ClipboardLines(text);
  size_t k = 0;
  while (k < lines.size() && (SplitAt(lines[k], " \t").empty() || Upper(SplitAt(lines[k], " \t")[0]) != "#GALAXY"))
    ++k;
  if (k == lines.size()) return r;
  r.header = SplitAt(lines[k], " \t");
  r.header[0] = Upper(r.header[0]);
  bool inMessage = false;
  for (++k; k < lines.size(); ++k) {
    const std::string& line = lines[k];
    const size_t hash = line.find('#');
    if (hash != std::string::npos &&
        (Upper(line.substr(hash, 4)) == "#END" || Upper(line.substr(hash, 7)) == "#GALAXY")) {
      r.ended = true;
      break;
    }
    if (inMessage) {
      if (!line.empty() && line[0] == '@') inMessage = false;
      r.orders.push_back(inMessage ? "text " + line : "@");
      continue;
    }
    const std::vector<std::string> words = SplitAt(line, " \t,");
    if (words.empty() || words[0][0] == '#' || words[0][0] == ';') continue;
    std::string order(1, static_cast<char>(std::toupper(static_cast<unsigned char>(words[0][0]))));
    if (order == "@") inMessage = true;
    for (size_t w = 1; w < words.size(); ++w) {
      std::string word = words[w];
      const std::string upper = Upper(word);
      if (upper == "FLEET" || upper == "NO" || upper == "MAX" || upper == "AMOUNT") word = upper;
      if (order == "O" && w == 1 && upper == "OFF") word = "NO";  // the server's two words for off
      order += " " + word;
    }
    r.orders.push_back(order);
  }
  return r;
}

// A header line as the editor writes it: its words one blank apart.
std::string HeaderWordsLine(const std::string& header) {
  std::vector<std::string> words = SplitAt(header, " \t");
  std::string line = Upper(words[0]);
  for (size_t k = 1; k < words.size(); ++k) line += " " + words[k];
  return line;
}

TurnData GameOf(const std::string& text) {
  TurnData t = Game(GameTypeNG);
  // The race that sent the text, so that its quit order names it.
  const ServerReading r = ServerReads(text);
  if (r.header.size() > 2) t.OwnRaceName = r.header[2];
  return t;
}

// The text loads in both displays and its saved file gives the server what
// the text gave it; false (with the line named) when the editor refused it.
bool SavesWhatItSaid(const std::string& text) {
  const TurnData t = GameOf(text);
  const ServerReading original = ServerReads(text);
  bool loaded = false;
  for (bool natural : {true, false}) {
    SCOPED_TRACE(natural ? "natural display" : "raw display");
    Move m;
    m.natural = natural;
    const LoadResult r = m.Load(t, FileLines(text));
    if (r.kind != LoadResult::Ok) {
      // A refusal names a line of the text.
      const Lines lines = FileLines(text);
      if (r.kind == LoadResult::Unrecognized) {
        EXPECT_NE(std::find(lines.begin(), lines.end(), r.badLine), lines.end()) << r.badLine;
      }
      continue;
    }
    loaded = true;
    std::string saved;
    EXPECT_TRUE(m.FileText(t, saved).ok);
    const ServerReading back = ServerReads(saved);
    EXPECT_EQ(back.header, original.header) << saved;
    EXPECT_EQ(back.orders, original.orders) << saved;
    EXPECT_TRUE(back.ended);  // the editor writes its end line
  }
  return loaded;
}

}  // namespace

TEST(OrderFileRoundTrip, SampleMailsAndFixtures) {
  std::vector<fs::path> files;
  for (const auto& e : fs::recursive_directory_iterator(omtest::FixturesDir() / "moveeditor"))
    if (e.is_regular_file()) files.push_back(e.path());
  if (omtest::HaveSamples())
    for (const auto& e : fs::recursive_directory_iterator(omtest::SamplesDir() / "galaxyng"))
      if (e.is_regular_file() && e.path().extension() == ".eml") files.push_back(e.path());
  std::vector<std::string> refused;
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.string());
    const std::string bytes = Bytes(file);
    if (!SavesWhatItSaid(bytes)) refused.push_back(file.filename().string());
    for (bool natural : {true, false}) RoundTrips(GameOf(bytes), bytes, natural);
  }
  // Refused: the mail without a "#GALAXY" line and the one of deliberate
  // faults (a lone "z" is no order the editor can write).
  std::sort(refused.begin(), refused.end());
  refused.erase(std::unique(refused.begin(), refused.end()), refused.end());
  if (omtest::HaveSamples()) {
    EXPECT_GT(files.size(), 400u);
    EXPECT_EQ(refused, (std::vector<std::string>{"02_order_errors.eml", "06_no_galaxy_line.eml"}));
  }
}

// Lines that once saved as another order: each gives the same order back, or
// is refused with the line named.
TEST(OrderFileRoundTrip, LinesThatOnceChangedTheirMeaning) {
  struct Case {
    const char* header;
    Lines lines;  // after the header
    Lines saved;  // the saved file's lines between header and end line; empty: refused
  };
  const char* const header = "#GALAXY small Terrans P608210114";
  const Case cases[] = {
      {"#GALAXY small Centauri P608210114 FinalOrders", {"s 1 Mars"}, {"S 1 Mars "}},
      {"#GALAXY small Terrans P106629331 10", {"s 1 Mars"}, {"S 1 Mars "}},
      {"#GALAXY small Terrans P521184934 13 FinalOrders", {"s 1 Mars"}, {"S 1 Mars "}},
      {"#GALAXY Andromeda\xa0X Terrans s3cret", {"s 1 Mars"}, {"S 1 Mars "}},
      {header, {"u 7 AMOUNT 1"}, {}},
      {header, {"u 7 5 AMOUNT 1"}, {}},
      {header, {"l 7 COL AMOUNT 2"}, {"L 7 COL AMOUNT 2"}},
      {header, {"o off autounload"}, {"O NO autounload"}},
      {header, {"n Earth \"New Earth\""}, {"N Earth New_Earth"}},
      {header, {"d \"Big Hauler\" 1 0 0 0 0"}, {"D Big_Hauler 1 0 0 0 0"}},
      {header, {"s 3 Qonos;now"}, {"S 3 Qonos;now "}},
      {header, {"s 3 Qonos ;now"}, {"S 3 Qonos "}},
      {header, {"= {John, Smith}"}, {"= {John, Smith}"}},
      {header, {"n Earth \"New, Earth\""}, {}},
      {header, {"n Earth \"New Earth"}, {}},
      {header, {"qwertz uiop"}, {}},
      {header, {"q Terrans"}, {"Q Terrans"}},
      {header, {"xyz foo bar"}, {"X foo bar"}},
      {header, {"Hello world"}, {"H world"}},
      {header, {"s 5 Mars 3 extra"}, {}},
      {header, {"#END of orders", "s 1 Mars"}, {"#END of orders", "S 1 Mars "}},
      {header, {"#END.", "s 1 Mars"}, {"#END.", "S 1 Mars "}},
      {header, {"s 2 Mars", "text #end", "s 1 Mars"}, {"S 2 Mars ", "text #end", "S 1 Mars "}},
      {header, {"s 2 Mars", "; remark #End", "s 1 Mars"}, {"S 2 Mars ", "; remark #End", "S 1 Mars "}},
      {header, {"#GALAXY small Vorlons pw", "s 1 Mars"}, {"#GALAXY small Vorlons pw", "S 1 Mars "}},
      {header, {"s 12 #24"}, {"S 12 #24 "}},
      {header, {"s 12\xa0Mars"}, {}},
      {header, {"@Orcs", "hello", "@"}, {}},
  };
  TurnData t = Game(GameTypeNG);
  t.OwnRaceName = "Terrans";
  for (const Case& c : cases) {
    std::string text = std::string(c.header) + "\r\n";
    for (const std::string& line : c.lines) text += line + "\r\n";
    text += "#END\r\n";
    SCOPED_TRACE(text);
    const bool loaded = SavesWhatItSaid(text);
    EXPECT_EQ(loaded, !c.saved.empty());
    for (bool natural : {true, false}) {
      Move m;
      m.natural = natural;
      const LoadResult r = m.Load(t, FileLines(text));
      if (c.saved.empty()) {
        EXPECT_EQ(r.kind, LoadResult::Unrecognized);
        EXPECT_NE(std::find(c.lines.begin(), c.lines.end(), r.badLine), c.lines.end()) << r.badLine;
        continue;
      }
      ASSERT_EQ(r.kind, LoadResult::Ok) << r.badLine;
      std::string saved;
      ASSERT_TRUE(m.FileText(t, saved).ok);
      Lines expected = {HeaderWordsLine(c.header)};
      expected.insert(expected.end(), c.saved.begin(), c.saved.end());
      expected.push_back("#END");
      EXPECT_EQ(FileLines(saved), expected);
    }
  }
}

TEST(OrderFileRoundTrip, LinesOfSpecialWords) {
  const char* const words[] = {"12", "MAX", "max", "FLEET", "NO", "AMOUNT", "all", "on", "cargo:", "game:",
                               "Cruiser", "Mars", "5", ";x", "#", "@", ","};
  const char* const seconds[] = {"12", "MAX", "FLEET", "NO", "AMOUNT", "all", "cargo:", "Mars", "5", ";x"};
  const char* const letters[] = {"A", "B", "c", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O",
                                 "P", "Q", "R", "s", "T", "U", "V", "W", "X", "Y", "Z", "=", "SEND", "#GALAXY"};
  int tried = 0;
  for (int32_t type : {GameTypeNG, GameTypeStandard}) {
    const TurnData t = Game(type);
    for (const char* letter : letters) {
      // Up to two words after the command, or one and a count.
      std::vector<std::string> lines = {letter};
      for (const char* a : words) {
        lines.push_back(std::string(letter) + " " + a);
        lines.push_back(std::string(letter) + " " + a + " 7 9");
        for (const char* b : seconds) lines.push_back(std::string(letter) + " " + a + " " + b);
      }
      for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        const std::string text = "#GALAXY game: Vorlons pw\n" + line + "\n#END\n";
        tried += RoundTrips(t, text, true);
        if (type == GameTypeNG) tried += RoundTrips(t, text, false);
      }
    }
  }
  EXPECT_GT(tried, 1000);
}

// Texts that once loaded into a move whose saved file did not load back to it
// (or saved differently the second time): in every game variant and either
// display, each is refused at load or saves the same bytes again.
TEST(OrderFileRoundTrip, SavedFileIsStable) {
  const std::string texts[] = {
      // An "@" left open runs into the end line.
      "#GALAXY\r@\r#End",
      // A comma and control bytes before the command word.
      std::string("#GALAXY\n,\x01\0New", 13),
  };
  for (const std::string& text : texts) {
    for (int32_t type : {GameTypeUnknown, GameTypeStandard, GameTypeBlind, GameTypeNG}) {
      TurnData t;
      t.GameType = type;
      for (bool natural : {false, true}) {
        SCOPED_TRACE(::testing::Message() << "type " << type << (natural ? " natural: " : " raw: ") << text);
        RoundTrips(t, text, natural);
      }
    }
  }
}

// What the server made of two of its order checks: the saved file keeps the
// header's turn number and "FinalOrders", and a quoted ship type name is the
// name the server's report prints.
TEST(OrderFileRoundTrip, AsTheServerReadTheOrderChecks) {
  if (!omtest::HaveSamples()) GTEST_SKIP() << "no sample games";
  const fs::path checks = omtest::SamplesDir() / "galaxyng/order-checks";
  const std::string mail = Bytes(checks / "11_finalorders_with_turn.eml");
  const TurnData t = GameOf(mail);
  Move m;
  m.natural = true;
  ASSERT_EQ(m.Load(t, FileLines(mail)).kind, LoadResult::Ok);
  std::string saved;
  ASSERT_TRUE(m.FileText(t, saved).ok);
  const Lines lines = FileLines(saved);
  EXPECT_EQ(lines[0], "#GALAXY small Shadows P521184934 13 FinalOrders");
  const auto design = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l[0] == 'D'; });
  ASSERT_NE(design, lines.end());
  const std::string type = ExtractWord(*design, 2);
  EXPECT_EQ(type, "Big_Hauler");
  // The server's answer lists the new type under "Your Ship Types".
  bool listed = false;
  for (const std::string& line : ClipboardLines(Bytes(checks / "out/11_finalorders_with_turn.TXT.txt")))
    listed = listed || ExtractWord(line, 1) == type;
  EXPECT_TRUE(listed);

  const std::string later = Bytes(checks / "08b_advance_orders_in_galaxy_line.eml");
  ASSERT_EQ(m.Load(GameOf(later), FileLines(later)).kind, LoadResult::Ok);
  ASSERT_TRUE(m.FileText(GameOf(later), saved).ok);
  EXPECT_EQ(FileLines(saved)[0], "#GALAXY small Vorlons P1283064272 15");
  // The server stored those orders for turn 15.
  EXPECT_TRUE(fs::exists(checks / "out/08b_advance_orders_in_galaxy_line.stored_as_Vorlons.15"));
}
