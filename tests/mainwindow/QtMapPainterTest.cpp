// The map painter's pixels: a small hand-made turn painted through the Qt
// canvas into an image at a few zooms.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <string>

#include "MapAreaPaint.h"
#include "MapColours.h"
#include "MapDemoTurn.h"
#include "MapMarkerSizes.h"
#include "MapPainter.h"
#include "MapTestTurn.h"
#include "QtCanvas.h"
#include "QtLayerActions.h"

namespace {

using namespace om::MapColour;
using om::Colour;
using om::MapLayer;
using om::TurnData;
using omtest::MakePlanet;
using omtest::PX;
using omtest::PY;

// Wraps a painted image and reads its pixels as Colour values for the checks.
struct Picture {
  QImage image;
  Colour at(int x, int y) const {
    // Pixels outside the image read as Black, so probes next to an edge count as unpainted.
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) return Black;
    // Format_RGB32 keeps 0xFF in the top byte, so only the low 24 bits are compared with the
    // colour constants.
    return image.pixel(x, y) & 0xFFFFFF;
  }
  int count(Colour c, QRect r = QRect()) const {
    // A null rectangle means the whole image, and any rectangle is clipped to the image first.
    if (r.isNull()) r = image.rect();
    r &= image.rect();
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) n += at(x, y) == c;
    return n;
  }
  // The area of r minus its black pixels; r is expected to lie inside the image.
  int nonBlack(QRect r) const { return r.width() * r.height() - count(Black, r); }
};

// Paints the whole map extent at the turn's zoom onto a black image, so every pixel the painter
// leaves alone reads Black.
Picture Paint(const TurnData& t, const om::MapPaintOptions& o = {}) {
  const int w = om::MapExtentWidth(t, t.Zoom), h = om::MapExtentHeight(t, t.Zoom);
  Picture pic{QImage(w, h, QImage::Format_RGB32)};
  pic.image.fill(Qt::black);
  QPainter p(&pic.image);
  om::QtCanvas c(p, &pic.image);
  // Both rectangles span the full extent, so everything is painted in one pass.
  om::PaintMap(c, t, o, {0, 0, w, h}, {0, 0, w, h});
  return pic;
}

// Starts from default options and overrides only the listed layers; every other layer keeps its
// default.
om::MapPaintOptions With(std::initializer_list<std::pair<MapLayer, bool>> changes) {
  om::MapPaintOptions o;
  for (auto [l, on] : changes) o.layers[l] = on;
  return o;
}

// Stripes of an attributed planet: top, middle and bottom block of 5 x 2.
void ExpectStripes(const Picture& pic, int px, int py, Colour top, Colour middle, Colour bottom, const char* what) {
  // Each stripe covers two rows across columns px to px + 4. The pixel right of the middle stripe
  // and the row under the block must stay black.
  for (int x = px; x < px + 5; ++x) {
    EXPECT_EQ(pic.at(x, py), top) << what;
    EXPECT_EQ(pic.at(x, py + 1), top) << what;
    EXPECT_EQ(pic.at(x, py + 2), middle) << what;
    EXPECT_EQ(pic.at(x, py + 3), middle) << what;
    EXPECT_EQ(pic.at(x, py + 4), bottom) << what;
    EXPECT_EQ(pic.at(x, py + 5), bottom) << what;
  }
  EXPECT_EQ(pic.at(px + 5, py + 2), Black) << what;
  EXPECT_EQ(pic.at(px, py + 6), Black) << what;
}

// The tests expect the same pixel offsets at every zoom listed below, so marker sizes do not
// follow the zoom.
class MapPainterAtZoom : public ::testing::TestWithParam<int> {};

TEST_P(MapPainterAtZoom, PlanetMarkersShowKindAndOwner) {
  struct Case {
    const char* what;
    int32_t kind;
    int32_t gameType;
    Colour centre;
  } cases[] = {
      {"own", om::KindOwn, om::GameTypeNG, Lime},
      {"uninhabited", om::KindUninhabited, om::GameTypeNG, Gray},
      {"another race's", om::KindOther, om::GameTypeNG, Red},
      {"another race's in Blind Galaxy", om::KindOther, om::GameTypeBlind, Blue},
      {"Blind Galaxy owner stays red", om::KindForRaceIndex(0), om::GameTypeBlind, Red},
  };
  for (const Case& c : cases) {
    TurnData t = omtest::MakeMapTurn(GetParam(), c.gameType);
    t.Planets.push_back(MakePlanet("P", 20, 30, c.kind));
    // Intelligence is switched off, so every planet gets the plain one-colour marker.
    const Picture pic = Paint(t, With({{MapLayer::ShowIntelligence, false}}));
    const int px = PX(t, t.Planets[0]), py = PY(t, t.Planets[0]);
    // The plain marker fills px to px + 4 both ways. The three black probes sit one pixel outside
    // its right, bottom and left edges.
    EXPECT_EQ(pic.at(px + 2, py + 2), c.centre) << c.what;
    EXPECT_EQ(pic.at(px + 2, py), c.centre) << c.what;
    EXPECT_EQ(pic.at(px + 4, py + 2), c.centre) << c.what;
    EXPECT_EQ(pic.at(px + 5, py + 2), Black) << c.what;
    EXPECT_EQ(pic.at(px + 2, py + 5), Black) << c.what;
    EXPECT_EQ(pic.at(px - 1, py + 2), Black) << c.what;
  }
}

