// "Send message": the recipients (typed or picked from the list of races) and
// the message text.
#pragma once

#include "FormCommandDialog.h"

class QListWidget;
class QPlainTextEdit;
class QAction;

namespace om {

class TFormMoveC5 : public TFormCommandDialog {
  Q_OBJECT
 public:
  TFormMoveC5(TFormMove& FormMove, const TurnData& turn, QWidget* parent = nullptr);
  void Setup(int ListMode, int Cmd, const std::string& A = {}, const std::string& B = {});

  QLabel* Label1 = nullptr;
  QLineEdit* Edit1 = nullptr;
  QListWidget* ListBox1 = nullptr;
  QLabel* Label2 = nullptr;
  QPlainTextEdit* Memo2 = nullptr;
  QAction* menuitemLoadText = nullptr;

  void menuitemLoadTextClick();

 protected:
  void ButtonOKClick() override;
  // The open-file dialog of "Load text..."; tests answer it.
  virtual QString chooseTextFile();

 private:
  void ListBox1Click(const QString& name);
};

}  // namespace om
