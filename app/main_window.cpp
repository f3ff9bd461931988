#include "app/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPdfWriter>
#include <QSaveFile>
#include <QScrollBar>
#include <QShortcut>
#include <QTextDocument>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>

#include "app/about_window.h"
#include "app/window_look.h"
#include "options/option_table.h"

namespace jelk {
namespace {

// The top part's heights: the panel starts at 63 and ends 10 above the client
// area's bottom; the options area needs 157 more and starts 8 below the panel.
constexpr int kPanelTop = 63;
constexpr int kPanelBottomMargin = 10;
constexpr int kOptionsGap = 8;
constexpr int kOptionsTop = 704;
constexpr int kOptionsHeight = 151;
constexpr int kMargin = 8;

// An insert button: its caption is the character it appends to the field.
struct InsertButton {
  const char* name;
  const char16_t* caption;
  int left;
  const char* word;  // what the button inserts, in the system's own words
};

constexpr InsertButton kInsertButtons[] = {
    {"Button2", u"+", 8, "Tillegging"},          {"Button3", u"-", 40, "Fratrekking"},
    {"Button4", u"\u00B7", 72, "Ganging"},       {"Button5", u":", 104, "Deling"},
    {"Button6", u"/", 137, "Opphøying"},         {"Button7", u"\\", 169, "Nedhøying"},
    {"Button8", u"=", 201, "Likhetstegn"},       {"Button19", u"0", 234, "Sifferet 0"},
    {"Button9", u"1", 266, "Sifferet 1"},        {"Button10", u"2", 298, "Sifferet 2"},
    {"Button11", u"3", 331, "Sifferet 3"},       {"Button12", u"4", 363, "Sifferet 4"},
    {"Button13", u"5", 395, "Sifferet 5"},       {"Button14", u"6", 428, "Sifferet 6"},
    {"Button15", u"7", 460, "Sifferet 7"},       {"Button16", u"8", 492, "Sifferet 8"},
    {"Button17", u"9", 525, "Sifferet 9"},       {"Button18", u".", 557, "Stikk"},
    {"Button21", u"(", 589, "Venstre parentes"}, {"Button22", u")", 622, "Høyre parentes"},
};

// The options area in the order its controls are made (the order the focus
// moves in), at client positions: a block's heading (no name), a check box
// with its size, or an edit field with its label to the left. Each caption,
// label and heading, each default and whether a field can be edited come from
// the option table.
struct OptionPlace {
  Text SolveOptions::*field;
  const char* name = nullptr;
  QCheckBox* TForm1::*box = nullptr;
  QLineEdit* TForm1::*edit = nullptr;
  int left = 0;
  int top = 0;
  int width = 0;  // a check box's size
  int height = 0;
  int labelLeft = 0;  // an edit field's label
  int labelTop = 0;
};

using O = SolveOptions;
using F = TForm1;
constexpr OptionPlace kOptionPlaces[] = {
    {&O::keepOptionalSigns, nullptr, nullptr, nullptr, 10, 704},
    {&O::keepOptionalSigns, "CheckBox1", &F::CheckBox1, nullptr, 10, 728, 137, 14},
    {&O::showPlaceCalculation, "CheckBox3", &F::CheckBox3, nullptr, 10, 749, 122, 17},
    {&O::showTallyCalculation, "CheckBox7", &F::CheckBox7, nullptr, 10, 772, 155, 17},
    {&O::showApproximation, "CheckBox10", &F::CheckBox10, nullptr, 10, 793, 155, 17},
    {&O::showOverview, "CheckBox5", &F::CheckBox5, nullptr, 10, 815, 137, 17},
    {&O::intermediatePlaces, nullptr, nullptr, nullptr, 187, 705},
    {&O::intermediatePlaces, "Edit6", nullptr, &F::Edit6, 280, 724, 0, 0, 187, 727},
    {&O::intermediateBase, "Edit7", nullptr, &F::Edit7, 280, 746, 0, 0, 187, 749},
    {&O::finalPlaces, nullptr, nullptr, nullptr, 187, 772},
    {&O::finalPlaces, "Edit2", nullptr, &F::Edit2, 280, 791, 0, 0, 187, 795},
    {&O::finalBase, "Edit3", nullptr, &F::Edit3, 280, 813, 0, 0, 187, 816},
    {&O::roundFinal, "CheckBox12", &F::CheckBox12, nullptr, 187, 838, 74, 17},
    {&O::largestPlace, nullptr, nullptr, nullptr, 387, 705},
    {&O::largestPlace, "Edit19", nullptr, &F::Edit19, 462, 723, 0, 0, 387, 726},
    {&O::smallestPlace, "Edit18", nullptr, &F::Edit18, 462, 746, 0, 0, 387, 749},
    {&O::placeCount, "Edit20", nullptr, &F::Edit20, 462, 769, 0, 0, 387, 772},
    {&O::roundApproximation, "CheckBox11", &F::CheckBox11, nullptr, 387, 793, 81, 17},
};

QString FromTable(TextView text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// The whole solve, panel text included, so that the window's thread only
// shows the outcome.
PanelOutcome SolveForPanel(const Text& equation, const SolveOptions& options) {
  const SolveOutcome outcome = SolveEquation(equation, options);
  PanelOutcome shown;
  if (outcome.kind != SolveOutcome::Kind::kLines) {
    shown.message = QString::fromStdU16String(outcome.message);
    return shown;
  }
  const std::vector<Text>& lines = outcome.lines;
  std::size_t size = 0;
  for (const Text& line : lines) size += line.size() + 1;
  Text text;
  text.reserve(size);
  for (std::size_t k = 0; k < lines.size(); ++k) {
    if (k > 0) text += u'\n';
    text += lines[k];
  }
  shown.hasLines = true;
  shown.panelText = QString::fromStdU16String(text);
  return shown;
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("TForm1"));
  setWindowTitle(QStringLiteral("Jelk"));
  setWindowIcon(ProgramIcon());
  ApplyWindowLook(this);
  BuildTopPart();
  BuildOptionsArea();
  setMinimumSize(kClientWidth, kClientHeight);
  resize(kClientWidth, kClientHeight);
  move(0, 0);
  for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
  connect(&solveWatcher_, &QFutureWatcher<PanelOutcome>::finished, this, &TForm1::ShowOutcome);
  connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this,
          &TForm1::ShowHelp);
}

QPushButton* TForm1::AddButton(const QString& caption, QRect geometry) {
  auto* button = new QPushButton(caption, this);
  button->setGeometry(geometry);
  return button;
}

QPushButton* TForm1::AddInsertButton(const QString& caption, int left, const QString& name) {
  QPushButton* button = AddButton(caption, QRect(left, 36, 26, 21));
  button->setObjectName(name);
  connect(button, &QPushButton::clicked, this, [this, caption] { InsertCharacter(caption); });
  return button;
}

QCheckBox* TForm1::AddCheckBox(QWidget* parent, const QString& caption, QRect geometry,
                               bool checked) {
  auto* box = new QCheckBox(caption, parent);
  // Where the fallback font is wider than Tahoma, the box grows to show its
  // whole caption rather than cut it.
  geometry.setWidth(std::max(geometry.width(), box->sizeHint().width()));
  box->setGeometry(geometry);
  box->setChecked(checked);
  return box;
}

QLineEdit* TForm1::AddOptionField(QWidget* parent, QPoint position, const QString& text) {
  auto* field = new QLineEdit(text, parent);
  field->setGeometry(QRect(position, QSize(34, 21)));
  return field;
}

void TForm1::AddLabel(QWidget* parent, const QString& caption, QPoint position) {
  auto* label = new QLabel(caption, parent);
  label->move(position);
  label->adjustSize();
}

void TForm1::BuildTopPart() {
  Edit1 = new QLineEdit(this);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setGeometry(kMargin, kMargin, 835, 21);
  Edit1->setAccessibleName(QStringLiteral("Jelk"));
  Edit1->setMaxLength(static_cast<int>(kLongestEquation));
  PaintButtonFace(Edit1);

  QPushButton** buttons[] = {&Button2,  &Button3,  &Button4,  &Button5,  &Button6,
                             &Button7,  &Button8,  &Button19, &Button9,  &Button10,
                             &Button11, &Button12, &Button13, &Button14, &Button15,
                             &Button16, &Button17, &Button18, &Button21, &Button22};
  for (std::size_t k = 0; k < std::size(kInsertButtons); ++k) {
    const InsertButton& insert = kInsertButtons[k];
    QPushButton* button = AddInsertButton(QString::fromUtf16(insert.caption), insert.left,
                                          QString::fromLatin1(insert.name));
    const QString word = QString::fromUtf8(insert.word);
    button->setToolTip(word);
    button->setAccessibleName(word);
    *buttons[k] = button;
  }

  Button1 = AddButton(QStringLiteral("Jelk"), QRect(654, 36, 64, 21));
  Button1->setObjectName(QStringLiteral("Button1"));
  connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);

