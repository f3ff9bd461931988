/*
 * Shows the guide beside a tree of its headings. The constructor loads the guide first, then
 * FillContents walks the loaded document and stores each heading's character position in its tree
 * entry. Choosing an entry runs ShowSection, which turns that position back into a text block and
 * scrolls to it. The positions hold only for the document they were read from.
 */
#include "app/help_window.h"

#include <QAbstractTextDocumentLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QSplitter>
#include <QTextBlock>

#include "app/window_look.h"

namespace jelk {
namespace {

// Where an entry of the contents leads: the position of its heading.
constexpr int kHeadingPosition = Qt::UserRole;

}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("HelpWindow"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Veiledning for Jelk"));
  setWindowIcon(ProgramIcon());

  contents = new QTreeWidget;
  contents->setObjectName(QStringLiteral("Contents"));
  contents->setHeaderLabel(QStringLiteral("Innhold"));
  contents->setAccessibleName(QStringLiteral("Innhold"));
  contents->header()->setStretchLastSection(true);

  guide = new QTextBrowser;
  guide->setObjectName(QStringLiteral("Guide"));
  guide->setAccessibleName(QStringLiteral("Veiledning"));
  guide->setOpenExternalLinks(true);
  guide->setSource(QUrl(QStringLiteral("qrc:/jelk/veiledning.html")));

  auto* splitter = new QSplitter;
  splitter->addWidget(contents);
  splitter->addWidget(guide);
  // Extra width goes to the guide; the contents keep theirs when the window grows.
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({260, 640});
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(splitter);

  // Needs the guide's source set above: with an empty document the tree would stay empty.
  FillContents();
  connect(contents, &QTreeWidget::itemActivated, this, &HelpWindow::ShowSection);
  connect(contents, &QTreeWidget::itemClicked, this, &HelpWindow::ShowSection);
  resize(900, 640);
}

// The guide's sections (h2) with their entries (h3) below them; the title
// (h1) and the guide's own list of contents stay out.
void HelpWindow::FillContents() {
  QTreeWidgetItem* section = nullptr;
  for (QTextBlock block = guide->document()->begin(); block.isValid(); block = block.next()) {
    const int level = block.blockFormat().headingLevel();
    if (level != 2 && level != 3) continue;
    const QString title = block.text().trimmed();
    if (title == QStringLiteral("Innhold")) continue;
    // An h3 goes under the latest listed h2, or to the top level if none came before. The headings
    // h2 A, h3 B, h2 C give A holding B, then C.
    QTreeWidgetItem* item = level == 2 || section == nullptr
                                ? new QTreeWidgetItem(contents, {title})
                                : new QTreeWidgetItem(section, {title});
    if (level == 2) section = item;
    item->setData(0, kHeadingPosition, block.position());
    item->setToolTip(0, title);
  }
}

// Scrolls the guide so that the entry's heading stands at the top.
void HelpWindow::ShowSection(const QTreeWidgetItem* item) {
  const QTextBlock block = guide->document()->findBlock(item->data(0, kHeadingPosition).toInt());
  const QRectF place = guide->document()->documentLayout()->blockBoundingRect(block);
  // The scroll bar counts in the document's own pixels and limits the value to its maximum, so a
  // heading near the end may stand lower.
  guide->verticalScrollBar()->setValue(static_cast<int>(place.top()));
}

}  // namespace jelk
