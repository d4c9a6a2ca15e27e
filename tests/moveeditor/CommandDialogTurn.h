// A small turn for the command dialogs' tests: three races (Humans own), the
// own planet Mars and the Orcs' planet 7 with id #7, own group 7 of 3 Scouts
// at Mars, fleet Home and the own ship type Scout.
#pragma once

#include "TurnData.h"

inline om::TurnData CommandDialogTurn(int32_t gameType = om::GameTypeStandard) {
  using namespace om;
  TurnData t;
  t.GameType = gameType;
  t.OwnRaceName = "Humans";
  for (const char* name : {"Orcs", "Humans", "Elves"}) {
    raceelement r;
    r.name = name;
    t.Races.push_back(r);
  }
  planetelement mars;
  mars.name = "Mars";
  mars.owner = "Humans";
  planetelement seven;
  seven.name = "7";
  seven.id = "#7";
  seven.owner = "Orcs";
  t.Planets = {mars, seven};
  racegroupselement own;
  own.race = "Humans";
  groupelement g;
  g.number = 7;
  g.ships = 3;
  g.shipType = "Scout";
  g.location = "Mars";
  own.groups.push_back(g);
  t.GroupsByRace = {own};
  t.Fleets = {fleetelement{"Home"}};
  shiptypeelement st;
  st.name = "Scout";
  st.race = "Humans";
  st.fromReport = true;
  t.ShipTypes = {st};
  return t;
}

