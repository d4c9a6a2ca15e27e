// The text windows' byte/screen mapping: a byte is the character of the same
// code, a lone line feed inside a line shows as the line-feed symbol, and the
// screen's line breaks come back as the line end the caller asks for.
#include <gtest/gtest.h>

#include <string>

#include "QtTextLines.h"

namespace {

using om::kLineFeedSymbol;

const QString LF_SYMBOL = QChar(kLineFeedSymbol);

TEST(TextLines, LinesToScreenAndBack) {
  struct Case {
    std::string bytes;
    QString screen;
  };
  const Case cases[] = {
      {"plain", "plain"},
      {std::string("a\xA0" "b\xFF", 4), QString::fromUtf8("a\u00A0b\u00FF")},  // 8-bit bytes as themselves
      {"a\nb", "a" + LF_SYMBOL + "b"},  // a line feed stays one character of its line
      {std::string("a\0b", 3), QString("a") + QChar(0) + "b"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(om::LineToScreen(c.bytes), c.screen) << c.bytes;
    EXPECT_EQ(om::ScreenToBytes(c.screen), c.bytes) << c.bytes;
    EXPECT_TRUE(om::FitsInBytes(c.screen)) << c.bytes;
  }
}

TEST(TextLines, ScreenCharactersThatAreNoByte) {
  struct Case {
    QString screen;
    char lineBreak;
    std::string bytes;
    bool fits;
  };
  const Case cases[] = {
      {"a\nb", '\r', "a\rb", true},
      {"a\nb", '\n', "a\nb", true},
      {QString::fromUtf8("a\u2029b"), '\r', "a\rb", true},  // a paragraph break of a text edit
      {QString::fromUtf8("5\u20ACx"), '\r', "5?x", false},  // outside Latin-1
  };
  for (const Case& c : cases) {
    EXPECT_EQ(om::ScreenToBytes(c.screen, c.lineBreak), c.bytes) << c.screen.toStdString();
    EXPECT_EQ(om::FitsInBytes(c.screen), c.fits) << c.screen.toStdString();
  }
}

TEST(TextLines, WholeTextsWithCrLf) {
  struct Case {
    std::string file;
    QString screen;
    std::string written;  // what ScreenToCrLf makes of the screen text
  };
  const Case cases[] = {
      {"one\r\ntwo", "one\ntwo", "one\r\ntwo"},
      {"one\rtwo\r\n", "one\ntwo\n", "one\r\ntwo\r\n"},  // a lone CR is a line end too
      {"one\ntwo", "one" + LF_SYMBOL + "two", "one\ntwo"},  // a lone LF is kept as it stands
      {std::string("\xA0", 1), QString::fromUtf8("\u00A0"), std::string("\xA0", 1)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(om::CrLfToScreen(c.file), c.screen) << c.file;
    EXPECT_EQ(om::ScreenToCrLf(c.screen), c.written) << c.file;
  }
}

}  // namespace
