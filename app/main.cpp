// Jelk: the solver's window.
#include <QApplication>
#include <cstdlib>

#include "app/main_window.h"
#include "app/window_look.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Jelk"));
  QApplication::setApplicationDisplayName(QStringLiteral("Jelk"));
  // The desktop entry no.jelk.Jelk.desktop, so that a desktop matches the window to it.
  QApplication::setDesktopFileName(QStringLiteral("no.jelk.Jelk"));
  QApplication::setWindowIcon(jelk::ProgramIcon());
  jelk::TForm1 window;
  window.show();
  const int status = QApplication::exec();
  // A solve still running when the window closes is abandoned at once: it
  // owns nothing that needs saving.
  if (window.IsSolving()) std::_Exit(status);
  return status;
}
