/*
 * Lists a folder through Qt and picks its newest file. ListFolder converts the path and the names
 * through the local 8-bit encoding, includes hidden and system entries and subfolders but not . or
 * .., and sorts by name. NewestFileName scans that list, and MostRecentFile joins the folder and
 * the name with a '/'.
 */
#include "FolderListing.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace om {

std::vector<FolderEntry> ListFolder(const std::string& folder) {
  std::vector<FolderEntry> out;
  QDir dir(QString::fromLocal8Bit(folder.c_str()));
  if (folder.empty() || !dir.exists()) return out;
  const QFileInfoList infos =
      dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
  for (const QFileInfo& info : infos) {
    FolderEntry e;
    e.name = info.fileName().toLocal8Bit().toStdString();
    e.isFolder = info.isDir();
    e.modified = info.lastModified().toMSecsSinceEpoch();
    out.push_back(std::move(e));
  }
  return out;
}

std::string NewestFileName(const std::vector<FolderEntry>& entries) {
  const FolderEntry* best = nullptr;
  for (const FolderEntry& e : entries)
    if (!e.isFolder && (!best || e.modified > best->modified)) best = &e;
  return best ? best->name : std::string();
}

std::string MostRecentFile(const std::string& folder) {
  const std::string name = NewestFileName(ListFolder(folder));
  if (name.empty()) return {};
  std::string path = folder;
  if (!path.empty() && path.back() != '/') path += '/';
  return path + name;
}

}  // namespace om
