#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>
#include <sys/stat.h>

#include <clocale>
#include <fstream>

#include "Numbers.h"
#include "TestPaths.h"
#include "TextRoutines.h"

using namespace om;

namespace {

struct WordCase {
  std::string line;
  int n;
  std::string word;
};

TEST(ExtractWord, Table) {
  const std::string nbsp(1, '\xa0');
  const WordCase cases[] = {
      {"  alpha   beta", 2, "beta"},
      {"alpha", 2, ""},
      {"", 1, ""},
      {"alpha beta", 0, "alpha"},
      {"alpha beta", -3, "alpha"},
      {"a\tb", 2, "b"},
      {"a\nb", 2, "b"},
      {"a" + nbsp + "b", 2, "b"},
      {"a\x01" "b", 2, "b"},
      // A skipped quoted word runs to its closing quote; the asked word is cut at a blank.
      {"a \"b c\" d", 3, "d"},
      {"a \"b c\" d", 2, "\"b"},
      {"\"x y", 2, ""},
      {"\"x y", 1, "\"x"},
      {"\"a b\"c d", 2, "c"},  // the scan resumes right after the closing quote
      {"a b   ", 3, ""},
      {std::string("x\xe9y z"), 1, std::string("x\xe9y")},
  };
  for (const auto& c : cases) EXPECT_EQ(ExtractWord(c.line, c.n), c.word) << "line '" << c.line << "' n=" << c.n;
}

TEST(WordCount, Table) {
  const std::pair<std::string, int> cases[] = {
      {"", 0}, {"   \t ", 0}, {"one", 1}, {"  alpha   beta", 2},
      {"a \"b c\" d", 3}, {"\"x y", 1}, {"a \"b c\"", 2},  // a quoted last word: counted once, returned cut
      {"a\xa0" "b\x0c" "c", 3},
  };
  for (const auto& [line, count] : cases) EXPECT_EQ(WordCount(line), count) << line;
}

// The one-walk split and the word-by-word cursor give every word as
// ExtractWord does, on lines with quotes and blanks of every kind and on lines
// of more words than the split holds inline.
TEST(LineWords, AgreesWithExtractWord) {
  std::string many;
  for (int k = 0; k < 40; ++k) many += (k % 7 == 3 ? "\"q " : "w") + std::to_string(k) + (k % 5 ? " " : "\t");
  const std::string lines[] = {"",         "   \t ",        "one",        "  alpha   beta",   "a \"b c\" d",
                               "\"x y",    "a \"b c\"",     "\"a b\"c d", "a\xa0" "b\x0c" "c", "a b   ",
                               "x\xe9y z", many,          many + "\"open end"};
  for (const std::string& line : lines) {
    const LineWords words(line);
    EXPECT_EQ(words.Count(), WordCount(line)) << line;
    EXPECT_EQ(words.Word(0), "");
    for (int n = 1; n <= words.Count() + 2; ++n) EXPECT_EQ(words.Word(n), ExtractWord(line, n)) << line << " n=" << n;
    WordCursor cursor(line);
    for (int n = 1; n <= words.Count() + 2; ++n) EXPECT_EQ(cursor.Next(), ExtractWord(line, n)) << line << " n=" << n;
  }
}

// Every byte splits words exactly when it is a blank, in words and runs of
// blanks of every length, and the last word ends where the line's view ends
// even when the text goes on behind it.
TEST(WordCursor, SplitsAtEveryBlankByteOnly) {
  const std::string digits = "0123456789abcdefg";
  for (int c = 0; c < 256; ++c) {
    const char b = static_cast<char>(c);
    for (size_t run : {1, 9, 17})
      for (size_t last = 1; last <= digits.size(); ++last)
        for (size_t trail : {0, 3}) {
          const std::string lastWord = digits.substr(0, last);
          const std::string text =
              std::string("w") + b + "longerword12" + std::string(run, b) + "x" + b + lastWord + std::string(trail, b);
          const std::string behind = text + "tail";
          const std::string_view line = std::string_view(behind).substr(0, text.size());
          std::vector<std::string_view> expected = {line};
          if (IsBlank(b)) expected = {"w", "longerword12", "x", lastWord};
          const LineWords words(line), withNumbers(line, true);
          WordCursor cursor(line), numbers(line);
          ASSERT_EQ(words.Count(), static_cast<int>(expected.size())) << "byte " << c;
          ASSERT_EQ(withNumbers.Count(), static_cast<int>(expected.size())) << "byte " << c;
          for (size_t n = 0; n < expected.size(); ++n) {
            EXPECT_EQ(words.Word(static_cast<int>(n) + 1), expected[n]) << "byte " << c << " run " << run;
            EXPECT_EQ(withNumbers.Word(static_cast<int>(n) + 1), expected[n]) << "byte " << c << " run " << run;
            EXPECT_EQ(cursor.Next(), expected[n]) << "byte " << c << " run " << run;
            bool isShort = false;
            double value = 0;
            EXPECT_EQ(numbers.Next(isShort, value), expected[n]) << "byte " << c << " run " << run;
          }
          EXPECT_EQ(cursor.Next(), "") << "byte " << c;
        }
  }
}

TEST(IsIntegerText, Table) {
  const std::pair<std::string, bool> cases[] = {
      {"12", true}, {"  12", true}, {"-2147483648", true}, {"2147483647", true}, {"+7", true},
      {"$FF", true}, {"0x1f", true}, {"X10", true}, {"$FFFFFFFF", true}, {"0", true},
      {"12 ", false}, {"+$10", false}, {"2147483648", false}, {"-2147483649", false},
      {"1.0", false}, {"", false}, {"-", false}, {"\t12", false}, {"$100000000", false},
      {"$", false}, {"0x", false}, {"1e3", false}, {"  ", false},
      // Plain decimals of up to 9 digits and words no number can begin with
      // are decided before the full reading; the others are not.
      {"999999999", true}, {"0000000012", true}, {"1000000000", true}, {"007", true}, {"12x", false},
      {"1-", false}, {"x", false}, {"xyz", false}, {"MAX", false}, {"FLEET", false}, {"#12", false},
  };
  for (const auto& [s, ok] : cases) EXPECT_EQ(IsIntegerText(s), ok) << "'" << s << "'";
}

TEST(IsNumberText, Table) {
  const std::pair<std::string, bool> cases[] = {
      {"1.5", true}, {"-.5", true}, {"1E-3", true}, {".", true}, {"e5", true}, {"-.", true},
      {"1.", true}, {".5", true}, {"  +3", true}, {"100.00", true},
      {"1e", false}, {"1.2.3", false}, {"1,5", false}, {"12 ", false}, {"+", false}, {"", false},
      {"   ", false}, {"abc", false}, {"1e+", false}, {"\t1", false},
  };
  for (const auto& [s, ok] : cases) EXPECT_EQ(IsNumberText(s), ok) << "'" << s << "'";
}

TEST(NumberConversion, Table) {
  const std::pair<std::string, double> numbers[] = {
      {"12.5", 12.5}, {"", 0.0}, {"-", 0.0}, {"abc", 0.0}, {".", 0.0}, {"e5", 0.0},
      {"1E-3", 0.001}, {"12abc", 12.0}, {"3.5%", 3.5}, {"-0.25", -0.25},
  };
  for (const auto& [s, v] : numbers) EXPECT_DOUBLE_EQ(TextToNumber(s), v) << "'" << s << "'";
  const std::pair<std::string, int32_t> integers[] = {
      {"40", 40}, {"0.00,0.00", 0}, {"100.00,0.00", 100}, {"", 0}, {"x", 0}, {"$10", 16},
      {"-7", -7}, {"12 ", 12}, {"99999999999", 0}, {"12x", 12}, {"0x", 0}, {"x1g", 1}, {"MAX", 0},
  };
  for (const auto& [s, v] : integers) EXPECT_EQ(TextToInteger(s), v) << "'" << s << "'";
}

// The one-step reads accept exactly what the tests accept and give exactly
// what the conversions give; a refused text leaves the value alone.
TEST(NumberConversion, OneStepReadsAgreeWithTestThenConvert) {
  const std::string texts[] = {
      "1.5", "-.5", "1E-3", ".", "e5", "-.", "1.", ".5", "  +3", "100.00", "-1.00", "0", "-0.00", "+7.25",
      "1234567890123456.5", "12345678901234567", "1e999", "1e", "1.2.3", "1,5", "12 ", "+", "", "   ", "abc",
      "1e+", "\t1", "12abc", "-", "2147483647", "2147483648", "-2147483648", "$FF", "0x1f", "X10", "+$10",
      "0x", "$", "3\xa0",
  };
  for (const std::string& s : texts) {
    double number = 42.0;
    EXPECT_EQ(ReadNumberText(s, number), IsNumberText(s)) << "'" << s << "'";
    const double expected = IsNumberText(s) ? TextToNumber(s) : 42.0;
    EXPECT_EQ(std::memcmp(&number, &expected, sizeof number), 0) << "'" << s << "': " << number;
    int32_t integer = 42;
    EXPECT_EQ(ReadIntegerText(s, integer), IsIntegerText(s)) << "'" << s << "'";
    EXPECT_EQ(integer, IsIntegerText(s) ? TextToInteger(s) : 42) << "'" << s << "'";
  }
}

// Short decimals take a quicker way than longer numbers: both must give the
// very same double as the standard conversion.
TEST(NumberConversion, ShortDecimalsExactlyAsTheStandardConversion) {
  std::vector<std::string> texts = {"0", "-0", "-0.00", "0.1", "0.3", "1.005", "2.675", "123456789012345",
                                    "1234567890123456", "99999999999999.9", "0.000000000000001", "12345.678901234",
                                    "+7.25", "4.", ".07", "-.5", "3.1415926535897932",
                                    // eight bytes and more, the point anywhere among them
                                    "1234567.", "12345678", "1234.567", "9999999", "0.0000001", "-1234567.8",
                                    "00000000.5", "+1234567", ".1234567", "1.234567890", "12345678.9", "-.1234567",
                                    "9007199254740993", "0.30000000000000004", "1234567.89012345"};
  uint64_t x = 88172645463325252ull;
  for (int k = 0; k < 20000; ++k) {
    x ^= x << 13;
    x ^= x >> 7;
    x ^= x << 17;
    const uint64_t whole = x % 100000000, decimals = (x >> 32) % 100;
    const int places = static_cast<int>(x >> 60) % 4;
    std::string text = std::to_string(whole);
    if (places > 0) text += "." + std::to_string(decimals + 100).substr(3 - static_cast<size_t>(places));
    texts.push_back((x & 1) ? "-" + text : text);
  }
  for (const std::string& text : texts) {
    std::string_view part = text;
    if (part[0] == '+') part.remove_prefix(1);
    double expected = 0;
    std::from_chars(part.data(), part.data() + part.size(), expected);
    const double got = TextToNumber(text);
    EXPECT_EQ(std::memcmp(&got, &expected, sizeof got), 0) << text << ": " << got << " != " << expected;
    // A word cut from a longer text ends where its view ends, whatever follows.
    const std::string longer = text + "12345678";
    const double cut = TextToNumber(std::string_view(longer).substr(0, text.size()));
    EXPECT_EQ(std::memcmp(&cut, &expected, sizeof cut), 0) << text << ": " << cut << " != " << expected;
  }
}

// A number read in the walk that splits the words is the word read on its
// own: the same answer, the same value to the bit, and the cursor on the same
// word afterwards, whichever way the word ends.
TEST(WordCursor, NumbersReadInTheSplitAreTheWordsRead) {
  const std::string lines[] = {
      "12.5 7",  "12.5x 7",        "1.2.3 4",           "1e5 2",     "\"1 2\" 3", "  -0.00\t4.5",
      "-",       "- 5",            "5.\xa0" "6",        ". .5 5.",   "123",       "12345678901.25 1",
      "1234567.8901 2", "+12345678 3", "0.0000001\x01" "4", "99999999999999999 1", "7,5 1", "",
      "   ",     "1234.56",        "-.",                "1.5e",      "3\x80 4",   "12345\"6 7",
      // more words than the split holds in place
      "1 2.5 -3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25.75 x26 27 -28.5 1e3 30.",
  };
  for (const std::string& line : lines) {
    WordCursor fused(line), apart(line);
    for (int n = 1; n <= 6; ++n) {
      double a = 42.0, b = 42.0;
      if (n % 3 == 0) {
        EXPECT_EQ(fused.Next(), apart.Next()) << "'" << line << "' n=" << n;
        continue;
      }
      const bool read = fused.NextNumber(a);
      EXPECT_EQ(read, ReadNumberText(apart.Next(), b)) << "'" << line << "' n=" << n;
      EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0) << "'" << line << "' n=" << n << ": " << a << " != " << b;
    }
    for (const bool inTheSplit : {true, false}) {
      const LineWords words(line, inTheSplit);
      for (int n = 0; n <= words.Count() + 1; ++n) {
        double a = 42.0, b = 42.0;
        EXPECT_EQ(words.Number(n, a), ReadNumberText(words.Word(n), b)) << "'" << line << "' n=" << n;
        EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0) << "'" << line << "' n=" << n << ": " << a << " != " << b;
      }
    }
  }
}

