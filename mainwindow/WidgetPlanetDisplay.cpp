/*
 * Builds the planet display panel. The left side is a grid of figure labels. The right side holds
 * a caption with a yellow "groups here" badge, three radio buttons that filter groups, and a
 * groups grid. ShowPlanetDisplay fills display_ from the turn, copies its texts into labels found
 * by object name, and refills the groups. The groups list reads display_.DisplayedPlanetName, so
 * it must run after display_ is set. The grid starts as a QTableWidget filled here. SetGroupsGrid
 * can replace it with any widget and a fill callback, after which the callback alone receives the
 * rows.
 */
#include "WidgetPlanetDisplay.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace om {

namespace {

// The object name matters: ApplyTexts finds labels through findChild by this name.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text = QString()) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  l->setTextFormat(Qt::PlainText);  // names come from other players' reports
  return l;
}

// The picture of the yellow "groups here" panel: three small ship arrows.
QPixmap ShipsPicture() {
  // The pixmap is 18x14 and transparent, with three black triangles 5 pixels wide starting at x =
  // 1, 7 and 13.
  QPixmap pm(18, 14);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  for (int i = 0; i < 3; ++i) {
    const int x = 1 + i * 6;
    const QPointF arrow[3] = {QPointF(x, 12), QPointF(x + 2.5, 2), QPointF(x + 5, 12)};
    p.drawPolygon(arrow, 3);
  }
  return pm;
}

// Base widths, one per groups column; PrepareGroupsGrid scales them to the grid's font.
constexpr int kColumnWidths[GroupsGridColumns] = {102, 36, 36, 112, 52, 46, 60, 40, 60, 37, 48};

// Cells in these columns are right-aligned when the table is filled.
bool NumericColumn(int c) {
  return std::find(GroupsGridNumericColumns.begin(), GroupsGridNumericColumns.end(), c) !=
         GroupsGridNumericColumns.end();
}

}  // namespace

