// The move editor's byte/screen mapping is Latin-1 and nothing else: unlike
// the text windows' lines, a line feed and the line-feed symbol stay as they are.
#include <gtest/gtest.h>

#include <string>

#include "QtLatin1.h"

namespace {

TEST(Latin1, BytesAndScreenTextBothWays) {
  struct Case {
    std::string bytes;
    QString screen;
  };
  const Case cases[] = {
      {"A1 Orcs", "A1 Orcs"},
      {std::string("\xA0\x80\xFF", 3), QString::fromUtf8("\u00A0\u0080\u00FF")},
      {"a\nb\rc", "a\nb\rc"},
      {std::string("a\0b", 3), QString("a") + QChar(0) + "b"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(om::Latin1Text(c.bytes), c.screen) << c.bytes;
    EXPECT_EQ(om::Latin1Bytes(c.screen), c.bytes) << c.bytes;
  }
}

TEST(Latin1, ScreenCharactersOutsideLatin1BecomeAQuestionMark) {
  EXPECT_EQ(om::Latin1Bytes(QString::fromUtf8("5\u20AC \u240A")), "5? ?");
}

}  // namespace
