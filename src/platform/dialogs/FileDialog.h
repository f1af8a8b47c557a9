// The open and save dialogs of a window. Each dialog keeps its own file name
// from one run to the next and shows it pre-filled; while it runs, every
// window of the program is disabled.
#pragma once

#include <QString>
#include <functional>
#include <optional>

class QWidget;

// SaveReport saves the lab report as a PDF document.
enum class FileDialogKind { Open, Save, SaveReport };

class FileDialog {
 public:
  explicit FileDialog(FileDialogKind kind) : kind_(kind) {}

  // True when the user confirmed a name; fileName() then holds its full path.
  // A cancelled run leaves the name as it was.
  bool Execute(QWidget* parent);

  FileDialogKind kind() const { return kind_; }
  const QString& fileName() const { return fileName_; }

 private:
  FileDialogKind kind_;
  QString fileName_;
};

// Stands in for the system's dialog: gets the dialog as it is about to run
// (its kind and pre-filled name) and returns the chosen path, or nothing for
// Cancel. An empty runner brings the system's dialog back.
using FileDialogRunner = std::function<std::optional<QString>(const FileDialog& dialog, QWidget* parent)>;
void SetFileDialogRunner(FileDialogRunner runner);
