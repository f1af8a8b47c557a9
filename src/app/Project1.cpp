// Start-up: the four windows are created once, in order, and the input window
// is the main window; the message loop runs until it is closed.
#include <QApplication>

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  Form1 = new TForm1;
  Form1->show();
  About = new TAbout;
  Form3 = new TForm3;
  Form4 = new TForm4;
  const int result = application.exec();
  delete Form4;
  delete Form3;
  delete About;
  delete Form1;
  return result;
}
