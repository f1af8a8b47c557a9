// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// What a help file is and how it is read, told by Win32 calls on UTF-16
// names. Windows has no named pipes or sockets in its folders; a device
// name (CON, NUL, COM1 …) is no regular file and is opened by no one here.
#include "helpviewer/HelpFolderFile.h"

#include <windows.h>

#include <QDir>

namespace {

std::wstring NativeName(const QString& path) { return QDir::toNativeSeparators(path).toStdWString(); }

// Closes the handle on every way out.
class FileHandle {
 public:
  explicit FileHandle(HANDLE handle) : handle_(handle) {}
  ~FileHandle() {
    if (handle_ != INVALID_HANDLE_VALUE) ::CloseHandle(handle_);
  }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  HANDLE get() const { return handle_; }

 private:
  HANDLE handle_;
};

// Opens for reading what the name leads to, links followed; a folder opens
// too (backup semantics), so that its kind can be told.
HANDLE OpenForReading(const QString& path, DWORD access) {
  return ::CreateFileW(NativeName(path).c_str(), access,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                       FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

bool IsDiskFile(HANDLE file, BY_HANDLE_FILE_INFORMATION& information) {
  return ::GetFileType(file) == FILE_TYPE_DISK && ::GetFileInformationByHandle(file, &information);
}

}  // namespace

FileKind KindOfFile(const QString& path) {
  if (path.isEmpty()) return FileKind::Missing;
  const FileHandle file(OpenForReading(path, FILE_READ_ATTRIBUTES));
  if (file.get() == INVALID_HANDLE_VALUE) return FileKind::Missing;
  BY_HANDLE_FILE_INFORMATION information{};
  if (::GetFileType(file.get()) == FILE_TYPE_PIPE) return FileKind::Pipe;
  if (!IsDiskFile(file.get(), information)) return FileKind::Device;
  if (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return FileKind::Folder;
  return FileKind::Regular;
}

std::optional<QByteArray> ReadRegularFile(const QString& path, qint64 maxBytes) {
  const FileHandle file(OpenForReading(path, GENERIC_READ));
  if (file.get() == INVALID_HANDLE_VALUE) return std::nullopt;
  BY_HANDLE_FILE_INFORMATION information{};
  if (!IsDiskFile(file.get(), information) || (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
    return std::nullopt;
  const qint64 size = (qint64{information.nFileSizeHigh} << 32) | information.nFileSizeLow;
  if (size > maxBytes) return std::nullopt;
  // The size may grow while it is read: one byte more than the limit tells.
  QByteArray bytes(static_cast<qsizetype>(size) + 1, Qt::Uninitialized);
  qsizetype filled = 0;
  while (filled < bytes.size()) {
    DWORD got = 0;
    if (!::ReadFile(file.get(), bytes.data() + filled, static_cast<DWORD>(bytes.size() - filled), &got,
                    nullptr))
      return std::nullopt;
    if (got == 0) break;
    filled += got;
  }
  if (filled > size) return std::nullopt;  // it grew past what was checked
  bytes.truncate(filled);
  return bytes;
}
