/*
 * A read-only window that shows the overview lines of the turn in a fixed-width, unwrapped memo.
 * Each show made by the program runs FormShow, which marks the opener button as open and rewrites
 * the text; closing marks the button closed again.
 */
#include "FormTurnInfo.h"
#include "WindowPlacement.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>

#include "HelpSystem.h"
#include "MessageBoxes.h"
#include "QtCanvas.h"
#include "QtTextLines.h"
#include "TurnInfo.h"

namespace om {

TFormTurnInfo::TFormTurnInfo(TurnData& turn, QWidget* parent) : QWidget(parent, Qt::Window), t_(turn) {
  setObjectName(QStringLiteral("FormTurnInfo"));
  setWindowTitle(QStringLiteral("Turn overview"));
  StayAboveOwner(this);
  SetHelpContext(this, 900);
  resize(560, 400);
  MemoText = new QPlainTextEdit(this);
  MemoText->setObjectName(QStringLiteral("MemoText"));
  MemoText->setReadOnly(true);
  MemoText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  MemoText->setLineWrapMode(QPlainTextEdit::NoWrap);
  MemoText->setFont(CourierFont(10));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(MemoText);
}

void TFormTurnInfo::ShowOverview() {
  // When ShowCentred returns false no show event follows, so FormShow is called here to refresh
  // the text.
  if (!ShowCentred(this)) FormShow();  // showing runs FormShow
}

void TFormTurnInfo::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Spontaneous show events come from the window system, not from show(), and leave the text as it
  // is.
  if (!event->spontaneous()) RunGuarded(this, DefaultMessageBoxes(), [&] { FormShow(); });
}

void TFormTurnInfo::FormShow() {
  opener_.WindowShown();
  // Cleared first so a refresh replaces the text rather than adding to it.
  MemoText->clear();
  // Race names come from other players' reports: plain text, as read.
  QStringList lines;
  for (const std::string& line : TurnOverviewLines(t_)) lines << QtCanvas::FromBytes(line);
  // The lines are joined with '\n' and set in one call.
  MemoText->setPlainText(lines.join(QLatin1Char('\n')));
}

void TFormTurnInfo::closeEvent(QCloseEvent* event) {
  opener_.WindowClosed();
  QWidget::closeEvent(event);
}

}  // namespace om
