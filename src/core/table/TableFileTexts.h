// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// What a table file keeps besides the input table: the texts a report needs
// that the table does not hold. Each is kept as typed, an empty text
// included; an absent one (std::nullopt) is a text the file does not hold at
// all, as in every file saved before these were kept. The two differ for the
// command-line report: a t absent from the file is "missing", an empty one
// is "typed as nothing".
//
// In the file they follow the table's records as labelled records, after one
// empty record, so a spreadsheet shows them below the table:
//
//   <the table's records>
//   (an empty record)
//   Коэффициент Стьюдента;2,3
//   Студент;Иванова А. П.
//   Группа;ФИ-21
//
// docs/file-format.md describes the whole file.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

struct TableFileTexts {
  std::optional<std::string> studentCoefficient;  // t as typed in the results window
  std::optional<std::string> student;             // the report window's "Студент:"
  std::optional<std::string> group;               // the report window's "Группа:"

  bool operator==(const TableFileTexts&) const = default;
};

// The labels of the records, in the order the writer writes them.
inline constexpr std::string_view kStudentCoefficientLabel = "Коэффициент Стьюдента";
inline constexpr std::string_view kStudentLabel = "Студент";
inline constexpr std::string_view kGroupLabel = "Группа";

// Each text with its label, in the writer's order.
struct LabelledText {
  std::string_view label;
  std::optional<std::string> TableFileTexts::*text;
};
inline constexpr std::array<LabelledText, 3> kLabelledTexts = {{
    {kStudentCoefficientLabel, &TableFileTexts::studentCoefficient},
    {kStudentLabel, &TableFileTexts::student},
    {kGroupLabel, &TableFileTexts::group},
}};