  CheckBox13 = AddCheckBox(this, QStringLiteral("Vis valgmeny"), QRect(723, 38, 81, 17), false);
  CheckBox13->setObjectName(QStringLiteral("CheckBox13"));
  connect(CheckBox13, &QCheckBox::toggled, this, &TForm1::CheckBox13Click);

  Button20 = AddButton(QStringLiteral("Om"), QRect(809, 36, 34, 21));
  Button20->setObjectName(QStringLiteral("Button20"));
  connect(Button20, &QPushButton::clicked, this, &TForm1::Button20Click);

  RichEdit1 = new QPlainTextEdit(this);
  RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
  RichEdit1->setGeometry(kMargin, kPanelTop, 835, 633);
  RichEdit1->setReadOnly(true);
  RichEdit1->setLineWrapMode(QPlainTextEdit::NoWrap);
  RichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  RichEdit1->setAccessibleName(QStringLiteral("Utregning"));
  RichEdit1->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(RichEdit1, &QWidget::customContextMenuRequested, this, &TForm1::ShowPanelMenu);
  PaintButtonFace(RichEdit1);
}

void TForm1::BuildOptionsArea() {
  // The area's children stand at their client positions less the area's top.
  OptionsArea = new QWidget(this);
  OptionsArea->setObjectName(QStringLiteral("OptionsArea"));
  OptionsArea->setGeometry(0, kOptionsTop, kClientWidth, kOptionsHeight);
  OptionsArea->hide();
  auto at = [](int left, int top) { return QPoint(left, top - kOptionsTop); };

  for (const OptionPlace& place : kOptionPlaces) {
    const OptionEntry& option = OptionOf(place.field);
    const QPoint position = at(place.left, place.top);
    if (place.name == nullptr) {
      AddLabel(OptionsArea, FromTable(option.block), position);
      continue;
    }
    QWidget* control = nullptr;
    if (place.box != nullptr) {
      control = this->*place.box = AddCheckBox(OptionsArea, FromTable(option.label),
                                               QRect(position, QSize(place.width, place.height)),
                                               ReadFlag(option.defaultText));
    } else {
      AddLabel(OptionsArea, FromTable(option.label), at(place.labelLeft, place.labelTop));
      control = this->*place.edit =
                    AddOptionField(OptionsArea, position, FromTable(option.defaultText));
      // The arithmetic works in base ten: the base fields show it and stay.
      control->setEnabled(option.kind != OptionKind::kBase);
    }
    control->setObjectName(QString::fromLatin1(place.name));
  }
}

