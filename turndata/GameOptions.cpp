#include "GameOptions.h"

#include "TextRoutines.h"

namespace om {

namespace {

struct OptionLine {
  const char* keyword;  // the line must begin with it
  int valueWord;        // the word that holds "on" or anything else
  bool optiontype::*field;
};

// Tried in this order; the first keyword at the start of the line decides,
// so "TechProd" and "Techplus" come before "Techs" can see them.
const OptionLine kOptionLines[] = {
    {"Map printing", 3, &optiontype::map},
    {"Smartmap", 2, &optiontype::smartmap},
    {"Unknown", 2, &optiontype::unknown},
    {"Production", 2, &optiontype::production},
    {"TechProd", 2, &optiontype::techprod},
    {"Techs", 2, &optiontype::techs},
    {"Sortgroups", 2, &optiontype::sortgroups},
    {"Sortplanets", 2, &optiontype::sortplanets},
    {"Longbattle", 2, &optiontype::longbattle},
    {"Battlesum", 2, &optiontype::battlesum},
    {"Battlemass", 2, &optiontype::battlemass},
    {"Forecast", 2, &optiontype::forecast},
    {"Long forecasts", 3, &optiontype::longforecast},
    {"Full reports", 4, &optiontype::fullreport},
    {"Techplus", 2, &optiontype::techplus},
    {"FullType", 2, &optiontype::fulltype},
    {"Autounload", 2, &optiontype::autounload},
    {"Upgradecost", 2, &optiontype::upgradecost},
    {"Twospace", 2, &optiontype::twospace},
    {"Unsafemax", 2, &optiontype::unsafemax},
    {"unsafebreak", 2, &optiontype::unsafebreak},
    {"Shortint", 2, &optiontype::shortint},
    {"Showfrom", 2, &optiontype::showfrom},
    {"Bombsum", 2, &optiontype::bombsum},
    {"Sysmass", 2, &optiontype::sysmass},
    {"Cartesian", 2, &optiontype::cartesian},
    {"Pedantic", 2, &optiontype::pedantic},
    {"Showopts", 2, &optiontype::showopts},
};

}  // namespace

void ParseGameOptionLine(optiontype& Options, std::string_view Line) {
  for (const OptionLine& o : kOptionLines) {
    if (Line.starts_with(o.keyword)) {
      Options.*o.field = IsOn(ExtractWord(Line, o.valueWord));
      return;
    }
  }
  if (Line.find("centered X:") == std::string_view::npos) return;
  std::string size;
  std::string x;
  std::string y;
  if (WordCount(Line) == 7) {
    size = ExtractWord(Line, 1);
    x = ExtractWord(Line, 5);
    y = ExtractWord(Line, 7);
  } else {
    size = ExtractWord(Line, 1);
    if (size.size() > 6) size = size.substr(5);  // a label glued to the number
    x = ExtractWord(Line, 4);
    y = ExtractWord(Line, 6);
  }
  Options.mapSize = TextToNumber(size);
  Options.xcenter = TextToNumber(x);
  Options.ycenter = TextToNumber(y);
  Options.forecastTurn = 0;
}

}  // namespace om
