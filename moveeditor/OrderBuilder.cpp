#include "OrderBuilder.h"

#include "OrderLanguage.h"

namespace om {

namespace {

std::string CountOrAll(const std::string& n) { return n.empty() ? "all" : n; }

Supersede Rule(std::string prefix, int wa = 0, std::string va = {}, int wb = 0, std::string vb = {}) {
  return Supersede{std::move(prefix), wa, std::move(va), wb, std::move(vb)};
}

// Peace, war and guarding replace each other for the same race.
std::vector<Supersede> StanceRules(bool natural, const std::string& r) {
  if (natural) return {Rule("Declare", 5, r), Rule("Adopt", 8, r)};
  return {Rule("A", 2, r), Rule("H", 2, r), Rule("W", 2, r)};
}

}  // namespace

BuiltOrder BuildOrder(const TurnData& t, bool natural, int Cmd, const std::array<std::string, 6>& P) {
  BuiltOrder b;
  b.known = true;
  const std::string& P1 = P[0];
  const std::string& P2 = P[1];
  const std::string& P3 = P[2];
  const std::string& P4 = P[3];
  const std::string& P5 = P[4];
  const std::string& P6 = P[5];
  auto set = [&](std::string line, std::vector<Supersede> rules) {
    b.line = std::move(line);
    b.supersedes = std::move(rules);
  };
  switch (Cmd) {
    case 26: {  // Send group to a planet: group, planet, ships
      const std::string g = StripParenthesis(P1);
      if (natural)
        set(P3.empty() ? "Send group " + g + " to planet " + P2
                       : "Send " + P3 + " ships of group " + g + " to planet " + P2,
            {Rule("Send", 3, g)});
      else
        set("S " + g + " " + P2 + (P3.empty() ? "" : " " + P3), {Rule("S", 2, g, 4, "")});
      break;
    }
    case 25:  // Send fleet to a planet: fleet, planet
      if (natural) set("Send fleet " + P1 + " to planet " + P2, {Rule("Send fleet", 3, P1)});
      else set("S " + P1 + " " + P2, {Rule("S", 2, P1)});
      break;
    case 17: {  // Load cargo: cargo, group, ships, amount
      const std::string g = StripParenthesis(P2);
      // GalaxyNG reads "L g c n m" as a ship count: its amount goes after the
      // keyword AMOUNT, and both displays carry it.
      const bool ng = IsGalaxyNG(t);
      // In GalaxyNG any load replaces the group's loads of all its ships, with
      // an amount or without.
      const Supersede plain = Rule("Load", 5, "all", 9, g), amount = Rule("Load", 6, "all", 10, g);
      if (natural) {
        if ((t.GameType == GameTypeBlind || ng) && !P4.empty())
          set("Load " + P4 + " cargo " + P1 + " onto " + CountOrAll(P3) + " ships of group " + g,
              ng ? std::vector<Supersede>{amount, plain} : std::vector<Supersede>{amount});
        else
          set("Load cargo " + P1 + " onto " + CountOrAll(P3) + " ships of group " + g,
              ng ? std::vector<Supersede>{plain, amount} : std::vector<Supersede>{plain});
      } else if (ng) {
        set("L " + g + " " + P1 + (P3.empty() ? "" : " " + P3) + (P4.empty() ? "" : " AMOUNT " + P4),
            {Rule("L", 2, g, 4, ""), Rule("L", 2, g, 4, "AMOUNT")});
      } else {
        set("L " + g + " " + P1 + " " + P3 + " " + P4, {Rule("L", 2, g, 4, "")});
      }
      break;
    }
    case 8:  // Declare peace
      set(natural ? "Declare peace on race " + P1 : "A " + P1, StanceRules(natural, P1));
      break;
    case 9:  // Declare war
      set(natural ? "Declare war on race " + P1 : "W " + P1, StanceRules(natural, P1));
      break;
    case 40:  // Guarding posture
      set(natural ? "Adopt a defensive (guarding) posture towards race " + P1 : "H " + P1, StanceRules(natural, P1));
      break;
    case 22:  // Rename planet
      if (natural) set("Rename planet " + P1 + " to " + P2, {Rule("Rename planet", 3, P1)});
      else set("N " + P1 + " " + P2, {Rule("N", 2, P1)});
      break;
    case 37:    // Unload
    case 38:    // Upgrade
    case 23: {  // Scrap
      const std::string g = StripParenthesis(P1);
      const char* verb = Cmd == 37 ? "Unload" : Cmd == 38 ? "Upgrade" : "Scrap";
      const char* letter = Cmd == 37 ? "U" : Cmd == 38 ? "G" : "X";
      if (natural)
        set(std::string(verb) + " " + CountOrAll(P2) + " ships of group " + g,
            {Rule(std::string(verb) + " all", 6, g)});
      else
        set(std::string(letter) + " " + g + (P2.empty() ? "" : " " + P2), {Rule(letter, 2, g, 3, "")});
      break;
    }
    case 1: {  // Break off a group from a fleet: group, fleet, ships
      const std::string g = StripParenthesis(P1);
      if (IsGalaxyNG(t) && !P2.empty()) {
        // GalaxyNG reads a fleet name in "B g f" as a count of 0: the group
        // leaves its fleet by "B g FLEET", some of its ships by "B g n".
        std::array<std::string, 6> q = P;
        q[1].clear();
        if (!P3.empty()) {
          q = {P1, P3, "", "", "", ""};
          return BuildOrder(t, natural, 2, q);
        }
        return BuildOrder(t, natural, 1, q);
      }
      if (natural) {
        std::string line;
        if (P2.empty()) line = "Break off group " + g + " from it's current fleet";
        else if (P3.empty()) line = "Break off group " + g + " from fleet " + P2;
        else line = "Break off " + P3 + " ships from group " + g + " from fleet " + P2;
        std::vector<Supersede> rules;
        if (P2.empty() || P3.empty()) rules.push_back(Rule("Break off", 4, g));
        set(line, rules);
      } else {
        set(P2.empty() ? "B " + g + " FLEET" : "B " + g + " " + P2 + " " + P3, {Rule("B", 2, g, 3, "FLEET")});
      }
      break;
    }
    case 2: {  // Break off ships from a group
      const std::string g = StripParenthesis(P1);
      set(natural ? "Break off " + P2 + " ships from group " + g : "B " + g + " " + P2, {});
      break;
    }
    case 4:  // Change the name of your race
      if (natural) set("Change the name of your race to " + P1, {Rule("Change the name of your race")});
      else set("C " + P1, {Rule("C", 2, P1)});
      break;
    case 10:  // Design a new ship type
      if (natural)
        set("Design the new shiptype " + P1 + " drive: " + P2 + " attacks: " + P3 + " weapons: " + P4 +
                " shields: " + P5 + " cargo: " + P6,
            {Rule("Design the new shiptype", 5, P1)});
      else
        set("D " + P1 + " " + P2 + " " + P3 + " " + P4 + " " + P5 + " " + P6, {Rule("D", 2, P1)});
      break;
    case 7:  // Create a fleet
      if (natural) set("Create fleet " + P1, {Rule("Create fleet", 3, P1)});
      else set("D FLEET " + P1, {Rule("D FLEET", 3, P1)});
      break;
    case 11:  // Erase a fleet
      if (natural) set("Erase fleet " + P1, {Rule("Erase fleet", 3, P1)});
      else set("E " + P1, {Rule("E", 2, P1)});
      break;
    case 12:  // Erase a ship type
      if (natural) set("Erase ship type " + P1, {Rule("Erase ship type", 4, P1)});
      else set("E " + P1, {Rule("E", 2, P1)});
      break;
    case 14:  // Give address of player
      if (natural) set("Give address of player " + P1, {Rule("Give adress", 5, P1)});
      else set("F " + P1, {Rule("F", 2, P1)});
      break;
    case 15:  // Intercept with a fleet: planet, fleet
      if (natural)
        set("Intercept ships at planet " + P1 + " with fleet " + P2,
            {Rule("Intercept ships at planet", 7, "fleet", 8, P2)});
      else
        set("I " + P2 + " " + P1, {Rule("I", 2, P2)});
      break;
    case 16: {  // Intercept with a group: planet, group, ships
      const std::string g = StripParenthesis(P2);
      if (natural)
        set("Intercept ships at planet " + P1 + " with " + CountOrAll(P3) + " ships of group " + g,
            {Rule("Intercept ships at planet", 7, "all", 11, g)});
      else
        set("I " + g + " " + P1 + (P3.empty() ? "" : " " + P3), {Rule("I", 2, g, 4, "")});
      break;
    }
    case 0: {  // Add group to fleet: group, fleet, ships
      const std::string g = StripParenthesis(P1);
      if (natural)
        set("Add " + CountOrAll(P3) + " ships of group " + g + " to fleet " + P2, {Rule("Add all", 6, g)});
      else
        set("J " + g + " " + P2 + (P3.empty() ? "" : " " + P3), {Rule("J", 2, g, 4, "")});
      break;
    }
    case 18:  // Merge fleets
      if (natural) set("Merge fleet " + P1 + " into fleet " + P2, {Rule("Merge fleet", 3, P1)});
      else set("J " + P1 + " " + P2, {Rule("J", 2, P1)});
      break;
    case 3:  // Map area
      if (natural)
        set("Change area covered by turn map to x: " + P1 + " y: " + P2 + " size: " + P3, {Rule("Change area")});
      else
        set("M " + P1 + " " + P2 + " " + P3, {Rule("M")});
      break;
    case 27: case 28: case 29: case 30: case 31: case 32: case 33:  // option switch: on/off, keyword
      if (natural) set("Set option " + P2 + " " + P1, {Rule("Set option", 3, P2)});
      else set(std::string("O") + (P1 == "on" ? " " : " NO ") + " " + P2, {Rule("O", 2, P2), Rule("O", 3, P2)});
      break;
    case CmdOptionWithTurn:  // on/off, keyword, turn
      if (natural) {
        if (P3.empty()) set("Set option " + P2 + " " + P1, {Rule("Set option", 3, P2)});
        else set("Set option " + P2 + " " + P1 + " turn report " + P3, {Rule("Set option", 3, P2, 7, P3)});
      } else {
        set(std::string("O") + (P1 == "on" ? " " : " NO ") + " " + P2 + " " + P3,
            {Rule("O", 2, P2, 3, ""), Rule("O", 3, P2, 4, "")});
      }
      break;
    case CmdXCenter:
    case CmdYCenter: {
      const std::string key = Cmd == CmdXCenter ? "XCENTER" : "YCENTER";
      if (natural) set("Set option " + key + " " + P1, {Rule("Set option " + key)});
      else set("O " + key + " " + P1, {Rule("O " + key, 3, P1)});
      break;
    }
    case 34:  // Production: planet, product, four tech levels
      if (natural) {
        std::string line = "Set production of planet " + P1 + " to " + P2;
        if (!P3.empty())
          line += " drive tech: " + P3 + " weapon tech: " + P4 + " shield tech: " + P5 + " cargo tech: " + P6;
        set(line, {Rule("Set production", 5, P1)});
      } else {
        set("P " + P1 + " " + P2 + " " + P3 + " " + P4 + " " + P5 + " " + P6, {Rule("P", 2, P1)});
      }
      break;
    case 19:  // New name for a fleet
      if (natural) set("New name for fleet " + P1 + ": " + P2, {Rule("New name", 5, P1 + ":")});
      else set("T " + P1 + " " + P2, {Rule("T", 2, P1)});
      break;
    case 20:  // New name for a ship type
      if (natural) set("New name for shiptype " + P1 + ": " + P2, {Rule("New name", 5, P1 + ":")});
      else set("T " + P1 + " " + P2, {Rule("T", 2, P1)});
      break;
    case 35:  // Route: planet, cargo, destination
      if (natural) {
        if (P3.empty()) set("Delete " + P2 + " route from planet " + P1, {Rule("Delete " + P2, 6, P1)});
        else set("Set " + P2 + " route from planet " + P1 + " to planet " + P3, {Rule("Set " + P2, 6, P1)});
      } else {
        set("R " + P1 + " " + P2 + (P3.empty() ? "" : " " + P3), {Rule("R", 2, P1, 3, P2)});
      }
      break;
    case 36:  // Set password
      if (natural) set("Set password to " + P1, {Rule("Set password")});
      else set("Y " + P1, {Rule("Y", 2, P1)});
      break;
    case 5:  // Change your address
      if (natural) set("Change your address to " + P1, {Rule("Change your address")});
      else set("Z " + P1, {Rule("Z", 2, P1)});
      break;
    case 6:  // Claim a planet
      if (natural) set("Claim ownership of planet " + P1, {Rule("Claim ownership", 5, P1)});
      else set("V " + P1, {Rule("V", 2, P1)});
      break;
    case 41:  // Planet status: planet, status, race
      if (natural) {
        if (P2.empty() && P3.empty()) set("Erase status of planet " + P1, {Rule("Erase status", 5, P1)});
        else
          set("Change status of planet " + P1 + " to " + P2 + " for race " + P3,
              {Rule("Change status", 5, P1, 10, P3)});
      } else {
        set("K " + P1 + " " + P2 + " " + P3, {Rule("K", 2, P1, 4, P3)});
      }
      break;
    default:
      b.known = false;
      break;
  }
  return b;
}

}  // namespace om
