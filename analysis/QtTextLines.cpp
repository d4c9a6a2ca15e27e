/*
 * Converts between 8-bit file text and screen text. Latin-1 bytes map to the same code points; CR,
 * or CR LF, is a line break on screen; a lone LF is shown as kLineFeedSymbol. TextLinesModel holds
 * a file's lines and gives each one, with its tabs expanded, to a list view as display text.
 */
#include "QtTextLines.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "TextRoutines.h"

namespace om {

QString LineToScreen(std::string_view line) {
  QString s = QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size()));
  // A line feed inside one line shows as a symbol, so the line stays a single row.
  s.replace(QChar(u'\n'), QChar(kLineFeedSymbol));
  return s;
}

std::string ScreenToBytes(const QString& text, char lineBreak) {
  std::string out;
  out.reserve(static_cast<size_t>(text.size()));
  for (QChar c : text) {
    char16_t u = c.unicode();
    // U+2029, the paragraph separator, counts as a line break just as LF does.
    if (u == u'\n' || u == 0x2029)
      out.push_back(lineBreak);
    else if (u == kLineFeedSymbol)
      out.push_back('\n');
    else if (u <= 0xFF)
      out.push_back(static_cast<char>(u));
    else
      out.push_back('?');
  }
  return out;
}

bool FitsInBytes(const QString& text) {
  for (QChar c : text) {
    const char16_t u = c.unicode();
    // Uses the same rules as ScreenToBytes: only characters that would become '?' fail.
    if (u > 0xFF && u != 0x2029 && u != kLineFeedSymbol) return false;
  }
  return true;
}

std::string ScreenToCrLf(const QString& text) {
  std::string out;
  for (char c : ScreenToBytes(text, '\r')) {
    out.push_back(c);
    // Each break becomes CR LF, so the screen text "a" LF "b" becomes "a\r\nb".
    if (c == '\r') out.push_back('\n');
  }
  return out;
}

QString CrLfToScreen(std::string_view text) {
  QString out;
  out.reserve(static_cast<qsizetype>(text.size()));
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\r') {
      out.append(QChar(u'\n'));
      // A CR LF pair gives one screen break, and a lone CR gives one too.
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else if (c == '\n') {
      out.append(QChar(kLineFeedSymbol));
    } else {
      // The cast to unsigned char makes bytes 0x80..0xFF become U+0080..U+00FF instead of negative
      // values.
      out.append(QChar(static_cast<char16_t>(static_cast<unsigned char>(c))));
    }
  }
  return out;
}

QFont CourierFont(int pointSize) {
  QFont font("Courier New");
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  font.setPointSize(pointSize);
  // Without Courier New the font found in its place need not have a fixed
  // pitch, and the report's tables would not line up: the system's fixed font.
  if (!QFontInfo(font).fixedPitch()) {
    font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(pointSize);
  }
  return font;
}

void TextLinesModel::setLines(std::vector<std::string> lines) {
  beginResetModel();
  lines_ = std::move(lines);
  endResetModel();
}

int TextLinesModel::rowCount(const QModelIndex& parent) const {
  // The list is flat: a valid parent has no rows.
  return parent.isValid() ? 0 : static_cast<int>(lines_.size());
}

QVariant TextLinesModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid() || index.row() >= static_cast<int>(lines_.size())) return {};
  return LineToScreen(ExpandTabs(lines_[static_cast<size_t>(index.row())]));
}

}  // namespace om
