#include "platform/PosixFileStore.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <memory>
#include <string>
#include <utility>

namespace {

std::string systemError(const std::string& path, int error) {
  return path + ": " + std::strerror(error);
}

// Closes the descriptor when it goes out of scope, keeping errno intact so
// the caller can still report the failure that made it leave early.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : m_fd(fd) {}
  ~FileDescriptor() { reset(); }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  int get() const { return m_fd; }
  // Closes now and reports whether the close succeeded (it can surface a
  // delayed write error).
  bool close() {
    const int fd = m_fd;
    m_fd = -1;
    return fd < 0 || ::close(fd) == 0;
  }

 private:
  void reset() {
    if (m_fd < 0) return;
    const int saved = errno;
    ::close(m_fd);
    errno = saved;
    m_fd = -1;
  }
  int m_fd;
};

bool writeAll(int fd, std::string_view bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

std::string directoryOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Creates a fresh temporary file beside `path`. open() with O_EXCL rather
// than mkstemp() so the new file gets the usual 0666 & ~umask permissions.
int createTemporary(const std::string& path, std::string& tempPath) {
  static unsigned counter = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    tempPath = path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
    const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// The file a save replaces: `path` itself or, when it is a symbolic link,
// the file at the end of the link and of any links it leads on to (a
// relative target counts from the link's own folder). Returns 0, or the
// errno of a link that cannot be followed.
int finalTarget(const std::string& path, std::string& target) {
  constexpr int kMostLinks = 40;  // as the system's own limit
  target = path;
  for (int hop = 0; hop < kMostLinks; ++hop) {
    struct stat info {};
    if (::lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return 0;
    std::string link(PATH_MAX, '\0');
    const ssize_t n = ::readlink(target.c_str(), link.data(), link.size());
    if (n <= 0) return n < 0 ? errno : ENOENT;
    link.resize(static_cast<size_t>(n));
    const size_t slash = target.rfind('/');
    target = link.front() == '/' || slash == std::string::npos ? link : target.substr(0, slash + 1) + link;
  }
  return ELOOP;
}

// The log file: appends straight to the descriptor, no buffer of our own.
class PosixAppendFile : public AppendFile {
 public:
  PosixAppendFile(int fd, std::string path) : m_fd(fd), m_path(std::move(path)) {}

  FileResult append(std::string_view bytes) override {
    if (!writeAll(m_fd.get(), bytes)) return FileResult::failure(systemError(m_path, errno));
    return {};
  }

  FileResult sync() override {
    if (::fdatasync(m_fd.get()) != 0 && errno != EINVAL && errno != EROFS)
      return FileResult::failure(systemError(m_path, errno));
    return {};
  }

 private:
  FileDescriptor m_fd;
  std::string m_path;
};

}  // namespace

bool PosixFileStore::exists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

FileRead PosixFileStore::readFrom(const std::string& path, long long from, size_t atMost) {
  std::string bytes;
  FileRead file = readPiecesFrom(path, from, atMost, atMost, [&](std::string_view piece) {
    bytes.append(piece);
    return true;
  });
  if (file.status == FileRead::Status::Read) file.bytes = std::move(bytes);
  return file;
}

std::optional<long long> PosixFileStore::sizeOf(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  return static_cast<long long>(info.st_size);
}

FileRead PosixFileStore::readPiecesFrom(const std::string& path, long long from, size_t pieceSize,
                                        size_t atMost, const std::function<bool(std::string_view)>& take) {
  // Without O_NONBLOCK, opening a FIFO waits for a writer that may never come.
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (fd.get() < 0) {
    const int error = errno;
    // A link whose target is gone (a folder on an unmounted disk) is not a
    // missing file: a fresh file must not take the link's place.
    struct stat link {};
    if (error == ENOENT && ::lstat(path.c_str(), &link) != 0) return {FileRead::Status::Missing, {}, {}};
    return {FileRead::Status::Failed, {}, systemError(path, error)};
  }

  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) return {FileRead::Status::Failed, {}, systemError(path, errno)};
  // A FIFO, socket or device holds no saved data: reading it would take
  // whatever happens to come, or nothing, for the file's content. A folder
  // reports itself at the read below.
  if (!S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode))
    return {FileRead::Status::Failed, {}, path + ": " + kNotARegularFile};
  if (from > 0 && ::lseek(fd.get(), static_cast<off_t>(from), SEEK_SET) < 0)
    return {FileRead::Status::Failed, {}, systemError(path, errno)};

  std::string buffer(std::min(std::max<size_t>(pieceSize, 1), atMost), '\0');
  size_t done = 0;
  while (done < atMost) {
    const size_t want = std::min(buffer.size(), atMost - done);
    size_t filled = 0;
    bool end = false;
    while (filled < want) {
      const ssize_t n = ::read(fd.get(), buffer.data() + filled, want - filled);
      if (n < 0) {
        if (errno == EINTR) continue;
        return {FileRead::Status::Failed, {}, systemError(path, errno)};
      }
      if (n == 0) {
        end = true;
        break;
      }
      filled += static_cast<size_t>(n);
    }
    done += filled;
    if (filled > 0 && !take(std::string_view(buffer.data(), filled))) break;
    if (end) break;
  }
  return {FileRead::Status::Read, {}, {}};
}

