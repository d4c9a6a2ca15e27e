/*
 * Keeps named configurations under a "Configurations" group of QSettings: an INI file in a
 * settings folder or, on Windows by default, the registry under HKEY_CURRENT_USER. Each call opens
 * a new QSettings through Open, so nothing but the location lives between calls. GroupName escapes
 * a name into a group and NameOfGroup reverses it, while FindGroup matches names
 * case-insensitively, so an existing group is reused whatever its case. Writes and deletes sync at
 * once and report the QSettings status.
 */
#include "SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

namespace om {

namespace {

constexpr auto kConfigurations = "Configurations";

QString Q(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
std::string S(const QString& s) { return s.toUtf8().toStdString(); }

}  // namespace

SettingsLocation SettingsLocation::InFolder(const QString& folder) {
  SettingsLocation l;
  // A relative folder is made absolute against the current folder and cleaned.
  l.folder = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
  l.iniFile = l.folder + "/Orrimap.ini";
  l.keyFile = l.folder + "/password.key";
  return l;
}

SettingsLocation SettingsLocation::Default() {
  const QString overridden = qEnvironmentVariable("ORRIMAP_SETTINGS_DIR");
  // The environment folder always uses INI files, even on Windows, since native is set only below.
  if (!overridden.isEmpty()) return InFolder(overridden);
  QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  // Used when the system reports no writable configuration location.
  if (base.isEmpty()) base = QDir::homePath() + "/.config";
  SettingsLocation l = InFolder(base + "/Orrimap");
#ifdef Q_OS_WIN
  l.native = true;
#endif
  return l;
}

SettingsStore::SettingsStore(SettingsLocation location) : location_(std::move(location)) {}
SettingsStore::~SettingsStore() = default;

std::unique_ptr<SettingsStore> OpenSettingsStore(const SettingsLocation& location) {
  return std::make_unique<SettingsStore>(location);
}

std::unique_ptr<QSettings> SettingsStore::Open() const {
  if (location_.native)
    return std::make_unique<QSettings>("HKEY_CURRENT_USER\\Software\\Orrimap", QSettings::NativeFormat);
  return std::make_unique<QSettings>(location_.iniFile, QSettings::IniFormat);
}

QString SettingsStore::GroupName(const QString& name) {
  QString g;
  g.reserve(name.size());
  for (QChar c : name) {
    // '/' and '\\' are escaped so a name stays one group, and '%' first so a name with a literal
    // "%2F" comes back unchanged.
    if (c == u'%') g += "%25";
    else if (c == u'/') g += "%2F";
    else if (c == u'\\') g += "%5C";
    else g += c;
  }
  return g;
}

QString SettingsStore::NameOfGroup(const QString& group) {
  QString n;
  n.reserve(group.size());
  for (qsizetype i = 0; i < group.size(); ++i) {
    // mid takes fewer than three characters near the end, which then match no escape. Trace:
    // "a%252Fb" gives '%' at index 1, skips to index 4, then copies "2Fb", giving "a%2Fb".
    const QStringView rest = QStringView(group).mid(i, 3);
    if (rest == u"%25") n += u'%';
    else if (rest.compare(u"%2F", Qt::CaseInsensitive) == 0) n += u'/';
    else if (rest.compare(u"%5C", Qt::CaseInsensitive) == 0) n += u'\\';
    else {
      n += group[i];
      continue;
    }
    // Skips the two remaining characters of the decoded escape.
    i += 2;
  }
  return n;
}

QString SettingsStore::FindGroup(QSettings& s, const QString& name) const {
  s.beginGroup(kConfigurations);
  // endGroup restores the settings' position before the caller begins its own group.
  const QStringList groups = s.childGroups();
  s.endGroup();
  for (const QString& g : groups)
    if (NameOfGroup(g).compare(name, Qt::CaseInsensitive) == 0) return g;
  return {};
}

bool SettingsStore::HasConfigurations() {
  auto s = Open();
  return s->childGroups().contains(kConfigurations);
}

std::vector<std::string> SettingsStore::ConfigurationNames() {
  auto s = Open();
  s->beginGroup(kConfigurations);
  std::vector<std::string> names;
  for (const QString& g : s->childGroups()) names.push_back(S(NameOfGroup(g)));
  return names;
}

std::optional<StoredValues> SettingsStore::ReadConfiguration(const std::string& name) {
  if (name.empty()) return std::nullopt;
  auto s = Open();
  if (s->status() != QSettings::NoError) return std::nullopt;
  const QString group = FindGroup(*s, Q(name));
  if (group.isEmpty()) return std::nullopt;
  s->beginGroup(QString(kConfigurations) + "/" + group);
  StoredValues values;
  for (const QString& key : s->childKeys()) {
    const QVariant v = s->value(key);
    StoredValue sv;
    switch (v.typeId()) {
      case QMetaType::Int:
      case QMetaType::UInt:
      case QMetaType::LongLong:
      case QMetaType::ULongLong:
        // Every integer type is kept as a 32-bit Integer.
        sv = StoredValue::Integer(static_cast<int32_t>(v.toLongLong()));
        break;
      case QMetaType::QStringList:
        // An INI value with unquoted commas reads as a list; it was one text.
        sv = StoredValue::Text(S(v.toStringList().join(", ")));
        break;
      default:
        sv = StoredValue::Text(S(v.toString()));
        break;
    }
    values[S(key)] = std::move(sv);
  }
  return values;
}

bool SettingsStore::WriteConfiguration(const std::string& name, const StoredValueList& values) {
  if (name.empty()) return false;
  auto s = Open();
  if (s->status() != QSettings::NoError) return false;
  QString group = FindGroup(*s, Q(name));
  // A new group is made only when no existing group matches, so a name differing only in case
  // writes into the old group.
  if (group.isEmpty()) group = GroupName(Q(name));
  s->beginGroup(QString(kConfigurations) + "/" + group);
  for (const auto& [key, v] : values) {
    // Keys not in values are left as they were: writing adds and replaces keys but never removes
    // one.
    if (v.kind == StoredValue::Kind::Integer) s->setValue(Q(key), v.integer);
    else s->setValue(Q(key), Q(v.text));
  }
  s->endGroup();
  // Syncing now makes the status show whether the write reached the store.
  s->sync();
  return s->status() == QSettings::NoError;
}

bool SettingsStore::DeleteConfiguration(const std::string& name) {
  if (name.empty()) return false;
  auto s = Open();
  if (s->status() != QSettings::NoError) return false;
  const QString group = FindGroup(*s, Q(name));
  if (group.isEmpty()) return false;
  s->remove(QString(kConfigurations) + "/" + group);
  s->sync();
  return s->status() == QSettings::NoError;
}

bool SettingsStore::StoreExists() {
  // The registry has no file, so the Configurations key decides; otherwise a lone key file also
  // counts as a store.
  if (location_.native) return HasConfigurations();
  return QFileInfo::exists(location_.iniFile) || QFileInfo::exists(location_.keyFile);
}

bool SettingsStore::DeleteConfigurationsGroup() {
  // With no INI file there is nothing to delete, and opening QSettings is skipped.
  if (!location_.native && !QFileInfo::exists(location_.iniFile)) return true;
  auto s = Open();
  if (s->status() != QSettings::NoError) return false;
  if (!s->childGroups().contains(kConfigurations)) return true;
  s->remove(kConfigurations);
  s->sync();
  return s->status() == QSettings::NoError;
}

bool SettingsStore::DeleteProgramSettings() {
  // Only these files are ever removed; the folder goes only when nothing else is left in it.
  auto removeFile = [](const QString& path) {
    const QFileInfo info(path);
    // A missing path counts as removed; a broken symbolic link does not exist but is still
    // removed.
    if (!info.exists() && !info.isSymLink()) return true;
    // A real folder at a file's path is never removed and makes the call fail.
    if (info.isDir() && !info.isSymLink()) return false;
    return QFile::remove(path);
  };
  bool ok = true;
  if (location_.native) {
    QSettings software("HKEY_CURRENT_USER\\Software", QSettings::NativeFormat);
    software.remove("Orrimap");
    software.sync();
    ok = software.status() == QSettings::NoError;
  } else {
    // The lock file beside the INI file goes with it.
    ok = removeFile(location_.iniFile) && removeFile(location_.iniFile + ".lock");
  }
  if (!ok) return false;  // the key stays with the passwords it protects
  ok = removeFile(location_.keyFile);
  if (ok && !location_.folder.isEmpty()) {
    const QFileInfo folder(location_.folder);
    // The folder is removed only when it is a real folder with no entry left, hidden and system
    // entries included.
    if (folder.isDir() && !folder.isSymLink() &&
        QDir(location_.folder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
      QDir().rmdir(location_.folder);
  }
  return ok;
}

std::string SettingsStore::ConfigurationPath(const std::string& name) const {
  // The place shown in messages about a configuration.
  if (location_.native) return "HKEY_CURRENT_USER\\Software\\Orrimap\\Configurations\\" + name;
  return S(QDir::toNativeSeparators(location_.iniFile)) + ": Configurations\\" + name;
}

std::string SettingsStore::StoreWord() const { return location_.native ? "registry" : "settings"; }
std::string SettingsStore::LongStoreWord() const { return location_.native ? "Windows registry" : "settings"; }

}  // namespace om
