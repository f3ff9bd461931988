/*
 * Puts the carried files on disk, each through a temporary file in the target directory. Install
 * walks kInstalledFiles, takes the bytes from FindResource and hands them to WriteFileWhole, which
 * sends them through WriteAll. An error travels up first as an errno and then as a finished
 * message.
 */
#include "installer/install.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <system_error>

namespace zodezidivo {
namespace {

namespace fs = std::filesystem;

struct InstalledFile {
  std::string_view resource;
  std::string_view fileName;
  fs::perms perms;
};

constexpr InstalledFile kInstalledFiles[] = {
    {"forskrift", "Jelk.exe", fs::perms(0755)},
    {"brukaravtale", "Brukeravtale.txt", fs::perms(0644)},
};

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

std::string WriteFailure(const fs::path& path, int error) {
  return "Kunne ikke skrive «" + path.string() + "»: " + std::generic_category().message(error);
}

// Writes every byte, going on after short writes; gives errno or 0.
int WriteAll(int fd, std::span<const std::byte> bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    // Nothing was written, so bytes is unchanged and the same stretch is tried again.
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return errno;
    bytes = bytes.subspan(std::size_t(written));
  }
  return 0;
}

}  // namespace

const Resource* FindResource(std::span<const Resource> resources, std::string_view name) {
  const auto same = [name](const Resource& r) {
    return std::ranges::equal(r.name, name, {}, LowerAscii, LowerAscii);
  };
  const auto found = std::ranges::find_if(resources, same);
  return found == resources.end() ? nullptr : &*found;
}

std::string WriteFileWhole(const fs::path& path, std::span<const std::byte> bytes,
                           fs::perms perms) {
  // For "/a/Jelk.exe" this is "/a/.Jelk.exe.XXXXXX": rename cannot cross file systems, so the
  // temporary file must lie in the same directory.
  std::string temporary =
      (path.parent_path() / ("." + path.filename().string() + ".XXXXXX")).string();
  // mkstemp fills in the X's in place, so temporary then holds the real name for rename and
  // unlink.
  const int fd = mkstemp(temporary.data());
  if (fd < 0) return WriteFailure(path, errno);
  int error = WriteAll(fd, bytes);
  // mkstemp makes the file private to its owner; fchmod sets the wanted mode whatever the umask.
  if (error == 0 && fchmod(fd, mode_t(perms)) != 0) error = errno;
  // Flushing before the rename keeps a crash from leaving the name on contents that never reached
  // the disk.
  if (error == 0 && fsync(fd) != 0) error = errno;
  // Closes after a failure too, but the first error is the one kept.
  if (close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && std::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
  if (error == 0) return {};
  unlink(temporary.c_str());
  return WriteFailure(path, error);
}

std::string Install(std::span<const Resource> resources, const fs::path& directory) {
  for (const InstalledFile& file : kInstalledFiles) {
    // Looked up only when its turn comes, so a missing second resource is noticed after "Jelk.exe"
    // is already in place.
    const Resource* resource = FindResource(resources, file.resource);
    if (resource == nullptr) {
      return "Zodezidivo mangler ressursen «" + std::string(file.resource) + "».";
    }
    std::string message = WriteFileWhole(directory / file.fileName, resource->bytes, file.perms);
    if (!message.empty()) return message;
  }
  return {};
}

}  // namespace zodezidivo