FileResult PosixFileStore::replace(const std::string& path, std::span<const std::string_view> pieces,
                                   const std::string& keptSuffix) {
  std::string target;
  if (const int error = finalTarget(path, target); error != 0)
    return FileResult::failure(systemError(path, error));
  struct stat old {};
  const bool present = ::lstat(target.c_str(), &old) == 0;
  if (!present && errno != ENOENT) return FileResult::failure(systemError(path, errno));
  // A link whose file is not there (a shared folder not mounted) is no
  // place to make one.
  if (!present && target != path)
    return FileResult::failure(systemError(path, ENOENT) + " (link to " + target + ")");
  if (present && S_ISDIR(old.st_mode)) return FileResult::failure(systemError(path, EISDIR));
  if (present && !S_ISREG(old.st_mode)) return FileResult::failure(path + ": " + kNotARegularFile);

  std::string tempPath;
  FileDescriptor fd(createTemporary(target, tempPath));
  if (fd.get() < 0) return FileResult::failure(systemError(path, errno));

  // Any failure from here on drops the temporary file; the old file has not
  // been touched yet.
  auto fail = [&](int error) {
    fd.close();
    ::unlink(tempPath.c_str());
    return FileResult::failure(systemError(path, error));
  };

  // Keep the permissions of the file being replaced.
  if (present && ::fchmod(fd.get(), old.st_mode & 07777) != 0) return fail(errno);
  for (std::string_view piece : pieces)
    if (!writeAll(fd.get(), piece)) return fail(errno);
  if (::fsync(fd.get()) != 0 || !fd.close()) return fail(errno);

  // The old file is kept under its second name before the new one takes its
  // place. A hard link keeps it without a moment in which the file is
  // missing; where the file system has none, it is renamed instead.
  const std::string kept = present && !keptSuffix.empty() ? target + keptSuffix : std::string();
  bool keptByRename = false;
  if (!kept.empty() && ::link(target.c_str(), kept.c_str()) != 0) {
    if (::rename(target.c_str(), kept.c_str()) != 0) return fail(errno);
    keptByRename = true;
  }
  if (::rename(tempPath.c_str(), target.c_str()) != 0) {
    const int error = errno;
    if (keptByRename)
      ::rename(kept.c_str(), target.c_str());
    else if (!kept.empty())
      ::unlink(kept.c_str());
    return fail(error);
  }

  // Make the rename itself durable; a failure here loses nothing already written.
  FileDescriptor dir(::open(directoryOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() >= 0) ::fsync(dir.get());
  return {};
}

CreatedFile PosixFileStore::createForAppending(const std::string& path) {
  // O_NONBLOCK keeps a FIFO of that name without a reader from holding the
  // window up (it fails instead); appends themselves wait as usual.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) return {nullptr, systemError(path, errno)};
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return {std::make_unique<PosixAppendFile>(fd, path), {}};
}

FileResult PosixFileStore::makeFolder(const std::string& path) {
  if (::mkdir(path.c_str(), 0777) == 0) return {};
  const int error = errno;
  struct stat info {};
  if (error == EEXIST && ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return {};
  return FileResult::failure(systemError(path, error == EEXIST ? ENOTDIR : error));
}

FolderListing PosixFileStore::listFolder(const std::string& folder) {
  FolderListing out;
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return {false, {}, systemError(folder, errno)};
  const int dirFd = ::dirfd(dir);
  while (const dirent* entry = ::readdir(dir)) {
    struct stat info {};
    if (::fstatat(dirFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode)) continue;
    out.files.push_back({entry->d_name, static_cast<std::uint64_t>(info.st_size)});
  }
  ::closedir(dir);
  return out;
}

FileResult PosixFileStore::remove(const std::string& path) {
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) return FileResult::failure(systemError(path, errno));
  return {};
}
