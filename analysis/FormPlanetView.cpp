/*
 * Builds and drives the fixed-size "Planet View" dialog: one planet's name, position, owner, four
 * editable values and the production figures derived from them. ShowPlanetInPlanetView looks up a
 * planet of the turn and fills the widgets from PlanetViewTextsFor. Typing in a value edit
 * re-previews the figures. Leaving an edit, or pressing "Accept values", checks that its text is a
 * number. Acceptance passes the shown position, the owner text and the four edits to
 * AcceptPlanetValues with the host. checking_ is raised while an error box is open and is passed
 * to CheckOnLeaving with every event of a value edit.
 */
#include "FormPlanetView.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <algorithm>

#include "HelpSystem.h"
#include "QtDialogButtons.h"
#include "QtLatin1.h"
#include "QtSortedItems.h"
#include "QtValueEdits.h"
#include "TextRoutines.h"
#include "WindowPlacement.h"

namespace om {

namespace {

// Qt::PlainText makes a planet or owner name containing markup characters show literally instead
// of being read as rich text.
QLabel* PlainLabel(const char* text, QWidget* parent, const char* name = nullptr) {
  auto* l = new QLabel(Latin1Text(text), parent);
  if (name) l->setObjectName(Latin1Text(name));
  l->setTextFormat(Qt::PlainText);
  return l;
}

}  // namespace

// host_ starts at the form's own defaultHost_, so ButtonOKClick has a host to pass even when
// SetMainWindow is never called.
TFormPlanetView::TFormPlanetView(TurnData& turn, MessageBoxes& boxes, QWidget* parent)
    : QWidget(parent, Qt::Dialog), t_(turn), boxes_(boxes), host_(&defaultHost_) {
  setObjectName("FormPlanetView");
  setWindowTitle("Planet View");
  setWindowFlags(windowFlags() | Qt::MSWindowsFixedSizeDialogHint);
  StayAboveOwner(this);
  SetHelpContext(this, 310);

  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(10, 10, 10, 10);
  grid->setHorizontalSpacing(8);
  grid->setVerticalSpacing(4);
  int row = 0;
  LabelName = PlainLabel("Name:", this, "LabelName");
  grid->addWidget(LabelName, row++, 0, 1, 2);
  // The sample texts are measured further down to set each label's minimum width before any planet
  // is shown.
  Labelxpos = PlainLabel("X: 999.99", this, "Labelxpos");
  Labelypos = PlainLabel("Y: 999.99", this, "Labelypos");
  grid->addWidget(Labelxpos, row, 0);
  grid->addWidget(Labelypos, row++, 1);

  ComboBoxOwner = new QComboBox(this);
  ComboBoxOwner->setObjectName("ComboBoxOwner");
  ComboBoxOwner->setEditable(true);
  ComboBoxOwner->setInsertPolicy(QComboBox::NoInsert);
  ComboBoxOwner->setMinimumContentsLength(20);
  grid->addWidget(PlainLabel("Owner:", this), row, 0);
  grid->addWidget(ComboBoxOwner, row++, 1);

  // Each value edit gets this form as its event filter, so eventFilter sees its focus changes; the
  // caption goes in column 0, the edit in column 1, and row advances.
  auto edit = [&](const char* caption, const char* name) {
    auto* e = new QLineEdit(this);
    e->setObjectName(Latin1Text(name));
    e->installEventFilter(this);
    grid->addWidget(PlainLabel(caption, this), row, 0);
    grid->addWidget(e, row++, 1);
    return e;
  };
  // This order is the order of edits(), and so of editTexts() and of the four values in
  // PlanetViewTexts.
  EditSize = edit("Size:", "EditSize");
  EditResources = edit("Resources:", "EditResources");
  EditPopulation = edit("Population:", "EditPopulation");
  EditIndustrie = edit("Industrie:", "EditIndustrie");

  auto line = [&](const char* text, const char* name) {
    QLabel* l = PlainLabel(text, this, name);
    grid->addWidget(l, row++, 0, 1, 2);
    return l;
  };
  auto* stocks = new QHBoxLayout;
  stocks->setSpacing(12);
  LabelCAP = PlainLabel("Capitals: 9999.99", this, "LabelCAP");
  LabelMAT = PlainLabel("Materials: 9999.99", this, "LabelMAT");
  LabelCOL = PlainLabel("Colonists: 9999.99", this, "LabelCOL");
  for (QLabel* l : {LabelCAP, LabelMAT, LabelCOL}) stocks->addWidget(l);
  stocks->addStretch(1);
  grid->addLayout(stocks, row++, 0, 1, 2);
  LabelProducing = line("Producing:", "LabelProducing");
  LabelProduction = line("max./cur. production: 9999.999 / 9999.999", "LabelProduction");
  LabelmaxShip = line("max./cur. mass: 99.999 / 99.999", "LabelmaxShip");
  LabelMaxTech = line("max./cur. Tech: 99.999 / 99.999", "LabelMaxTech");

  CheckBoxValues = new QCheckBox("take values from planet", this);
  CheckBoxValues->setObjectName("CheckBoxValues");
  ButtonOK = new QPushButton("Accept values", this);
  ButtonOK->setObjectName("ButtonOK");
  grid->addWidget(CheckBoxValues, row, 0);
  grid->addWidget(ButtonOK, row++, 1, Qt::AlignRight);

  // A fixed dialog frame, as large as the design-time texts need.
  for (QLabel* l : {LabelCAP, LabelMAT, LabelCOL, LabelProduction, LabelmaxShip, LabelMaxTech, Labelxpos, Labelypos})
    l->setMinimumWidth(l->sizeHint().width());
  // Fixing the size after the minimum widths are set keeps the dialog from growing or shrinking
  // when real texts replace the samples.
  setFixedSize(sizeHint());

  for (QLineEdit* e : edits())
    connect(e, &QLineEdit::textEdited, this, [this, e] { RunGuarded(this, boxes_, [&] { PreviewPlanetOutput(e); }); });
  connect(ButtonOK, &QPushButton::clicked, this, [this] { RunGuarded(this, boxes_, [this] { ButtonOKClick(); }); });
  CloseOnEscape(this);
}

std::array<std::string, 4> TFormPlanetView::editTexts() const {
  std::array<std::string, 4> out;
  const auto e = edits();
  // Texts come back in edits() order, as Latin-1 bytes.
  for (size_t i = 0; i < 4; ++i) out[i] = Latin1Bytes(e[i]->text());
  return out;
}

void TFormPlanetView::ShowOutput(const PlanetOutputTexts& o) {
  LabelProduction->setText(Latin1Text(o.production));
  LabelmaxShip->setText(Latin1Text(o.mass));
  LabelMaxTech->setText(Latin1Text(o.tech));
}

void TFormPlanetView::ShowPlanetInPlanetView(const std::string& Name) {
  // Exact, case-sensitive match on the name; the first planet found wins.
  const auto it = std::find_if(t_.Planets.begin(), t_.Planets.end(), [&](const planetelement& p) { return p.name == Name; });
  if (it == t_.Planets.end()) return;
  const PlanetViewTexts v = PlanetViewTextsFor(*it);
  // With the box checked, showing planet B after planet A keeps A's name, position, owner,
  // producing text and stocks, and puts B's four values and output into the edits. ViewedX and
  // ViewedY also stay at A's position, so "Accept values" records against A.
  const bool identity = !CheckBoxValues->isChecked();
  if (identity) {
    LabelName->setText(Latin1Text(v.name));
    ViewedX = it->x;
    ViewedY = it->y;
    Labelxpos->setText(Latin1Text(v.x));
    Labelypos->setText(Latin1Text(v.y));
    ComboBoxOwner->setEditText(Latin1Text(v.owner));
    LabelProducing->setText(Latin1Text(v.producing));
  }
  const auto e = edits();
  for (size_t i = 0; i < 4; ++i) e[i]->setText(Latin1Text(v.values[i]));
  ShowOutput(v.output);
  if (identity) {
    LabelCAP->setText(Latin1Text(v.cap));
    LabelMAT->setText(Latin1Text(v.mat));
    LabelCOL->setText(Latin1Text(v.col));
  }
}

void TFormPlanetView::FormShow() {
  FillSortedCombo(ComboBoxOwner, PlanetViewOwnerChoices(t_));
  opener_.WindowShown();
}

void TFormPlanetView::PreviewPlanetOutput(QLineEdit* edit) {
  const std::string text = Latin1Bytes(edit->text());
  // An empty edit leaves the shown output as it was.
  if (text.empty()) return;
  if (!PlanetValueTypingAcceptable(text)) {
    checking_ = true;
    // After the error box the preview still runs, on the texts as they stand.
    boxes_.Error(this, MsgPlanetValueNotANumber);
    checking_ = false;
    edit->setFocus();
  }
  ShowOutput(om::PreviewPlanetOutput(editTexts()));
}

void TFormPlanetView::CheckPlanetValueOnExit(QLineEdit* edit) {
  const std::string text = Latin1Bytes(edit->text());
  // An empty text or a number passes without a message.
  if (text.empty() || IsNumberText(text)) return;
  checking_ = true;
  boxes_.Error(this, MsgPlanetValueNotANumber);
  checking_ = false;
  edit->setFocus();
}

void TFormPlanetView::ButtonOKClick() {
  // A value that is no number is not recorded: the edit says so first.
  for (QLineEdit* e : edits()) {
    const std::string text = Latin1Bytes(e->text());
    if (!text.empty() && !IsNumberText(text)) {
      // Only the first edit that holds something other than a number is reported, and nothing is
      // recorded.
      CheckPlanetValueOnExit(e);
      return;
    }
  }
  const AcceptResult r =
      AcceptPlanetValues(t_, ViewedX, ViewedY, Latin1Bytes(ComboBoxOwner->currentText()), editTexts(), *host_);
  // The two results are checked independently, so both boxes can appear for one click.
  if (r.ownerDoesNotExist) boxes_.Error(this, MsgOwnerDoesNotExist);
  if (r.changed) boxes_.Information(this, MsgIntelligenceUpdated);
}

bool TFormPlanetView::eventFilter(QObject* watched, QEvent* event) {
  const auto e = edits();
  const auto it = std::find(e.begin(), e.end(), watched);
  if (it != e.end())
    CheckOnLeaving(this, *it, event, checking_, [this](QLineEdit* edit) { CheckPlanetValueOnExit(edit); });
  // The filter only watches the four value edits and always hands the event on, so it never
  // consumes one.
  return QWidget::eventFilter(watched, event);
}

void TFormPlanetView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Spontaneous show events come from the window system, such as a restore from minimised; only a
  // show requested by the program refills the owner choices and emits Opened.
  if (!event->spontaneous()) {
    RunGuarded(this, boxes_, [this] { FormShow(); });
    emit Opened();
  }
}

void TFormPlanetView::closeEvent(QCloseEvent* event) {
  opener_.WindowClosed();
  QWidget::closeEvent(event);
  emit Closed();
}

}  // namespace om
