#include "core/table/TableFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <random>

#include "core/errors/Errors.h"
#include "core/system/SystemReason.h"
#include "core/table/CsvTable.h"
#include "core/text/CellCharacters.h"

namespace {

[[noreturn]] void SaveRefused(const std::string& path, const std::string& reason) {
  throw EFileError("Не удалось сохранить файл «" + path + "»: " + reason);
}

[[noreturn]] void SaveFailed(const std::string& path, int error) { SaveRefused(path, SystemReason(error)); }

[[noreturn]] void OpenRefused(const std::string& path, const std::string& reason) {
  throw EFileError("Не удалось открыть файл «" + path + "»: " + reason);
}

[[noreturn]] void OpenFailed(const std::string& path, int error) { OpenRefused(path, SystemReason(error)); }

// Why a name that is there, but is not a folder or a regular file, is refused.
std::string NotARegularFile(mode_t mode) {
  if (S_ISFIFO(mode)) return "это именованный канал, а не обычный файл";
  if (S_ISSOCK(mode)) return "это сокет, а не обычный файл";
  if (S_ISCHR(mode)) return "это символьное устройство, а не обычный файл";
  if (S_ISBLK(mode)) return "это блочное устройство, а не обычный файл";
  return "это не обычный файл";
}

std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// The file a save writes: the name itself, or the regular file a symbolic
// link points to (renaming over the link would put a file in its place and
// leave the linked file as it was), and what is there now, if anything.
struct SaveTarget {
  std::string path;
  bool replacing = false;
  struct stat existing {};
};

SaveTarget FindSaveTarget(const std::string& path) {
  SaveTarget target{path};
  struct stat name {};
  if (lstat(path.c_str(), &name) != 0) {
    if (errno == ENOENT) return target;  // a new file; a missing folder is found when it is created
    SaveFailed(path, errno);
  }
  if (S_ISLNK(name.st_mode)) {
    if (stat(path.c_str(), &target.existing) != 0) {
      if (errno == ENOENT) SaveRefused(path, "символьная ссылка указывает на файл, которого нет");
      if (errno == ELOOP) SaveRefused(path, "символьные ссылки замыкаются в кольцо");
      SaveFailed(path, errno);
    }
    char* resolved = realpath(path.c_str(), nullptr);
    if (resolved == nullptr) SaveFailed(path, errno);
    target.path = resolved;
    std::free(resolved);
  } else {
    target.existing = name;
  }
  if (S_ISDIR(target.existing.st_mode)) SaveFailed(path, EISDIR);
  if (!S_ISREG(target.existing.st_mode)) SaveRefused(path, NotARegularFile(target.existing.st_mode));
  target.replacing = true;
  return target;
}

// A short hidden name in the folder, so a target name as long as the system
// allows still leaves room for it.
constexpr std::string_view kHiddenPrefix = ".vagonetka-";
constexpr std::size_t kHiddenDigits = 8;

std::string HiddenNameIn(const std::string& folder) {
  static std::minstd_rand generator{std::random_device{}()};
  constexpr char kDigits[] = "0123456789abcdef";
  std::string name = folder + "/" + std::string(kHiddenPrefix);
  for (std::size_t i = 0; i < kHiddenDigits; ++i) name += kDigits[generator() % 16];
  return name;
}

bool IsHiddenName(std::string_view name) {
  if (name.size() != kHiddenPrefix.size() + kHiddenDigits || !name.starts_with(kHiddenPrefix)) return false;
  return name.find_first_not_of("0123456789abcdef", kHiddenPrefix.size()) == std::string_view::npos;
}

// A save takes a fraction of a second; a hidden file of ours older than this
// is what a save killed between naming and renaming its file left.
constexpr std::time_t kLeftoverAgeSeconds = 60;

// Over an existing file the new one has a hidden name for the moment of the
// rename, and a save killed in that moment leaves it. The next save in the
// folder removes such files: our names only, regular files of this user with
// no other link, old enough that no save can still be using them.
void RemoveLeftoversOfKilledSaves(const std::string& folder) {
  DIR* entries = opendir(folder.c_str());
  if (entries == nullptr) return;
  const std::time_t now = std::time(nullptr);
  while (const dirent* entry = readdir(entries)) {
    if (!IsHiddenName(entry->d_name)) continue;
    struct stat info {};
    if (fstatat(dirfd(entries), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (S_ISREG(info.st_mode) && info.st_uid == geteuid() && info.st_nlink == 1 &&
        now - info.st_mtime > kLeftoverAgeSeconds) {
      unlinkat(dirfd(entries), entry->d_name, 0);
    }
  }
  closedir(entries);
}

constexpr int kNameAttempts = 100;  // hidden names taken by others before we give up

// The new file. Where the file system can, it has no name at all until it is
// complete (O_TMPFILE), so a save killed half-way leaves nothing; elsewhere
// it has a short hidden name and is removed unless it was put in place.
class NewFile {
 public:
  NewFile(const std::string& folder, const std::string& path, TemporaryFileKind kind) : path_(path) {
    if (kind == TemporaryFileKind::UnnamedWherePossible) {
      fd_ = open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
      if (fd_ >= 0) return;
      // These say the file system has no unnamed files; anything else is a real failure.
      if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) SaveFailed(path, errno);
    }
    for (int attempt = 0; fd_ < 0; ++attempt) {
      name_ = HiddenNameIn(folder);
      // O_EXCL makes the name ours alone; the mode goes through the umask like any new file's.
      fd_ = open(name_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd_ < 0 && (errno != EEXIST || attempt >= kNameAttempts)) {
        name_.clear();
        SaveFailed(path, errno);
      }
    }
  }
  ~NewFile() {
    if (fd_ >= 0) close(fd_);
    if (!name_.empty()) unlink(name_.c_str());
  }
  NewFile(const NewFile&) = delete;
  NewFile& operator=(const NewFile&) = delete;

  int fd() const { return fd_; }

  // Puts the complete file at `target`. An unnamed file goes straight to a
  // name that is free; over an existing file it takes a hidden name first,
  // since only a rename replaces a file in one step.
  // The descriptor is closed on the way, before the rename where there is one.
  void PutInPlace(const std::string& target, const std::string& folder, bool replacing) {
    if (name_.empty()) {
      if (!replacing && LinkUnnamedAs(target)) return Close();
      if (!replacing && errno != EEXIST) SaveFailed(path_, errno);
      for (int attempt = 0; name_.empty(); ++attempt) {
        const std::string name = HiddenNameIn(folder);
        if (LinkUnnamedAs(name)) {
          name_ = name;
        } else if (errno != EEXIST || attempt >= kNameAttempts) {
          SaveFailed(path_, errno);
        }
      }
    }
    Close();
    if (rename(name_.c_str(), target.c_str()) != 0) SaveFailed(path_, errno);
    name_.clear();
  }

 private:
  // Closing reports late write errors (network file systems above all).
  void Close() {
    const int result = close(fd_);
    fd_ = -1;
    if (result != 0) SaveFailed(path_, errno);
  }

  // Through /proc any user may give the unnamed file a name; without /proc
  // only a privileged one can, by the descriptor itself.
  bool LinkUnnamedAs(const std::string& name) const {
    const std::string self = "/proc/self/fd/" + std::to_string(fd_);
    if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
    if (errno != ENOENT) return false;
    return linkat(fd_, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0;
  }

  std::string path_;  // as the user named it, for the messages
  std::string name_;  // the hidden name, while the file has one that is not yet in place
  int fd_ = -1;
};

// The new file takes the old one's owner and group, then its permissions
// (in this order: a change of owner clears the set-user-ID bits), so a
// private file stays private and its owner can still write it.
void KeepOwnerAndPermissions(int fd, const struct stat& existing, const std::string& path) {
  struct stat created {};
  if (fstat(fd, &created) != 0) SaveFailed(path, errno);
  if ((created.st_uid != existing.st_uid || created.st_gid != existing.st_gid) &&
      fchown(fd, existing.st_uid, existing.st_gid) != 0) {
    SaveRefused(path, "новому файлу нельзя дать владельца и группу прежнего (" + SystemReason(errno) + ")");
  }
  if (fchmod(fd, existing.st_mode & 0777) != 0) SaveFailed(path, errno);
}

void WriteAll(int fd, std::string_view bytes, const std::string& path) {
  for (std::size_t written = 0; written < bytes.size();) {
    const ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      SaveFailed(path, errno);
    }
    written += static_cast<std::size_t>(n);
  }
}

void RefuseForbiddenCells(const CellTable& table, const std::string& path) {
  for (int row = 0; row < table.rowCount(); ++row) {
    for (int column = 0; column < table.columnCount(); ++column) {
      if (const auto found = FindForbiddenCharacter(table.cell(column, row))) {
        SaveRefused(path, "в строке " + std::to_string(row) + ", столбце " + std::to_string(column + 1) +
                              " таблицы " + DescribeForbiddenCharacter(found->codePoint));
      }
    }
  }
}

}  // namespace

void WriteFileReplacing(const std::string& path, std::string_view bytes, TemporaryFileKind kind) {
  const SaveTarget target = FindSaveTarget(path);
  // The rename needs only the folder's permission; a file its owner made
  // read-only is refused as a plain write would refuse it.
  if (target.replacing && faccessat(AT_FDCWD, target.path.c_str(), W_OK, AT_EACCESS) != 0)
    SaveFailed(path, errno);

  const std::string folder = FolderOf(target.path);
  NewFile file(folder, path, kind);
  if (target.replacing) KeepOwnerAndPermissions(file.fd(), target.existing, path);
  WriteAll(file.fd(), bytes, path);
  if (fsync(file.fd()) != 0) SaveFailed(path, errno);
  file.PutInPlace(target.path, folder, target.replacing);
  RemoveLeftoversOfKilledSaves(folder);

  // The new name reaches the disk with the folder's entry; a folder that
  // cannot be synced does not undo a save that has already happened.
  const int folderFd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd >= 0) {
    fsync(folderFd);
    close(folderFd);
  }
}

