// The planet view's texts and "Accept values" over a small game written by the
// test and read by the real report reader and information files.
#include "PlanetView.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "InformationFiles.h"
#include "OwnerInference.h"
#include "ReportReader.h"
#include "TestPaths.h"
#include "TextRoutines.h"

using namespace om;

namespace {

std::string Report(int turn) {
  const std::vector<std::string> lines = {
      "Galaxy Game demo Turn " + std::to_string(turn) + " Report for Me",
      "",
      "Status of Players",
      "",
      "N D W S C P I # R",
      "Orcs 1.00 1.00 1.00 1.00 100.00 90.00 1 War",
      "Me 1.00 1.10 1.20 1.30 100.00 90.00 1 -",
      "Elves 1.00 1.00 1.00 1.00 100.00 90.00 1 War",
      "",
      "0,0",
      std::string(80, '-'),
      "",
      std::string(80, ' '),
      std::string(80, '-'),
      "                                                                 200,100",
      "",
      "Your Planets",
      "",
      "N X Y S P I R P $ M C",
      "Home 10 20 1000 900 800 10 Drive 1 2 3",
      "",
      "Unidentified Planets",
      "",
      "N X Y",
      "Far 30 40",
      "Near 50 60",
      "",
  };
  std::string text;
  for (const auto& l : lines) text += l + "\r\n";
  return text;
}

std::string ReadFile(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

struct Host : ReportStepHost {
  int repaints = 0;
  std::vector<std::string> displayed;
  void RepaintMap() override { ++repaints; }
  void ShowPlanetDisplay(int, const planetelement* p, const std::string& name, double, double) override {
    if (p) displayed.push_back(name);
  }
};

struct SmallGame : ::testing::Test {
  omtest::TempDir dir;
  TurnData t;
  Host host;

  void SetUp() override {
    t.TurnDirectory = dir.str();
    t.ReportName = "game";
    t.ReportExt = ".txt";
    t.LastTurn = 1;
    for (int turn = 0; turn <= 1; ++turn) std::ofstream(t.ReportFileName(turn), std::ios::binary) << Report(turn);
    Load(t, 0);
  }
  // Shows turn Turn as a turn step or a game start does.
  static void Load(TurnData& d, int Turn) {
    TurnLoader().LoadTurn(d, Turn - d.CurrentTurn, nullptr, false);
    ASSERT_FALSE(d.Planets.empty());
  }
  const planetelement& Planet(const TurnData& d, const std::string& name) {
    for (const planetelement& p : d.Planets)
      if (p.name == name) return p;
    ADD_FAILURE() << "no planet " << name;
    static planetelement none;
    return none;
  }
  AcceptResult Accept(const std::string& planet, const std::string& owner, std::array<std::string, 4> values) {
    const planetelement& p = Planet(t, planet);
    return AcceptPlanetValues(t, p.x, p.y, owner, values, host);
  }
  std::string TurnFile(int turn) { return ReadFile(TurnInfoFileName(t, turn)); }
  std::string PlanetsFile() { return ReadFile(PlanetInfoFileName(t)); }
};

}  // namespace

TEST(PlanetViewTexts, IdentityValuesAndOutput) {
  planetelement p;
  p.name = "Far";
  p.id = "#17";
  p.x = 3.456;
  p.y = 100;
  p.kind = KindForPseudoPlayer(4);
  p.size = 1000;
  p.resources = 10;
  p.population = 500;
  p.industry = -1;
  p.mat = 2.5;
  const PlanetViewTexts v = PlanetViewTextsFor(p);
  EXPECT_EQ(v.name, "Name: #17");
  EXPECT_EQ(v.x, "X: 3.46");
  EXPECT_EQ(v.y, "Y: 100.00");
  EXPECT_EQ(v.owner, "zzz Pseudo player 4 zzz");
  EXPECT_EQ(v.producing, "");
  EXPECT_EQ(v.values, (std::array<std::string, 4>{"1000.00", "10.00", "500.00", ""}));
  EXPECT_EQ(v.cap, "");
  EXPECT_EQ(v.mat, "MAT: 2.50");
  // Size known, industry not: only the maximum is known.
  EXPECT_EQ(v.output.production, "max./cur. production: 1000.000 / -1.000");
  EXPECT_EQ(v.output.tech, "max./cur. tech: 0.200 / -1.000");

  p.owner = "Orcs";
  p.producing = "Drive";
  p.id.clear();
  EXPECT_EQ(PlanetViewTextsFor(p).owner, "Orcs");
  EXPECT_EQ(PlanetViewTextsFor(p).name, "Name: Far");
  EXPECT_EQ(PlanetViewTextsFor(p).producing, "Producing: Drive");
  p.owner.clear();
  p.kind = KindOther;
  EXPECT_EQ(PlanetViewTextsFor(p).owner, "*UNKNOWN*");
  p.size = p.resources = p.population = -1;
  EXPECT_EQ(PlanetViewTextsFor(p).output.production, "");
}

TEST(PlanetViewTexts, TypingAndPreview) {
  const std::pair<const char*, bool> typed[] = {{"", true},    {"12", true}, {"1.5", true}, {"1.", true},
                                                {"1..", false}, {"x", false}, {"1x", false}};
  for (const auto& [text, ok] : typed) EXPECT_EQ(PlanetValueTypingAcceptable(text), ok) << text;
  // Empty edits count as 0; a half typed number as far as it goes.
  const PlanetOutputTexts o = PreviewPlanetOutput({"1000", "10", "500", "1."});
  EXPECT_EQ(o.production, "max./cur. production: 1000.000 / 125.750");
  EXPECT_EQ(PreviewPlanetOutput({"", "", "", ""}).production, "max./cur. production: 0.000 / 0.000");
}

TEST_F(SmallGame, OwnerChoicesListRacesPseudoPlayersOnceAndUnknown) {
  for (planetelement& p : t.Planets)
    if (p.name != "Home") p.kind = KindForPseudoPlayer(2);
  EXPECT_EQ(PlanetViewOwnerChoices(t),
            (std::vector<std::string>{"Orcs", "Me", "Elves", "zzz Pseudo player 2 zzz", "*UNKNOWN*"}));
}

TEST_F(SmallGame, PseudoPlayerOwnerIsWrittenAndKeptAcrossTurnsAndRuns) {
  const AcceptResult r = Accept("Far", "zzz Pseudo player 4 zzz", {"800", "5", "", ""});
  EXPECT_TRUE(r.changed);
  EXPECT_FALSE(r.ownerDoesNotExist);
  EXPECT_EQ(TurnFile(0), "30.00\t40.00\t1004\t-1.00\t-1.00\t-1.00\t-1.00\r\n");
  EXPECT_EQ(PlanetsFile(), "30.00\t40.00\t800.00\t-1.00\t-1.00\t5.00\r\n");
  // The report was read again and the planet has its owner and values.
  EXPECT_EQ(Planet(t, "Far").kind, KindForPseudoPlayer(4));
  EXPECT_EQ(Planet(t, "Far").size, 800);
  EXPECT_EQ(host.displayed, std::vector<std::string>{"Far"});
  EXPECT_GE(host.repaints, 1);
  const auto choices = PlanetViewOwnerChoices(t);
  EXPECT_NE(std::find(choices.begin(), choices.end(), "zzz Pseudo player 4 zzz"), choices.end());

  // A new pseudo player's number is taken as typed.
  Accept("Near", "zzz Pseudo player 9 zzz", {"", "", "", ""});
  EXPECT_EQ(Planet(t, "Near").kind, KindForPseudoPlayer(9));

  // The next turn knows the values, and the turn before keeps its owners.
  Load(t, 1);
  EXPECT_EQ(Planet(t, "Far").size, 800);
  EXPECT_EQ(Planet(t, "Far").kind, KindOther);
  Load(t, 0);
  EXPECT_EQ(Planet(t, "Far").kind, KindForPseudoPlayer(4));

  // The program closed and started again: the files keep it all.
  TurnData again;
  again.TurnDirectory = t.TurnDirectory;
  again.ReportName = t.ReportName;
  again.ReportExt = t.ReportExt;
  again.LastTurn = 1;
  Load(again, 0);
  EXPECT_EQ(Planet(again, "Far").kind, KindForPseudoPlayer(4));
  EXPECT_EQ(Planet(again, "Far").resources, 5);
  EXPECT_EQ(Planet(again, "Near").kind, KindForPseudoPlayer(9));
}

TEST_F(SmallGame, RaceOwnersAreTheirIndexAndTheOwnRaceMinusOne) {
  Accept("Far", "Elves", {"", "", "", ""});
  Accept("Near", "Me", {"", "", "", ""});
  EXPECT_EQ(TurnFile(0),
            "30.00\t40.00\t2\t-1.00\t-1.00\t-1.00\t-1.00\r\n"
            "50.00\t60.00\t-1\t-1.00\t-1.00\t-1.00\t-1.00\r\n");
  EXPECT_EQ(Planet(t, "Far").kind, KindForRaceIndex(2));
  EXPECT_EQ(Planet(t, "Far").owner, "Elves");
  // With all edits empty planets.omi is written (and read) but gains nothing.
  EXPECT_TRUE(std::filesystem::exists(PlanetInfoFileName(t)));
  EXPECT_EQ(PlanetsFile(), "");

  // An existing record takes the new owner and the (here empty) values, and
  // as the newest confirmation it moves to the end.
  Accept("Far", "Orcs", {"", "", "", "7"});
  EXPECT_EQ(TurnFile(0),
            "50.00\t60.00\t-1\t-1.00\t-1.00\t-1.00\t-1.00\r\n"
            "30.00\t40.00\t0\t-1.00\t-1.00\t7.00\t-1.00\r\n");
}

// The players' table gives a race no more planets than it has: of its records
// the next turn keeps the ones confirmed last, and an owner the player entered
// is confirmed when it is entered.
TEST_F(SmallGame, AnOwnerEnteredOutlastsTheOlderRecordsOfTheRace) {
  // A turn's records as (x, owner code), in the file's order.
  auto owners = [&](int turn) {
    TurnData d = t;
    ReadTurnInfoFile(d, turn, false);
    std::vector<std::pair<double, int32_t>> out;
    for (const turninfoelement& r : d.TurnInfos) out.emplace_back(r.x, r.owner);
    return out;
  };
  using Owners = std::vector<std::pair<double, int32_t>>;
  t.LastTurn = 0;
  BuildTurnInfoFiles(t);
  // Each other race's one home planet: Far (x 30) the Orcs', Near (x 50) the Elves'.
  ASSERT_EQ(owners(0), (Owners{{30, 0}, {50, 2}}));
  Load(t, 0);
  // The player knows better: the Elves have taken Far and lost Near.
  Accept("Far", "Elves", {"", "", "", ""});
  EXPECT_EQ(owners(0), (Owners{{50, 2}, {30, 2}}));
  // The Elves still have one planet: the one the player gave them stays theirs.
  t.LastTurn = 1;
  BuildTurnInfoFiles(t);
  EXPECT_EQ(owners(1), (Owners{{30, 2}}));
}

TEST_F(SmallGame, UnknownOwnerRemovesTheTurnRecordAndMarksTheplanetUninhabited) {
  Accept("Far", "Orcs", {"", "", "", ""});
  const auto before = std::filesystem::last_write_time(TurnInfoFileName(t, 0));
  AcceptResult r = Accept("Near", "*UNKNOWN*", {"", "", "", ""});
  EXPECT_TRUE(r.changed);
  // Near had no record: the turn's file is not rewritten, planets.omi not written.
  EXPECT_EQ(std::filesystem::last_write_time(TurnInfoFileName(t, 0)), before);
  EXPECT_EQ(Planet(t, "Near").kind, KindUninhabited);

  r = Accept("Far", "*UNKNOWN*", {"", "", "", ""});
  EXPECT_EQ(TurnFile(0), "");
  EXPECT_EQ(Planet(t, "Far").kind, KindUninhabited);
  // Until the report is read again.
  Load(t, 0);
  EXPECT_EQ(Planet(t, "Far").kind, KindOther);
}

TEST_F(SmallGame, UnknownRaceIsReportedAndTheValuesAreStillRecorded) {
  AcceptResult r = Accept("Far", "Trolls", {"", "", "", ""});
  EXPECT_TRUE(r.ownerDoesNotExist);
  EXPECT_FALSE(r.changed);
  EXPECT_FALSE(std::filesystem::exists(TurnInfoFileName(t, 0)));

  r = Accept("Far", "Trolls", {"", "", "300", ""});
  EXPECT_TRUE(r.ownerDoesNotExist);
  EXPECT_TRUE(r.changed);
  EXPECT_EQ(PlanetsFile(), "30.00\t40.00\t-1.00\t300.00\t-1.00\t-1.00\r\n");
  EXPECT_EQ(Planet(t, "Far").population, 300);

  // Pseudo player numbers that no information file keeps are no owner.
  EXPECT_TRUE(Accept("Far", "zzz Pseudo player -3 zzz", {"", "", "", ""}).ownerDoesNotExist);
}

TEST_F(SmallGame, AFailedWriteLeavesTheFilesAndTheListsAsTheyWere) {
  Accept("Far", "Orcs", {"900", "", "", ""});
  const std::string turnBefore = TurnFile(0);
  const auto turnInfos = t.TurnInfos.size();

  // planets.omi cannot be replaced: the turn's file, written first, gets its old content back.
  std::filesystem::remove(PlanetInfoFileName(t));
  std::filesystem::create_directories(PlanetInfoFileName(t) + "/x");
  EXPECT_THROW(Accept("Near", "Elves", {"100", "", "", ""}), IoError);
  EXPECT_EQ(TurnFile(0), turnBefore);
  EXPECT_EQ(t.TurnInfos.size(), turnInfos);
  EXPECT_EQ(t.PlanetInfos.size(), 1u);
  EXPECT_EQ(Planet(t, "Near").kind, KindOther);
}

TEST_F(SmallGame, AReadOnlyFolderKeepsTheOldFiles) {
  namespace fs = std::filesystem;
  Accept("Far", "Orcs", {"900", "", "", ""});
  const std::string turnBefore = TurnFile(0), planetsBefore = PlanetsFile();
  fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec, fs::perm_options::replace);
  struct Restore {
    const fs::path& p;
    ~Restore() { fs::permissions(p, fs::perms::owner_all, fs::perm_options::replace); }
  } restore{dir.path()};
  if (WriteFileAtomically(dir.str() + "probe", "x")) GTEST_SKIP() << "this user writes into read-only folders";
  EXPECT_THROW(Accept("Near", "Elves", {"100", "", "", ""}), IoError);
  EXPECT_THROW(Accept("Far", "*UNKNOWN*", {"", "", "", ""}), IoError);
  EXPECT_EQ(TurnFile(0), turnBefore);
  EXPECT_EQ(PlanetsFile(), planetsBefore);
  EXPECT_EQ(t.TurnInfos.size(), 1u);
  EXPECT_EQ(Planet(t, "Far").kind, KindForRaceIndex(0));
}

