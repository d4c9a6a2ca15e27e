#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NameIndex.h"
#include "TextRoutines.h"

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

// Every byte value at every place of keys of every length the index reads in
// its own way (short ones from the slot, longer ones in pieces of eight): a
// look-up finds exactly the keys that are equal, or equal but for the case of
// the letters a..z, and a word folded eight bytes at a time folds as
// UpperCaseLetter does.
TEST(NameIndex, EveryByteValueAtEveryPlace) {
  for (size_t n = 1; n <= 19; ++n) {
    const std::string base = std::string("planet#Name_Kappa12").substr(0, n);
    for (size_t k = 0; k < n; ++k) {
      for (int b = 0; b < 256; ++b) {
        std::string key = base;
        key[k] = static_cast<char>(b);
        std::string flipped = key;  // the byte's other letter case, if it were a letter
        flipped[k] = static_cast<char>(b ^ 0x20);
        for (bool ignoreCase : {false, true}) {
          NameIndex index(ignoreCase);
          index.Add(key, 1);
          for (const std::string& probe : {base, key, flipped}) {
            const bool same = ignoreCase ? EqualIgnoringCase(probe, key) : probe == key;
            EXPECT_EQ(index.Find(probe), same ? 1u : NameIndex::None)
                << ignoreCase << " key " << key << " byte " << b << " at " << k << " probe " << probe;
          }
        }
      }
    }
  }
  for (size_t k = 0; k < 8; ++k) {
    for (int b = 0; b < 256; ++b) {
      const uint64_t word = 0x3161417A5A7B40C1ull ^ (static_cast<uint64_t>(0x3161417A5A7B40C1ull >> (8 * k) & 0xFF) << (8 * k)) ^
                            (static_cast<uint64_t>(b) << (8 * k));
      const uint64_t folded = NameIndex::Folded(word);
      for (size_t j = 0; j < 8; ++j)
        EXPECT_EQ(static_cast<char>(folded >> (8 * j)), UpperCaseLetter(static_cast<char>(word >> (8 * j))))
            << "byte " << b << " at " << k;
    }
  }
}

// Many keys of all lengths, added as the table grows (and its slots move),
// found in any case where case is ignored.
TEST(NameIndex, KeysStayFoundAsTheTableGrows) {
  std::vector<std::string> names;
  for (int k = 0; k < 600; ++k) names.push_back(std::string(static_cast<size_t>(k % 23), 'x') + "Name" + std::to_string(k));
  for (bool ignoreCase : {false, true}) {
    NameIndex index(ignoreCase);
    for (uint32_t k = 0; k < names.size(); ++k) EXPECT_EQ(index.Add(names[k], k), k);
    for (uint32_t k = 0; k < names.size(); ++k) {
      EXPECT_EQ(index.Find(names[k]), k) << names[k];
      EXPECT_EQ(index.Find(UpperCase(names[k])), ignoreCase ? k : NameIndex::None) << names[k];
      EXPECT_EQ(index.Find(names[k] + "~"), NameIndex::None) << names[k];
    }
  }
}

}  // namespace
