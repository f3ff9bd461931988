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
#include <vector>

#include "app/help_window.h"
#include "solve/solve_command.h"

namespace jelk {

// What a solve gives the window: a message for the "Feilmelding" box, or the
// whole text of the output panel.
struct PanelOutcome {
  bool hasLines = false;
  QString message;
  QString panelText;  // the shown lines joined by line breaks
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

  // The controls, named as the window names them.
  QLineEdit* Edit1;
  QPushButton* Button1;  // "Jelk": the solve command
  QPushButton* Button2;
  QPushButton* Button3;
  QPushButton* Button4;
  QPushButton* Button5;
  QPushButton* Button6;
  QPushButton* Button7;
  QPushButton* Button8;
  QPushButton* Button9;
  QPushButton* Button10;
  QPushButton* Button11;
  QPushButton* Button12;
  QPushButton* Button13;
  QPushButton* Button14;
  QPushButton* Button15;
  QPushButton* Button16;
  QPushButton* Button17;
  QPushButton* Button18;
  QPushButton* Button19;
  QPushButton* Button20;  // "Om"
  QPushButton* Button21;
  QPushButton* Button22;
  QCheckBox* CheckBox13;  // "Vis valgmeny"
  QPlainTextEdit* RichEdit1;

  // The options area.
  QWidget* OptionsArea;
  QCheckBox* CheckBox1;
  QCheckBox* CheckBox3;
  QCheckBox* CheckBox7;
  QCheckBox* CheckBox10;
  QCheckBox* CheckBox5;
  QLineEdit* Edit6;
  QLineEdit* Edit7;
  QLineEdit* Edit2;
  QLineEdit* Edit3;
  QCheckBox* CheckBox12;
  QLineEdit* Edit19;
  QLineEdit* Edit18;
  QLineEdit* Edit20;
  QCheckBox* CheckBox11;

 public slots:
  void Button1Click();
  void Button20Click();
  void CheckBox13Click();
  // Larger, smaller and the starting size of the panel's and the equation
  // field's text; not kept between runs.
  void zoomIn();
  void zoomOut();
  void resetZoom();
  // Shows the guide in its help window (F1, or "Veiledning" in the panel's menu).
  void ShowHelp();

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
  void FormKeyDown(QKeyEvent* event);
  void FormClose();
  void ShowOutcome();
  void ShowMessage(const QString& message);
  void ShowPanelMenu(const QPoint& position);
  void ZoomTo(int points);
  bool ZoomByWheel(const QWheelEvent* event);
  struct TopRowLayout;
  TopRowLayout LayOutTopRow(int top, int width) const;
  int OptionsRoom() const;
  int FieldHeight() const;
  void LayOut();
  void UpdateMinimumSize();
  QSize FreeRoom() const;
  void FitToScreen();
  void AskAndSave(bool asPdf);
  QString PanelFileText() const;

  QFutureWatcher<PanelOutcome> solveWatcher_;
  bool solving_ = false;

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