SolveOptions TForm1::ReadOptions() const {
  SolveOptions options;
  for (const OptionPlace& place : kOptionPlaces) {
    if (place.box != nullptr) {
      options.*place.field = (this->*place.box)->isChecked() ? u"1" : u"0";
    } else if (place.edit != nullptr) {
      options.*place.field = (this->*place.edit)->text().toStdU16String();
    }
  }
  return options;
}

// Appends at the end of the field, wherever the caret stood and whatever was
// selected, and leaves the caret at the end.
void TForm1::InsertCharacter(const QString& character) {
  Edit1->setText(Edit1->text() + character);
  Edit1->setFocus();
  Edit1->setCursorPosition(Edit1->text().size());
}

// The solve runs off the window's thread: a long one ends only at its work
// budget, and the window keeps repainting meanwhile. A second solve waits until
// the first has shown its outcome.
void TForm1::Button1Click() {
  if (solving_) return;
  solving_ = true;
  QGuiApplication::setOverrideCursor(Qt::BusyCursor);
  solveWatcher_.setFuture(
      QtConcurrent::run(SolveForPanel, Edit1->text().toStdU16String(), ReadOptions()));
}

void TForm1::ShowOutcome() {
  QGuiApplication::restoreOverrideCursor();
  const PanelOutcome outcome = solveWatcher_.result();
  if (outcome.hasLines) {
    RichEdit1->setPlainText(outcome.panelText);
  } else {
    ShowMessage(outcome.message);
  }
  solving_ = false;
  emit SolveShown();
}

void TForm1::ShowMessage(const QString& message) {
  QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Feilmelding"), message, QMessageBox::Ok,
                  this);
  box.exec();
}

