#include "app/application.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "app/window_look.h"

namespace jelk {
namespace {

// Debian's Qt translations have Nynorsk and no bokmål: the texts the window
// shows have a bokmål translation of the program's own, with Qt's Nynorsk
// behind it for anything rarer. The translator installed last is asked first.
bool InstallNorwegianTexts(QApplication& application) {
  QLocale::setDefault(QLocale(QLocale::NorwegianBokmal, QLocale::Norway));
  auto* nynorsk = new QTranslator(&application);
  if (nynorsk->load(QStringLiteral("qtbase_nn"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(nynorsk);
  }
  auto* bokmal = new QTranslator(&application);
  if (!bokmal->load(QStringLiteral(":/jelk/jelk_nb.qm"))) return false;
  QCoreApplication::installTranslator(bokmal);
  return true;
}

}  // namespace

bool SetUpApplication(QApplication& application) {
  // No display name: Qt would add it to every window title, and the message
  // box is titled "Feilmelding" alone.
  QApplication::setApplicationName(QStringLiteral("Jelk"));
  // The desktop entry no.jelk.Jelk.desktop, so that a desktop matches the window to it.
  QApplication::setDesktopFileName(QStringLiteral("no.jelk.Jelk"));
  QApplication::setWindowIcon(ProgramIcon());
  return InstallNorwegianTexts(application);
}

}  // namespace jelk
