#include "LabApplication.h"

#include <exception>

#include "ErrorReport.h"

LabApplication::LabApplication(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName(ProgramTitle());
  // Only the input window's closing ends the program; the other windows only
  // hide, and the results window brings the input window back when it goes.
  setQuitOnLastWindowClosed(false);
}

bool LabApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    ReportError(std::current_exception());
    return false;
  }
}
