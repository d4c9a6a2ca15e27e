// The news, races and planets windows offer the popup order menus of the
// objects their tables list.
#include <gtest/gtest.h>

#include <QPlainTextEdit>

#include "FormNews.h"
#include "FormShowRaces.h"
#include "FormYourPlanets.h"
#include "QtPopupMenuOM.h"
#include "WidgetStringGridOM.h"

using namespace om;

namespace {

TEST(InformationWindows, EachListOfObjectsHasItsOrderMenu) {
  // A default TurnData suffices: the menus must exist as soon as the windows are built, before any
  // turn is shown.
  TurnData turn;
  TFormNews news(turn);
  TFormShowRaces races(turn);
  TFormYourPlanets planets(turn);
  struct Case {
    QWidget* control;
    uint8_t kind;
  } cases[] = {
      {news.StringGridBombings, PopupKindPlanet}, {news.StringGridIncomingGroups, PopupKindPlanet},
      {news.StringGridStockpiles, PopupKindPlanet}, {news.MemoFleets, PopupKindFleet},
      {news.StringGridGroups, PopupKindGroup},     {races.StringGrid, PopupKindRace},
      {planets.StringGrid, PopupKindPlanet},
  };
  for (const Case& c : cases) {
    // Only menus parented straight to the control count, and each control must have exactly one
    // whose Kind matches and whose OwnerControl points back to it.
    const auto menus = c.control->findChildren<TPopupMenuOM*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(menus.size(), 1) << c.control->objectName().toStdString();
    EXPECT_EQ(menus[0]->Kind(), c.kind) << c.control->objectName().toStdString();
    EXPECT_EQ(menus[0]->OwnerControl(), c.control);
  }
}

}  // namespace
