/*
 * Turns a planetelement into the planet view's texts, lists the owners the view offers, checks and
 * previews typed values, and finds planets by name or id. AcceptPlanetValues changes copies of
 * t.TurnInfos and t.PlanetInfos, swaps them into t so the information files can be written from
 * them, and swaps the old lists back if writing throws. Only after the files are written does it
 * change planet kinds or read the report and information files again. The owner texts go both
 * ways: an owner code is made from a text, and a text from a planet kind.
 */
#include "PlanetView.h"

#include <algorithm>
#include <cstdio>

#include "InformationFiles.h"
#include "Numbers.h"
#include "OwnerInference.h"
#include "PlanetDisplay.h"
#include "PlanetOutput.h"
#include "ReportReader.h"
#include "TextRoutines.h"

namespace om {

const char* const UnknownOwnerText = "*UNKNOWN*";
const char* const MsgOwnerDoesNotExist = "The given owner does not exist!";
const char* const MsgIntelligenceUpdated = "Intelligence information updated!";
const char* const MsgPlanetValueNotANumber = "Please enter a number!";

namespace {

// The lead ends in a blank and comes before the number; the mark has no blank and only tells
// whether a text names a pseudo player.
constexpr const char* kPseudoPlayerLead = "zzz Pseudo player ";
constexpr const char* kPseudoPlayerMark = "zzz Pseudo player";
// Owner codes of pseudo players start at 1000; the information files keep
// codes up to a million.
constexpr int32_t kLargestPseudoPlayer = 998999;

// Positions match only when both coordinates are exactly equal; there is no tolerance.
bool At(double x, double y, double X, double Y) { return x == X && y == Y; }

template <class List>
auto FirstAt(List& list, double X, double Y) {
  // Works on any list whose elements have x and y. Returns end() when no element is at the
  // position.
  return std::find_if(list.begin(), list.end(), [&](const auto& e) { return At(e.x, e.y, X, Y); });
}

// The owner code of an owner text: -1 for the own race, the race's index for
// another race, 1000 + N for pseudo player N. False when the text names none.
bool OwnerCode(const TurnData& t, const std::string& Owner, int32_t& Code) {
  if (Owner.find(kPseudoPlayerMark) != std::string::npos) {
    // The number between "zzz Pseudo player " and " zzz".
    const size_t lead = std::string(kPseudoPlayerLead).size();
    // Drops the lead and the last three characters. For "zzz Pseudo player 5 zzz" (23 characters)
    // this keeps "5 ", and Trim makes it "5". A text of 21 characters or fewer gives an empty
    // number.
    const std::string number = Owner.size() > lead + 3 ? Owner.substr(lead, Owner.size() - lead - 3) : std::string();
    const int32_t n = TextToInteger(Trim(number));
    // With n from 0 to 998999, the code stays within 1000..999999.
    if (n < 0 || n > kLargestPseudoPlayer) return false;
    Code = 1000 + n;
    return true;
  }
  // The own race is checked before the race list, so its name always gives -1, even when it also
  // appears in t.Races.
  if (Owner == t.OwnRaceName) {
    Code = -1;
    return true;
  }
  for (size_t i = 0; i < t.Races.size(); ++i)
    if (t.Races[i].name == Owner) {
      Code = static_cast<int32_t>(i);
      return true;
    }
  return false;
}

// Latin-1 upper case: a..z and the accented small letters.
std::string UpperLatin1(const std::string& s) {
  std::string out(s);
  for (char& ch : out) {
    const auto c = static_cast<unsigned char>(ch);
    // Subtracting 0x20 moves a..z and the accented small letters to their capitals. 0xF7 is
    // skipped because it is not a letter.
    if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) ch = static_cast<char>(c - 0x20);
  }
  return out;
}

// Writes the new information lists (held in t) to their files. A file that
// cannot be written leaves both files as they were: the turn's file, written
// first, gets its old content back when "planets.omi" fails.
void WriteInformationFiles(const TurnData& t, bool WriteTurn, bool WritePlanets) {
  const std::string turnFile = TurnInfoFileName(t, t.CurrentTurn);
  std::string oldTurn;
  bool hadTurn = false;
  if (WriteTurn) {
    // hadTurn tells whether the old turn file was read, so that a failure can either restore it or
    // remove a file that had not been there.
    hadTurn = ReadFileBytes(turnFile, oldTurn);
    WriteTurnInfoFile(t, t.CurrentTurn);
  }
  if (!WritePlanets) return;
  try {
    WritePlanetInfoFile(t);
  } catch (...) {
    if (WriteTurn) {
      // Rolls back only the file that this call wrote, then rethrows so that the caller can
      // restore the lists.
      if (hadTurn) WriteFileAtomically(turnFile, oldTurn);
      else std::remove(turnFile.c_str());
    }
    throw;
  }
}

}  // namespace

