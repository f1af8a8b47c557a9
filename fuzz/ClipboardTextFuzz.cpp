// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The clipboard reader on arbitrary bytes: whatever block it reads, written
// again and read back, is the same block; and pasting it into the input table
// from any cell either plans writes that all lie below the header inside the
// table or is refused with EPasteError, and the reader that stops early
// plans the same writes or the same refusal. The first two bytes pick the cell.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/errors/Errors.h"
#include "core/table/CellClipboard.h"

namespace {
constexpr TableShape kInputTable{6, 11, 1};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const CellRange target{data[0] % kInputTable.columns, data[1] % kInputTable.rows, 1 + data[0] / 64,
                         1 + data[1] / 64};
  const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);
  const CellBlock block = ClipboardTextToBlock(text);
  if (ClipboardTextToBlock(BlockToClipboardText(block)) != block) std::abort();
  std::string refusal;
  std::vector<CellWrite> writes;
  try {
    writes = PlanPaste(block, target, kInputTable);
    for (const CellWrite& write : writes) {
      if (write.column < 0 || write.column >= kInputTable.columns || write.row < kInputTable.headerRows ||
          write.row >= kInputTable.rows)
        std::abort();
    }
  } catch (const EPasteError& error) {
    refusal = error.what();
  }
  try {
    const std::vector<CellWrite> early = PlanClipboardPaste(text, target, kInputTable);
    if (!refusal.empty() || early != writes) std::abort();
  } catch (const EPasteError& error) {
    if (refusal != error.what()) std::abort();
  }
  return 0;
}
