/*
 * Builds the start-up dialog for when no standard configuration exists and hands the player's
 * choice to the main window. Each of its two buttons closes the dialog and then calls one
 * ConfigurationCommands method, to create or to load. ShowWindow sizes, centres and raises the
 * dialog without making it modal.
 */
#include "FormNoConfiguration.h"
#include "WindowPlacement.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "HelpSystem.h"
#include "FormConfigurations.h"

namespace om {

TFormNoConfiguration::TFormNoConfiguration(ConfigurationCommands& commands, MessageBoxes& boxes, QWidget* parent)
    : QDialog(parent), commands_(commands), boxes_(boxes) {
  setObjectName("FormNoConfiguration");
  setWindowTitle("No configuration");
  // A title bar with the system menu only.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  StayAboveOwner(this);
  SetHelpContext(this, 930);

  LabelNoConfiguration = new QLabel("No standard configuration found!", this);
  LabelNoConfiguration->setObjectName("LabelNoConfiguration");
  // A copy of the label's font is made bold and set back on the label, so only this label turns
  // bold.
  QFont bold = LabelNoConfiguration->font();
  bold.setBold(true);
  LabelNoConfiguration->setFont(bold);
  LabelNoConfiguration->setAlignment(Qt::AlignCenter);
  Label1 = new QLabel("If you used a version of Orrimap prior to version 2.0 and wonder,", this);
  Label1->setObjectName("Label1");
  Label2 = new QLabel("why no configuration file is loaded, click on this form and press F1.", this);
  Label2->setObjectName("Label2");
  Button1 = new QPushButton("Create new configuration", this);
  Button1->setObjectName("Button1");
  Button2 = new QPushButton("Load configuration", this);
  Button2->setObjectName("Button2");

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(Button1);
  buttons->addWidget(Button2);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(LabelNoConfiguration);
  layout->addSpacing(8);
  layout->addWidget(Label1);
  layout->addWidget(Label2);
  layout->addSpacing(8);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // Both clicks run inside RunGuarded with the message boxes.
  connect(Button1, &QPushButton::clicked, this, [this] { RunGuarded(this, boxes_, [this] { Button1Click(); }); });
  connect(Button2, &QPushButton::clicked, this, [this] { RunGuarded(this, boxes_, [this] { Button2Click(); }); });
}

void TFormNoConfiguration::ShowWindow() {
  adjustSize();
  CentreOnScreen(*this);
  show();
  raise();
  activateWindow();
}

// Closes first, then asks the main window to create a configuration; the dialog does not wait for
// the result.
void TFormNoConfiguration::Button1Click() {
  close();
  commands_.CreateConfiguration();
}

// Same order for loading, which opens the configuration dialog in load mode.
void TFormNoConfiguration::Button2Click() {
  close();
  commands_.LoadConfiguration();
}

}  // namespace om
