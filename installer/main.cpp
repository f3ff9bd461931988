// Zodezidivo: writes "Jelk.exe" and "Brukeravtale.txt" beside its own
// executable and ends; it says something only when that fails.
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

#include "installer/install.h"
#include "installer/resources.h"

int main() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  const std::string message =
      error ? "Zodezidivo finner ikke sin egen mappe: " + error.message()
            : zodezidivo::Install(zodezidivo::EmbeddedResources(), self.parent_path());
  if (message.empty()) return 0;
  std::cerr << message << '\n';
  return 1;
}
