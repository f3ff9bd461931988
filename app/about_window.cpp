/*
 * Shows the edition in a small frameless window centred on the screen. The constructor lays it out
 * but leaves it disabled, so the caller must enable and show it; the button and Escape then both
 * lead to Dismiss, which destroys it.
 */
#include "app/about_window.h"

#include <QFrame>
#include <QScreen>
#include <QShortcut>

#include "app/window_look.h"

namespace jelk {

TForm2::TForm2(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("TForm2"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Om Jelk"));
  setWindowIcon(ProgramIcon());
  ApplyWindowLook(this);
  setFixedSize(kClientWidth, kClientHeight);

  auto* frame = new QFrame(this);
  frame->setObjectName(QStringLiteral("Panel1"));
  frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  frame->setGeometry(rect());

  editionLabel = new QLabel(QStringLiteral("Jelk. 2. utgave."), frame);
  editionLabel->setObjectName(QStringLiteral("Label1"));
  editionLabel->move(24, 18);
  editionLabel->adjustSize();

  closeButton = new QPushButton(QStringLiteral("Lukk"), frame);
  closeButton->setObjectName(QStringLiteral("Button1"));
  closeButton->setGeometry(232, 136, 75, 25);
  closeButton->setAccessibleDescription(QStringLiteral("Lukker vinduet."));
  connect(closeButton, &QPushButton::clicked, this, &TForm2::Dismiss);
  // Escape closes the window as "Lukk" does.
  connect(new QShortcut(QKeySequence::Cancel, this), &QShortcut::activated, this, &TForm2::Dismiss);

  const QRect screen = this->screen()->geometry();
  // On a 1920 by 1080 screen at the origin, (959, 539) less (159, 87) gives (800, 452).
  move(screen.center() - rect().center());
  setEnabled(false);
}

void TForm2::Dismiss() {
  setEnabled(false);
  hide();
  // Deletion waits for the event loop, because the button that led here may still be emitting its
  // click.
  deleteLater();
}

}  // namespace jelk
