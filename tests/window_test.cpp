// The window on Qt's offscreen platform: its controls are found by their
// names and clicked as a user would.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/about_window.h"
#include "app/application.h"
#include "app/main_window.h"

namespace jelk {
namespace {

// Drives the main window and its About windows with clicks, keys, pastes and wheel turns, then
// checks texts, geometry, menus, message boxes and accessible names. Every test works on a fresh
// window made by init(); a solve is started by a click and awaited through the SolveShown signal.
// Message boxes and dialogs block the code that opens them, so watchers that poll from a timer
// read them and close them meanwhile. Several tests take the expected calculation from jelk-cli,
// which ties the panel's text to what the command line prints for the same equation.
constexpr int kSolveWaitMs = 20000;

// What jelk-cli prints for its arguments.
QByteArray CliOutput(const QStringList& arguments) {
  // JELK_CLI_PATH must be a string literal given by the build. Only standard output is read; if
  // the program does not start or runs past the limit, the result is whatever arrived, possibly
  // nothing, and no error is reported here.
  QProcess cli;
  cli.start(QStringLiteral(JELK_CLI_PATH), arguments);
  cli.waitForFinished(kSolveWaitMs);
  return cli.readAllStandardOutput();
}

// Goes through the application's top-level widgets, since an About window is looked up without
// help from the main window. Hidden ones are left out. Callers do not rely on the order of the
// list.
QList<TForm2*> VisibleAboutWindows() {
  QList<TForm2*> shown;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* about = qobject_cast<TForm2*>(widget);
    if (about != nullptr && about->isVisible()) shown.append(about);
  }
  return shown;
}

// Hands each modal window shown while it watches to an answer, which closes it.
class ModalWatcher : public QObject {
 public:
  // The timer fires inside the nested event loop that a modal window runs, which is how an answer
  // gets in while the test itself is still waiting in a click or a trigger. The answer must close
  // the window: as long as it stays up, a later tick hands it over again.
  explicit ModalWatcher(std::function<void(QWidget*)> answer) : answer_(std::move(answer)) {
    connect(&timer_, &QTimer::timeout, this, [this] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal != nullptr && modal->isVisible()) answer_(modal);
    });
    timer_.start(10);
  }

 private:
  // Declared before the timer, so it is destroyed after it and no tick can reach a callback that
  // is gone.
  std::function<void(QWidget*)> answer_;
  QTimer timer_;
};

// Answers every message box while it watches: notes its caption, message,
// the offer under it and its buttons, then presses OK or, checking that OK
// stays the default, the offer's button.
class MessageBoxWatcher {
 public:
  // What one message box showed. The offer is the box's informative text, empty when there is
  // none. The buttons come in the box's own order, so tests sort them or search for a caption.
  struct Box {
    QString caption;
    QString text;
    QString offer;
    QStringList buttons;
  };
  // kOk refuses what a box offers; kOffer accepts it and therefore needs a box that has a
  // "SolveOffer" button.
  enum class Answer { kOk, kOffer };

  explicit MessageBoxWatcher(Answer answer = Answer::kOk) : answer_(answer) {}

  // Filled in the order the boxes appear. Tests read it after the solve or save has returned, and
  // its size tells how many boxes came up.
  QList<Box> boxes;

 private:
  Answer answer_;
  // The last member on purpose: its callback uses boxes and answer_, which must exist before it
  // starts and outlive it. Modal windows that are not message boxes are passed over and stay open.
  ModalWatcher watcher_{[this](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (box == nullptr) return;
    QStringList buttons;
    for (QAbstractButton* button : box->buttons()) buttons.append(button->text());
    // The texts are copied before any click, because the click closes the box.
    boxes.append({box->windowTitle(), box->text(), box->informativeText(), buttons});
    if (answer_ == Answer::kOk) {
      box->button(QMessageBox::Ok)->click();
      return;
    }
    QCOMPARE(box->defaultButton(), box->button(QMessageBox::Ok));
    // One object name serves both kinds of offer, "Løs den" and "Løs med disse valgene". The click
    // closes the box and leads to a second solve, with a SolveShown of its own.
    box->findChild<QPushButton*>(QStringLiteral("SolveOffer"))->click();
  }};
};

// The texts of an accessible interface, as a screen reader reads them.
QString AccessibleText(QWidget* widget, QAccessible::Text text) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  // A widget without an accessible interface gives an empty text, which the checks for a non-empty
  // name or description then report.
  return accessible == nullptr ? QString() : accessible->text(text);
}

// A menu's entries without their shortcuts; a separator is an empty entry.
QStringList EntriesOf(const QMenu& menu) {
  QStringList entries;
  // Qt's standard menus put the shortcut after a tab: "&Kopier", tab, "Ctrl+C" becomes "&Kopier".
  // The "&" of the mnemonic stays and has to be in the expected text.
  for (const QAction* action : menu.actions()) entries.append(action->text().section(u'\t', 0, 0));
  return entries;
}

// The entry of a menu with this text, shortcut aside.
QAction* EntryOf(const QMenu& menu, const QString& text) {
  for (QAction* action : menu.actions()) {
    if (action->text().section(u'\t', 0, 0) == text) return action;
  }
  // Null when no entry has exactly this text; the comparison includes any "&" and the space before
  // "…".
  return nullptr;
}

}  // namespace

// Qt Test runs each private slot as a test, once for each row when a slot with the same name and
// "_data" supplies them. The private methods above the slots are helpers. QVERIFY and QCOMPARE
// return only from the function they stand in, so after a failed check in VerifyLaidOut() or
// VerifyTooLong() the calling test goes on, though it is marked as failed.
class WindowTest : public QObject {
  Q_OBJECT

 private:
  // Made by init() and destroyed by cleanup(), so no text, option, zoom or size carries over from
  // one test or data row to the next. The helpers need it set.
  std::unique_ptr<TForm1> form_;

  // Clicks "Jelk" and waits until the outcome has been shown.
  bool Solve() {
    // The spy has to exist before the click. Its wait() counts only signals that arrive while it
    // runs the event loop, so this relies on the outcome being shown after click() has returned.
    // The wait ends at the first signal; kSolveWaitMs is only the upper limit.
    QSignalSpy shown(form_.get(), &TForm1::SolveShown);
    form_->solveButton->click();
    return shown.wait(kSolveWaitMs);
  }

  bool Solve(const QString& equation) {
    form_->equationField->setText(equation);
    return Solve();
  }

  // Solves, takes what the message box offers, and waits for the second
  // solve's outcome.
  bool SolveAndTakeTheOffer(const QString& equation, MessageBoxWatcher& taker) {
    // A spy of its own, made before Solve(), because the one inside Solve() is gone once the first
    // outcome is in.
    QSignalSpy shown(form_.get(), &TForm1::SolveShown);
    // The second outcome may already have arrived when Solve() returns. Calling wait() then would
    // look for a third signal and time out, so the count is tested first.
    return Solve(equation) && taker.boxes.size() == 1 &&
           (shown.count() == 2 || shown.wait(kSolveWaitMs));
  }

  // One message box, with the message for an equation that is too long.
  void VerifyTooLong() {
    // Solves the text already in the field, so the caller sets it first. The watcher must be alive
    // before Solve(), or nothing would close the box.
    MessageBoxWatcher watcher;
    QVERIFY(Solve());
    QCOMPARE(watcher.boxes.size(), 1);
    QCOMPARE(watcher.boxes[0].text,
             QStringLiteral("I denne utgaven av jelkforskriften blir utregningen for lang."));
  }

