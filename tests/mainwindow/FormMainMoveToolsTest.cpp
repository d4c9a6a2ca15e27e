// The move editor's bulk-order windows in the program: on a generated game a
// player scans an area drawn with two map clicks, sends every group from a
// planet and plans transports for three planets; the orders land in the move
// and the move checker finds nothing wrong with them. The popup menus of the
// groups grid and of the ship designer's list hand their orders on.
#include <gtest/gtest.h>

#include <QAction>
#include <algorithm>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "FormMain.h"
#include "FormMove.h"
#include "FormMoveScanArea.h"
#include "FormMoveSendFromPlanet.h"
#include "FormMoveTransporter.h"
#include "FormShipDesign.h"
#include "GameGenerator.h"
#include "MapGeometry.h"
#include "MessageBoxes.h"
#include "QtMoveTools.h"
#include "QtPopupMenuOM.h"
#include "RecordedMessageBoxes.h"
#include "RecordingFormMove.h"
#include "TestPaths.h"
#include "TextRoutines.h"
#include "WidgetMap.h"
#include "WidgetStringGridOM.h"

using namespace om;

namespace {

using RecordingMove = omtest::RecordingFormMove;

using Boxes = omtest::RecordedMessageBoxes;

bool Movable(const groupelement& g) { return !g.inBattle && g.distance == 0.0 && g.drive > 0.0; }

const racegroupselement* OwnGroups(const TurnData& t) {
  for (const auto& r : t.GroupsByRace)
    if (r.race == t.OwnRaceName) return &r;
  return nullptr;
}

// The order lines added since the move had Before lines (each tool inserts
// below the line it added last, so they stand before the end line).
std::vector<std::string> Slice(const TFormMove& move, int Before) {
  const auto& lines = move.move().lines;
  return std::vector<std::string>(lines.begin() + (Before - 1), lines.end() - 1);
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\n";
  return s;
}

}  // namespace

