#include "messages/refusal.h"

#include <gtest/gtest.h>

#include <set>

namespace jelk {
namespace {

TEST(RefusalText, EveryRefusalHasItsOwnText) {
  EXPECT_EQ(RefusalText(Refusal::kNone), u"");
  std::set<TextView> texts;
  for (std::size_t k = 1; k < kRefusalCount; ++k) {
    const auto refusal = static_cast<Refusal>(k);
    const TextView text = RefusalText(refusal);
    EXPECT_FALSE(text.empty()) << k;
    // One neighbour rule is worded as the one before it.
    if (refusal != Refusal::kParenthesisLeftOfClosing) {
      EXPECT_TRUE(texts.insert(text).second) << k;
    }
  }
  EXPECT_EQ(RefusalText(Refusal::kParenthesisLeftOfClosing),
            RefusalText(Refusal::kParenthesisLeftOfOpening));
  EXPECT_EQ(RefusalText(Refusal::kSmallestPlaceTooLarge),
            u"Minstearten valgt for tilnærmingen er for stor.");
}

}  // namespace
}  // namespace jelk
