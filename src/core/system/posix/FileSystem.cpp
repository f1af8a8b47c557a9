// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "core/system/FileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <random>
#include <vector>

namespace {

using Kind = FileProblem::Kind;

[[noreturn]] void Failed(const FileFailure& failure, int error) { failure.Fail({Kind::SystemError, error}); }

[[noreturn]] void Refused(const FileFailure& failure, Kind kind) { failure.Fail({kind}); }

// What a name that is there, but is not a folder or a regular file, is.
Kind NonRegularKind(mode_t mode) {
  if (S_ISFIFO(mode)) return Kind::NamedPipe;
  if (S_ISSOCK(mode)) return Kind::Socket;
  if (S_ISCHR(mode)) return Kind::CharacterDevice;
  if (S_ISBLK(mode)) return Kind::BlockDevice;
  return Kind::OtherNonRegularFile;
}

// A folder is the system's own refusal; anything else not regular is ours.
void RefuseUnlessRegular(mode_t mode, const FileFailure& failure) {
  if (S_ISDIR(mode)) Failed(failure, EISDIR);
  if (!S_ISREG(mode)) Refused(failure, NonRegularKind(mode));
}

std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// The file a write replaces: the name itself, or the regular file a symbolic
// link points to (renaming over the link would put a file in its place and
// leave the linked file as it was), and what is there now, if anything.
struct ReplaceTarget {
  std::string path;
  bool replacing = false;
  struct stat existing {};
};

ReplaceTarget FindReplaceTarget(const std::string& path, const FileFailure& failure) {
  ReplaceTarget target{path};
  struct stat name {};
  if (lstat(path.c_str(), &name) != 0) {
    if (errno == ENOENT) return target;  // a new file; a missing folder is found when it is created
    Failed(failure, errno);
  }
  if (S_ISLNK(name.st_mode)) {
    if (stat(path.c_str(), &target.existing) != 0) {
      if (errno == ENOENT) Refused(failure, Kind::DanglingLink);
      if (errno == ELOOP) Refused(failure, Kind::LinkLoop);
      Failed(failure, errno);
    }
    char* resolved = realpath(path.c_str(), nullptr);
    if (resolved == nullptr) Failed(failure, errno);
    target.path = resolved;
    std::free(resolved);
  } else {
    target.existing = name;
  }
  RefuseUnlessRegular(target.existing.st_mode, failure);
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
  NewFile(const std::string& folder, TemporaryFile temporary, const FileFailure& failure)
      : failure_(failure) {
    if (temporary == TemporaryFile::UnnamedWherePossible) {
      fd_ = open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
      if (fd_ >= 0) return;
      // These say the file system has no unnamed files; anything else is a real failure.
      if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) Failed(failure_, errno);
    }
    for (int attempt = 0; fd_ < 0; ++attempt) {
      name_ = HiddenNameIn(folder);
      // O_EXCL makes the name ours alone; the mode goes through the umask like any new file's.
      fd_ = open(name_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd_ < 0 && (errno != EEXIST || attempt >= kNameAttempts)) {
        name_.clear();
        Failed(failure_, errno);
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
      if (!replacing && errno != EEXIST) Failed(failure_, errno);
      for (int attempt = 0; name_.empty(); ++attempt) {
        const std::string name = HiddenNameIn(folder);
        if (LinkUnnamedAs(name)) {
          name_ = name;
        } else if (errno != EEXIST || attempt >= kNameAttempts) {
          Failed(failure_, errno);
        }
      }
    }
    Close();
    if (rename(name_.c_str(), target.c_str()) != 0) Failed(failure_, errno);
    name_.clear();
  }

 private:
  // Closing reports late write errors (network file systems above all).
  void Close() {
    const int result = close(fd_);
    fd_ = -1;
    if (result != 0) Failed(failure_, errno);
  }

  // Through /proc any user may give the unnamed file a name; without /proc
  // only a privileged one can, by the descriptor itself.
  bool LinkUnnamedAs(const std::string& name) const {
    const std::string self = "/proc/self/fd/" + std::to_string(fd_);
    if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
    if (errno != ENOENT) return false;
    return linkat(fd_, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0;
  }

  const FileFailure& failure_;
  std::string name_;  // the hidden name, while the file has one that is not yet in place
  int fd_ = -1;
};

// The new file takes the old one's owner and group, then its permissions
// (in this order: a change of owner clears the set-user-ID bits), so a
// private file stays private and its owner can still write it.
void KeepOwnerAndPermissions(int fd, const struct stat& existing, const FileFailure& failure) {
  struct stat created {};
  if (fstat(fd, &created) != 0) Failed(failure, errno);
  if ((created.st_uid != existing.st_uid || created.st_gid != existing.st_gid) &&
      fchown(fd, existing.st_uid, existing.st_gid) != 0) {
    failure.Fail({Kind::OwnerNotKept, errno});
  }
  if (fchmod(fd, existing.st_mode & 0777) != 0) Failed(failure, errno);
}

void WriteAll(int fd, std::string_view bytes, const FileFailure& failure) {
  for (std::size_t written = 0; written < bytes.size();) {
    const ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      Failed(failure, errno);
    }
    written += static_cast<std::size_t>(n);
  }
}

}  // namespace

