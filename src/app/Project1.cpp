// Start-up: the application object, then the four windows, created once in
// order; the input window, created first, is the main window and comes on
// screen at once, the other three start hidden. The message loop runs until
// the input window is closed; then the four windows go and the process exits.
#include "Fonts.h"
#include "LabApplication.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"

int main(int argc, char** argv) {
  LabApplication application(argc, argv);
  InstallFontSubstitutes();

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
