/*
 * A main-window text editor built around a QPlainTextEdit, with File, Edit, Search and Font size
 * menus. Loading turns the file's lines into screen text with ReadEditorFile and JoinScreenLines,
 * and saving turns each text block back with lines() and WriteEditorFile. EditorFileName holds the
 * current file and TextEditorInitialDir the folder the dialogs open in; a change of folder is
 * emitted so the owner can keep it. Save is enabled only after a load without dropped bytes or
 * after Save As. UpdateMenuState reruns on every text, selection and clipboard change.
 */
#include "FormTextEdit.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <filesystem>

#include "QtMenuMnemonics.h"
#include "FolderListing.h"
#include "FormTextSearch.h"
#include "HelpSystem.h"
#include "MessageBoxes.h"
#include "QtTextLines.h"
#include "TextFiles.h"

namespace om {

namespace {

const char* const kFileFilter = "All files (*);;Text files (*.txt)";
constexpr int kFontSizes[4] = {8, 10, 12, 14};

// Paths pass between std::string and QString in the local 8-bit encoding in both directions.
QString Path(const std::string& s) { return QString::fromLocal8Bit(s.c_str()); }
std::string Path(const QString& s) { return s.toLocal8Bit().toStdString(); }

// Lines are joined with '\n' and no trailing newline: {"a","b"} gives "a\nb", and an empty vector
// gives an empty string.
QString JoinScreenLines(const std::vector<std::string>& lines) {
  QString text;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i) text += QChar(u'\n');
    text += LineToScreen(lines[i]);
  }
  return text;
}

bool ClipboardHasText() {
  const QMimeData* data = QApplication::clipboard()->mimeData();
  return data && data->hasText();
}

}  // namespace

TFormTextEditor::TFormTextEditor(QWidget* parent) : QMainWindow(parent), boxes_(&DefaultMessageBoxes()) {
  StayAboveOwner(this);
  setWindowTitle("Text Editor");
  resize(696, 480);
  SetHelpContext(this, 390);

  memo_ = new QPlainTextEdit(this);
  memo_->setFont(CourierFont(10));
  memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
  memo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo_->setTabChangesFocus(false);
  // The selection stays visible while the search dialog has the focus.
  QPalette palette = memo_->palette();
  palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Active, QPalette::Highlight));
  palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                   palette.color(QPalette::Active, QPalette::HighlightedText));
  memo_->setPalette(palette);
  setCentralWidget(memo_);

  buildMenu();
  connect(memo_, &QPlainTextEdit::textChanged, this, [this] { UpdateMenuState(); });
  connect(memo_, &QPlainTextEdit::selectionChanged, this, [this] { UpdateMenuState(); });
  // Paste follows the clipboard, so its enabled state changes even when nothing in the editor
  // does.
  connect(QApplication::clipboard(), &QClipboard::dataChanged, this, [this] { UpdateMenuState(); });
  UpdateMenuState();
}

void TFormTextEditor::buildMenu() {
  QMenu* file = menuBar()->addMenu("File");
  file->addAction("New", this, [this] { menuItemNewClick(); });
  file->addSeparator();
  file->addAction("Get from Clipboard", this, [this] { menuItemGetFromClipboardClick(); });
  file->addAction("Put to Clipboard", this, [this] { menuItemPutToClipboardClick(); });
  file->addSeparator();
  QAction* load = file->addAction("Load ...", this, [this] { menuItemLoadClick(); });
  file->setDefaultAction(load);
  file->addAction("Load most recent file", this, [this] { menuItemLoadmostrecentfileClick(); });
  file->addAction("Insert file ...", this, [this] { menuItemInsertClick(); });
  menuItemSave_ = file->addAction("Save", this, [this] { menuItemSaveClick(); });
  menuItemSave_->setEnabled(false);
  file->addAction("Save As ...", this, [this] { menuItemSaveAsClick(); });
  file->addSeparator();
  file->addAction("Quit Text Editor", this, [this] { menuItemQuitTextEditorClick(); });

  QMenu* edit = menuBar()->addMenu("Edit");
  menuItemCut_ = edit->addAction("Cut", this, [this] { menuItemCutClick(); });
  menuItemCut_->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_Delete));
  menuItemCopy_ = edit->addAction("Copy", this, [this] { menuItemCopyClick(); });
  menuItemCopy_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Insert));
  menuItemPaste_ = edit->addAction("Paste", this, [this] { menuItemPasteClick(); });
  menuItemPaste_->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_Insert));
  menuItemDelete_ = edit->addAction("Delete", this, [this] { menuItemDeleteClick(); });
  menuItemDelete_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
  edit->addAction("Select all", this, [this] { menuItemSelectallClick(); });
  edit->addSeparator();
  menuItemReplyformat_ = edit->addAction("\"Reply format\"", this, [this] { menuItemReplyformatClick(); });
  // The window context lets these shortcuts work from anywhere in the editor window.
  for (QAction* a : {menuItemCut_, menuItemCopy_, menuItemPaste_, menuItemDelete_})
    a->setShortcutContext(Qt::WindowShortcut);

  QMenu* search = menuBar()->addMenu("Search");
  SetHelpContext(search->menuAction(), 700);
  search->addAction("Search ...", this, [this] { menuItemSearchClick(); });

  QMenu* sizes = menuBar()->addMenu("Font size");
  // The exclusive group keeps one size checked, and 10 pt is checked to match the CourierFont(10)
  // set in the constructor.
  auto* group = new QActionGroup(this);
  for (int i = 0; i < 4; ++i) {
    const int points = kFontSizes[i];
    fontSizes_[i] = sizes->addAction(QString::number(points), this, [this, points] { setFontSize(points); });
    fontSizes_[i]->setCheckable(true);
    group->addAction(fontSizes_[i]);
  }
  fontSizes_[1]->setChecked(true);
  GiveMnemonics(menuBar());
}

