// The input table on disk. Saving writes a new file in the target's folder,
// unnamed where the file system allows it (so a save cut short leaves
// nothing behind), flushes it to the disk and only then puts it in the
// target's place, so a failed save leaves an existing file exactly as it was.
// (Over an existing file the new one has a short hidden name for the moment
// of its rename; what a save killed in that moment leaves, the next save in
// the folder removes.)
// The file replaced keeps its owner, group and permissions (or the save is
// refused), a read-only one is refused, and a name that is a symbolic link
// saves into the regular file it points to. Anything that is not a regular
// file (a folder, pipe, socket or device, a link to nowhere or a loop of
// links) is refused and left as it is, by the save and the load alike.
// Qt's QSaveFile, tried on these cases, puts a regular file in the place of a
// pipe, a device or a loop of links, creates the file a dangling link names
// and leaves a replaced file owned by the saving user; hence this writer.
//
// Loading refuses anything larger than a table could be before reading it,
// and reads no more than the size the file gives (0 for the system's /proc
// files, so none of them is read and none can keep the read waiting).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/table/CellTable.h"

// A full table of measurements is a few hundred bytes; a file beyond this is
// not one of ours, and reading it whole would only waste memory. Save keeps
// to the same limit, so what is saved opens again.
constexpr std::size_t kMaxTableFileBytes = 1024 * 1024;
// A cell holds at most as much text as a table file may: no more UTF-16
// units than the file has bytes. Units, because the cell's editor counts
// them (its maxLength) and lays out each of them; every unit takes at least
// one byte of UTF-8, so no cell a file brings is longer.
constexpr std::size_t kMaxCellUnits = kMaxTableFileBytes;

// Both throw EFileError naming the file and the reason, in Russian.
// A cell holding a character no file of ours may hold, or a table whose file
// would be larger than kMaxTableFileBytes, is refused by the save before
// anything is written, so every saved table opens again.
void SaveTableFile(const CellTable& table, const std::string& path);
void LoadTableFile(const std::string& path, CellTable& table);

// The building blocks, for other callers and the tests. A named temporary
// file is what a file system without unnamed files gets.
enum class TemporaryFileKind { UnnamedWherePossible, Named };
void WriteFileReplacing(const std::string& path, std::string_view bytes,
                        TemporaryFileKind kind = TemporaryFileKind::UnnamedWherePossible);
std::string ReadFileLimited(const std::string& path, std::size_t maxBytes);