TEST_F(SmallGame, FindPlanetIgnoresCaseButNotPartialNames) {
  t.Planets[1].id = "#17";
  t.Planets[2].name = "\xe9toile";  // Latin-1 small e acute
  EXPECT_EQ(FindPlanetIgnoringCase(t, "hOME"), 0);
  EXPECT_EQ(FindPlanetIgnoringCase(t, "Hom"), -1);
  EXPECT_EQ(FindPlanetIgnoringCase(t, "\xc9TOILE"), 2);
  EXPECT_EQ(FindPlanetIgnoringCase(t, "#17"), 1);
  EXPECT_EQ(FindPlanetIgnoringCase(t, ""), -1);

  t.SecondMapPoint.x = 5;
  t.FirstMapPoint.halfWidth = 3;
  MarkFoundPlanet(t, 1);
  EXPECT_FALSE(t.SecondMapPoint.IsSet());
  EXPECT_EQ(t.FirstMapPoint.x, 30);
  EXPECT_EQ(t.FirstMapPoint.name, t.Planets[1].name);  // found by its id, marked by its name
  EXPECT_EQ(t.FirstMapPoint.halfWidth, 3);
  MarkFoundPlanet(t, 0);
  EXPECT_EQ(t.FirstMapPoint.name, "Home");
}