TEST_P(MapPainterAtZoom, IntelligenceStripesShowTheOwner) {
  struct Case {
    const char* what;
    int32_t kind;
    Colour top, middle, bottom;
  } cases[] = {
      {"race index 0", om::KindForRaceIndex(0), Aqua, Olive, Yellow},
      {"race index 36", om::KindForRaceIndex(36), Aqua, Navy, Aqua},
      {"race index 5", om::KindForRaceIndex(5), Yellow, Gray, Yellow},
      {"pseudo player 0 takes race index 0's colours", om::KindForPseudoPlayer(0), Aqua, Olive, Yellow},
      {"past the table: 217 wraps round", om::KindForRaceIndex(216), Aqua, Gray, Yellow},
  };
  for (const Case& c : cases) {
    // The default options leave intelligence on, which stripes planets of an indexed race or a
    // pseudo player.
    TurnData t = omtest::MakeMapTurn(GetParam());
    t.Planets.push_back(MakePlanet("P", 20, 30, c.kind));
    const Picture pic = Paint(t);
    ExpectStripes(pic, PX(t, t.Planets[0]), PY(t, t.Planets[0]), c.top, c.middle, c.bottom, c.what);
  }
}

INSTANTIATE_TEST_SUITE_P(Zooms, MapPainterAtZoom, ::testing::Values(1, 4, 12));

TEST(MapPainter, TheChosenRaceIsStripedYellow) {
  TurnData t = omtest::MakeMapTurn(4);
  t.Planets.push_back(MakePlanet("A", 10, 10, om::KindForRaceIndex(0)));       // Alpha
  t.Planets.push_back(MakePlanet("V", 30, 10, om::KindForRaceIndex(1)));       // Vorlons, our own
  t.Planets.push_back(MakePlanet("G", 50, 10, om::KindForRaceIndex(2)));       // Gamma
  t.Planets.push_back(MakePlanet("Z", 70, 10, om::KindForPseudoPlayer(0)));    // never chosen
  // Paints with the given highlight and returns planet i's top, middle and bottom stripe colours
  // as one string, so a failed check prints all three.
  auto stripes = [&](const om::MapHighlight& h, int i) {
    om::MapPaintOptions o;
    o.highlight = h;
    const Picture pic = Paint(t, o);
    const int px = PX(t, t.Planets[i]), py = PY(t, t.Planets[i]);
    return std::to_string(pic.at(px, py)) + "/" + std::to_string(pic.at(px, py + 2)) + "/" +
           std::to_string(pic.at(px, py + 4));
  };
  const std::string yellow = std::to_string(Yellow) + "/" + std::to_string(Yellow) + "/" + std::to_string(Yellow);
  om::MapHighlight find;
  find.findRaceShown = true;
  find.findRaceName = "Alpha";
  EXPECT_EQ(stripes(find, 0), yellow);
  EXPECT_NE(stripes(find, 3), yellow);
  find.findRaceShown = false;
  // Hiding the find-race window drops the highlight.
  EXPECT_NE(stripes(find, 0), yellow);

  om::MapHighlight races = find;
  races.findRaceShown = true;
  races.racesShown = true;
  races.racesHasSelection = true;
  races.racesSelectedName = "Gamma";  // the races window wins
  EXPECT_NE(stripes(races, 0), yellow);
  EXPECT_EQ(stripes(races, 2), yellow);
  races.racesSelectedName = "Vorlons";  // our own race is never chosen
  EXPECT_NE(stripes(races, 1), yellow);
  EXPECT_NE(stripes(races, 0), yellow);
  races.racesHasSelection = false;  // no selection: the find-race choice stands
  EXPECT_EQ(stripes(races, 0), yellow);
}

TEST(MapPainter, PlanetsWhereTheFoundRaceHasShipsGetAYellowBox) {
  TurnData t = omtest::MakeMapTurn(4);
  t.Planets.push_back(MakePlanet("Free", 10, 10, om::KindUninhabited));
  t.Planets.push_back(MakePlanet("Held", 30, 10, om::KindOther));
  t.Planets.push_back(MakePlanet("Else", 50, 10, om::KindOther));
  // Race names match without regard to case, so both "alpha" and "ALPHA" count for Alpha.
  t.Planets[0].groupRaces = {"Gamma", "alpha"};
  t.Planets[1].groupRaces = {"ALPHA"};
  t.Planets[2].groupRaces = {"Gamma"};
  om::MapPaintOptions o;
  o.highlight.findRaceShown = true;
  o.highlight.findRaceName = "Alpha";
  o.highlight.findRaceWithShips = true;
  const Picture pic = Paint(t, o);
  for (int i = 0; i < 2; ++i) {
    const int px = PX(t, t.Planets[i]), py = PY(t, t.Planets[i]);
    // A planet where the found race has groups becomes a full 5 x 5 yellow box, whatever its own
    // kind.
    EXPECT_EQ(pic.count(Yellow, QRect(px, py, 5, 5)), 25) << t.Planets[i].name;
    EXPECT_EQ(pic.at(px + 5, py), Black);
  }
  // With only Gamma's groups, the foreign planet keeps its plain red marker.
  EXPECT_EQ(pic.at(PX(t, t.Planets[2]), PY(t, t.Planets[2]) + 2), Red);
  o.highlight.findRaceWithShips = false;
  // Without the with-ships option no yellow appears anywhere, since none of these planets carries
  // a race index.
  EXPECT_EQ(Paint(t, o).count(Yellow), 0);
}

