#include "app/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPdfWriter>
#include <QSaveFile>
#include <QScreen>
#include <QScrollBar>
#include <QTextDocument>
#include <QWheelEvent>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <iterator>

#include "app/about_window.h"
#include "app/notation_validator.h"
#include "app/window_look.h"
#include "options/option_table.h"
#include "school/reading.h"

namespace jelk {
namespace {

// The top part's heights: the field is 21 high, the row of buttons stands at
// 36 and is 21 high, the reading line starts 6 below it (at 63) and the panel
// below that (at 83), and the panel ends 10 above the client area's bottom;
// the options area needs 157 more and starts 8 below the panel.
constexpr int kMargin = 8;
constexpr int kFieldHeight = 21;
constexpr int kRowTop = 36;
constexpr int kRowHeight = 21;
constexpr int kPanelGap = 6;
// The reading line stands where the panel started and takes this much of its
// top at the window's own text size, more as the text zooms.
constexpr int kReadingHeight = 20;
constexpr int kPanelBottomMargin = 10;
constexpr int kOptionsGap = 8;
constexpr int kOptionsTop = 704;
constexpr int kOptionsHeight = 151;

// Where the window is narrower than it starts, the top row flows into lines
// with this room between its controls.
constexpr int kRowSpacing = 6;

// The sizes in points that the panel's and the field's text zooms through,
// from the window's own 8 points up to a projector's.
constexpr int kZoomSteps[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 24, 28, 32, 36, 40, 48, 56, 64, 72};
// The equation field holds three times what a solve takes, so that an
// equation too long for the solve reaches it whole (or, pasted longer still,
// at least far too long) and gets the solve's own message. A line edit lays
// out its whole text at each key, about 0.65 ms for each thousand characters
// here: a field of millions would take seconds for every key.
constexpr int kLongestField = 3 * static_cast<int>(kLongestEquation) + 1;
// One notch of a mouse wheel, in eighths of a degree.
constexpr int kWheelNotch = 120;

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
// moves in), at client positions: a block's heading (no name), a flag's check
// box with its size, or any other option's edit field with its label to the
// left. Each caption, label and heading, each default, the control's kind and
// whether a field can be edited come from the option table.
struct OptionPlace {
  Text SolveOptions::*field;
  const char* name = nullptr;
  int left = 0;
  int top = 0;
  int width = 0;  // a check box's size
  int height = 0;
  int labelLeft = 0;  // an edit field's label
  int labelTop = 0;
};

using O = SolveOptions;
constexpr OptionPlace kOptionPlaces[] = {
    {&O::keepOptionalSigns, nullptr, 10, 704},
    {&O::keepOptionalSigns, "CheckBox1", 10, 728, 137, 14},
    {&O::showPlaceCalculation, "CheckBox3", 10, 749, 122, 17},
    {&O::showTallyCalculation, "CheckBox7", 10, 772, 155, 17},
    {&O::showApproximation, "CheckBox10", 10, 793, 155, 17},
    {&O::showOverview, "CheckBox5", 10, 815, 137, 17},
    {&O::intermediatePlaces, nullptr, 187, 705},
    {&O::intermediatePlaces, "Edit6", 280, 724, 0, 0, 187, 727},
    {&O::intermediateBase, "Edit7", 280, 746, 0, 0, 187, 749},
    {&O::finalPlaces, nullptr, 187, 772},
    {&O::finalPlaces, "Edit2", 280, 791, 0, 0, 187, 795},
    {&O::finalBase, "Edit3", 280, 813, 0, 0, 187, 816},
    {&O::roundFinal, "CheckBox12", 187, 838, 74, 17},
    {&O::largestPlace, nullptr, 387, 705},
    {&O::largestPlace, "Edit19", 462, 723, 0, 0, 387, 726},
    {&O::smallestPlace, "Edit18", 462, 746, 0, 0, 387, 749},
    {&O::placeCount, "Edit20", 462, 769, 0, 0, 387, 772},
    {&O::roundApproximation, "CheckBox11", 387, 793, 81, 17},
};

// What each option does, for the accessible description of its control.
struct OptionDescription {
  Text SolveOptions::*field;
  const char* text;
};

constexpr OptionDescription kOptionDescriptions[] = {
    {&O::keepOptionalSigns, "Viser alle ejom og parenteser i linjene, også de valgfrie."},
    {&O::showPlaceCalculation, "Viser regningen med sifrene ved sine arter."},
    {&O::showTallyCalculation, "Viser regningen på enkeltsifre som streker «I»."},
    {&O::showApproximation, "Viser hvert trinn i tilnærmingen ved deling."},
    {&O::showOverview, "Viser oppløsingen: tellinger av jelkets deler."},
    {&O::intermediatePlaces, "Mengde tidelinger i utfallene ved mellomregning."},
    {&O::intermediateBase, "Grunntallet ved mellomregning. Det er alltid A, altså ti."},
    {&O::finalPlaces, "Mengde tidelinger i utfallet ved siste regning."},
    {&O::finalBase, "Grunntallet i utfallet ved siste regning. Det er alltid A, altså ti."},
    {&O::roundFinal, "Runder av utfallet ved siste regning i stedet for å kutte det."},
    {&O::largestPlace, "Den største arten tilnærmingen ved deling begynner på."},
    {&O::smallestPlace, "Den minste arten tilnærmingen ved deling går ned til."},
    {&O::placeCount, "Hvor mange arter tilnærmingen ved deling regner ut."},
    {&O::roundApproximation, "Runder av tilnærmingen ved deling med én art til."},
};

QString DescriptionOf(Text SolveOptions::*field) {
  for (const OptionDescription& description : kOptionDescriptions) {
    if (description.field == field) return QString::fromUtf8(description.text);
  }
  return {};
}

QString FromTable(TextView text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

QString FromText(const Text& text) { return QString::fromStdU16String(text); }

constexpr char kMoreDigitsDescription[] =
    "Setter valgene som regner ut alle sifrene i utfallet, og løser jelket igjen.";

// The whole solve, panel text included, so that the window's thread only
// shows the outcome. head stands before the solve's lines.
PanelOutcome SolveForPanel(const Text& equation, const SolveOptions& options,
                           const std::string& head) {
  const SolveOutcome outcome = SolveEquation(equation, options);
  PanelOutcome shown;
  if (outcome.kind != SolveOutcome::Kind::kLines) {
    shown.message = FromText(outcome.message);
    if (outcome.kind == SolveOutcome::Kind::kMessage) {
      Offer offer = OfferFor(equation);
      shown.offer = FromText(offer.jelkForm);
      shown.offerHead = std::move(offer.panelHead);
    }
    // Only the approximation of a quotient stops a solve, when its options
    // do not reach the quotient: other options may.
    if (outcome.kind == SolveOutcome::Kind::kStop)
      shown.optionOffer = OfferRefusalFix(equation, options);
    return shown;
  }
  // The panel's text without the line end after its last line.
  shown.hasLines = true;
  shown.panelText = QString::fromStdString(head);
  for (const std::string_view block : outcome.panel.Views()) {
    shown.panelText += QString::fromUtf8(block);
  }
  shown.panelText.chop(1);
  shown.exactness = outcome.exactness;
  // Where powers limit the digits, the exactness line says so, and no
  // options could compute more: the search would be one solve more for
  // nothing.
  if (outcome.exactness.kind == Exactness::Kind::kDigitsNotComputed &&
      !outcome.exactness.limitedByPowers)
    shown.optionOffer = OfferMoreDigits(equation, options);
  return shown;
}

// Why no options are offered, where the user can do nothing about it: the
// other reasons follow from what is on screen already.
bool SaysWhyNone(OfferRefusal refusal) {
  return refusal == OfferRefusal::kPowerDigits || refusal == OfferRefusal::kOutsideRanges ||
         refusal == OfferRefusal::kTooLong;
}

// A refused text with a school reading is offered in Jelk's notation; an
// equation that the approximation's options stop, with the options that
// solve it, or why none do.
BoxOffer OfferInBox(const PanelOutcome& outcome) {
  if (!outcome.offer.isEmpty()) {
    return {FromText(OfferQuestion(outcome.offer.toStdU16String())), QStringLiteral("Løs den"),
            QStringLiteral("Setter %1 inn i feltet og løser det.").arg(outcome.offer)};
  }
  const OptionOffer& options = outcome.optionOffer;
  if (!options.changes.empty()) {
    const QString changes = FromText(ChangesSentence(options.changes));
    return {QStringLiteral("Jelket kan løses hvis %1").arg(changes),
            QStringLiteral("Løs med disse valgene"),
            QStringLiteral("Setter valgene og løser jelket: %1").arg(changes)};
  }
  if (SaysWhyNone(options.refusal)) {
    return {FromTable(OfferRefusalText(options.refusal)), QString(), QString()};
  }
  return {};
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent), zoomPoints_(kWindowPoints) {
  setObjectName(QStringLiteral("TForm1"));
  setWindowTitle(QStringLiteral("Jelk"));
  setWindowIcon(ProgramIcon());
  ApplyWindowLook(this);
  BuildTopPart();
  BuildOptionsArea();
  BuildPanelMenuEntries();
  DescribeControls();
  // Narrower than it starts, the window keeps the options area whole.
  leastWidth_ = optionsArea->childrenRect().right() + 1 + kMargin;
  UpdateMinimumSize();
  resize(kClientWidth, kClientHeight);
  move(0, 0);
  FitToScreen();
  for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
  connect(&solveWatcher_, &QFutureWatcher<PanelOutcome>::finished, this, &TForm1::ShowOutcome);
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

QLabel* TForm1::AddLabel(QWidget* parent, const QString& caption, QPoint position) {
  auto* label = new QLabel(caption, parent);
  label->move(position);
  label->adjustSize();
  return label;
}

// An action of the whole window: its shortcuts work wherever the focus is.
QAction* TForm1::AddWindowAction(const QString& text, const QList<QKeySequence>& shortcuts) {
  auto* action = new QAction(text, this);
  action->setShortcuts(shortcuts);
  action->setShortcutContext(Qt::WindowShortcut);
  addAction(action);
  return action;
}

void TForm1::BuildTopPart() {
  equationField = new QLineEdit(this);
  equationField->setObjectName(QStringLiteral("Edit1"));
  equationField->setGeometry(kMargin, kMargin, 835, kFieldHeight);
  equationField->setMaxLength(kLongestField);
  equationField->setValidator(new NotationValidator(equationField));
  PaintButtonFace(equationField);

  for (const InsertButton& insert : kInsertButtons) {
    QPushButton* button = AddInsertButton(QString::fromUtf16(insert.caption), insert.left,
                                          QString::fromLatin1(insert.name));
    const QString word = QString::fromUtf8(insert.word);
    button->setToolTip(word);
    button->setAccessibleName(word);
    button->setAccessibleDescription(
        QStringLiteral("Setter inn «%1» sist i jelket.").arg(button->text()));
    topRow_.push_back({button, button->pos()});
  }

  solveButton = AddButton(QStringLiteral("Jelk"), QRect(654, 36, 64, 21));
  solveButton->setObjectName(QStringLiteral("Button1"));
  connect(solveButton, &QPushButton::clicked, this, &TForm1::Solve);

  showOptionsBox = AddCheckBox(this, QStringLiteral("Vis valgmeny"), QRect(723, 38, 81, 17), false);
  showOptionsBox->setObjectName(QStringLiteral("CheckBox13"));
  connect(showOptionsBox, &QCheckBox::toggled, this, &TForm1::ShowOrHideOptions);

  aboutButton = AddButton(QStringLiteral("Om"), QRect(809, 36, 34, 21));
  aboutButton->setObjectName(QStringLiteral("Button20"));
  connect(aboutButton, &QPushButton::clicked, this, &TForm1::ShowAbout);

  for (QWidget* control :
       {static_cast<QWidget*>(solveButton), static_cast<QWidget*>(showOptionsBox),
        static_cast<QWidget*>(aboutButton)}) {
    topRow_.push_back({control, control->pos()});
  }

  const int readingTop = kRowTop + kRowHeight + kPanelGap;
  readingLine = new QLabel(this);
  readingLine->setObjectName(QStringLiteral("Reading"));
  readingLine->setTextFormat(Qt::RichText);
  readingLine->setFont(WindowFont());
  readingLine->setGeometry(kMargin, readingTop, 835, kReadingHeight);
  connect(equationField, &QLineEdit::textChanged, this, &TForm1::ShowReading);

  // Made here, so that the focus moves from the reading to the button.
  exactnessLine = new QLabel(this);
  exactnessLine->setObjectName(QStringLiteral("Exactness"));
  exactnessLine->setTextFormat(Qt::PlainText);
  exactnessLine->setWordWrap(true);
  exactnessLine->setFont(WindowFont());
  exactnessLine->hide();
  moreDigitsButton = new QPushButton(QStringLiteral("Regn ut flere sifre"), this);
  moreDigitsButton->setObjectName(QStringLiteral("MoreDigits"));
  moreDigitsButton->setFont(WindowFont());
  moreDigitsButton->hide();
  connect(moreDigitsButton, &QPushButton::clicked, this, &TForm1::ComputeMoreDigits);

  panel = new QPlainTextEdit(this);
  panel->setObjectName(QStringLiteral("RichEdit1"));
  panel->setGeometry(kMargin, readingTop + kReadingHeight, 835, 633 - kReadingHeight);
  panel->setReadOnly(true);
  panel->setLineWrapMode(QPlainTextEdit::NoWrap);
  panel->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  panel->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  panel->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(panel, &QWidget::customContextMenuRequested, this, &TForm1::ShowPanelMenu);
  PaintButtonFace(panel);
}

void TForm1::BuildOptionsArea() {
  // The area's children stand at their client positions less the area's top.
  optionsArea = new QWidget(this);
  optionsArea->setObjectName(QStringLiteral("OptionsArea"));
  optionsArea->setGeometry(0, kOptionsTop, kClientWidth, kOptionsHeight);
  optionsArea->hide();
  auto at = [](int left, int top) { return QPoint(left, top - kOptionsTop); };

  for (const OptionPlace& place : kOptionPlaces) {
    const OptionEntry& option = OptionOf(place.field);
    const QPoint position = at(place.left, place.top);
    if (place.name == nullptr) {
      AddLabel(optionsArea, FromTable(option.block), position);
      continue;
    }
    OptionControl made{place.field};
    QWidget* control = nullptr;
    if (option.kind == OptionKind::kFlag) {
      control = made.box = AddCheckBox(optionsArea, FromTable(option.label),
                                       QRect(position, QSize(place.width, place.height)),
                                       ReadFlag(option.defaultText));
    } else {
      QLabel* label =
          AddLabel(optionsArea, FromTable(option.label), at(place.labelLeft, place.labelTop));
      control = made.field = AddOptionField(optionsArea, position, FromTable(option.defaultText));
      // The label names the field, for a screen reader too.
      label->setBuddy(control);
      // The arithmetic works in base ten: the base fields show it and stay.
      control->setEnabled(option.kind != OptionKind::kBase);
    }
    optionControls_.push_back(made);
    control->setObjectName(QString::fromLatin1(place.name));
    control->setAccessibleDescription(DescriptionOf(place.field));
  }
}

// The zoom and the guide (F1) work from the keyboard anywhere in the window;
// the panel's context menu lists them and the saving. A further group of
// entries is one more list here.
void TForm1::BuildPanelMenuEntries() {
  zoomInAction_ = AddWindowAction(QStringLiteral("Større tekst"),
                                  {QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
  zoomOutAction_ = AddWindowAction(QStringLiteral("Mindre tekst"), {QKeySequence::ZoomOut});
  resetZoomAction_ =
      AddWindowAction(QStringLiteral("Vanlig størrelse"), {QKeySequence(Qt::CTRL | Qt::Key_0)});
  connect(zoomInAction_, &QAction::triggered, this, &TForm1::zoomIn);
  connect(zoomOutAction_, &QAction::triggered, this, &TForm1::zoomOut);
  connect(resetZoomAction_, &QAction::triggered, this, &TForm1::resetZoom);

  saveTextAction_ = new QAction(QStringLiteral("Lagre som tekst …"), this);
  savePdfAction_ = new QAction(QStringLiteral("Lagre som PDF …"), this);
  connect(saveTextAction_, &QAction::triggered, this, [this] { AskAndSave(false); });
  connect(savePdfAction_, &QAction::triggered, this, [this] { AskAndSave(true); });

  QAction* guide = AddWindowAction(QStringLiteral("Veiledning"), {QKeySequence::HelpContents});
  connect(guide, &QAction::triggered, this, &TForm1::ShowHelp);

  panelMenuGroups_ = {{zoomInAction_, zoomOutAction_, resetZoomAction_},
                      {saveTextAction_, savePdfAction_},
                      {guide}};
}

// Names and descriptions for a screen reader. The insert buttons carry theirs
// from the table and the options' fields are named by their labels.
void TForm1::DescribeControls() {
  equationField->setAccessibleName(QStringLiteral("Jelk"));
  equationField->setAccessibleDescription(
      QStringLiteral("Jelket som skal løses, for eksempel x+3=5. Enter løser det."));
  solveButton->setAccessibleDescription(QStringLiteral("Løser jelket og viser utregningen."));
  showOptionsBox->setAccessibleDescription(
      QStringLiteral("Viser eller skjuler valgene under utregningen."));
  aboutButton->setAccessibleName(QStringLiteral("Om Jelk"));
  aboutButton->setAccessibleDescription(QStringLiteral("Viser utgaven av Jelk."));
  readingLine->setAccessibleName(QStringLiteral("Slik leser Jelk jelket"));
  exactnessLine->setAccessibleName(QStringLiteral("Hvor nøyaktig utfallet er"));
  moreDigitsButton->setAccessibleDescription(QString::fromUtf8(kMoreDigitsDescription));
  panel->setAccessibleName(QStringLiteral("Utregning"));
  panel->setAccessibleDescription(
      QStringLiteral("Jelket, skapingene, regningene og utfallet fra siste løsing."));
  ShowReading();
}

SolveOptions TForm1::ReadOptions() const {
  SolveOptions options;
  for (const OptionControl& control : optionControls_) {
    options.*control.option = control.box != nullptr ? (control.box->isChecked() ? u"1" : u"0")
                                                     : control.field->text().toStdU16String();
  }
  return options;
}

// Appends at the end of the field, wherever the caret stood and whatever was
// selected, and leaves the caret at the end.
void TForm1::InsertCharacter(const QString& character) {
  equationField->setText(equationField->text() + character);
  equationField->setFocus();
  equationField->setCursorPosition(equationField->text().size());
}

// The solve runs off the window's thread: a long one ends only at its work
// budget, and the window keeps repainting meanwhile. A second solve waits until
// the first has shown its outcome.
void TForm1::Solve() {
  if (solving_) return;
  solving_ = true;
  QGuiApplication::setOverrideCursor(Qt::BusyCursor);
  const QString equation = equationField->text();
  const std::string head = equation == carried_.jelkForm ? carried_.panelHead : std::string();
  solveWatcher_.setFuture(
      QtConcurrent::run(SolveForPanel, equation.toStdU16String(), ReadOptions(), head));
}

// What the box offers is taken once this solve has ended: "Løs den" puts
// Jelk's form in the field, with the block of its collection carried along,
// "Løs med disse valgene" sets the options, and either solves again.
void TForm1::ShowOutcome() {
  QGuiApplication::restoreOverrideCursor();
  const PanelOutcome outcome = solveWatcher_.result();
  bool solveOffer = false;
  if (outcome.hasLines) {
    panel->setPlainText(outcome.panelText);
    ShowExactness(outcome.exactness, outcome.optionOffer);
  } else {
    solveOffer = ShowRefusal(outcome.message, OfferInBox(outcome));
  }
  solving_ = false;
  emit SolveShown();
  if (!solveOffer) return;
  if (!outcome.offer.isEmpty()) {
    equationField->setText(outcome.offer);
    carried_ = {outcome.offer, outcome.offerHead};
  } else {
    SetOptions(outcome.optionOffer.changes);
  }
  Solve();
}

void TForm1::ShowMessage(const QString& message) { ShowRefusal(message, BoxOffer()); }

// The message, and under it the offer with its button beside "OK"; OK stays
// the default, so Enter and Escape close the box as before. Gives whether
// the offer's button was chosen.
bool TForm1::ShowRefusal(const QString& message, const BoxOffer& offer) {
  QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Feilmelding"), message, QMessageBox::Ok,
                  this);
  box.setInformativeText(offer.text);
  QPushButton* solveIt = nullptr;
  if (!offer.button.isEmpty()) {
    solveIt = box.addButton(offer.button, QMessageBox::AcceptRole);
    solveIt->setObjectName(QStringLiteral("SolveOffer"));
    solveIt->setAccessibleDescription(offer.description);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
  }
  box.exec();
  return solveIt != nullptr && box.clickedButton() == solveIt;
}

// An approximate result gets its line, which stays until the field's text
// changes; where digits were shown that were not computed, "Regn ut flere
// sifre" offers the options that compute them, or the line says why none
// can (a power's limit it says already).
void TForm1::ShowExactness(const Exactness& exactness, const OptionOffer& offer) {
  const bool digitsMissing = exactness.kind == Exactness::Kind::kDigitsNotComputed;
  QString line = FromText(ExactnessLine(exactness));
  if (digitsMissing && SaysWhyNone(offer.refusal) && !exactness.limitedByPowers) {
    line += u' ' + FromTable(OfferRefusalText(offer.refusal));
  }
  moreDigits_ = digitsMissing ? offer.changes : std::vector<OptionChange>();
  exactnessLine->setText(line);
  exactnessLine->setAccessibleDescription(line);
  exactnessLine->setVisible(!line.isEmpty());
  readingLine->setVisible(line.isEmpty());
  const QString changes = FromText(ChangesSentence(moreDigits_));
  moreDigitsButton->setToolTip(changes);
  moreDigitsButton->setAccessibleDescription(QString::fromUtf8(kMoreDigitsDescription) +
                                             (changes.isEmpty() ? QString() : u' ' + changes));
  moreDigitsButton->setVisible(!moreDigits_.empty());
  UpdateMinimumSize();
  LayOut();
}

void TForm1::ComputeMoreDigits() {
  if (solving_ || moreDigits_.empty()) return;
  SetOptions(moreDigits_);
  Solve();
}

// The offered options go into their fields, and the options area opens, so
// that the user sees what the next solve uses.
void TForm1::SetOptions(const std::vector<OptionChange>& changes) {
  for (const OptionChange& change : changes) {
    for (const OptionControl& control : optionControls_) {
      if (control.option != change.option->field) continue;
      if (control.field != nullptr) {
        control.field->setText(FromText(change.text));
      } else {
        control.box->setChecked(ReadFlag(change.text));
      }
    }
  }
  showOptionsBox->setChecked(true);
}

// The line as rich text, and as one plain line for a screen reader, which
// would lose the superscripts of the rich text.
void TForm1::ShowReading() {
  if (equationField->text() != carried_.jelkForm) carried_ = {};
  // A new text takes the line back from the last solve's exactness.
  if (!exactnessLine->isHidden()) ShowExactness(Exactness(), OptionOffer());
  const Reading reading = ReadTyped(equationField->text().toStdU16String());
  readingLine->setText(FromText(ReadingAsRichText(reading)));
  readingLine->setAccessibleDescription(reading.kind == Reading::Kind::kNone
                                            ? QStringLiteral("Jelk kan ikke lese jelket ennå.")
                                            : FromText(ReadingAsPlainText(reading)));
}

void TForm1::ShowAbout() {
  auto* about = new TForm2();
  about->setEnabled(true);
  about->show();
}

// The client height the options ask for, or as much of it as the screen's free
// area has room for; the panel gives up what is missing.
void TForm1::ShowOrHideOptions() {
  UpdateMinimumSize();
  if (!isMaximized() && !isFullScreen()) {
    const int wanted = showOptionsBox->isChecked() ? kClientHeightWithOptions : kClientHeight;
    resize(width(), std::min(wanted, FreeRoom().height()));
    FitToScreen();
  }
  LayOut();
}

void TForm1::zoomIn() {
  const int* larger = std::upper_bound(std::begin(kZoomSteps), std::end(kZoomSteps), zoomPoints_);
  if (larger != std::end(kZoomSteps)) ZoomTo(*larger);
}

void TForm1::zoomOut() {
  const int* smaller = std::lower_bound(std::begin(kZoomSteps), std::end(kZoomSteps), zoomPoints_);
  if (smaller != std::begin(kZoomSteps)) ZoomTo(*std::prev(smaller));
}

void TForm1::resetZoom() { ZoomTo(kWindowPoints); }

void TForm1::ZoomTo(int points) {
  zoomPoints_ = points;
  equationField->setFont(WindowFont(points));
  readingLine->setFont(WindowFont(points));
  exactnessLine->setFont(WindowFont(points));
  moreDigitsButton->setFont(WindowFont(points));
  panel->setFont(WindowFont(points));
  zoomOutAction_->setEnabled(points > kZoomSteps[0]);
  zoomInAction_->setEnabled(points < std::end(kZoomSteps)[-1]);
  UpdateMinimumSize();
  LayOut();
}

// Ctrl and the wheel zoom one step a notch; a touchpad's small turns add up
// to notches.
bool TForm1::ZoomByWheel(const QWheelEvent* event) {
  if (!event->modifiers().testFlag(Qt::ControlModifier)) return false;
  wheelTurn_ += event->angleDelta().y();
  for (; wheelTurn_ >= kWheelNotch; wheelTurn_ -= kWheelNotch) zoomIn();
  for (; wheelTurn_ <= -kWheelNotch; wheelTurn_ += kWheelNotch) zoomOut();
  return true;
}

struct TForm1::TopRowLayout {
  std::vector<QPoint> places;  // in the order of topRow_
  int bottom = 0;
};

// At the starting width or wider, each control of the top row stands where the
// layout draws it; narrower, the row flows into as many lines as it needs.
TForm1::TopRowLayout TForm1::LayOutTopRow(int top, int width) const {
  TopRowLayout row;
  const bool drawn = width >= kClientWidth;
  int left = kMargin;
  int lineTop = top;
  for (const RowPlace& item : topRow_) {
    const int offset = item.place.y() - kRowTop;  // the check box stands 2 lower
    if (drawn) {
      row.places.emplace_back(item.place.x(), top + offset);
      continue;
    }
    if (left > kMargin && left + item.control->width() > width - kMargin) {
      left = kMargin;
      lineTop += kRowHeight + kRowSpacing;
    }
    row.places.emplace_back(left, lineTop + offset);
    left += item.control->width() + kRowSpacing;
  }
  row.bottom = lineTop + kRowHeight;
  return row;
}

int TForm1::OptionsRoom() const {
  return showOptionsBox->isChecked() ? kClientHeightWithOptions - kClientHeight : 0;
}

// The field grows with its text's zoom, and everything below moves down.
int TForm1::FieldHeight() const {
  return kFieldHeight + QFontMetrics(equationField->font()).height() -
         QFontMetrics(WindowFont()).height();
}

// The reading line grows with the zoom as its text does, superscripts and all.
int TForm1::ReadingHeight() const {
  return kReadingHeight * QFontMetrics(readingLine->font()).height() /
         QFontMetrics(WindowFont()).height();
}

// Beside "Regn ut flere sifre" the exactness line is as wide as its text on
// one line, or as what the button leaves, and wraps.
int TForm1::ExactnessWidth(int width) const {
  const int room = width - 2 * kMargin;
  if (moreDigitsButton->isHidden()) return room;
  const int oneLine =
      QFontMetrics(exactnessLine->font()).horizontalAdvance(exactnessLine->text()) + 1;
  return std::min(oneLine, room - moreDigitsButton->sizeHint().width() - kRowSpacing);
}

// The line under the field: the reading at its height, or the exactness line
// in as many lines as its text needs at this width and zoom.
int TForm1::UnderFieldHeight(int width) const {
  if (exactnessLine->isHidden()) return ReadingHeight();
  return std::max(ReadingHeight(), exactnessLine->heightForWidth(ExactnessWidth(width)));
}

// The field and the panel take the room the window is given; the options area
// keeps its height below the panel while it is shown.
void TForm1::LayOut() {
  const int fieldHeight = FieldHeight();
  equationField->setGeometry(kMargin, kMargin, width() - 2 * kMargin, fieldHeight);
  const TopRowLayout row = LayOutTopRow(kRowTop + fieldHeight - kFieldHeight, width());
  for (std::size_t k = 0; k < topRow_.size(); ++k) topRow_[k].control->move(row.places[k]);
  const int readingTop = row.bottom + kPanelGap;
  const int lineHeight = UnderFieldHeight(width());
  readingLine->setGeometry(kMargin, readingTop, width() - 2 * kMargin, lineHeight);
  const int exactnessWidth = ExactnessWidth(width());
  exactnessLine->setGeometry(kMargin, readingTop, exactnessWidth, lineHeight);
  moreDigitsButton->setGeometry(kMargin + exactnessWidth + kRowSpacing, readingTop,
                                moreDigitsButton->sizeHint().width(), ReadingHeight());
  const int panelTop = readingTop + lineHeight;
  const int panelHeight = height() - panelTop - kPanelBottomMargin - OptionsRoom();
  panel->setGeometry(kMargin, panelTop, width() - 2 * kMargin, panelHeight);
  optionsArea->setGeometry(0, panelTop + panelHeight + kOptionsGap, width(), kOptionsHeight);
  optionsArea->setVisible(showOptionsBox->isChecked());
}

// As narrow as the options area allows, the top row in as many lines as that
// width needs, and the panel at its least height.
void TForm1::UpdateMinimumSize() {
  const int top = kRowTop + FieldHeight() - kFieldHeight;
  const int panelTop =
      LayOutTopRow(top, leastWidth_).bottom + kPanelGap + UnderFieldHeight(leastWidth_);
  setMinimumSize(leastWidth_, panelTop + kPanelLeastHeight + kPanelBottomMargin + OptionsRoom());
}

// The largest client size whose frame fits the screen's free area (what the
// desktop's panels leave).
QSize TForm1::FreeRoom() const {
  const QSize frame = frameGeometry().size() - size();
  return screen()->availableGeometry().size() - frame;
}

// Shrinks the window to the screen's free area where it is larger, and moves
// it back inside where it reaches out.
void TForm1::FitToScreen() {
  resize(size().boundedTo(FreeRoom()));
  const QRect free = screen()->availableGeometry();
  const QRect frame = frameGeometry();
  const int left = std::clamp(frame.left(), free.left(),
                              std::max(free.left(), free.right() + 1 - frame.width()));
  const int top =
      std::clamp(frame.top(), free.top(), std::max(free.top(), free.bottom() + 1 - frame.height()));
  if (QPoint(left, top) != frame.topLeft()) move(left, top);
}

void TForm1::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  LayOut();
}

// The screen the window opens on, and its frame, are known when it is shown.
void TForm1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  FitToScreen();
}

// Key preview: Enter runs the solve command wherever the focus is, and the key
// still reaches the focused control.
bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) SolveOnEnter(static_cast<QKeyEvent*>(event));
  if (event->type() == QEvent::Wheel && ZoomByWheel(static_cast<QWheelEvent*>(event))) {
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void TForm1::SolveOnEnter(const QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) solveButton->click();
}

void TForm1::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  EndProgram();
}

// Closing the main window ends the program, About windows and all.
void TForm1::EndProgram() { QCoreApplication::quit(); }

std::unique_ptr<QMenu> TForm1::CreatePanelMenu(const QPoint& position) {
  std::unique_ptr<QMenu> menu(panel->createStandardContextMenu(position));
  const bool empty = panel->document()->isEmpty();
  saveTextAction_->setEnabled(!empty);
  savePdfAction_->setEnabled(!empty);
  for (const QList<QAction*>& group : panelMenuGroups_) {
    menu->addSeparator();
    menu->addActions(group);
  }
  return menu;
}

void TForm1::ShowPanelMenu(const QPoint& position) {
  CreatePanelMenu(position)->exec(panel->viewport()->mapToGlobal(position));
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
      asPdf ? QStringLiteral("PDF (*.pdf)") : QStringLiteral("Tekst (*.txt)"), nullptr,
      // Qt's own dialog, whose texts are Norwegian whatever the desktop's language.
      QFileDialog::DontUseNativeDialog);
  if (path.isEmpty()) return;
  if (asPdf) {
    SaveAsPdf(path);
  } else {
    SaveAsText(path);
  }
}

QString TForm1::PanelFileText() const {
  QString text = panel->toPlainText();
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
      document.setPlainText(panel->toPlainText());
      document.print(&writer);
    }
    if (file.commit()) return true;
  }
  ShowMessage(QStringLiteral("Filen %1 kunne ikke lagres: %2").arg(path, file.errorString()));
  return false;
}

}  // namespace jelk
