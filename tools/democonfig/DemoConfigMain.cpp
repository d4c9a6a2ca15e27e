// orrimap-democonfig NAME REPORT0: writes (or rewrites) the configuration NAME
// in Orrimap's settings for the game whose report of turn 0 is REPORT0, with
// every other value at the program's start values. The run command uses it to
// start Orrimap straight on the demo game.
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <string>

#include "Configuration.h"
#include "GameLoading.h"
#include "OMRegistry.h"
#include "SecretProtection.h"
#include "SettingsStore.h"

namespace {

class Host : public om::ConfigurationHost {
 public:
  explicit Host(om::Configuration c) : c_(std::move(c)) {}
  om::Configuration CurrentConfiguration() override { return c_; }
  void ShowError(const std::string& text) override { std::fprintf(stderr, "orrimap-democonfig: %s\n", text.c_str()); }
  void ShowWarning(const std::string& text) override { ShowError(text); }

 private:
  om::Configuration c_;
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName("Orrimap");
  const QStringList args = QCoreApplication::arguments();
  if (args.size() != 3) {
    std::fprintf(stderr, "usage: orrimap-democonfig NAME REPORT-OF-TURN-0\n");
    return 2;
  }
  const std::string report = QFile::encodeName(QFileInfo(args[2]).absoluteFilePath()).toStdString();
  om::ReportLocation where;
  if (!om::SplitReportFileName(report, where)) {
    std::fprintf(stderr, "orrimap-democonfig: %s is not the report of turn 0\n", report.c_str());
    return 1;
  }
  om::Configuration c;
  c.TurnDirectory = where.TurnDirectory;
  c.ReportName = where.ReportName;
  c.ReportExt = where.ReportExt;
  c.ScrollPosX = -1;  // no stored position: the view starts in the middle of the map

  const om::SettingsLocation location = om::SettingsLocation::Default();
  auto store = om::OpenSettingsStore(location);
  om::SecretProtection secrets(location.keyFile);
  Host host(c);
  om::TOMRegistry registry(*store, secrets, host);
  return registry.SaveConfiguration(QFile::encodeName(args[1]).toStdString()) ? 0 : 1;
}
