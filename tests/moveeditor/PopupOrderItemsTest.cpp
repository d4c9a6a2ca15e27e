/*
 * Exercises the pure functions behind the popup order menu: which item captions each popup kind
 * shows per game type and owner, how a selected cell is judged own or foreign, which command and
 * preset texts an item hands over, and how a fleet name is read from a memo. The expected caption
 * lists are indexes into the kind's item table, built with the local Range and Join helpers. Every
 * table-driven loop labels its failures with SCOPED_TRACE so a broken case names its kind, game
 * type or caption.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "OrderLanguage.h"
#include "PopupOrderItems.h"

using namespace om;

namespace {

// Inclusive at both ends: Range(0, 2) yields {0, 1, 2}, so the vector size is to - from + 1.
std::vector<int> Range(int from, int to) {
  std::vector<int> v(static_cast<size_t>(to - from + 1));
  std::iota(v.begin(), v.end(), from);
  return v;
}

// The first list is taken by value, so the copy is extended and returned: Join(Range(0, 14), {16,
// 17}) gives 0 to 14, then 16 and 17, leaving out 15.
std::vector<int> Join(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace

// Each case lists the item indexes that stay visible for that kind, game type and owner; an empty
// list, as for a foreign group, means the menu shows nothing.
TEST(PopupOrderItems, CaptionsPerKindVariantAndOwner) {
  struct Case {
    uint8_t kind;
    int32_t gameType;
    bool foreign;
    std::vector<int> captions;
  };
  const std::vector<Case> cases = {
      {PopupKindPlanet, GameTypeStandard, false, Range(2, 17)},
      {PopupKindPlanet, GameTypeNG, true, {2, 4, 5, 6, 7}},
      {PopupKindPlanet, GameTypeBlind, false, Range(0, 17)},
      {PopupKindPlanet, GameTypeBlind, true, {2, 4, 5, 6, 7}},
      {PopupKindRace, GameTypeStandard, false, Join(Range(0, 14), {16, 17})},
      {PopupKindRace, GameTypeNG31, true, {3, 4, 6, 8}},
      // GalaxyNG: no Delete password, no FLEETTABLES, NAMECASE, TWOCOL, no Blind Galaxy options.
      {PopupKindRace, GameTypeNG, false, {0, 1, 2, 3, 4, 6, 7, 8, 9, 12, 13, 17}},
      {PopupKindRace, GameTypeNG31, false, {0, 1, 2, 3, 4, 6, 7, 8, 9, 12, 13, 17}},
      {PopupKindRace, GameTypeBlind, false, {0, 1, 2, 3, 4, 5, 7, 15, 16, 17, 18}},
      {PopupKindRace, GameTypeBlind, true, {3, 4, 18}},
      {PopupKindFleet, GameTypeStandard, false, Range(0, 8)},
      {PopupKindFleet, GameTypeBlind, true, Range(0, 8)},
      {PopupKindShipType, GameTypeUnknown, false, Range(0, 2)},
      {PopupKindShipType, GameTypeBlind, true, Range(0, 2)},
      {PopupKindGroup, GameTypeStandard, false, Range(0, 17)},
      {PopupKindGroup, GameTypeBlind, false, Range(0, 17)},
      {PopupKindGroup, GameTypeStandard, true, {}},
      {PopupKindGroup, GameTypeBlind, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << int(c.kind) << " game " << c.gameType << " foreign " << c.foreign);
    // Vectors compare element by element, so the order of the visible items is checked as well as
    // their set.
    EXPECT_EQ(PopupMenuCaptions(c.kind, c.gameType, c.foreign), c.captions);
  }
  // Kind 0 yields no captions at all.
  EXPECT_TRUE(PopupMenuCaptions(0, GameTypeStandard, false).empty());
}

TEST(PopupOrderItems, CaptionsOfOneKindAreDistinctAndCommandsExist) {
  // The loop relies on the kinds from PopupKindPlanet to PopupKindGroup having consecutive values.
  for (int kind = PopupKindPlanet; kind <= PopupKindGroup; ++kind) {
    const auto& items = PopupItems(kind);
    for (size_t i = 0; i < items.size(); ++i) {
      SCOPED_TRACE(items[i].caption);
      for (size_t j = i + 1; j < items.size(); ++j) EXPECT_STRNE(items[i].caption, items[j].caption);
      // Every item must carry either the CmdSendFromPlanet value or a command index in the range
      // [0, NaturalCommandCount).
      EXPECT_TRUE(items[i].command == CmdSendFromPlanet ||
                  (items[i].command >= 0 && items[i].command < NaturalCommandCount));
    }
  }
}

// Comparisons are exact: " Mars" with a leading blank and lowercase "humans" count as foreign, and
// Home, which has the id "#7", is own only when named by that id. An empty planet or group cell is
// foreign, while fleet and ship type cells are own even when empty.
TEST(PopupOrderItems, WhoseObjectIsIt) {
  TurnData t;
  t.OwnRaceName = "Humans";
  planetelement mars, home, orc;
  mars.name = "Mars";
  mars.owner = "Humans";
  home.name = "Home";
  home.id = "#7";
  home.owner = "Humans";
  orc.name = "Orcland";
  orc.owner = "Orcs";
  t.Planets = {mars, home, orc};
  struct Case {
    uint8_t kind;
    std::string cell;
    bool foreign;
  };
  const std::vector<Case> cases = {
      {PopupKindPlanet, "Mars", false},    {PopupKindPlanet, "#7", false},
      {PopupKindPlanet, "Home", true},     // a planet with an id is known by it only
      {PopupKindPlanet, "Orcland", true},  {PopupKindPlanet, " Mars", true},
      {PopupKindPlanet, "", true},         {PopupKindRace, "Humans", false},
      {PopupKindRace, "Orcs", true},       {PopupKindRace, "humans", true},
      {PopupKindGroup, "12", false},       {PopupKindGroup, "", true},
      {PopupKindFleet, "", false},         {PopupKindShipType, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.kind) << " '" << c.cell << "'");
    EXPECT_EQ(PopupObjectForeign(t, c.kind, c.cell), c.foreign);
  }
}

// Each item fills A and B either with the cell text ("Mars" here) or with a fixed preset: planet
// caption 14 gives command 34 with A = "Mars" and B = "CARGO". Group captions 14 and 15 share
// command 37 and differ only in autoOK.
TEST(PopupOrderItems, CommandAndPresetsOfAnItem) {
  struct Case {
    uint8_t kind;
    int caption;
    int command;
    std::string a, b;
    bool autoOK;
  };
  const std::vector<Case> cases = {
      {PopupKindPlanet, 0, 41, "Mars", "peace", false},
      {PopupKindPlanet, 5, CmdSendFromPlanet, "Mars", "", false},
      {PopupKindPlanet, 6, CmdSendFromPlanet, "", "Mars", false},
      {PopupKindPlanet, 8, 26, "", "Mars", false},
      {PopupKindPlanet, 14, 34, "Mars", "CARGO", true},
      {PopupKindRace, 3, 8, "Mars", "", true},
      {PopupKindRace, 5, 44, "", "", true},  // Delete password writes its order
      {PopupKindRace, 8, 24, "Mars", "", false},
      {PopupKindFleet, 0, 0, "", "Mars", false},
      {PopupKindFleet, 7, 18, "Mars", "", false},
      {PopupKindShipType, 1, 10, "Mars", "", true},
      {PopupKindGroup, 6, 17, "COL", "Mars", true},
      {PopupKindGroup, 10, 43, "COL", "Mars", false},
      {PopupKindGroup, 14, 37, "Mars", "", true},
      {PopupKindGroup, 15, 37, "Mars", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(PopupItems(c.kind)[static_cast<size_t>(c.caption)].caption);
    const PopupCommand p = PopupItemCommand(c.kind, c.caption, "Mars");
    EXPECT_EQ(p.command, c.command);
    EXPECT_EQ(p.A, c.a);
    EXPECT_EQ(p.B, c.b);
    EXPECT_EQ(p.autoOK, c.autoOK);
  }
  // Group captions run from 0 to 17, so index 18 lies past the table and yields command -1.
  EXPECT_EQ(PopupItemCommand(PopupKindGroup, 18, "12").command, -1);
}

// The scan starts at the given line and moves upward to the nearest line beginning with "Fleet" in
// either case, then returns the word after it. An index past the end is treated as the last line,
// so 99 gives "Wall". A fleet line below the index is never seen, and an empty memo yields "".
TEST(PopupOrderItems, FleetNameFromTheLineAtOrAboveTheCaret) {
  const std::vector<std::string> memo = {"Your fleets", "Fleet Navy at Mars", "  12 Cruiser", "",
                                         "fleet Wall at Earth", "  17 Drone"};
  EXPECT_EQ(FleetNameAtLine(memo, 2), "Navy");
  EXPECT_EQ(FleetNameAtLine(memo, 1), "Navy");
  EXPECT_EQ(FleetNameAtLine(memo, 5), "Wall");
  EXPECT_EQ(FleetNameAtLine(memo, 99), "Wall");
  EXPECT_EQ(FleetNameAtLine({"Groups", "  12 Cruiser", "Fleet Navy"}, 1), "");
  EXPECT_EQ(FleetNameAtLine({}, 0), "");
}
