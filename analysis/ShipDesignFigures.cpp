/*
 * Turns a design's nine values into the ship designer's figures and keeps the own race's designs
 * in ShipTypes. ComputeShipDesign copies the values into a group so that the group formulas give
 * the masses, the cargo capacity and the speeds. The number per turn needs the planet that
 * MarkedPlanet finds. Adding, changing and deleting go through DesignName and FindShipType, and a
 * rename or a deletion records the old name in DroppedShipTypes. The lists of races and names are
 * sorted with DesignListLess.
 */
#include "ShipDesignFigures.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "ArrivalTimes.h"
#include "Numbers.h"
#include "ReportRows.h"
#include "ShipFormulas.h"
#include "TextRoutines.h"

namespace om {

const char* const MsgDesignEnterNumber = "Please enter a number!";
const char* const MsgDesignTechAtLeastOne = "The number has to be at least 1!";
const char* const MsgDesignZeroOrOne = "The number has to be 0 or at least 1!";
const char* const MsgDesignWholeAttacks = "The attack number has to be a whole number";
const char* const MsgDesignAddNoName =
    "You have to type in a name for the ship type or select one from the list, first!";
const char* const MsgDesignChangeNoName = "You have to type in a new name first!";
const char* const MsgDesignSelectEntry = "You have to select a list entry first!";

std::string DesignNameExistsMessage() {
  return std::string("There exists a ship type with this name already!") + "\n\r" + "Use the button \"Change\"" +
         " to change an existing ship type";
}

namespace {

// Only the nine design fields are set; every other field keeps the value of a default-built
// groupelement.
groupelement AsGroup(const ShipDesignValues& v) {
  groupelement g;
  g.drive = v.drive;
  g.attacks = v.attacks;
  g.weapons = v.weapons;
  g.shields = v.shields;
  g.cargo = v.cargo;
  g.driveTech = v.driveTech;
  g.weaponsTech = v.weaponsTech;
  g.shieldsTech = v.shieldsTech;
  g.cargoTech = v.cargoTech;
  return g;
}

// A figure that is no number (a negative logarithm argument, a division by
// zero) is shown empty rather than as "nan" or "inf".
std::string Fixed3(double x) { return std::isfinite(x) ? FormatFixed(x, 3, 3) : std::string(); }

}  // namespace

double DesignEmptyMass(const ShipDesignValues& v) { return GroupEmptyMass(AsGroup(v)); }

double DesignCargoCapacity(const ShipDesignValues& v) { return GroupCargoCapacity(AsGroup(v)); }

double DesignDefence(const ShipDesignValues& v, double Mass) { return ShipDefence(v.shields, v.shieldsTech, Mass); }

// With ratio = A x W x tW / Def(Mass), the chance is (log4(ratio) + 1) / 2 x 100. A ratio of 1
// gives 50, 4 gives 100 and 1/4 gives 0, while a ratio of 16 gives 150 and is clamped to 100.
double DesignKillChance(const ShipDesignValues& v, double Mass) {
  const long double ratio = static_cast<long double>(v.attacks) * v.weapons * v.weaponsTech / DesignDefence(v, Mass);
  const long double chance = (std::log(ratio) / std::log(4.0L) + 1.0L) / 2.0L * 100.0L;
  // A percentage: weapons far below the defence cannot kill, far above it kill for certain.
  if (!std::isfinite(chance)) return static_cast<double>(chance);  // shown empty
  return static_cast<double>(std::clamp(chance, 0.0L, 100.0L));
}

bool ShipsPerTurn(const planetelement& p, double M, double& N) {
  if (p.population == UnknownValue || p.industry == UnknownValue || p.resources == UnknownValue ||
      p.mat == UnknownValue)
    return false;
  // P is industry plus a quarter of the population above it.
  const double P = (p.population - p.industry) / 4 + p.industry;
  // Below mat x 10, all of P is divided by M x 10. Otherwise the part above mat x 10 is divided by
  // M / resources + M x 10, and mat / M is added. Example: population 500, industry 100, mat 5,
  // resources 1 and M 10 give P = 200 and N = 150 / 110 + 0.5 = 1.864.
  if (P < p.mat * 10)
    N = P / (M * 10);
  else
    N = (P - p.mat * 10) / (M / p.resources + M * 10) + p.mat / M;
  return std::isfinite(N);
}

// The second map point wins over the first, and a point counts as set when its x lies above
// NoPosition. The first planet whose name or id equals the mark's name is taken.
const planetelement* MarkedPlanet(const TurnData& t) {
  const selectionpoint* mark = nullptr;
  if (t.SecondMapPoint.x > NoPosition)
    mark = &t.SecondMapPoint;
  else if (t.FirstMapPoint.x > NoPosition)
    mark = &t.FirstMapPoint;
  if (!mark) return nullptr;
  for (const planetelement& p : t.Planets)
    if (p.name == mark->name || p.id == mark->name) return &p;
  return nullptr;
}

ShipDesignFigures ComputeShipDesign(const ShipDesignValues& v, const TurnData& t) {
  ShipDesignFigures f;
  const double M = DesignEmptyMass(v);
  // A negative component is no design: its figures would be meaningless.
  const bool negative = v.drive < 0 || v.attacks < 0 || v.weapons < 0 || v.shields < 0 || v.cargo < 0;
  // A design without mass, or with a negative component, keeps the default figures: the bare
  // labels and empty cells.
  if (M == 0 || negative || !std::isfinite(M)) return f;

  const double K = DesignCargoCapacity(v);
  // Loaded: carrying the full load K, which weighs C x C / 10 + C whatever
  // the cargo technology.
  const groupelement g = AsGroup(v);
  const double loadedMass = GroupMass(g, K);
  // The cost shown is ten times the empty mass.
  f.costs += Fixed3(M * 10);
  f.cargoCapacity += Fixed3(K);
  auto& unloaded = f.cells[0];
  auto& loaded = f.cells[1];
  unloaded[DesignColMass] = Fixed3(M);
  loaded[DesignColMass] = Fixed3(loadedMass);
  unloaded[DesignColSpeed] = Fixed3(GroupSpeed(g, 0));
  loaded[DesignColSpeed] = Fixed3(GroupSpeed(g, K));
  // A zero attack or weapon count would make the logarithm's argument 0, and a zero shield would
  // make the defence 0 to divide by. The chance is therefore set to "0" directly.
  if (v.attacks == 0 || v.weapons == 0 || v.shields == 0) {
    unloaded[DesignColKill] = "0";
    loaded[DesignColKill] = "0";
  } else {
    unloaded[DesignColKill] = Fixed3(DesignKillChance(v, M));
    loaded[DesignColKill] = Fixed3(DesignKillChance(v, loadedMass));
  }
  // Def / 4 and Def x 4 are the values of A x W x tW at which the chance formula reaches 0 and 100
  // percent.
  unloaded[DesignColWeaponSome] = Fixed3(DesignDefence(v, M) / 4);
  loaded[DesignColWeaponSome] = Fixed3(DesignDefence(v, loadedMass) / 4);
  unloaded[DesignColWeaponSure] = Fixed3(DesignDefence(v, M) * 4);
  loaded[DesignColWeaponSure] = Fixed3(DesignDefence(v, loadedMass) * 4);

  // Without a marked planet, or when ShipsPerTurn fails, the label stays bare.
  if (const planetelement* p = MarkedPlanet(t)) {
    double N = 0;
    if (ShipsPerTurn(*p, M, N)) f.numberPerTurn = "Number per turn: " + Fixed3(N);
  }
  return f;
}

double DesignTextValue(const std::string& Text) { return TextToNumber(Text); }

// A text that is no number passes only while it is being typed, ending in one '.' after another
// character: "12." passes, but "12.." and "." do not. A number then fails by kind: a technology
// below 1, a component between 0 and 1 (0 passes), or attacks containing any '.'.
DesignEditCheck CheckDesignText(DesignEdit Kind, const std::string& Text) {
  DesignEditCheck c;
  if (Text.empty()) {
    c.recalculate = false;
    return c;
  }
  if (!IsNumberText(Text)) {
    const size_t n = Text.size();
    const bool typing = n >= 2 && Text[n - 1] == '.' && Text[n - 2] != '.';
    if (!typing) {
      c.message = MsgDesignEnterNumber;
      c.focusBack = true;
      return c;
    }
  }
  const double V = DesignTextValue(Text);
  if (Kind == DesignEdit::Tech && V < 1) {
    c.message = MsgDesignTechAtLeastOne;
    c.resetToOne = c.focusBack = true;
  } else if (Kind == DesignEdit::Component && V > 0 && V < 1) {
    c.message = MsgDesignZeroOrOne;
    c.resetToOne = c.focusBack = true;
  } else if (Kind == DesignEdit::Attacks && Text.find('.') != std::string::npos) {
    c.message = MsgDesignWholeAttacks;
    c.resetToOne = c.focusBack = true;
  }
  return c;
}

std::string CheckDesignTextOnExit(const std::string& Text) { return IsNumberText(Text) ? "" : MsgDesignEnterNumber; }

std::string DesignName(const std::string& Typed) {
  std::string name = SpacesToUnderscores(Trim(Typed));
  if (name.size() > MaxNameLength) name.resize(MaxNameLength);
  return name;
}

shiptypeelement* FindShipType(TurnData& t, const std::string& Race, const std::string& Name) {
  for (shiptypeelement& s : t.ShipTypes)
    if (s.race == Race && s.name == Name) return &s;
  return nullptr;
}

namespace {

void TakeComponents(shiptypeelement& s, const ShipDesignValues& v) {
  s.drive = v.drive;
  s.attacks = v.attacks;
  s.weapons = v.weapons;
  s.shields = v.shields;
  s.cargo = v.cargo;
}

}  // namespace

// fromReport false keeps the new type out of ShipTypeNames when FromReportOnly is set. Only the
// own race's names can block the new name.
DesignResult AddOwnShipType(TurnData& t, const std::string& Typed, const ShipDesignValues& v) {
  DesignResult r;
  const std::string N = DesignName(Typed);
  if (N.empty()) {
    r.message = MsgDesignAddNoName;
    return r;
  }
  if (FindShipType(t, t.OwnRaceName, N)) {
    r.message = DesignNameExistsMessage();
    return r;
  }
  shiptypeelement s;
  s.name = N;
  s.race = t.OwnRaceName;
  TakeComponents(s, v);
  s.fromReport = false;
  t.ShipTypes.push_back(std::move(s));
  r.ok = true;
  r.name = N;
  return r;
}

// The checks run in order: a typed name, a selection, the selected type existing (an unknown one
// fails without a message), then a clash with another own type.
DesignResult ChangeOwnShipType(TurnData& t, const std::string& Selected, const std::string& Typed,
                               const ShipDesignValues& v) {
  DesignResult r;
  const std::string N = DesignName(Typed);
  if (N.empty()) {
    r.message = MsgDesignChangeNoName;
    return r;
  }
  if (Selected.empty()) {
    r.message = MsgDesignSelectEntry;
    return r;
  }
  shiptypeelement* s = FindShipType(t, t.OwnRaceName, Selected);
  if (!s) return r;
  // Two own types of one name could no longer be told apart in the list,
  // the orders or the ship information file.
  if (N != Selected && FindShipType(t, t.OwnRaceName, N)) {
    r.message = DesignNameExistsMessage();
    return r;
  }
  // s stays valid because ShipTypes is not changed between FindShipType and these writes.
  if (N != s->name) t.DroppedShipTypes.push_back(s->name);
  s->name = N;
  TakeComponents(*s, v);
  r.ok = true;
  r.name = N;
  return r;
}

DesignResult DeleteOwnShipType(TurnData& t, const std::string& Selected) {
  DesignResult r;
  if (Selected.empty()) {
    r.message = MsgDesignSelectEntry;
    return r;
  }
  auto it = std::find_if(t.ShipTypes.begin(), t.ShipTypes.end(), [&](const shiptypeelement& s) {
    return s.race == t.OwnRaceName && s.name == Selected;
  });
  if (it == t.ShipTypes.end()) return r;
  // The name is recorded before erase, which would make it unreachable.
  t.DroppedShipTypes.push_back(it->name);
  t.ShipTypes.erase(it);
  r.ok = true;
  r.name = Selected;
  return r;
}

// When one name is a prefix of the other, the shorter one comes first. Names that differ only in
// letter case compare equal, so stable_sort keeps their input order.
bool DesignListLess(const std::string& a, const std::string& b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const int ca = std::tolower(static_cast<unsigned char>(a[i]));
    const int cb = std::tolower(static_cast<unsigned char>(b[i]));
    if (ca != cb) return ca < cb;
  }
  return a.size() < b.size();
}

namespace {

// The first spelling met is kept.
void AddOnce(std::vector<std::string>& races, const std::string& race) {
  for (const std::string& r : races)
    if (EqualIgnoringCase(r, race)) return;
  races.push_back(race);
}

}  // namespace

std::vector<std::string> ShipTypeRaces(const TurnData& t) {
  std::vector<std::string> races;
  for (const shiptypeelement& s : t.ShipTypes) AddOnce(races, s.race);
  if (!t.OwnRaceName.empty()) AddOnce(races, t.OwnRaceName);
  std::stable_sort(races.begin(), races.end(), DesignListLess);
  return races;
}

std::vector<std::string> ShipTypeNames(const TurnData& t, const std::string& Race, bool FromReportOnly) {
  std::vector<std::string> names;
  for (const shiptypeelement& s : t.ShipTypes)
    if (s.race == Race && (!FromReportOnly || s.fromReport)) names.push_back(s.name);
  std::stable_sort(names.begin(), names.end(), DesignListLess);
  return names;
}

}  // namespace om