// Returns null for a size not in kFontSizes; setFontSize then still applies that size but leaves
// the check marks as they are.
QAction* TFormTextEditor::menuItemFontSize(int points) const {
  for (int i = 0; i < 4; ++i)
    if (kFontSizes[i] == points) return fontSizes_[i];
  return nullptr;
}

void TFormTextEditor::setMessageBoxes(MessageBoxes* boxes) { boxes_ = boxes ? boxes : &DefaultMessageBoxes(); }

std::vector<std::string> TFormTextEditor::lines() const {
  std::vector<std::string> out;
  // Each text block becomes one line. A document always has at least one block, so an empty editor
  // yields one empty line.
  for (QTextBlock b = memo_->document()->begin(); b.isValid(); b = b.next()) out.push_back(ScreenToBytes(b.text()));
  return out;
}

void TFormTextEditor::setEditorFile(const std::string& FileName) {
  EditorFileName = FileName;
  setWindowTitle("Text Editor (" + Path(EditorFileName) + ")");
}

QString TFormTextEditor::chooseOpenFile() {
  QFileDialog dialog(this, "Select text file", Path(TextEditorInitialDir), kFileFilter);
  dialog.setFileMode(QFileDialog::ExistingFile);
  // An empty string means the dialog was cancelled, and LoadTextFile stops on it.
  return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().first()
                                                                                 : QString();
}

QString TFormTextEditor::chooseSaveFile() {
  // Overwrite is confirmed by menuItemSaveAsClick through boxes_, not by the dialog.
  return QFileDialog::getSaveFileName(this, QString(), Path(TextEditorInitialDir), kFileFilter, nullptr,
                                      QFileDialog::DontConfirmOverwrite);
}

// A Line of -1 replaces the whole text, and so does any Line when the editor is empty. Otherwise
// the file goes before block Line with a newline after it, so the old line keeps its own line; a
// Line past the end appends after a newline. An empty FileName opens the dialog, and cancelling it
// returns false.
bool TFormTextEditor::LoadTextFile(int32_t Line, std::string FileName) {
  if (FileName.empty()) FileName = Path(chooseOpenFile());
  if (FileName.empty()) return false;
  bool loaded = false;
  RunGuarded(this, *boxes_, [&] {
    // The file is read before anything changes, so a file that cannot be read
    // leaves the editor as it was.
    EditorText text = ReadEditorFile(FileName);
    const QString screen = JoinScreenLines(text.lines);
    if (Line < 0 || memo_->document()->isEmpty()) {
      memo_->setPlainText(screen);
    } else {
      QTextBlock block = memo_->document()->findBlockByNumber(Line);
      QTextCursor cursor(memo_->document());
      if (block.isValid()) {
        cursor.setPosition(block.position());
        cursor.insertText(screen + QChar(u'\n'));
      } else {
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(QChar(u'\n') + screen);
      }
    }
    // The file's folder becomes the dialogs' start folder, and it is emitted only when it differs
    // from the current one.
    const std::string folder = std::filesystem::path(FileName).parent_path().string();
    if (folder != TextEditorInitialDir) {
      TextEditorInitialDir = folder;
      emit textEditorInitialDirChanged(Path(folder));
    }
    setEditorFile(FileName);
    menuItemSave_->setEnabled(text.droppedBytes == 0);
    loaded = true;
    if (text.droppedBytes > 0)
      boxes_->Warning(this, QString("The file has %1 more bytes after an end-of-text mark (Ctrl-Z) that "
                                    "were not loaded.\n\"Save\" is off, so the file keeps them; "
                                    "\"Save As ...\" writes the text shown.")
                                .arg(static_cast<qulonglong>(text.droppedBytes)));
  });
  // This runs even when the guarded block failed, so the menus match the editor's real state.
  UpdateMenuState();
  return loaded;
}

void TFormTextEditor::menuItemNewClick() {
  memo_->clear();
  menuItemSave_->setEnabled(false);
}

void TFormTextEditor::menuItemGetFromClipboardClick() {
  if (!ClipboardHasText()) {
    boxes_->Error(this, "Clipboard contains no plain text!");
    return;
  }
  QString text = QApplication::clipboard()->text();
  // CRLF is replaced first so it becomes one newline: "a\r\nb" gives "a\nb", not "a\n\nb". A lone
  // CR is replaced next.
  text.replace("\r\n", "\n");
  text.replace(QChar(u'\r'), QChar(u'\n'));
  memo_->setPlainText(text);
}