TEST(MapPainter, BombedPlanetsAreWhite) {
  TurnData t = omtest::MakeMapTurn(4);
  t.Planets.push_back(MakePlanet("Hit", 10, 10, om::KindOther));
  t.Planets.push_back(MakePlanet("Razed", 30, 10, om::KindUninhabited));
  t.Planets.push_back(MakePlanet("Near", 50, 10, om::KindOther));
  // Bombings hit a planet only at its exact coordinates.
  for (auto [x, y] : {std::pair{10.0, 10.0}, {30.0, 10.0}, {50.0, 11.0}}) {
    om::bombingelement b;
    b.x = x;
    b.y = y;
    t.Bombings.push_back(b);
  }
  const Picture pic = Paint(t);
  EXPECT_EQ(pic.at(PX(t, t.Planets[0]) + 2, PY(t, t.Planets[0]) + 2), White);
  EXPECT_EQ(pic.at(PX(t, t.Planets[1]) + 2, PY(t, t.Planets[1]) + 2), White);
  EXPECT_EQ(pic.at(PX(t, t.Planets[2]) + 2, PY(t, t.Planets[2]) + 2), Red);  // same x, other y
}

TEST(MapPainter, APlanetOnAnotherOnesSpotIsFramedInWhite) {
  TurnData t = omtest::MakeMapTurn(4);
  t.Planets.push_back(MakePlanet("Lower", 10, 10, om::KindOther));
  t.Planets.push_back(MakePlanet("Upper", 10, 10, om::KindOwn));
  t.Planets.push_back(MakePlanet("Dust", 40, 10, om::KindUninhabited));
  t.Planets.push_back(MakePlanet("Dust2", 40, 10, om::KindUninhabited));
  t.Planets.push_back(MakePlanet("Alone", 70, 10, om::KindOther));
  // The first two planets share a spot, and so do the next two; Alone shares none.
  const Picture pic = Paint(t);
  int px = PX(t, t.Planets[0]), py = PY(t, t.Planets[0]);
  EXPECT_EQ(pic.at(px + 2, py + 2), Lime);  // the later one is drawn over
  EXPECT_EQ(pic.at(px - 1, py - 1), White);
  EXPECT_EQ(pic.at(px + 6, py + 6), White);  // one pixel wider than the uninhabited frame
  EXPECT_EQ(pic.at(px + 7, py + 2), Black);
  px = PX(t, t.Planets[2]), py = PY(t, t.Planets[2]);
  // The uninhabited frame runs from px - 1 to px + 5.
  EXPECT_EQ(pic.at(px - 1, py - 1), White);
  EXPECT_EQ(pic.at(px + 5, py + 5), White);
  EXPECT_EQ(pic.at(px + 6, py + 6), Black);
  px = PX(t, t.Planets[4]), py = PY(t, t.Planets[4]);
  // A planet alone on its spot gets no frame.
  EXPECT_EQ(pic.at(px - 1, py - 1), Black);
}

TEST(MapPainter, PlanetSizesScaleTheMarkers) {
  TurnData t = omtest::MakeMapTurn(4);
  t.Planets.push_back(MakePlanet("Speck", 10, 10, om::KindOwn, 0));
  t.Planets.push_back(MakePlanet("Giant", 30, 10, om::KindOwn, 1000));
  t.Planets.push_back(MakePlanet("Unknown", 50, 10, om::KindOther, om::UnknownValue));
  // Names are on, so the label of the unknown-size planet can be seen while its marker is not.
  const om::MapPaintOptions o = With({{MapLayer::PlanetSize, true}, {MapLayer::Names, true}});
  const Picture pic = Paint(t, o);
  int px = PX(t, t.Planets[0]), py = PY(t, t.Planets[0]);
  // Size 0 gives a 1-pixel marker and size 1000 an 11-pixel one, which fits the rounded size / 100
  // + 1 noted further down.
  EXPECT_EQ(pic.at(px, py), Lime);  // a single pixel
  EXPECT_EQ(pic.at(px + 1, py), Black);
  EXPECT_EQ(pic.at(px, py + 1), Black);
  px = PX(t, t.Planets[1]), py = PY(t, t.Planets[1]);
  EXPECT_EQ(pic.at(px + 5, py + 5), Lime);  // 11 x 11
  EXPECT_EQ(pic.at(px + 10, py + 5), Lime);
  EXPECT_EQ(pic.at(px + 11, py + 5), Black);
  px = PX(t, t.Planets[2]), py = PY(t, t.Planets[2]);
  EXPECT_EQ(pic.count(Red), 0);  // not drawn, but its name is
  // The label is looked for from 30 pixels left to 30 right of the planet, starting 2 rows below
  // it.
  EXPECT_GT(pic.count(Gray, QRect(px - 30, py + 2, 60, 20)), 0);
}

TEST(MapPainter, NamesStandGrayUnderTheirPlanetsAndPreferTheId) {
  TurnData t = omtest::MakeMapTurn(4);
  t.Planets.push_back(MakePlanet("Mars", 10, 10, om::KindOwn));
  t.Planets.push_back(MakePlanet("Mars", 50, 10, om::KindOwn));
  t.Planets.back().id = "#1234567";
  const Picture pic = Paint(t, With({{MapLayer::Names, true}}));
  // The scan starts at py + 6, below the 5-pixel marker, so only the label's pixels fall into the
  // bounding box.
  auto labelBox = [&](int i) {
    const int px = PX(t, t.Planets[i]), py = PY(t, t.Planets[i]);
    QRect box;
    for (int y = py + 6; y < py + 30; ++y)
      for (int x = px - 40; x < px + 45; ++x)
        if (pic.at(x, y) != Black) box |= QRect(x, y, 1, 1);
    return box;
  };
  const QRect name = labelBox(0), id = labelBox(1);
  EXPECT_GE(name.top(), PY(t, t.Planets[0]) + 7);  // below the marker: py + h + 2
  // The second planet's id stands in for its name, so its label is wider than "Mars".
  EXPECT_GT(id.width(), name.width());
  // Centred under the marker's middle column.
  const int middle = PX(t, t.Planets[0]) + 2;
  EXPECT_LE(std::abs((name.left() + name.right()) / 2 - middle), 2);
  // Every pixel in the label box is Gray or Black, so the text is drawn in gray only.
  EXPECT_EQ(pic.count(Gray, name) + pic.count(Black, name), name.width() * name.height());
}

