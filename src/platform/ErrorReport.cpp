/*
 * Turns a caught exception into a message box. ReportError takes the text out at once and queues
 * the box, so it opens from the event loop and not inside the failing handler; without an
 * application object it is shown directly.
 */
#include "ErrorReport.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMetaObject>
#include <QWidget>

#include "InputHold.h"
#include "MessageBox.h"

namespace {

QString MessageOf(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& exception) {
    return QString::fromUtf8(exception.what());
  } catch (...) {
    return QStringLiteral("Unknown exception");
  }
}

void ShowReport(const QString& message) {
  ShowMessageBox(ProgramTitle(), ErrorReportText(message), MessageIcon::Stop);
}

}  // namespace

void ReportError(std::exception_ptr error) {
  if (!error) return;
  const QString message = MessageOf(error);
  // A widget still grabbing the mouse would take the clicks meant for the box.
  if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
  QCoreApplication* application = QCoreApplication::instance();
  if (!application) {
    ShowReport(message);
    return;
  }
  // Until the box is up, a press must not start another handler; once it is
  // up, being modal, it keeps the windows from input itself.
  HoldUserInput();
  QMetaObject::invokeMethod(
      application,
      [message] {
        ReleaseUserInput();
        ShowReport(message);
      },
      Qt::QueuedConnection);
}

QString ErrorReportText(const QString& message) {
  // Compares character codes: "No data" becomes "No data.", while "Stop!" stays, as '!' sorts
  // below '.'.
  if (!message.isEmpty() && message.back().unicode() > u'.') return message + u'.';
  return message;
}

QString ProgramTitleFromPath(const QString& executablePath) {
  const QString fileName = QFileInfo(executablePath).fileName();
  // Without a dot indexOf gives -1, and left(-1) keeps the whole name; "LAB.EXE" ends as "Lab".
  const QString stem = fileName.left(fileName.indexOf(u'.'));
  if (stem.isEmpty()) return stem;
  return stem.left(1) + stem.mid(1).toLower();
}

QString ProgramTitle() {
  // Fixed by the first call; later ones reuse it.
  static const QString title = ProgramTitleFromPath(
      QCoreApplication::instance() ? QCoreApplication::applicationFilePath() : QStringLiteral("vagonetka"));
  return title;
}
