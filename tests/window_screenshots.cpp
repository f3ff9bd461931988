// Saves screenshots of the window into the folder given as the first argument.
// Without a second argument: the options hidden, the options shown, after a
// solve of x+3=5, that solve with the text zoomed to 24 points, a message box
// (with the window titles the X server holds, in titles.txt), the About
// window, the reading line for a power and for school notation, the box that
// offers the school reading, the reading line zoomed, x collected (the
// reading line, the offer, the panel with its "Samling:" block, and one
// where x drops out), the exactness line of 7·x=100 with its button, zoomed
// and after the button, the box that offers the options that solve 12·x=1,
// the panel's context menu and the save dialog. With a screen's name as the
// second argument: the window as it opens there, with the options hidden and
// shown. Run under a real display (tests/window-screenshots.sh uses Xvfb).
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "app/about_window.h"
#include "app/application.h"
#include "app/main_window.h"

namespace {

void Save(const QString& folder, const QString& name) {
  QTest::qWait(300);
  QGuiApplication::primaryScreen()->grabWindow(0).save(QDir(folder).filePath(name));
}

bool Solve(jelk::TForm1& window, const QString& equation) {
  window.equationField->setText(equation);
  QSignalSpy shown(&window, &jelk::TForm1::SolveShown);
  window.solveButton->click();
  return shown.wait(10000);
}

// While a modal window is up (a message box, the save dialog): its screenshot,
// then it is closed.
void SaveModal(const QString& folder, const QString& name) {
  QTimer::singleShot(300, [folder, name] {
    Save(folder, name);
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->reject();
  });
}

// While the message box is up: its screenshot and the titles of the X
// server's windows, as a window manager would show them.
void SaveMessageBox(const QString& folder) {
  QTimer::singleShot(300, [folder] {
    Save(folder, QStringLiteral("6-message.png"));
    QProcess titles;
    titles.setStandardOutputFile(QDir(folder).filePath(QStringLiteral("titles.txt")));
    titles.start(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")});
    titles.waitForFinished();
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->accept();
  });
}

// While the message box that offers a rewrite is up: its screenshot, then
// "Løs den".
void SaveOfferAndSolveIt(const QString& folder, const QString& name) {
  QTimer::singleShot(300, [folder, name] {
    Save(folder, name);
    if (QWidget* box = QApplication::activeModalWidget()) {
      if (auto* solve = box->findChild<QPushButton*>(QStringLiteral("SolveOffer"))) solve->click();
    }
  });
}

// x on both sides: the reading line with the collected form, the box that
// offers it, the panel with the "Samling:" block once "Løs den" solved it,
// and a collection where x drops out.
int SaveCollection(jelk::TForm1& window, const QString& folder) {
  window.equationField->setText(QStringLiteral("3(x-2)=2(x+1)"));
  Save(folder, QStringLiteral("13-reading-collected.png"));
  SaveOfferAndSolveIt(folder, QStringLiteral("14-offer-collected.png"));
  QSignalSpy shown(&window, &jelk::TForm1::SolveShown);
  if (!Solve(window, QStringLiteral("3(x-2)=2(x+1)"))) return 1;
  if (shown.count() < 2 && !shown.wait(10000)) return 1;
  Save(folder, QStringLiteral("15-collected-panel.png"));
  SaveOfferAndSolveIt(folder, QStringLiteral("16-offer-drops-out.png"));
  shown.clear();
  if (!Solve(window, QStringLiteral("2x+3=2x+5"))) return 1;
  if (shown.count() < 2 && !shown.wait(10000)) return 1;
  Save(folder, QStringLiteral("17-collected-drops-out.png"));
  return 0;
}

int SaveAll(jelk::TForm1& window, const QString& folder) {
  Save(folder, QStringLiteral("1-options-hidden.png"));
  window.showOptionsBox->click();
  Save(folder, QStringLiteral("2-options-shown.png"));

  if (!Solve(window, QStringLiteral("x+3=5"))) return 1;
  Save(folder, QStringLiteral("3-after-solve.png"));
  while (window.ZoomPoints() < 24) window.zoomIn();
  Save(folder, QStringLiteral("4-zoomed-24.png"));
  window.resetZoom();

  SaveMessageBox(folder);
  if (!Solve(window, QStringLiteral("x=y"))) return 1;

  // The reading line: a power as Jelk reads it, then school notation with its
  // Jelk form, the box that offers that form, and a root zoomed to 24 points.
  window.equationField->setText(QStringLiteral("x/4=3"));
  Save(folder, QStringLiteral("9-reading-power.png"));
  window.equationField->setText(QStringLiteral("2x+3=11"));
  Save(folder, QStringLiteral("10-reading-school.png"));
  SaveModal(folder, QStringLiteral("11-offer.png"));
  if (!Solve(window, QStringLiteral("2x+3=11"))) return 1;
  window.equationField->setText(QStringLiteral("√(x+1)=3"));
  while (window.ZoomPoints() < 24) window.zoomIn();
  Save(folder, QStringLiteral("12-reading-zoomed.png"));
  window.resetZoom();

  if (SaveCollection(window, folder) != 0) return 1;

  // The exactness line with "Regn ut flere sifre", at the window's text size
  // and at 24 points; after the button; the box that offers the options.
  if (!Solve(window, QStringLiteral("7·x=100"))) return 1;
  Save(folder, QStringLiteral("18-exactness.png"));
  while (window.ZoomPoints() < 24) window.zoomIn();
  Save(folder, QStringLiteral("19-exactness-zoomed.png"));
  window.resetZoom();
  QSignalSpy shown(&window, &jelk::TForm1::SolveShown);
  window.moreDigitsButton->click();
  if (!shown.wait(10000)) return 1;
  Save(folder, QStringLiteral("20-more-digits.png"));
  window.findChild<QLineEdit*>(QStringLiteral("Edit20"))->setText(QStringLiteral("3"));
  SaveModal(folder, QStringLiteral("21-options-offer.png"));
  if (!Solve(window, QStringLiteral("12·x=1"))) return 1;

  window.aboutButton->click();
  Save(folder, QStringLiteral("5-about.png"));

  // The panel's context menu and the save dialog, in Norwegian.
  const std::unique_ptr<QMenu> menu = window.CreatePanelMenu(QPoint(40, 40));
  menu->popup(window.panel->viewport()->mapToGlobal(QPoint(40, 40)));
  Save(folder, QStringLiteral("7-panel-menu.png"));
  menu->close();
  SaveModal(folder, QStringLiteral("8-save-dialog.png"));
  for (QAction* action : menu->actions()) {
    if (action->text() == QStringLiteral("Lagre som PDF …")) action->trigger();
  }
  return 0;
}

int SaveScreen(jelk::TForm1& window, const QString& folder, const QString& screen) {
  Save(folder, screen + QStringLiteral("-options-hidden.png"));
  window.showOptionsBox->click();
  Save(folder, screen + QStringLiteral("-options-shown.png"));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2 && argc != 3) {
    qCritical("usage: window_screenshots FOLDER [SCREEN]");
    return 64;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(folder);
  jelk::SetUpApplication(app);

  jelk::TForm1 window;
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return 1;
  if (argc == 3) return SaveScreen(window, folder, QString::fromLocal8Bit(argv[2]));
  return SaveAll(window, folder);
}
