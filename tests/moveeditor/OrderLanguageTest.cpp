/*
 * Tests the translation between letter orders and English sentences, and the helpers that read a
 * line the way the server does. The shared table kForms drives several tests: each row is turned
 * into a sentence and back, checked against the command catalogue of each variant, and varied by
 * SentenceVariants into sentences that are spaced differently or have changed words.
 * ExpectWordsAsSplit checks that the words TranslateLine hands to a LineText match the words of
 * the raw line it returns. Tests that need a game build their TurnData from Humans(), so no state
 * carries from one test to the next.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "OrderLanguage.h"

using namespace om;

namespace {

// A game with one own ship type and one foreign ship type. The game type is left at its default.
// This lets the translation tell a ship type from a fleet: "E Cruiser" matches the own type
// despite the letter case, while "E Raider" reads as a fleet because that type belongs to another
// race.
TurnData Humans() {
  TurnData t;
  t.OwnRaceName = "Humans";
  shiptypeelement own;
  own.name = "cruiser";  // letter case differs from the orders below
  own.race = "Humans";
  t.ShipTypes.push_back(own);
  shiptypeelement foreign;
  foreign.name = "Raider";
  foreign.race = "Orcs";
  t.ShipTypes.push_back(foreign);
  return t;
}

// Raw command number, letter command, its sentence, and the letter command the
// sentence gives back (empty: the same as the first).
struct FormRow {
  // The raw command number of the form; the catalogue test requires every raw number in
  // CommandListOrder to appear in at least one row.
  int raw;
  const char* letter;
  const char* sentence;
  // Tested through *row.back, so only an empty string means the sentence translates back to the
  // letter form itself.
  const char* back;
};

// Several rows share a raw number so that each optional word and each count is covered. The rows
// with a back value show what the translation normalises: "fleet" and "no" become upper case, a
// doubled blank collapses, the comment of K is dropped, Q's word becomes the own race name
// "Humans", and S orders gain a trailing blank.
const FormRow kForms[] = {
    {1, "A Orcs", "Declare peace on race Orcs", ""},
    {2, "B 12 FLEET", "Break off group 12 from it's current fleet", ""},
    {2, "B 12 fleet", "Break off group 12 from it's current fleet", "B 12 FLEET"},
    {2, "B 12 Alpha", "Break off group 12 from fleet Alpha", ""},
    {2, "B 12 Alpha 5", "Break off 5 ships from group 12 from fleet Alpha", ""},
    {3, "B 12 5", "Break off 5 ships from group 12", ""},
    {4, "C Elves", "Change the name of your race to Elves", ""},
    {5, "D FLEET Alpha", "Create fleet Alpha", ""},
    {5, "D fleet Alpha", "Create fleet Alpha", "D FLEET Alpha"},
    {6, "D Cruiser 10 2 3 4 0", "Design the new shiptype Cruiser drive: 10 attacks: 2 weapons: 3 shields: 4 cargo: 0", ""},
    {7, "E Alpha", "Erase fleet Alpha", ""},
    {7, "E Raider", "Erase fleet Raider", ""},  // another race's type is no own type
    {8, "E Cruiser", "Erase ship type Cruiser", ""},
    {9, "F Orcs", "Give adress of player Orcs", ""},
    {10, "G 12", "Upgrade all ships of group 12", ""},
    {10, "G 12 3", "Upgrade 3 ships of group 12", ""},
    {11, "I Alpha Mars", "Intercept ships at planet Mars with fleet Alpha", ""},
    {12, "I 12 Mars", "Intercept ships at planet Mars with all ships of group 12", ""},
    {12, "I 12 Mars 3", "Intercept ships at planet Mars with 3 ships of group 12", ""},
    {12, "I 12 Mars ; ETA 2 turns", "Intercept ships at planet Mars with all ships of group 12 ; ETA 2 turns", ""},
    {11, "I Alpha Mars ; ETA 2 turns", "Intercept ships at planet Mars with fleet Alpha ; ETA 2 turns", ""},
    {13, "J 12 Alpha", "Add all ships of group 12 to fleet Alpha", ""},
    {13, "J MAX Alpha 3", "Add 3 ships of group MAX to fleet Alpha", ""},
    {14, "J Alpha Beta", "Merge fleet Alpha into fleet Beta", ""},
    {15, "L 12 COL", "Load cargo COL onto all ships of group 12", ""},
    {15, "L 12 CAP 3", "Load cargo CAP onto 3 ships of group 12", ""},
    {15, "L 12 MAT 3 20", "Load 20 cargo MAT onto 3 ships of group 12", ""},
    {16, "M 10 20 30", "Change area covered by turn map to x: 10 y: 20 size: 30", ""},
    {17, "N Mars Ares", "Rename planet Mars to Ares", ""},
    {18, "O AUTOUNLOAD", "Set option AUTOUNLOAD on", ""},
    {19, "O FLEETTABLES", "Set option FLEETTABLES on", ""},
    {20, "O NAMECASE", "Set option NAMECASE on", ""},
    {21, "O NO PRODTABLE", "Set option PRODTABLE off", ""},
    {22, "O SORTGROUPS", "Set option SORTGROUPS on", ""},
    {23, "O no TWOCOL", "Set option TWOCOL off", "O NO TWOCOL"},
    {24, "O  UNDERSCORES", "Set option UNDERSCORES on", "O UNDERSCORES"},
    {25, "P Mars Cruiser", "Set production of planet Mars to Cruiser", ""},
    {25, "P Mars DRIVE 1.5 2 1 1",
     "Set production of planet Mars to DRIVE drive tech: 1.5 weapon tech: 2 shields tech: 1 cargo tech: 1", ""},
    {26, "Q Mars", "Quit the game", "Q Humans"},
    {27, "R Mars CAP Venus", "Set CAP route from planet Mars to planet Venus", ""},
    {27, "R Mars EMP", "Delete EMP route from planet Mars", ""},
    {28, "S Alpha Mars", "Send fleet Alpha to planet Mars ", "S Alpha Mars "},
    {29, "S 12 Mars", "Send group 12 to planet Mars ", "S 12 Mars "},
    {29, "S MAX Mars", "Send group MAX to planet Mars ", "S MAX Mars "},
    {29, "S 12 Mars 5", "Send 5 ships of group 12 to planet Mars ", "S 12 Mars 5 "},
    {29, "S 12 Mars ; ETA 3 turns", "Send group 12 to planet Mars ; ETA 3 turns", ""},
    {30, "T Alpha Omega", "New name for fleet Alpha: Omega", ""},
    {31, "T Cruiser Destroyer", "New name for shiptype Cruiser: Destroyer", ""},
    {32, "U 12", "Unload all ships of group 12", ""},
    {32, "U 12 3", "Unload 3 ships of group 12", ""},
    {33, "V Mars", "Claim ownership of planet Mars", ""},
    {34, "W Orcs", "Declare war on race Orcs", ""},
    {35, "X 7", "Scrap all ships of group 7", ""},
    {35, "X 7 2", "Scrap 2 ships of group 7", ""},
    {36, "Y", "Delete password", ""},
    {37, "Y secret", "Set password to secret", ""},
    {38, "Z me@example.org", "Change your address to me@example.org", ""},
    {39, "F", "Toggle between \"Full reports\" and \"standard\" reports", ""},
    {40, "H Orcs", "Adopt a defensive (guarding) posture towards race Orcs", ""},
    {41, "K Mars", "Erase status of planet Mars", ""},
    {41, "K Mars ; note", "Erase status of planet Mars", "K Mars"},
    {41, "K Mars ALLY Orcs", "Change status of planet Mars to ALLY for race Orcs", ""},
    {42, "O FORECAST 5", "Set option FORECAST on turn report 5", ""},
    {42, "O NO FORECAST", "Set option FORECAST off", ""},
    {42, "O XCENTER 10.00", "Set option XCENTER 10.00", ""},
    {42, "O ycenter 3", "Set option ycenter 3", ""},
};

}  // namespace

// Each row is checked three ways: letter to sentence, sentence to the expected letter form, and a
// second full round trip that must leave that letter form unchanged.
TEST(OrderLanguage, EveryLetterFormToSentenceAndBack) {
  const TurnData t = Humans();
  for (const FormRow& row : kForms) {
    SCOPED_TRACE(row.letter);
    EXPECT_EQ(TranslateLine(t, row.letter), row.sentence);
    // back falls back to the letter form when the row leaves it empty.
    const std::string back = *row.back ? row.back : row.letter;
    EXPECT_EQ(TranslateLine(t, row.sentence), back);
    // A second pass changes nothing.
    EXPECT_EQ(TranslateLine(t, TranslateLine(t, back)), back);
  }
}

// Every raw command of both variants (blind and not) has a row in kForms. Every natural-list entry
// maps to a raw command whose natural number is that same entry.
TEST(OrderLanguage, EveryCatalogueCommandOfEachVariantHasItsForms) {
  std::set<int> covered;
  for (const FormRow& row : kForms) covered.insert(row.raw);
  for (bool blind : {false, true}) {
    // The loop variable indexes RawCommandNames, so the first argument true yields raw command
    // numbers and false yields natural ones.
    for (int raw : CommandListOrder(true, blind)) {
      // Messages are blocks and "L + S" is two orders: both have tests of their own.
      if (raw == 0 || raw == 43) continue;
      EXPECT_TRUE(covered.count(raw)) << RawCommandNames[static_cast<size_t>(raw)] << (blind ? " (Blind)" : "");
    }
    for (int natural : CommandListOrder(false, blind)) {
      // Exactly one natural entry, 13, has no raw counterpart. Every other entry must map back
      // through NaturalForRaw to the number it came from.
      const int raw = RawForNatural(natural);
      if (raw == NoRawCommand) {
        EXPECT_EQ(natural, 13);  // give address of all players: one F order per race
        continue;
      }
      EXPECT_EQ(NaturalForRaw(raw), natural);
    }
  }
  // These counts pin the catalogue sizes. Without blind, the natural list has one entry more than
  // the raw list, and both blind lists have 34 entries. Adding or removing a command must update
  // them.
  EXPECT_EQ(CommandListOrder(false, false).size(), 41u);
  EXPECT_EQ(CommandListOrder(false, true).size(), 34u);
  EXPECT_EQ(CommandListOrder(true, false).size(), 40u);
  EXPECT_EQ(CommandListOrder(true, true).size(), 34u);
}

// Header and end lines translate in both directions. The lower-case "#galaxy" is accepted, the
// password is optional, and "#end" in any case becomes "#End" while "#End" becomes "#END".
TEST(OrderLanguage, HeaderAndEndLines) {
  const TurnData t = Humans();
  const struct {
    const char* in;
    const char* out;
  } rows[] = {
      {"#GALAXY Andromeda Humans s3cret", "#Galaxy game: Andromeda, racename: Humans, password: s3cret"},
      {"#Galaxy game: Andromeda, racename: Humans, password: s3cret", "#GALAXY Andromeda Humans s3cret"},
      {"#galaxy Andromeda Humans", "#Galaxy game: Andromeda, racename: Humans"},
      {"#Galaxy game: Andromeda, racename: Humans", "#GALAXY Andromeda Humans"},
      {"#End", "#END"},
      {"#END", "#End"},
      {"#end", "#End"},
  };
  for (const auto& row : rows) EXPECT_EQ(TranslateLine(t, row.in), row.out) << row.in;
}

// An empty result marks a line the translation does not recognise. Here that covers a lower-case
// letter order, a bare Q, a message start, an unknown sentence and indented text.
TEST(OrderLanguage, UnrecognisedLinesGiveNothing) {
  const TurnData t = Humans();
  for (const char* line : {"", "x", "Q", "s 12 Mars", "@ Orcs", "Hello there", "Declare love on race Orcs",
                           "   indented text"})
    EXPECT_EQ(TranslateLine(t, line), "") << '"' << line << '"';
}

// A sentence is read by its words, wherever the blanks between them fall and
// whatever they are (tab, character 160): one spaced otherwise than the
// editor writes it, with a word more or one less, says what its words say.
TEST(OrderLanguage, ASentenceIsReadByItsWordsHoweverItIsSpaced) {
  // In these rows, extra words after the last field are ignored, a missing planet leaves an empty
  // field ("S 12  "), "onward" reads as off, and "passwords" matches no form.
  const TurnData t = Humans();
  const struct {
    const char* sentence;
    const char* order;
  } rows[] = {
      {"Send group 12 to planet Mars", "S 12 Mars "},
      {"Send  group 12 to planet Mars", "S 12 Mars "},
      {"Send group 12 to\tplanet Mars", "S 12 Mars "},
      {"Send group 12\xa0to planet Mars", "S 12 Mars "},
      {"Send group 12 to planet Mars Prime", "S 12 Mars "},
      {"Send group 12 to planet Mars\xa0Prime", "S 12 Mars "},
      {"Send group 12 to planet", "S 12  "},
      // After a word that opens a quote the next word begins past its closing
      // quote, or there is none.
      {"Send group \"12 x\" to planet Mars", "S \"12 Mars "},
      {"Send group \"12 to planet Mars", "S \"12  "},
      {"Load cargo COL onto all ships of group 12 13", "L 12 COL"},
      {"Set production of planet Mars to  CAP", "P Mars CAP"},
      {"Set option MAP onward", "O NO MAP"},
      {"New name for fleet Alpha:  Beta", "T Alpha Beta"},
      {"Quit the game please", "Q Humans"},
      {"Delete password now", "Y"},
      {"Delete passwords", ""},
  };
  // Each sentence must give exactly the listed order; an empty expected order means the sentence
  // is refused.
  for (const auto& row : rows) EXPECT_EQ(TranslateLine(t, row.sentence), row.order) << row.sentence;
}

// A sentence as the editor writes it is read from its form, any other word
// by word: both readings give the same order. Doubling its blanks makes a
// sentence one of the others; the words put in are those on which the
// reading of a sentence turns.
// Each form's sentence, and the same with each of its words after the first
// turned into a word that changes how some sentence reads.
std::vector<std::string> SentenceVariants(const FormRow& row) {
  // Words that change how some sentence is read: a count word, the group/fleet choice, the cargo
  // and option keywords, and the on/off switch.
  const char* const turning[] = {"all", "group", "fleet", "cargo", "option", "production", "on", "MAX"};
  std::vector<std::string> words;
  // Splits at every single ' ', so two adjacent blanks would give an empty word; the kForms
  // sentences have none.
  for (std::string_view w = row.sentence; !w.empty();) {
    const size_t blank = w.find(' ');
    words.emplace_back(w.substr(0, blank));
    // When no blank remains, the rest is the last word and w becomes empty, which ends the loop.
    w = blank == std::string_view::npos ? std::string_view() : w.substr(blank + 1);
  }
  std::vector<std::string> sentences = {row.sentence};
  // The first word, which picks the command, is kept. A sentence of n words yields 1 + 8·(n−1)
  // sentences; for example "Create fleet Alpha" gives 17.
  for (size_t k = 1; k < words.size(); ++k) {
    for (const char* word : turning) {
      std::vector<std::string> changed = words;
      changed[k] = word;
      std::string sentence;
      // The words are rejoined with single blanks, so each variant is spaced the way the editor
      // writes sentences.
      for (const std::string& w : changed) sentence += (sentence.empty() ? "" : " ") + w;
      sentences.push_back(sentence);
    }
  }
  return sentences;
}

TEST(OrderLanguage, ASentenceAsTheEditorWritesItReadsAsItsWordsDo) {
  // Every blank before the first " ;" is doubled, so the sentence no longer matches the editor's
  // spacing and must be read word by word. When there is no comment, find returns npos and every
  // blank is doubled; for example "Send group 12" becomes "Send  group  12".
  auto doubled = [](const std::string& sentence) {
    // A comment goes along as it stands.
    const size_t comment = sentence.find(" ;");
    std::string out;
    for (size_t k = 0; k < sentence.size(); ++k) {
      out += sentence[k];
      // The blank that starts " ;" sits at index comment and is not below it, so it and everything
      // after it are copied unchanged.
      if (sentence[k] == ' ' && k < comment) out += ' ';
    }
    return out;
  };
  // Both game types are checked because the NG type reads some forms differently, such as H as
  // recall and "O OFF".
  for (int32_t type : {GameTypeUnknown, GameTypeNG}) {
    TurnData t = Humans();
    t.GameType = type;
    for (const FormRow& row : kForms)
      for (const std::string& sentence : SentenceVariants(row))
        EXPECT_EQ(TranslateLine(t, sentence), TranslateLine(t, doubled(sentence))) << sentence;
  }
}

// The line a sentence translates into, added to a LineText, has the words
// that line splits into.
void ExpectWordsAsSplit(const TurnData& t, const std::string& sentence) {
  // given is filled by the three-argument TranslateLine; split gets its words by AddLine from the
  // returned raw string.
  LineText given, split;
  const std::string raw = TranslateLine(t, sentence);
  // The overload that fills a LineText must succeed exactly when the plain translation is
  // non-empty.
  ASSERT_EQ(TranslateLine(t, sentence, given), !raw.empty()) << sentence;
  if (raw.empty()) return;
  split.AddLine(raw);
  // A translated sentence adds exactly one line.
  ASSERT_EQ(given.Count(), 1);
  EXPECT_EQ(given.Line(0), raw) << sentence;
  ASSERT_EQ(given.WordCount(0), split.WordCount(0)) << sentence << " -> " << raw;
  // Words are numbered from 1 up to WordCount.
  for (int n = 1; n <= split.WordCount(0); ++n) EXPECT_EQ(given.Word(0, n), split.Word(0, n)) << raw;
}

// A sentence's order written into a LineText comes with its words; they
// must be the words the written line splits into, as any other line's are.
TEST(OrderLanguage, ASentencesOrderComesWithTheWordsItsLineSplitsInto) {
  // Cases the form variants do not produce: comments, a quote inside a word, an empty fleet name,
  // an amount together with a count, and names longer than sixteen characters.
  const std::vector<std::string> odd = {
      "Send group 12 to planet Mars ; ETA 3 turns",  // a comment is no words
      "Intercept ships at planet Mars with fleet Alpha ; ETA 2 turns",
      "Send group 12 to planet Ma\"rs",              // a quote inside a word
      "New name for fleet :  Beta",                  // the word left empty
      "New name for fleet Alpha:x: Beta",
      "Load 7 cargo COL onto 3 ships of group 12",
      "Load 7 cargo COL onto all ships of group 12",
      "Send group VeryLongGroupNameOfMoreThanSixteen to planet AnotherQuiteLongPlanetName",
      "Send 3 ships of group 12 to planet P",
  };
  for (int32_t type : {GameTypeUnknown, GameTypeNG}) {
    TurnData t = Humans();
    t.GameType = type;
    std::vector<std::string> sentences = odd;
    for (const FormRow& row : kForms)
      for (const std::string& sentence : SentenceVariants(row)) sentences.push_back(sentence);
    for (const std::string& sentence : sentences) ExpectWordsAsSplit(t, sentence);
  }
}

// A word of a sentence ends at its first blank (byte 160 too): every byte
// value at every place of a word, short and long.
TEST(OrderLanguage, ASentencesWordHoldsEveryByteButABlank) {
  const TurnData t = Humans();
  // Each byte is tried at every position of words of several lengths.
  for (size_t size : {1u, 7u, 8u, 9u, 17u}) {
    for (size_t at = 0; at < size; ++at) {
      for (int b = 0; b < 256; ++b) {
        const char c = static_cast<char>(b);
        if (c == '#' || c == ';' || c == '"') continue;  // read by rules of their own
        std::string word(size, 'w');
        word[at] = c;
        const std::string sentence = "Send group 12 to planet " + word;
        ExpectWordsAsSplit(t, sentence);
        const std::string raw = TranslateLine(t, sentence);
        // A byte that is not a blank stays inside the planet word, which reaches the S order
        // unchanged and is followed by that order's trailing blank. A blank byte splits the word,
        // so only the word-split check applies.
        if (!IsBlank(c)) EXPECT_EQ(raw, "S 12 " + word + " ") << b << " at " << at;
      }
    }
  }
}

// StripComment cuts at " ;" and keeps the blank before it. IsRawLine needs a command word followed
// by a blank and more text, so a bare "Y" or a sentence is not a raw line.
TEST(OrderLanguage, StripCommentAndRawForm) {
  EXPECT_EQ(StripComment("S 12 Mars ; ETA 3 turns"), "S 12 Mars ");
  EXPECT_EQ(StripComment("S 12 Mars"), "S 12 Mars");
  EXPECT_TRUE(IsRawLine("Y x"));
  EXPECT_TRUE(IsRawLine(std::string("S\xa0" "12")));  // character 160 is a blank
  EXPECT_FALSE(IsRawLine("Y"));
  EXPECT_FALSE(IsRawLine("Send group 1"));
}

// A ';' starts a comment only at the start of a word, that is at line start or after a blank or
// comma. In "S 3 Qonos;x ; ETA 2 turns" the ';' at index 9 lies inside a word, so CommentStart
// gives 12, the index of the one after the blank.
TEST(OrderLanguage, ACommentBeginsAtTheStartOfAWord) {
  EXPECT_EQ(StripComment("S 3 Qonos;now"), "S 3 Qonos;now");
  EXPECT_EQ(StripComment("S 3 Qonos ;now"), "S 3 Qonos ");
  EXPECT_EQ(StripComment("S 3,;now"), "S 3,");
  EXPECT_EQ(StripComment(";all of it"), "");
  EXPECT_EQ(CommentStart("S 3 Qonos;x ; ETA 2 turns"), 12u);
  // npos when the line has no comment.
  EXPECT_EQ(CommentStart("X 7"), std::string_view::npos);
}

// Only the line's first '#' is examined, in any case: "#endor" stops the orders because just the
// prefix is compared, while "see #12 then #end" does not, because its first hash begins "#12".
TEST(OrderLanguage, TheServerStopsAtTheFirstHashOfALine) {
  for (const char* line : {"#END", "#end of orders", "#END.", "text #end", "x#Galaxy y", "; a comment #End",
                           "  #GALAXY G R", "#endor"})
    EXPECT_TRUE(EndsOrders(line)) << line;
  for (const char* line : {"see #12 then #end", "S 3 #24", "#comment", "end", ""})
    EXPECT_FALSE(EndsOrders(line)) << line;
  // The server's line ends at a NUL, before the mark or inside it.
  for (const std::string& line : {std::string("x\0#end", 6), std::string("#EN\0D", 5), std::string("#GAL\0AXY", 8)})
    EXPECT_FALSE(EndsOrders(line));
  EXPECT_TRUE(EndsOrders(std::string("S 3 #END\0 x", 11)));
}

// ReadAsServer splits at blanks, tabs and commas, stops at a word-initial ';' or a NUL, and joins
// a quoted name into one word with '_' for its blanks; byte 160 is no separator. sure is false
// where quotes are unclosed, sit inside a word or wrap the command word.
TEST(OrderLanguage, WordsAsTheServerReadsThem) {
  struct Case {
    std::string line;
    std::vector<std::string> words;
    bool sure;
  };
  const Case cases[] = {
      {"s 12,Mars ; note", {"s", "12", "Mars"}, true},
      {"s 3 Qonos;now", {"s", "3", "Qonos;now"}, true},
      {"n Earth \"New Earth\"", {"n", "Earth", "New_Earth"}, true},
      {"n Earth \"New, Earth\"", {"n", "Earth", "New,_Earth"}, true},
      {"= {John, Smith}", {"=", "{John, Smith}"}, true},
      {"\ts\t12\xa0Mars", {"s", "12\xa0Mars"}, true},
      {std::string("s 12\0 Mars", 10), {"s", "12"}, true},
      {"n Earth \"New Earth", {"n", "Earth", "\"New Earth"}, false},
      {"n Earth \"New\"Earth", {"n", "Earth", "New", "Earth"}, false},
      {"n Earth New\"Earth", {"n", "Earth", "New\"Earth"}, false},
      {"\"s\" 12 Mars", {"s", "12", "Mars"}, false},
      {",,  ; nothing", {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const ServerLine r = ReadAsServer(c.line);
    EXPECT_EQ(r.words, c.words);
    EXPECT_EQ(r.sure, c.sure);
  }
  // SameToServer treats keyword case, "off" as NO under O, and a command word by its first letter
  // as the same order.
  EXPECT_TRUE(SameToServer(ReadAsServer("b 12 fleet"), ReadAsServer("B 12 FLEET")));
  EXPECT_TRUE(SameToServer(ReadAsServer("o off autounload"), ReadAsServer("O NO autounload")));
  EXPECT_TRUE(SameToServer(ReadAsServer("SEND 12,Mars"), ReadAsServer("S 12 Mars ")));
  EXPECT_FALSE(SameToServer(ReadAsServer("q uiop"), ReadAsServer("Q Terrans")));
  // A different race after Q, an extra AMOUNT, "off" under any letter but O, and a reading that is
  // not sure are never the same; the last fails even against itself.
  EXPECT_FALSE(SameToServer(ReadAsServer("u 7 5 AMOUNT 1"), ReadAsServer("U 7 5")));
  EXPECT_FALSE(SameToServer(ReadAsServer("x off"), ReadAsServer("X NO")));
  EXPECT_FALSE(SameToServer(ReadAsServer("n a \"b"), ReadAsServer("n a \"b")));
  // HeaderWords splits only at blanks and tabs and drops leading and trailing ones, so commas and
  // byte 160 stay inside a word.
  EXPECT_EQ(HeaderWords("  #GALAXY Andromeda\xa0X,Y\tHumans "),
            (std::vector<std::string>{"#GALAXY", "Andromeda\xa0X,Y", "Humans"}));
}

// In NG games H recalls a group or fleet and "O OFF" means off; in Blind games H keeps its
// guarding-posture sentence.
TEST(OrderLanguage, GalaxyNGFormsOfRecallAndOptionsOff) {
  TurnData t = Humans();
  t.GameType = GameTypeNG;
  EXPECT_EQ(TranslateLine(t, "H 35"), "Recall group 35");
  EXPECT_EQ(TranslateLine(t, "H Alpha"), "Recall fleet Alpha");
  EXPECT_EQ(TranslateLine(t, "Recall group 35"), "H 35");
  EXPECT_EQ(TranslateLine(t, "Recall fleet Alpha"), "H Alpha");
  EXPECT_EQ(TranslateLine(t, "O OFF AUTOUNLOAD"), "Set option AUTOUNLOAD off");
  t.GameType = GameTypeBlind;
  EXPECT_EQ(TranslateLine(t, "H Orcs"), "Adopt a defensive (guarding) posture towards race Orcs");
}

// A line on which the server stops is kept verbatim, except the bare end line. A header with a
// turn and "FinalOrders" carries them in a "then:" part, in both directions.
TEST(OrderLanguage, ALineWhereTheServerStopsStaysAsItIs) {
  const TurnData t = Humans();
  for (const char* line : {"#END of orders", "#END.", "s 12 Mars #end", "; remark #End", "  #GALAXY G R"}) {
    EXPECT_EQ(TranslateLine(t, line), line);
  }
  EXPECT_EQ(TranslateLine(t, "#end"), "#End");
  EXPECT_EQ(TranslateLine(t, "#GALAXY G R pw 13 FinalOrders"),
            "#Galaxy game: G, racename: R, password: pw, then: 13 FinalOrders");
  EXPECT_EQ(TranslateLine(t, "#Galaxy game: G, racename: R, password: pw, then: 13 FinalOrders"),
            "#GALAXY G R pw 13 FinalOrders");
}