TEST(MapPainter, InformationBarsMeasureSizePopulationIndustryResources) {
  TurnData t = omtest::MakeMapTurn(4);
  om::planetelement p = MakePlanet("Mars", 10, 10, om::KindOwn, 1000);
  p.population = 200;
  p.industry = 0;
  p.resources = 2;
  p.defenceStrength = 3.7;
  p.attackStrength = 0;
  p.shipStrength = 10;
  t.Planets.push_back(p);
  // Bars start at px + 7, two pixels right of the 5-pixel marker, and barLength counts white
  // pixels from there along one row.
  const int px = PX(t, p), py = PY(t, p), x0 = px + 7;
  auto barLength = [&](const Picture& pic, int row) {
    int n = 0;
    while (pic.at(x0 + n, row) == White) ++n;
    return n;
  };
  // A bar of length n covers n + 1 pixels.
  Picture info = Paint(t, With({{MapLayer::ShowInfo, true}, {MapLayer::ShowInfo2, true}}));
  EXPECT_EQ(barLength(info, py - 1), 16);  // T(1000 * 3 / 200) = 15
  EXPECT_EQ(barLength(info, py + 1), 4);
  EXPECT_EQ(barLength(info, py + 3), 0);  // no industry, no bar
  EXPECT_EQ(barLength(info, py + 5), 4);  // T(2 * 1.5) = 3
  EXPECT_EQ(info.at(x0 - 1, py - 1), Black);

  // ShowInfo2 alone draws defence, attack and ship strength. Defence 3.7 truncates to 3 for 4
  // pixels, attack 0 draws none, and ship strength 10 gives 11.
  Picture strength = Paint(t, With({{MapLayer::ShowInfo2, true}}));
  EXPECT_EQ(barLength(strength, py - 1), 4);
  EXPECT_EQ(barLength(strength, py + 1), 0);
  EXPECT_EQ(barLength(strength, py + 3), 11);

  // With planet sizes the bars start after the rounded size / 100 + 1.
  t.Planets[0].size = 150;
  // Here 150 / 100 rounds to 2, and the formula gives 3; the first white pixel is expected at px +
  // 4, with px + 3 black.
  Picture sized = Paint(t, With({{MapLayer::ShowInfo, true}, {MapLayer::PlanetSize, true}}));
  EXPECT_EQ(sized.at(px + 4, py - 1), White);
  EXPECT_EQ(sized.at(px + 3, py - 1), Black);
}

TEST(MapPainter, CrossesShowGroupsAtPlanetsBesideTheirRings) {
  TurnData t = omtest::MakeMapTurn(4);
  om::planetelement p = MakePlanet("Calm", 10, 10, om::KindOwn);
  p.hasOwnGroups = true;
  p.hasForeignGroups = true;
  t.Planets.push_back(p);
  p = MakePlanet("War", 40, 10, om::KindOther);
  p.hasOwnGroups = p.hasForeignGroups = p.hasBattle = true;
  t.Planets.push_back(p);
  const Picture pic = Paint(t);
  // Checks a five-pixel plus of colour c centred at (cx, cy), whose arms stop after one pixel.
  auto expectPlus = [&](int cx, int cy, Colour c, const char* what) {
    for (auto [dx, dy] : {std::pair{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}})
      EXPECT_EQ(pic.at(cx + dx, cy + dy), c) << what << " " << dx << "," << dy;
    EXPECT_NE(pic.at(cx + 2, cy), c) << what;
    EXPECT_NE(pic.at(cx, cy + 2), c) << what;
  };
  int px = PX(t, t.Planets[0]), py = PY(t, t.Planets[0]);
  // Without a battle the crosses sit two rows above the marker's top, at px - 2 and px + 6.
  expectPlus(px - 2, py - 2, Green, "own groups");
  expectPlus(px + 6, py - 2, Red, "foreign groups");
  px = PX(t, t.Planets[1]), py = PY(t, t.Planets[1]);
  // A battle adds its ring, so each cross moves two pixels further out.
  expectPlus(px - 4, py - 2, Green, "own groups beside rings");
  expectPlus(px + 8, py - 2, Red, "foreign groups beside rings");
}

TEST(MapPainter, BattleRingsCountTheBattleSize) {
  TurnData t = omtest::MakeMapTurn(4);
  om::planetelement p = MakePlanet("Round", 10, 10, om::KindOwn);
  p.hasBattle = true;
  p.battleSize = 3;
  t.Planets.push_back(p);
  p = MakePlanet("Square", 40, 10, om::KindForRaceIndex(0));
  p.hasBattle = true;
  p.battleSize = 2;
  t.Planets.push_back(p);
  p = MakePlanet("Dust", 70, 10, om::KindUninhabited);
  p.hasBattle = true;
  t.Planets.push_back(p);
  const int px = PX(t, t.Planets[0]), py = PY(t, t.Planets[0]);
  const int sx = PX(t, t.Planets[1]), sy = PY(t, t.Planets[1]);

  Picture one = Paint(t);  // one ring while the size of battles is off
  EXPECT_EQ(one.at(px - 2, py + 2), Fuchsia);
  EXPECT_EQ(one.at(px + 6, py + 2), Fuchsia);
  EXPECT_EQ(one.at(px - 3, py + 2), Black);
  EXPECT_EQ(one.at(px - 2, py - 2), Black);  // a ring, not a square
  EXPECT_EQ(one.at(sx - 2, sy - 2), Fuchsia);  // attributed planets get squares
  EXPECT_EQ(one.at(sx + 6, sy + 7), Fuchsia);
  EXPECT_EQ(one.at(sx - 3, sy - 3), Black);
  // The uninhabited planet has no battle size set and still gets its ring.
  EXPECT_EQ(one.at(PX(t, t.Planets[2]) - 2, PY(t, t.Planets[2]) + 2), Fuchsia);

  // With BattleSize on, the rings or squares step outward one pixel per unit of battle size: three
  // rings for Round and two squares for Square.
  Picture many = Paint(t, With({{MapLayer::BattleSize, true}}));
  for (int i = 2; i <= 4; ++i) EXPECT_EQ(many.at(px - i, py + 2), Fuchsia) << i;
  EXPECT_EQ(many.at(px - 5, py + 2), Black);
  EXPECT_EQ(many.at(sx - 3, sy - 3), Fuchsia);
  EXPECT_EQ(many.at(sx - 4, sy - 4), Black);
}

