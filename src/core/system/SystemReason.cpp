#include "core/system/SystemReason.h"

#include <locale.h>
#include <string.h>

#include <cerrno>
#include <string_view>

namespace {

// The C library's messages come from its catalogue, which a LANGUAGE setting
// or a missing package can turn to English (or any language): a text with no
// Cyrillic letter is not taken. Every Cyrillic letter's UTF-8 form starts
// with 0xD0 or 0xD1.
bool HasCyrillic(std::string_view text) {
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == 0xD0 || byte == 0xD1) return true;
  }
  return false;
}

}  // namespace

std::string OwnSystemReason(int error) {
  switch (error) {
    case ENOENT:
      return "Нет такого файла или каталога";
    case EACCES:
      return "Отказано в доступе";
    case EPERM:
      return "Операция не позволена";
    case EISDIR:
      return "Это каталог";
    case ENOTDIR:
      return "Часть пути не является каталогом";
    case ENOSPC:
      return "На устройстве не осталось свободного места";
    case EDQUOT:
      return "Превышена дисковая квота";
    case EROFS:
      return "Файловая система доступна только для чтения";
    case EFBIG:
      return "Файл слишком велик";
    case ENAMETOOLONG:
      return "Слишком длинное имя файла";
    case ELOOP:
      return "Слишком много уровней символьных ссылок";
    case EEXIST:
      return "Файл уже существует";
    case EIO:
      return "Ошибка ввода-вывода";
    case EBUSY:
      return "Устройство или ресурс занято";
    case ETXTBSY:
      return "Текстовый файл занят";
    case EMFILE:
      return "Слишком много открытых файлов";
    case ENFILE:
      return "Слишком много открытых файлов в системе";
    case ENOMEM:
      return "Не хватает памяти";
    case EINVAL:
      return "Недопустимый аргумент";
    case EXDEV:
      return "Ссылка между устройствами";
    case ENXIO:
      return "Нет такого устройства или адреса";
    case ENODEV:
      return "Нет такого устройства";
    case EAGAIN:
      return "Ресурс временно недоступен";
    case EINTR:
      return "Прерван системный вызов";
    case ESTALE:
      return "Устаревший дескриптор файла";
    case ENOTEMPTY:
      return "Каталог не пуст";
    case EOPNOTSUPP:
      return "Операция не поддерживается";
    case EBADF:
      return "Неправильный дескриптор файла";
    case EPIPE:
      return "Обрыв канала";
    default:
      return "Системная ошибка с кодом " + std::to_string(error);
  }
}

std::string SystemReasonInLocale(int error, const char* localeName) {
  const locale_t locale = newlocale(LC_ALL_MASK, localeName, static_cast<locale_t>(nullptr));
  if (locale == static_cast<locale_t>(nullptr)) return OwnSystemReason(error);
  const std::string text = strerror_l(error, locale);
  freelocale(locale);
  return HasCyrillic(text) ? text : OwnSystemReason(error);
}

std::string SystemReason(int error) { return SystemReasonInLocale(error, "ru_RU.UTF-8"); }
