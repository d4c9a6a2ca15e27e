// The report's 8-bit text in and out of Qt strings, one byte a character
// (Latin-1, byte 160 the no-break space); a character outside Latin-1 comes
// back as '?'. Nothing else is mapped: a line feed stays a line feed.
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace om {

inline QString Latin1Text(std::string_view s) {
  return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}
inline std::string Latin1Bytes(const QString& s) { return s.toLatin1().toStdString(); }

}  // namespace om