TEST(SmallRoutines, TabsUnderscoresOnTrim) {
  EXPECT_EQ(ExpandTabs("\tx"), std::string(8, ' ') + "x");
  EXPECT_EQ(ExpandTabs("abcdefg\tx"), "abcdefg x");
  EXPECT_EQ(ExpandTabs("abcdefgh\tx"), "abcdefgh" + std::string(8, ' ') + "x");
  EXPECT_EQ(ExpandTabs("\t\tTitle"), std::string(16, ' ') + "Title");
  EXPECT_EQ(ExpandTabs(""), "");
  EXPECT_EQ(SpacesToUnderscores("New  Race"), "New__Race");
  EXPECT_EQ(SpacesToUnderscores("a\tb\xa0" "c"), "a\tb\xa0" "c");
  EXPECT_TRUE(IsOn("on"));
  for (const char* s : {"ON", "On", "on ", "", "off"}) EXPECT_FALSE(IsOn(s)) << s;
  EXPECT_EQ(Trim("\t x y \r\n"), "x y");
  EXPECT_EQ(Trim("\xa0x\xa0"), "\xa0x\xa0");
  EXPECT_EQ(Cut20("abcdefghijklmnopqrstuvwxyz"), "abcdefghijklmnopqrst");
}

// A name read from a file of an older version, which cut names to 20
// characters, stands for the whole name it was cut from.
TEST(TextRoutines, WholeStoredName) {
  struct Case {
    const char* stored;
    std::vector<std::string_view> known;
    const char* whole;
  };
  const Case cases[] = {
      {"Battlecruiser_Mark_I", {"Scout", "Battlecruiser_Mark_II"}, "Battlecruiser_Mark_II"},
      {"Battlecruiser_Mark_I", {"Battlecruiser_Mark_II", "Battlecruiser_Mark_I"}, "Battlecruiser_Mark_I"},  // it is a name
      {"Battlecruiser_Mark_I", {"Battlecruiser_Mark_IV", "Battlecruiser_Mark_II"}, "Battlecruiser_Mark_I"},  // which?
      {"Battlecruiser_Mark_I", {"Battlecruiser_Mark_II", "Battlecruiser_Mark_II"}, "Battlecruiser_Mark_II"},
      {"Battlecruiser_Mark_I", {"battlecruiser_Mark_II"}, "Battlecruiser_Mark_I"},  // letter case counts
      {"Battlecruiser_Mark_I", {"Battlecruiser_Mark_III"}, "Battlecruiser_Mark_I"},  // no name the game takes
      {"Battlecruiser_Mark", {"Battlecruiser_Mark_"}, "Battlecruiser_Mark"},          // not cut: shorter than 20
      {"Battlecruiser_Mark_I", {}, "Battlecruiser_Mark_I"},
  };
  for (const Case& c : cases) EXPECT_EQ(WholeStoredName(c.stored, c.known), c.whole) << c.stored;
}

