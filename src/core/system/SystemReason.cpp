#include "core/system/SystemReason.h"

#include <cerrno>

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

std::string SystemReason(int error) { return SystemReasonInLocale(error, "ru_RU.UTF-8"); }
