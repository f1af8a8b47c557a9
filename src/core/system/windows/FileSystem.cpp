// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "core/system/FileSystem.h"

#include <windows.h>
// sddl.h needs the types windows.h declares.
#include <sddl.h>

#include <cerrno>
#include <random>
#include <string>

// The Win32 form of the writer and the reader: every name goes to the system
// in UTF-16 as a "\\?\" path, so names longer than MAX_PATH work, and every
// failure is handed on as the errno value that matches Windows' code.

namespace {

using Kind = FileProblem::Kind;

int ErrnoOf(DWORD code) {
  switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
      return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_LOCK_VIOLATION:
      return EACCES;
    case ERROR_PRIVILEGE_NOT_HELD:
      return EPERM;
    case ERROR_SHARING_VIOLATION:
      return EBUSY;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      return EEXIST;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return ENOSPC;
    case ERROR_WRITE_PROTECT:
      return EROFS;
    case ERROR_FILENAME_EXCED_RANGE:
      return ENAMETOOLONG;
    case ERROR_INVALID_NAME:
    case ERROR_INVALID_PARAMETER:
      return EINVAL;
    case ERROR_DIRECTORY:
      return ENOTDIR;
    case ERROR_NOT_SAME_DEVICE:
      return EXDEV;
    case ERROR_TOO_MANY_OPEN_FILES:
      return EMFILE;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
      return ENOMEM;
    case ERROR_CANT_RESOLVE_FILENAME:
      return ELOOP;
    case ERROR_FILE_TOO_LARGE:
      return EFBIG;
    default:
      return EIO;
  }
}

[[noreturn]] void Failed(const FileFailure& failure, int error) { failure.Fail({Kind::SystemError, error}); }
[[noreturn]] void FailedNow(const FileFailure& failure) { Failed(failure, ErrnoOf(GetLastError())); }
[[noreturn]] void Refused(const FileFailure& failure, Kind kind) { failure.Fail({kind}); }

std::wstring Wide(const std::string& text) {
  const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
  return wide;
}

std::string Utf8(const std::wstring& wide) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0,
                                       nullptr, nullptr);
  std::string text(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), text.data(), size, nullptr,
                      nullptr);
  return text;
}

constexpr std::wstring_view kLongPrefix = L"\\\\?\\";
constexpr std::wstring_view kDevicePrefix = L"\\\\.\\";

// The full name of `path`. A device name (CON, NUL, COM1 …, in any folder)
// comes back as "\\.\NAME".
std::wstring FullName(const std::string& path, const FileFailure& failure) {
  const std::wstring wide = Wide(path);
  if (wide.starts_with(kLongPrefix)) return wide;
  const DWORD size = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
  if (size == 0) FailedNow(failure);
  std::wstring full(size, L'\0');
  const DWORD length = GetFullPathNameW(wide.c_str(), size, full.data(), nullptr);
  if (length == 0 || length >= size) FailedNow(failure);
  full.resize(length);
  return full;
}

// The name the system takes whatever its length: "\\?\C:\…" or "\\?\UNC\server\…".
std::wstring LongName(const std::wstring& full) {
  if (full.starts_with(kLongPrefix) || full.starts_with(kDevicePrefix)) return full;
  if (full.starts_with(L"\\\\")) return std::wstring(kLongPrefix) + L"UNC" + full.substr(1);
  return std::wstring(kLongPrefix) + full;
}

std::wstring SystemName(const std::string& path, const FileFailure& failure) {
  const std::wstring full = FullName(path, failure);
  if (full.starts_with(kDevicePrefix)) Refused(failure, Kind::CharacterDevice);
  return LongName(full);
}

std::wstring FolderOf(const std::wstring& name) { return name.substr(0, name.rfind(L'\\')); }

struct Handle {
  HANDLE handle = INVALID_HANDLE_VALUE;
  Handle() = default;
  explicit Handle(HANDLE opened) : handle(opened) {}
  ~Handle() { Close(); }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  bool IsOpen() const { return handle != INVALID_HANDLE_VALUE; }
  BOOL Close() {
    const BOOL closed = IsOpen() ? CloseHandle(handle) : TRUE;
    handle = INVALID_HANDLE_VALUE;
    return closed;
  }
};

// Opens the name for its attributes only, which sets no device off and
// waits for no pipe's writer; a link is followed unless `ownName`.
HANDLE OpenForAttributes(const std::wstring& name, bool ownName) {
  const DWORD flags = FILE_FLAG_BACKUP_SEMANTICS | (ownName ? FILE_FLAG_OPEN_REPARSE_POINT : 0);
  return CreateFileW(name.c_str(), FILE_READ_ATTRIBUTES,
                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, flags,
                     nullptr);
}

