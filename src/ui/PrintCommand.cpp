#include "PrintCommand.h"

#include <QMainWindow>

#include "ErrorReport.h"
#include "MessageBox.h"
#include "PrintWindow.h"
#include "PrinterSetting.h"
#include "PrinterSetupDialog.h"

void ShowPrinterNotice() {
  ShowMessageBox(ProgramTitle(), QString::fromUtf8(kPrinterNotice), MessageIcon::None);
}

void PrintCommand(PrinterSetupDialog& dialog, QMainWindow& window) {
  // Whether the user confirmed or cancelled does not matter here: the
  // print and its notice belong to the dialog's close event.
  try {
    dialog.Execute(&window);
  } catch (...) {
    ShowPrinterNotice();
    throw;
  }
}

void PrintWindowOnDialogClose(QMainWindow& window) {
  try {
    // The close event comes before a confirmed choice is applied, so this is
    // the setting the dialog opened with.
    PrintWindow(*window.centralWidget(), LookUpSharedPrinterSetting());
  } catch (...) {
    ShowPrinterNotice();
    throw;
  }
  ShowPrinterNotice();
}
