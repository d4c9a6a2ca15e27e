#include "MoveCheckerOrderEnds.h"

#include <cstring>

#include "OrderLanguage.h"
#include "TextRoutines.h"

namespace om {

void CheckOrderEnds(const MoveCheckContext& c, Findings& out) {
  const int last = c.Count() - 1;
  if (last < 2) return;
  // Only a line with a "#" can end the orders, and most lines have none: the
  // lines lie one after another in one text (LineText), searched for the
  // next "#" at once rather than line by line.
  const char* const end = c.Line(last).data();
  int i = 1;
  for (const char* at = c.Line(1).data(); at < end; ++i) {
    at = static_cast<const char*>(std::memchr(at, '#', static_cast<size_t>(end - at)));
    if (!at) return;
    while (c.Line(i).data() + c.Line(i).size() <= at) ++i;  // the line that holds it
    const std::string_view line = c.Line(i);
    at = line.data() + line.size();
    if (!EndsOrders(line)) continue;
    // The server reads nothing of the line from its first "#" on, and none
    // of the words before it either: an order or message line with such a
    // mark is lost itself. A line that is only the mark ("#END of orders")
    // ends the orders as the player meant it to.
    const bool itself = !Trim(line.substr(0, line.find('#'))).empty();
    bool below = false;
    for (int k = i + 1; k < last && !below; ++k) below = !Trim(c.Line(k)).empty() && !EndsOrders(c.Line(k));
    if (itself || below)
      out.Add("Error in line \"", c.DisplayText(i),
               "\": The game server stops reading your orders at this line (its first \"#\" begins "
               "\"#END\" or \"#GALAXY\"): ",
               itself ? "this line and the lines below it are lost." : "the lines below it are lost.");
    return;  // nothing below the first such line is read
  }
}

void CheckCutLine(const TurnData& t, const Move& move, const MoveCheckContext& c, Findings& out) {
  if (move.cutLine.empty()) return;
  const std::string cut = Trim(StripComment(move.cutLine));
  for (int i = 1; i < c.Count() - 1; ++i) {
    const std::string_view line = c.Line(i);
    if (Trim(StripComment(line)) != cut) continue;
    // A message line, or an "@" line that opens a block of its own.
    const bool message = c.Words().InMessage(i) || line.starts_with('@');
    std::string shown(line);
    if (move.natural && !message)
      if (std::string natural = TranslateLine(t, line); !natural.empty()) shown = natural;
    out.Add("Warning: the order file ended without \"#END\" after the line \"", shown,
             "\": check that this line was not cut short.");
    return;
  }
}

}  // namespace om
