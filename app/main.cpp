// Jelk: the solver's window.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationDisplayName(QStringLiteral("Jelk"));
  QWidget window;
  window.show();
  return QApplication::exec();
}