TEST(MoveToolsInTheProgram, ScanSendAndPlanOnAGeneratedGame) {
  omtest::TempDir dir;
  gamegen::GeneratorOptions o;
  o.turns = 8;
  o.races = 6;
  o.outputFolder = dir.str();
  std::string error;
  ASSERT_TRUE(gamegen::GenerateGame(o, error)) << error;

  TurnData turn;
  TFormMain form(turn);
  std::vector<QString> mainMessages;
  form.MessageHook = [&](QMessageBox::Icon, const QString& text) { mainMessages.push_back(text); };
  form.ChooseFileHook = [&](const QString&) { return QString::fromStdString(dir.str() + "turn0.txt"); };
  form.resize(1000, 700);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  form.MenuItemConfigureClick();
  ASSERT_EQ(turn.CurrentTurn, 8);

  Boxes boxes;
  RecordingMove move(turn);
  TFormMoveTransporter transporter(turn, move, boxes);
  TFormMoveScanArea scan(turn, move, boxes);
  TFormMoveSendFromPlanet send(turn, move, boxes);
  std::vector<std::string> dispatched;
  WireMoveTools(move, transporter, scan, send,
                [&](bool, int cmd, const std::string& a, const std::string& b, bool) {
                  dispatched.push_back(std::to_string(cmd) + " " + a + "|" + b);
                });
  form.SetWindows(&move, nullptr, nullptr, nullptr);
  form.FormMoveScanArea = &scan;
  move.setGameName("demo");
  move.setRaceName(turn.OwnRaceName);
  move.NewMove();

  const racegroupselement* own = OwnGroups(turn);
  ASSERT_NE(own, nullptr);
  const groupelement* scout = nullptr;
  for (const auto& g : own->groups)
    if (Movable(g)) {
      scout = &g;
      break;
    }
  ASSERT_NE(scout, nullptr);
  const planetelement* base = FindPlanet(turn, scout->location);
  ASSERT_NE(base, nullptr);

  // Scan: two map clicks draw a rectangle around the scout's planet.
  move.menuItemScanArea()->trigger();
  ASSERT_TRUE(scan.isVisible());
  const double r = 12.0;
  const double left = std::max(0.0, base->x - r), top = std::max(0.0, base->y - r);
  const double right = std::min<double>(turn.GalaxyWidth, base->x + r),
               bottom = std::min<double>(turn.GalaxyHeight, base->y + r);
  QTest::mouseClick(form.Map, Qt::LeftButton, {}, QPoint(MapX(turn, left), MapY(turn, top)));
  QTest::mouseClick(form.Map, Qt::LeftButton, {}, QPoint(MapX(turn, right), MapY(turn, bottom)));
  ASSERT_FALSE(scan.EditRight->text().isEmpty());
  EXPECT_NEAR(scan.EditLeft->text().toDouble(), left, 1.0);
  EXPECT_NEAR(scan.EditTop->text().toDouble(), top, 1.0);
  EXPECT_NEAR(scan.EditRight->text().toDouble(), right, 1.0);
  EXPECT_NEAR(scan.EditBottom->text().toDouble(), bottom, 1.0);
  scan.ComboBoxGroup->setEditText(QString::number(scout->number));
  const int before = move.move().Count();
  scan.ButtonOK->click();
  EXPECT_FALSE(scan.isVisible());
  const std::vector<std::string> scanLines = Slice(move, before);
  EXPECT_GE(scanLines.size(), 1u);  // at least the scout's own planet is inside

  // Send every group from another own planet with groups that can move
  // (warships only, so that the planner below takes none of them).
  std::string from;
  for (const auto& g : own->groups)
    if (Movable(g) && g.location != scout->location && g.cargo == 0.0) {
      from = g.location;
      break;
    }
  ASSERT_FALSE(from.empty());
  move.menuItemSendGroups()->trigger();
  ASSERT_TRUE(send.isVisible());
  send.ComboBoxPlanet1->setEditText(QString::fromStdString(from));
  send.ComboBoxPlanet2->setEditText(QString::fromStdString(base->name));
  const int beforeSend = move.move().Count();
  send.ButtonOK->click();
  EXPECT_FALSE(send.isVisible());
  const std::vector<std::string> sendLines = Slice(move, beforeSend);
  EXPECT_GE(sendLines.size(), 1u);

  // Plan transports for the first three planets the window lists.
  move.menuItemDevelope()->trigger();
  ASSERT_TRUE(transporter.isVisible());
  // The settlers' cargo value is 1: the threshold goes down to take them.
  transporter.EditTransporterCargo->setText("0");
  transporter.ButtonUseTransporter->click();
  ASSERT_FALSE(transporter.StringGridTransporter->Cell(0, 1).empty());
  ASSERT_GE(transporter.StringGridPlanets->RowCount(), 4);
  while (transporter.StringGridPlanets->RowCount() > 4) {
    transporter.StringGridPlanets->SetRow(4);
    transporter.ButtonPDelete->click();
  }
  transporter.EditTurns->setText("6");
  const int beforePlan = move.move().Count();
  transporter.ButtonOK->click();
  EXPECT_FALSE(transporter.isVisible());
  const std::vector<std::string> planLines = Slice(move, beforePlan);
  EXPECT_GE(planLines.size(), 1u);
  EXPECT_TRUE(boxes.shown.empty() || boxes.shown.back().startsWith("W:Area contains")) << boxes.shown.back().toStdString();

  // Each tool's orders stand in the move, and the checker accepts every line.
  const std::vector<std::string>& final = move.move().lines;
  for (const auto* written : {&scanLines, &sendLines, &planLines})
    for (const std::string& line : *written)
      EXPECT_NE(std::find(final.begin(), final.end(), line), final.end()) << line;
  std::vector<std::string> lines;
  ASSERT_TRUE(move.move().RawLines(turn, lines).ok);
  const std::vector<std::string> findings = move.CheckMove().Lines();
  EXPECT_TRUE(findings.empty()) << Joined(findings) << "in\n" << Joined(lines);
  EXPECT_TRUE(move.messages.empty() || move.messages.back() == "Move seems to be correct.");

  // The groups grid of the planet shown offers the group orders.
  ASSERT_TRUE(form.Map->selectPlanetByName(scout->location));
  TStringGridOM* grid = form.StringGridGroups;
  int ownRow = -1;
  for (int row = 1; row < grid->RowCount() && ownRow < 0; ++row)
    if (!grid->Cell(1, row).empty()) ownRow = row;
  ASSERT_GT(ownRow, 0);
  grid->SetRow(ownRow);
  auto* groupMenu = grid->findChild<TPopupMenuOM*>();
  ASSERT_NE(groupMenu, nullptr);
  groupMenu->BuildItems();
  ASSERT_EQ(groupMenu->actions().size(), 18);
  groupMenu->actions()[13]->trigger();  // "Send this group to a planet"
  ASSERT_EQ(dispatched.size(), 1u);
  EXPECT_EQ(dispatched[0], "26 " + om::Trim(grid->Cell(1, ownRow)) + "|");

  // The ship designer's list: ship types.
  TFormShipDesign design(turn);
  design.FormShow();
  auto* typeMenu = design.ListBoxShipTypes->findChild<TPopupMenuOM*>();
  ASSERT_NE(typeMenu, nullptr);
  EXPECT_EQ(typeMenu->Kind(), PopupKindShipType);
  ASSERT_GT(design.ListBoxShipTypes->count(), 0);
  design.ListBoxShipTypes->setCurrentRow(0);
  typeMenu->BuildItems();
  typeMenu->actions()[0]->trigger();
  ASSERT_EQ(dispatched.size(), 2u);
  EXPECT_EQ(dispatched[1], "20 " + design.ListBoxShipTypes->item(0)->text().toStdString() + "|");
  TPopupMenuOM::SetCommandHandler(nullptr);
}
