// The two files built into Zodezidivo.
#pragma once

#include <array>

#include "installer/install.h"

namespace zodezidivo {

// FORSKRIFT, the Jelk program, and BRUKARAVTALE, the user agreement in
// Windows-1252, byte for byte as they stood when Zodezidivo was built.
std::array<Resource, 2> EmbeddedResources();

}  // namespace zodezidivo