// The figure panel takes its preferred width, while the grid column gets all the remaining
// stretch.
WidgetPlanetDisplay::WidgetPlanetDisplay(const TurnData& t, QWidget* parent) : QWidget(parent), t_(t) {
  setObjectName("PanelPlanetDisplay");

  auto* panelDisplay = new QFrame(this);
  panelDisplay->setObjectName("PanelDisplay");
  panelDisplay->setFrameShape(QFrame::StyledPanel);
  LabelName = MakeLabel(panelDisplay, "LabelName", "report:");
  LabelSelection = MakeLabel(panelDisplay, "LabelSelection");
  Labelxpos = MakeLabel(panelDisplay, "Labelxpos");
  Labelypos = MakeLabel(panelDisplay, "Labelypos");
  LabelOwner = MakeLabel(panelDisplay, "LabelOwner");
  LabelProducing = MakeLabel(panelDisplay, "LabelProducing");
  LabelSize = MakeLabel(panelDisplay, "LabelSize");
  LabelPopulation = MakeLabel(panelDisplay, "LabelPopulation");
  LabelIndustrie = MakeLabel(panelDisplay, "LabelIndustrie");
  LabelResources = MakeLabel(panelDisplay, "LabelResources");
  LabelProduction = MakeLabel(panelDisplay, "LabelProduction");
  LabelmaxShip = MakeLabel(panelDisplay, "LabelmaxShip");
  LabelMaxTech = MakeLabel(panelDisplay, "LabelMaxTech");
  LabelCAP = MakeLabel(panelDisplay, "LabelCAP");
  LabelMAT = MakeLabel(panelDisplay, "LabelMAT");
  LabelCOL = MakeLabel(panelDisplay, "LabelCOL");
  auto* figures = new QGridLayout(panelDisplay);
  figures->setVerticalSpacing(1);
  figures->setHorizontalSpacing(16);
  // Indexed [layout column][row]; a null entry leaves that cell empty. The const_cast is needed
  // only because the array holds const pointers.
  const QLabel* columns[3][6] = {
      {LabelName, LabelSelection, Labelxpos, Labelypos, LabelOwner, LabelProducing},
      {LabelSize, LabelPopulation, LabelIndustrie, LabelResources, nullptr, nullptr},
      {LabelProduction, LabelmaxShip, LabelMaxTech, LabelCAP, LabelMAT, LabelCOL},
  };
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 6; ++r)
      if (columns[c][r]) figures->addWidget(const_cast<QLabel*>(columns[c][r]), r, c, Qt::AlignLeft | Qt::AlignTop);
  // Stretching the row below the six label rows keeps the labels packed at the top.
  figures->setRowStretch(6, 1);
  figures->setColumnMinimumWidth(0, 150);
  figures->setColumnMinimumWidth(1, 130);
  panelDisplay->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);

  auto* panelGroupSelection = new QFrame(this);
  panelGroupSelection->setObjectName("PanelGroupSelection");
  LabelGroupsAtPlanet = MakeLabel(panelGroupSelection, "LabelGroupsAtPlanet", "Groups at planet");
  PanelLabelGroupsAtPlanet = new QFrame(panelGroupSelection);
  PanelLabelGroupsAtPlanet->setObjectName("PanelLabelGroupsAtPlanet");
  PanelLabelGroupsAtPlanet->setAutoFillBackground(true);
  QPalette yellow = PanelLabelGroupsAtPlanet->palette();
  yellow.setColor(QPalette::Window, QColor(255, 255, 0));
  PanelLabelGroupsAtPlanet->setPalette(yellow);
  auto* image = new QLabel(PanelLabelGroupsAtPlanet);
  image->setObjectName("Image1");
  image->setPixmap(ShipsPicture());
  auto* imageLayout = new QHBoxLayout(PanelLabelGroupsAtPlanet);
  imageLayout->setContentsMargins(3, 2, 3, 2);
  imageLayout->addWidget(image);
  // The badge stays hidden until ShowGroupsAtPlanet finds groups at the shown planet.
  PanelLabelGroupsAtPlanet->hide();
  auto* caption = new QHBoxLayout(panelGroupSelection);
  caption->setContentsMargins(4, 0, 4, 0);
  caption->addWidget(LabelGroupsAtPlanet);
  caption->addWidget(PanelLabelGroupsAtPlanet);
  caption->addStretch();

  GroupBox1 = new QGroupBox("What groups to view?", this);
  GroupBox1->setObjectName("GroupBox1");
  RadioButtonAll = new QRadioButton("all", GroupBox1);
  RadioButtonAll->setObjectName("RadioButtonAll");
  RadioButtonAll->setChecked(true);
  RadioButtonMilitary = new QRadioButton("military", GroupBox1);
  RadioButtonMilitary->setObjectName("RadioButtonMilitary");
  RadioButtonTransport = new QRadioButton("transport", GroupBox1);
  RadioButtonTransport->setObjectName("RadioButtonTransport");
  auto* radios = new QHBoxLayout(GroupBox1);
  radios->setContentsMargins(6, 2, 6, 2);
  radios->addWidget(RadioButtonAll);
  radios->addWidget(RadioButtonMilitary);
  radios->addWidget(RadioButtonTransport);
  // clicked fires only on user action. Each button reruns the groups list with the new Filter.
  for (QRadioButton* b : {RadioButtonAll, RadioButtonMilitary, RadioButtonTransport})
    connect(b, &QRadioButton::clicked, this, [this] { ShowGroupsAtPlanet(); });

  table_ = new QTableWidget(this);
  table_->setObjectName("StringGridGroups");
  PrepareGroupsGrid(table_);
  // grid_ and table_ are the same widget until SetGroupsGrid replaces it.
  grid_ = table_;

  auto* top = new QHBoxLayout;
  top->addWidget(panelGroupSelection, 1);
  top->addWidget(GroupBox1);
  // Kept as a member so that SetGroupsGrid can swap the grid widget in place.
  gridColumn_ = new QVBoxLayout;
  gridColumn_->addLayout(top);
  gridColumn_->addWidget(grid_, 1);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->addWidget(panelDisplay, 0);
  layout->addLayout(gridColumn_, 1);
}

