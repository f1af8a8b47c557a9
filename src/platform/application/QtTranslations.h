// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// Qt's own texts (the file dialogs, the print dialog, the replace question)
// in the user's interface language. Qt loads no translation by itself; the
// program's own texts are Russian whatever the language.
#pragma once

class QLocale;

// Loads and installs Qt's translation for `locale` from Qt's translations
// folder; returns whether one was found (none is needed for English).
bool LoadQtTranslations(const QLocale& locale);
