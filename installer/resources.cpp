#include "installer/resources.h"

// The assembler copies each file into the read-only data between two labels.
// The build passes the paths and compiles this file again when a file changes,
// since the compiler's own dependency list does not see .incbin.
#define ZODEZIDIVO_EMBED(label, file)                                                      \
  asm(".pushsection .rodata\n.balign 16\n" #label "_begin:\n.incbin \"" file "\"\n" #label \
      "_end:\n.popsection\n");                                                             \
  extern "C" const std::byte label##_begin[];                                              \
  extern "C" const std::byte label##_end[]

ZODEZIDIVO_EMBED(zodezidivo_forskrift, ZODEZIDIVO_FORSKRIFT_FILE);
ZODEZIDIVO_EMBED(zodezidivo_brukaravtale, ZODEZIDIVO_BRUKARAVTALE_FILE);

namespace zodezidivo {

std::array<Resource, 2> EmbeddedResources() {
  return {{
      {"FORSKRIFT", {zodezidivo_forskrift_begin, zodezidivo_forskrift_end}},
      {"BRUKARAVTALE", {zodezidivo_brukaravtale_begin, zodezidivo_brukaravtale_end}},
  }};
}

}  // namespace zodezidivo
