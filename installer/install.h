// Zodezidivo's work: the files it carries, found by name, written beside it.
#pragma once

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace zodezidivo {

// A file carried inside the installer, known by its resource name.
struct Resource {
  std::string_view name;
  std::span<const std::byte> bytes;
};

// The resource of that name, compared without regard to case, or nullptr.
const Resource* FindResource(std::span<const Resource> resources, std::string_view name);

// Writes the bytes to a new file beside path and renames it over path only
// when it is complete, so that path holds either its old or its new contents.
// Gives the message for the user, or the empty text when the file is written.
std::string WriteFileWhole(const std::filesystem::path& path, std::span<const std::byte> bytes,
                           std::filesystem::perms perms);

// Writes FORSKRIFT as "Jelk.exe" and BRUKARAVTALE as "Brukeravtale.txt" into
// the directory, in that order, and stops at the first failure. Gives the
// message for the user, or the empty text when both are written.
std::string Install(std::span<const Resource> resources, const std::filesystem::path& directory);

}  // namespace zodezidivo