std::vector<std::string> ReadAll(const std::string& text) {
  TextReader r(text);
  std::vector<std::string> lines;
  while (!r.AtEndOfText()) lines.push_back(r.ReadTextLine());
  EXPECT_EQ(r.ReadTextLine(), "");  // past the end
  return lines;
}

TEST(TextReader, LineEnds) {
  using V = std::vector<std::string>;
  EXPECT_EQ(ReadAll("a\r\nb"), (V{"a", "b"}));
  EXPECT_EQ(ReadAll("a\nb"), (V{"a\nb"}));
  EXPECT_EQ(ReadAll("a\r\rb"), (V{"a", "", "b"}));
  EXPECT_EQ(ReadAll("a\rb\r\n"), (V{"a", "b"}));
  EXPECT_EQ(ReadAll("ab\x1a" "cd\r\nef"), (V{"ab"}));
  EXPECT_EQ(ReadAll("\x1a"), V{});
  EXPECT_EQ(ReadAll(""), V{});
  EXPECT_EQ(ReadAll("a\r\n\r\n"), (V{"a", ""}));
  EXPECT_EQ(ReadAll("x\n\r\ny"), (V{"x\n", "y"}));
}

TEST(FileRoutines, ReadableAndAtomicWrite) {
  omtest::TempDir dir;
  const std::string file = dir.str() + "report.txt";
  EXPECT_FALSE(FileReadable(""));
  EXPECT_FALSE(FileReadable(file));
  EXPECT_FALSE(FileReadable(dir.path().string()));
  ASSERT_TRUE(WriteFileAtomically(file, "one\r\ntwo\r\n"));
  EXPECT_TRUE(FileReadable(file));
  std::string bytes;
  ASSERT_TRUE(ReadFileBytes(file, bytes));
  EXPECT_EQ(bytes, "one\r\ntwo\r\n");
  // A write-protected report is still a report.
  std::filesystem::permissions(file, std::filesystem::perms::owner_read, std::filesystem::perm_options::replace);
  EXPECT_TRUE(FileReadable(file));
  TextReader r;
  ASSERT_TRUE(r.Open(file));
  EXPECT_EQ(r.ReadTextLine(), "one");
  // A failed write leaves nothing behind and reports failure.
  EXPECT_FALSE(WriteFileAtomically(dir.str() + "missing/x.omi", "x"));
  EXPECT_FALSE(r.Open(dir.str() + "nothing.txt"));
  EXPECT_TRUE(r.AtEndOfText());
}

