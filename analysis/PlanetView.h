// The planet view and the planet search: the texts the planet view shows for
// a planet, the owners it offers, and "Accept values", which records the
// player's intelligence about a planet (owner and values) in the information
// lists and their files and shows the turn again with it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ReportStepping.h"
#include "TurnData.h"

namespace om {

// The owner text that declares a planet uninhabited.
extern const char* const UnknownOwnerText;
extern const char* const MsgOwnerDoesNotExist;
extern const char* const MsgIntelligenceUpdated;
extern const char* const MsgPlanetValueNotANumber;

// "zzz Pseudo player N zzz" for the planet kind -(1001 + N).
std::string PseudoPlayerName(int32_t Kind);

// The three output labels of a planet ("max./cur. production: ...", "max./cur.
// mass: ...", "max./cur. tech: ..."); each empty when both of its figures are
// unknown.
struct PlanetOutputTexts {
  std::string production;
  std::string mass;
  std::string tech;
};
PlanetOutputTexts PlanetOutputLabels(const planetelement& P);

// Everything the planet view shows of a planet.
struct PlanetViewTexts {
  // Identity: "Name: " and the id (else the name), "X: ", "Y: ", the owner
  // text and "Producing: ...".
  std::string name;
  std::string x;
  std::string y;
  std::string owner;
  std::string producing;
  // The value edits in the order size, resources, population, industry
  // (fixed 4:2, empty when unknown).
  std::array<std::string, 4> values;
  // "CAP: ", "MAT: ", "COL: " with the stockpiles, each empty when unknown.
  std::string cap;
  std::string mat;
  std::string col;
  PlanetOutputTexts output;
};
PlanetViewTexts PlanetViewTextsFor(const planetelement& P);

// The owners offered: every race, every pseudo player of the turn's planets
// once, and "*UNKNOWN*" (the combo box sorts them).
std::vector<std::string> PlanetViewOwnerChoices(const TurnData& t);

// A value edit's text while it is typed: empty or a number, or a text of at
// least two characters ending in a single point.
bool PlanetValueTypingAcceptable(const std::string& Text);
// The output a planet with these values (size, resources, population,
// industry; an empty text counts as 0) would have.
PlanetOutputTexts PreviewPlanetOutput(const std::array<std::string, 4>& Values);

struct AcceptResult {
  bool ownerDoesNotExist = false;  // "The given owner does not exist!"
  bool changed = false;            // "Intelligence information updated!"
};

// "Accept values" for the planet at exactly (ViewedX, ViewedY). Values are the
// four edits (size, resources, population, industry; empty is unknown). An
// owner entered is the newest confirmation: the planet's records move to the
// end of the turn's list, after the owners confirmed longer ago. The
// files are replaced whole: when one cannot be written, IoError is thrown and
// the lists and the files stay as they were. When a race or a pseudo player is
// given as owner the shown report is read again (through Host's reader); Host
// then repaints the map and shows the planet in the planet display.
AcceptResult AcceptPlanetValues(TurnData& t, double ViewedX, double ViewedY, const std::string& OwnerText,
                                const std::array<std::string, 4>& Values, ReportStepHost& Host);

// The planet whose name, or else whose id, equals Text without regard to
// letter case (Latin-1 letters included); -1 when there is none.
int FindPlanetIgnoringCase(const TurnData& t, const std::string& Text);
// Makes the planet at Index the only map mark, named by its id when it has one.
void MarkFoundPlanet(TurnData& t, int Index);

}  // namespace om
