// The "Move Editor" window: the move of the next turn as letter commands or
// English sentences, with the header edits, the command catalogue, the line
// handlers and the "Move" menu (new, load, save, clipboard).
#pragma once

#include <QMainWindow>
#include <QMessageBox>
#include <QStringList>
#include <array>
#include <functional>
#include <string>

#include "BulkOrders.h"
#include "Move.h"
#include "MoveCheckerFindings.h"
#include "TurnData.h"

class QAction;
class QMenu;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace om {

// Opens the command dialogs for the catalogue buttons and the edit button;
// attached by the command dispatch. Without one those buttons stay disabled.
class CommandDispatcher {
 public:
  virtual ~CommandDispatcher() = default;
  virtual void OpenCommandDialog(bool IsNew, int Cmd, const std::string& A, const std::string& B, bool AutoOK) {
    (void)IsNew;
    (void)Cmd;
    (void)A;
    (void)B;
    (void)AutoOK;
  }
};

class TFormMove : public QMainWindow, public BulkOrders {
  Q_OBJECT
 public:
  explicit TFormMove(TurnData& turn, QWidget* parent = nullptr);

  // The three header edits and the start folder, kept by the configuration.
  void setGameName(const std::string& s);
  void setRaceName(const std::string& s);
  void setPassword(const std::string& s);
  std::string gameName() const;
  std::string raceName() const;
  std::string password() const;
  void setMoveEditorInitialDir(const std::string& dir) { initialDir_ = dir; }
  const std::string& moveEditorInitialDir() const { return initialDir_; }

  // Other parts of the editor attach here.
  void setHooks(MoveHooks* hooks);
  void setCommandDispatcher(CommandDispatcher* dispatcher);
  // Opens the dialog of a command (or writes an order that needs none), for
  // the catalogue buttons and the popup menus: IsNew false edits the selected
  // line; Cmd -1 is the catalogue's selected entry, else a natural number.
  void OpenCommandDialog(bool IsNew, int Cmd, const std::string& A = {}, const std::string& B = {},
                         bool AutoOK = false);

  // The move and where it was loaded from or saved to.
  Move& move() { return move_; }
  const Move& move() const { return move_; }
  const std::string& moveFileName() const { return moveFileName_; }
  bool naturalDisplay() const { return move_.natural; }
  // Switches "Display move as"; false (and the old form kept) when a line
  // could not be translated.
  bool setNaturalDisplay(bool natural);
  // "Display commands as": the catalogue in natural or raw names.
  void setRawCatalogue(bool raw);
  bool rawCatalogue() const;
  // The command number of the selected catalogue entry, in the numbering the
  // catalogue shows (natural, or raw when rawCatalogue()); -1 for none. It is
  // read through the list that filled the catalogue.
  int selectedCatalogueCommand() const;

  // Shows the move and the catalogue again (after a turn change).
  void refresh();
  void refreshMove();
  void RebuildCatalogue();
  // Widens the window (up to the screen's width) until the catalogue shows its lines whole.
  void FitCatalogueWidth();

  void NewMove();
  bool LoadMove(const std::string& FileName);
  bool LoadMoveFromText(const std::string& Text);  // the clipboard's text
  bool Save();
  bool SaveAs(const std::string& FileName);
  bool PutToClipboard();
  bool GetFromClipboard();
  bool LoadMostRecentFile();

  // Where the next order goes: below, above or (neither) in place of the
  // selected line.
  void setInsertFlags(bool above, bool below);
  void selectLine(int index);
  int selectedLine() const { return move_.selected; }
  AddResult AddCommand(int ListMode, int Cmd, const std::string& P1, const std::string& P2 = {},
                       const std::string& P3 = {}, const std::string& P4 = {}, const std::string& P5 = {},
                       const std::string& P6 = {});
  void InsertMoveLine(const std::string& Line);
  // One option line per switch that NewOptions changes against the report's.
  void AddOptionChanges(const optiontype& NewOptions);

  // "Check Move": the findings of the check of the whole move. None: the
  // information box "Move seems to be correct."; else moveChecked is sent.
  Findings CheckMove();

