// The result window: a plain text window that shows the battle simulator's
// result and the move checker's findings. Texts come from other players'
// reports and from files, so they are shown as plain text only.
#pragma once

#include <QStringList>
#include <QWidget>
#include <string>

class QPlainTextEdit;

namespace om {

class TFormBattleResult : public QWidget {
  Q_OBJECT
 public:
  explicit TFormBattleResult(QWidget* parent = nullptr);

  // Shows Text, one line per line of it (CR LF, CR or LF end a line; a final
  // line end adds no empty line), and shows the window. An empty Caption
  // means a battle result: the caption becomes "Battle result" and the
  // simulator's button stays disabled until this window closes.
  void myShow(const QString& Text, const QString& Caption);
  // 8-bit text as the battle log holds it.
  void myShow(const std::string& Text, const std::string& Caption);

  // The lines shown.
  QStringList lines() const { return lines_; }
  QPlainTextEdit* ListBoxBattleResult() const { return ListBoxBattleResult_; }

 public slots:
  // The move checker's findings, one line each.
  void showCheckMoveResult(const QStringList& findings);

 signals:
  // A battle result is shown: the simulate button is disabled.
  void battleResultShown();
  // The window was closed: the simulate button is enabled again.
  void closed();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QPlainTextEdit* ListBoxBattleResult_;
  QStringList lines_;
};

// The lines of a text: CR LF, CR or LF end a line; a final line end adds no
// empty line.
QStringList SplitResultLines(const QString& Text);

}  // namespace om
