// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// A Qt text as the core's clipboard reader takes it (CellClipboard.h): its
// UTF-16 units as they stand, not copied. The grid's paste is the one user.
#pragma once

#include <QString>
#include <string_view>

inline std::u16string_view Utf16Of(const QString& text) {
  return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}
