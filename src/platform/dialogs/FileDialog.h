// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The open and save dialogs of a window. Each run starts where its caller
// proposes (the folder of the table last opened or saved, with its name:
// ProposedFile.h), so saving again is a confirmation; while it runs, every
// window of the program is disabled.
#pragma once

#include <QString>
#include <functional>
#include <optional>

class QWidget;

// SaveReport saves the lab report as a PDF document.
enum class FileDialogKind { Open, Save, SaveReport };

// Where a run starts: the folder it shows and the name in its name field
// (empty: none).
struct FileProposal {
  QString folder;
  QString name;
};

class FileDialog {
 public:
  explicit FileDialog(FileDialogKind kind) : kind_(kind) {}

  // True when the user confirmed a name; fileName() then holds its full path.
  // A cancelled run leaves the name as it was.
  bool Execute(QWidget* parent, const FileProposal& proposal);

  FileDialogKind kind() const { return kind_; }
  // What the run going on, or the last one, started with.
  const FileProposal& proposal() const { return proposal_; }
  const QString& fileName() const { return fileName_; }

 private:
  FileDialogKind kind_;
  FileProposal proposal_;
  QString fileName_;
};

// Stands in for the system's dialog: gets the dialog as it is about to run
// (its kind and proposal) and returns the chosen path, or nothing for
// Cancel. An empty runner brings the system's dialog back.
using FileDialogRunner = std::function<std::optional<QString>(const FileDialog& dialog, QWidget* parent)>;
void SetFileDialogRunner(FileDialogRunner runner);