TEST(MapPainter, ShipMarksAreSmallSquaresWithoutTheBlindShift) {
  for (int32_t gameType : {om::GameTypeNG, om::GameTypeBlind}) {
    TurnData t = omtest::MakeMapTurn(4, gameType);
    om::shipmarkelement s;
    s.x = 10;
    s.y = 20;
    s.kind = 0;
    t.ShipMarks.push_back(s);
    s.x = 30;
    s.kind = 1;
    t.ShipMarks.push_back(s);
    const Picture pic = Paint(t);
    // Ship marks are 3 x 3. At zoom 4, x 10 lands at 10 * 4 + 25 = 65 and y 20 at 80 in both game
    // types; kind 0 is yellow and kind 1 fuchsia.
    EXPECT_EQ(pic.count(Yellow, QRect(65, 80, 3, 3)), 9) << gameType;
    EXPECT_EQ(pic.count(Fuchsia, QRect(145, 80, 3, 3)), 9) << gameType;
    // Nothing else on the map is yellow or fuchsia.
    EXPECT_EQ(pic.count(Yellow) + pic.count(Fuchsia), 18) << gameType;
  }
}

TEST(MapPainter, RoutesRunInFourLanesAndSkipTheirOwnPlanet) {
  TurnData t = omtest::MakeMapTurn(4);
  t.Planets.push_back(MakePlanet("Mars", 10, 10, om::KindOwn));
  t.Planets.push_back(MakePlanet("Venus", 50, 10, om::KindOwn));
  t.Planets.push_back(MakePlanet("Pluto", 10, 50, om::KindOwn));
  t.Planets.back().id = "#3";
  t.Planets.push_back(MakePlanet("Twin", 50, 10, om::KindOwn));
  om::routeelement r;
  r.planet = "Mars";
  // Mars sends all four routes to Venus. The Venus entries point at Venus itself, "-", an empty
  // name, an unknown name and Twin, and none of them draws.
  r.capRoute = r.matRoute = r.colRoute = r.empRoute = "Venus";
  t.Routes.push_back(r);
  r.planet = "Venus";
  r.capRoute = "Venus";
  r.matRoute = "-";
  r.colRoute = "";
  r.empRoute = "Nowhere";
  t.Routes.push_back(r);
  r.planet = "Venus";
  r.capRoute = "Twin";  // on Venus' spot: the arrow has no length and is left out
  r.matRoute = r.colRoute = r.empRoute = "-";
  t.Routes.push_back(r);
  r.planet = "#3";       // Pluto by its id
  r.capRoute = "Mars";  // upwards: the lanes shift x
  r.matRoute = r.colRoute = r.empRoute = "-";
  t.Routes.push_back(r);
  om::CorrectBecauseOfPlanetSizeButton(t, om::MapLayers());
  // Mars' centre + 1 is (68, 43), Venus' (228, 43); lanes at rows 40, 42, 44, 46.
  // The planets' sizes are unknown, so with planet sizes on only the routes show.
  for (om::planetelement& p : t.Planets) p.size = om::UnknownValue;
  const om::MapPaintOptions sized = With({{MapLayer::PlanetSize, true}});
  const Picture pic = Paint(t, sized);
  struct Lane {
    int row;
    Colour colour;
  } lanes[] = {{40, Yellow}, {42, Fuchsia}, {44, Aqua}, {46, Red}};
  for (const Lane& l : lanes) {
    EXPECT_EQ(pic.at(70, l.row), l.colour) << l.row;
    EXPECT_EQ(pic.at(69, l.row), Black) << l.row;  // the start moves 2 pixels toward the end
    EXPECT_EQ(pic.at(150, l.row), l.colour) << l.row;
    EXPECT_EQ(pic.at(226, l.row), l.colour) << l.row;  // the head's tip
    EXPECT_EQ(pic.at(227, l.row), Black) << l.row;
  }
  // The heads' corners 4 pixels back and 4 to the side; the heads overlap.
  EXPECT_EQ(pic.at(222, 36), Yellow);
  EXPECT_EQ(pic.at(222, 50), Red);
  EXPECT_EQ(pic.at(221, 51), Black);
  // Between two lanes the odd row stays black.
  EXPECT_EQ(pic.at(160, 41), Black);
  // Pluto (68, 203) up to Mars (68, 43): x - 3, y from 201 to 45.
  EXPECT_EQ(pic.at(65, 120), Yellow);
  EXPECT_EQ(pic.at(65, 201), Yellow);
  EXPECT_EQ(pic.at(65, 202), Black);
  // The Venus routes drew nothing: no yellow right of Venus' marker.
  EXPECT_EQ(pic.count(Yellow, QRect(230, 0, 200, 60)), 0);

  const Picture noCap = Paint(t, With({{MapLayer::PlanetSize, true}, {MapLayer::CAP, false}}));
  // With CAP off the yellow lane goes and the MAT lane stays.
  EXPECT_EQ(noCap.at(150, 40), Black);
  EXPECT_EQ(noCap.at(150, 42), Fuchsia);
}

