// The character sets of the equation notation, shared by the checks, the
// working form and everything that reads it.
#pragma once

#include "text/character_runs.h"
#include "text/text.h"

namespace jelk {

// The digit alphabet, the point and the letters that stand for unknowns.
inline constexpr TextView kNumberCharacters = u"0123456789ABCDEFGHK.xyz";
inline constexpr CharacterSet kNumberCharacterSet{kNumberCharacters};
inline constexpr TextView kOperationSigns = u"+-·:/\\";
inline constexpr CharacterSet kOperationSignSet{kOperationSigns};
inline constexpr TextView kOperationSignsWithEquals = u"+-·:/\\=";
inline constexpr TextView kSigns = u"+-";
// The base of every place value: the digit symbol of ten.
inline constexpr TextView kBaseSymbol = u"A";

}  // namespace jelk
