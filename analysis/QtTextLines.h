// Text between the 8-bit lines of files and the screen: bytes map to the
// characters of the same code (Latin-1); a lone line feed inside a line is
// shown as the line-feed symbol so that it stays one character of its line.
// The list model shows a whole file in a list view without a widget per line.
#pragma once

#include "WindowPlacement.h"

#include <QAbstractListModel>
#include <QFont>
#include <QString>
#include <string>
#include <string_view>
#include <vector>

namespace om {

// U+240A, shown for a line feed that does not end a line.
constexpr char16_t kLineFeedSymbol = 0x240A;

QString LineToScreen(std::string_view line);
// A character outside Latin-1 becomes '?'; a line break of the screen text
// (LF or U+2029) becomes LineBreak; the line-feed symbol becomes LF.
std::string ScreenToBytes(const QString& text, char lineBreak = '\r');
// Whether ScreenToBytes keeps every character of the text (none becomes '?').
bool FitsInBytes(const QString& text);
// A text of one or more lines with line breaks as CR LF.
std::string ScreenToCrLf(const QString& text);
QString CrLfToScreen(std::string_view text);

// The fixed-pitch font of the text windows: Courier New, or where the machine
// has none of fixed pitch in its place, the system's fixed font.
QFont CourierFont(int pointSize);

class TextLinesModel : public QAbstractListModel {
  Q_OBJECT
 public:
  using QAbstractListModel::QAbstractListModel;
  void setLines(std::vector<std::string> lines);
  const std::vector<std::string>& lines() const { return lines_; }
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  std::vector<std::string> lines_;
};

}  // namespace om
