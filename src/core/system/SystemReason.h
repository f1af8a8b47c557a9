// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The system's reason for a failed file operation, in Russian like the rest
// of the interface. Where the machine has the C library's Russian messages
// they give the text; elsewhere the program's own texts for the common
// reasons do, so an error never reads half in English.
//   SystemReason(ENOENT)    -> "Нет такого файла или каталога"
//   OwnSystemReason(9999)   -> "Системная ошибка с кодом 9999"
#pragma once

#include <string>

// `error` is the system's number for the failure (errno).
std::string SystemReason(int error);

// The same with the messages of the named locale; a locale the machine does
// not have, or messages that are not Russian, give the program's own texts.
// The one part that asks the system, written once per system.
std::string SystemReasonInLocale(int error, const char* localeName);

// The program's own text, without asking the C library.
std::string OwnSystemReason(int error);