std::string PseudoPlayerName(int32_t Kind) {
  // The negation is done in 64 bits, so no int32 value can overflow. Kind -1005 gives 1005 - 1001
  // = 4, so "zzz Pseudo player 4 zzz".
  return kPseudoPlayerLead + std::to_string(-static_cast<int64_t>(Kind) - 1001) + " zzz";
}

PlanetOutputTexts PlanetOutputLabels(const planetelement& P) {
  double maxProd = 0, curProd = 0, maxMass = 0, curMass = 0, maxTech = 0, curTech = 0;
  CalcPlanetOutput(P, maxProd, curProd, maxMass, curMass, maxTech, curTech);
  return {PairText("max./cur. production: ", maxProd, curProd), PairText("max./cur. mass: ", maxMass, curMass),
          PairText("max./cur. tech: ", maxTech, curTech)};
}

PlanetViewTexts PlanetViewTextsFor(const planetelement& P) {
  PlanetViewTexts v;
  // The id takes the place of the name whenever it is set.
  v.name = "Name: " + (P.id.empty() ? P.name : P.id);
  v.x = "X: " + FormatFixed(P.x, 3, 2);
  v.y = "Y: " + FormatFixed(P.y, 3, 2);
  // An owner text read with the planet comes first; a kind below -999 gives a pseudo player's
  // name; anything else shows as unknown.
  if (!P.owner.empty()) v.owner = P.owner;
  else if (P.kind < -999) v.owner = PseudoPlayerName(P.kind);
  else v.owner = UnknownOwnerText;
  if (!P.producing.empty()) v.producing = "Producing: " + P.producing;
  v.values = {ValueText("", P.size, 4, 2), ValueText("", P.resources, 4, 2), ValueText("", P.population, 4, 2),
              ValueText("", P.industry, 4, 2)};
  v.cap = ValueText("CAP: ", P.cap, 4, 2);
  v.mat = ValueText("MAT: ", P.mat, 4, 2);
  v.col = ValueText("COL: ", P.col, 4, 2);
  v.output = PlanetOutputLabels(P);
  return v;
}

std::vector<std::string> PlanetViewOwnerChoices(const TurnData& t) {
  std::vector<std::string> out;
  for (const raceelement& r : t.Races) out.push_back(r.name);
  // Pseudo player names are checked for duplicates only against the names after the races.
  const size_t races = out.size();
  for (const planetelement& p : t.Planets) {
    if (p.kind >= -999) continue;
    std::string name = PseudoPlayerName(p.kind);
    if (std::find(out.begin() + static_cast<long>(races), out.end(), name) == out.end()) out.push_back(std::move(name));
  }
  // The unknown owner always comes last here; the combo box does the sorting.
  out.push_back(UnknownOwnerText);
  return out;
}

bool PlanetValueTypingAcceptable(const std::string& Text) {
  if (Text.empty() || IsNumberText(Text)) return true;
  // Lets a number be typed through its decimal point. "12." passes, while "." and "1.." fail.
  return Text.size() >= 2 && Text.back() == '.' && Text[Text.size() - 2] != '.';
}

PlanetOutputTexts PreviewPlanetOutput(const std::array<std::string, 4>& Values) {
  planetelement p;
  double* fields[4] = {&p.size, &p.resources, &p.population, &p.industry};
  // An empty edit counts as 0 here, so the preview has figures even while edits are blank.
  for (size_t i = 0; i < 4; ++i) *fields[i] = TextToNumber(Values[i].empty() ? std::string("0") : Values[i]);
  return PlanetOutputLabels(p);
}

