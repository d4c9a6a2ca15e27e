/*
 * Shows a text in a top-level window made of one read-only, unwrapped, monospaced text box. myShow
 * splits the text into lines, keeps them for lines(), shows them joined by LF, sizes the window to
 * the longest line and brings it to the front. An empty caption marks a battle result and emits
 * battleResultShown. Closing emits closed after the base handler. The std::string overload and
 * showCheckMoveResult both end in the QString myShow.
 */
#include "FormBattleResult.h"
#include "WindowPlacement.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>

#include "HelpSystem.h"
#include "QtLatin1.h"
#include "QtTextLines.h"

namespace om {

// Walks the text once, ending a line at each CR or LF. Example: "a\r\nb\n" gives "a" at the CR,
// skips the LF, then gives "b" at the last LF, so the result is ["a","b"]. "a\n\nb" gives
// ["a","","b"], and an empty text gives an empty list.
QStringList SplitResultLines(const QString& Text) {
  QStringList out;
  QString line;
  bool open = false;  // a line has begun and not yet ended
  for (qsizetype i = 0; i < Text.size(); ++i) {
    const QChar c = Text[i];
    if (c == u'\r' || c == u'\n') {
      out << line;
      line.clear();
      open = false;
      // The LF after a CR is skipped so that CR LF counts as one line end and adds no empty line.
      if (c == u'\r' && i + 1 < Text.size() && Text[i + 1] == u'\n') ++i;
    } else {
      line += c;
      open = true;
    }
  }
  // Only an unfinished last line is added here, so a trailing line end adds nothing.
  if (open) out << line;
  return out;
}

TFormBattleResult::TFormBattleResult(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("FormBattleResult");
  setWindowTitle("Battle Result");
  StayAboveOwner(this);
  SetHelpContext(this, 370);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  ListBoxBattleResult_ = new QPlainTextEdit(this);
  ListBoxBattleResult_->setObjectName("ListBoxBattleResult");
  ListBoxBattleResult_->setReadOnly(true);
  ListBoxBattleResult_->setLineWrapMode(QPlainTextEdit::NoWrap);
  ListBoxBattleResult_->setFont(CourierFont(10));
  layout->addWidget(ListBoxBattleResult_);
  resize(549, 480);
  CentreOnScreen(this);
}

void TFormBattleResult::myShow(const QString& Text, const QString& Caption) {
  if (Caption.isEmpty()) {
    setWindowTitle("Battle result");
    // Only the empty-caption path emits the signal; showCheckMoveResult always passes a caption,
    // so it never emits it.
    emit battleResultShown();
  } else {
    setWindowTitle(Caption);
  }
  lines_ = SplitResultLines(Text);
  // setPlainText never reads markup: the text is shown as it stands.
  ListBoxBattleResult_->setPlainText(lines_.join(u'\n'));
  // Wide enough for its longest line, never wider than the screen.
  const QFontMetrics metrics(ListBoxBattleResult_->font());
  int longest = 0;
  for (const QString& line : lines_) longest = std::max(longest, metrics.horizontalAdvance(line));
  // The text box needs room beyond the text: the document margin on each side plus 4.
  const int margins = 2 * static_cast<int>(ListBoxBattleResult_->document()->documentMargin()) + 4;
  WidenForContent(this, ListBoxBattleResult_, longest + margins);
  show();
  raise();
}

void TFormBattleResult::myShow(const std::string& Text, const std::string& Caption) {
  // Both texts are turned into QString by Latin1Text before the QString overload runs.
  myShow(Latin1Text(Text), Latin1Text(Caption));
}

void TFormBattleResult::showCheckMoveResult(const QStringList& findings) {
  myShow(findings.join(u'\n'), QStringLiteral("Check move result"));
}

void TFormBattleResult::closeEvent(QCloseEvent* event) {
  // The base handler runs first, then listeners learn that the window closed.
  QWidget::closeEvent(event);
  emit closed();
}

}  // namespace om