// The whole file, again after it changed; a folder, a missing file and a
// pipe are no files (and a pipe without a writer does not hold the reading up).
TEST(FileRoutines, FileContentsReadWholeFilesOnly) {
  omtest::TempDir dir;
  const std::string file = dir.str() + "report.txt";
  const std::string big(200000, 'x');
  ASSERT_TRUE(WriteFileAtomically(file, big + "\r\nend"));
  FileContents bytes;
  ASSERT_TRUE(bytes.Read(file));
  EXPECT_EQ(bytes.Text(), big + "\r\nend");
  ASSERT_TRUE(WriteFileAtomically(file, "short"));
  ASSERT_TRUE(bytes.Read(file));
  EXPECT_EQ(bytes.Text(), "short");
  ASSERT_TRUE(WriteFileAtomically(file, ""));
  ASSERT_TRUE(bytes.Read(file));
  EXPECT_EQ(bytes.Text(), "");

  EXPECT_FALSE(bytes.Read(dir.str() + "nothing.txt"));
  EXPECT_EQ(bytes.Text(), "");
  EXPECT_FALSE(bytes.Read(dir.path().string()));
  const std::string pipe = dir.str() + "pipe.txt";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  EXPECT_FALSE(bytes.Read(pipe));
  std::string text = "left";
  EXPECT_FALSE(ReadFileBytes(pipe, text));
  EXPECT_EQ(text, "");
}