AcceptResult AcceptPlanetValues(TurnData& t, double ViewedX, double ViewedY, const std::string& OwnerText,
                                const std::array<std::string, 4>& Values, ReportStepHost& Host) {
  AcceptResult r;
  // size, resources, population, industry
  std::array<double, 4> v{};
  for (size_t i = 0; i < 4; ++i) v[i] = Values[i].empty() ? UnknownValue : TextToNumber(Values[i]);
  // Only values above -1 count as given; empty edits become UnknownValue.
  const bool anyValue = std::any_of(v.begin(), v.end(), [](double x) { return x > -1.0; });
  // All four fields are written, so an empty edit replaces a stored value with UnknownValue.
  auto setValues = [&](auto& rec) {
    rec.size = v[0];
    rec.resources = v[1];
    rec.population = v[2];
    rec.industry = v[3];
  };

  // The changes go into copies of the lists first: nothing changes when a file cannot be written.
  std::vector<turninfoelement> turnInfos = t.TurnInfos;
  std::vector<planetinfoelement> planetInfos = t.PlanetInfos;
  // Finds the planet info record at the viewed position, or appends a new one, and gives it the
  // four values.
  auto recordPlanetValues = [&] {
    auto it = FirstAt(planetInfos, ViewedX, ViewedY);
    if (it == planetInfos.end()) {
      planetinfoelement p;
      p.x = ViewedX;
      p.y = ViewedY;
      it = planetInfos.insert(planetInfos.end(), p);
    }
    setValues(*it);
  };
  const bool unknown = OwnerText == UnknownOwnerText;
  bool writeTurn = false, readAgain = false;
  if (!OwnerText.empty()) {
    int32_t code = -1;
    if (unknown) {
      // An unknown owner removes the turn's record for this position. The turn file is rewritten
      // only if a record was actually removed, but the result always counts as changed.
      recordPlanetValues();
      auto it = FirstAt(turnInfos, ViewedX, ViewedY);
      if (it != turnInfos.end()) {
        turnInfos.erase(it);
        writeTurn = true;
      }
      r.changed = true;
    } else if (!OwnerCode(t, OwnerText, code)) {
      r.ownerDoesNotExist = true;
    } else if (FirstAt(t.Planets, ViewedX, ViewedY) != t.Planets.end()) {
      auto it = FirstAt(turnInfos, ViewedX, ViewedY);
      if (it != turnInfos.end()) {
        // An existing record also takes the four values; a new record gets only its position and,
        // below, the owner.
        setValues(*it);
      } else {
        turninfoelement rec;
        rec.x = ViewedX;
        rec.y = ViewedY;
        it = turnInfos.insert(turnInfos.end(), rec);
      }
      it->owner = code;
      // The player's entry is the newest confirmation of the planet's owner.
      PositionSet viewed;
      viewed.Add(ViewedX, ViewedY);
      ConfirmOwnersAt(turnInfos, viewed);
      // The turn must be read again because planet owners come only from the report step.
      writeTurn = readAgain = true;
      r.changed = true;
    }
  }
  if (anyValue) {
    // This may repeat the call made in the unknown branch; it writes the same values to the same
    // record.
    recordPlanetValues();
    r.changed = true;
  }
  // Only the unknown owner with four empty edits skips the planets file. An empty owner text with
  // no values still writes it.
  const bool writePlanets = !(unknown && !anyValue);

  std::swap(t.TurnInfos, turnInfos);
  std::swap(t.PlanetInfos, planetInfos);
  try {
    WriteInformationFiles(t, writeTurn, writePlanets);
  } catch (...) {
    // Puts the lists from before the call back into t, so both the lists and the files are
    // unchanged.
    std::swap(t.TurnInfos, turnInfos);
    std::swap(t.PlanetInfos, planetInfos);
    throw;
  }

  if (unknown) {
    auto p = FirstAt(t.Planets, ViewedX, ViewedY);
    // Set only after the files have been written, so a failed write leaves the kind alone.
    if (p != t.Planets.end()) p->kind = KindUninhabited;
  }
  if (readAgain) {
    // The planets get their owners as a turn step gives them.
    ReadTurnReport(t, 0, false, Host.Reader());
    // A report lacking the galaxy size, races or planets clears the turn data. For turn 12 the
    // error reads "Error in turn report 12!".
    if (t.GalaxyWidth == -1 || t.Races.empty() || t.Planets.empty()) {
      FreeTurnData(t, true);
      Host.RepaintMap();
      throw IoError("Error in turn report " + std::to_string(t.CurrentTurn) + "!");
    }
    // Applies the owners just written to the planets the report has just produced.
    ReadTurnInfoFile(t, t.CurrentTurn, true, Host.PlanetSizeButtonDown());
  }
  if (writePlanets) ReadPlanetInfoFile(t, true);

  if (r.changed) {
    Host.RepaintMap();
    for (const planetelement& p : t.Planets)
      if (At(p.x, p.y, ViewedX, ViewedY)) Host.ShowPlanetDisplay(PlanetDisplayPlanet, &p, p.name, ViewedX, ViewedY);
  }
  return r;
}

int FindPlanetIgnoringCase(const TurnData& t, const std::string& Text) {
  if (Text.empty()) return -1;
  const std::string wanted = UpperLatin1(Text);
  for (size_t i = 0; i < t.Planets.size(); ++i)
    if (UpperLatin1(t.Planets[i].name) == wanted) return static_cast<int>(i);
  // Ids are searched only when no name matched, so a planet's name wins over another planet's
  // equal id.
  for (size_t i = 0; i < t.Planets.size(); ++i)
    if (!t.Planets[i].id.empty() && UpperLatin1(t.Planets[i].id) == wanted) return static_cast<int>(i);
  return -1;
}

void MarkFoundPlanet(TurnData& t, int Index) {
  // An index out of range, including the -1 of a failed search, leaves the marks unchanged.
  if (Index < 0 || static_cast<size_t>(Index) >= t.Planets.size()) return;
  const planetelement& p = t.Planets[static_cast<size_t>(Index)];
  // Clearing the second mark leaves the found planet as the only mark.
  t.SecondMapPoint.Clear();
  t.FirstMapPoint.x = p.x;
  t.FirstMapPoint.y = p.y;
  t.FirstMapPoint.name = p.name;  // as every mark: the planet's name, whether found by name or id
}

}  // namespace om
