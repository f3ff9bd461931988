#include "app/about_window.h"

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

  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Panel1->setGeometry(rect());

  Label1 = new QLabel(QStringLiteral("Jelk. 2. utgave."), Panel1);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->move(24, 18);
  Label1->adjustSize();

  Button1 = new QPushButton(QStringLiteral("Lukk"), Panel1);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setGeometry(232, 136, 75, 25);
  Button1->setAccessibleDescription(QStringLiteral("Lukker vinduet."));
  connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
  // Escape closes the window as "Lukk" does.
  connect(new QShortcut(QKeySequence::Cancel, this), &QShortcut::activated, this,
          &TForm2::Button1Click);

  const QRect screen = this->screen()->geometry();
  move(screen.center() - rect().center());
  setEnabled(false);
}

void TForm2::Button1Click() {
  setEnabled(false);
  hide();
  deleteLater();
}

}  // namespace jelk
