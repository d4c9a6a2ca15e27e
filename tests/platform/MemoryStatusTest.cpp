/*
 * Checks that /proc/meminfo text becomes total bytes and a load percentage, and that incomplete or
 * inconsistent text is marked unknown. Also checks how sizes print as kilobytes with separators.
 */
#include <gtest/gtest.h>

#include "MemoryStatus.h"

using namespace om;

TEST(MemoryStatus, FiguresFromMeminfo) {
  const char* text =
      "MemTotal:       16318724 kB\n"
      "MemFree:          912304 kB\n"
      "MemAvailable:    4079681 kB\n";
  const MemoryStatus s = ParseMemInfo(text);
  ASSERT_TRUE(s.known);
  EXPECT_EQ(s.totalBytes, 16318724ull * 1024);
  // Load is used memory over total: (16318724 - 4079681) / 16318724 = 12239043 / 16318724, exactly
  // 75.
  EXPECT_EQ(s.loadPercent, 75u);
  EXPECT_EQ(FormatKilobytes(s.totalBytes), "16,318,724 KB");
}

TEST(MemoryStatus, BrokenOrMissingFiguresAreUnknown) {
  EXPECT_FALSE(ParseMemInfo("").known);
  EXPECT_FALSE(ParseMemInfo("MemTotal: 100 kB\n").known);
  EXPECT_FALSE(ParseMemInfo("MemTotal: x kB\nMemAvailable: 5 kB\n").known);
  // Available memory above the total is marked unknown rather than giving a negative load.
  EXPECT_FALSE(ParseMemInfo("MemTotal: 100 kB\nMemAvailable: 500 kB\n").known);
  EXPECT_FALSE(ReadMemoryStatus("/nonexistent/meminfo").known);
}

TEST(MemoryStatus, ThousandsSeparators) {
  EXPECT_EQ(FormatKilobytes(0), "0 KB");
  EXPECT_EQ(FormatKilobytes(999 * 1024), "999 KB");
  EXPECT_EQ(FormatKilobytes(1000 * 1024), "1,000 KB");
  EXPECT_EQ(FormatKilobytes(1536), "2 KB");  // 1.5 rounds to the even neighbour
}

TEST(MemoryStatus, ThisMachine) {
  const MemoryStatus s = ReadMemoryStatus();
  // A machine without /proc/meminfo skips the test rather than failing it.
  if (!s.known) GTEST_SKIP() << "no /proc/meminfo";
  EXPECT_GT(s.totalBytes, 0u);
  EXPECT_LE(s.loadPercent, 100u);
}
