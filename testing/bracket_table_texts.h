// The bracket table as a cell list text: column 1 the layer, column 2 the
// position of each bracket; and the groups of a layer handed out from left to
// right. Only tests use them; the core reads FindBrackets and PairBrackets.
#pragma once

#include "text/text.h"

namespace jelk {

Text BracketTable(TextView pair, TextView t);
Text GroupAtLayer(const Text& t, const Text& table, const Text& layer);
Text DropGroupAtLayer(const Text& table, const Text& layer);

}  // namespace jelk
