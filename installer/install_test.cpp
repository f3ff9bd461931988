/*
 * Checks the lookup by name and Install's answer to a missing resource, using tiny byte arrays in
 * place of the embedded files. The lookup runs through a table of names, near misses included. The
 * Install test works in a scratch directory of its own and removes it at the end.
 */
#include "installer/install.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <array>

namespace zodezidivo {
namespace {

namespace fs = std::filesystem;

constexpr std::array<std::byte, 3> kProgram{std::byte{0x7f}, std::byte{'E'}, std::byte{0}};
constexpr std::array<std::byte, 2> kAgreement{std::byte{0xf8}, std::byte{'\n'}};

TEST(FindResource, ComparesNamesWithoutRegardToCase) {
  const std::array<Resource, 2> resources{{{"FORSKRIFT", kProgram}, {"BRUKARAVTALE", kAgreement}}};
  const struct {
    std::string_view asked;
    const Resource* found;
  } cases[] = {
      {"forskrift", &resources[0]},
      {"FORSKRIFT", &resources[0]},
      {"ForSkrift", &resources[0]},
      {"brukaravtale", &resources[1]},
      {"forskrif", nullptr},
      {"forskrifter", nullptr},
      {"", nullptr},
      {"brukeravtale", nullptr},
  };
  for (const auto& c : cases) {
    // Compares pointers, so a hit must be the element of resources itself, not an equal copy.
    EXPECT_EQ(FindResource(resources, c.asked), c.found) << c.asked;
  }
}

TEST(Install, AMissingResourceIsNamedAndNothingIsWritten) {
  std::string directory = (fs::temp_directory_path() / "zodezidivo-XXXXXX").string();
  ASSERT_NE(mkdtemp(directory.data()), nullptr);
  // Install asks for "forskrift" first, so it stops before the resource that is present gets
  // written.
  const std::array<Resource, 1> resources{{{"BRUKARAVTALE", kAgreement}}};

  EXPECT_EQ(Install(resources, directory), "Zodezidivo mangler ressursen «forskrift».");
  EXPECT_TRUE(fs::is_empty(directory));
  fs::remove_all(directory);
}

}  // namespace
}  // namespace zodezidivo
