// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The file calls that differ between systems: a file replaced safely, a
// regular file read whole, and the few questions the command line asks.
//
// Replacing writes a new file in the target's folder, unnamed where the file
// system allows it (so a write cut short leaves nothing behind), flushes it
// to the disk and only then puts it in the target's place, so a failed write
// leaves an existing file exactly as it was. (Over an existing file the new
// one has a short hidden name for the moment of its rename; what a write
// killed in that moment leaves, the next write in the folder removes.)
// The file replaced keeps its owner, group and permissions (or the write is
// refused), a read-only one is refused, and a name that is a symbolic link
// writes into the regular file it points to. Anything that is not a regular
// file (a folder, pipe, socket or device, a link to nowhere or a loop of
// links) is refused and left as it is, by the writer and the reader alike.
// Qt's QSaveFile, tried on these cases, puts a regular file in the place of a
// pipe, a device or a loop of links, creates the file a dangling link names
// and leaves a replaced file owned by the saving user; hence this writer.
//
// The reader refuses a file larger than its limit before reading it, and
// reads no more than the size the file gives (0 for the system's /proc
// files, so none of them is read and none can keep the read waiting).
//
// Errors: each call that can fail takes the caller's FileFailure and hands
// it the problem; the caller throws its own error with its own message.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

struct FileProblem {
  enum class Kind {
    SystemError,   // the system refused (a folder too); `error` is its number (errno)
    DanglingLink,  // a symbolic link to a file that is not there
    LinkLoop,      // symbolic links that lead round in a ring
    NamedPipe,     // the rest are names of what is not a regular file
    Socket,
    CharacterDevice,
    BlockDevice,
    OtherNonRegularFile,
    OwnerNotKept,  // the new file cannot take the old one's owner and group; `error` says why
    TooLarge,      // larger than the reader's limit
  };
  Kind kind;
  int error = 0;
};

// The caller's side of a failure: Throw throws the caller's error for the
// problem, so that Fail never returns.
class FileFailure {
 public:
  [[noreturn]] void Fail(const FileProblem& problem) const {
    Throw(problem);
    std::abort();  // a Throw that returned would let the file call go on as if nothing failed
  }

 protected:
  ~FileFailure() = default;

 private:
  virtual void Throw(const FileProblem& problem) const = 0;
};

// A named temporary file is what a file system without unnamed files gets.
enum class TemporaryFile { UnnamedWherePossible, Named };

// Puts `bytes` at `path` as described above.
void ReplaceFileSafely(const std::string& path, std::string_view bytes, TemporaryFile temporary,
                       const FileFailure& failure);

// The bytes of the regular file at `path`, at most maxBytes of them (more is
// FileProblem::Kind::TooLarge, and nothing is read then).
std::string ReadRegularFile(const std::string& path, std::size_t maxBytes, const FileFailure& failure);

// True when both names are there and are one file, whatever the names (a
// second path, a symbolic or a hard link): the same device and file number.
bool SameFile(const std::string& first, const std::string& second);

// The folder for temporary files: TMPDIR when it is an absolute name of a
// folder, else /tmp (on Windows, the folder GetTempPathW names).
std::string TemporaryFolder();

// Makes a new folder in `parent` that only this user may enter, named
// `namePrefix` and six characters of its own, and returns its path.
std::string MakePrivateFolder(const std::string& parent, std::string_view namePrefix,
                              const FileFailure& failure);

// Whether `path` names a folder, through symbolic links.
bool IsFolder(const std::string& path);

// The names of the entries of the folder at `path` that are not folders
// themselves (through links), in no particular order; "." and ".." are not
// among them. The folder's subfolders are not entered.
std::vector<std::string> FileNamesInFolder(const std::string& path, const FileFailure& failure);

// The path of `name` in `folder`: the system's separator between them, none
// added when the folder's name ends in one ("/" on POSIX, "\" or "/" on Windows).
//   PathInFolder("class", "a.csv") -> "class/a.csv" on POSIX, "class\a.csv" on Windows
std::string PathInFolder(const std::string& folder, const std::string& name);
