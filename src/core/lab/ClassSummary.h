// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The summary of a class's saved tables: one row per file, in the order
// given, with the student, the group, x̄ and Δx as the tables show them, the
// result as the report states it, the confidence level the typed t matches
// (or the warning that it matches none), the trial suspected of a slip, or,
// for a file that gives no result, why (WhyNotStated). The same rows go to
// standard output as aligned text, to a CSV file in the table file's own
// conventions (CsvTable.h) and onto the PDF's first page.
#pragma once

#include <string>
#include <vector>

#include "core/lab/TableReport.h"

struct SummaryRow {
  std::string file, student, group;
  std::string mean, maximumError;  // x̄ and Δx as the tables show them
  std::string result;              // "0,0500 ± 0,0013", as the report states it
  std::string confidence;          // "0,95", or the warning that t matches no level
  std::string slip;                // "нет", "опыт 10 (G = 2,846)", "разброса нет"
  std::string reason;              // why there is no result; empty when there is one
};

SummaryRow SummaryRowOf(const TableReport& table);

std::string SummaryTitleText();  // "Сводка по файлам измерений"

// "Файл", "Студент", "Группа", "x̄", "Δx", "Результат", "P", "Промах", "Причина"
std::vector<std::string> SummaryCaptions();
// The row's texts under those captions.
std::vector<std::string> SummaryCells(const SummaryRow& row);

// "Файлов: 3, с результатом: 2, без результата: 1"
std::string SummaryCountText(const std::vector<SummaryRow>& rows);

// The title, the date, the rows under their captions in columns padded to
// line up (characters counted, not bytes), and the count; UTF-8, "\n".
std::string SummaryPlainText(const std::vector<SummaryRow>& rows, const std::string& date);

// The captions and the rows as the table file is written: UTF-8 with a
// byte-order mark, ";" between fields, CRLF, RFC 4180 quotes where needed.
std::string SummaryCsv(const std::vector<SummaryRow>& rows);