TEST(MapPainter, IncomingGroupsShowTheirPathAndTheirTurnsAhead) {
  TurnData t = omtest::MakeMapTurn(4);
  om::incomingelement g;
  g.originX = 50;
  g.originY = 10;
  g.destinationX = 10;
  g.destinationY = 10;
  g.distance = 20;  // halfway
  g.speed = 5;
  // With half sizes of 2 the path ends sit at x * 4 + 27 and y * 4 + 2, so the origin (50, 10)
  // lands at (227, 42).
  g.originHalfWidth = g.originHalfHeight = g.destinationHalfWidth = g.destinationHalfHeight = 2;
  om::incomingelement lost = g;
  lost.originX = om::NoPosition;  // origin unknown: left out, the others are drawn
  om::incomingelement still = g;
  still.speed = 0;  // no turn squares, and no endless loop
  still.originY = still.destinationY = 60;
  om::incomingelement there = g;
  there.originX = 10;  // origin is the destination: nothing to show
  there.originY = there.destinationY = 80;
  // The group with an unknown origin comes first, and the later groups are still drawn after it.
  t.IncomingGroups = {lost, g, still, there};
  const Picture pic = Paint(t);
  // Now at x 30: pixel (147, 42) with a 3 x 3 square; silver back to the origin (227, 42).
  EXPECT_EQ(pic.count(Silver, QRect(146, 41, 3, 3)), 9);
  EXPECT_EQ(pic.at(170, 42), Silver);
  EXPECT_EQ(pic.at(227, 42), Silver);
  EXPECT_EQ(pic.at(228, 42), Black);
  // Gray arrow on to the destination (67, 42), silver squares at x 25, 20, 15.
  EXPECT_EQ(pic.at(135, 42), Gray);
  EXPECT_EQ(pic.at(100, 42), Gray);
  // Each turn brings the group 5 closer (30 - 5 = 25, then 20 and 15), at pixels 127, 107 and 87.
  for (int x : {127, 107, 87}) EXPECT_EQ(pic.count(Silver, QRect(x - 1, 41, 3, 3)), 9) << x;
  EXPECT_EQ(pic.at(67, 42), Gray);  // the arrow's tip
  EXPECT_EQ(pic.at(66, 42), Black);
  // No square is drawn at the destination itself.
  EXPECT_EQ(pic.count(Silver, QRect(60, 30, 20, 20)), 0);
  // The group without speed: path and position, no squares ahead.
  EXPECT_EQ(pic.count(Silver, QRect(146, 241, 3, 3)), 9);
  EXPECT_EQ(pic.at(127, 242), Gray);
  // The group whose origin is its destination lies at y 80, row 322, and leaves its band black.
  EXPECT_EQ(pic.nonBlack(QRect(0, 300, 455, 30)), 0);
}

TEST(MapPainter, DistanceLineJoinsTheMarksWithItsLength) {
  TurnData t = omtest::MakeMapTurn(4);
  t.FirstMapPoint = {10, 10, 2, 2, "Mars"};
  t.SecondMapPoint = {50, 10, 2, 2, "Venus"};
  const om::MapPaintOptions noCircles = With({{MapLayer::Circles, false}});
  const Picture pic = Paint(t, noCircles);
  // (67, 42) to (227, 42), the label "40.000" in the middle over black.
  EXPECT_EQ(pic.at(67, 42), White);
  EXPECT_EQ(pic.at(90, 42), White);
  EXPECT_EQ(pic.at(226, 42), White);
  EXPECT_EQ(pic.at(227, 42), Black);
  int gaps = 0;
  // Counts black pixels along the line, which only the label's background can produce.
  for (int x = 68; x < 226; ++x) gaps += pic.at(x, 42) == Black;
  EXPECT_GT(gaps, 0);  // the label's background covers the line
  // The white pixels above the middle of the line are the label's text.
  EXPECT_GT(pic.count(White, QRect(107, 30, 40, 25)), 10);

  t.SecondMapPoint.Clear();  // one mark: no line
  EXPECT_EQ(Paint(t, noCircles).count(White), 0);
}

