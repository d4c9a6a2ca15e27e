/*
 * Tests the text editor, the search dialog and the read-only text viewer against fixture files
 * copied into temporary directories. TestEditor answers the editor's file dialogs from two fields.
 * It sends every message box, the editor's and its search dialog's, into one RecordedMessageBoxes.
 * That object's shown list holds each box text prefixed by a kind such as "Q:", "W:" or "E:", and
 * its answer field replies to questions. Saved files are compared byte for byte, because line
 * endings and Latin-1 bytes are what these tests check. Search tests also target plain Qt list and
 * text widgets.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <filesystem>
#include <thread>

#include "FormTextEdit.h"
#include "FormTextSearch.h"
#include "FormViewTextFile.h"
#include "MessageBoxes.h"
#include "QtTextLines.h"
#include "RecordedMessageBoxes.h"
#include "TestPaths.h"
#include "TextRoutines.h"

using namespace om;
namespace fs = std::filesystem;

namespace {

using RecordingBoxes = omtest::RecordedMessageBoxes;

// The editor with its file dialogs answered by the test.
class TestEditor : public TFormTextEditor {
 public:
  // Wires the editor to the member search dialog and both to the same recorded boxes, so one shown
  // list covers every box.
  explicit TestEditor(RecordingBoxes& boxes) {
    setMessageBoxes(&boxes);
    setTextSearch(&search);
    search.setMessageBoxes(&boxes);
  }
  // As a member, the dialog lives exactly as long as the editor under test.
  TFormTextSearch search;
  QString openFile, saveFile;

 protected:
  // Return the preset paths instead of opening file dialogs, so a test chooses a file by setting
  // openFile or saveFile.
  QString chooseOpenFile() override { return openFile; }
  QString chooseSaveFile() override { return saveFile; }
};

// Builds the path of a read-only fixture under the textedit fixtures folder.
fs::path Fixture(const char* name) { return omtest::FixturesDir() / "textedit" / name; }

// Reads the file's raw bytes. A failed read fails the test through EXPECT and returns whatever was
// read.
std::string Bytes(const fs::path& p) {
  std::string bytes;
  EXPECT_TRUE(ReadFileBytes(p.string(), bytes)) << p;
  return bytes;
}

// copy_file with default options throws if the target exists, so each name can be copied only once
// per directory.
fs::path CopyFixture(const omtest::TempDir& dir, const char* name) {
  fs::copy_file(Fixture(name), dir.path() / name);
  return dir.path() / name;
}

// Converts a path to the QString form used for dialog answers and expected window titles.
QString Q(const fs::path& p) { return QString::fromLocal8Bit(p.string().c_str()); }

// Sets the anchor at from and moves to to while keeping the anchor, so the selection spans [from,
// to).
void Select(QPlainTextEdit* memo, int from, int to) {
  QTextCursor c = memo->textCursor();
  c.setPosition(from);
  c.setPosition(to, QTextCursor::KeepAnchor);
  memo->setTextCursor(c);
}

}  // namespace

// Walks one file through load, search, edit, Save As onto an existing file, and a reload that
// saves the same bytes again.
TEST(FormTextEditor, LoadSearchEditSaveAsWithOverwriteQuestionAndReload) {
  omtest::TempDir dir;
  const fs::path source = CopyFixture(dir, "crlf.txt");
  const fs::path target = dir.path() / "notes.txt";
  ASSERT_TRUE(WriteFileAtomically(target.string(), "old\r\n"));
  RecordingBoxes boxes;
  TestEditor editor(boxes);
  editor.openFile = Q(source);
  editor.menuItemLoadClick();
  EXPECT_EQ(editor.windowTitle(), "Text Editor (" + Q(source) + ")");
  EXPECT_TRUE(editor.menuItemSave()->isEnabled());
  EXPECT_EQ(editor.textEditorInitialDir(), dir.path().string());

  // Search: finds "OWNER" without case, selects it in the memo.
  editor.menuItemSearchClick();
  editor.search.Edit()->setText("OWNER");
  editor.search.ButtonSearchClick();
  EXPECT_EQ(editor.Memo()->textCursor().selectedText(), "Owner");
  EXPECT_TRUE(boxes.shown.empty());

  // Edit: replace the found word.
  editor.Memo()->textCursor().insertText("Race");
  editor.Memo()->textCursor().insertText("");

  // Save As onto an existing file: No keeps it, Yes writes it.
  editor.saveFile = Q(target);
  boxes.answer = false;
  editor.menuItemSaveAsClick();
  // The No answer shows one question and leaves both the target bytes and the editor's file name
  // unchanged.
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0], "Q:File exists already!\nDo you want to overwrite?");
  EXPECT_EQ(Bytes(target), "old\r\n");
  EXPECT_EQ(editor.editorFileName(), source.string());
  boxes.answer = true;
  editor.menuItemSaveAsClick();
  EXPECT_EQ(editor.editorFileName(), target.string());
  EXPECT_EQ(editor.windowTitle(), "Text Editor (" + Q(target) + ")");

  // The expected bytes are the source with its first "Owner" replaced, so only that word may
  // differ.
  std::string expected = Bytes(source);
  expected.replace(expected.find("Owner"), 5, "Race");
  EXPECT_EQ(Bytes(target), expected);
  EXPECT_EQ(Bytes(source), Bytes(Fixture("crlf.txt")));

  // Reload what was saved: the same lines, and "Save" writes the same bytes.
  ASSERT_TRUE(editor.LoadTextFile(-1, target.string()));
  editor.menuItemSaveClick();
  EXPECT_EQ(Bytes(target), expected);
  EXPECT_EQ(boxes.shown.size(), 2u);
}

// Each file is loaded and saved with no edit.
TEST(FormTextEditor, MemoKeepsBytesOfLatin1AndWritesCrLf) {
  omtest::TempDir dir;
  const std::pair<const char*, std::string> files[] = {
      {"crlf.txt", Bytes(Fixture("crlf.txt"))},
      {"lonelf.txt", "first\r\nsame line\r\nsecond\r\nend\r\nwithout crlf\r\n"},
  };
  // crlf.txt must come back byte for byte. lonelf.txt, whose lines end in LF, CR LF or CR, comes
  // back with every line ending in CR LF, the last one included.
  for (const auto& [name, expected] : files) {
    const fs::path file = CopyFixture(dir, name);
    RecordingBoxes boxes;
    TestEditor editor(boxes);
    ASSERT_TRUE(editor.LoadTextFile(-1, file.string()));
    editor.menuItemSaveClick();
    EXPECT_EQ(Bytes(file), expected) << name;
    EXPECT_TRUE(boxes.shown.empty()) << name;
  }
}

// The files hold one byte per character (Latin-1): other characters would be
// saved as "?", so the editor asks first and keeps its text either way.
TEST(FormTextEditor, TextTheFileCannotHoldIsNotSavedUnasked) {
  omtest::TempDir dir;
  const fs::path file = dir.path() / "greeting.txt";
  ASSERT_TRUE(WriteFileAtomically(file.string(), "old\r\n"));
  RecordingBoxes boxes;
  TestEditor editor(boxes);
  ASSERT_TRUE(editor.LoadTextFile(-1, file.string()));
  // The first line holds characters outside Latin-1, and the second only Latin-1 letters.
  const QString typed = QString::fromUtf8("Привет €\n\xc3\xa9t\xc3\xa9");
  editor.Memo()->setPlainText(typed);

  // No leaves the file and the memo unchanged.
  boxes.answer = false;
  editor.menuItemSaveClick();
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_TRUE(boxes.shown[0].startsWith("Q:")) << boxes.shown[0].toStdString();
  EXPECT_EQ(Bytes(file), "old\r\n");
  EXPECT_EQ(editor.Memo()->toPlainText(), typed);

  // Yes writes each character outside Latin-1 as one "?", the Latin-1 letters as single bytes, and
  // CR LF after every line. The memo keeps what was typed.
  boxes.answer = true;
  editor.menuItemSaveClick();
  EXPECT_EQ(boxes.shown.size(), 2u);
  EXPECT_EQ(Bytes(file), "?????? ?\r\n\xe9t\xe9\r\n");
  EXPECT_EQ(editor.Memo()->toPlainText(), typed);

  // Latin-1 text saves without a question.
  editor.Memo()->setPlainText(QString::fromUtf8("caf\xc3\xa9"));
  editor.menuItemSaveClick();
  EXPECT_EQ(boxes.shown.size(), 2u);
  EXPECT_EQ(Bytes(file), "caf\xe9\r\n");
}

// The fixture holds text after a Ctrl-Z byte. Only the lines before it are loaded, a warning names
// Ctrl-Z, and Save stays disabled.
TEST(FormTextEditor, TextAfterCtrlZIsReportedAndTheFileKept) {
  omtest::TempDir dir;
  const fs::path file = CopyFixture(dir, "ctrlz.txt");
  RecordingBoxes boxes;
  TestEditor editor(boxes);
  ASSERT_TRUE(editor.LoadTextFile(-1, file.string()));
  // With Save disabled, the click writes nothing, so the file keeps its text after Ctrl-Z.
  EXPECT_EQ(editor.lines(), (std::vector<std::string>{"kept line", "also kept"}));
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_TRUE(boxes.shown[0].startsWith("W:")) << boxes.shown[0].toStdString();
  EXPECT_TRUE(boxes.shown[0].contains("Ctrl-Z"));
  EXPECT_FALSE(editor.menuItemSave()->isEnabled());
  editor.menuItemSaveClick();
  EXPECT_EQ(Bytes(file), Bytes(Fixture("ctrlz.txt")));
}

// A failed load keeps the memo, sets no file name, leaves Save disabled and shows one error.
TEST(FormTextEditor, UnreadableFileLeavesTheEditorAsItWas) {
  omtest::TempDir dir;
  RecordingBoxes boxes;
  TestEditor editor(boxes);
  editor.Memo()->setPlainText("my notes");
  EXPECT_FALSE(editor.LoadTextFile(-1, (dir.path() / "missing.txt").string()));
  EXPECT_EQ(editor.Memo()->toPlainText(), "my notes");
  EXPECT_EQ(editor.editorFileName(), "");
  EXPECT_FALSE(editor.menuItemSave()->isEnabled());
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_TRUE(boxes.shown[0].startsWith("E:"));

  // A failed save says so.
  editor.saveFile = Q(dir.path() / "no" / "such" / "file.txt");
  // The folder in the target path does not exist, so the write fails, an error is shown and the
  // file name stays empty.
  editor.menuItemSaveAsClick();
  ASSERT_EQ(boxes.shown.size(), 2u);
  EXPECT_TRUE(boxes.shown[1].startsWith("E:"));
  EXPECT_EQ(editor.editorFileName(), "");
}

// Inserts a file's lines before the caret's line and makes the inserted file the editor's file
// name.
TEST(FormTextEditor, InsertFilePutsItsLinesBeforeTheCaretLine) {
  omtest::TempDir dir;
  const fs::path two = dir.path() / "two.txt";
  ASSERT_TRUE(WriteFileAtomically(two.string(), "new 1\r\nnew 2\r\n"));
  RecordingBoxes boxes;
  TestEditor editor(boxes);
  editor.Memo()->setPlainText("l0\nl1\nl2\nl3\nl4\nl5");
  // The caret goes to block 4, the line "l4", so the new lines land between l3 and l4.
  QTextCursor c(editor.Memo()->document()->findBlockByNumber(4));
  editor.Memo()->setTextCursor(c);
  editor.openFile = Q(two);
  editor.menuItemInsertClick();
  EXPECT_EQ(editor.lines(), (std::vector<std::string>{"l0", "l1", "l2", "l3", "new 1", "new 2", "l4", "l5"}));
  EXPECT_EQ(editor.editorFileName(), two.string());

  // Into an empty memo the file's lines are the whole text.
  editor.menuItemNewClick();
  // New empties the memo and disables Save but keeps the file name.
  EXPECT_FALSE(editor.menuItemSave()->isEnabled());
  EXPECT_EQ(editor.editorFileName(), two.string());
  editor.menuItemInsertClick();
  EXPECT_EQ(editor.lines(), (std::vector<std::string>{"new 1", "new 2"}));
}

// Reply format puts "> " before each line the selection touches.
TEST(FormTextEditor, ReplyFormatQuotesTheSelectedLines) {
  RecordingBoxes boxes;
  TestEditor editor(boxes);
  editor.Memo()->setPlainText("a\n\nb\nc");
  // Positions run a=0, break 1, break 2, b=3, so 0..4 ends after "b". The lines a, the empty line
  // and b are quoted, and c is not.
  Select(editor.Memo(), 0, 4);
  EXPECT_TRUE(editor.menuItemReplyformat()->isEnabled());
  editor.menuItemReplyformatClick();
  EXPECT_EQ(editor.Memo()->toPlainText(), "> a\n> \n> b\nc");

  // 0..2 in "a\nb" ends at the first position of "b". A selection that stops at a line's start
  // leaves that line unquoted.
  editor.Memo()->setPlainText("a\nb");
  Select(editor.Memo(), 0, 2);
  editor.menuItemReplyformatClick();
  EXPECT_EQ(editor.Memo()->toPlainText(), "> a\nb");
}

// Cut, Copy and Delete work on the selection only.
TEST(FormTextEditor, SelectionCommandsAndClipboard) {
  RecordingBoxes boxes;
  TestEditor editor(boxes);
  editor.Memo()->setPlainText("hello world");
  EXPECT_FALSE(editor.menuItemCut()->isEnabled());
  // With nothing selected, each of the three commands warns once and changes nothing.
  editor.menuItemCutClick();
  editor.menuItemCopyClick();
  editor.menuItemDeleteClick();
  EXPECT_EQ(boxes.shown, (std::vector<QString>(3, "W:No text selected!")));
  EXPECT_EQ(editor.Memo()->toPlainText(), "hello world");

  Select(editor.Memo(), 0, 6);
  EXPECT_TRUE(editor.menuItemCut()->isEnabled());
  // Cut moves "hello " to the clipboard, which enables Paste.
  editor.menuItemCutClick();
  EXPECT_EQ(QApplication::clipboard()->text(), "hello ");
  EXPECT_EQ(editor.Memo()->toPlainText(), "world");
  EXPECT_TRUE(editor.menuItemPaste()->isEnabled());

  // Getting text from the clipboard replaces the memo text, and CR LF splits the lines.
  QApplication::clipboard()->setText("line 1\r\nline 2");
  editor.menuItemGetFromClipboardClick();
  EXPECT_EQ(editor.lines(), (std::vector<std::string>{"line 1", "line 2"}));
  QApplication::clipboard()->clear();
  boxes.shown.clear();
  // An empty clipboard gives an error and leaves Paste disabled.
  editor.menuItemGetFromClipboardClick();
  EXPECT_EQ(boxes.shown, (std::vector<QString>{"E:Clipboard contains no plain text!"}));
  EXPECT_FALSE(editor.menuItemPaste()->isEnabled());

  // After selecting all, putting to the clipboard copies the whole text with line breaks as LF.
  editor.menuItemSelectallClick();
  EXPECT_TRUE(editor.menuItemDelete()->isEnabled());
  editor.menuItemPutToClipboardClick();
  EXPECT_EQ(QApplication::clipboard()->text(), "line 1\nline 2");

  // Setting the font size checks only the menu item of that size.
  editor.setFontSize(14);
  EXPECT_TRUE(editor.menuItemFontSize(14)->isChecked());
  EXPECT_FALSE(editor.menuItemFontSize(10)->isChecked());
  EXPECT_EQ(editor.Memo()->font().pointSize(), 14);
}

// Loads the newest file in the initial directory.
TEST(FormTextEditor, LoadMostRecentFile) {
  omtest::TempDir dir;
  RecordingBoxes boxes;
  TestEditor editor(boxes);
  // This runs with no initial directory set. The next call runs in a directory holding only a
  // subfolder. Both warn, so a folder is not taken as a file.
  editor.menuItemLoadmostrecentfileClick();
  editor.setTextEditorInitialDir(dir.path().string());
  fs::create_directory(dir.path() / "folder");
  editor.menuItemLoadmostrecentfileClick();
  EXPECT_EQ(boxes.shown, (std::vector<QString>(2, "W:No file found.")));

  ASSERT_TRUE(WriteFileAtomically((dir.path() / "a.txt").string(), "older\r\n"));
  ASSERT_TRUE(WriteFileAtomically((dir.path() / "b.txt").string(), "newer\r\n"));
  // a.txt is dated an hour before b.txt, so b.txt is the newest however quickly the two writes
  // followed each other.
  fs::last_write_time(dir.path() / "a.txt", fs::last_write_time(dir.path() / "b.txt") - std::chrono::hours(1));
  editor.menuItemLoadmostrecentfileClick();
  EXPECT_EQ(editor.editorFileName(), (dir.path() / "b.txt").string());
  EXPECT_EQ(editor.lines(), (std::vector<std::string>{"newer"}));
}

// Each search selects the next match in the memo and, after a miss, starts again from the top.
TEST(FormTextSearch, MemoSearchSelectsEachMatchThenStartsAgain) {
  RecordingBoxes boxes;
  QPlainTextEdit memo;
  memo.setPlainText("xabyab");
  TFormTextSearch search;
  search.setMessageBoxes(&boxes);
  search.ShowForTarget(&memo);
  search.Edit()->setText("ab");
  // "xabyab" first matches at 1..3.
  search.ButtonSearchClick();
  EXPECT_EQ(memo.textCursor().selectionStart(), 1);
  EXPECT_EQ(memo.textCursor().selectionEnd(), 3);
  EXPECT_EQ(search.lastHit(), 4);
  // Searching again continues past the first hit and selects 4..6.
  search.ButtonSearchAgainClick();
  EXPECT_EQ(memo.textCursor().selectionStart(), 4);
  EXPECT_EQ(memo.textCursor().selectionEnd(), 6);
  // The third search finds nothing, warns and sets lastHit to -1, so the next search again starts
  // from the top and selects 1 once more.
  search.ButtonSearchAgainClick();
  EXPECT_EQ(boxes.shown, (std::vector<QString>{"W:Text not found!"}));
  EXPECT_EQ(search.lastHit(), -1);
  search.ButtonSearchAgainClick();
  EXPECT_EQ(memo.textCursor().selectionStart(), 1);

  // Positions count a line break as one character.
  memo.setPlainText("one\ntwo ab");
  search.ButtonSearchClick();
  EXPECT_EQ(memo.textCursor().selectedText(), "ab");
  // "ab" starts at 8: "one" is 0 to 2, the break is 3, "two" is 4 to 6 and the space is 7.
  EXPECT_EQ(memo.textCursor().selectionStart(), 8);
  // With case matching on, "AB" is not found, which gives the second warning.
  search.CheckBoxCase()->setChecked(true);
  search.Edit()->setText("AB");
  search.ButtonSearchClick();
  EXPECT_EQ(boxes.shown.size(), 2u);
}

TEST(FormTextSearch, ListSearchSelectsAndScrolls) {
  RecordingBoxes boxes;
  QListWidget list;
  // Sixty entries, with "Planet" and an accented word at row 25 and "planet last" at row 40. The
  // list is short enough to need scrolling.
  for (int i = 0; i < 60; ++i) list.addItem(i == 25 ? QString::fromLatin1("Planet \xc9" "den") : QString("entry %1").arg(i));
  list.item(40)->setText("planet last");
  list.resize(300, 200);
  list.show();
  TFormTextSearch search;
  search.setMessageBoxes(&boxes);
  search.ShowForTarget(&list);
  search.Edit()->setText("PLANET");
  // "PLANET" matches without regard to case and finds row 25 first.
  search.ButtonSearchClick();
  QApplication::processEvents();
  EXPECT_EQ(list.currentRow(), 25);
  // indexAt near the top-left corner gives the topmost visible row: 15 after this find, and 3
  // after finding "entry 3".
  EXPECT_EQ(list.indexAt(QPoint(5, 2)).row(), 15);
  search.ButtonSearchAgainClick();
  EXPECT_EQ(list.currentRow(), 40);
  search.ButtonSearchAgainClick();
  EXPECT_EQ(boxes.shown, (std::vector<QString>{"W:Text not found!"}));
  // A capital with an accent does not find its small form.
  search.Edit()->setText(QString::fromLatin1("\xe9" "den"));
  search.ButtonSearchClick();
  EXPECT_EQ(boxes.shown.size(), 2u);
  // Row 3 is the first row containing "entry 3". The rows "entry 30" to "entry 39" come later.
  search.Edit()->setText("entry 3");
  search.ButtonSearchClick();
  EXPECT_EQ(list.currentRow(), 3);
  EXPECT_EQ(list.indexAt(QPoint(5, 2)).row(), 3);
}

// The search dialog never hides the line it found: opened over it, it moves off it.
TEST(FormTextSearch, TheFoundLineStaysInSight) {
  RecordingBoxes boxes;
  QListWidget list;
  for (int i = 0; i < 200; ++i) list.addItem(QString("entry %1").arg(i));
  list.item(120)->setText("the planet");
  QPlainTextEdit memo;
  QStringList lines;
  for (int i = 0; i < 200; ++i) lines << (i == 130 ? QString("the planet") : QString("line %1").arg(i));
  memo.setPlainText(lines.join('\n'));
  for (QWidget* w : std::vector<QWidget*>{&list, &memo}) {
    // Both targets get the same place and size so the dialog can be moved over the found line the
    // same way for each.
    w->setGeometry(100, 50, 500, 450);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
  }
  TFormTextSearch search;
  search.setMessageBoxes(&boxes);
  // Maps a line's rectangle from viewport coordinates to global coordinates across the full
  // viewport width, so it can be compared with the dialog's frameGeometry.
  auto found = [](QAbstractScrollArea* area, const QRect& line) {
    const QWidget* view = area->viewport();
    return QRect(view->mapToGlobal(QPoint(0, line.top())), QSize(view->width(), line.height()));
  };
  for (bool inList : {true, false}) {
    SCOPED_TRACE(inList ? "list" : "memo");
    if (inList) search.ShowForTarget(&list);
    else search.ShowForTarget(&memo);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&search));
    search.Edit()->setText("planet");
    auto line = [&] { return inList ? found(&list, list.visualRect(list.currentIndex())) : found(&memo, memo.cursorRect()); };
    search.ButtonSearchClick();
    ASSERT_GT(line().height(), 0);
    // Put over the line, the same search again: it moves off it.
    search.move(150, line().top() - 10);
    QApplication::processEvents();
    // Asserts that the dialog really covers the line before the repeated search.
    ASSERT_TRUE(search.frameGeometry().intersects(line()));
    search.ButtonSearchClick();
    QApplication::processEvents();
    EXPECT_FALSE(search.frameGeometry().intersects(line())) << line().y() << " " << search.frameGeometry().y();
    search.close();
  }
  EXPECT_TRUE(boxes.shown.empty());
}

// Shows a file in the viewer, searches it, then loads another file and a missing one.
TEST(FormViewTextFile, ShowsTheFileAndSearchesIt) {
  omtest::TempDir dir;
  RecordingBoxes boxes;
  TFormTextSearch search;
  search.setMessageBoxes(&boxes);
  TFormViewTextFile viewer;
  viewer.setMessageBoxes(&boxes);
  viewer.setTextSearch(&search);
  // The title names only the file, and row 1 keeps its leading spaces.
  ASSERT_TRUE(viewer.ShowTextFile(Fixture("crlf.txt").string()));
  EXPECT_EQ(viewer.windowTitle(), "View text file crlf.txt:");
  ASSERT_EQ(viewer.lines()->lines().size(), 5u);
  EXPECT_EQ(viewer.MemoText()->model()->index(1, 0).data().toString(), "        Planet  Owner");
  EXPECT_EQ(viewer.MemoText()->model()->index(2, 0).data().toString(), QString::fromLatin1("\xc4gir is \xe9" "ast of Zeta"));

  // The viewer opens its search dialog, and "zeta" is found regardless of case in row 2.
  viewer.menuItemTextSearchClick();
  EXPECT_TRUE(search.isVisible());
  search.Edit()->setText("zeta");
  search.ButtonSearchClick();
  EXPECT_EQ(viewer.MemoText()->currentIndex().row(), 2);

  // Line feeds end lines as CR LF and CR do.
  ASSERT_TRUE(viewer.ShowTextFile(Fixture("lonelf.txt").string()));
  ASSERT_EQ(viewer.lines()->lines(), (std::vector<std::string>{"first", "same line", "second", "end", "without crlf"}));
  // Loading another file hides the search dialog.
  EXPECT_FALSE(search.isVisible());

  // An unreadable file leaves the viewer as it was.
  EXPECT_FALSE(viewer.ShowTextFile((dir.path() / "missing.txt").string()));
  EXPECT_EQ(viewer.windowTitle(), "View text file lonelf.txt:");
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_TRUE(boxes.shown[0].startsWith("E:"));

  // Closing the viewer also hides the search dialog it opened.
  viewer.menuItemTextSearchClick();
  viewer.close();
  EXPECT_FALSE(search.isVisible());
}

TEST(FormTextWindows, Screenshot) {
  const QByteArray dir = qgetenv("ORRIMAP_SHOT_DIR");
  // Skips unless ORRIMAP_SHOT_DIR is set. It saves the editor after a search, the search dialog
  // and the viewer showing lfonly.txt.
  if (dir.isEmpty()) GTEST_SKIP() << "set ORRIMAP_SHOT_DIR to save pictures of the windows";
  RecordingBoxes boxes;
  TestEditor editor(boxes);
  ASSERT_TRUE(editor.LoadTextFile(-1, Fixture("crlf.txt").string()));
  editor.show();
  editor.menuItemSearchClick();
  editor.search.Edit()->setText("zeta");
  editor.search.ButtonSearchClick();
  QApplication::processEvents();
  editor.grab().save(QString::fromLocal8Bit(dir) + "/texteditor.png");
  editor.search.grab().save(QString::fromLocal8Bit(dir) + "/textsearch.png");
  TFormViewTextFile viewer;
  ASSERT_TRUE(viewer.ShowTextFile(Fixture("lfonly.txt").string()));
  QApplication::processEvents();
  viewer.grab().save(QString::fromLocal8Bit(dir) + "/viewtextfile.png");
}

// The editor's menus open with Alt and a letter, as the main window's do.
TEST(TextEditor, EveryMenuTitleAndItemHasItsLetter) {
  // In Qt action texts, '&' marks the Alt shortcut letter. Separators carry no text and are
  // skipped. Every menu bar entry is taken to have a menu.
  TFormTextEditor editor;
  for (QAction* title : editor.menuBar()->actions()) {
    EXPECT_TRUE(title->text().contains('&')) << title->text().toStdString();
    for (QAction* a : title->menu()->actions())
      if (!a->isSeparator()) EXPECT_TRUE(a->text().contains('&')) << a->text().toStdString();
  }
}