  // The field, the top row, the panel and, while shown, the options area lie
  // inside the client area one below the other, the options area whole.
  void VerifyLaidOut() {
    // Geometries of the window's direct children are in client coordinates, the same as rect(),
    // and can be compared without mapping.
    const QRect client = form_->rect();
    const QRect field = form_->equationField->geometry();
    QVERIFY(client.contains(field));
    QRect row;
    QList<QRect> controls;
    for (QAbstractButton* control : form_->findChildren<QAbstractButton*>()) {
      // Takes only buttons and check boxes placed directly in the window. Those in the options
      // area have coordinates of their own, and the button for more digits sits on the line below
      // the row and is checked there.
      if (control->parentWidget() != form_.get() || control == form_->moreDigitsButton) continue;
      QVERIFY2(client.contains(control->geometry()), qPrintable(control->objectName()));
      // Each control is compared with those before it and then added, so every pair of the row is
      // tested once.
      for (const QRect& other : controls) QVERIFY(!other.intersects(control->geometry()));
      controls.append(control->geometry());
      row |= control->geometry();
    }
    // QRect::bottom() is the last pixel row inside the rectangle: a field at y 8 with height 21
    // has bottom 28. With ">" the two share no row; the ">=" used for the panel under the reading
    // line lets them share one.
    QVERIFY(row.top() > field.bottom());
    const QRect reading = form_->readingLine->geometry();
    QVERIFY(reading.top() > row.bottom());
    QVERIFY(client.contains(reading));
    QVERIFY(reading.height() >= QFontMetrics(form_->readingLine->font()).height());
    const QRect panel = form_->panel->geometry();
    QVERIFY(panel.top() >= reading.bottom());
    // The exactness line, its whole text, and its button in the reading's place.
    QRect exactness;
    for (QWidget* line : {static_cast<QWidget*>(form_->exactnessLine),
                          static_cast<QWidget*>(form_->moreDigitsButton)}) {
      if (line->isHidden()) continue;
      QVERIFY2(client.contains(line->geometry()), qPrintable(line->objectName()));
      // On the first pass the collected rectangle is still null, and a null rectangle intersects
      // nothing. On the second pass the button is tested against the line.
      QVERIFY(!exactness.intersects(line->geometry()));
      exactness |= line->geometry();
    }
    if (!form_->exactnessLine->isHidden()) {
      // heightForWidth() gives the height the wrapped text needs at the present width, so a line
      // cut off at the bottom fails here.
      QVERIFY(form_->exactnessLine->height() >=
              form_->exactnessLine->heightForWidth(form_->exactnessLine->width()));
      QVERIFY(exactness.top() > row.bottom());
      QVERIFY(panel.top() > exactness.bottom());
    }
    QVERIFY(panel.height() >= TForm1::kPanelLeastHeight);
    QVERIFY(client.contains(panel));
    // Checked in both states: the area has to be hidden when the box is not ticked, just as it has
    // to be visible when it is.
    QCOMPARE(form_->optionsArea->isVisible(), form_->showOptionsBox->isChecked());
    if (form_->showOptionsBox->isChecked()) {
      const QRect options = form_->optionsArea->geometry();
      QVERIFY(options.top() > panel.bottom());
      QVERIFY(client.contains(options));
      // childrenRect() is in the options area's own coordinates, hence a rectangle of the area's
      // size placed at the origin instead of its geometry.
      QVERIFY(QRect(QPoint(), options.size()).contains(form_->optionsArea->childrenRect()));
    }
  }

  // The insert buttons and the options' controls, by their object names.
  QPushButton* Button(const char* name) {
    // findChild() searches the whole object tree, hidden widgets included, so tests can set an
    // option without first opening the options area. An unknown name gives null.
    return form_->findChild<QPushButton*>(QString::fromLatin1(name));
  }
  QLineEdit* Field(const char* name) {
    return form_->findChild<QLineEdit*>(QString::fromLatin1(name));
  }
  QCheckBox* Box(const char* name) {
    return form_->findChild<QCheckBox*>(QString::fromLatin1(name));
  }

  // The texts of the options' fields, in the order they are made.
  QStringList OptionTexts() {
    QStringList texts;
    for (QLineEdit* field : form_->optionsArea->findChildren<QLineEdit*>()) {
      texts.append(field->text());
    }
    return texts;
  }

 private slots:
  // Runs once, before the first init(), so each window is made in an application that is already
  // set up. If this fails, Qt Test runs none of the tests.
  void initTestCase() { QVERIFY(SetUpApplication(*qobject_cast<QApplication*>(qApp))); }

  // Runs before every test and every data row. Waiting until the window is active matters for the
  // tests that use focus, shortcuts and key presses.
  void init() {
    form_ = std::make_unique<TForm1>();
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
  }

  // Also runs after a failed test. About windows are separate top-level windows; one left open
  // would be counted by VisibleAboutWindows() in the next test.
  void cleanup() {
    for (TForm2* about : VisibleAboutWindows()) delete about;
    form_.reset();
  }

  // The baseline other tests return to: 851 by 706 with the options hidden. Two option fields,
  // Edit7 and Edit3, start disabled although they hold a value.
  void StartsAsTheWindowIsDrawn() {
    QCOMPARE(form_->windowTitle(), QStringLiteral("Jelk"));
    QCOMPARE(form_->size(), QSize(851, 706));
    QCOMPARE(form_->pos(), QPoint(0, 0));
    QVERIFY(!form_->windowIcon().isNull());
    QVERIFY(form_->equationField->text().isEmpty());
    QVERIFY(form_->panel->toPlainText().isEmpty());
    QVERIFY(!form_->showOptionsBox->isChecked());
    QVERIFY(!form_->optionsArea->isVisible());
    QVERIFY(!Field("Edit7")->isEnabled());
    QVERIFY(!Field("Edit3")->isEnabled());
    QCOMPARE(form_->panel->lineWrapMode(), QPlainTextEdit::NoWrap);
  }