TEST(MapPainter, CirclesRingTheNewestMark) {
  TurnData t = omtest::MakeMapTurn(4);
  t.Planets.push_back(MakePlanet("Venus", 50, 50, om::KindOwn));
  // Each speed list holds one value, which the GroupDistance and FleetDistance layers use as
  // circle radii.
  t.Planets[0].groupSpeeds = {{5}};
  t.Planets[0].fleetSpeeds = {{7.5}};
  t.FirstMapPoint = {10, 10, 2, 2, "Mars"};
  t.SecondMapPoint = {50, 50, 2, 2, "Venus"};
  om::MapPaintOptions o = With({{MapLayer::Distance, false}});
  // Radius 10: box x from R(40 * 4) + 2 + 25 = 187 to 268, y from 162 to 243; middle row 202.
  Picture pic = Paint(t, o);
  EXPECT_EQ(pic.at(187, 202), White);
  EXPECT_EQ(pic.at(267, 202), White);
  // By default two circles are drawn, at radii 10 and 20, and none at 30, which would pass pixel
  // 107.
  EXPECT_EQ(pic.at(147, 202), White);  // radius 20
  EXPECT_EQ(pic.at(227, 162), White);
  EXPECT_EQ(pic.at(107, 202), Black);
  // The circles are rings, so the pixel just inside radius 10 is black.
  EXPECT_EQ(pic.at(188, 202), Black);

  o.numOfCircles = 3;
  o.rangeInterval = 5;
  pic = Paint(t, o);
  // Three circles 5 apart give radii 5, 10 and 15, so the radius-20 circle is gone.
  EXPECT_EQ(pic.at(147, 202), Black);
  EXPECT_EQ(pic.at(167, 202), White);  // radius 15

  o = With({{MapLayer::Distance, false}, {MapLayer::GroupDistance, true}});
  pic = Paint(t, o);
  // Group speed 5 is 20 pixels at zoom 4, so the circle lands at 227 - 20 = 207; the distance
  // circles are not drawn with it.
  EXPECT_EQ(pic.at(207, 202), White);  // speed 5
  EXPECT_EQ(pic.at(187, 202), Black);
  o = With({{MapLayer::Distance, false}, {MapLayer::FleetDistance, true}});
  EXPECT_EQ(Paint(t, o).at(197, 202), White);  // speed 7.5: R(42.5 * 4) + 27

  // A ship mark with group range circles: no circles at all.
  t.SecondMapPoint = {50, 50, 0, 0, "ship"};
  o = With({{MapLayer::Distance, false}, {MapLayer::GroupDistance, true}});
  EXPECT_EQ(Paint(t, o).count(White), 0);
}

TEST(MapPainter, BlindGalaxyCirclesCentreOnTheShiftedMark) {
  // Runs the Blind Galaxy case under both coordinate settings.
  for (bool cartesian : {false, true}) {
    TurnData t = omtest::MakeMapTurn(4, om::GameTypeBlind);
    t.GameOptions.cartesian = cartesian;
    t.FirstMapPoint = {0, 0, 2, 2, "Origin"};
    const Picture pic = Paint(t);
    // A mark at (0, 0) rings the same pixels as the mark at (50, 50) in the plain game above.
    EXPECT_EQ(pic.at(187, 202), White) << cartesian;
    EXPECT_EQ(pic.at(147, 202), White) << cartesian;
  }
}

// Everything on the map at once, each layer's objects in a place of its own;
// switching one layer off leaves exactly its probe pixel black.
TEST(MapPainter, EachLayerOffLeavesItsPixelsUnpainted) {
  TurnData t = omtest::MakeMapTurn(4);
  om::planetelement home = MakePlanet("Home", 10, 10, om::KindOwn, 1000);
  home.population = 500;
  home.defenceStrength = 20;
  home.hasOwnGroups = true;
  home.groupSpeeds = {{5}};
  t.Planets.push_back(home);
  t.Planets.push_back(MakePlanet("Spy", 30, 10, om::KindForRaceIndex(0)));
  t.Planets.push_back(MakePlanet("Hit", 50, 10, om::KindOther));
  om::planetelement war = MakePlanet("War", 70, 10, om::KindOther);
  war.hasBattle = true;
  war.battleSize = 3;
  t.Planets.push_back(war);
  t.Planets.push_back(MakePlanet("Far", 90, 90, om::KindOwn));
  t.Planets.push_back(MakePlanet("Depot", 90, 50, om::KindOwn));
  om::bombingelement b;
  b.x = 50;
  b.y = 10;
  t.Bombings.push_back(b);
  om::shipmarkelement s;
  s.x = 20;
  s.y = 80;
  t.ShipMarks.push_back(s);
  om::routeelement r;
  r.planet = "Far";
  r.capRoute = r.matRoute = r.colRoute = r.empRoute = "Depot";
  t.Routes.push_back(r);
  om::incomingelement g;
  g.originX = 90;
  g.originY = 60;
  g.destinationX = 50;
  g.destinationY = 60;
  g.distance = 20;
  g.speed = 5;
  t.IncomingGroups.push_back(g);
  t.FirstMapPoint = {10, 10, 2, 2, "Home"};
  t.SecondMapPoint = {90, 90, 2, 2, "Far"};

  // Each probe gives a layer, a rectangle to look at, the colour the layer paints there, the
  // layers the probe must switch on first, and what the rectangle shows when the layer is off.
  struct Probe {
    MapLayer layer;
    QRect where;
    Colour on;
    std::initializer_list<std::pair<MapLayer, bool>> also = {};
    Colour off = Black;
  } probes[] = {
      {MapLayer::Names, QRect(210, 47, 35, 12), Gray, {{MapLayer::Names, true}}},
      {MapLayer::Circles, QRect(347, 362, 1, 1), White},           // radius 10 round Far
      {MapLayer::Distance, QRect(199, 174, 3, 3), White},          // Home (67, 42) to Far (387, 362)
      {MapLayer::ShowIncoming, QRect(304, 239, 3, 3), Silver},     // the group's position
      {MapLayer::ShowShips, QRect(105, 320, 3, 3), Yellow},
      {MapLayer::ShowShips2, QRect(63, 38, 1, 1), Green},
      {MapLayer::ShowIntelligence, QRect(145, 45, 5, 1), Yellow},  // below a plain marker
      {MapLayer::ShowBattles, QRect(303, 42, 1, 1), Fuchsia},
      {MapLayer::ShowBombings, QRect(227, 42, 1, 1), White, {}, Red},
      {MapLayer::ShowInfo, QRect(72, 39, 16, 1), White, {{MapLayer::ShowInfo, true}}},
      {MapLayer::ShowInfo2, QRect(72, 39, 21, 1), White, {{MapLayer::ShowInfo2, true}}},
      {MapLayer::CAP, QRect(383, 359, 1, 1), Yellow},  // Far's routes up to Depot, lanes by x
      {MapLayer::MAT, QRect(385, 359, 1, 1), Fuchsia},
      {MapLayer::COL, QRect(387, 359, 1, 1), Aqua},
      {MapLayer::EMP, QRect(389, 359, 1, 1), Red},
      {MapLayer::BattleSize, QRect(301, 42, 1, 1), Fuchsia, {{MapLayer::BattleSize, true}}},
      {MapLayer::GroupDistance, QRect(47, 42, 1, 1), White, {{MapLayer::GroupDistance, true}}},
  };
  // Each probe paints the map with the default layers plus its own extras, then once more with its
  // layer off.
  for (const Probe& p : probes) {
    om::MapPaintOptions o;
    for (auto [l, on] : p.also) o.layers[l] = on;
    // Group range circles go round Home as the only mark.
    if (p.layer == MapLayer::GroupDistance) t.SecondMapPoint.Clear();
    const Picture on = Paint(t, o);
    EXPECT_GT(on.count(p.on, p.where), 0) << "layer " << om::LayerActions::buttonName(p.layer);
    o.layers[p.layer] = false;
    const Picture off = Paint(t, o);
    // With the layer off, the whole rectangle must show the off colour: Black, or Red where the
    // bombed planet's plain marker shows.
    EXPECT_EQ(off.count(p.off, p.where), p.where.width() * p.where.height())
        << "layer " << om::LayerActions::buttonName(p.layer);
    // Restores the second mark cleared above for the probes that follow.
    if (p.layer == MapLayer::GroupDistance) t.SecondMapPoint = {90, 90, 2, 2, "Far"};
  }
}

