// Orrimap: the program block. Creates the windows, the main window first so
// that it is the application's main window, then runs until it closes.
#include <QApplication>
#include <QFile>
#include <QTimer>

#include <string>
#include <vector>

#include "FormAboutBox.h"
#include "FormBattle.h"
#include "FormBattleResult.h"
#include "FormChart.h"
#include "FormConfigurations.h"
#include "FormGameInfo.h"
#include "FormMain.h"
#include "ArrivalTimes.h"
#include "FormMove.h"
#include "QtCommandDispatch.h"
#include "FormNoConfiguration.h"
#include "FormOptions.h"
#include "FormShowOptions.h"
#include "FormSaveConfiguration.h"
#include "FormShipDesign.h"
#include "FormTextEdit.h"
#include "FormTextSearch.h"
#include "FormTurnInfo.h"
#include "QtShipDesignLink.h"
#include "FormViewTextFile.h"
#include "TurnData.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Orrimap");

  om::TurnData turn;  // the shown game, for the program's whole life
  om::TFormMain FormMain(turn);
  om::TFormMove FormMove(turn);
  om::TAboutBox AboutBox(&FormMain);
  om::TFormShowOptions FormShowOptions(&FormMain);
  om::TFormOptions FormOptions(&FormMain);
  om::TFormGameInfo FormGameInfo(&FormMain);
  om::TFormConfigurations FormConfigurations(FormMain.ConfigRegistry(), FormMain, om::DefaultMessageBoxes(), &FormMain);
  om::TFormSaveConfiguration FormSaveConfiguration(FormMain.ConfigRegistry(), FormConfigurations,
                                                   om::DefaultMessageBoxes(), &FormMain);
  om::TFormNoConfiguration FormNoConfiguration(FormMain, om::DefaultMessageBoxes(), &FormMain);
  om::TFormShipDesign FormShipDesign(turn);
  om::TFormTextSearch FormTextSearch;
  om::TFormTextEditor FormTextEditor;
  om::TFormViewTextFile FormViewTextFile;
  FormTextEditor.setTextSearch(&FormTextSearch);
  FormViewTextFile.setTextSearch(&FormTextSearch);
  FormMain.SetWindows(&FormMove, &FormOptions, &FormShowOptions, &AboutBox);
  FormMain.SetToolWindows(&FormShipDesign, &FormTextEditor, &FormViewTextFile);
  om::TFormBattleResult FormBattleResult;
  om::TFormBattle FormBattle(turn);
  om::TFormChart FormChart(turn, &FormMain);
  om::TFormTurnInfo FormTurnInfo(turn, &FormMain);
  om::ShipDesignLink ShipDesignLink(FormShipDesign);
  FormBattle.setShipDesigner(&ShipDesignLink);
  FormMain.SetAnalysisWindows(&FormBattle, &FormBattleResult, &FormChart, &FormTurnInfo);

  // The move editor's arrival times and command dialogs; "Set options" edits
  // the game options (their changes come back as option orders).
  om::ArrivalTimes ArrivalTimes(turn);
  FormMove.setHooks(&ArrivalTimes);
  om::TCommandDispatch CommandDispatch(FormMove, turn);
  CommandDispatch.showOptions = [&FormShowOptions, &turn] { FormShowOptions.ShowOptionsDialog(turn.GameOptions, true); };
  CommandDispatch.setShipDesigner([&ShipDesignLink] {
    const om::ShipDesignTexts d = ShipDesignLink.ShipDesignEdits();
    return std::array<std::string, 6>{d.name, d.values[0], d.values[1], d.values[2], d.values[3], d.values[4]};
  });
  FormMove.setCommandDispatcher(&CommandDispatch);
  FormMain.SetUpHelp();
  FormMain.FormGameInfo = &FormGameInfo;
  FormMain.SetConfigurationWindows(&FormConfigurations, &FormSaveConfiguration, &FormNoConfiguration);

  // The configuration named on the command line (a trailing ".cfg" is cut;
  // none means the standard configuration).
  std::vector<std::string> arguments;
  const QStringList args = QApplication::arguments();
  for (qsizetype i = 1; i < args.size(); ++i) arguments.push_back(QFile::encodeName(args[i]).toStdString());

  FormMain.show();
  // Once the window stands at its size (the fitted zoom needs the map view's width).
  QTimer::singleShot(0, &FormMain, [&FormMain, arguments] { FormMain.FormShow(arguments); });
  return app.exec();
}
