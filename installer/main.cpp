// Zodezidivo: writes "Jelk.exe" and "Brukeravtale.txt" beside its own
// executable and ends; it says something only when that fails. It takes no
// arguments: given any, it says what it would do and writes nothing, so that
// "Zodezidivo --help" never replaces files by surprise.
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

#include "installer/install.h"
#include "installer/resources.h"

namespace {

constexpr int kExitUsage = 64;

constexpr const char* kUsage =
    "Bruk: Zodezidivo\n"
    "Zodezidivo tar ingen argumenter. Startet uten argumenter skriver det programmet\n"
    "Jelk som «Jelk.exe» og brukeravtalen som «Brukeravtale.txt» i mappen der\n"
    "Zodezidivo selv ligger, og erstatter filer med de navnene der.\n"
    "Ingenting er skrevet nå.\n";

}  // namespace

int main(int argc, char**) {
  if (argc > 1) {
    std::cerr << kUsage;
    return kExitUsage;
  }
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  const std::string message =
      error ? "Zodezidivo finner ikke sin egen mappe: " + error.message()
            : zodezidivo::Install(zodezidivo::EmbeddedResources(), self.parent_path());
  if (message.empty()) return 0;
  std::cerr << message << '\n';
  return 1;
}
