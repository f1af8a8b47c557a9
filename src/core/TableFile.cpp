#include "TableFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "CsvTable.h"
#include "Errors.h"

namespace {

std::string SystemReason(int error) { return std::generic_category().message(error); }

[[noreturn]] void SaveFailed(const std::string& path, int error) {
  throw EFileError("Не удалось сохранить файл «" + path + "»: " + SystemReason(error));
}

[[noreturn]] void OpenFailed(const std::string& path, int error) {
  throw EFileError("Не удалось открыть файл «" + path + "»: " + SystemReason(error));
}

std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// Closes the descriptor and removes the temporary file unless released.
class TemporaryFile {
 public:
  explicit TemporaryFile(const std::string& target) {
    // O_EXCL makes the name ours alone; the mode goes through the umask like
    // any new file's.
    for (int attempt = 0; fd_ < 0; ++attempt) {
      path_ = target + ".tmp" + std::to_string(getpid()) + "-" + std::to_string(attempt);
      fd_ = open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd_ < 0 && (errno != EEXIST || attempt >= 100)) SaveFailed(target, errno);
    }
  }
  ~TemporaryFile() {
    if (fd_ >= 0) close(fd_);
    if (!released_) unlink(path_.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  int fd() const { return fd_; }
  const std::string& path() const { return path_; }
  // Closing reports late write errors (network file systems above all).
  int Close() {
    const int result = close(fd_);
    fd_ = -1;
    return result;
  }
  void Release() { released_ = true; }

 private:
  std::string path_;
  int fd_ = -1;
  bool released_ = false;
};

// A name that is a symbolic link saves into the file it points to, as a plain
// write would: renaming over the name would put a file in the link's place
// and leave the linked file as it was. A name not there yet stays as it is.
std::string FileBehindName(const std::string& path) {
  char* resolved = realpath(path.c_str(), nullptr);
  if (resolved == nullptr) return path;
  std::string target(resolved);
  std::free(resolved);
  return target;
}

}  // namespace

void WriteFileReplacing(const std::string& path, std::string_view bytes) {
  const std::string target = FileBehindName(path);
  struct stat existing {};
  const bool replacing = stat(target.c_str(), &existing) == 0;
  if (replacing && S_ISDIR(existing.st_mode)) SaveFailed(path, EISDIR);
  // The rename needs only the folder's permission; a file its owner made
  // read-only is refused as a plain write would refuse it.
  if (replacing && faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) SaveFailed(path, errno);

  TemporaryFile temporary(target);
  // The new file takes the old one's permissions, so a private file stays private.
  if (replacing && fchmod(temporary.fd(), existing.st_mode & 0777) != 0) SaveFailed(path, errno);
  for (std::size_t written = 0; written < bytes.size();) {
    const ssize_t n = write(temporary.fd(), bytes.data() + written, bytes.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      SaveFailed(path, errno);
    }
    written += static_cast<std::size_t>(n);
  }
  if (fsync(temporary.fd()) != 0) SaveFailed(path, errno);
  if (temporary.Close() != 0) SaveFailed(path, errno);
  if (rename(temporary.path().c_str(), target.c_str()) != 0) SaveFailed(path, errno);
  temporary.Release();

  // The rename itself reaches the disk with the folder's entry; a folder that
  // cannot be synced does not undo a save that has already happened.
  const int folder = open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    fsync(folder);
    close(folder);
  }
}

std::string ReadFileLimited(const std::string& path, std::size_t maxBytes) {
  // Opening a named pipe would wait for a writer, with the program frozen;
  // opened without waiting, a pipe nobody writes to reads as empty.
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) OpenFailed(path, errno);
  struct Closer {
    int fd;
    ~Closer() { close(fd); }
  } closer{fd};
  if (fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) OpenFailed(path, errno);

  struct stat info {};
  if (fstat(fd, &info) != 0) OpenFailed(path, errno);
  if (S_ISDIR(info.st_mode)) OpenFailed(path, EISDIR);
  const auto tooLarge = [&] {
    throw EFileError("Файл «" + path + "» слишком велик для таблицы измерений: больше " +
                     std::to_string(maxBytes) + " байт");
  };
  if (S_ISREG(info.st_mode) && static_cast<std::size_t>(info.st_size) > maxBytes) tooLarge();

  // The size may change under us, and a pipe or device has none: read at
  // most one byte past the limit to know.
  std::string bytes;
  char buffer[16384];
  for (;;) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      OpenFailed(path, errno);
    }
    if (n == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
    if (bytes.size() > maxBytes) tooLarge();
  }
  return bytes;
}

void SaveTableFile(const CellTable& table, const std::string& path) {
  WriteFileReplacing(path, TableToCsv(table));
}

void LoadTableFile(const std::string& path, CellTable& table) {
  CsvToTable(ReadFileLimited(path, kMaxTableFileBytes), path, table);
}
