// OrrimapUnregistry: deletes every configuration and the settings that Orrimap stored.
#include <QApplication>

#include "FormUnregistry.h"
#include "SettingsStore.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("OrrimapUnregistry");
  auto store = om::OpenSettingsStore();
  om::TFormUnregistry FormUnregistry(*store);
  FormUnregistry.show();
  return app.exec();
}
