#include "messages/refusal.h"

#include <gtest/gtest.h>

#include <set>

namespace jelk {
namespace {

TEST(RefusalText, EveryRefusalHasItsOwnText) {
  std::set<TextView> texts;
  for (std::size_t k = 0; k < kRefusalCount; ++k) {
    const TextView text = RefusalText(static_cast<Refusal>(k));
    EXPECT_FALSE(text.empty()) << k;
    EXPECT_TRUE(texts.insert(text).second) << k;
  }
  EXPECT_EQ(RefusalText(Refusal::kSmallestPlaceTooLarge),
            u"Minstearten valgt for tilnærmingen er for stor.");
}

}  // namespace
}  // namespace jelk
