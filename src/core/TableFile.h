// The input table on disk. Saving writes a temporary file in the target's
// folder, flushes it to the disk and only then renames it over the target, so
// a failed save leaves an existing file exactly as it was. The file replaced
// keeps its permissions, a read-only one is refused, and a name that is a
// symbolic link saves into the file it points to. Loading refuses anything
// larger than a table could be before reading it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "CellTable.h"

// A full table of measurements is a few hundred bytes; a file beyond this is
// not one of ours, and reading it whole would only waste memory.
constexpr std::size_t kMaxTableFileBytes = 1024 * 1024;

// Both throw EFileError naming the file and the system's reason.
void SaveTableFile(const CellTable& table, const std::string& path);
void LoadTableFile(const std::string& path, CellTable& table);

// The building blocks, for other callers and the tests.
void WriteFileReplacing(const std::string& path, std::string_view bytes);
std::string ReadFileLimited(const std::string& path, std::size_t maxBytes);
