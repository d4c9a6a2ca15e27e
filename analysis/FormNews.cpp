/*
 * Shows a turn's news in a tab widget with nine tabs: messages and fleets in read-only text boxes,
 * battles in a list with a detail slider and a planet combo, four tables, and the full report as a
 * line list with a text-search menu. FormShow, run when the program shows the window, reads the
 * report texts again, refills every tab from t_ and hides the tabs that turn out empty. Clicks on
 * table rows, battle lines or the battle combo pass a planet name or id to the map host. Each
 * handler runs under RunGuarded, which reports errors through boxes_.
 */
#include "FormNews.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QShowEvent>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "AnalysisMapHost.h"
#include "FormTextSearch.h"
#include "HelpSystem.h"
#include "MessageBoxes.h"
#include "NewsTables.h"
#include "QtGridFill.h"
#include "QtPopupMenuOM.h"
#include "QtTextLines.h"
#include "TextRoutines.h"
#include "WidgetStringGridOM.h"
#include "WindowPlacement.h"

namespace om {

namespace {

// Every text box is read-only, unwrapped, monospaced and always has its vertical scroll bar.
QPlainTextEdit* MakeMemo(const char* name, QWidget* parent) {
  auto* m = new QPlainTextEdit(parent);
  m->setObjectName(QString::fromLatin1(name));
  m->setReadOnly(true);
  m->setLineWrapMode(QPlainTextEdit::NoWrap);
  m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  m->setFont(CourierFont(9));
  return m;
}

// Report text is other players' text: shown as it stands, never as markup.
void SetMemoLines(QPlainTextEdit* memo, const std::vector<std::string>& lines) {
  QStringList screen;
  screen.reserve(static_cast<qsizetype>(lines.size()));
  for (const std::string& l : lines) screen << LineToScreen(l);
  memo->setPlainText(screen.join(QLatin1Char('\n')));
}

// The content takes all the stretch; the optional top widget keeps its own height above it.
QWidget* MakeTab(const char* name, QWidget* content, QWidget* top = nullptr) {
  auto* tab = new QWidget;
  tab->setObjectName(QString::fromLatin1(name));
  auto* layout = new QVBoxLayout(tab);
  layout->setContentsMargins(2, 2, 2, 2);
  if (top) layout->addWidget(top);
  layout->addWidget(content, 1);
  return tab;
}

TStringGridOM* MakeGrid(const char* name) {
  auto* g = new TStringGridOM;
  g->setObjectName(QString::fromLatin1(name));
  return g;
}

}  // namespace

TFormNews::TFormNews(TurnData& turn, QWidget* parent)
    : QWidget(parent, Qt::Window), t_(turn), boxes_(&DefaultMessageBoxes()) {
  setObjectName(QStringLiteral("FormNews"));
  setWindowTitle(QStringLiteral("News"));
  StayAboveOwner(this);
  SetHelpContext(this, 340);
  resize(780, 500);

  PageControl = new QTabWidget(this);
  PageControl->setObjectName(QStringLiteral("PageControl"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(PageControl);

  // The text box is created without a parent; MakeTab's layout gives it one.
  MemoGlobalMessages = MakeMemo("MemoGlobalMessages", nullptr);
  TabSheetGlobalMessages = MakeTab("TabSheetGlobalMessages", MemoGlobalMessages);
  MemoPersonalMessages = MakeMemo("MemoPersonalMessages", nullptr);
  TabSheetPersonalMessages = MakeTab("TabSheetPersonalMessages", MemoPersonalMessages);

  // Battles: the detail level and the planet to look at above the list.
  auto* battlePanel = new QWidget;
  auto* bp = new QHBoxLayout(battlePanel);
  bp->setContentsMargins(4, 2, 4, 2);
  bp->addWidget(new QLabel(QStringLiteral("Detail level")));
  TrackBarBattles = new QSlider(Qt::Horizontal);
  TrackBarBattles->setObjectName(QStringLiteral("TrackBarBattles"));
  // Three detail levels, 0 to 2; the value goes straight to BattleListLines.
  TrackBarBattles->setRange(0, 2);
  TrackBarBattles->setPageStep(1);
  TrackBarBattles->setTickPosition(QSlider::TicksBelow);
  TrackBarBattles->setFixedWidth(90);
  bp->addWidget(TrackBarBattles);
  bp->addSpacing(20);
  bp->addWidget(new QLabel(QStringLiteral("View battle at planet:")));
  ComboBoxBattles = new QComboBox;
  ComboBoxBattles->setObjectName(QStringLiteral("ComboBoxBattles"));
  ComboBoxBattles->setMinimumWidth(150);
  bp->addWidget(ComboBoxBattles);
  bp->addStretch(1);
  ListBoxBattles = new QListWidget;
  ListBoxBattles->setObjectName(QStringLiteral("ListBoxBattles"));
  ListBoxBattles->setFont(CourierFont(9));
  TabSheetBattles = MakeTab("TabSheetBattles", ListBoxBattles, battlePanel);

  LabelNotKnownBombings = new QLabel;
  LabelNotKnownBombings->setObjectName(QStringLiteral("LabelNotKnownBombings"));
  LabelNotKnownBombings->setTextFormat(Qt::PlainText);
  StringGridBombings = MakeGrid("StringGridBombings");
  TabSheetBombings = MakeTab("TabSheetBombings", StringGridBombings, LabelNotKnownBombings);

  StringGridIncomingGroups = MakeGrid("StringGridIncomingGroups");
  TabSheetIncomingGroups = MakeTab("TabSheetIncomingGroups", StringGridIncomingGroups);

  // Groups: the race and the kind of groups above the table.
  auto* groupsPanel = new QWidget;
  auto* gp = new QHBoxLayout(groupsPanel);
  gp->setContentsMargins(4, 2, 4, 2);
  gp->addWidget(new QLabel(QStringLiteral("Race:")));
  ComboBoxRace = new QComboBox;
  ComboBoxRace->setObjectName(QStringLiteral("ComboBoxRace"));
  ComboBoxRace->setMinimumWidth(150);
  gp->addWidget(ComboBoxRace);
  gp->addSpacing(20);
  auto* what = new QGroupBox(QStringLiteral("What groups to view?"));
  auto* wl = new QHBoxLayout(what);
  wl->setContentsMargins(6, 2, 6, 2);
  RadioButtonAll = new QRadioButton(QStringLiteral("all"));
  RadioButtonAll->setObjectName(QStringLiteral("RadioButtonAll"));
  RadioButtonMilitary = new QRadioButton(QStringLiteral("military"));
  RadioButtonMilitary->setObjectName(QStringLiteral("RadioButtonMilitary"));
  RadioButtonTransport = new QRadioButton(QStringLiteral("transport"));
  RadioButtonTransport->setObjectName(QStringLiteral("RadioButtonTransport"));
  RadioButtonAll->setChecked(true);
  for (QRadioButton* r : {RadioButtonAll, RadioButtonMilitary, RadioButtonTransport}) wl->addWidget(r);
  gp->addWidget(what);
  gp->addStretch(1);
  StringGridGroups = MakeGrid("StringGridGroups");
  TabSheetGroups = MakeTab("TabSheetGroups", StringGridGroups, groupsPanel);

  MemoFleets = MakeMemo("MemoFleets", nullptr);
  TabSheetFleets = MakeTab("TabSheetFleets", MemoFleets);

  StringGridStockpiles = MakeGrid("StringGridStockpiles");
  TabSheetStockpiles = MakeTab("TabSheetStockpiles", StringGridStockpiles);

  // Orders about the planets, fleets and groups the tables list; the
  // controls own their menus.
  for (TStringGridOM* g : {StringGridBombings, StringGridIncomingGroups, StringGridStockpiles})
    new TPopupMenuOM(t_, g, PopupKindPlanet, 0, 20);
  new TPopupMenuOM(t_, MemoFleets, PopupKindFleet, 0, 0);
  new TPopupMenuOM(t_, StringGridGroups, PopupKindGroup, 0, 20);

  // The model belongs to the form; the report list only shows it.
  reportModel_ = new TextLinesModel(this);
  ListBoxReport = new QListView;
  ListBoxReport->setObjectName(QStringLiteral("ListBoxReport"));
  ListBoxReport->setModel(reportModel_);
  ListBoxReport->setUniformItemSizes(true);
  ListBoxReport->setFont(CourierFont(9));
  ListBoxReport->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ListBoxReport->setSelectionMode(QAbstractItemView::SingleSelection);
  ListBoxReport->setContextMenuPolicy(Qt::CustomContextMenu);
  TabSheetReport = MakeTab("TabSheetReport", ListBoxReport);
  PopupMenuReport = new QMenu(this);
  PopupMenuReport->setObjectName(QStringLiteral("PopupMenuReport"));
  menuItemSearch = PopupMenuReport->addAction(QStringLiteral("Text search ..."));
  menuItemSearch->setObjectName(QStringLiteral("menuItemSearch"));

  // tabs_, captions and the visible array in UpdateTabs share one order, so a tab added or moved
  // must be changed in all three.
  tabs_ = {TabSheetGlobalMessages, TabSheetPersonalMessages, TabSheetBattles, TabSheetBombings, TabSheetIncomingGroups,
           TabSheetGroups,         TabSheetFleets,           TabSheetStockpiles, TabSheetReport};
  const char* captions[] = {"Global Messages", "Personal Messages", "Battles", "Bombings", "Incoming Groups",
                            "Groups",          "Fleets",            "Stockpiles", "Report"};
  for (size_t i = 0; i < tabs_.size(); ++i) PageControl->addTab(tabs_[i], QString::fromLatin1(captions[i]));

  // The incoming-groups table gets one more column than its headers; it is hidden and holds each
  // row's index into IncomingGroups.
  SetUpGrid(StringGridIncomingGroups, IncomingHeaders, 2, true, {0, 3, 4, 5});
  StringGridIncomingGroups->SetColCount(IncomingColumns + 1);
  StringGridIncomingGroups->setColumnHidden(IncomingIndexColumn, true);
  SetUpGrid(StringGridBombings, BombingHeaders, 0, true, {3, 4, 5, 6, 7, 8});
  SetUpGrid(StringGridStockpiles, StockpileHeaders, 0, true, {1, 2, 3});
  SetUpGrid(StringGridGroups, NewsGroupHeaders, 0, true, {0, 1, 4, 5, 6, 7, 9, 10, 11});

  // Wraps a handler so that it runs under RunGuarded with the current boxes_, which are read when
  // the signal fires.
  auto guarded = [this](auto action) {
    return [this, action] { RunGuarded(this, *boxes_, action); };
  };
  connect(ComboBoxRace, &QComboBox::activated, this, guarded([this] { ComboBoxRaceChange(); }));
  // toggled fires for the button turned off as well as the one turned on; only the latter refills
  // the table, so each switch refills it once.
  for (QRadioButton* r : {RadioButtonAll, RadioButtonMilitary, RadioButtonTransport})
    connect(r, &QRadioButton::toggled, this, [this, guarded](bool on) {
      if (on) guarded([this] { ComboBoxRaceChange(); })();
    });
  connect(TrackBarBattles, &QSlider::valueChanged, this, guarded([this] { TrackBarBattlesChange(); }));
  connect(ComboBoxBattles, &QComboBox::activated, this, guarded([this] { ComboBoxBattlesChange(); }));
  connect(ListBoxBattles, &QListWidget::itemClicked, this, guarded([this] { ListBoxBattlesClick(); }));
  connect(StringGridGroups, &QAbstractItemView::clicked, this, guarded([this] { StringGridGroupsClick(); }));
  connect(StringGridStockpiles, &QAbstractItemView::clicked, this, guarded([this] { StringGridStockpilesClick(); }));
  connect(StringGridBombings, &QAbstractItemView::clicked, this, guarded([this] { StringGridBombingsClick(); }));
  connect(StringGridIncomingGroups, &QAbstractItemView::clicked, this,
          guarded([this] { StringGridIncomingGroupsClick(); }));
  connect(menuItemSearch, &QAction::triggered, this, guarded([this] { menuItemSearchClick(); }));
  connect(ListBoxReport, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& pos) { PopupMenuReport->popup(ListBoxReport->viewport()->mapToGlobal(pos)); });
}

void TFormNews::setMessageBoxes(MessageBoxes* boxes) { boxes_ = boxes ? boxes : &DefaultMessageBoxes(); }

void TFormNews::setTextSearch(TFormTextSearch* search) { search_ = search; }

void TFormNews::ShowNews() { ShowCentred(this); }

void TFormNews::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (event->spontaneous()) return;
  // The window is filled first, because the column widths depend on the rows.
  RunGuarded(this, *boxes_, [&] { FormShow(); });
  // Opened wide enough for every column of its widest table; each table gets
  // the width of the tab page, less the page's margins.
  layout()->activate();
  const QWidget* page = PageControl->currentWidget();
  if (!page) return;
  const int tableWidth = page->width() - page->layout()->contentsMargins().left() - page->layout()->contentsMargins().right();
  // The window grows by the largest width any of the four tables lacks; 0 leaves it as it is.
  int extra = 0;
  for (const TStringGridOM* g : {StringGridIncomingGroups, StringGridBombings, StringGridGroups, StringGridStockpiles})
    extra = std::max(extra, MissingWidth(g, ColumnsWidth(g), tableWidth));
  Widen(this, extra);
}

void TFormNews::closeEvent(QCloseEvent* event) {
  opener_.WindowClosed();
  // The search window is closed only while it is searching this report list.
  if (search_ && search_->isVisible() && search_->targets(ListBoxReport)) search_->close();
  QWidget::closeEvent(event);
}

void TFormNews::FormShow() {
  opener_.WindowShown();
  for (TStringGridOM* g : {StringGridIncomingGroups, StringGridBombings, StringGridGroups, StringGridStockpiles})
    g->clearSelection();

  // A report that cannot be read again leaves its tabs empty; the tables
  // come from the turn already read and are filled all the same.
  std::string reportError;
  try {
    LoadReportTexts();
  } catch (const IoError& e) {
    // The error is kept and shown only after every table is filled, so a failed read still leaves
    // working tables.
    if (!t_.ReportName.empty()) reportError = e.what();  // before a game is loaded there is nothing to read
  }

  ComboBoxBattles->clear();
  battlePlanets_.clear();
  // battlePlanets_ holds one id per combo item, at the same index, for ComboBoxBattlesChange.
  for (const battleelement& b : t_.Battles) {
    battlePlanets_.push_back(PlanetIdForName(t_, b.planet));
    ComboBoxBattles->addItem(LineToScreen(battlePlanets_.back()));
  }
  // No planet is chosen until the user picks one.
  ComboBoxBattles->setCurrentIndex(-1);
  FillBattleList();

  ComboBoxRace->clear();
  for (const racegroupselement& rg : t_.GroupsByRace) ComboBoxRace->addItem(LineToScreen(rg.race));
  // The own race is chosen first; when it is not in the list nothing is chosen and the table is
  // filled for the empty text.
  ComboBoxRace->setCurrentIndex(ComboBoxRace->findText(LineToScreen(t_.OwnRaceName), Qt::MatchExactly));
  // With no races the groups table is emptied, so it shows nothing of the last turn.
  if (ComboBoxRace->count() == 0)
    FillGridRows<NewsGroupColumns>(StringGridGroups, {});
  else
    ComboBoxRaceChange();

  FillIncomingGroups();
  FillBombings();
  FillStockpiles();
  // Tabs are hidden only after everything is filled, since their visibility depends on the
  // contents.
  UpdateTabs();
  if (!reportError.empty()) boxes_->Error(this, QString::fromLocal8Bit(reportError));
}

void TFormNews::LoadReportTexts() {
  // The lists are emptied first, so a failed read leaves nothing of the last turn.
  reportModel_->setLines({});
  for (QPlainTextEdit* m : {MemoGlobalMessages, MemoPersonalMessages, MemoFleets}) m->clear();
  ReportTexts texts = om::LoadReportTexts(t_);
  SetMemoLines(MemoGlobalMessages, texts.GlobalMessages);
  SetMemoLines(MemoPersonalMessages, texts.PersonalMessages);
  SetMemoLines(MemoFleets, texts.Fleets);
  reportModel_->setLines(std::move(texts.Report));
}

// A tab is shown when it has content; a table counts as filled when its first data row has text in
// the checked column. The report tab is always shown. The current tab is kept while it stays
// visible, otherwise the report tab takes over.
void TFormNews::UpdateTabs() {
  QWidget* before = PageControl->currentWidget();
  auto hasLines = [](QPlainTextEdit* m) { return !m->document()->isEmpty(); };
  const bool visible[] = {hasLines(MemoGlobalMessages),
                          hasLines(MemoPersonalMessages),
                          ListBoxBattles->count() > 0,
                          !StringGridBombings->Cell(0, 1).empty(),
                          !StringGridIncomingGroups->Cell(0, 1).empty(),
                          !StringGridGroups->Cell(1, 1).empty(),
                          hasLines(MemoFleets),
                          !StringGridStockpiles->Cell(0, 1).empty(),
                          true};
  for (size_t i = 0; i < tabs_.size(); ++i) PageControl->setTabVisible(static_cast<int>(i), visible[i]);
  // A missing current page gives -1 here, which also falls back to the report tab.
  const int was = PageControl->indexOf(before);
  if (was < 0 || !visible[was])
    PageControl->setCurrentWidget(TabSheetReport);
  else
    PageControl->setCurrentIndex(was);
}

void TFormNews::FillBattleList() {
  ListBoxBattles->clear();
  // The lines are kept so that a row number can be turned back into its planet.
  battleLines_ = BattleListLines(t_, TrackBarBattles->value());
  for (const std::string& line : battleLines_) ListBoxBattles->addItem(LineToScreen(line));
}

void TFormNews::ShowBattlePlanet(int Index) {
  // Out-of-range rows, such as -1 when nothing is selected, are ignored, as are lines that name no
  // planet.
  if (Index < 0 || Index >= static_cast<int>(battleLines_.size())) return;
  const std::string planet = BattleLinePlanet(battleLines_[static_cast<size_t>(Index)]);
  if (!planet.empty()) SelectPlanet(planet);
}

void TFormNews::TrackBarBattlesChange() {
  // A new detail level changes the lines, so the planet choice and the list selection no longer
  // apply.
  ComboBoxBattles->setCurrentIndex(-1);
  ListBoxBattles->clearSelection();
  FillBattleList();
}

void TFormNews::ComboBoxBattlesChange() {
  const int entry = ComboBoxBattles->currentIndex();
  if (entry < 0 || entry >= static_cast<int>(battlePlanets_.size())) return;
  // Finds the battle's line in the current list; at a detail level where the planet has no line,
  // nothing happens.
  const int found = FindBattleLine(battleLines_, battlePlanets_[static_cast<size_t>(entry)]);
  if (found < 0) return;
  ListBoxBattles->setCurrentRow(found);
  // The battle's line is brought to the top of the list before its planet is shown on the map.
  ListBoxBattles->scrollToItem(ListBoxBattles->item(found), QAbstractItemView::PositionAtTop);
  ShowBattlePlanet(found);
}

void TFormNews::ListBoxBattlesClick() { ShowBattlePlanet(ListBoxBattles->currentRow()); }

void TFormNews::ComboBoxRaceChange() {
  // The radio buttons exclude each other, so at most one of the checks below matches.
  GroupFilter filter = GroupFilter::All;
  if (RadioButtonMilitary->isChecked()) filter = GroupFilter::Military;
  if (RadioButtonTransport->isChecked()) filter = GroupFilter::Transport;
  FillGridRows(StringGridGroups, NewsGroupRows(t_, ScreenToBytes(ComboBoxRace->currentText()), filter));
}

void TFormNews::FillIncomingGroups() {
  // Each row ends with its position in IncomingGroups as text, so a click finds its group from the
  // hidden column rather than from the row number.
  std::vector<std::array<std::string, IncomingColumns + 1>> rows;
  for (size_t i = 0; i < t_.IncomingGroups.size(); ++i) {
    const IncomingRow cells = IncomingGroupRow(t_.IncomingGroups[i]);
    std::array<std::string, IncomingColumns + 1> row;
    std::copy(cells.begin(), cells.end(), row.begin());
    row[IncomingIndexColumn] = std::to_string(i);
    rows.push_back(std::move(row));
  }
  FillGridRows(StringGridIncomingGroups, rows);
}

void TFormNews::FillBombings() {
  const BombingTable table = BombingRows(t_);
  FillGridRows(StringGridBombings, table.Rows);
  LabelNotKnownBombings->setText(QString::fromLatin1(table.Label));
}

void TFormNews::FillStockpiles() { FillGridRows(StringGridStockpiles, StockpileRows(t_)); }

void TFormNews::SelectPlanet(const std::string& NameOrId) {
  // Until a map host is set, clicks select nothing.
  if (map_) map_->SelectPlanetByName(NameOrId);
}

void TFormNews::StringGridGroupsClick() {
  // Row 0 holds the headers; an empty first data row means an empty table, so nothing is selected.
  // Column 12 of a group row holds its planet.
  if (StringGridGroups->Cell(1, 1).empty() || StringGridGroups->Row() < 1) return;
  SelectPlanet(StringGridGroups->Cell(12, StringGridGroups->Row()));
}

void TFormNews::StringGridStockpilesClick() {
  if (StringGridStockpiles->Cell(0, 1).empty() || StringGridStockpiles->Row() < 1) return;
  SelectPlanet(StringGridStockpiles->Cell(0, StringGridStockpiles->Row()));
}

void TFormNews::StringGridBombingsClick() {
  if (StringGridBombings->Cell(0, 1).empty() || StringGridBombings->Row() < 1) return;
  SelectPlanet(StringGridBombings->Cell(0, StringGridBombings->Row()));
}

void TFormNews::StringGridIncomingGroupsClick() {
  const int row = StringGridIncomingGroups->Row();
  if (StringGridIncomingGroups->Cell(0, 1).empty() || row < 1) return;
  const std::string& index = StringGridIncomingGroups->Cell(IncomingIndexColumn, row);
  if (index.empty()) return;
  // The hidden column holds the position written by FillIncomingGroups; it is checked against the
  // current list before use.
  const size_t i = std::stoul(index);
  if (i >= t_.IncomingGroups.size()) return;
  int planet = -1;
  // MarkIncomingGroup reports through planet where the group is; the map shows it only when
  // marking succeeded and a host is set.
  if (MarkIncomingGroup(t_, t_.IncomingGroups[i], planet) && map_) map_->ShowIncomingGroup(planet);
}

void TFormNews::menuItemSearchClick() {
  // Without a search window the menu item does nothing.
  if (search_) search_->ShowForTarget(ListBoxReport);
}

}  // namespace om
