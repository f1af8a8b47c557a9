// The application object. Handlers run inside their own guard (see
// HandlerGuard.h); the override of notify is the last net for an exception
// that still reaches the message dispatch, so the program never ends by one.
#pragma once

#include <QApplication>

class LabApplication : public QApplication {
  Q_OBJECT
 public:
  LabApplication(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;
};
