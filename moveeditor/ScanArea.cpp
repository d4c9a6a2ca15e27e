/*
 * Turns the scan-area window's texts into "Send group" orders of one ship per planet, and supplies
 * the edit checks and labels. CreateScanOrders checks that the needed edits are filled, parses
 * them with ReadNumber, and finds the own group whose number is in the combo box. It then walks
 * PlanetsInScanArea in planet-list order, adding orders below the current one until the group's
 * ships run out.
 */
#include "ScanArea.h"

#include <algorithm>
#include <cmath>

#include "CommandDialogChecks.h"
#include "Numbers.h"
#include "OrderLanguage.h"
#include "TextRoutines.h"

namespace om {

const char* const MsgEnterNumber = "Please enter a number!";
const char* const MsgSpecifyAreaFirst = "You have to specify the area first!";

ScanAreaLabels ScanAreaLabelsFor(bool Circle) {
  if (Circle) return {"X:", "Y:", "radius:", "bottom:"};
  return {"left:", "top:", "right:", "bottom:"};
}

namespace {

// Trimmed first, and an infinite or NaN result is refused, so area bounds are always finite.
bool ReadNumber(std::string_view Text, double& v) {
  const std::string s = Trim(Text);
  if (!IsNumberText(s)) return false;
  v = TextToNumber(s);
  return std::isfinite(v);
}

const groupelement* OwnGroupByNumberText(const TurnData& t, const std::string& S) {
  // The number is compared with each group's number truncated, so a group number of 7.0 matches
  // "7".
  if (!IsIntegerText(S)) return nullptr;
  const double n = TextToInteger(S);
  for (const auto& r : t.GroupsByRace) {
    if (r.race != t.OwnRaceName) continue;
    for (const auto& g : r.groups)
      if (std::trunc(g.number) == n) return &g;
    // Only the first entry for the own race is searched.
    return nullptr;
  }
  return nullptr;
}

}  // namespace

bool NumberWhileTypingOk(std::string_view Text) {
  if (Text.empty()) return true;
  const std::string s = Trim(Text);
  if (s == "-") return true;
  const size_t n = s.size();
  // A number still being typed, such as "12." passes, while "12.." falls through to ReadNumber.
  if (n >= 2 && s[n - 1] == '.' && s[n - 2] != '.') return true;
  double v;
  return ReadNumber(s, v);
}

bool NumberOnExitOk(std::string_view Text) {
  if (Text.empty()) return true;
  double v;
  return ReadNumber(Text, v);
}

bool InScanArea(const ScanArea& a, double X, double Y) {
  // For a circle, left and top hold the centre and right holds the radius; a point exactly on the
  // edge counts.
  if (a.circle) return std::hypot(X - a.left, Y - a.top) <= a.right;
  return a.left <= X && X <= a.right && a.top <= Y && Y <= a.bottom;
}

std::vector<size_t> PlanetsInScanArea(const TurnData& t, const ScanArea& Area) {
  std::vector<size_t> inside;
  for (size_t i = 0; i < t.Planets.size(); ++i)
    if (InScanArea(Area, t.Planets[i].x, t.Planets[i].y)) inside.push_back(i);
  return inside;
}

ScanAreaResult CreateScanOrders(BulkOrders& Orders, const TurnData& t, const ScanAreaInput& Input) {
  ScanAreaResult r;
  if (Trim(Input.left).empty() || Trim(Input.top).empty() || Trim(Input.right).empty() ||
      (!Input.circle && Trim(Input.bottom).empty())) {
    r.error = MsgSpecifyAreaFirst;
    return r;
  }
  ScanArea area;
  area.circle = Input.circle;
  // The checks while typing and on leaving an edit normally keep other texts out.
  if (!ReadNumber(Input.left, area.left) || !ReadNumber(Input.top, area.top) ||
      !ReadNumber(Input.right, area.right) || (!Input.circle && !ReadNumber(Input.bottom, area.bottom))) {
    r.error = MsgEnterNumber;
    return r;
  }

  // The group is taken from word 1 of the combo text, and that word is also written into each
  // order.
  const std::string word = ExtractWord(Input.group, 1);
  const groupelement* group = OwnGroupByNumberText(t, word);
  if (!group) {
    r.error = "Group " + word + " does not exists!";
    return r;
  }
  // A NaN ship count becomes 0, and the clamp keeps the later cast to long long in range.
  const double ships = std::isfinite(group->ships) ? std::clamp(std::trunc(group->ships), 0.0, 1.0e15) : 0.0;

  Orders.InsertBelow();
  for (size_t i : PlanetsInScanArea(t, area)) {
    // For example, with 3 ships and 5 planets inside, the first 3 planets get orders, and
    // planetsInside reaches 5. A failed Add still uses up one ship's turn.
    if (r.planetsInside < ships &&
        Orders.Add(Cmd::SendGroup.natural, {word, t.Planets[i].name, "1", "", "", ""}))
      ++r.ordersAdded;
    ++r.planetsInside;
  }
  // Continuing the example, this gives "Area contains 5 planets, but group only contains 3
  // ships!", while the orders stay added.
  if (r.planetsInside > ships) {
    const std::string k = FormatCount(static_cast<long long>(ships));
    r.warning = "Area contains " + FormatCount(r.planetsInside) + " planets, but group only contains " + k +
                (ships == 1.0 ? " ship!" : " ships!");
  }
  return r;
}

}  // namespace om
