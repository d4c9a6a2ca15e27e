#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NameIndex.h"

using namespace om;

namespace {

// Names of every length up to a few words, and for each the same name with
// one byte changed at each place: the index reads names in pieces of 8, 4 and
// fewer bytes, so a byte it skips would show here.
TEST(NameIndex, EveryByteOfANameCounts) {
  for (bool ignoreCase : {false, true}) {
    for (size_t n = 1; n <= 19; ++n) {
      const std::string name = std::string("Planet#Name_Kappa12").substr(0, n);
      std::vector<std::string> others;
      for (size_t k = 0; k < n; ++k) {
        std::string other = name;
        other[k] = '~';
        others.push_back(other);
      }
      NameIndex index(ignoreCase);
      index.Add(name, 7);
      EXPECT_TRUE(NameIndex::SameText(name, std::string(name)));
      EXPECT_EQ(index.Find(std::string(name)), 7u) << name;
      for (const std::string& other : others) {
        EXPECT_FALSE(NameIndex::SameText(name, other)) << other;
        EXPECT_EQ(index.Find(other), NameIndex::None) << other;
      }
      EXPECT_EQ(index.Find(name.substr(0, n - 1)), NameIndex::None);
      EXPECT_EQ(index.Find(name + "a"), NameIndex::None);
    }
  }
}

TEST(NameIndex, LetterCaseOfTheLettersOnly) {
  NameIndex exact, blind(true);
  const std::vector<std::string> keys = {"Navy", "@Home", "[Base]", "A1", "a b", "Zeta"};
  for (uint32_t k = 0; k < keys.size(); ++k) {
    exact.Add(keys[k], k);
    blind.Add(keys[k], k);
  }
  EXPECT_EQ(blind.Find("NAVY"), 0u);
  EXPECT_EQ(blind.Find("zETA"), 5u);
  EXPECT_EQ(exact.Find("NAVY"), NameIndex::None);
  // Bytes that differ as a and A do but are no letters stay apart.
  for (const char* other : {"`Home", "{Base}", "A\x11"})
    EXPECT_EQ(blind.Find(other), NameIndex::None) << other;
  EXPECT_EQ(blind.Find(std::string("a\0b", 3)), NameIndex::None);
  // The first position added for a key stays, in any letter case.
  EXPECT_EQ(blind.Add("navy", 9), 0u);
  EXPECT_EQ(exact.Add("navy", 9), 9u);
}

}  // namespace
