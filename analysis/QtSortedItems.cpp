/*
 * Converts each byte text with QtCanvas::FromBytes and sorts stably without regard to case. It
 * refills the combo while a QSignalBlocker holds its signals back.
 */
#include "QtSortedItems.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <algorithm>

#include "QtCanvas.h"

namespace om {

void FillSortedCombo(QComboBox* combo, const std::vector<std::string>& items) {
  QStringList texts;
  texts.reserve(static_cast<qsizetype>(items.size()));
  for (const std::string& s : items) texts << QtCanvas::FromBytes(s);
  std::stable_sort(texts.begin(), texts.end(),
                   [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
  const QSignalBlocker quiet(combo);
  const QString typed = combo->currentText();
  combo->clear();
  combo->addItems(texts);
  // No item is selected after the refill. An editable combo gets back the text it showed before
  // clear().
  combo->setCurrentIndex(-1);
  if (combo->isEditable()) combo->setEditText(typed);
}

}  // namespace om
