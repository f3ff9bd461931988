// The help window: the guide "Veiledning" with its table of contents beside
// it. The guide is the one HTML file of guide/, built into the program.
#pragma once

#include <QTextBrowser>
#include <QTreeWidget>
#include <QWidget>

namespace jelk {

class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  explicit HelpWindow(QWidget* parent = nullptr);

  QTreeWidget* contents;  // the guide's sections and their entries
  QTextBrowser* guide;

 private:
  void FillContents();
  void ShowSection(const QTreeWidgetItem* item);
};

}  // namespace jelk
