/*
 * Tests the move editor window TFormMove from end to end: loading order files, switching between
 * natural and raw display, inserting, moving and deleting orders, saving, reloading, the
 * clipboard, new moves, the command catalogue and the Move menu. RecordingFormMove stands in for
 * the message boxes. It keeps each text in messages and each default button in defaults, answers
 * questions with answer, and hands out saveFile as the Save As choice. Order files are copied from
 * fixtures into a TempDir, so saving never changes a fixture. Saved bytes, including their CR LF
 * line ends, are compared with fixture files.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <filesystem>

#include "FormMove.h"
#include "OrderLanguage.h"
#include "RecordingFormMove.h"
#include "ReportReader.h"
#include "TestPaths.h"
#include "TextRoutines.h"

using namespace om;
namespace fs = std::filesystem;

namespace {

using TestFormMove = omtest::RecordingFormMove;

// Reads a fixture of the moveeditor folder as raw bytes, so line ends compare exactly. A failed
// read fails the test and returns an empty string.
std::string Fixture(const char* name) {
  std::string bytes;
  EXPECT_TRUE(ReadFileBytes((omtest::FixturesDir() / "moveeditor" / name).string(), bytes)) << name;
  return bytes;
}

std::string FileBytes(const fs::path& p) {
  std::string bytes;
  EXPECT_TRUE(ReadFileBytes(p.string(), bytes)) << p;
  return bytes;
}

// Collects the texts as shown, which means masked passwords and the current display mode, unlike
// move().lines.
std::vector<std::string> Shown(QListWidget* list) {
  std::vector<std::string> out;
  for (int i = 0; i < list->count(); ++i) out.push_back(list->item(i)->text().toStdString());
  return out;
}

// Clicks the radio button with the given caption, so the editor's own click handling runs instead
// of a direct setNaturalDisplay call.
void ClickDisplay(TFormMove& form, const char* caption) {
  auto* group = form.findChild<QGroupBox*>("RadioGroupDisplay");
  for (QRadioButton* b : group->findChildren<QRadioButton*>())
    if (b->text() == caption) b->click();
}

}  // namespace

TEST(FormMove, LoadSwitchAddMoveDeleteSaveReload) {
  omtest::TempDir dir;
  const fs::path file = dir.path() / "humans.mov";
  ASSERT_TRUE(WriteFileAtomically(file.string(), Fixture("move_humans.txt")));

  TurnData turn;
  turn.OwnRaceName = "Humans";
  TestFormMove form(turn);
  auto* list = form.findChild<QListWidget*>("ListBoxMove");
  ASSERT_NE(list, nullptr);

  // A successful load takes the save target, the initial folder, the caption and the header fields
  // from the file.
  ASSERT_TRUE(form.LoadMove(file.string()));
  EXPECT_TRUE(form.messages.empty());
  EXPECT_EQ(form.moveFileName(), file.string());
  EXPECT_EQ(form.moveEditorInitialDir(), dir.path().string());
  EXPECT_EQ(form.findChild<QLabel*>("LabelMove")->text(), "Your Move (humans.mov):");
  EXPECT_TRUE(form.menuItemSave()->isEnabled());
  EXPECT_EQ(form.gameName(), "Andromeda");
  EXPECT_EQ(form.raceName(), "Humans");
  EXPECT_EQ(form.password(), "s3cret");
  EXPECT_EQ(form.findChild<QLineEdit*>("EditPassword")->echoMode(), QLineEdit::Password);
  ASSERT_EQ(list->count(), 19);
  // The header row masks the password with one asterisk per character, while EditPassword holds it
  // in clear behind its password echo mode.
  EXPECT_EQ(list->item(0)->text(), "#Galaxy game: Andromeda, racename: Humans, password: ******");
  EXPECT_EQ(list->item(1)->text(), "Send group 12 to planet Mars ");

  ClickDisplay(form, "raw text");
  EXPECT_FALSE(form.naturalDisplay());
  EXPECT_EQ(list->item(0)->text(), "#GALAXY Andromeda Humans ******");
  EXPECT_EQ(list->item(5)->text(), "@ Orcs Elves");
  ClickDisplay(form, "natural text");
  EXPECT_TRUE(form.naturalDisplay());
  EXPECT_EQ(list->item(5)->text(), "Message to Orcs Elves:");

  // Two orders below the first one, the second moved up.
  list->setCurrentRow(1);
  // With these flags, each new order goes below the current row and becomes current. With row 1
  // selected, the first order lands at row 2 and the second at row 3.
  form.setInsertFlags(false, true);
  EXPECT_TRUE(form.AddCommand(ListModeNatural, 26, "20", "Pluto").added);
  EXPECT_TRUE(form.AddCommand(ListModeNatural, 9, "Orcs").added);
  EXPECT_EQ(list->currentRow(), 3);
  // ButtonMinus moves the current order up one row, and the selection moves with it to row 2.
  form.findChild<QPushButton*>("ButtonMinus")->click();
  EXPECT_EQ(list->item(2)->text(), "Declare war on race Orcs");
  EXPECT_EQ(list->currentRow(), 2);

  // Clicking a message's text selects the block; deleting removes all of it.
  list->setCurrentRow(8);
  EXPECT_EQ(list->currentRow(), 7);
  EXPECT_EQ(list->item(7)->text(), "Message to Orcs Elves:");
  // Deleting the block drops the count from 21, that is 19 plus the 2 added orders, to 16. The
  // block therefore spanned five rows.
  form.findChild<QPushButton*>("ButtonDelete")->click();
  EXPECT_EQ(list->count(), 16);
  EXPECT_EQ(list->item(7)->text(), "Create fleet Alpha");

  // Save writes raw order text whatever the display mode, and the result must match the edited
  // fixture byte for byte.
  form.menuItemSave()->trigger();
  EXPECT_TRUE(form.messages.empty());
  const std::string saved = FileBytes(file);
  EXPECT_EQ(saved, Fixture("move_humans_edited.txt"));
  // The natural display is untouched by saving.
  EXPECT_TRUE(form.naturalDisplay());
  EXPECT_EQ(list->item(2)->text(), "Declare war on race Orcs");

  // Reload asks before discarding edits. Afterwards the list matches what was saved, and a second
  // save writes identical bytes.
  form.menuItemReload()->trigger();  // asks first
  ASSERT_EQ(form.messages.size(), 1u);
  EXPECT_EQ(form.messages[0], "Really want to discard your edits and reload the move?");
  EXPECT_EQ(list->count(), 16);
  EXPECT_EQ(list->item(3)->text(), "Send group 20 to planet Pluto ");
  form.menuItemSave()->trigger();
  EXPECT_EQ(FileBytes(file), saved);
}

// A file with an unknown command, a text without a header and a missing file all fail to load.
// None of them replaces the shown move or the save target.
TEST(FormMove, AFailedLoadKeepsTheMoveAndTheSaveTarget) {
  omtest::TempDir dir;
  const fs::path good = dir.path() / "good.mov";
  const fs::path bad = dir.path() / "bad.mov";
  ASSERT_TRUE(WriteFileAtomically(good.string(), Fixture("move_humans.txt")));
  // The header is valid but "? 12 Mars" is no command. The error message quotes exactly that line.
  ASSERT_TRUE(WriteFileAtomically(bad.string(), "#GALAXY Andromeda Humans\r\nX 7\r\n? 12 Mars\r\n#END\r\n"));

  TurnData turn;
  TestFormMove form(turn);
  auto* list = form.findChild<QListWidget*>("ListBoxMove");
  ASSERT_TRUE(form.LoadMove(good.string()));
  const std::vector<std::string> before = Shown(list);

  EXPECT_FALSE(form.LoadMove(bad.string()));
  ASSERT_EQ(form.messages.size(), 1u);
  EXPECT_EQ(form.messages[0], "Error in file: unrecognized command in line\r\n? 12 Mars");
  // The shown move is compared row by row with the copy taken before the failed loads.
  EXPECT_EQ(Shown(list), before);
  EXPECT_EQ(form.moveFileName(), good.string());

  EXPECT_FALSE(form.LoadMoveFromText("no header\r\nX 7\r\n"));
  EXPECT_EQ(form.messages.back(), "This is no galaxy move!");
  EXPECT_EQ(Shown(list), before);

  EXPECT_FALSE(form.LoadMove((dir.path() / "missing.mov").string()));
  EXPECT_EQ(Shown(list), before);

  // Saving now writes the move on screen, not an empty one.
  form.menuItemSave()->trigger();
  EXPECT_EQ(FileBytes(good), Fixture("move_humans_saved.txt"));
}

TEST(FormMove, ClipboardKeepsTheFileAsSaveTarget) {
  omtest::TempDir dir;
  const fs::path file = dir.path() / "humans.mov";
  ASSERT_TRUE(WriteFileAtomically(file.string(), Fixture("move_humans.txt")));
  TurnData turn;
  TestFormMove form(turn);
  ASSERT_TRUE(form.LoadMove(file.string()));
  ASSERT_TRUE(form.PutToClipboard());
  // The clipboard holds the order file as mailed: raw text, password in clear.
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(), Fixture("move_humans_saved.txt"));
  form.setNaturalDisplay(false);
  // Taking the move back from the clipboard replaces the orders but keeps the loaded file as save
  // target, so Save stays enabled.
  ASSERT_TRUE(form.GetFromClipboard());
  EXPECT_EQ(form.moveFileName(), file.string());
  EXPECT_TRUE(form.menuItemSave()->isEnabled());
  // In raw display the first order reads as its command letter form, with the trailing blank kept.
  EXPECT_EQ(form.move().lines[1], "S 12 Mars ");

  QApplication::clipboard()->clear();
  EXPECT_FALSE(form.GetFromClipboard());
  EXPECT_EQ(form.messages.back(), "Clipboard contains no plain text!");
}

TEST(FormMove, NewSaveAsMostRecentAndRefusals) {
  omtest::TempDir dir;
  TurnData turn;
  TestFormMove form(turn);
  auto* list = form.findChild<QListWidget*>("ListBoxMove");

  // The blank in the game name becomes an underscore in the header. The list masks the
  // two-character password with two asterisks, while move().lines keeps it in clear.
  form.setGameName("My Game");
  form.setRaceName("Humans");
  form.setPassword("pw");
  EXPECT_EQ(list->item(0)->text(), "#Galaxy game: My_Game, racename: Humans, password: **");
  EXPECT_EQ(form.move().lines[0], "#Galaxy game: My_Game, racename: Humans, password: pw");

  // A message line that would end the block early is refused.
  EXPECT_FALSE(form.AddCommand(ListModeNatural, 24, "Orcs", "hi\r\n@\r\n").added);
  // Only the header and end line remain, and exactly one message explains the refusal.
  EXPECT_EQ(list->count(), 2);
  ASSERT_EQ(form.messages.size(), 1u);

  // An empty race name stops Save As before any file is created.
  form.setRaceName("");
  form.saveFile = QString::fromStdString((dir.path() / "a.mov").string());
  form.findChild<QAction*>("menuItemSaveAs")->trigger();
  EXPECT_EQ(form.messages.back(),
            "You have to enter text in the fields\r\n\"Name of Galaxy game\" and \"Name of your race\"!");
  EXPECT_FALSE(fs::exists(dir.path() / "a.mov"));

  form.setRaceName("Humans");
  // The added order is saved as "X 7" between the header and #END, each line ended by CR LF.
  form.AddCommand(ListModeNatural, 23, "7");
  form.findChild<QAction*>("menuItemSaveAs")->trigger();
  EXPECT_EQ(FileBytes(dir.path() / "a.mov"), "#GALAXY My_Game Humans pw\r\nX 7\r\n#END\r\n");
  EXPECT_EQ(form.moveFileName(), (dir.path() / "a.mov").string());

  // Overwriting asks first; No leaves the file.
  form.answer = false;
  form.AddCommand(ListModeNatural, 23, "8");
  form.findChild<QAction*>("menuItemSaveAs")->trigger();
  EXPECT_EQ(form.messages.back(), "File exists already!\r\nDo you want to overwrite?");
  EXPECT_EQ(FileBytes(dir.path() / "a.mov"), "#GALAXY My_Game Humans pw\r\nX 7\r\n#END\r\n");

  // A file that cannot be written does not become the move's file.
  form.saveFile = QString::fromStdString((dir.path() / "missing" / "b.mov").string());
  form.findChild<QAction*>("menuItemSaveAs")->trigger();
  EXPECT_TRUE(form.messages.back().startsWith("The file could not be written:"));
  EXPECT_EQ(form.moveFileName(), (dir.path() / "a.mov").string());
  EXPECT_EQ(form.findChild<QLabel*>("LabelMove")->text(), "Your Move (a.mov):");

  // A blank inside the game or race name would give a header that does not
  // load back: New refuses it before asking.
  const size_t asked = form.defaults.size();
  form.findChild<QAction*>("menuItemNew")->trigger();
  EXPECT_EQ(form.messages.back(),
            "The names in the fields \"Name of Galaxy game\" and \"Name of your race\" must not contain blanks!");
  EXPECT_EQ(form.defaults.size(), asked);
  EXPECT_EQ(list->count(), 3);
  form.setGameName("My_Game");

  form.findChild<QAction*>("menuItemNew")->trigger();  // answered No
  EXPECT_EQ(form.messages.back(), "Are you sure you want to clear this formular?");
  EXPECT_EQ(form.defaults.back(), QMessageBox::No);  // Enter never clears the move
  EXPECT_EQ(list->count(), 3);
  // With answer set to true, New clears the move to header and end line, forgets the file and
  // disables Save.
  form.answer = true;
  form.findChild<QAction*>("menuItemNew")->trigger();
  EXPECT_EQ(list->count(), 2);
  EXPECT_EQ(form.moveFileName(), "");
  EXPECT_FALSE(form.menuItemSave()->isEnabled());

  // An empty folder gives "No file found.". The temp folder holds only a.mov, since the write of
  // b.mov failed, so that is the file picked.
  form.setMoveEditorInitialDir((dir.path() / "empty").string());
  EXPECT_FALSE(form.LoadMostRecentFile());
  EXPECT_EQ(form.messages.back(), "No file found.");
  form.setMoveEditorInitialDir(dir.path().string());
  EXPECT_TRUE(form.LoadMostRecentFile());
  EXPECT_EQ(form.moveFileName(), (dir.path() / "a.mov").string());

  // Nothing selected: the handlers say so.
  form.selectLine(-1);
  form.findChild<QPushButton*>("ButtonDelete")->click();
  EXPECT_EQ(form.messages.back(), "You have to select a line in the 'Your Move' section first!");
  // Without the command dialogs the catalogue buttons are off.
  EXPECT_FALSE(form.findChild<QPushButton*>("ButtonBelow")->isEnabled());
  // A default TurnData gives 41 catalogue entries; the blind variant in the next test gives 34.
  EXPECT_EQ(form.findChild<QListWidget*>("ListBoxCommands")->count(), 41);
}

TEST(FormMove, AnUntranslatableLineKeepsTheDisplayAndIsNeverSaved) {
  omtest::TempDir dir;
  const fs::path file = dir.path() / "m.mov";
  ASSERT_TRUE(WriteFileAtomically(file.string(), "#GALAXY G R\r\nX 7\r\n#END\r\n"));
  TurnData turn;
  TestFormMove form(turn);
  ASSERT_TRUE(form.LoadMove(file.string()));
  form.selectLine(1);
  form.setInsertFlags(false, true);
  // The unparsable line goes into move().lines as typed, below row 1, without being checked.
  form.InsertMoveLine("not an order");
  // Switching to raw display needs every line translated. The unknown line stops the switch: the
  // display stays natural, the radio button goes back, and the message quotes the line.
  ClickDisplay(form, "raw text");
  EXPECT_TRUE(form.naturalDisplay());
  EXPECT_EQ(form.messages.back(), "Error in file: unrecognized command in line\r\nnot an order");
  auto* group = form.findChild<QGroupBox*>("RadioGroupDisplay");
  for (QRadioButton* b : group->findChildren<QRadioButton*>())
    if (b->text() == "natural text") {
      EXPECT_TRUE(b->isChecked());
    }
  EXPECT_EQ(form.move().lines[2], "not an order");
  // Save leaves the unknown line out of the file, writes the remaining orders, and its message
  // says a line was not saved.
  form.menuItemSave()->trigger();
  EXPECT_EQ(FileBytes(file), "#GALAXY G R\r\nX 7\r\n#END\r\n");
  EXPECT_NE(form.messages.back().indexOf("not saved"), -1);
}

// The catalogue's row order differs between the two captions. Row 1 of the natural list is command
// 40, while row 0 of the raw list is command 1.
TEST(FormMove, CatalogueFollowsTheVariantAndItsNumbering) {
  TurnData turn;
  turn.GameType = GameTypeBlind;
  TestFormMove form(turn);
  auto* commands = form.findChild<QListWidget*>("ListBoxCommands");
  EXPECT_EQ(commands->count(), 34);
  commands->setCurrentRow(1);
  EXPECT_EQ(form.selectedCatalogueCommand(), 40);
  EXPECT_EQ(commands->item(1)->text(), "Adopt a defensive (guarding) posture");
  form.setRawCatalogue(true);
  commands->setCurrentRow(0);
  EXPECT_EQ(form.selectedCatalogueCommand(), 1);
  EXPECT_EQ(commands->item(0)->text(), "A (Declare peace on another race)");
}

TEST(FormMove, TheCatalogueShowsItsLinesWholeOnTheScreen) {
  TurnData turn;
  TestFormMove form(turn);
  auto* commands = form.findChild<QListWidget*>("ListBoxCommands");
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  // availableGeometry is the part of the screen left free of the desktop's panels, so the window
  // must fit inside it.
  const QRect screen = form.screen()->availableGeometry();
  for (bool raw : {false, true}) {
    SCOPED_TRACE(raw ? "raw" : "natural");
    form.setRawCatalogue(raw);
    QApplication::processEvents();
    // A viewport at least as wide as the widest entry means no catalogue line is cut.
    EXPECT_GE(commands->viewport()->width(), commands->sizeHintForColumn(0));
    EXPECT_LE(form.frameGeometry().width(), screen.width());
    // The controls beside it keep their captions whole.
    for (QPushButton* b : form.findChildren<QPushButton*>())
      EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
  }
  // Lines longer than the screen is wide: the window stops at the screen's width.
  QFont huge = commands->font();
  // A 60 pixel font makes the widest entry wider than the screen. The window then has to stop at
  // the screen width instead of growing with the list.
  huge.setPixelSize(60);
  commands->setFont(huge);
  form.setRawCatalogue(false);
  QApplication::processEvents();
  EXPECT_GT(commands->sizeHintForColumn(0), screen.width());
  EXPECT_LE(form.frameGeometry().width(), screen.width());
  form.close();
}

TEST(FormMove, MoveMenuInOrder) {
  TurnData turn;
  TestFormMove form(turn);
  auto* menu = form.findChild<QMenu*>("MenuMove");
  ASSERT_NE(menu, nullptr);
  QStringList items;
  // Separators become "-" and mnemonic ampersands are removed, so the items compare against plain
  // captions.
  for (QAction* a : menu->actions()) items << (a->isSeparator() ? QString("-") : QString(a->text()).remove('&'));
  EXPECT_EQ(items, (QStringList{"New", "Create automatically", "-", "Recalculate ETAs",
                                "Recalculate ETAs automatically", "-", "Get from Clipboard", "Put to Clipboard", "-",
                                "Load...", "Load most recent file", "Reload", "Check Move", "Save", "Save As...", "-",
                                "Quit Move Editor"}));
  // Load... is the menu's default action.
  EXPECT_EQ(menu->defaultAction()->text().remove('&'), "Load...");
  EXPECT_TRUE(form.menuItemRecalculateETAsautomatically()->isChecked());
  EXPECT_TRUE(form.menuItemCheckMove()->isEnabled());
}

// Runs only when ORRIMAP_SHOT_DIR is set. It saves the natural and the raw display with row 5
// selected.
TEST(FormMove, Screenshot) {
  const QByteArray dir = qgetenv("ORRIMAP_SHOT_DIR");
  if (dir.isEmpty()) GTEST_SKIP() << "set ORRIMAP_SHOT_DIR to save a picture of the window";
  TurnData turn;
  TestFormMove form(turn);
  ASSERT_TRUE(form.LoadMoveFromText(Fixture("move_humans.txt")));
  form.selectLine(5);
  form.show();
  QApplication::processEvents();
  form.grab().save(QString::fromLocal8Bit(dir) + "/formmove.png");
  form.setNaturalDisplay(false);
  QApplication::processEvents();
  form.grab().save(QString::fromLocal8Bit(dir) + "/formmove_raw.png");
}

// A player's order mail as the server took it: mail headers, lower-case
// command letters, LF line ends.
TEST(FormMove, ALowerCaseOrderMailLoadsShowsChecksAndSaves) {
  // Needs the sample games and is skipped without them.
  if (!omtest::HaveSamples()) GTEST_SKIP() << "no sample games";
  omtest::TempDir dir;
  const fs::path mail = dir.path() / "orders3.eml";
  const std::string original =
      FileBytes(omtest::SamplesDir() / "galaxyng/small/Vorlons/orders/orders3.eml");
  // The sample must have LF line ends only, because loading such a file is what this test covers.
  ASSERT_EQ(original.find('\r'), std::string::npos);
  ASSERT_TRUE(WriteFileAtomically(mail.string(), original));

  TurnData turn;
  turn.GameType = GameTypeUnknown;
  turn.GalaxyWidth = turn.GalaxyHeight = -1;
  turn.TurnDirectory = (omtest::SamplesDir() / "galaxyng/small/Vorlons").string() + "/";
  turn.ReportName = "Vorlons";
  turn.ReportExt = ".txt";
  turn.CurrentTurn = 2;
  // ReadTurnReport fills the turn from the sample's report. This gives the check planets and
  // groups to test the orders against.
  ReadTurnReport(turn, 0, false);
  ASSERT_FALSE(turn.Planets.empty());

  TestFormMove form(turn);
  auto* list = form.findChild<QListWidget*>("ListBoxMove");
  ASSERT_TRUE(form.LoadMove(mail.string())) << (form.messages.empty() ? "" : form.messages[0].toStdString());
  EXPECT_EQ(form.gameName(), "small");
  EXPECT_EQ(form.raceName(), "Vorlons");
  EXPECT_EQ(form.password(), "P1283064272");
  // Every order of the mail, shown as a sentence; the password masked.
  const std::vector<std::string> shown = Shown(list);
  ASSERT_EQ(shown.size(), 20u);
  // The header row never shows the password in clear.
  EXPECT_EQ(shown[0].find("P1283064272"), std::string::npos);
  EXPECT_EQ(shown[1], "Set production of planet 3 to CARGO");
  EXPECT_EQ(shown[18], "Load cargo GOLD onto all ships of group 1");

  // The check finds what the server refused ("l 1 GOLD") and nothing else.
  // (Group 1 is no cargo ship either.)
  EXPECT_EQ(form.CheckMove().Lines(),
            (std::vector<std::string>{
                "Error in line \"Load cargo GOLD onto all ships of group 1\": Cargo type does not exists.",
                "Error in load command for group 1: Group is already fully loaded.",
                "Error in line \"Load cargo GOLD onto all ships of group 1\":", "   Group contains no cargo ships."}));

  // Saved in the editor's own form, every line in CR LF, and loaded back alike.
  ASSERT_TRUE(form.Save());
  const std::string saved = FileBytes(mail);
  EXPECT_EQ(saved.rfind("#GALAXY small Vorlons P1283064272\r\nP 3 CARGO\r\nP 2 Colony\r\nS 2 9 1", 0), 0u) << saved;
  // Equal counts of LF and CR show that every line end became CR LF.
  EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), std::count(saved.begin(), saved.end(), '\r'));
  ASSERT_TRUE(form.LoadMove(mail.string()));
  // Loading the saved file back shows the same rows as the mail did.
  EXPECT_EQ(Shown(list), shown);
}

TEST(FormMove, AnLFOnlyOrderFileLoadsAllItsOrders) {
  omtest::TempDir dir;
  const fs::path file = dir.path() / "unix.mov";
  ASSERT_TRUE(WriteFileAtomically(file.string(), "#GALAXY Andromeda Humans pw\nX 7\nS 12 Mars\n#END\n"));
  TurnData turn;
  turn.OwnRaceName = "Humans";
  TestFormMove form(turn);
  // LF-only line ends still split into all four lines. The password is read as "pw" with no
  // carriage return left on it.
  ASSERT_TRUE(form.LoadMove(file.string()));
  EXPECT_EQ(form.password(), "pw");
  EXPECT_EQ(Shown(form.findChild<QListWidget*>("ListBoxMove")),
            (std::vector<std::string>{"#Galaxy game: Andromeda, racename: Humans, password: **",
                                      "Scrap all ships of group 7", "Send group 12 to planet Mars ", "#End"}));
}