// A rewrite keeps the file's permissions, whatever the process's umask: a
// private file stays private, a shared one stays shared.
TEST(FileRoutines, AtomicWriteKeepsTheFileMode) {
  omtest::TempDir dir;
  const std::string file = dir.str() + "kept.txt";
  const mode_t oldMask = ::umask(022);
  for (mode_t mode : {mode_t{0600}, mode_t{0640}, mode_t{0664}, mode_t{0400}}) {
    ASSERT_TRUE(WriteFileAtomically(file, "old"));
    ASSERT_EQ(::chmod(file.c_str(), mode), 0);
    ASSERT_TRUE(WriteFileAtomically(file, "new"));
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, mode) << std::oct << mode;
    ::chmod(file.c_str(), 0600);
  }
  ::umask(oldMask);
}

TEST(Numbers, FixedAndRounded) {
  const std::tuple<double, int, int, std::string> fixed[] = {
      {2.5, 0, 0, "3"},     {-2.5, 0, 0, "-3"},   {0.125, 0, 2, "0.13"}, {2.675, 0, 2, "2.68"},
      {1.005, 0, 2, "1.01"}, {12.5, 8, 2, "   12.50"}, {-0.001, 0, 2, "0.00"}, {123456.0, 3, 1, "123456.0"},
      {-1.0, 6, 2, " -1.00"}, {0.0, 0, 0, "0"},
      // Carries through every digit, and halves away from zero on either side.
      {9.995, 0, 2, "10.00"}, {-0.5, 0, 0, "-1"}, {99.5, 0, 0, "100"}, {-0.004, 0, 2, "0.00"},
      // Big values keep their digits: no nudge that grows with the value, no overflow to "inf".
      {12345678901234.57, 0, 2, "12345678901234.57"}, {1e15, 0, 2, "1000000000000000.00"},
      {1e22, 0, 2, "10000000000000000000000.00"},
  };
  for (const auto& [v, w, d, text] : fixed) EXPECT_EQ(FormatFixed(v, w, d), text) << v << " " << w << ":" << d;
  // What the files hold reads back as the same number, from small to the largest.
  for (double v : {0.01, 2.68, -45.25, 1e13 + 0.01, 98765432109876.54, 4.5e15, 1e307, 1.7976931348623157e308}) {
    const std::string text = FormatFixed(v, 0, 2);
    EXPECT_EQ(TextToNumber(text), v) << text;
    EXPECT_EQ(FormatFixed(TextToNumber(text), 0, 2), text);
  }
  const std::pair<double, double> rounded[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {2.4, 2}, {2.6, 3}, {0.5, 0}};
  for (const auto& [v, r] : rounded) EXPECT_EQ(RoundHalfEven(v), r) << v;
}

