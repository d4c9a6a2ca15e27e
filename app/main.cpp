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
#include "FormFindRace.h"
#include "FormNews.h"
#include "FormShowRaces.h"
#include "FormYourPlanets.h"
#include "FormConfigurations.h"
#include "FormFindPlanet.h"
#include "FormGameInfo.h"
#include "FormMain.h"
#include "ArrivalTimes.h"
#include "FormMove.h"
#include "FormMoveScanArea.h"
#include "FormMoveSendFromPlanet.h"
#include "FormMoveTransporter.h"
#include "QtCommandDispatch.h"
#include "FormNoConfiguration.h"
#include "FormOptions.h"
#include "FormPlanetView.h"
#include "FormShowOptions.h"
#include "FormSaveConfiguration.h"
#include "FormShipDesign.h"
#include "FormTextEdit.h"
#include "FormTextSearch.h"
#include "FormTurnInfo.h"
#include "QtMoveTools.h"
#include "QtShipDesignLink.h"
#include "FormViewTextFile.h"
#include "QtButtonFaces.h"
#include "WidgetMap.h"
#include "WindowPlacement.h"
#include "TurnData.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Orrimap");
  QApplication::setWindowIcon(om::ProgramIcon());
  QGuiApplication::setDesktopFileName("orrimap");
  om::KeepWindowsOnScreen();  // every window opens wholly on the screen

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
  om::TFormMoveTransporter FormMoveTransporter(turn, FormMove);
  om::TFormMoveScanArea FormMoveScanArea(turn, FormMove);
  om::TFormMoveSendFromPlanet FormMoveSendFromPlanet(turn, FormMove);
  FormMoveTransporter.SelectPlanetByName = [&FormMain](const std::string& name) { FormMain.Map->selectPlanetByName(name); };
  FormMain.FormMoveScanArea = &FormMoveScanArea;
  FormMain.SetToolWindows(&FormShipDesign, &FormTextEditor, &FormViewTextFile);
  om::TFormBattleResult FormBattleResult;
  om::TFormBattle FormBattle(turn);
  om::TFormChart FormChart(turn, &FormMain);
  om::TFormTurnInfo FormTurnInfo(turn, &FormMain);
  om::ShipDesignLink ShipDesignLink(FormShipDesign);
  FormBattle.setShipDesigner(&ShipDesignLink);
  FormMain.SetAnalysisWindows(&FormBattle, &FormBattleResult, &FormChart, &FormTurnInfo);
  om::TFormPlanetView FormPlanetView(turn, om::DefaultMessageBoxes(), &FormMain);
  om::TFormFindPlanet FormFindPlanet(turn, &FormMain);
  FormMain.SetPlanetWindows(&FormPlanetView, &FormFindPlanet);
  om::TFormNews FormNews(turn, &FormMain);
  FormNews.setTextSearch(&FormTextSearch);
  om::TFormShowRaces FormShowRaces(turn, &FormMain);
  om::TFormYourPlanets FormYourPlanets(turn, &FormMain);
  om::TFormFindRace FormFindRace(turn, &FormMain);
  FormMain.SetInformationWindows(&FormNews, &FormShowRaces, &FormYourPlanets, &FormFindRace);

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
  // The bulk-order windows; the popup order menus go through the dispatch,
  // which opens "Send groups from planet" for its command.
  CommandDispatch.sendFromPlanet = [&FormMoveSendFromPlanet](int Mode, const std::string& A, const std::string& B) {
    FormMoveSendFromPlanet.Setup(Mode, A, B);
  };
  om::WireMoveTools(FormMove, FormMoveTransporter, FormMoveScanArea, FormMoveSendFromPlanet,
                    [&FormMove](bool IsNew, int Cmd, const std::string& A, const std::string& B, bool AutoOK) {
                      FormMove.OpenCommandDialog(IsNew, Cmd, A, B, AutoOK);
                    });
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
