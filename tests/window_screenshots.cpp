// Saves screenshots of the window into the folder given as the argument: the
// options hidden, the options shown, after a solve of x+3=5, and the About
// window. Run under a real display (tests/window-screenshots.sh uses Xvfb).
#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include "app/about_window.h"
#include "app/application.h"
#include "app/main_window.h"
#include "app/window_look.h"

namespace {

void Save(const QString& folder, const QString& name) {
  QTest::qWait(300);
  const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
  screen.copy(0, 0, 900, 900).save(QDir(folder).filePath(name));
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2) {
    qCritical("usage: window_screenshots FOLDER");
    return 64;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(folder);
  jelk::SetUpApplication(app);
  QApplication::setWindowIcon(jelk::ProgramIcon());

  jelk::TForm1 window;
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return 1;
  Save(folder, QStringLiteral("1-options-hidden.png"));

  window.CheckBox13->click();
  Save(folder, QStringLiteral("2-options-shown.png"));

  window.Edit1->setText(QStringLiteral("x+3=5"));
  QSignalSpy shown(&window, &jelk::TForm1::SolveShown);
  window.Button1->click();
  if (!shown.wait(10000)) return 1;
  Save(folder, QStringLiteral("3-after-solve.png"));

  window.Button20->click();
  Save(folder, QStringLiteral("4-about.png"));
  return 0;
}