// A folder is the system's own refusal; anything else not a regular disk file is ours.
void RefuseUnlessRegular(HANDLE file, const BY_HANDLE_FILE_INFORMATION& info, const FileFailure& failure) {
  const DWORD type = GetFileType(file);
  if (type == FILE_TYPE_PIPE) Refused(failure, Kind::NamedPipe);
  if (type == FILE_TYPE_CHAR) Refused(failure, Kind::CharacterDevice);
  if (type != FILE_TYPE_DISK) Refused(failure, Kind::OtherNonRegularFile);
  if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) Failed(failure, EISDIR);
  if (info.dwFileAttributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE))
    Refused(failure, Kind::OtherNonRegularFile);
}

BY_HANDLE_FILE_INFORMATION InformationOf(HANDLE file, const FileFailure& failure) {
  BY_HANDLE_FILE_INFORMATION info{};
  if (!GetFileInformationByHandle(file, &info)) FailedNow(failure);
  return info;
}

// The file a write replaces: the name itself, or the regular file a symbolic
// link points to (replacing the link would leave the linked file as it was).
struct ReplaceTarget {
  std::wstring name;
  bool replacing = false;
  DWORD attributes = 0;
};

bool IsSymbolicLink(const std::wstring& name) {
  WIN32_FIND_DATAW found{};
  const HANDLE search = FindFirstFileW(name.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return false;
  FindClose(search);
  return (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) &&
         found.dwReserved0 == IO_REPARSE_TAG_SYMLINK;
}

ReplaceTarget FindReplaceTarget(const std::string& path, const FileFailure& failure) {
  ReplaceTarget target{SystemName(path, failure)};
  Handle own(OpenForAttributes(target.name, true));
  if (!own.IsOpen()) {
    if (GetLastError() == ERROR_FILE_NOT_FOUND) return target;  // a new file; a missing folder is found later
    FailedNow(failure);
  }
  BY_HANDLE_FILE_INFORMATION info = InformationOf(own.handle, failure);
  if ((info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) && IsSymbolicLink(target.name)) {
    Handle linked(OpenForAttributes(target.name, false));
    if (!linked.IsOpen()) {
      const DWORD code = GetLastError();
      if (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND) Refused(failure, Kind::DanglingLink);
      if (code == ERROR_CANT_RESOLVE_FILENAME) Refused(failure, Kind::LinkLoop);
      Failed(failure, ErrnoOf(code));
    }
    info = InformationOf(linked.handle, failure);
    RefuseUnlessRegular(linked.handle, info, failure);
    std::wstring resolved(32768, L'\0');
    const DWORD length = GetFinalPathNameByHandleW(linked.handle, resolved.data(),
                                                   static_cast<DWORD>(resolved.size()), FILE_NAME_NORMALIZED);
    if (length == 0 || length >= resolved.size()) FailedNow(failure);
    resolved.resize(length);
    target.name = LongName(resolved);
  } else {
    RefuseUnlessRegular(own.handle, info, failure);
  }
  target.replacing = true;
  target.attributes = info.dwFileAttributes;
  return target;
}

// A short hidden name in the folder, so a target name as long as the system
// allows still leaves room for it.
constexpr std::wstring_view kHiddenPrefix = L".vagonetka-";
constexpr std::size_t kHiddenDigits = 8;
constexpr int kNameAttempts = 100;  // hidden names taken by others before we give up

std::wstring HiddenNameIn(const std::wstring& folder) {
  static std::minstd_rand generator{std::random_device{}()};
  constexpr wchar_t kDigits[] = L"0123456789abcdef";
  std::wstring name = folder + L"\\" + std::wstring(kHiddenPrefix);
  for (std::size_t i = 0; i < kHiddenDigits; ++i) name += kDigits[generator() % 16];
  return name;
}

// A save takes a fraction of a second; a hidden file of ours older than this
// is what a save killed before its file was put in place left.
constexpr ULONGLONG kLeftoverAge100ns = 60ULL * 10'000'000ULL;

void RemoveLeftoversOfKilledSaves(const std::wstring& folder) {
  WIN32_FIND_DATAW found{};
  const std::wstring pattern = folder + L"\\" + std::wstring(kHiddenPrefix) + L"*";
  const HANDLE search = FindFirstFileW(pattern.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  FILETIME nowTime{};
  GetSystemTimeAsFileTime(&nowTime);
  const auto ticks = [](const FILETIME& time) {
    return (static_cast<ULONGLONG>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
  };
  do {
    const std::wstring_view name = found.cFileName;
    const bool ours =
        name.size() == kHiddenPrefix.size() + kHiddenDigits &&
        name.find_first_not_of(L"0123456789abcdef", kHiddenPrefix.size()) == std::wstring_view::npos;
    const bool regular =
        (found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == 0;
    if (ours && regular && ticks(nowTime) - ticks(found.ftLastWriteTime) > kLeftoverAge100ns)
      DeleteFileW((folder + L"\\" + std::wstring(name)).c_str());
  } while (FindNextFileW(search, &found));
  FindClose(search);
}

// What a replaced file's attributes say of it, which the new one takes
// (read-only is refused before, a folder or a link is never replaced).
constexpr DWORD kKeptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                                  FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

// The new file, under a hidden name in the target's folder until it is put
// in place, and removed unless it was.
class NewFile {
 public:
  NewFile(const std::wstring& folder, const FileFailure& failure) : failure_(failure) {
    for (int attempt = 0; !file_.IsOpen(); ++attempt) {
      name_ = HiddenNameIn(folder);
      file_.handle =
          CreateFileW(name_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
      if (!file_.IsOpen() && (GetLastError() != ERROR_FILE_EXISTS || attempt >= kNameAttempts)) {
        const DWORD code = GetLastError();
        name_.clear();
        Failed(failure_, ErrnoOf(code));
      }
    }
  }
  ~NewFile() {
    file_.Close();
    if (!name_.empty()) DeleteFileW(name_.c_str());
  }
  NewFile(const NewFile&) = delete;
  NewFile& operator=(const NewFile&) = delete;

  void Write(std::string_view bytes) {
    constexpr std::size_t kChunk = 1U << 30;  // WriteFile takes a 32-bit count
    for (std::size_t written = 0; written < bytes.size();) {
      DWORD done = 0;
      const auto count = static_cast<DWORD>(std::min(kChunk, bytes.size() - written));
      if (!WriteFile(file_.handle, bytes.data() + written, count, &done, nullptr)) FailedNow(failure_);
      written += done;
    }
    if (!FlushFileBuffers(file_.handle)) FailedNow(failure_);
  }

  // ReplaceFileW keeps the replaced file's security and creation time;
  // where the file system cannot, a rename over it still replaces it in one
  // step. The attributes are set here, as not every ReplaceFileW merges
  // them. A new name is taken only if it is still free.
  void PutInPlace(const std::wstring& target, bool replacing, DWORD attributes) {
    if (!file_.Close()) FailedNow(failure_);
    if (replacing) {
      if (!SetFileAttributesW(name_.c_str(), attributes & kKeptAttributes)) FailedNow(failure_);
      if (!ReplaceFileW(target.c_str(), name_.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr,
                        nullptr) &&
          !MoveFileExW(name_.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        FailedNow(failure_);
    } else if (!MoveFileExW(name_.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH)) {
      FailedNow(failure_);
    }
    name_.clear();
  }

 private:
  const FileFailure& failure_;
  std::wstring name_;  // the hidden name, while the file is not yet in place
  Handle file_;
};

}  // namespace

void ReplaceFileSafely(const std::string& path, std::string_view bytes, TemporaryFile /*temporary*/,
                       const FileFailure& failure) {
  // Windows has no unnamed files: the new one always has a hidden name first.
  const ReplaceTarget target = FindReplaceTarget(path, failure);
  // The rename needs only the folder's permission; a read-only file is
  // refused as a plain write would refuse it.
  if (target.replacing && (target.attributes & FILE_ATTRIBUTE_READONLY)) Failed(failure, EACCES);
  const std::wstring folder = FolderOf(target.name);
  NewFile file(folder, failure);
  file.Write(bytes);
  file.PutInPlace(target.name, target.replacing, target.attributes);
  RemoveLeftoversOfKilledSaves(folder);
}

std::string ReadRegularFile(const std::string& path, std::size_t maxBytes, const FileFailure& failure) {
  // Opening a pipe or a device could wait for a writer or set a device off:
  // its attributes are read first, and the open handle is checked again.
  const std::wstring name = SystemName(path, failure);
  {
    Handle look(OpenForAttributes(name, false));
    if (!look.IsOpen()) FailedNow(failure);
    RefuseUnlessRegular(look.handle, InformationOf(look.handle, failure), failure);
  }
  Handle file(CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.IsOpen()) FailedNow(failure);
  RefuseUnlessRegular(file.handle, InformationOf(file.handle, failure), failure);
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file.handle, &size)) FailedNow(failure);
  if (static_cast<unsigned long long>(size.QuadPart) > maxBytes) Refused(failure, Kind::TooLarge);

  std::string bytes(static_cast<std::size_t>(size.QuadPart), '\0');
  for (std::size_t done = 0; done < bytes.size();) {
    DWORD got = 0;
    const auto count = static_cast<DWORD>(std::min<std::size_t>(1U << 30, bytes.size() - done));
    if (!ReadFile(file.handle, bytes.data() + done, count, &got, nullptr)) FailedNow(failure);
    if (got == 0) {
      bytes.resize(done);  // the file shrank while it was read
      break;
    }
    done += got;
  }
  return bytes;
}

namespace {

// Throws nothing: SameFile only answers.
class Ignored final : public FileFailure {
  void Throw(const FileProblem& /*problem*/) const override { throw 0; }
};

bool IdentityOf(const std::string& path, BY_HANDLE_FILE_INFORMATION& info) {
  std::wstring name;
  try {
    name = SystemName(path, Ignored());
  } catch (int) {
    return false;
  }
  Handle file(OpenForAttributes(name, false));
  return file.IsOpen() && GetFileInformationByHandle(file.handle, &info);
}

}  // namespace

bool SameFile(const std::string& first, const std::string& second) {
  BY_HANDLE_FILE_INFORMATION firstFile{};
  BY_HANDLE_FILE_INFORMATION secondFile{};
  if (!IdentityOf(first, firstFile) || !IdentityOf(second, secondFile)) return false;
  return firstFile.dwVolumeSerialNumber == secondFile.dwVolumeSerialNumber &&
         firstFile.nFileIndexHigh == secondFile.nFileIndexHigh &&
         firstFile.nFileIndexLow == secondFile.nFileIndexLow;
}

std::string TemporaryFolder() {
  // Windows' own choice: TMP, TEMP, USERPROFILE or the Windows folder.
  wchar_t folder[MAX_PATH + 1];
  DWORD length = GetTempPathW(MAX_PATH + 1, folder);
  if (length > 1 && folder[length - 1] == L'\\') --length;  // "C:\Temp\" -> "C:\Temp"
  return Utf8(std::wstring(folder, length));
}

std::string MakePrivateFolder(const std::string& parent, std::string_view namePrefix,
                              const FileFailure& failure) {
  // Full control for the folder's owner and nothing for anyone else, not
  // inherited from the parent.
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(L"D:P(A;OICI;FA;;;OW)", SDDL_REVISION_1,
                                                            &descriptor, nullptr))
    FailedNow(failure);
  struct Freed {
    PSECURITY_DESCRIPTOR descriptor;
    ~Freed() { LocalFree(descriptor); }
  } freed{descriptor};
  SECURITY_ATTRIBUTES security{sizeof security, descriptor, FALSE};
  static std::minstd_rand generator{std::random_device{}()};
  constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  for (int attempt = 0;; ++attempt) {
    std::string path = parent + "\\" + std::string(namePrefix);
    for (int i = 0; i < 6; ++i) path += kLetters[generator() % (sizeof kLetters - 1)];
    if (CreateDirectoryW(LongName(FullName(path, failure)).c_str(), &security)) return path;
    const DWORD code = GetLastError();
    if (code != ERROR_ALREADY_EXISTS || attempt >= kNameAttempts) Failed(failure, ErrnoOf(code));
  }
}

bool IsFolder(const std::string& path) {
  std::wstring name;
  try {
    name = SystemName(path, Ignored());
  } catch (int) {
    return false;
  }
  const DWORD attributes = GetFileAttributesW(name.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

std::vector<std::string> FileNamesInFolder(const std::string& path, const FileFailure& failure) {
  const std::wstring pattern = SystemName(path, failure) + L"\\*";
  WIN32_FIND_DATAW found{};
  const HANDLE search = FindFirstFileW(pattern.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) FailedNow(failure);
  std::vector<std::string> names;
  do {
    const std::wstring name = found.cFileName;
    if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) names.push_back(Utf8(name));
  } while (FindNextFileW(search, &found));
  const DWORD code = GetLastError();
  FindClose(search);
  if (code != ERROR_NO_MORE_FILES) Failed(failure, ErrnoOf(code));
  return names;
}

std::string PathInFolder(const std::string& folder, const std::string& name) {
  if (folder.empty() || folder.back() == '\\' || folder.back() == '/' || folder.back() == ':')
    return folder + name;
  return folder + "\\" + name;
}
