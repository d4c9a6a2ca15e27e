#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "PositionIndex.h"

using namespace om;

namespace {

struct At {
  double x, y;
};

// Whole coordinates (whose low bits are all zero) by the thousand: the table
// grows many times and every position is found again at its first index.
TEST(PositionIndex, FirstAtPositionKeepsTheFirstThroughGrowth) {
  std::vector<At> list;
  for (int i = 0; i < 3000; ++i) list.push_back({static_cast<double>(i % 100), static_cast<double>(i / 100)});
  for (int i = 0; i < 3000; ++i) list.push_back({static_cast<double>(i % 100), static_cast<double>(i / 100)});
  const FirstAtPosition<At> first(list);
  for (int i = 0; i < 3000; ++i) EXPECT_EQ(first.Find(list[i].x, list[i].y), i);
  EXPECT_EQ(first.Find(100, 0), -1);
  EXPECT_EQ(first.Find(0.5, 0), -1);

  PositionSet set;
  for (int i = 0; i < 3000; ++i) set.Add(i * 0.25, -i * 1.0);
  for (int i = 0; i < 3000; ++i) EXPECT_TRUE(set.Contains(i * 0.25, -i * 1.0)) << i;
  EXPECT_FALSE(set.Contains(0.25, 0));
}

TEST(PositionIndex, SignOfZeroAndNaN) {
  const double nan = std::nan("");
  const std::vector<At> list = {{nan, 1}, {-0.0, 2}, {0.0, 2}, {3, nan}};
  const FirstAtPosition<At> first(list);
  EXPECT_EQ(first.Find(0.0, 2), 1);  // -0.0 and 0.0 are one position
  EXPECT_EQ(first.Find(nan, 1), -1);  // NaN is nowhere
  EXPECT_EQ(first.Find(3, nan), -1);
  PositionSet set;
  EXPECT_TRUE(set.Empty());
  set.Add(nan, nan);
  EXPECT_FALSE(set.Contains(nan, nan));
  set.Add(-0.0, 0.0);
  EXPECT_TRUE(set.Contains(0.0, -0.0));
}

// Each record reaches only the first planet at its position, the records of
// one position in their order; the others are left alone.
TEST(PositionIndex, RecordsGoToTheFirstPlanetInOrder) {
  struct Planet {
    double x, y;
    std::vector<int> got;
  };
  struct Record {
    double x, y;
    int id;
  };
  std::vector<Planet> planets = {{1, 1, {}}, {2, 2, {}}, {1, 1, {}}, {std::nan(""), 0, {}}, {5, 5, {}}};
  const std::vector<Record> records = {{1, 1, 10}, {2, 2, 20}, {1, 1, 11}, {9, 9, 90}, {5, 5, 50}, {1, 1, 12}};
  ForEachRecordAtFirstPlanet(records, planets, [](const Record& r) { return r.id != 50; },
                             [](const Record& r, Planet& p) { p.got.push_back(r.id); });
  EXPECT_EQ(planets[0].got, (std::vector<int>{10, 11, 12}));
  EXPECT_EQ(planets[1].got, (std::vector<int>{20}));
  EXPECT_TRUE(planets[2].got.empty());
  EXPECT_TRUE(planets[3].got.empty());
  EXPECT_TRUE(planets[4].got.empty());  // its record was not wanted
}

}  // namespace
