// The help window on Qt's offscreen platform: opened by F1 and by the panel's
// menu, it shows the guide with its contents, and an entry of the contents
// leads to its heading. It is saved as a screenshot for a look by eye.
#include "app/help_window.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

#include "app/main_window.h"

namespace jelk {
namespace {

QList<HelpWindow*> VisibleHelpWindows() {
  QList<HelpWindow*> shown;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* help = qobject_cast<HelpWindow*>(widget);
    if (help != nullptr && help->isVisible()) shown.append(help);
  }
  return shown;
}

QTreeWidgetItem* Section(const HelpWindow& help, const QString& title) {
  const QList<QTreeWidgetItem*> found = help.contents->findItems(title, Qt::MatchExactly);
  return found.isEmpty() ? nullptr : found.first();
}

}  // namespace

class HelpWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { QApplication::setActiveWindow(nullptr); }
  void cleanup() {
    for (HelpWindow* help : VisibleHelpWindows()) help->close();
  }

  // F1 opens the guide; asked again, the same window comes forward.
  void F1OpensOneHelpWindow() {
    TForm1 window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::keyClick(window.equationField, Qt::Key_F1);
    QTRY_COMPARE(VisibleHelpWindows().size(), 1);
    QTest::keyClick(window.equationField, Qt::Key_F1);
    QCOMPARE(VisibleHelpWindows().size(), 1);
    QVERIFY(VisibleHelpWindows().first()->guide->toPlainText().contains(
        QStringLiteral("Veiledning for Jelk")));
  }

  void PanelMenuOpensTheGuide() {
    TForm1 window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The menu runs its own event loop: a timer picks its entry as a user would.
    QTimer picker;
    connect(&picker, &QTimer::timeout, [] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (menu == nullptr) return;
      for (QAction* action : menu->actions()) {
        if (action->text() == QStringLiteral("Veiledning")) menu->setActiveAction(action);
      }
      QTest::keyClick(menu, Qt::Key_Return);
    });
    picker.start(10);
    emit window.panel->customContextMenuRequested(QPoint(10, 10));
    QTRY_COMPARE(VisibleHelpWindows().size(), 1);
  }

  // The contents list the guide's sections with their entries, messages
  // included, and leave out the guide's own list of contents.
  void ContentsHoldTheSections() {
    HelpWindow help;
    QStringList sections;
    for (int k = 0; k < help.contents->topLevelItemCount(); ++k) {
      sections << help.contents->topLevelItem(k)->text(0);
    }
    QCOMPARE(sections,
             QStringList({"Kom i gang", "Skrivemåten", "Skriv som i boka", "Meldingene",
                          "Slik leser du utregningen", "Utfallene", "Valgene", "Ordliste"}));
    const QTreeWidgetItem* messages = Section(help, QStringLiteral("Meldingene"));
    QVERIFY(messages != nullptr);
    QVERIFY(messages->childCount() > 50);
  }

  void AnEntryLeadsToItsHeading() {
    HelpWindow help;
    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    QScrollBar* scroll = help.guide->verticalScrollBar();
    QCOMPARE(scroll->value(), 0);
    QTreeWidgetItem* options = Section(help, QStringLiteral("Valgene"));
    QVERIFY(options != nullptr);
    emit help.contents->itemClicked(options, 0);
    QVERIFY(scroll->value() > 0);
    // The heading stands at the top of what the guide shows.
    const QTextCursor top = help.guide->cursorForPosition(QPoint(4, 4));
    QCOMPARE(top.block().text(), QStringLiteral("Valgene"));
  }

  void Screenshot() {
    HelpWindow help;
    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    emit help.contents->itemClicked(Section(help, QStringLiteral("Slik leser du utregningen")), 0);
    QVERIFY(QDir().mkpath(QStringLiteral(JELK_SCREENSHOT_DIR)));
    QVERIFY(help.grab().save(QStringLiteral(JELK_SCREENSHOT_DIR "/help-window.png")));
  }
};

}  // namespace jelk

QTEST_MAIN(jelk::HelpWindowTest)
#include "help_window_test.moc"