  // The tools that write many orders at once put them here: each below the
  // one before, natural command numbers, refusals shown as by AddCommand.
  void InsertBelow() override { setInsertFlags(false, true); }
  bool Add(int Cmd, const std::array<std::string, 6>& P) override;
  // "Create automatically": "Develop planets ...", "Scan area...", and
  // "Send all groups from planet ..." (mode 1) / "Intercept planet from
  // planet ..." (mode 2) open these windows from now on.
  void AttachCreateAutomatically(std::function<void()> develop, std::function<void()> scanArea,
                                 std::function<void(int Mode)> sendGroups);

  // Menu items whose work other parts of the editor attach (disabled until then).
  QAction* menuItemDevelope() const { return menuItemDevelope_; }
  QAction* menuItemInterceptPlanet() const { return menuItemInterceptPlanet_; }
  QAction* menuItemScanArea() const { return menuItemScanArea_; }
  QAction* menuItemSendGroups() const { return menuItemSendGroups_; }
  QAction* menuItemCheckMove() const { return menuItemCheckMove_; }
  QAction* menuItemRecalculateETAs() const { return menuItemRecalculateETAs_; }
  QAction* menuItemRecalculateETAsautomatically() const { return menuItemRecalculateAuto_; }
  QAction* menuItemSave() const { return menuItemSave_; }
  QAction* menuItemReload() const { return menuItemReload_; }

 signals:
  void shown();   // the main window disables its Move Editor button
  void closed();  // ... and enables it again
  // The findings of "Check Move", one line each, for the result window
  // (caption "Check move result").
  void moveChecked(const QStringList& findings);

 protected:
  // Message boxes and file dialogs; tests answer them without a screen.
  virtual void showMessage(QMessageBox::Icon icon, const QString& text);
  virtual bool askYesNo(QMessageBox::Icon icon, const QString& text,
                        QMessageBox::StandardButton defaultButton = QMessageBox::Yes);
  virtual QString chooseOpenFile();
  virtual QString chooseSaveFile();

  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildWindow();
  void buildMenu();
  MoveHeader edits() const;
  void UpdateHeaderLine();
  void setLoadedFile(const std::string& FileName);
  bool saveTo(const std::string& FileName);
  bool fileText(std::string& text, const QString& Addendum);
  bool applyLoad(const std::vector<std::string>& lines);
  void recalc(int from);
  void requireSelection(bool (Move::*handler)());

  void menuItemNewClick();
  void menuItemLoadClick();
  void menuItemReloadClick();
  void menuItemSaveAsClick();
  void ButtonDeleteClick();
  void ListBoxMoveClick(int row);
  void RadioGroupDisplayClick(int id);
  void ButtonInsertClick(bool above, bool below, bool isNew);

  TurnData& turn_;
  Move move_;
  std::string moveFileName_;
  std::string initialDir_;
  MoveHooks* hooks_ = nullptr;
  CommandDispatcher* dispatcher_ = nullptr;
  bool refreshing_ = false;
  std::vector<uint8_t> catalogue_;  // command numbers of ListBoxCommands' entries

  QLabel* LabelListBox_ = nullptr;
  QListWidget* ListBoxCommands_ = nullptr;
  QGroupBox* RadioGroupCommands_ = nullptr;
  QButtonGroup* commandsGroup_ = nullptr;
  QLineEdit* EditGameName_ = nullptr;
  QLineEdit* EditRaceName_ = nullptr;
  QLineEdit* EditPassword_ = nullptr;
  QPushButton* ButtonAbove_ = nullptr;
  QPushButton* ButtonBelow_ = nullptr;
  QPushButton* ButtonEdit_ = nullptr;
  QPushButton* ButtonMinus_ = nullptr;
  QPushButton* ButtonPlus_ = nullptr;
  QPushButton* ButtonDelete_ = nullptr;
  QGroupBox* RadioGroupDisplay_ = nullptr;
  QButtonGroup* displayGroup_ = nullptr;
  QLabel* LabelMove_ = nullptr;
  QListWidget* ListBoxMove_ = nullptr;

  QMenu* menuCreateAutomatically_ = nullptr;
  QAction* menuItemDevelope_ = nullptr;
  QAction* menuItemInterceptPlanet_ = nullptr;
  QAction* menuItemScanArea_ = nullptr;
  QAction* menuItemSendGroups_ = nullptr;
  QAction* menuItemRecalculateETAs_ = nullptr;
  QAction* menuItemRecalculateAuto_ = nullptr;
  QAction* menuItemCheckMove_ = nullptr;
  QAction* menuItemSave_ = nullptr;
  QAction* menuItemReload_ = nullptr;
};

}  // namespace om
