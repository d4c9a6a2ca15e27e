// orrimap-democonfig: creates or refreshes the configuration that points
// Orrimap at a game folder, so the demo game can be started by name, and
// builds the game's information files with its known game type, so that
// Orrimap opens it on its map without asking for the type.
//   orrimap-democonfig --name Demo --folder DIR [--report turn] [--ext .txt] [--game-type 2]
#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <string>

#include "OMRegistry.h"
#include "OwnerInference.h"
#include "SecretProtection.h"
#include "SettingsStore.h"
#include "TextRoutines.h"

namespace {

// Takes the stored values (when there are any) so that a refresh keeps the
// player's layers, zoom and window place; reports the store's messages.
class DemoHost : public om::ConfigurationHost {
 public:
  om::Configuration config;
  om::Configuration CurrentConfiguration() override { return config; }
  void ApplyConfiguration(const om::Configuration& c) override { config = c; }
  void ShowError(const std::string& m) override { std::fprintf(stderr, "%s\n", m.c_str()); }
  void ShowWarning(const std::string& m) override { std::fprintf(stderr, "%s\n", m.c_str()); }
};

// The owner inference's question at turn 0, answered with the type given.
class KnownGameType : public om::InferenceHost {
 public:
  explicit KnownGameType(int32_t type) : type_(type) {}
  bool AskGameInfo(const std::string&, int32_t& GameType, bool& Version31) override {
    Version31 = type_ == om::GameTypeNG31;
    GameType = Version31 ? om::GameTypeNG : type_;
    return true;
  }

 private:
  int32_t type_;
};

int Usage() {
  std::fprintf(stderr,
               "usage: orrimap-democonfig --name NAME --folder DIR [--report turn] [--ext .txt] [--game-type N]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  std::string name, folder, report = "turn", ext = ".txt";
  int gameType = 2;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 >= argc) return Usage();
    const std::string value = argv[++i];
    if (arg == "--name") name = value;
    else if (arg == "--folder") folder = value;
    else if (arg == "--report") report = value;
    else if (arg == "--ext") ext = value;
    else if (arg == "--game-type") gameType = std::atoi(value.c_str());
    else return Usage();
  }
  if (name.empty() || folder.empty()) return Usage();

  const om::SettingsLocation location = om::SettingsLocation::Default();
  auto store = om::OpenSettingsStore(location);
  om::SecretProtection secrets(location.keyFile);
  DemoHost host;
  om::TOMRegistry registry(*store, secrets, host);
  bool known = false;
  for (const auto& stored : registry.GetConfigurationNames())
    if (QString::fromStdString(stored).compare(QString::fromStdString(name), Qt::CaseInsensitive) == 0) known = true;
  if (known && registry.LoadConfiguration(name) == om::ConfigurationLoadResult::ReadError) known = false;
  // A new configuration holds no window place, so the demo opens as a player's
  // own first configuration does (that of an older version held 800 x 607 in
  // the corner); the map is fitted and centred.
  const om::Configuration fresh;
  const bool oldPlace = host.config.WindowPosLeft == 0 && host.config.WindowPosTop == 0 &&
                        host.config.WindowWidth == fresh.WindowWidth && host.config.WindowHeight == fresh.WindowHeight;
  if (!known) host.config = fresh;
  if (!known || oldPlace) {
    host.config.WindowWidth = 0;
    host.config.WindowHeight = 0;
    host.config.ScrollPosX = -1;
    host.config.ScrollPosY = -1;
  }

  QString dir = QDir(QString::fromLocal8Bit(folder.c_str())).absolutePath();
  if (!dir.endsWith('/')) dir += '/';
  host.config.TurnDirectory = dir.toLocal8Bit().toStdString();
  host.config.ReportName = report;
  host.config.ReportExt = ext;
  host.config.GameType = gameType;
  host.config.MoveEditorInitialDir = host.config.TurnDirectory;
  host.config.TextEditorInitialDir = host.config.TurnDirectory;

  om::TurnData t;
  t.TurnDirectory = host.config.TurnDirectory;
  t.ReportName = report;
  t.ReportExt = ext;
  t.GameType = gameType;
  t.PlanetsPerPlayer = host.config.PlanetsPerPlayer;
  int32_t reports = 0;
  while (om::FileReadable(t.ReportFileName(reports))) ++reports;
  if (reports > 0) {
    t.LastTurn = reports - 1;
    KnownGameType answer(gameType);
    try {
      om::BuildTurnInfoFiles(t, &answer);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s\n", e.what());
      return 1;
    }
    if (t.PlanetsPerPlayer > 0) host.config.PlanetsPerPlayer = t.PlanetsPerPlayer;
  }
  return registry.SaveConfiguration(name) ? 0 : 1;
}
