// "Text Editor": a plain editor for text files beside the reports, with the
// clipboard, a reply format that quotes the selected lines, font sizes and a
// search.
#pragma once

#include <QMainWindow>
#include <cstdint>
#include <string>
#include <vector>

#include "WindowPlacement.h"

class QAction;
class QPlainTextEdit;

namespace om {

class MessageBoxes;
class TFormTextSearch;

class TFormTextEditor : public QMainWindow {
  Q_OBJECT
 public:
  explicit TFormTextEditor(QWidget* parent = nullptr);

  // The configuration's folder of the editor's files.
  void setTextEditorInitialDir(const std::string& dir) { TextEditorInitialDir = dir; }
  const std::string& textEditorInitialDir() const { return TextEditorInitialDir; }
  void setTextSearch(TFormTextSearch* search) { search_ = search; }
  void setMessageBoxes(MessageBoxes* boxes);

  // Line -1 replaces the text, else the file's lines go in before that
  // (0-based) line. An empty FileName asks the user. True when a file was read.
  bool LoadTextFile(int32_t Line, std::string FileName);

  const std::string& editorFileName() const { return EditorFileName; }
  // The memo's lines as bytes.
  std::vector<std::string> lines() const;
  QPlainTextEdit* Memo() const { return memo_; }

  void menuItemNewClick();
  void menuItemGetFromClipboardClick();
  void menuItemPutToClipboardClick();
  void menuItemLoadClick();
  void menuItemLoadmostrecentfileClick();
  void menuItemInsertClick();
  // Asks before a save would turn characters into '?'; true to save.
  bool confirmTextFitsTheFile();
  void menuItemSaveClick();
  void menuItemSaveAsClick();
  void menuItemQuitTextEditorClick();
  void menuItemCutClick();
  void menuItemCopyClick();
  void menuItemPasteClick();
  void menuItemDeleteClick();
  void menuItemSelectallClick();
  void menuItemReplyformatClick();
  void menuItemSearchClick();
  void setFontSize(int points);

  QAction* menuItemSave() const { return menuItemSave_; }
  QAction* menuItemCut() const { return menuItemCut_; }
  QAction* menuItemCopy() const { return menuItemCopy_; }
  QAction* menuItemPaste() const { return menuItemPaste_; }
  QAction* menuItemDelete() const { return menuItemDelete_; }
  QAction* menuItemReplyformat() const { return menuItemReplyformat_; }
  QAction* menuItemFontSize(int points) const;

 signals:
  void shown();   // the main window disables its text editor button
  void closed();  // ... and enables it again
  // A load changed the folder; the configuration keeps it.
  void textEditorInitialDirChanged(const QString& dir);

 protected:
  // File dialogs; tests answer them without a screen.
  virtual QString chooseOpenFile();
  virtual QString chooseSaveFile();

  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildMenu();
  void UpdateMenuState();
  bool requireSelection();
  void setEditorFile(const std::string& FileName);

  std::string EditorFileName;
  std::string TextEditorInitialDir;
  QPlainTextEdit* memo_;
  TFormTextSearch* search_ = nullptr;
  MessageBoxes* boxes_;
  CentredOnce placed_;
  QAction* menuItemSave_ = nullptr;
  QAction* menuItemCut_ = nullptr;
  QAction* menuItemCopy_ = nullptr;
  QAction* menuItemPaste_ = nullptr;
  QAction* menuItemDelete_ = nullptr;
  QAction* menuItemReplyformat_ = nullptr;
  QAction* fontSizes_[4] = {};
};

}  // namespace om
