// The main window: the equation field with its insert buttons, the solve
// button, the output panel and the options area.
#pragma once

#include <QAction>
#include <QCheckBox>
#include <QFutureWatcher>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "app/help_window.h"
#include "offers/option_offers.h"
#include "solve/solve_command.h"

namespace jelk {

// What a solve gives the window: a message for the "Feilmelding" box, or the
// whole text of the output panel.
struct PanelOutcome {
  bool hasLines = false;
  QString message;
  QString offer;  // a refused text's school reading in Jelk's notation, or empty
  // What the panel shows in front of the solve of the offer: the "Samling:"
  // block where x was collected, in UTF-8; empty otherwise.
  std::string offerHead;
  QString panelText;  // the shown lines joined by line breaks
  Exactness exactness;
  // After lines whose result shows digits that were not computed where
  // powers do not limit them, the options that compute them; after a stop of
  // the approximation, the options that solve the equation. Neither: no
  // changes and kNone.
  OptionOffer optionOffer;
};

// What the "Feilmelding" box offers under its message, with a button of its
// own beside "OK".
struct BoxOffer {
  QString text;         // under the message; empty for none
  QString button;       // the button's caption; empty for none
  QString description;  // what the button does, for a screen reader
};

class TForm1 : public QWidget {
  Q_OBJECT

 public:
  // The client area at start, and its height while the options area is shown.
  static constexpr int kClientWidth = 851;
  static constexpr int kClientHeight = 706;
  static constexpr int kClientHeightWithOptions = 863;

  // The panel's least height when the window is made small.
  static constexpr int kPanelLeastHeight = 100;

  explicit TForm1(QWidget* parent = nullptr);

  // The options area as the solve command reads it.
  SolveOptions ReadOptions() const;
  // True from the solve command until its outcome has been shown.
  bool IsSolving() const { return solving_; }
  // Writes the panel's lines, each followed by a line break, as UTF-8 or as a
  // PDF; a file that cannot be written gets a message box and is left as it
  // was. Gives whether the file was written.
  bool SaveAsText(const QString& path);
  bool SaveAsPdf(const QString& path);
  // The size in points of the panel's and the equation field's text.
  int ZoomPoints() const { return zoomPoints_; }
  // The panel's context menu as it opens at a point of the panel: the
  // standard entries, then the window's own.
  std::unique_ptr<QMenu> CreatePanelMenu(const QPoint& position);

  // The controls that others reach. Each keeps the layout's object name
  // ("Edit1", "Button1", "CheckBox13", "Button20", "RichEdit1"): the tests
  // find controls by it and the page's elements carry the same names. The
  // insert buttons and the options' controls are made from tables and are
  // found by their object names alone.
  QLineEdit* equationField;
  QPushButton* solveButton;   // "Jelk"
  QCheckBox* showOptionsBox;  // "Vis valgmeny"
  QPushButton* aboutButton;   // "Om"
  // How Jelk reads the field's text, under the row of buttons ("Reading").
  QLabel* readingLine;
  // After a solve with an approximate result, how exact it is, in the
  // reading line's place until the field's text changes ("Exactness"), and
  // beside it "Regn ut flere sifre" while options can compute the digits
  // that were not ("MoreDigits").
  QLabel* exactnessLine;
  QPushButton* moreDigitsButton;
  QPlainTextEdit* panel;
  QWidget* optionsArea;

 public slots:
  // The solve command, with the equation field's text and the options.
  void Solve();
  // Opens one more About window.
  void ShowAbout();
  // Shows or hides the options area as "Vis valgmeny" says.
  void ShowOrHideOptions();
  // Larger, smaller and the starting size of the panel's and the equation
  // field's text; not kept between runs.
  void zoomIn();
  void zoomOut();
  void resetZoom();
  // Shows the guide in its help window (F1, or "Veiledning" in the panel's menu).
  void ShowHelp();
  // Writes on the reading line how Jelk reads the field's text.
  void ShowReading();
  // Sets the options that compute every digit the result shows, and solves.
  void ComputeMoreDigits();

 signals:
  // Emitted when a solve's outcome has been shown (after its message box).
  void SolveShown();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QPushButton* AddButton(const QString& caption, QRect geometry);
  QPushButton* AddInsertButton(const QString& caption, int left, const QString& name);
  QCheckBox* AddCheckBox(QWidget* parent, const QString& caption, QRect geometry, bool checked);
  QLineEdit* AddOptionField(QWidget* parent, QPoint position, const QString& text);
  QLabel* AddLabel(QWidget* parent, const QString& caption, QPoint position);
  QAction* AddWindowAction(const QString& text, const QList<QKeySequence>& shortcuts);
  void BuildTopPart();
  void BuildOptionsArea();
  void BuildPanelMenuEntries();
  void DescribeControls();
  void InsertCharacter(const QString& character);
  void SolveOnEnter(const QKeyEvent* event);
  void EndProgram();
  void ShowOutcome();
  void ShowMessage(const QString& message);
  bool ShowRefusal(const QString& message, const BoxOffer& offer);
  void ShowExactness(const Exactness& exactness, const OptionOffer& offer);
  void SetOptions(const std::vector<OptionChange>& changes);
  void ShowPanelMenu(const QPoint& position);
  void ZoomTo(int points);
  bool ZoomByWheel(const QWheelEvent* event);
  struct TopRowLayout;
  TopRowLayout LayOutTopRow(int top, int width) const;
  int OptionsRoom() const;
  int FieldHeight() const;
  int ReadingHeight() const;
  int UnderFieldHeight(int width) const;
  int ExactnessWidth(int width) const;
  void LayOut();
  void UpdateMinimumSize();
  QSize FreeRoom() const;
  void FitToScreen();
  void AskAndSave(bool asPdf);
  QString PanelFileText() const;

  // The options' controls in the order they are made: a check box for a flag,
  // a field for any other option.
  struct OptionControl {
    Text SolveOptions::*option;
    QCheckBox* box = nullptr;
    QLineEdit* field = nullptr;
  };
  std::vector<OptionControl> optionControls_;

  // The options "Regn ut flere sifre" sets; empty while it is hidden.
  std::vector<OptionChange> moreDigits_;

  QFutureWatcher<PanelOutcome> solveWatcher_;
  bool solving_ = false;

  // The offer that "Løs den" put in the field, with the block that shows how
  // x was collected into it: a solve of that text shows the block first. Any
  // other text in the field lets it go.
  struct CarriedOffer {
    QString jelkForm;
    std::string panelHead;
  };
  CarriedOffer carried_;

  // The top row's controls with the places the layout draws them at.
  struct RowPlace {
    QWidget* control;
    QPoint place;
  };
  std::vector<RowPlace> topRow_;
  int leastWidth_ = 0;

  int zoomPoints_;
  int wheelTurn_ = 0;  // a wheel's turn not yet used for a zoom step
  QAction* zoomInAction_;
  QAction* zoomOutAction_;
  QAction* resetZoomAction_;
  QAction* saveTextAction_;
  QAction* savePdfAction_;
  // The window's own entries of the panel's context menu, in groups that a
  // separator parts.
  QList<QList<QAction*>> panelMenuGroups_;
  QPointer<HelpWindow> help_;  // one help window, raised again when asked for
};

}  // namespace jelk
