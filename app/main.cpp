// Jelk: the solver's window.
#include <QApplication>
#include <cstdlib>

#include "app/application.h"
#include "app/main_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  jelk::SetUpApplication(app);
  jelk::TForm1 window;
  window.show();
  const int status = QApplication::exec();
  // A solve still running when the window closes is abandoned at once: it
  // owns nothing that needs saving.
  if (window.IsSolving()) std::_Exit(status);
  return status;
}