  // The lefts are listed one by one because the step between buttons is 32 pixels in some places
  // and 33 in others, so no single formula gives them.
  void ControlsStandAtTheirPlaces_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("geometry");
    const QString lefts[] = {QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("·"),
                             QStringLiteral(":"), QStringLiteral("/"), QStringLiteral("\\"),
                             QStringLiteral("=")};
    const int insertLefts[] = {8, 40, 72, 104, 137, 169, 201};
    for (int k = 0; k < 7; ++k) {
      // The object names run from Button2 to Button8: k = 2 gives Button4, the "·" at x 72.
      const QString name = QStringLiteral("Button%1").arg(k + 2);
      QTest::newRow(qPrintable(name)) << name << lefts[k] << QRect(insertLefts[k], 36, 26, 21);
    }
    QTest::newRow("Button19") << "Button19"
                              << "0" << QRect(234, 36, 26, 21);
    const int digitLefts[] = {266, 298, 331, 363, 395, 428, 460, 492, 525};
    for (int k = 0; k < 9; ++k) {
      // Digit d is Button(d+8): k = 0 gives Button9 with "1", and k = 8 gives Button17 with "9".
      // Zero stands apart as Button19, to the left of them.
      const QString name = QStringLiteral("Button%1").arg(k + 9);
      QTest::newRow(qPrintable(name))
          << name << QString::number(k + 1) << QRect(digitLefts[k], 36, 26, 21);
    }
    QTest::newRow("Button18") << "Button18"
                              << "." << QRect(557, 36, 26, 21);
    QTest::newRow("Button21") << "Button21"
                              << "(" << QRect(589, 36, 26, 21);
    QTest::newRow("Button22") << "Button22"
                              << ")" << QRect(622, 36, 26, 21);
    QTest::newRow("Button1") << "Button1"
                             << "Jelk" << QRect(654, 36, 64, 21);
    QTest::newRow("Button20") << "Button20"
                              << "Om" << QRect(809, 36, 34, 21);
    QTest::newRow("CheckBox13") << "CheckBox13"
                                << "Vis valgmeny" << QRect(723, 38, 81, 17);
    QTest::newRow("Edit1") << "Edit1"
                           << "" << QRect(8, 8, 835, 21);
    // The reading line takes the top of the panel.
    QTest::newRow("RichEdit1") << "RichEdit1"
                               << "" << QRect(8, 83, 835, 613);
    QTest::newRow("CheckBox1") << "CheckBox1"
                               << "Valgfrie tegn i oversikten" << QRect(10, 728, 137, 14);
    QTest::newRow("CheckBox3") << "CheckBox3"
                               << "Vis regning om stikktall" << QRect(10, 749, 122, 17);
    QTest::newRow("CheckBox7") << "CheckBox7"
                               << "Vis regning om opphavstall" << QRect(10, 772, 155, 17);
    QTest::newRow("CheckBox10") << "CheckBox10"
                                << "Vis regning ved tilnærming" << QRect(10, 793, 155, 17);
    QTest::newRow("CheckBox5") << "CheckBox5"
                               << "Vis oppløsing av jelk" << QRect(10, 815, 137, 17);
    QTest::newRow("Edit6") << "Edit6"
                           << "3" << QRect(280, 724, 34, 21);
    QTest::newRow("Edit7") << "Edit7"
                           << "A" << QRect(280, 746, 34, 21);
    QTest::newRow("Edit2") << "Edit2"
                           << "3" << QRect(280, 791, 34, 21);
    QTest::newRow("Edit3") << "Edit3"
                           << "A" << QRect(280, 813, 34, 21);
    QTest::newRow("CheckBox12") << "CheckBox12"
                                << "Avrunding" << QRect(187, 838, 74, 17);
    QTest::newRow("Edit19") << "Edit19"
                            << "20" << QRect(462, 723, 34, 21);
    QTest::newRow("Edit18") << "Edit18"
                            << "-2" << QRect(462, 746, 34, 21);
    QTest::newRow("Edit20") << "Edit20"
                            << "3" << QRect(462, 769, 34, 21);
    QTest::newRow("CheckBox11") << "CheckBox11"
                                << "Avrunding" << QRect(387, 793, 81, 17);
  }

  // Positions are those of the client area with the options shown; a check box
  // may be wider than drawn where the fallback font needs it for its caption.
  void ControlsStandAtTheirPlaces() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRect, geometry);
    form_->showOptionsBox->click();
    auto* control = form_->findChild<QWidget*>(name);
    QVERIFY(control != nullptr);
    // Controls in the options area report positions relative to that area. mapTo() turns them into
    // window coordinates and leaves the window's direct children as they are.
    const QRect placed(control->mapTo(form_.get(), QPoint(0, 0)), control->size());
    QCOMPARE(placed.topLeft(), geometry.topLeft());
    QCOMPARE(placed.height(), geometry.height());
    if (auto* box = qobject_cast<QCheckBox*>(control)) {
      QVERIFY(placed.width() >= geometry.width());
      QVERIFY(placed.width() <= geometry.width() + 30);
      QCOMPARE(box->text(), caption);
    } else {
      QCOMPARE(placed.width(), geometry.width());
    }
    // Each cast is null for other kinds of control, so a caption is compared only where the
    // control has one. The panel's row has an empty caption that is not compared with anything.
    if (auto* button = qobject_cast<QPushButton*>(control)) QCOMPARE(button->text(), caption);
    if (auto* edit = qobject_cast<QLineEdit*>(control)) QCOMPARE(edit->text(), caption);
  }

  void InsertButtonsCarryTheirNorwegianNames() {
    QSet<QString> names;
    for (QPushButton* button : form_->findChildren<QPushButton*>()) {
      // A width of 26 picks out the insert buttons: "Jelk" is 64 wide and "Om" 34.
      if (button->geometry().width() != 26) continue;
      QVERIFY2(!button->accessibleName().isEmpty(), qPrintable(button->objectName()));
      QCOMPARE(button->toolTip(), button->accessibleName());
      names.insert(button->accessibleName());
    }
    // Names go into a set, so two buttons sharing one would bring the size below 20.
    QCOMPARE(names.size(), 20);
    QCOMPARE(Button("Button4")->toolTip(), QStringLiteral("Ganging"));
    QCOMPARE(Button("Button7")->toolTip(), QStringLiteral("Nedhøying"));
  }

  void InsertButtonsAppendAtTheEnd() {
    QTest::mouseClick(Button("Button10"), Qt::LeftButton);  // "2"
    QTest::mouseClick(Button("Button4"), Qt::LeftButton);   // "·"
    QTest::keyClicks(form_->equationField, QStringLiteral("x"));
    QTest::mouseClick(Button("Button8"), Qt::LeftButton);   // "="
    QTest::mouseClick(Button("Button12"), Qt::LeftButton);  // "4"
    QCOMPARE(form_->equationField->text(), QStringLiteral("2·x=4"));

    // With the caret in the middle and part of the text selected, a button
    // still appends at the end and leaves the caret there.
    form_->equationField->setCursorPosition(1);
    form_->equationField->setSelection(0, 2);
    QTest::mouseClick(Button("Button2"), Qt::LeftButton);  // "+"
    QCOMPARE(form_->equationField->text(), QStringLiteral("2·x=4+"));
    // "2·x=4+" has six characters, so position 6 is the end of the text.
    QCOMPARE(form_->equationField->cursorPosition(), 6);
    QVERIFY(!form_->equationField->hasSelectedText());
    // A click on the button must hand the focus back to the field, so that typing can go on at
    // once.
    QCOMPARE(QApplication::focusWidget(), form_->equationField);
  }

  void ShowingTheOptionsKeepsTheirValues() {
    form_->showOptionsBox->click();
    // Showing the options adds 157 pixels to the height, 706 to 863, and hiding them takes the
    // same away. The width stays.
    QCOMPARE(form_->height(), 863);
    QVERIFY(form_->optionsArea->isVisible());
    Field("Edit2")->setText(QStringLiteral("7"));
    Box("CheckBox5")->click();
    form_->showOptionsBox->click();
    QCOMPARE(form_->height(), 706);
    QCOMPARE(form_->width(), 851);
    QVERIFY(!form_->optionsArea->isVisible());
    form_->showOptionsBox->click();
    QCOMPARE(Field("Edit2")->text(), QStringLiteral("7"));
    QVERIFY(Box("CheckBox5")->isChecked());
  }

  void AnEnlargedWindowGivesTheFieldAndPanelTheRoom() {
    form_->showOptionsBox->click();
    // The window grows by 200 by 100 pixels from 851 by 863. The field and the panel take all of
    // it: width 835 + 200 = 1035, panel height 613 + 100 = 713. The options area keeps its height
    // and moves down to 8 pixels below the panel.
    form_->resize(1051, 963);
    QCOMPARE(form_->equationField->width(), 1035);
    QCOMPARE(form_->readingLine->width(), 1035);
    QCOMPARE(form_->panel->size(), QSize(1035, 713));
    QCOMPARE(form_->optionsArea->y(), 83 + 713 + 8);
    form_->showOptionsBox->click();
    // Hiding the options goes back to the drawn height. Taking 157 from the enlarged 963 would
    // have left 806.
    QCOMPARE(form_->height(), 706);
    QCOMPARE(form_->panel->height(), 613);
  }

  void EnterInAnOptionFieldSolves() {
    form_->showOptionsBox->click();
    form_->equationField->setText(QStringLiteral("x+3=5"));
    Field("Edit2")->setFocus();
    // Made before the key press for the same reason as in Solve(), which cannot be used here
    // because it clicks the button.
    QSignalSpy shown(form_.get(), &TForm1::SolveShown);
    QTest::keyClick(Field("Edit2"), Qt::Key_Return);
    QVERIFY(shown.wait(kSolveWaitMs));
    QVERIFY(form_->panel->toPlainText().startsWith(QStringLiteral("Jelk:\nx+3=5\n")));
  }

  void EachOmOpensOneMoreAboutWindow() {
    form_->aboutButton->click();
    form_->aboutButton->click();
    QList<TForm2*> about = VisibleAboutWindows();
    QCOMPARE(about.size(), 2);
    for (TForm2* window : about) {
      QVERIFY(window->isEnabled());
      QCOMPARE(window->size(), QSize(319, 176));
      QVERIFY(window->windowFlags().testFlag(Qt::FramelessWindowHint));
      QCOMPARE(window->editionLabel->text(), QStringLiteral("Jelk. 2. utgave."));
      QCOMPARE(window->closeButton->text(), QStringLiteral("Lukk"));
    }
    // A QPointer turns null when its window is deleted, which shows that "Lukk" frees the window
    // and does not just hide it.
    QPointer<TForm2> closed = about.first();
    QTest::mouseClick(closed->closeButton, Qt::LeftButton);
    // The deletion may come after the click has returned, so the check is repeated for a while
    // with the event loop running.
    QTRY_VERIFY(closed.isNull());
    QCOMPARE(VisibleAboutWindows(), QList<TForm2*>{about.last()});
    QVERIFY(form_->isVisible());
  }

  void ASolveFillsThePanelAsJelkCliPrintsIt() {
    QVERIFY(Solve(QStringLiteral("x+3=5")));
    const QByteArray expected = CliOutput({QStringLiteral("x+3=5")});
    // Fails here when jelk-cli gave no output, which keeps that case apart from a difference
    // between the two texts.
    QVERIFY(!expected.isEmpty());
    // The panel's text has no line end after its last line, while jelk-cli prints one, so it is
    // added before comparing.
    QCOMPARE(form_->panel->toPlainText().toUtf8() + '\n', expected);
    QVERIFY(!form_->IsSolving());
  }

  void AnOptionFieldReachesTheSolve() {
    // Edit2 starts at 3. With 5, the result has five decimals: 2.00000.
    Field("Edit2")->setText(QStringLiteral("5"));
    QVERIFY(Solve(QStringLiteral("x+3=5")));
    QVERIFY(form_->panel->toPlainText().endsWith(QStringLiteral("Utfall:\nx=2.00000")));
  }

  void MessagesShowOneBoxAndLeaveThePanel_data() {
    QTest::addColumn<QString>("equation");
    QTest::addColumn<QString>("largestPlace");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("buttons");
    QTest::newRow("broken rule") << "x=y"
                                 << "20"
                                 << "Jelket skal minst ha ett innfallig kest." << QStringList{"OK"};
    // The leading digit of 1000 is in the thousands, place 3 when the units are place 0, and the
    // largest place is set to 1. Other options can solve it, so the box has a second button; no
    // choice of options helps x=y.
    QTest::newRow("division stop") << "x=1000:1"
                                   << "1"
                                   << "Størstearten valgt for tilnærmingen er for liten."
                                   << QStringList{"OK", "Løs med disse valgene"};
  }

  // OK leaves the panel, the field and the options as they were.
  void MessagesShowOneBoxAndLeaveThePanel() {
    QFETCH(QString, equation);
    QFETCH(QString, largestPlace);
    QFETCH(QString, message);
    QFETCH(QStringList, buttons);
    // Fills the panel first, so there is a text that the refused solve could have damaged. The
    // option is changed only afterwards and does not affect this solve.
    QVERIFY(Solve(QStringLiteral("x+3=5")));
    const QString before = form_->panel->toPlainText();
    Field("Edit19")->setText(largestPlace);
    MessageBoxWatcher watcher;
    QVERIFY(Solve(equation));
    QCOMPARE(watcher.boxes.size(), 1);
    QCOMPARE(watcher.boxes[0].caption, QStringLiteral("Feilmelding"));
    QCOMPARE(watcher.boxes[0].text, message);
    QStringList shown = watcher.boxes[0].buttons;
    shown.sort();
    buttons.sort();
    QCOMPARE(shown, buttons);
    QCOMPARE(form_->panel->toPlainText(), before);
    QCOMPARE(form_->equationField->text(), equation);
    QCOMPARE(Field("Edit19")->text(), largestPlace);
  }

  void ASecondSolveWaitsForTheFirst() {
    form_->equationField->setText(QStringLiteral("x+3=5"));
    QSignalSpy shown(form_.get(), &TForm1::SolveShown);
    form_->solveButton->click();
    // The solve counts as running as soon as click() returns, before any outcome is shown. The
    // second click falls in that period and must give no outcome of its own.
    QVERIFY(form_->IsSolving());
    form_->solveButton->click();
    QVERIFY(shown.wait(kSolveWaitMs));
    // wait() returned at the first signal. The extra time lets a second outcome arrive, which
    // would make the count 2.
    QTest::qWait(100);
    QCOMPARE(shown.size(), 1);
  }

  void SavingAsTextGivesJelkCliBytes() {
    // The "·" lies outside ASCII, so comparing bytes also catches a file written in another
    // encoding than jelk-cli's output.
    QVERIFY(Solve(QStringLiteral("x=12345678·87654321")));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("jelk.txt"));
    QVERIFY(form_->SaveAsText(path));
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), CliOutput({QStringLiteral("x=12345678·87654321")}));
  }

  void SavingAsPdfWritesAPdf() {
    QVERIFY(Solve(QStringLiteral("x+3=5")));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("jelk.pdf"));
    QVERIFY(form_->SaveAsPdf(path));
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // A PDF file starts with these five bytes. Nothing beyond them is checked.
    QVERIFY(saved.read(5) == "%PDF-");
  }

  // A path whose folder is a file cannot be written by anyone, root included.
  void AFileThatCannotBeWrittenGetsAMessage() {
    QVERIFY(Solve(QStringLiteral("x+3=5")));
    QTemporaryDir dir;
    const QString blocker = dir.filePath(QStringLiteral("not-a-folder"));
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("kept");
    file.close();
    // Each failed save shows a message box and blocks until it is closed, so without the watcher
    // the first call would not return.
    MessageBoxWatcher watcher;
    QVERIFY(!form_->SaveAsText(blocker + QStringLiteral("/jelk.txt")));
    QVERIFY(!form_->SaveAsPdf(blocker + QStringLiteral("/jelk.pdf")));
    QCOMPARE(watcher.boxes.size(), 2);
    QCOMPARE(watcher.boxes[0].caption, QStringLiteral("Feilmelding"));
    // The file that stood in the way must still have its content after both attempts.
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("kept"));
  }

  void ContextMenusAreNorwegian() {
    QVERIFY(Solve(QStringLiteral("x+3=5")));
    const std::unique_ptr<QMenu> panel = form_->CreatePanelMenu(QPoint(5, 5));
    QCOMPARE(EntriesOf(*panel),
             QStringList({"&Kopier", "", "Merk alt", "", "Større tekst", "Mindre tekst",
                          "Vanlig størrelse", "", "Lagre som tekst …", "Lagre som PDF …", "",
                          "Veiledning"}));
    // createStandardContextMenu() leaves the menu to its caller, hence the unique_ptr. Qt supplies
    // these texts itself, so Norwegian entries show that Qt's own strings are translated too.
    const std::unique_ptr<QMenu> field(form_->equationField->createStandardContextMenu());
    QCOMPARE(EntriesOf(*field), QStringList({"&Angre", "&Gjør om", "", "Klipp &ut", "&Kopier",
                                             "&Lim inn", "Slett", "", "Merk alt"}));
  }

  // The save dialog is Qt's own, so that its texts are the program's.
  void TheSaveDialogIsNorwegian() {
    QVERIFY(Solve(QStringLiteral("x+3=5")));
    QStringList texts;
    ModalWatcher watcher([&texts](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      if (dialog == nullptr) return;
      // These are the object names of the labels inside Qt's own file dialog. A dialog from the
      // platform would have no such children.
      for (const char* name : {"lookInLabel", "fileNameLabel", "fileTypeLabel"}) {
        texts.append(dialog->findChild<QLabel*>(QLatin1String(name))->text());
      }
      for (QAbstractButton* button : dialog->findChild<QDialogButtonBox*>()->buttons()) {
        texts.append(button->text());
      }
      // Rejecting the dialog lets the blocked trigger() below return without a file being chosen,
      // and the texts are complete by then.
      dialog->reject();
    });
    const std::unique_ptr<QMenu> panel = form_->CreatePanelMenu(QPoint(5, 5));
    EntryOf(*panel, QStringLiteral("Lagre som PDF …"))->trigger();
    QCOMPARE(texts, QStringList({"Se i:", "Fil&navn:", "Filtype:", "&Lagre", "Avbryt"}));
  }

  // The text starts at 8 points. Nine presses reach 24 where steps of one point would end at 17,
  // so the steps grow with the size. Forty presses stop at 72, the upper bound, and presses of
  // Ctrl and minus stay at 8, the lower one. The keypad row matters because its key event carries
  // an extra modifier.
  void ZoomChangesThePanelAndTheField_data() {
    QTest::addColumn<QKeyCombination>("key");
    QTest::addColumn<int>("times");
    QTest::addColumn<int>("points");
    QTest::newRow("Ctrl +") << QKeyCombination(Qt::CTRL, Qt::Key_Plus) << 1 << 9;
    QTest::newRow("Ctrl + on a keypad")
        << QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Plus) << 1 << 9;
    QTest::newRow("Ctrl =") << QKeyCombination(Qt::CTRL, Qt::Key_Equal) << 1 << 9;
    QTest::newRow("Ctrl + to 24") << QKeyCombination(Qt::CTRL, Qt::Key_Plus) << 9 << 24;
    QTest::newRow("Ctrl + to the largest") << QKeyCombination(Qt::CTRL, Qt::Key_Plus) << 40 << 72;
    QTest::newRow("Ctrl - below 8") << QKeyCombination(Qt::CTRL, Qt::Key_Minus) << 3 << 8;
  }

  void ZoomChangesThePanelAndTheField() {
    QFETCH(QKeyCombination, key);
    QFETCH(int, times);
    QFETCH(int, points);
    QVERIFY(Solve(QStringLiteral("x+3=5")));
    form_->panel->setFocus();
    for (int k = 0; k < times; ++k)
      QTest::keyClick(form_->panel, key.key(), key.keyboardModifiers());
    QCOMPARE(form_->ZoomPoints(), points);
    for (QWidget* zoomed :
         {static_cast<QWidget*>(form_->equationField), static_cast<QWidget*>(form_->panel)}) {
      // QFontInfo gives the size of the font in use even when it was set in pixels, where the
      // font's own point size is -1. At 96 dots per inch, the usual 11 pixels are 8.25 points,
      // which rounds to 8.
      QCOMPARE(qRound(QFontInfo(zoomed->font()).pointSizeF()), points);
    }
    // Only the texts the user works with grow; the buttons keep the window's font.
    QCOMPARE(form_->solveButton->font(), form_->font());
    QVERIFY(form_->equationField->height() >=
            QFontMetrics(form_->equationField->font()).height() + 4);
    VerifyLaidOut();

    // Sent to the field, while the zoom keys went to the panel, so the shortcuts are tried from
    // both places.
    QTest::keyClick(form_->equationField, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(form_->ZoomPoints(), 8);
    QCOMPARE(form_->panel->font().pixelSize(), 11);
    // Resetting has to restore the drawn layout exactly, with nothing left over from the enlarged
    // field and reading line.
    QCOMPARE(form_->panel->geometry(), QRect(8, 83, 835, 613));
  }

  void ZoomFromTheMenuAndTheWheel() {
    const std::unique_ptr<QMenu> panel = form_->CreatePanelMenu(QPoint(5, 5));
    auto entry = [&panel](const QString& text) { return EntryOf(*panel, text); };
    entry(QStringLiteral("Større tekst"))->trigger();
    entry(QStringLiteral("Større tekst"))->trigger();
    QCOMPARE(form_->ZoomPoints(), 10);
    entry(QStringLiteral("Mindre tekst"))->trigger();
    QCOMPARE(form_->ZoomPoints(), 9);
    entry(QStringLiteral("Vanlig størrelse"))->trigger();
    QCOMPARE(form_->ZoomPoints(), 8);

    QWidget* viewport = form_->panel->viewport();
    // Qt reports wheel turns in eighths of a degree, and 120 is one notch of a common mouse.
    // sendEvent() delivers the event before it returns, so the new size can be read at once.
    auto turn = [viewport](int delta, Qt::KeyboardModifiers modifiers) {
      const QPointF at(10, 10);
      QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                        modifiers, Qt::NoScrollPhase, false);
      QApplication::sendEvent(viewport, &wheel);
    };
    turn(120, Qt::ControlModifier);
    QCOMPARE(form_->ZoomPoints(), 9);
    turn(60, Qt::ControlModifier);  // half a notch of a touchpad
    QCOMPARE(form_->ZoomPoints(), 9);
    // The two halves add up, 60 + 60 = 120, and give one step from 9 to 10. A remainder thrown
    // away between events would leave the size at 9.
    turn(60, Qt::ControlModifier);
    QCOMPARE(form_->ZoomPoints(), 10);
    turn(-240, Qt::ControlModifier);
    QCOMPARE(form_->ZoomPoints(), 8);
    turn(120, Qt::NoModifier);  // scrolls
    QCOMPARE(form_->ZoomPoints(), 8);
  }

  void TheFieldShowsTheSystemsNotation_data() {
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("shown");
    QTest::newRow("typed") << false << "2*x=4,5"
                           << "2·x=4.5";
    QTest::newRow("pasted") << true << "(x+1,25)*3=7,5"
                            << "(x+1.25)·3=7.5";
  }

  void TheFieldShowsTheSystemsNotation() {
    QFETCH(bool, pasted);
    QFETCH(QString, input);
    QFETCH(QString, shown);
    form_->equationField->setFocus();
    // Both ways into the field are tried, since a rewrite tied to key presses alone would miss
    // pasted text.
    if (pasted) {
      QGuiApplication::clipboard()->setText(input);
      QTest::keyClick(form_->equationField, Qt::Key_V, Qt::ControlModifier);
    } else {
      QTest::keyClicks(form_->equationField, input);
    }
    QCOMPARE(form_->equationField->text(), shown);
    QCOMPARE(form_->equationField->cursorPosition(), shown.size());
    // In the middle of the text, the caret stays after what was typed.
    form_->equationField->setCursorPosition(1);
    QTest::keyClicks(form_->equationField, QStringLiteral("*"));
    // With "2·x=4.5" and the caret at 1, typing "*" gives "2··x=4.5" with the caret at 2. A
    // rewrite that set the whole text and forgot the caret would leave it at the end.
    QCOMPARE(form_->equationField->text(), shown.left(1) + QStringLiteral("·") + shown.mid(1));
    QCOMPARE(form_->equationField->cursorPosition(), 2);
  }

  // Cut at a line edit's usual 32767, this equation would lose its "=x".
  void ALongPasteGetsTheTooLongMessage() {
    QGuiApplication::clipboard()->setText(QStringLiteral("1").repeated(39998) +
                                          QStringLiteral("=x"));
    form_->equationField->setFocus();
    QTest::keyClick(form_->equationField, Qt::Key_V, Qt::ControlModifier);
    // 39998 ones and "=x" make 40000 characters, so this size shows that nothing was cut.
    QCOMPARE(form_->equationField->text().size(), 40000);
    VerifyTooLong();

    // Past what the field holds, the equation is still far too long. (Qt cuts
    // a paste past the bound slowly under the sanitizers, so this one is set.)
    form_->equationField->setText(QStringLiteral("1").repeated(199998) + QStringLiteral("=x"));
    // The field holds at most 98302 characters. Of the 200000 set here the end is cut off, "=x"
    // included, and the message must still be the one about length.
    QCOMPARE(form_->equationField->text().size(), 98302);
    VerifyTooLong();
  }

  void EscapeClosesAnAboutWindow() {
    form_->aboutButton->click();
    QList<TForm2*> about = VisibleAboutWindows();
    QCOMPARE(about.size(), 1);
    QPointer<TForm2> window = about.first();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    // The key goes to whatever has the focus after the About window became active, as it would for
    // a user.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(window.isNull());
    QVERIFY(form_->isVisible());
  }

  void EveryControlHasANorwegianName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("accessibleName");
    QTest::newRow("Edit1") << "Edit1"
                           << "Jelk";
    QTest::newRow("Button1") << "Button1"
                             << "Jelk";
    QTest::newRow("Button4") << "Button4"
                             << "Ganging";
    QTest::newRow("Button20") << "Button20"
                              << "Om Jelk";
    QTest::newRow("CheckBox13") << "CheckBox13"
                                << "Vis valgmeny";
    QTest::newRow("RichEdit1") << "RichEdit1"
                               << "Utregning";
    QTest::newRow("Reading") << "Reading"
                             << "Slik leser Jelk jelket";
    QTest::newRow("CheckBox5") << "CheckBox5"
                               << "Vis oppløsing av jelk";
    QTest::newRow("Edit6") << "Edit6"
                           << "Mengde tidelinger";
    QTest::newRow("Edit7") << "Edit7"
                           << "Grunntall";
    QTest::newRow("Edit19") << "Edit19"
                            << "Størsteart";
    QTest::newRow("Edit20") << "Edit20"
                            << "Mengde arter";
  }

  void EveryControlHasANorwegianName() {
    QFETCH(QString, name);
    QFETCH(QString, accessibleName);
    // Reads the name through the accessible interface, which is what a screen reader gets, rather
    // than through the widget's property.
    QCOMPARE(AccessibleText(form_->findChild<QWidget*>(name), QAccessible::Name), accessibleName);
  }

  // Every control of both windows, each with a description of its own.
  void EveryControlIsDescribed() {
    form_->aboutButton->click();
    QList<QWidget*> controls;
    for (QWidget* window : {static_cast<QWidget*>(form_.get()),
                            static_cast<QWidget*>(VisibleAboutWindows().first())}) {
      for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (qobject_cast<QAbstractButton*>(widget) || qobject_cast<QLineEdit*>(widget) ||
            qobject_cast<QPlainTextEdit*>(widget)) {
          controls.append(widget);
        }
      }
    }
    // The 20 insert buttons; "Jelk", "Om" and "Vis valgmeny"; the equation field; the panel; the
    // button for more digits; the 14 controls of the options; and the About window's "Lukk": 41 in
    // all. Hidden ones count too, and a new control has to be added to the sum.
    QCOMPARE(controls.size(), 20 + 3 + 1 + 1 + 1 + 14 + 1);
    QSet<QString> descriptions;
    for (QWidget* control : controls) {
      QVERIFY2(!AccessibleText(control, QAccessible::Name).isEmpty(),
               qPrintable(control->objectName()));
      const QString description = AccessibleText(control, QAccessible::Description);
      QVERIFY2(!description.isEmpty(), qPrintable(control->objectName()));
      descriptions.insert(description);
    }
    // Names may repeat, as "Jelk" does for the field and the solve button, but two equal
    // descriptions would make the set smaller than the list.
    QCOMPARE(descriptions.size(), controls.size());
  }

  // The line under the field as the user types: Jelk's reading with its
  // power as a superscript, a school reading with Jelk's form, or nothing.
  void TheReadingLineFollowsTheField_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("rich");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("a power") << "x/4=3"
                             << "<i>x</i><sup>4</sup> = 3"
                             << "x^4 = 3";
    QTest::newRow("school notation") << "2x+3=11"
                                     << "Skolenotasjon: 2<i>x</i> + 3 = 11 → (2·x)+3=11"
                                     << "Skolenotasjon: 2x + 3 = 11 → (2·x)+3=11";
    // The terms with x go to the left and the numbers to the right: 2x - x and 5 - 3 give
    // (2-1)·x=5-3.
    QTest::newRow("x collected") << "2x+3=x+5"
                                 << "Skolenotasjon: 2<i>x</i> + 3 = <i>x</i> + 5 → (2-1)·x=5-3"
                                 << "Skolenotasjon: 2x + 3 = x + 5 → (2-1)·x=5-3";
    // The line stays empty to the eye, but the description still tells a screen reader that there
    // is no reading yet.
    QTest::newRow("no reading") << "x·x=4"
                                << ""
                                << "Jelk kan ikke lese jelket ennå.";
  }

  void TheReadingLineFollowsTheField() {
    QFETCH(QString, typed);
    QFETCH(QString, rich);
    QFETCH(QString, spoken);
    form_->equationField->setFocus();
    QTest::keyClicks(form_->equationField, typed);
    QCOMPARE(form_->readingLine->text(), rich);
    QCOMPARE(form_->readingLine->textFormat(), Qt::RichText);
    QCOMPARE(AccessibleText(form_->readingLine, QAccessible::Description), spoken);
    // Selecting everything and deleting it empties the field, and the reading must not stay
    // behind.
    QTest::keyClick(form_->equationField, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(form_->equationField, Qt::Key_Delete);
    QCOMPARE(form_->readingLine->text(), QString());
  }

  void TheReadingLineZooms() {
    const int height = form_->readingLine->height();
    for (int k = 0; k < 6; ++k) form_->zoomIn();
    QCOMPARE(form_->readingLine->font(), form_->equationField->font());
    QVERIFY(form_->readingLine->height() > height);
    VerifyLaidOut();
  }

  // A refused text with a school reading: the message as before, the offer
  // under it, and "Løs den" beside "OK", which solves Jelk's form.
  void TheMessageBoxOffersTheSchoolReading() {
    MessageBoxWatcher taker(MessageBoxWatcher::Answer::kOffer);
    QVERIFY(SolveAndTakeTheOffer(QStringLiteral("2x+3=11"), taker));
    const QList<MessageBoxWatcher::Box>& seen = taker.boxes;
    QCOMPARE(seen[0].caption, QStringLiteral("Feilmelding"));
    QCOMPARE(
        seen[0].text + u'\n' + seen[0].offer,
        QStringLiteral("Virkerer kan ikke brukes som enkelttal i tall.\nMente du (2·x)+3=11?"));
    QCOMPARE(seen[0].buttons.size(), 2);
    QVERIFY(seen[0].buttons.contains(QStringLiteral("Løs den")));
    // Taking the offer replaces the text in the field, and the panel then matches what jelk-cli
    // prints for the offered form.
    QCOMPARE(form_->equationField->text(), QStringLiteral("(2·x)+3=11"));
    QCOMPARE(form_->panel->toPlainText() + u'\n',
             QString::fromUtf8(CliOutput({QStringLiteral("(2·x)+3=11")})));
  }

  // x on both sides: the box offers the collected form, and "Løs den" shows
  // the "Samling:" block before the solve's lines, as jelk-cli does. The
  // block goes with the offered text: solved again it shows, edited it goes.
  void SolvingTheOfferShowsTheCollection() {
    QStringList texts;
    ModalWatcher watcher([&texts](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      if (box == nullptr) return;
      texts.append(box->text() + u'\n' + box->informativeText());
      box->findChild<QPushButton*>(QStringLiteral("SolveOffer"))->click();
    });
    QSignalSpy shown(form_.get(), &TForm1::SolveShown);
    QVERIFY(Solve(QStringLiteral("2x+3=x+5")));
    QVERIFY(shown.count() == 2 || shown.wait(kSolveWaitMs));
    QCOMPARE(texts,
             QStringList{QStringLiteral("Jelket skal ha én nufe som x.\nMente du (2-1)·x=5-3?")});
    QCOMPARE(form_->equationField->text(), QStringLiteral("(2-1)·x=5-3"));
    const QString collected = QString::fromUtf8(
        CliOutput({QStringLiteral("--school-notation"), QStringLiteral("2x+3=x+5")}));
    QVERIFY(collected.startsWith(QStringLiteral("Samling:\n2x + 3 = x + 5\n")));
    QCOMPARE(form_->panel->toPlainText() + u'\n', collected);

    // Solving the unchanged text again keeps the "Samling:" block.
    QVERIFY(Solve());
    QCOMPARE(form_->panel->toPlainText() + u'\n', collected);
    QVERIFY(Solve(QStringLiteral("(2-1)·x=5-2")));
    QCOMPARE(form_->panel->toPlainText().toUtf8() + '\n',
             CliOutput({QStringLiteral("(2-1)·x=5-2")}));
    // The text is once more the offered one, but it was edited in between. The block must stay
    // away, so it cannot depend on comparing texts alone.
    QVERIFY(Solve(QStringLiteral("(2-1)·x=5-3")));
    QVERIFY(form_->panel->toPlainText().startsWith(QStringLiteral("Jelk:")));
  }

  void OkLeavesTheOffer_data() {
    QTest::addColumn<QString>("equation");
    QTest::newRow("school reading") << "3(x-1)=12";
    QTest::newRow("options") << "12·x=1";
  }

  // OK, and Enter, leave the field, the options and the panel as they were.
  void OkLeavesTheOffer() {
    QFETCH(QString, equation);
    const QStringList options = OptionTexts();
    MessageBoxWatcher watcher;
    QVERIFY(Solve(equation));
    QCOMPARE(watcher.boxes.size(), 1);
    QCOMPARE(watcher.boxes[0].buttons.size(), 2);

    ModalWatcher enter([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Return); });
    QVERIFY(Solve());
    QCOMPARE(form_->equationField->text(), equation);
    QCOMPARE(OptionTexts(), options);
    QVERIFY(!form_->optionsArea->isVisible());
    // No solve has succeeded in this fresh window, so an empty panel is an unchanged one.
    QVERIFY(form_->panel->toPlainText().isEmpty());
  }

  // After a solve, the line under the field says how exact the result is,
  // with "Regn ut flere sifre" where options can compute the digits that were
  // not, until the field's text changes.
  void TheExactnessLineFollowsASolve_data() {
    QTest::addColumn<QString>("equation");
    QTest::addColumn<QString>("finalPlaces");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("offered");
    // The end of the line when more digits could be had from larger options. The last row shows
    // that this text can stand there without the button.
    const QString more =
        QStringLiteral(" Flere sifre: øk «Mengde arter» (og «Mengde tidelinger»).");
    QTest::newRow("exact") << "x+3=5"
                           << "3" << QString() << false;
    QTest::newRow("every digit computed") << "x=2\\2"
                                          << "3"
                                          << "Utfallet er tilnærmet." << false;
    // 100 : 7 is 14.2857…, and with three digits computed the panel shows 14.200: 1, 4 and 2 are
    // computed and the last two zeros only fill up the decimals.
    QTest::newRow("digits not computed")
        << "7·x=100"
        << "3"
        << "Utfallet er tilnærmet: bare de 3 første sifrene er regnet ut." + more << true;
    // Asks for 20 decimals of a root that is worked out with 15 digits. Larger options cannot add
    // to that, so the button is not offered.
    QTest::newRow("a root's 15 digits")
        << "x=2\\2"
        << "20"
        << "Utfallet er tilnærmet: bare de 14 første sifrene er regnet ut. Opphøying og "
           "nedhøying regnes ut med 15 sifre."
        << false;
    QTest::newRow("no options help")
        << "x=(100:7)·7"
        << "3"
        << "Utfallet er tilnærmet: ingen av sifrene er regnet ut." + more +
               " Ingen verdier innenfor grensene for valgene hjelper her."
        << false;
  }

  void TheExactnessLineFollowsASolve() {
    QFETCH(QString, equation);
    QFETCH(QString, finalPlaces);
    QFETCH(QString, line);
    QFETCH(bool, offered);
    Field("Edit2")->setText(finalPlaces);
    QVERIFY(Solve(equation));
    QCOMPARE(form_->exactnessLine->isVisible(), !line.isEmpty());
    // The exactness line and the reading line share one place: just one of them is visible after a
    // solve.
    QCOMPARE(form_->readingLine->isVisible(), line.isEmpty());
    QCOMPARE(form_->moreDigitsButton->isVisible(), offered);
    if (!line.isEmpty()) {
      QCOMPARE(form_->exactnessLine->text(), line);
      QCOMPARE(AccessibleText(form_->exactnessLine, QAccessible::Name),
               QStringLiteral("Hvor nøyaktig utfallet er"));
      QCOMPARE(AccessibleText(form_->exactnessLine, QAccessible::Description), line);
    }
    VerifyLaidOut();

    // Typing takes the line back for the reading.
    form_->equationField->setFocus();
    QTest::keyClick(form_->equationField, Qt::Key_Backspace);
    QVERIFY(!form_->exactnessLine->isVisible());
    QVERIFY(!form_->moreDigitsButton->isVisible());
    QVERIFY(form_->readingLine->isVisible());
    QCOMPARE(form_->panel->geometry(), QRect(8, 83, 835, 613));
  }

  // The line and its button zoom with the field; the line wraps and the
  // panel moves down.
  void TheExactnessLineZooms() {
    QVERIFY(Solve(QStringLiteral("7·x=100")));
    for (int k = 0; k < 9; ++k) form_->zoomIn();
    QCOMPARE(form_->exactnessLine->font(), form_->equationField->font());
    QCOMPARE(form_->moreDigitsButton->font(), form_->equationField->font());
    // Nine steps give 24 points, where the text no longer fits on one line. More than twice the
    // height of a text line shows that it wrapped.
    QVERIFY(form_->exactnessLine->height() >
            2 * QFontMetrics(form_->exactnessLine->font()).height());
    VerifyLaidOut();
  }

  // "Regn ut flere sifre" sets «Mengde arter» in the options area, shows it,
  // and solves again: 14.285, each digit computed.
  void MoreDigitsSetsTheOptionsAndSolves() {
    QVERIFY(Solve(QStringLiteral("7·x=100")));
    QVERIFY(form_->panel->toPlainText().endsWith(QStringLiteral("Utfall:\nx=14.200")));
    const QString changes =
        QStringLiteral("«Mengde arter» under «Tilnærming ved deling:» settes til 5.");
    QCOMPARE(form_->moreDigitsButton->toolTip(), changes);
    QVERIFY(AccessibleText(form_->moreDigitsButton, QAccessible::Description).endsWith(changes));

    QSignalSpy shown(form_.get(), &TForm1::SolveShown);
    QTest::mouseClick(form_->moreDigitsButton, Qt::LeftButton);
    QVERIFY(shown.wait(kSolveWaitMs));
    // With five digits instead of three, 100 : 7 becomes 14.285 instead of 14.200.
    QCOMPARE(Field("Edit20")->text(), QStringLiteral("5"));
    QVERIFY(form_->optionsArea->isVisible());
    QCOMPARE(form_->panel->toPlainText() + u'\n',
             QString::fromUtf8(
                 CliOutput({QStringLiteral("--place-count=5"), QStringLiteral("7·x=100")})));
    QVERIFY(form_->panel->toPlainText().endsWith(QStringLiteral("Utfall:\nx=14.285")));
    // The result is still rounded off, as 100 : 7 has no last digit, but all the digits shown are
    // now computed. The hint and the button therefore go.
    QCOMPARE(form_->exactnessLine->text(), QStringLiteral("Utfallet er tilnærmet."));
    QVERIFY(!form_->moreDigitsButton->isVisible());
    VerifyLaidOut();
  }

  // The approximation's refusals of its options: the message as before, the
  // options that solve under it, and "Løs med disse valgene" beside "OK",
  // which sets them in the options area and solves.
  void TheMessageBoxOffersTheOptionsThatSolve_data() {
    QTest::addColumn<QString>("equation");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("changes");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("result");
    QTest::newRow("too few intermediate places")
        << "12·x=1"
        << "Det må minst være like mange tidelinger i utfallsarten ved mellomregning som i "
           "mengde arter ved tilnærmingen. Det er trang for én art i tillegg når avrunding er "
           "valgt for tilnærmingen."
        << "«Mengde tidelinger» under «Utfallsart ved mellomregning:» settes til 4."
        << QStringList{"Edit6=4"} << "x=0.083";
    // 4 : 525 is 0.0076…, whose first digit other than zero is in the thousandths, place -3. The
    // smallest place starts at -2, too large to reach it, and here the offer has to change two
    // options at once.
    QTest::newRow("smallest place too large")
        << "525·x=4"
        << "Minstearten valgt for tilnærmingen er for stor."
        << "«Mengde tidelinger» under «Utfallsart ved mellomregning:» settes til 5 og "
           "«Minsteart» under «Tilnærming ved deling:» settes til -3."
        << QStringList{"Edit6=5", "Edit18=-3"} << "x=0.007";
    QTest::newRow("largest place too small")
        << "x=10000000000000000000000000:1"
        << "Størstearten valgt for tilnærmingen er for liten."
        << "«Størsteart» under «Tilnærming ved deling:» settes til 25." << QStringList{"Edit19=25"}
        << "x=10000000000000000000000000.000";
  }

  void TheMessageBoxOffersTheOptionsThatSolve() {
    QFETCH(QString, equation);
    QFETCH(QString, message);
    QFETCH(QString, changes);
    QFETCH(QStringList, fields);
    QFETCH(QString, result);
    MessageBoxWatcher taker(MessageBoxWatcher::Answer::kOffer);
    QVERIFY(SolveAndTakeTheOffer(equation, taker));
    QCOMPARE(taker.boxes[0].caption, QStringLiteral("Feilmelding"));
    QCOMPARE(taker.boxes[0].text, message);
    QCOMPARE(taker.boxes[0].offer, QStringLiteral("Jelket kan løses hvis ") + changes);
    QCOMPARE(taker.boxes[0].buttons.size(), 2);
    QVERIFY(taker.boxes[0].buttons.contains(QStringLiteral("Løs med disse valgene")));
    for (const QString& field : fields) {
      // An entry such as "Edit18=-3" is split at "=" into the field's object name and the text
      // expected in it after the offer was taken.
      QCOMPARE(Field(qPrintable(field.section(u'=', 0, 0)))->text(), field.section(u'=', 1));
    }
    QVERIFY(form_->optionsArea->isVisible());
    // Taking this offer changes options only; the equation stays, unlike with the school reading,
    // where the field gets a new text.
    QCOMPARE(form_->equationField->text(), equation);
    QVERIFY(form_->panel->toPlainText().endsWith(QStringLiteral("Utfall:\n") + result));
  }

  // Run once on each screen of tests/CMakeLists.txt: small, scaled and plain.
  void FitsTheScreen() {
    const QRect free = form_->screen()->availableGeometry();
    // The frame and title bar take part of the screen, so the room for the client area is the free
    // area less the difference between the two sizes.
    const QSize room = free.size() - (form_->frameGeometry().size() - form_->size());
    QVERIFY(free.contains(form_->frameGeometry()));
    // boundedTo() takes the smaller width and the smaller height separately: room for 800 by 900
    // would give 800 by 706.
    QCOMPARE(form_->size(), QSize(851, 706).boundedTo(room));
    VerifyLaidOut();
    form_->showOptionsBox->click();
    // Opening the options makes the window taller, and its frame must still lie within the
    // screen's free area.
    QVERIFY(free.contains(form_->frameGeometry()));
    QCOMPARE(form_->height(), std::min(863, room.height()));
    VerifyLaidOut();
    form_->showOptionsBox->click();
    QCOMPARE(form_->height(), std::min(706, room.height()));
    VerifyLaidOut();
  }

  void ShrinksToAUsefulMinimum_data() {
    QTest::addColumn<bool>("optionsShown");
    QTest::addColumn<int>("zoomSteps");
    QTest::newRow("options hidden") << false << 0;
    QTest::newRow("options shown") << true << 0;
    QTest::newRow("options shown, text zoomed") << true << 14;
  }

  void ShrinksToAUsefulMinimum() {
    QFETCH(bool, optionsShown);
    QFETCH(int, zoomSteps);
    if (optionsShown) form_->showOptionsBox->click();
    for (int k = 0; k < zoomSteps; ++k) form_->zoomIn();
    // Qt holds a resize at the window's minimum size, so asking for 1 by 1 gives the least size
    // the layout allows for these options and this zoom.
    form_->resize(1, 1);
    QCOMPARE(form_->size(), form_->minimumSize());
    // Without this a minimum equal to the drawn size would pass, and the window could not shrink
    // at all.
    QVERIFY(form_->width() < 851);
    QVERIFY(form_->height() < (optionsShown ? 863 : 706));
    VerifyLaidOut();
    form_->resize(851, optionsShown ? 863 : 706);
    form_->resetZoom();
    VerifyLaidOut();
    // The panel is 613 high both in a window of 706 without the options and in one of 863 with
    // them, so one rectangle serves all the rows.
    QCOMPARE(form_->panel->geometry(), QRect(8, 83, 835, 613));
  }
};

}  // namespace jelk

// Supplies main(): it makes the QApplication and runs the slots of the class. The include after it
// is needed because a class with Q_OBJECT is defined in a source file, not a header.
QTEST_MAIN(jelk::WindowTest)
#include "window_test.moc"
