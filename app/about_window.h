// The About window: a borderless panel with the edition and a close button.
#pragma once

#include <QFrame>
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

  QFrame* Panel1;
  QLabel* Label1;
  QPushButton* Button1;  // "Lukk"

 public slots:
  // Closes this About window only.
  void Button1Click();
};

}  // namespace jelk