void TForm1::Button20Click() {
  auto* about = new TForm2();
  about->setEnabled(true);
  about->show();
}

void TForm1::CheckBox13Click() {
  const int height = CheckBox13->isChecked() ? kClientHeightWithOptions : kClientHeight;
  setMinimumHeight(height);
  resize(width(), height);
}

// The field and the panel take the room the window is given; the options area
// keeps its height below the panel while it is shown.
void TForm1::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const bool optionsShown = CheckBox13->isChecked();
  const int optionsRoom = optionsShown ? kClientHeightWithOptions - kClientHeight : 0;
  const int panelHeight = height() - kPanelTop - kPanelBottomMargin - optionsRoom;
  Edit1->resize(width() - 2 * kMargin, Edit1->height());
  RichEdit1->resize(width() - 2 * kMargin, panelHeight);
  OptionsArea->move(0, kPanelTop + panelHeight + kOptionsGap);
  OptionsArea->setVisible(optionsShown);
}

// Key preview: Enter runs the solve command wherever the focus is, and the key
// still reaches the focused control.
bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) FormKeyDown(static_cast<QKeyEvent*>(event));
  return QWidget::eventFilter(watched, event);
}

void TForm1::FormKeyDown(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) Button1->click();
}

void TForm1::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  FormClose();
}

// Closing the main window ends the program, About windows and all.
void TForm1::FormClose() { QCoreApplication::quit(); }

void TForm1::ShowPanelMenu(const QPoint& position) {
  QMenu* menu = RichEdit1->createStandardContextMenu(position);
  menu->addSeparator();
  const bool empty = RichEdit1->document()->isEmpty();
  QAction* text = menu->addAction(QStringLiteral("Lagre som tekst …"));
  QAction* pdf = menu->addAction(QStringLiteral("Lagre som PDF …"));
  text->setEnabled(!empty);
  pdf->setEnabled(!empty);
  menu->addSeparator();
  QAction* guide = menu->addAction(QStringLiteral("Veiledning"));
  const QAction* chosen = menu->exec(RichEdit1->viewport()->mapToGlobal(position));
  delete menu;
  if (chosen == text) AskAndSave(false);
  if (chosen == pdf) AskAndSave(true);
  if (chosen == guide) ShowHelp();
}

void TForm1::ShowHelp() {
  if (help_ == nullptr) help_ = new HelpWindow(this);
  help_->show();
  help_->raise();
  help_->activateWindow();
}

void TForm1::AskAndSave(bool asPdf) {
  const QString path = QFileDialog::getSaveFileName(
      this, asPdf ? QStringLiteral("Lagre som PDF") : QStringLiteral("Lagre som tekst"),
      asPdf ? QStringLiteral("jelk.pdf") : QStringLiteral("jelk.txt"),
      asPdf ? QStringLiteral("PDF (*.pdf)") : QStringLiteral("Tekst (*.txt)"));
  if (path.isEmpty()) return;
  if (asPdf) {
    SaveAsPdf(path);
  } else {
    SaveAsText(path);
  }
}

QString TForm1::PanelFileText() const {
  QString text = RichEdit1->toPlainText();
  if (!text.isEmpty()) text += u'\n';
  return text;
}

// A QSaveFile writes beside the target and replaces it only when complete.
bool TForm1::SaveAsText(const QString& path) {
  QSaveFile file(path);
  if (file.open(QIODevice::WriteOnly)) {
    file.write(PanelFileText().toUtf8());
    if (file.commit()) return true;
  }
  ShowMessage(QStringLiteral("Filen %1 kunne ikke lagres: %2").arg(path, file.errorString()));
  return false;
}

bool TForm1::SaveAsPdf(const QString& path) {
  QSaveFile file(path);
  if (file.open(QIODevice::WriteOnly)) {
    {
      QPdfWriter writer(&file);
      writer.setTitle(QStringLiteral("Jelk"));
      writer.setCreator(QStringLiteral("Jelk"));
      writer.setPageSize(QPageSize(QPageSize::A4));
      QTextDocument document;
      document.setDefaultFont(PrintFont());
      document.setPlainText(RichEdit1->toPlainText());
      document.print(&writer);
    }
    if (file.commit()) return true;
  }
  ShowMessage(QStringLiteral("Filen %1 kunne ikke lagres: %2").arg(path, file.errorString()));
  return false;
}

}  // namespace jelk