// Values that have no more decimals than are shown, as the files and
// reports hold them: the plain decimal text, up to the largest such values.
TEST(Numbers, FixedOfValuesWithTheirDecimals) {
  char expected[64];
  for (const int decimals : {0, 1, 2}) {
    for (long long k = -300000; k <= 300000; k += 37) {
      const double v = static_cast<double>(k) / std::pow(10.0, decimals);
      std::snprintf(expected, sizeof expected, "%.*f", decimals, v);
      ASSERT_EQ(FormatFixed(v, 0, decimals), expected) << k << " " << decimals;
    }
  }
  for (const double v : {11258999068426.23, -11258999068426.25, 11258999068427.01, 7036874417766.39, 0.01, -0.07}) {
    std::snprintf(expected, sizeof expected, "%.2f", v);
    EXPECT_EQ(FormatFixed(v, 0, 2), expected);
  }
  EXPECT_EQ(FormatFixed(-0.0, 0, 2), "0.00");
  EXPECT_EQ(FormatFixed(-3.5, 7, 1), "   -3.5");
}

}  // namespace

namespace {

// Numbers in reports and files always use a point, whatever the desktop's
// locale sets in the C library (the window system sets it at start-up).
TEST(Numbers, IndependentOfTheCLocale) {
  const char* previous = std::setlocale(LC_NUMERIC, nullptr);
  const std::string saved = previous ? previous : "C";
  bool comma = false;
  for (const char* name : {"de_DE.UTF-8", "de_DE", "fr_FR.UTF-8", "nl_NL.UTF-8"})
    if (std::setlocale(LC_NUMERIC, name)) { comma = true; break; }
  EXPECT_EQ(FormatFixed(12.5, 0, 2), "12.50");
  EXPECT_DOUBLE_EQ(TextToNumber("12.50"), 12.5);
  EXPECT_DOUBLE_EQ(TextToNumber("+1.5e2"), 150.0);
  EXPECT_DOUBLE_EQ(TextToNumber("1e999"), 0.0);
  std::setlocale(LC_NUMERIC, saved.c_str());
  if (!comma) GTEST_SKIP() << "no comma locale installed; checked under the C locale only";
}

}  // namespace
