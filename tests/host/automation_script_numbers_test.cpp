/*
 * Checks that formatMs and parseMs undo each other. Each value is written in plain decimal, so
 * 1e-7 becomes 0.0000001. It is written with digits enough to read back the same double, as 0.1 +
 * 0.2 becomes 0.30000000000000004. The text must parse back to exactly that value.
 */
#include "host/automation/script_numbers.h"

#include <gtest/gtest.h>

#include <string>

namespace twinnel::host {
namespace {

struct NumberCase {
  double ms;
  std::string text;
};

class AutomationScriptNumber : public ::testing::TestWithParam<NumberCase> {};

TEST_P(AutomationScriptNumber, IsWrittenPlainlyAndReadsBackExactly) {
  EXPECT_EQ(formatMs(GetParam().ms), GetParam().text);
  // Exact equality is intended: the value must come back unchanged, not merely close.
  EXPECT_EQ(parseMs(GetParam().text), GetParam().ms);
}

INSTANTIATE_TEST_SUITE_P(AutomationValues, AutomationScriptNumber,
                         ::testing::Values(NumberCase{0, "0"}, NumberCase{100000, "100000"},
                                         NumberCase{0.1, "0.1"}, NumberCase{1000.0 / 60.0, "16.666666666666668"},
                                         NumberCase{0.1 + 0.2, "0.30000000000000004"},
                                         NumberCase{1e-7, "0.0000001"}, NumberCase{86400000.125, "86400000.125"}));

}  // namespace
}  // namespace twinnel::host