// Width example: if "0123456789" measures 66 pixels, the scale is 1.2 and 102 becomes 122. The max
// with 1.0 never shrinks a column. One row is left so the empty grid shows a blank line.
void WidgetPlanetDisplay::PrepareGroupsGrid(QTableWidget* grid) {
  grid->setColumnCount(GroupsGridColumns);
  QStringList headers;
  for (const char* h : GroupsGridHeaders) headers << h;
  grid->setHorizontalHeaderLabels(headers);
  // The widths were chosen for a small 8-point font; scale them to the grid's.
  const double scale = std::max(1.0, grid->fontMetrics().horizontalAdvance(QLatin1String("0123456789")) / 55.0);
  for (int c = 0; c < GroupsGridColumns; ++c)
    grid->setColumnWidth(c, static_cast<int>(kColumnWidths[c] * scale));
  grid->setTextElideMode(Qt::ElideNone);
  grid->verticalHeader()->hide();
  grid->verticalHeader()->setDefaultSectionSize(18);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setRowCount(1);
}

// Null arguments are ignored. A different widget takes the old grid's place and the old one is
// deleted. table_ becomes null, so the built-in table fill is no longer used. The callback is
// stored even when the grid is unchanged, and the list is refilled at once.
void WidgetPlanetDisplay::SetGroupsGrid(QWidget* grid, std::function<void(const GroupsAtPlanet&)> fill) {
  if (!grid || !fill) return;
  if (grid != grid_) {
    gridColumn_->replaceWidget(grid_, grid);
    delete grid_;
    grid_ = grid;
    table_ = nullptr;
  }
  fill_ = std::move(fill);
  ShowGroupsAtPlanet();
}

// Falls back to All when neither of the other two buttons is checked.
GroupFilter WidgetPlanetDisplay::Filter() const {
  if (RadioButtonMilitary->isChecked()) return GroupFilter::Military;
  if (RadioButtonTransport->isChecked()) return GroupFilter::Transport;
  return GroupFilter::All;
}

void WidgetPlanetDisplay::SetReportLabel(const QString& caption) { LabelName->setText(caption); }

void WidgetPlanetDisplay::ShowPlanetDisplay(int Mode, const planetelement* Planet, const std::string& Name,
                                            double X, double Y) {
  // display_ is updated first because ShowGroupsAtPlanet reads its DisplayedPlanetName.
  om::ShowPlanetDisplay(display_, t_, Mode, Planet, Name, X, Y);
  ApplyTexts();
  ShowGroupsAtPlanet();
}

void WidgetPlanetDisplay::ApplyTexts() {
  const PlanetDisplayTexts& l = display_.Labels;
  // Entries whose name matches no child label are skipped; texts are converted as Latin-1.
  for (const auto& [name, text] : LabelTexts(l))
    if (auto* label = findChild<QLabel*>(name))
      label->setText(QString::fromLatin1(text->data(), static_cast<int>(text->size())));
}

// A fill callback takes precedence over the built-in table. In the table path, row 0 is blanked
// before filling, so an empty result shows one empty row instead of stale cells. setRowCount drops
// rows beyond the new count.
void WidgetPlanetDisplay::ShowGroupsAtPlanet() {
  const GroupsAtPlanet groups = om::ShowGroupsAtPlanet(t_, display_.DisplayedPlanetName, Filter());
  LabelGroupsAtPlanet->setText(QString::fromLatin1(groups.Caption.data(), static_cast<int>(groups.Caption.size())));
  if (fill_) {
    fill_(groups);
  } else if (table_) {
    table_->clearSelection();
    table_->setRowCount(std::max<int>(1, static_cast<int>(groups.Rows.size())));
    for (int c = 0; c < GroupsGridColumns; ++c) table_->setItem(0, c, new QTableWidgetItem());
    for (size_t r = 0; r < groups.Rows.size(); ++r) {
      for (int c = 0; c < GroupsGridColumns; ++c) {
        const std::string& cell = groups.Rows[r][static_cast<size_t>(c)];
        auto* item = new QTableWidgetItem(QString::fromLatin1(cell.data(), static_cast<int>(cell.size())));
        if (NumericColumn(c)) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        table_->setItem(static_cast<int>(r), c, item);
      }
    }
  }
  PanelLabelGroupsAtPlanet->setVisible(groups.Found);
}

}  // namespace om