void ReplaceFileSafely(const std::string& path, std::string_view bytes, TemporaryFile temporary,
                       const FileFailure& failure) {
  const ReplaceTarget target = FindReplaceTarget(path, failure);
  // The rename needs only the folder's permission; a file its owner made
  // read-only is refused as a plain write would refuse it.
  if (target.replacing && faccessat(AT_FDCWD, target.path.c_str(), W_OK, AT_EACCESS) != 0)
    Failed(failure, errno);

  const std::string folder = FolderOf(target.path);
  NewFile file(folder, temporary, failure);
  if (target.replacing) KeepOwnerAndPermissions(file.fd(), target.existing, failure);
  WriteAll(file.fd(), bytes, failure);
  if (fsync(file.fd()) != 0) Failed(failure, errno);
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

std::string ReadRegularFile(const std::string& path, std::size_t maxBytes, const FileFailure& failure) {
  // Opening a pipe or a device could wait for a writer or set a device off:
  // only a regular file is opened at all, and the descriptor is checked again
  // in case the name changed in between.
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) Failed(failure, errno);
  RefuseUnlessRegular(info.st_mode, failure);
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) Failed(failure, errno);
  struct Closer {
    int fd;
    ~Closer() { close(fd); }
  } closer{fd};
  if (fstat(fd, &info) != 0) Failed(failure, errno);
  RefuseUnlessRegular(info.st_mode, failure);
  const auto size = static_cast<std::size_t>(info.st_size);
  if (size > maxBytes) Refused(failure, Kind::TooLarge);

  // Only the size the file has now is read. The system's own files (/proc,
  // where a read may never end or may take the kernel's log away) give their
  // size as 0, so nothing of them is read; and what would block ends the
  // read with an error instead, the descriptor being non-blocking.
  std::string bytes(size, '\0');
  for (std::size_t done = 0; done < size;) {
    const ssize_t n = read(fd, bytes.data() + done, size - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      Failed(failure, errno);
    }
    if (n == 0) {
      bytes.resize(done);  // the file shrank while it was read
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  return bytes;
}

bool SameFile(const std::string& first, const std::string& second) {
  struct stat firstFile {};
  struct stat secondFile {};
  if (stat(first.c_str(), &firstFile) != 0 || stat(second.c_str(), &secondFile) != 0) return false;
  return firstFile.st_dev == secondFile.st_dev && firstFile.st_ino == secondFile.st_ino;
}

std::string TemporaryFolder() {
  const char* chosen = std::getenv("TMPDIR");
  struct stat info {};
  if (chosen != nullptr && chosen[0] == '/' && stat(chosen, &info) == 0 && S_ISDIR(info.st_mode))
    return chosen;
  return "/tmp";
}

std::string MakePrivateFolder(const std::string& parent, std::string_view namePrefix,
                              const FileFailure& failure) {
  std::string pattern = parent + "/" + std::string(namePrefix) + "XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  // mkdtemp makes it with mode 0700.
  if (mkdtemp(name.data()) == nullptr) Failed(failure, errno);
  return name.data();
}

bool IsFolder(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::vector<std::string> FileNamesInFolder(const std::string& path, const FileFailure& failure) {
  DIR* folder = opendir(path.c_str());
  if (folder == nullptr) Failed(failure, errno);
  struct Closed {
    DIR* folder;
    ~Closed() { closedir(folder); }
  } closed{folder};
  std::vector<std::string> names;
  errno = 0;
  while (const dirent* entry = readdir(folder)) {
    const std::string name = entry->d_name;
    if (name != "." && name != ".." && !IsFolder(PathInFolder(path, name))) names.push_back(name);
    errno = 0;
  }
  if (errno != 0) Failed(failure, errno);
  return names;
}

std::string PathInFolder(const std::string& folder, const std::string& name) {
  if (folder.empty() || folder.back() == '/') return folder + name;
  return folder + "/" + name;
}
