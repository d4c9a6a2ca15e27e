/*
 * Tests the grid-sorting helpers without any widget. GridTextToNumber reads a number from the
 * start of a cell text. CompareCellText tests two texts under five comparison modes, and
 * SortGridRows reorders rows in groups of a given size, each group ordered by the key column of
 * one chosen row. Column builds one-row entries whose second cell records the original position,
 * and Keys reads a column back for comparison.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "GridSort.h"

using namespace om;

namespace {

std::vector<GridRow> Column(const std::vector<std::string>& keys) {
  std::vector<GridRow> rows;
  int n = 0;
  for (const auto& k : keys) rows.push_back({k, std::to_string(n++)});
  return rows;
}

std::vector<std::string> Keys(const std::vector<GridRow>& rows, size_t col = 0) {
  std::vector<std::string> out;
  for (const auto& r : rows) out.push_back(r[col]);
  return out;
}

}  // namespace

// Empty and blank texts read as 0, and "1,5" stops at the comma to give 1. An exponent of 999
// overflows to plus or minus HUGE_VAL, while "1e-999" underflows to 0.
TEST(GridTextToNumber, NumberFormAndBrokenTexts) {
  struct Case {
    const char* text;
    double value;
  } cases[] = {
      {"", 0.0},           {"   ", 0.0},        {"42", 42.0},        {"  12.50", 12.5},    {"-3.25", -3.25},
      {"+7", 7.0},         {"1.5e3", 1500.0},   {"2E-2", 0.02},      {"12.50 / 13", 1250}, {"-3x", 3.0},
      {"abc", 0.0},        {"12 ", 12.0},       {".", 0.0},          {"1e", 1.0},          {"1e999", HUGE_VAL},
      {"1e-999", 0.0},     {"-1e999", -HUGE_VAL}, {"1,5", 1.0},
  };
  for (const auto& c : cases) EXPECT_EQ(GridTextToNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(CompareCellText, ModesAndDirections) {
  struct Case {
    const char* a;
    const char* b;
    bool numeric;
    bool ascending;
    // Read from the cases, mode 0 means a >= b, 1 means a <= b, 2 means a < b, 3 means a > b and 4
    // means equal; descending swaps a and b, so "1" vs "2" descending gives the results for a > b.
    bool mode[5];
  } cases[] = {
      // a < b
      {"1", "2", true, true, {false, true, true, false, false}},
      {"1", "2", true, false, {true, false, false, true, false}},
      // equal
      {"2.0", "2", true, true, {true, true, false, false, true}},
      {"2.0", "2", false, true, {true, false, false, true, false}},  // text: "2" is a prefix of "2.0"
      // text order by byte codes: upper case before lower case, "10" before "9"
      {"Zeta", "alpha", false, true, {false, true, true, false, false}},
      {"10", "9", false, true, {false, true, true, false, false}},
      {"10", "9", true, true, {true, false, false, true, false}},
      // byte 160 and other high bytes sort after ASCII (unsigned)
      {"\xa0x", "zz", false, true, {true, false, false, true, false}},
  };
  // Every case is checked under all five modes, so one wrong mode shows with its index.
  for (const auto& c : cases)
    for (int m = 0; m < 5; ++m)
      EXPECT_EQ(CompareCellText(c.a, c.b, m, c.numeric, c.ascending), c.mode[m])
          << c.a << " vs " << c.b << " mode " << m << (c.ascending ? " asc" : " desc");
}

TEST(SortGridRows, RulesAsATable) {
  struct Case {
    const char* name;
    std::vector<std::string> keys;
    bool ascending;
    bool numeric;
    std::vector<std::string> expected;
  } cases[] = {
      {"numeric ascending", {"10", "9", "-1", "2.5"}, true, true, {"-1", "2.5", "9", "10"}},
      {"text ascending", {"10", "9", "-1", "2.5"}, true, false, {"-1", "10", "2.5", "9"}},
      {"upper before lower", {"beta", "Alpha", "alpha", "Beta"}, true, false, {"Alpha", "Beta", "alpha", "beta"}},
      {"empty is 0, descending", {"", "5", "-5", "0.5"}, false, true, {"5", "0.5", "", "-5"}},
      {"empty is 0, ascending", {"3", "", "-2"}, true, true, {"-2", "", "3"}},
      {"padded fixed-point texts", {"  12.50", "100.00", "   3.00"}, true, true, {"   3.00", "  12.50", "100.00"}},
      {"one entry", {"x"}, true, true, {"x"}},
      {"no entries", {}, true, true, {}},
  };
  for (const auto& c : cases) {
    auto rows = Column(c.keys);
    // One row per entry, keyed by row 0 of each entry.
    SortGridRows(rows, 0, c.ascending, c.numeric, 1, 0);
    EXPECT_EQ(Keys(rows), c.expected) << c.name;
  }
}

TEST(SortGridRows, EqualKeysKeepTheirOrder) {
  // Column 1 records the original position; equal keys must keep it in both directions.
  auto rows = Column({"b", "a", "b", "a", "b"});
  SortGridRows(rows, 0, true, false, 1, 0);
  EXPECT_EQ(Keys(rows, 1), (std::vector<std::string>{"1", "3", "0", "2", "4"}));
  rows = Column({"b", "a", "b", "a", "b"});
  SortGridRows(rows, 0, false, false, 1, 0);
  // Descending keeps equal keys in their original order rather than reversing them: the three "b"
  // rows stay 0, 2, 4.
  EXPECT_EQ(Keys(rows, 1), (std::vector<std::string>{"0", "2", "4", "1", "3"}));
  // Sorting again changes nothing.
  auto again = rows;
  SortGridRows(again, 0, false, false, 1, 0);
  EXPECT_EQ(again, rows);
}

TEST(SortGridRows, TwoRowEntriesMoveTogetherByTheirKeyRow) {
  // Value row then change row per race; the key sits in the second row.
  std::vector<GridRow> rows = {
      {"Alpha", "300"}, {"", "+5"}, {"Beta", "100"}, {"", "-2"}, {"Gamma", "200"}, {"", "+9"},
  };
  // With two rows per entry and key row 1, descending by change gives +9, +5, -2, which is Gamma,
  // Alpha, Beta. Key row 0 ascending below then gives 100, 200, 300, which is Beta, Gamma, Alpha.
  SortGridRows(rows, 1, false, true, 2, 1);
  EXPECT_EQ(Keys(rows), (std::vector<std::string>{"Gamma", "", "Alpha", "", "Beta", ""}));
  EXPECT_EQ(Keys(rows, 1), (std::vector<std::string>{"200", "+9", "300", "+5", "100", "-2"}));
  SortGridRows(rows, 1, true, true, 2, 0);
  EXPECT_EQ(Keys(rows), (std::vector<std::string>{"Beta", "", "Gamma", "", "Alpha", ""}));
}

TEST(SortGridRows, LeavesRowsWhenNothingToSortBy) {
  const auto original = Column({"c", "a", "b"});
  auto rows = original;
  // A column of -1 means no sort column, so the rows stay as they are.
  SortGridRows(rows, -1, true, false, 1, 0);
  EXPECT_EQ(rows, original);
  // Half an entry at the end: not a grid of whole entries.
  SortGridRows(rows, 0, true, false, 2, 0);
  EXPECT_EQ(rows, original);
  // A column beyond a short row sorts that row as empty.
  std::vector<GridRow> ragged = {{"b", "2"}, {"a"}, {"c", "1"}};
  // Row {"a"} has no column 1, so it reads as empty and sorts first in text order.
  SortGridRows(ragged, 1, true, false, 1, 0);
  EXPECT_EQ(Keys(ragged), (std::vector<std::string>{"a", "c", "b"}));
}
