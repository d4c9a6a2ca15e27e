/*
 * Builds the entry lists of the command dialogs' combo boxes from the turn's data and from the
 * earlier lines of the move, and sorts them for display. Groups, races and planets come from the
 * report alone; fleets and ship types also take the names created by the move's own orders up to
 * its current index, with message text skipped. SortComboEntries compares embedded numbers by
 * value, ignores letter case, and puts the player's own planets first when every entry is a
 * planet.
 */
#include "DialogSupport.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>

#include "Numbers.h"
#include "OrderLanguage.h"
#include "TextRoutines.h"

namespace om {

void FillGroupCombo(const TurnData& t, std::vector<std::string>& Entries) {
  for (const racegroupselement& race : t.GroupsByRace) {
    // Only the first race entry matching the player's race is read; the break below stops the loop
    // there.
    if (race.race != t.OwnRaceName) continue;
    for (const groupelement& g : race.groups) {
      if (g.inBattle) continue;
      std::string place = g.location;
      for (const planetelement& planet : t.Planets)
        if (planet.name == g.location) {
          // A group is placed by its planet's id when the planet has one, by the location text
          // otherwise.
          if (!planet.id.empty()) place = planet.id;
          break;
        }
      Entries.push_back(FormatFixed(g.number, 3, 0) + " (" + FormatFixed(g.ships, 3, 0) + " " + g.shipType + " at " +
                        place + ")");
    }
    break;
  }
  // MAX is appended even when there is no own group.
  Entries.push_back("MAX");
}

void FillRaceCombo(const TurnData& t, std::vector<std::string>& Entries) {
  for (const raceelement& r : t.Races)
    if (r.name != t.OwnRaceName) Entries.push_back(r.name);
}

void FillPlanetCombo(const TurnData& t, bool OwnOnly, std::vector<std::string>& Entries) {
  for (const planetelement& p : t.Planets) {
    if (OwnOnly && p.owner != t.OwnRaceName) continue;
    Entries.push_back(p.name);
    // A planet with an id adds two entries, name and id.
    if (!p.id.empty()) Entries.push_back(p.id);
  }
}

namespace {

// The order lines (message text excluded) from the header to the last line
// before a new order.
template <typename F>
void ForEarlierOrders(const Move& m, F&& f) {
  // Includes the line at CurrentMoveIndex, clamped to the move's last line.
  const int last = std::min(m.CurrentMoveIndex(), m.Count() - 1);
  for (int i = 0; i <= last; ++i)
    if (!m.InMessage(i)) f(m.lines[static_cast<size_t>(i)]);
}

}  // namespace

void FillFleetCombo(const TurnData& t, const Move& m, std::vector<std::string>& Entries) {
  for (const fleetelement& f : t.Fleets) Entries.push_back(f.name);
  ForEarlierOrders(m, [&](const std::string& line) {
    const std::string w1 = ExtractWord(line, 1);
    if (m.natural ? w1 == "Create" : (w1 == "D" && ExtractWord(line, 2) == "FLEET"))
      Entries.push_back(ExtractWord(line, 3));
  });
}

void FillShipTypeCombo(const TurnData& t, const Move& m, std::vector<std::string>& Entries) {
  for (const shiptypeelement& s : t.ShipTypes)
    if (s.race == t.OwnRaceName && s.fromReport) Entries.push_back(s.name);
  ForEarlierOrders(m, [&](const std::string& line) {
    const std::string w1 = ExtractWord(line, 1);
    if (m.natural) {
      if (w1 == "Design") Entries.push_back(ExtractWord(line, 5));
    } else if (w1 == "D" && ExtractWord(line, 2) != "FLEET") {
      Entries.push_back(ExtractWord(line, 2));
    }
  });
}

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// <0, 0 or >0 as A sorts before, with or after B.
int CompareNaturally(std::string_view A, std::string_view B) {
  size_t i = 0, j = 0;
  while (i < A.size() && j < B.size()) {
    if (IsDigit(A[i]) && IsDigit(B[j])) {
      // Two numbers: by value, whatever their leading zeros.
      size_t ei = i, ej = j;
      while (ei < A.size() && IsDigit(A[ei])) ++ei;
      while (ej < B.size() && IsDigit(B[ej])) ++ej;
      std::string_view a = A.substr(i, ei - i), b = B.substr(j, ej - j);
      a.remove_prefix(std::min(a.find_first_not_of('0'), a.size()));
      b.remove_prefix(std::min(b.find_first_not_of('0'), b.size()));
      if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
      if (const int c = a.compare(b); c != 0) return c;
      i = ei;
      j = ej;
      continue;
    }
    const unsigned char a = static_cast<unsigned char>(UpperCaseLetter(A[i]));
    const unsigned char b = static_cast<unsigned char>(UpperCaseLetter(B[j]));
    if (a != b) return a < b ? -1 : 1;
    ++i;
    ++j;
  }
  // When one text is a prefix of the other, the shorter sorts first.
  if (i < A.size()) return 1;
  if (j < B.size()) return -1;
  return 0;
}

bool ComboEntryLess(const std::string& A, const std::string& B) {
  if (const int c = CompareNaturally(A, B); c != 0) return c < 0;
  return A < B;  // texts that differ only in letter case or leading zeros keep a fixed order
}

}  // namespace

void SortComboEntries(const TurnData& t, std::vector<std::string>& Entries) {
  // The views point into t.Planets, which stays unchanged while the sort runs.
  std::unordered_set<std::string_view> planets, own;
  for (const planetelement& p : t.Planets) {
    planets.insert(p.name);
    if (!p.id.empty()) planets.insert(p.id);
    if (p.owner == t.OwnRaceName) {
      own.insert(p.name);
      if (!p.id.empty()) own.insert(p.id);
    }
  }
  // A group list is never a planet list, since its "MAX" entry names no planet.
  const bool planetList = !Entries.empty() && std::all_of(Entries.begin(), Entries.end(), [&](const std::string& e) {
    return planets.count(e) > 0;
  });
  std::stable_sort(Entries.begin(), Entries.end(), [&](const std::string& a, const std::string& b) {
    if (planetList) {
      const bool ownA = own.count(a) > 0, ownB = own.count(b) > 0;
      if (ownA != ownB) return ownA;
    }
    return ComboEntryLess(a, b);
  });
}

}  // namespace om
