// The results window: the statistics over the ten trial coefficients of the
// input window's table. It owns the results table, the Student coefficient
// field and the result line; it is reached from the input window and leads
// back to it.
#pragma once

#include <QMainWindow>

class QAction;
class QMenu;
class QPushButton;
class QScrollArea;

class TForm3 : public QMainWindow {
  Q_OBJECT
 public:
  TForm3();

  void BitBtn8Click();   // "Назад"
  void BitBtn10Click();  // "Выход"
  void N2Click();        // "Открыть"
  void N3Click();        // "Сохранить"
  void N4Click();        // "Печатать"
  void N5Click();        // "Выход"
  void N7Click();        // "Вызов справки"
  void N8Click();        // "О пргограмме"
  void N9Click();        // "Таблица Стьюдента"

  // The area the window's controls are placed on, in client coordinates; it
  // scrolls over fixed extents when the window is made smaller.
  QWidget* ClientArea;
  QScrollArea* ScrollBox;
  QPushButton* BitBtn8;
  QPushButton* BitBtn10;
  QMenu* N1;
  QAction* N2;
  QAction* N3;
  QAction* N4;
  QAction* N5;
  QMenu* N6;
  QAction* N7;
  QAction* N8;
  QAction* N9;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildMenu();
};

extern TForm3* Form3;