std::string ReadFileLimited(const std::string& path, std::size_t maxBytes) {
  // Opening a pipe or a device could wait for a writer or set a device off:
  // only a regular file is opened at all, and the descriptor is checked again
  // in case the name changed in between.
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) OpenFailed(path, errno);
  if (S_ISDIR(info.st_mode)) OpenFailed(path, EISDIR);
  if (!S_ISREG(info.st_mode)) OpenRefused(path, NotARegularFile(info.st_mode));
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) OpenFailed(path, errno);
  struct Closer {
    int fd;
    ~Closer() { close(fd); }
  } closer{fd};
  if (fstat(fd, &info) != 0) OpenFailed(path, errno);
  if (S_ISDIR(info.st_mode)) OpenFailed(path, EISDIR);
  if (!S_ISREG(info.st_mode)) OpenRefused(path, NotARegularFile(info.st_mode));
  const auto size = static_cast<std::size_t>(info.st_size);
  if (size > maxBytes) {
    throw EFileError("Файл «" + path + "» слишком велик для таблицы измерений: больше " +
                     std::to_string(maxBytes) + " байт");
  }

  // Only the size the file has now is read. The system's own files (/proc,
  // where a read may never end or may take the kernel's log away) give their
  // size as 0, so nothing of them is read; and what would block ends the
  // read with an error instead, the descriptor being non-blocking.
  std::string bytes(size, '\0');
  for (std::size_t done = 0; done < size;) {
    const ssize_t n = read(fd, bytes.data() + done, size - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      OpenFailed(path, errno);
    }
    if (n == 0) {
      bytes.resize(done);  // the file shrank while it was read
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  return bytes;
}

void SaveTableFile(const CellTable& table, const std::string& path) {
  RefuseForbiddenCells(table, path);
  const std::string csv = TableToCsv(table);
  // Open would refuse the file, so it is not written at all.
  if (csv.size() > kMaxTableFileBytes) {
    SaveRefused(path, "таблица заняла бы в нём " + std::to_string(csv.size()) +
                          " байт, а файл таблицы измерений открывается, только если в нём не больше " +
                          std::to_string(kMaxTableFileBytes) + " байт");
  }
  WriteFileReplacing(path, csv);
}

void LoadTableFile(const std::string& path, CellTable& table) {
  CsvToTable(ReadFileLimited(path, kMaxTableFileBytes), path, table);
}
