#include "os/Float.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace FloatTests
{
TEST(FloatTest, ClassesIncludingSignallingNaNs)
{
    struct
    {
        double x;
        int fpClass;
    } const kCases[] = {
        {std::numeric_limits<double>::signaling_NaN(), _FPCLASS_SNAN},
        {std::numeric_limits<double>::quiet_NaN(), _FPCLASS_QNAN},
        {-INFINITY, _FPCLASS_NINF},
        {-1.0, _FPCLASS_NN},
        {-5e-324, _FPCLASS_ND},
        {-0.0, _FPCLASS_NZ},
        {0.0, _FPCLASS_PZ},
        {5e-324, _FPCLASS_PD},
        {1.0, _FPCLASS_PN},
        {INFINITY, _FPCLASS_PINF},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(c.fpClass, _fpclass(c.x)) << c.x;
}

} // namespace FloatTests