void TFormTextEditor::menuItemPutToClipboardClick() { QApplication::clipboard()->setText(memo_->toPlainText()); }

void TFormTextEditor::menuItemLoadClick() { LoadTextFile(-1, std::string()); }

void TFormTextEditor::menuItemLoadmostrecentfileClick() {
  // With no start folder there is nothing to search, and the same warning appears.
  const std::string file = TextEditorInitialDir.empty() ? std::string() : MostRecentFile(TextEditorInitialDir);
  if (file.empty()) {
    boxes_->Warning(this, "No file found.");
    return;
  }
  LoadTextFile(-1, file);
}

// The file is inserted before the line that holds the caret.
void TFormTextEditor::menuItemInsertClick() { LoadTextFile(memo_->textCursor().blockNumber(), std::string()); }

// Returns true at once when every character fits a byte; otherwise the answer to the question
// decides, and No stops the save.
bool TFormTextEditor::confirmTextFitsTheFile() {
  if (FitsInBytes(memo_->toPlainText())) return true;
  return boxes_->AskYesNo(this,
                          "The text holds characters that a text file cannot hold (only the characters of "
                          "Latin-1 can be saved).\nThey would be saved as \"?\"; the text here stays as it "
                          "is.\nDo you want to save anyway?");
}

void TFormTextEditor::menuItemSaveClick() {
  // Repeating the enabled check here means a direct call cannot write over a file whose trailing
  // bytes were never loaded.
  if (EditorFileName.empty() || !menuItemSave_->isEnabled()) return;
  if (!confirmTextFitsTheFile()) return;
  RunGuarded(this, *boxes_, [this] { WriteEditorFile(EditorFileName, lines()); });
}

void TFormTextEditor::menuItemSaveAsClick() {
  const std::string file = Path(chooseSaveFile());
  if (file.empty()) return;
  if (std::filesystem::exists(file) &&
      !boxes_->AskYesNo(this, "File exists already!\nDo you want to overwrite?"))
    return;
  if (!confirmTextFitsTheFile()) return;
  // The title, the file name and Save change only after the write has returned.
  RunGuarded(this, *boxes_, [&] {
    WriteEditorFile(file, lines());
    setEditorFile(file);
    menuItemSave_->setEnabled(true);
  });
}

void TFormTextEditor::menuItemQuitTextEditorClick() { close(); }

// Cut, Copy and Delete go through this check, so each of them warns when there is no selection.
bool TFormTextEditor::requireSelection() {
  if (memo_->textCursor().hasSelection()) return true;
  boxes_->Warning(this, "No text selected!");
  return false;
}

void TFormTextEditor::menuItemCutClick() {
  if (requireSelection()) memo_->cut();
}

void TFormTextEditor::menuItemCopyClick() {
  if (requireSelection()) memo_->copy();
}

void TFormTextEditor::menuItemDeleteClick() {
  if (requireSelection()) memo_->textCursor().removeSelectedText();
}

void TFormTextEditor::menuItemPasteClick() { memo_->paste(); }

void TFormTextEditor::menuItemSelectallClick() {
  memo_->selectAll();
  UpdateMenuState();
}

// The selection goes to CRLF text, through ReplyFormat and back, and the result replaces it.
// Nothing happens without a selection, and the cursor is set back so the caret sits after the new
// text.
void TFormTextEditor::menuItemReplyformatClick() {
  QTextCursor cursor = memo_->textCursor();
  if (!cursor.hasSelection()) return;
  const std::string quoted = ReplyFormat(ScreenToCrLf(cursor.selectedText()));
  cursor.insertText(CrLfToScreen(quoted));
  memo_->setTextCursor(cursor);
}

void TFormTextEditor::menuItemSearchClick() {
  // With no search form attached the menu item does nothing.
  if (search_) search_->ShowForTarget(memo_);
}

void TFormTextEditor::setFontSize(int points) {
  if (QAction* item = menuItemFontSize(points)) item->setChecked(true);
  QFont font = memo_->font();
  font.setPointSize(points);
  memo_->setFont(font);
}

void TFormTextEditor::UpdateMenuState() {
  const bool selected = memo_->textCursor().hasSelection();
  // Cut, Copy, Delete and Reply format need a selection; Paste needs plain text on the clipboard.
  for (QAction* a : {menuItemCut_, menuItemCopy_, menuItemDelete_, menuItemReplyformat_}) a->setEnabled(selected);
  menuItemPaste_->setEnabled(ClipboardHasText());
}

void TFormTextEditor::showEvent(QShowEvent* event) {
  // The placement runs before the base show, and shown is emitted once the menus are up to date.
  placed_.Centre(this);
  QMainWindow::showEvent(event);
  UpdateMenuState();
  emit shown();
}

void TFormTextEditor::closeEvent(QCloseEvent* event) {
  QMainWindow::closeEvent(event);
  emit closed();
}

}  // namespace om
