// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "platform/dialogs/ErrorReport.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QWidget>
#include <optional>
#include <utility>

#include "core/errors/Errors.h"
#include "platform/dialogs/InputHold.h"
#include "platform/dialogs/MessageBox.h"

namespace {

QString MessageOf(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const ELabError& exception) {
    // The whole message with its length: what() would end at a NUL inside it.
    const std::string& message = exception.message();
    return QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size()));
  } catch (const std::exception& exception) {
    return QString::fromUtf8(exception.what());
  } catch (...) {
    return QStringLiteral("Unknown exception");
  }
}

std::optional<ErrorPlace> PlaceOf(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const ELabError& exception) {
    return exception.place();
  } catch (...) {
    return std::nullopt;
  }
}

ErrorPlaceHandler& PlaceHandler() {
  static ErrorPlaceHandler handler;
  return handler;
}

// The place is shown once the box is closed: the box gives the focus back to
// the window it came over, and the failed cell then takes it.
void ShowReport(const QString& message, const std::optional<ErrorPlace>& place) {
  ShowMessageBox(ProgramTitle(), ErrorReportText(message), MessageIcon::Stop);
  if (place && PlaceHandler()) PlaceHandler()(*place);
}

}  // namespace

void ReportError(const std::exception_ptr& error) {
  if (!error) return;
  const QString message = MessageOf(error);
  const std::optional<ErrorPlace> place = PlaceOf(error);
  if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
  QCoreApplication* application = QCoreApplication::instance();
  if (!application) {
    ShowReport(message, place);
    return;
  }
  // Until the box is up, a press must not start another handler; once it is
  // up, being modal, it keeps the windows from input itself.
  HoldUserInput();
  QMetaObject::invokeMethod(
      application,
      [message, place] {
        ReleaseUserInput();
        ShowReport(message, place);
      },
      Qt::QueuedConnection);
}

ErrorPlaceHandler SetErrorPlaceHandler(ErrorPlaceHandler handler) {
  return std::exchange(PlaceHandler(), std::move(handler));
}
