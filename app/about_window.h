// The About window: a borderless panel with the edition and a close button.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace jelk {

class TForm2 : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kClientWidth = 319;
  static constexpr int kClientHeight = 176;

  // Created disabled, as the window is; it is enabled when it is shown.
  explicit TForm2(QWidget* parent = nullptr);

  // The controls keep the layout's object names "Label1" and "Button1"; the
  // panel that holds them is "Panel1".
  QLabel* editionLabel;      // "Jelk. 2. utgave."
  QPushButton* closeButton;  // "Lukk"

 public slots:
  // Closes this About window only.
  void Dismiss();
};

}  // namespace jelk
