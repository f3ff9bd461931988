// The runs of a text as texts, for tests that state runs as they read: the
// runs of the characters of a set (RunsOf) or of the other characters
// (RunsOutside), and how many of the latter there are.
#pragma once

#include <cstddef>
#include <vector>

#include "text/text.h"

namespace jelk {

std::vector<Text> RunsOf(TextView set, TextView t);
std::vector<Text> RunsOutside(TextView set, TextView t);
std::size_t CountRunsOutside(TextView set, TextView t);

}  // namespace jelk
