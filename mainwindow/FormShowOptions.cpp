/*
 * The "Game options" window. GameOptionSwitches maps each boolean field of optiontype to a check
 * box, a label and the option keyword. The constructor creates one check box and label per table
 * entry, keeping the same index in checkBoxes_ and labels_, then places them into four group boxes
 * by suffix. ShowOptionsDialog chooses read-only or editable mode, disables the linked controls
 * and fills everything from an optiontype. In editable mode, OK reads the controls back into a
 * fresh optiontype and emits OptionChangesAccepted. Every way of closing re-enables the linked
 * controls, and the fixed window size is recomputed whenever the layout asks for it.
 */
#include "FormShowOptions.h"
#include "WindowPlacement.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "HelpSystem.h"
#include "Numbers.h"
#include "TextRoutines.h"

namespace om {

namespace {
using O = optiontype;
}

// The table order sets the index of each check box and label. The 29 entries match
// GameOptionSwitchCount, and each suffix is placed exactly once by the section calls in the
// constructor. Forecast and Longforecast are the two entries whose labelName is not Label plus the
// suffix. A null backText means the label returns to firstText.
const std::array<GameOptionSwitch, GameOptionSwitchCount> GameOptionSwitches = {{
    {&O::map, "Map", "LabelMap", "map", "enable map printing", nullptr},
    {&O::smartmap, "Smartmap", "LabelSmartmap", "smartmap", "print smart map (uses more symbols than the default)",
     nullptr},
    {&O::unknown, "Unknown", "LabelUnknown", "unknown", "print 'Unknown planet' section, even if no map is printed",
     nullptr},
    {&O::production, "Production", "LabelProduction", "production", "print 'Ships in Production' section",
     "print 'Ships in production' section"},
    {&O::techprod, "Techprod", "LabelTechprod", "techprod",
     "show partial techs in 'Ships In Production' section as additional columns", nullptr},
    {&O::techs, "Techs", "LabelTechs", "techs", "show tech levels instead of effective numbers in the groups section",
     "show tech levels instead of effective numbers in the group section"},
    {&O::sortgroups, "Sortgroups", "LabelSortgroups", "sortgroups", "sort groups by planets", nullptr},
    {&O::sortplanets, "Sortplanets", "LabelSortplanets", "sortplanets", "sort planets by industry value",
     "sort planets by industrie value"},
    {&O::longbattle, "Longbattle", "LabelLongbattle", "longbattle", "print blow-by-blow battle listings",
     "print blow-by-blow battle listing"},
    {&O::battlesum, "Battlesum", "LabelBattlesum", "battlesum", "print battle summary", nullptr},
    {&O::battlemass, "Battlemass", "LabelBattlemass", "battlemass", "print battle mass chart", nullptr},
    {&O::forecast, "Forecast", "LabelForecast1", "forecast", "return a forecast", nullptr},
    {&O::longforecast, "Longforecast", "LabelLongForecast", "longforecast",
     "enables full reports in forecasts (full reports must also be enabled)", nullptr},
    {&O::fullreport, "Fullreport", "LabelFullreport", "fullreport", "enables full reports", nullptr},
    {&O::techplus, "Techplus", "LabelTechplus", "techplus",
     "print additional tech information in the 'Status of players' section", nullptr},
    {&O::fulltype, "Fulltype", "LabelFulltype", "fulltype", "print additional information in the 'Ship Type' section",
     nullptr},
    {&O::autounload, "Autounload", "LabelAutounload", "autounload", "unload all cargo at all planets that you own",
     nullptr},
    {&O::upgradecost, "Upgradecost", "LabelUpgradecost", "upgradecost", "print upgrade cost in your groups sections",
     "print upgrade cost in your group sections"},
    {&O::twospace, "Twospace", "LabelTwospace", "twospace",
     "use 2 spaces instead of 1 to separate fields in the report",
     "use 2 spaces instaed of 1 to separate fields in the report"},
    {&O::unsafemax, "Unsafemax", "LabelUnsafemax", "unsafemax",
     "keyword MAX refer to the highest numbered group, that is not in hyperspace and which has ships", nullptr},
    {&O::unsafebreak, "Unsafebreak", "LabelUnsafebreak", "unsafebreak", "allow break off all ships from a group",
     nullptr},
    {&O::shortint, "Shortint", "LabelShortint", "shortint",
     "change intercepts to work on systems within a single turn's range, instead of two turns", nullptr},
    {&O::showfrom, "Showfrom", "LabelShowfrom", "showfrom",
     "for groups in hyperspace: instead of showing the target systems name, show the number of system of origin",
     nullptr},
    {&O::bombsum, "Bombsum", "LabelBombsum", "bombsum", "print an overall summary of all bombings you saw", nullptr},
    {&O::sysmass, "Sysmass", "LabelSysmass", "sysmass",
     "shows the number of ships, mass and techmass of all groups at a system (only affects full reports)",
     "shows all number of ships, mass and techmass of all groups at a system (only affects full reports)"},
    {&O::cartesian, "Cartesian", "LabelCartesian", "cartesian", "use cartesian co-ordinates", nullptr},
    {&O::pedantic, "Pedantic", "LabelPedantic", "pedantic",
     "give warnings, if syntactically correct commands may be wrong", nullptr},
    {&O::showopts, "Showoptions", "LabelShowoptions", "showopts", "show the current option settings", nullptr},
    {&O::stats, "Stats", "LabelStats", "stats",
     "shows cargo ship capacity and stockpiles as well as tech level info of your groups", nullptr},
}};

namespace {

// This is a linear search for an exact, whole-string suffix match; it returns -1 when no entry has
// that suffix.
int IndexOf(const char* suffix) {
  for (int i = 0; i < GameOptionSwitchCount; ++i)
    if (std::string_view(GameOptionSwitches[static_cast<size_t>(i)].suffix) == suffix) return i;
  return -1;
}

}  // namespace

TFormShowOptions::TFormShowOptions(QWidget* parent) : QDialog(parent) {
  setObjectName("FormShowOptions");
  setWindowTitle("Game options");
  StayAboveOwner(this);
  setModal(false);
  SetHelpContext(this, 600);

  // Controls are created in table order, so checkBoxes_[i] and labels_[i] always belong to
  // GameOptionSwitches[i].
  for (int i = 0; i < GameOptionSwitchCount; ++i) {
    const GameOptionSwitch& s = GameOptionSwitches[static_cast<size_t>(i)];
    auto* box = new QCheckBox(this);
    box->setObjectName(QString("CheckBox") + s.suffix);
    auto* label = new QLabel(s.firstText, this);
    label->setObjectName(s.labelName);
    // The label is made the check box's buddy.
    label->setBuddy(box);
    checkBoxes_[static_cast<size_t>(i)] = box;
    labels_[static_cast<size_t>(i)] = label;
  }
  Labelversion = new QLabel(this);
  Labelversion->setObjectName("Labelversion");
  Labelversion->setTextFormat(Qt::PlainText);  // the version word comes from the report
  EditXcenter = new QLineEdit(this);
  EditXcenter->setObjectName("EditXcenter");
  EditYcenter = new QLineEdit(this);
  EditYcenter->setObjectName("EditYcenter");
  EditForecastTurnNumber = new QLineEdit(this);
  EditForecastTurnNumber->setObjectName("EditForecastTurnNumber");
  EditForecastTurnNumber->setMaximumWidth(50);
  LabelXcenter = new QLabel("X center:", this);
  LabelYcenter = new QLabel("Y center:", this);
  LabelForecastTurn = new QLabel(", optional argument: turn number", this);
  // The two centre edits are narrower than the forecast turn edit.
  for (QLineEdit* e : {EditXcenter, EditYcenter}) e->setMaximumWidth(70);

  // Each section is a group box with a two-column grid: the check box in column 0 and the
  // word-wrapped label in column 1, which takes the spare width. Suffixes must match a table
  // suffix exactly. The Forecast row instead puts its label, the turn caption and the turn edit on
  // one line. The grid is returned too, so the caller can add rows.
  auto section = [this](const char* title, std::initializer_list<const char*> suffixes) {
    auto* group = new QGroupBox(title, this);
    group->setMinimumWidth(480);
    auto* grid = new QGridLayout(group);
    grid->setColumnStretch(1, 1);
    grid->setVerticalSpacing(2);
    int row = 0;
    for (const char* suffix : suffixes) {
      const int i = IndexOf(suffix);
      grid->addWidget(checkBoxes_[static_cast<size_t>(i)], row, 0);
      if (std::string_view(suffix) == "Forecast") {
        auto* line = new QHBoxLayout;
        line->addWidget(labels_[static_cast<size_t>(i)]);
        line->addWidget(LabelForecastTurn);
        line->addWidget(EditForecastTurnNumber);
        line->addStretch();
        grid->addLayout(line, row, 1);
      } else {
        labels_[static_cast<size_t>(i)]->setWordWrap(true);
        grid->addWidget(labels_[static_cast<size_t>(i)], row, 1);
      }
      ++row;
    }
    return std::make_pair(group, grid);
  };

  auto [mapGroup, mapGrid] = section("Map options:", {"Map", "Smartmap", "Cartesian"});
  auto* centre = new QHBoxLayout;
  centre->addWidget(LabelXcenter);
  centre->addWidget(EditXcenter);
  centre->addSpacing(12);
  centre->addWidget(LabelYcenter);
  centre->addWidget(EditYcenter);
  centre->addStretch();
  // The map section's three switches fill rows 0 to 2, so the centre row goes into row 3 and spans
  // both columns.
  mapGrid->addLayout(centre, 3, 0, 1, 2);
  auto [battleGroup, battleGrid] = section("Battle options:", {"Longbattle", "Battlesum", "Battlemass"});
  auto [infoGroup, infoGrid] =
      section("Options, which give additional information:",
              {"Fulltype", "Techplus", "Bombsum", "Production", "Techprod", "Showoptions", "Fullreport",
               "Upgradecost", "Sysmass", "Stats"});
  auto [miscGroup, miscGrid] =
      section("Misc options:", {"Twospace", "Unsafemax", "Unsafebreak", "Showfrom", "Pedantic", "Shortint",
                                "Unknown", "Autounload", "Sortgroups", "Sortplanets", "Techs", "Forecast",
                                "Longforecast"});
  (void)battleGrid, (void)infoGrid, (void)miscGrid;

  // Only one OK is ever visible. OK1, shown in editable mode, emits the changes before closing.
  // OK2, shown read-only, just closes.
  ButtonOK1 = new QPushButton("OK", this);
  ButtonOK1->setObjectName("ButtonOK1");
  ButtonStandard = new QPushButton("Standard", this);
  ButtonStandard->setObjectName("ButtonStandard");
  ButtonOK2 = new QPushButton("OK", this);
  ButtonOK2->setObjectName("ButtonOK2");
  ButtonCancel = new QPushButton("Cancel", this);
  ButtonCancel->setObjectName("ButtonCancel");
  CheckBoxLabelSwitch = new QCheckBox("raw option labels", this);
  CheckBoxLabelSwitch->setObjectName("CheckBoxLabelSwitch");

  auto* columns = new QGridLayout;
  columns->addWidget(mapGroup, 0, 0);
  columns->addWidget(battleGroup, 0, 1);
  columns->addWidget(infoGroup, 1, 0);
  columns->addWidget(miscGroup, 1, 1);
  columns->setColumnStretch(0, 1);
  columns->setColumnStretch(1, 1);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(CheckBoxLabelSwitch);
  bottom->addStretch();
  bottom->addWidget(ButtonOK1);
  bottom->addWidget(ButtonStandard);
  bottom->addWidget(ButtonOK2);
  bottom->addWidget(ButtonCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Labelversion);
  layout->addLayout(columns);
  layout->addLayout(bottom);
  // The window is not yet visible, so the size is exactly what the layout needs.
  FitFixedSize();

  connect(ButtonOK1, &QPushButton::clicked, this, &TFormShowOptions::ButtonOK1Click);
  connect(ButtonOK2, &QPushButton::clicked, this, &QDialog::accept);
  connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(ButtonStandard, &QPushButton::clicked, this, &TFormShowOptions::ButtonStandardClick);
  connect(CheckBoxLabelSwitch, &QCheckBox::clicked, this, &TFormShowOptions::CheckBoxLabelSwitchClick);
}

void TFormShowOptions::SetLinkedControls(QAction* showOptionsCommand, QWidget* moveEditor) {
  showOptionsCommand_ = showOptionsCommand;
  moveEditor_ = moveEditor;
}

// The show command stays disabled while the window is open, and the move editor while options are
// being edited. Reenable undoes both when the window closes. Because both are QPointers, they read
// as null once their objects are deleted, and the checks skip them.
void TFormShowOptions::ShowOptionsDialog(const optiontype& Options, bool Editable) {
  if (showOptionsCommand_) showOptionsCommand_->setEnabled(false);
  if (Editable && moveEditor_) moveEditor_->setEnabled(false);
  OptionsEditable = Editable;
  for (QCheckBox* box : checkBoxes_) box->setEnabled(Editable);
  EditXcenter->setEnabled(Editable);
  EditYcenter->setEnabled(Editable);
  EditForecastTurnNumber->setEnabled(Editable);
  ButtonOK1->setVisible(Editable);
  ButtonStandard->setVisible(Editable);
  ButtonCancel->setVisible(Editable);
  EditForecastTurnNumber->setVisible(Editable);
  LabelForecastTurn->setVisible(Editable);
  ButtonOK2->setVisible(!Editable);
  (Editable ? ButtonOK1 : ButtonOK2)->setDefault(true);
  FillOptionControls(Options);
  show();
  raise();
  activateWindow();
}

void TFormShowOptions::RefreshOptions(const optiontype& Options) { FillOptionControls(Options); }

void TFormShowOptions::FillOptionControls(const optiontype& Options) {
  // The version word comes from the report; the label shows it as plain text.
  Labelversion->setText(QString::fromStdString("Game version: " + Options.version));
  for (int i = 0; i < GameOptionSwitchCount; ++i)
    checkBoxes_[static_cast<size_t>(i)]->setChecked(Options.*GameOptionSwitches[static_cast<size_t>(i)].field);
  EditXcenter->setText(QString::fromStdString(FormatFixed(Options.xcenter, 5, 2)));
  EditYcenter->setText(QString::fromStdString(FormatFixed(Options.ycenter, 5, 2)));
  // The turn edit always starts empty, which ReadOptionControls turns into forecastTurn 0.
  EditForecastTurnNumber->clear();
  // Activating the layout first lets the size hints reflect the new texts before the size is
  // fitted.
  layout()->activate();
  FitFixedSize();
}

// The needed size is the larger of the layout's size hint and its minimum. While the window is
// shown it also never gets smaller than it is. Example: current 600×400 and needed 580×420 give a
// fixed size of 600×420.
void TFormShowOptions::FitFixedSize() {
  const QSize needed = layout()->totalSizeHint().expandedTo(layout()->totalMinimumSize());
  setFixedSize(isVisible() ? size().expandedTo(needed) : needed);
}

bool TFormShowOptions::event(QEvent* e) {
  // The base class handles the event first, so the layout has been processed before the size is
  // fitted again.
  const bool handled = QDialog::event(e);
  // The contents changed (texts, letters, what is shown): the size follows.
  if (e->type() == QEvent::LayoutRequest) FitFixedSize();
  return handled;
}

optiontype TFormShowOptions::ReadOptionControls() const {
  // The record starts from the defaults, not from the options last shown. Fields without a
  // control, such as version, therefore come from DefaultGameOptions.
  optiontype o = DefaultGameOptions();
  for (int i = 0; i < GameOptionSwitchCount; ++i)
    o.*GameOptionSwitches[static_cast<size_t>(i)].field = checkBoxes_[static_cast<size_t>(i)]->isChecked();
  o.xcenter = TextToNumber(EditXcenter->text().toStdString());
  o.ycenter = TextToNumber(EditYcenter->text().toStdString());
  const std::string turn = EditForecastTurnNumber->text().toStdString();
  // An empty turn edit gives 0; any other text goes through TextToInteger.
  o.forecastTurn = turn.empty() ? 0 : TextToInteger(turn);
  return o;
}

void TFormShowOptions::ButtonOK1Click() {
  // In read-only mode OK1 is hidden, so the OptionsEditable test only guards the emit. accept()
  // reaches done(), which re-enables the linked controls.
  if (OptionsEditable) emit OptionChangesAccepted(ReadOptionControls());
  accept();
}

// Standard resets only the switches and the centre. The forecast turn edit and the version label
// keep their contents.
void TFormShowOptions::ButtonStandardClick() {
  const optiontype d = DefaultGameOptions();
  for (int i = 0; i < GameOptionSwitchCount; ++i)
    checkBoxes_[static_cast<size_t>(i)]->setChecked(d.*GameOptionSwitches[static_cast<size_t>(i)].field);
  EditXcenter->setText(QString::fromStdString(FormatFixed(d.xcenter, 5, 2)));
  EditYcenter->setText(QString::fromStdString(FormatFixed(d.ycenter, 5, 2)));
}

void TFormShowOptions::CheckBoxLabelSwitchClick() {
  const bool raw = CheckBoxLabelSwitch->isChecked();
  for (int i = 0; i < GameOptionSwitchCount; ++i) {
    const GameOptionSwitch& s = GameOptionSwitches[static_cast<size_t>(i)];
    // With raw labels on, each label shows the game's option keyword; with them off, it shows
    // backText if there is one, otherwise firstText.
    labels_[static_cast<size_t>(i)]->setText(raw ? s.raw : (s.backText ? s.backText : s.firstText));
  }
  LabelXcenter->setText(raw ? "xcenter" : "X center");
  LabelYcenter->setText(raw ? "ycenter" : "Y center");
}

// Both linked controls are enabled whenever they are set, whichever mode the window was shown in.
void TFormShowOptions::Reenable() {
  if (showOptionsCommand_) showOptionsCommand_->setEnabled(true);
  if (moveEditor_) moveEditor_->setEnabled(true);
}

// Closing by the window frame goes through closeEvent.
void TFormShowOptions::closeEvent(QCloseEvent* event) {
  Reenable();
  QDialog::closeEvent(event);
}

// OK, Cancel and Escape go through done(). Together with closeEvent, every close re-enables the
// linked controls.
void TFormShowOptions::done(int result) {
  Reenable();
  QDialog::done(result);
}

}  // namespace om