// A Qt canvas that cannot tell how wide a text may be: the painter then
// measures every name left of the view.
class UnlimitedCanvas : public om::QtCanvas {
 public:
  using om::QtCanvas::QtCanvas;
  int TextWidthLimit(size_t) override { return -1; }
};

// What reaches into the view from outside it or across a painted strip's
// edge (names, rings, circles, routes, group paths, the distance line) looks
// the same whether the view is painted whole or strip by strip as scrolling
// exposes it, and whether or not the painter leaves out names by their length.
TEST(MapPainter, AViewPaintedInStripsIsTheViewPaintedWhole) {
  om::MapPaintOptions o;
  // Turns every layer on, then switches ShowInfo2 and the two range layers off again.
  for (bool& on : o.layers.on) on = true;
  o.layers[MapLayer::ShowInfo2] = false;
  o.layers[MapLayer::GroupDistance] = o.layers[MapLayer::FleetDistance] = false;
  // Sixty circles 7 apart reach far beyond the view, so circles cross every strip edge.
  o.numOfCircles = 60;
  o.rangeInterval = 7;
  for (int zoom : {5, 35}) {
    TurnData t = omtest::MakeBigTurn(30, 1000, 300);
    t.Zoom = zoom;
    const om::planetelement& marked = t.Planets[2];
    // A 600 x 400 view centred on the marked planet's pixel position.
    const om::MapRect view{PX(t, marked) - 300, PY(t, marked) - 200, 600, 400};
    // Long names just left of the view, their middle inside it or not.
    for (int offset : {12, 60, 130, 200}) {
      // Inverts the pixel mapping x * zoom + MapLeftMargin, so each long-named planet lies offset
      // pixels left of the view's left edge.
      const double x = (view.left - offset - om::MapLeftMargin) / static_cast<double>(zoom);
      // The y position grows with the offset, so the four long names stand on rows of their own.
      const double y = (view.top + 2 * offset) / static_cast<double>(zoom);
      t.Planets.push_back(MakePlanet(std::string(30, 'W'), x, y, om::KindOwn));
    }
    // Sizes and battle sizes are corrected once and a single MapIndex is built, so every paint
    // below reads the same prepared turn.
    om::CorrectBecauseOfPlanetSizeButton(t, o.layers);
    om::SetPlanetBattleSize(t, o.layers);
    const om::MapIndex index(t, o.layers);
    const QRect area(view.left, view.top, view.width, view.height);
    const QImage whole = omtest::PaintMapArea(t, index, o, view, area);
    // A canvas that gives no text width limit paints the same image.
    EXPECT_EQ(omtest::PaintMapArea<UnlimitedCanvas>(t, index, o, view, area), whole) << "zoom " << zoom;
    // Gray in the view's first 60 columns shows that names of planets outside the view are drawn.
    EXPECT_GT(Picture{whole}.count(Gray, QRect(0, 0, 60, view.height)), 20) << "zoom " << zoom;
    // Neither 97 nor 61 divides the view evenly, so the last strip in each direction is clipped by
    // the intersection with area.
    for (QSize strip : {QSize(97, view.height), QSize(view.width, 61)}) {
      QImage parts(area.size(), QImage::Format_RGB32);
      // A red pixel would show a spot that no strip painted.
      parts.fill(Qt::red);
      QPainter p(&parts);
      for (int y = 0; y < area.height(); y += strip.height())
        for (int x = 0; x < area.width(); x += strip.width()) {
          const QRect part = QRect(area.topLeft() + QPoint(x, y), strip) & area;
          // Each strip is painted on its own and placed at its offset within the view.
          p.drawImage(part.topLeft() - area.topLeft(), omtest::PaintMapArea(t, index, o, view, part));
        }
      p.end();
      EXPECT_EQ(parts, whole) << "zoom " << zoom << ", strips " << strip.width() << " x " << strip.height();
    }
  }
}

}  // namespace
