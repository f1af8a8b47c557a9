// A block of cells as the clipboard carries it: rows of cell texts (UTF-8),
// which may differ in length.
#pragma once

#include <string>
#include <vector>

using CellBlock = std::vector<std::vector<std::string>>;
