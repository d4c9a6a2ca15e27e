/*
 * Tests the routines that turn file bytes into editor lines and back, read and write editor and
 * viewer files, quote a selection for a reply, and search lines or memo text. The split test is
 * driven by a table: each case gives the input bytes, the lines expected, and how many bytes past
 * a Ctrl-Z are dropped. The save tests load fixtures from the textedit fixtures folder, split
 * them, write them into a temporary folder and compare the bytes read back. The search tests pass
 * the previous hit back in to continue after it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TestPaths.h"
#include "TextFiles.h"
#include "TextRoutines.h"

using namespace om;
using Lines = std::vector<std::string>;

namespace {

// Reads a fixture from the textedit folder; a failed read is recorded as a test failure tagged
// with the file name, and the bytes are still returned.
std::string Fixture(const char* name) {
  std::string bytes;
  EXPECT_TRUE(ReadFileBytes((omtest::FixturesDir() / "textedit" / name).string(), bytes)) << name;
  return bytes;
}

}  // namespace

TEST(EditorText, SplitsLinesAtEveryKindOfLineEnd) {
  struct Case {
    const char* name;
    std::string bytes;
    Lines lines;
    size_t dropped;
  };
  const std::string long2000(2000, 'y');
  // An empty input gives one empty line, not zero lines. In "empty lines of each kind", the ends
  // LF, LF, CR, CR LF, CR LF after "a" give four empty lines before "b". LF followed by CR counts
  // as two ends, while CR followed by LF counts as one. The 5 dropped bytes are the Ctrl-Z plus
  // "rest"; a Ctrl-Z with nothing after it drops 0.
  const Case cases[] = {
      {"empty file", "", {""}, 0},
      {"crlf ends", "a\r\nb\r\n", {"a", "b"}, 0},
      {"no final line end", "a\r\nb", {"a", "b"}, 0},
      {"CR ends", "a\rb\r", {"a", "b"}, 0},
      {"LF ends", "a\nb\n", {"a", "b"}, 0},
      {"mixed ends", "a\nb\r\nc\rd", {"a", "b", "c", "d"}, 0},
      {"empty lines of each kind", "a\n\n\r\r\n\r\nb", {"a", "", "", "", "", "b"}, 0},
      {"LF CR is two line ends", "a\n\rb", {"a", "", "b"}, 0},
      {"long lines", long2000 + "\n" + long2000 + "\r\nnext", {long2000, long2000, "next"}, 0},
      {"Ctrl-Z ends the text", "a\r\n\x1a" "rest", {"a"}, 5},
      {"Ctrl-Z as the last byte", "a\n\x1a", {"a"}, 0},
  };
  for (const Case& c : cases) {
    EditorText t = SplitEditorText(c.bytes);
    EXPECT_EQ(t.lines, c.lines) << c.name;
    EXPECT_EQ(t.droppedBytes, c.dropped) << c.name;
  }
}

TEST(EditorText, SavesEveryLineWithCrLf) {
  omtest::TempDir dir;
  const std::string crlf = Fixture("crlf.txt");
  // The crlf.txt fixture must come back unchanged, while lonelf.txt must come back with CR LF
  // after every line.
  const std::pair<const char*, std::string> files[] = {
      {"crlf.txt", crlf},  // byte for byte
      {"lonelf.txt", "first\r\nsame line\r\nsecond\r\nend\r\nwithout crlf\r\n"},
  };
  for (const auto& [name, expected] : files) {
    EditorText t = SplitEditorText(Fixture(name));
    const std::string out = (dir.path() / name).string();
    WriteEditorFile(out, t.lines);
    std::string saved;
    ASSERT_TRUE(ReadFileBytes(out, saved));
    EXPECT_EQ(saved, expected) << name;
  }
}

TEST(EditorText, LineFeedFileLoadsLineByLine) {
  EditorText t = SplitEditorText(Fixture("lfonly.txt"));
  ASSERT_EQ(t.lines.size(), 60u);
  EXPECT_EQ(t.lines[0], "line 000 of a file with line feeds only");
  EXPECT_EQ(t.lines[59], "line 059 of a file with line feeds only");
  const std::string saved = JoinEditorLines(t.lines);
  // The first LF in the joined text must sit right after the first CR, so no bare LF comes before
  // a CR LF.
  EXPECT_EQ(saved.find('\n'), saved.find("\r\n") + 1);
  // 41 is the 39 characters of the first line plus CR LF.
  EXPECT_EQ(saved.substr(0, 41), "line 000 of a file with line feeds only\r\n");
}

TEST(EditorText, JoinWritesCrLfAfterEveryLine) {
  // An empty list and a list holding one empty line both give "", yet {"a", ""} writes CR LF after
  // each of its two lines. Bytes above 0x7F pass through unchanged.
  EXPECT_EQ(JoinEditorLines({}), "");
  EXPECT_EQ(JoinEditorLines({""}), "");
  EXPECT_EQ(JoinEditorLines({"a", ""}), "a\r\n\r\n");
  EXPECT_EQ(JoinEditorLines({"\xe9t\xe9", "b"}), "\xe9t\xe9\r\nb\r\n");
}

TEST(EditorText, FileErrorsAreIoErrors) {
  omtest::TempDir dir;
  EXPECT_THROW(ReadEditorFile((dir.path() / "missing.txt").string()), IoError);
  EXPECT_THROW(ReadViewerFile((dir.path() / "missing.txt").string()), IoError);
  // Writing into folders that do not exist must also raise IoError rather than fail silently.
  EXPECT_THROW(WriteEditorFile((dir.path() / "no" / "such" / "f.txt").string(), {"a"}), IoError);
}

TEST(ViewerText, ReadsLinesToCtrlZ) {
  omtest::TempDir dir;
  const std::string file = (dir.path() / "v.txt").string();
  // The viewer accepts the same three kinds of line end and stops at the Ctrl-Z, so "hidden" is
  // never shown.
  ASSERT_TRUE(WriteFileAtomically(file, "one\r\ntwo\nthree\rfour\r\n\x1ahidden"));
  EXPECT_EQ(ReadViewerFile(file), (Lines{"one", "two", "three", "four"}));
}

TEST(ReplyFormat, QuotesEveryLineOfTheSelection) {
  // Each line gets "> ", and a final CR LF does not add an extra "> " line. An empty input still
  // gives "> ".
  const std::pair<std::string, std::string> cases[] = {
      {"a\r\n\r\nb", "> a\r\n> \r\n> b"},
      {"a\r\n", "> a\r\n"},
      {"a", "> a"},
      {"", "> "},
      {"x\r\ny\r\n", "> x\r\n> y\r\n"},
      {"one\r\ntwo\r\n\r\n", "> one\r\n> two\r\n> \r\n"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(ReplyFormat(in), out) << in;
}

TEST(TextSearch, FindsInLines) {
  Lines lines(30, "nothing here");
  lines[3] = "Planet Zeta";
  lines[25] = "zeta again";
  struct Case {
    std::string what;
    bool caseSensitive;
    int32_t lastHit;
    int32_t hit;
  };
  // The search returns the 0-based index of the first matching line after lastHit, where -1 means
  // from the top, and -1 when nothing matches. Without case, "zeta" first hits "Planet Zeta" at 3;
  // with case it skips to 25. An empty pattern finds nothing. From 28 the next hit is 29, because
  // every line contains "here".
  const Case cases[] = {
      {"zeta", false, -1, 3}, {"zeta", false, 3, 25}, {"zeta", false, 25, -1}, {"zeta", true, -1, 25},
      {"ZETA", true, -1, -1}, {"", false, -1, -1},     {"here", false, 28, 29}, {"here", false, 29, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SearchLines(lines, c.what, c.caseSensitive, c.lastHit), c.hit)
        << c.what << " " << c.caseSensitive << " " << c.lastHit;
}

TEST(TextSearch, MemoSearchGoesOnBehindTheLastMatch) {
  // x a b y a b: the matches begin at 1-based positions 2 and 5.
  const std::string text = "xaby" "ab";
  // Positions are 1-based and 0 means no match. Passing q + 2 (the match start plus the pattern
  // length) continues behind the match: from 4 the next hit is at 5, and from 7, or from 100 past
  // the end, there is none.
  int64_t q = SearchMemoText(text, "ab", false, -1);
  EXPECT_EQ(q, 2);
  int64_t last = q + 2;
  EXPECT_EQ(last, 4);
  q = SearchMemoText(text, "ab", false, last);
  EXPECT_EQ(q, 5);
  EXPECT_EQ(SearchMemoText(text, "ab", false, q + 2), 0);
  EXPECT_EQ(SearchMemoText(text, "AB", true, -1), 0);
  EXPECT_EQ(SearchMemoText(text, "", false, -1), 0);
  EXPECT_EQ(SearchMemoText(text, "ab", false, 100), 0);
}

TEST(TextSearch, OnlyAToZChangeCase) {
  // Only a-z are changed: the bytes 0xE9 and 0xC9, and the neighbours '{' and '`', stay as they
  // are. The case-free search therefore does not treat 0xC9 and 0xE9 as equal.
  EXPECT_EQ(UpperAZ("az\xe9\xc9{`"), "AZ\xe9\xc9{`");
  EXPECT_EQ(FindText("Caf\xc9", "caf\xe9", false), std::string::npos);
  EXPECT_EQ(FindText("Caf\xc9", "cAF\xc9", false), 0u);
  // A start position at the end of the text or past it gives npos.
  EXPECT_EQ(FindText("abc", "c", true, 3), std::string::npos);
  EXPECT_EQ(FindText("abc", "c", true, 4), std::string::npos);
}
