#include "ArrivalTimes.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <utility>

#include "OrderLanguage.h"
#include "ReportRows.h"
#include "TextRoutines.h"

namespace om {

namespace {

// A ship count held as a floating-point number, truncated to an integer.
int TruncCount(double ships) {
  if (!(ships > 0)) return 0;
  if (ships >= static_cast<double>(INT_MAX)) return INT_MAX;
  return static_cast<int>(std::trunc(ships));
}

// The value of a word's leading digits, 0 when it has none.
int LeadingDigits(std::string_view word) {
  long long v = 0;
  for (char c : word) {
    if (c < '0' || c > '9') break;
    v = v * 10 + (c - '0');
    if (v > INT_MAX) return INT_MAX;
  }
  return static_cast<int>(v);
}

}  // namespace

double PlanetStock(const planetelement& p, std::string_view cargo) {
  double stock = 0;
  if (EqualIgnoringCase(cargo, "CAP")) stock = p.cap;
  else if (EqualIgnoringCase(cargo, "COL")) stock = p.col;
  else if (EqualIgnoringCase(cargo, "MAT")) stock = p.mat;
  return stock < 0 ? 0 : stock;
}

// ---------------------------------------------------------------- formulas

int TravelTurns(double Distance, double Speed) {
  if (!(Distance > 0)) return 0;
  if (!(Speed > 0)) return EtaNever;
  const double T = Distance / Speed;
  if (!(T < 2.0e9)) return EtaNever;
  const double whole = std::trunc(T);
  return static_cast<int>(whole) + (T != whole ? 1 : 0);
}

std::string EtaComment(int Turns) {
  if (Turns == EtaNever) return " ; ETA never";
  if (Turns < 0) return " ; ETA ? turns";
  if (Turns < 2) return {};
  return " ; ETA " + std::to_string(Turns) + " turns";
}

// ---------------------------------------------------------------- words

MoveWords::MoveWords(const Move& move) : MoveWords(LineText(move.lines), move.natural) {}

MoveWords::MoveWords(LineText Lines, bool Natural) : lines_(std::move(Lines)) {
  // Message blocks, found once: a block runs from its first line to its
  // closing line. (The head of a block left open on the line before the end
  // line stands alone; it is no order either way.)
  const int count = Count();
  message_ = std::make_unique<uint8_t[]>(static_cast<size_t>(count));
  ForEachMessageBlock(count, Natural, [&](int k) { return lines_.Line(k); }, [&](int start, int end) {
    if (end > start) {
      message_[static_cast<size_t>(start)] = kOpens;
      for (int j = start + 1; j <= end; ++j) message_[static_cast<size_t>(j)] = kInside;
    }
    return true;
  });
}

// ---------------------------------------------------------------- arrival

ArrivalCalculator::ArrivalCalculator(TurnData& t, const Move& move) : t_(t), natural_(move.natural), words_(move) {}

ArrivalCalculator::ArrivalCalculator(TurnData& t, LineText RawLines)
    : t_(t), natural_(false), words_(std::move(RawLines), false) {}

const TurnLookups& ArrivalCalculator::Lookups() const {
  if (!lookups_) lookups_ = TurnLookups::Of(t_);
  return *lookups_;
}

std::span<const ArrivalCalculator::CargoOrder> ArrivalCalculator::CargoOrdersOf(int Group) const {
  if (!cargoOrdersMade_) {
    cargoOrdersMade_ = true;
    cargoOrders_.reserve(static_cast<size_t>(words_.Count()));
    for (int i = 1; i < words_.Count(); ++i) {
      const std::string_view first = words_.Word(i, 1);
      if (first.empty()) continue;
      const char command = UpperCaseLetter(first[0]);
      if (command != 'U' && command != 'L') continue;
      if (words_.InMessage(i)) continue;
      // "U g" and "L g c n", or the long forms UNLOAD and LOAD (in any
      // letter case), which name the group last and the count as word 5.
      const bool unload = command == 'U';
      CargoOrder order{0, i, unload, {}, false, 0};
      std::string_view group, count;
      if (first.size() == 1) {
        group = words_.Word(i, 2);
        if (!unload) count = words_.Word(i, 4);
      } else if (unload ? EqualIgnoringCase(first, "UNLOAD") : EqualIgnoringCase(first, "LOAD")) {
        group = words_.LastWord(i);
        if (!unload) count = words_.Word(i, 5);
      } else {
        continue;
      }
      if (!unload) {
        order.cargo = words_.Word(i, 3);
        order.counted = ReadIntegerText(count, order.count);
      }
      if (ReadIntegerText(group, order.group)) cargoOrders_.push_back(order);
    }
    // By group, each group's in line order. The groups of a move mostly have
    // numbers close together: then the orders are counted out into their
    // groups' places, and where each group's orders end is kept by number.
    if (!cargoOrders_.empty()) {
      const auto [low, high] = std::minmax_element(
          cargoOrders_.begin(), cargoOrders_.end(),
          [](const CargoOrder& a, const CargoOrder& b) { return a.group < b.group; });
      const int64_t numbers = int64_t{high->group} - low->group + 1;
      if (numbers <= static_cast<int64_t>(cargoOrders_.size()) * 4 + 256) {
        cargoLowest_ = low->group;
        cargoEnds_.assign(static_cast<size_t>(numbers), 0);
        for (const CargoOrder& order : cargoOrders_) ++cargoEnds_[static_cast<size_t>(order.group - cargoLowest_)];
        uint32_t begin = 0;  // each number's count becomes where its orders begin
        for (uint32_t& at : cargoEnds_) begin += std::exchange(at, begin);
        std::vector<CargoOrder> byGroup(cargoOrders_.size());
        // Each place moves on as it is filled, to where the group's orders end.
        for (const CargoOrder& order : cargoOrders_)
          byGroup[cargoEnds_[static_cast<size_t>(order.group - cargoLowest_)]++] = order;
        cargoOrders_.swap(byGroup);
      } else {
        std::stable_sort(cargoOrders_.begin(), cargoOrders_.end(),
                         [](const CargoOrder& a, const CargoOrder& b) { return a.group < b.group; });
      }
    }
  }
  if (!cargoEnds_.empty()) {
    const int64_t k = int64_t{Group} - cargoLowest_;
    if (k < 0 || k >= static_cast<int64_t>(cargoEnds_.size())) return {};
    const uint32_t begin = k == 0 ? 0 : cargoEnds_[static_cast<size_t>(k - 1)];
    return {cargoOrders_.data() + begin, cargoEnds_[static_cast<size_t>(k)] - begin};
  }
  const auto [first, last] =
      std::equal_range(cargoOrders_.begin(), cargoOrders_.end(), CargoOrder{Group, 0, false, {}, false, 0},
                       [](const CargoOrder& a, const CargoOrder& b) { return a.group < b.group; });
  return {first, last};
}

const std::vector<int>* ArrivalCalculator::JoinsTo(std::string_view Fleet) const {
  if (!joinsMade_) {
    joinsMade_ = true;
    for (int i = 0; i < words_.Count(); ++i) {
      if (words_.InMessage(i)) continue;
      if (natural_ && words_.Word(i, 1) == "Add")
        joins_[words_.Word(i, 9)].push_back(i);
      else if (!natural_ && words_.Word(i, 1) == "J")
        joins_[words_.Word(i, 3)].push_back(i);
    }
  }
  const auto found = joins_.find(Fleet);
  return found == joins_.end() ? nullptr : &found->second;
}

const groupelement* ArrivalCalculator::OwnGroupNumbered(int Group) const {
  const uint32_t at = Lookups().OwnGroupNumbered(Group);
  return at == NameIndex::None ? nullptr : &Lookups().OwnGroups(t_)->groups[at];
}

double ArrivalCalculator::ExpectedLoad(int Group, int Ships, std::string_view Location, double Quantity,
                                       double Capacity, int Index) const {
  const int from = std::min(Index, words_.Count() - 1);
  const std::span<const CargoOrder> orders = CargoOrdersOf(Group);
  // The group's loads and unloads from line `from` upwards.
  auto above = std::upper_bound(orders.begin(), orders.end(), from,
                                [](int line, const CargoOrder& order) { return line < order.line; });
  while (above != orders.begin()) {
    const CargoOrder& load = *--above;
    if (load.unload) return 0;
    const int count = load.counted ? load.count : Ships;
    if (count != Ships) continue;

    // This load decides: the planet's stock, less what earlier loads of the
    // same cargo by this group take from it.
    const uint32_t at = Planets().ByName(Location);
    double stock = at != NameIndex::None ? PlanetStock(t_.Planets[at], load.cargo) : 0;
    const groupelement* g = OwnGroupNumbered(Group);
    if (g && !g->inBattle && g->distance == 0 && g->location == Location) {
      for (auto before = above; before != orders.begin();) {
        const CargoOrder& earlier = *--before;
        if (earlier.unload) continue;
        if (!EqualIgnoringCase(earlier.cargo, load.cargo)) continue;  // rare: same group
        const int n = earlier.counted ? earlier.count : TruncCount(g->ships);
        stock = std::max(0.0, stock - Capacity * n);
      }
    }
    if (Ships <= 0) return 0;
    return std::min(Capacity, stock / Ships);
  }
  return Quantity;
}

const planetelement* ArrivalCalculator::FirstPlanet(std::string_view Word, std::string_view Other) const {
  auto bears = [](const planetelement& p, std::string_view w) { return p.id == w || p.name == w; };
  const uint32_t at = Planets().ByIdOrName(Word);
  if (at == NameIndex::None) return nullptr;
  // The first planet bearing the word may also bear Other: then a later one.
  for (size_t k = at; k < t_.Planets.size(); ++k) {
    const planetelement& p = t_.Planets[k];
    if (bears(p, Word) && !(!Other.empty() && bears(p, Other))) return &p;
  }
  return nullptr;
}

int ArrivalCalculator::GroupETA(int Group, std::string_view Target, int Index, int Ships) const {
  const groupelement* g = OwnGroupNumbered(Group);
  if (!g || g->inBattle || g->distance != 0) return EtaUnknown;
  if (Ships == 0) Ships = TruncCount(g->ships);
  const double K = GroupCargoCapacity(*g);
  const double L = ExpectedLoad(Group, Ships, g->location, g->quantity, K, Index);
  const double V = GroupSpeed(*g, L);

  // An empty name never names a planet (planets without ids have empty ones).
  if (Target.empty() || g->location.empty()) return EtaUnknown;
  // The target is never a planet that bears the group's location.
  const planetelement* origin = FirstPlanet(g->location, {});
  const planetelement* target = FirstPlanet(Target, g->location);
  if (!origin || !target) return EtaUnknown;
  const double distance = std::hypot(target->x - origin->x, target->y - origin->y);
  return TravelTurns(distance, V);
}

int ArrivalCalculator::FleetETA(std::string_view Fleet, std::string_view Target, int Index) const {
  double slowest = 99999.0;
  int kept = 0;
  bool found = false;
  const racegroupselement* own = Lookups().OwnGroups(t_);
  if (own) {
    for (const groupelement& g : own->groups) {
      if (g.fleet != Fleet || g.inBattle || g.distance != 0) continue;
      const double v = GroupSpeed(g, g.quantity);
      if (v < slowest) {
        slowest = v;
        kept = TruncCount(g.number);
        found = true;
      }
    }
  }
  if (!found && Index >= 0 && own) {
    // A fleet the move creates: the groups that earlier orders add to it.
    const int last = std::min(Index, words_.Count() - 1);
    const std::vector<int>* joins = JoinsTo(Fleet);
    for (size_t k = 0; joins && k < joins->size() && (*joins)[k] <= last; ++k) {
      const int i = (*joins)[k];
      const std::string_view groupWord = words_.Word(i, natural_ ? 6 : 2);
      const int number = LeadingDigits(groupWord);
      for (const groupelement& g : own->groups) {
        if (g.inBattle || std::trunc(g.number) != static_cast<double>(number)) continue;
        const double v = GroupSpeed(g, g.quantity);
        if (v < slowest) {
          slowest = v;
          kept = TruncCount(g.number);
          found = true;
        }
        break;
      }
    }
  }
  if (!found) return EtaUnknown;
  return GroupETA(kept, Target, Index, 0);
}

std::string ArrivalCalculator::EtaLine(const std::string& Original, int Index) const {
  // The old comment goes.
  const size_t semi = CommentStart(Original);
  const std::string_view line =
      semi == std::string::npos ? std::string_view(Original) : TrimmedView(std::string_view(Original).substr(0, semi));
  const LineWords w(line);

  const std::string_view first = w.Word(1);
  std::string_view object, planet, kind;
  if (EqualIgnoringCase(first, "S") || EqualIgnoringCase(first, "SEND")) {
    if (w.Word(2) == "group" || w.Word(2) == "fleet") {
      object = w.Word(3);
      planet = w.Word(6);
    } else if (w.Word(3) == "ships") {
      object = w.Word(6);
      planet = w.Word(9);
    } else {
      object = w.Word(2);
      planet = w.Word(3);
    }
    kind = w.Word(2);
  } else if (EqualIgnoringCase(first, "I") || EqualIgnoringCase(first, "INTERCEPT")) {
    planet = w.Word(5);
    kind = w.Word(7);
    object = kind == "fleet" ? w.Word(8) : w.Word(11);
  } else {
    return {};
  }

  int turns;
  if (kind == "fleet") {
    turns = FleetETA(object, planet, Index);
  } else if (IsIntegerText(object)) {
    turns = GroupETA(TextToInteger(object), planet, Index, 0);
  } else if (object == "MAX") {
    // The group most recently split off, by the order above.
    const int above = Index - 1;
    std::string_view group, count;
    if (above >= 1 && !words_.InMessage(above)) {
      const std::string_view verb = words_.Word(above, 1);
      if (EqualIgnoringCase(verb, "LOAD")) group = words_.LastWord(above), count = words_.Word(above, 5);
      else if (EqualIgnoringCase(verb, "L")) group = words_.Word(above, 2), count = words_.Word(above, 4);
      else if (EqualIgnoringCase(verb, "UNLOAD")) group = words_.LastWord(above), count = words_.Word(above, 2);
      else if (EqualIgnoringCase(verb, "U")) group = words_.Word(above, 2), count = words_.Word(above, 3);
      else if (EqualIgnoringCase(verb, "BREAK")) group = words_.LastWord(above), count = words_.Word(above, 3);
      else if (EqualIgnoringCase(verb, "B")) group = words_.Word(above, 2), count = words_.Word(above, 3);
    }
    if (IsIntegerText(group) && IsIntegerText(count))
      turns = GroupETA(TextToInteger(group), planet, Index, TextToInteger(count));
    else
      turns = EtaUnknown;
  } else {
    return std::string(line);
  }
  std::string result(line);
  result += EtaComment(turns);
  return result;
}

// ---------------------------------------------------------------- the move

void RecalcETAs(TurnData& t, Move& move, int FromIndex) {
  // Only comments change below, so the words read once stay valid.
  const ArrivalCalculator calc(t, move);
  const MoveWords& words = calc.Words();
  for (int i = std::max(FromIndex, 0); i < move.Count(); ++i) {
    // Message text and a line at which the server stops reading are no orders.
    if (words.InMessage(i) || EndsOrders(move.lines[static_cast<size_t>(i)])) continue;
    std::string line = calc.EtaLine(move.lines[static_cast<size_t>(i)], i);
    if (!line.empty()) move.lines[static_cast<size_t>(i)] = std::move(line);
  }
}

void ArrivalTimes::RecalcETAs(Move& move, int fromIndex) { om::RecalcETAs(t_, move, fromIndex); }

}  // namespace om
