// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "core/system/SystemReason.h"

#include <cerrno>
#include <string_view>

namespace {

// Turns an errno value into Russian text. SystemReason asks for the message of the Russian locale
// through SystemReasonInLocale, which falls back on OwnSystemReason; that one searches the table
// here and, for a number the table lacks, builds a text around the number itself. The constant
// table is all they share.
struct OwnReason {
  int error;
  // Views a string literal, so it stays valid for the life of the process.
  std::string_view text;
};

// The common reasons a file operation fails, in the words of the C
// library's Russian messages.
constexpr OwnReason kOwnReasons[] = {
    {ENOENT, "Нет такого файла или каталога"},
    {EACCES, "Отказано в доступе"},
    {EPERM, "Операция не позволена"},
    {EISDIR, "Это каталог"},
    {ENOTDIR, "Часть пути не является каталогом"},
    {ENOSPC, "На устройстве не осталось свободного места"},
// MinGW's errno.h has no EDQUOT or ESTALE: Windows' own errors never map to them.
#ifdef EDQUOT
    {EDQUOT, "Превышена дисковая квота"},
#endif
    {EROFS, "Файловая система доступна только для чтения"},
    {EFBIG, "Файл слишком велик"},
    {ENAMETOOLONG, "Слишком длинное имя файла"},
    {ELOOP, "Слишком много уровней символьных ссылок"},
    {EEXIST, "Файл уже существует"},
    {EIO, "Ошибка ввода-вывода"},
    {EBUSY, "Устройство или ресурс занято"},
    {ETXTBSY, "Текстовый файл занят"},
    {EMFILE, "Слишком много открытых файлов"},
    {ENFILE, "Слишком много открытых файлов в системе"},
    {ENOMEM, "Не хватает памяти"},
    {EINVAL, "Недопустимый аргумент"},
    {EXDEV, "Ссылка между устройствами"},
    {ENXIO, "Нет такого устройства или адреса"},
    {ENODEV, "Нет такого устройства"},
    {EAGAIN, "Ресурс временно недоступен"},
    {EINTR, "Прерван системный вызов"},
#ifdef ESTALE
    {ESTALE, "Устаревший дескриптор файла"},
#endif
    {ENOTEMPTY, "Каталог не пуст"},
    {EOPNOTSUPP, "Операция не поддерживается"},
    {EBADF, "Неправильный дескриптор файла"},
    {EPIPE, "Обрыв канала"},
};

}  // namespace

std::string OwnSystemReason(int error) {
  // The first match wins: should two names have one number on some system, the earlier entry gives
  // the text.
  for (const OwnReason& reason : kOwnReasons) {
    if (reason.error == error) return std::string(reason.text);
  }
  // Zero and negative numbers end here too: 0 gives "Системная ошибка с кодом 0".
  return "Системная ошибка с кодом " + std::to_string(error);
}

// UTF-8 is part of the name because the text is handed on without conversion.
std::string SystemReason(int error) { return SystemReasonInLocale(error, "ru_RU.UTF-8"); }
