/*
 * Shows a file read-only as a list of lines held in a TextLinesModel, with a context menu that
 * opens the shared text search on that list. ShowTextFile reads the whole file before it touches
 * the window, so a failed read leaves the shown lines and title as they were. Closing the viewer
 * also closes the search dialog when that dialog is aimed at this list.
 */
#include "FormViewTextFile.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QListView>
#include <QMenu>
#include <QScreen>
#include <QVBoxLayout>

#include "FormTextSearch.h"
#include "HelpSystem.h"
#include "MessageBoxes.h"
#include "QtTextLines.h"
#include "TextFiles.h"

namespace om {

TFormViewTextFile::TFormViewTextFile(QWidget* parent) : QWidget(parent, Qt::Window), boxes_(&DefaultMessageBoxes()) {
  setWindowTitle("View text file");
  StayAboveOwner(this);
  resize(696, 480);
  SetHelpContext(this, 10);

  model_ = new TextLinesModel(this);
  memoText_ = new QListView;
  memoText_->setModel(model_);
  memoText_->setUniformItemSizes(true);  // a large file needs no per-line layout
  memoText_->setFont(CourierFont(10));
  memoText_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  memoText_->setSelectionMode(QAbstractItemView::SingleSelection);
  memoText_->setContextMenuPolicy(Qt::CustomContextMenu);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(memoText_);

  popupMenuViewTextFile_ = new QMenu(this);
  popupMenuViewTextFile_->addAction("Text search ...", this, [this] { menuItemTextSearchClick(); });
  connect(memoText_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& pos) { popupMenuViewTextFile_->popup(memoText_->viewport()->mapToGlobal(pos)); });
}

void TFormViewTextFile::setMessageBoxes(MessageBoxes* boxes) { boxes_ = boxes ? boxes : &DefaultMessageBoxes(); }

bool TFormViewTextFile::ShowTextFile(const std::string& FileName) {
  bool shown = false;
  RunGuarded(this, *boxes_, [&] {
    std::vector<std::string> lines = ReadViewerFile(FileName);
    // Closing an open viewer runs closeEvent, which closes a search still aimed at the old lines,
    // before the new lines replace them.
    if (isVisible()) close();
    model_->setLines(std::move(lines));
    // Only the file name, without its folder, goes into the title.
    const QString name = QFileInfo(QString::fromLocal8Bit(FileName.c_str())).fileName();
    setWindowTitle("View text file " + name + ":");
    placed_.Centre(this);
    show();
    raise();
    // shown is set only after every step in the guarded block has run, so a failure inside it
    // returns false.
    shown = true;
  });
  return shown;
}

void TFormViewTextFile::menuItemTextSearchClick() {
  if (search_) search_->ShowForTarget(memoText_);
}

void TFormViewTextFile::closeEvent(QCloseEvent* event) {
  // The targets check leaves a search aimed at another window open.
  if (search_ && search_->isVisible() && search_->targets(memoText_)) search_->close();
  QWidget::closeEvent(event);
}

}  // namespace om
