// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The table files of a folder, as a teacher's class summary takes them: the
// files whose names end in ".csv" in any case (a table copied from Windows
// may end in ".CSV"), not its subfolders, and no hidden file (a name starting
// with ".", as a spreadsheet's lock and backup files start), in name order:
// the order of the names' bytes, which for UTF-8 is the order of their
// characters' code points, so "Иванов.csv" comes before "Петров.csv".
//   a.csv B.CSV .~lock.a.csv# notes.txt sub/c.csv -> "B.CSV", "a.csv"
#pragma once

#include <string>
#include <vector>

// Throws EFileError naming the folder and the system's reason when it cannot
// be read.
std::vector<std::string> TableFilesInFolder(const std::string& folder);
