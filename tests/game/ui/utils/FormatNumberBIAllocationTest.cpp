// The amount label is drawn for every visible amount on every income tick: it must not touch the heap
// beyond a string short enough to live inside std::string itself.
#include <gtest/gtest.h>

#include <string>

#include "game/ui/utils/Utils.h"
#include "support/AllocationCounter.h"

TEST(Utils, FormatNumberBIAllocatesNothingForAmountsWithinTheUnitTable) {
    using Quellin::util::Utils;
    const std::string texts[] = {"0",
                                 "999",
                                 "1234567",
                                 "18446744073709551615",
                                 "-123456789012345678901234567",
                                 "999999" + std::string(150, '9')};
    for (const std::string& text : texts) {
        const T_BigInteger value(text, 10);
        const long before = testsupport::HeapAllocations();
        const std::string label = Utils::formatNumberBI(value);
        EXPECT_EQ(testsupport::HeapAllocations(), before) << text << " -> " << label;
    }
}
