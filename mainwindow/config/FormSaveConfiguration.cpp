/*
 * Builds the small dialog that asks where to save: straight away under the standard name, or under
 * a chosen name through the configuration dialog it was given. Each button runs inside RunGuarded,
 * and each closes this dialog.
 */
#include "FormSaveConfiguration.h"
#include "WindowPlacement.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "HelpSystem.h"
#include "FormConfigurations.h"

namespace om {

TFormSaveConfiguration::TFormSaveConfiguration(TOMRegistry& registry, TFormConfigurations& configurations,
                                               MessageBoxes& boxes, QWidget* parent)
    : QDialog(parent), registry_(registry), configurations_(configurations), boxes_(boxes) {
  setObjectName("FormSaveConfiguration");
  setWindowTitle("Save configuration");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
  StayAboveOwner(this);
  SetHelpContext(this, 400);

  LabelSaveConfiguration = new QLabel("Save configuration as", this);
  LabelSaveConfiguration->setObjectName("LabelSaveConfiguration");
  LabelSaveConfiguration->setAlignment(Qt::AlignCenter);
  Button1 = new QPushButton("Standard configuration", this);
  Button1->setObjectName("Button1");
  Button2 = new QPushButton("Alternative configuration", this);
  Button2->setObjectName("Button2");
  Button3 = new QPushButton("Cancel", this);
  Button3->setObjectName("Button3");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(LabelSaveConfiguration);
  layout->addSpacing(6);
  layout->addWidget(Button1);
  layout->addWidget(Button2);
  layout->addWidget(Button3);
  layout->setContentsMargins(16, 12, 16, 12);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // The same minimum width lines up the three stacked buttons.
  for (QPushButton* b : {Button1, Button2, Button3}) b->setMinimumWidth(200);

  connect(Button1, &QPushButton::clicked, this, [this] { RunGuarded(this, boxes_, [this] { Button1Click(); }); });
  connect(Button2, &QPushButton::clicked, this, [this] { RunGuarded(this, boxes_, [this] { Button2Click(); }); });
  connect(Button3, &QPushButton::clicked, this, [this] { RunGuarded(this, boxes_, [this] { Button3Click(); }); });
}

// Not modal: returns right after showing the dialog.
void TFormSaveConfiguration::ShowDialog() {
  adjustSize();
  CentreOnScreen(*this);
  show();
  raise();
  activateWindow();
}

// Saves under StandardConfigurationName without any confirmation and closes only afterwards.
void TFormSaveConfiguration::Button1Click() {
  registry_.SaveConfiguration(StandardConfigurationName);
  close();
}

// Closes first, then opens the given TFormConfigurations in save mode, where the player types or
// picks the name.
void TFormSaveConfiguration::Button2Click() {
  close();
  configurations_.ShowConfigurations(TFormConfigurations::ModeSave);
}

void TFormSaveConfiguration::Button3Click() { close(); }

}  // namespace om
