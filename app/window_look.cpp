#include "app/window_look.h"

#include <QPalette>

namespace jelk {

namespace {

// Tahoma first; where it is missing, a sans font of about its width, so that
// the captions fit the controls' sizes; then whatever sans font there is.
QFont SansFont() {
  QFont font;
  font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"),
                    QStringLiteral("Arimo"), QStringLiteral("Arial")});
  font.setStyleHint(QFont::SansSerif);
  return font;
}

}  // namespace

QFont WindowFont(int points) {
  QFont font = SansFont();
  font.setPixelSize((points * 4 + 1) / 3);
  return font;
}

QFont PrintFont() {
  QFont font = SansFont();
  font.setPointSize(9);
  return font;
}

QIcon ProgramIcon() { return QIcon(QStringLiteral(":/jelk/jelk.svg")); }

void ApplyWindowLook(QWidget* window) {
  window->setFont(WindowFont());
  QPalette palette = window->palette();
  palette.setColor(QPalette::Window, palette.color(QPalette::Button));
  window->setPalette(palette);
  window->setAutoFillBackground(true);
  // The check boxes' sizes leave little room beside the box for the caption.
  window->setStyleSheet(QStringLiteral("QCheckBox { spacing: 2px; }"));
}

void PaintButtonFace(QWidget* control) {
  QPalette palette = control->palette();
  palette.setColor(QPalette::Base, palette.color(QPalette::Button));
  control->setPalette(palette);
}

}  // namespace jelk
