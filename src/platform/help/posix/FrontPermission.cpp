// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "platform/help/FrontPermission.h"

void LetComeToFront(qint64 /*processId*/) {}
