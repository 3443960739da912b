// The test program's environment: EntityStore set up as the loader would, and the test
// classes registered.
#include "testkit/TestKlase.h"

#include <gtest/gtest.h>

namespace
{
class CKlase : public ::testing::Environment
{
public:
    void SetUp() override { ASSERT_TRUE(RegistrujKlase()); }
};
const auto* kKlase = ::testing::AddGlobalTestEnvironment(new CKlase);
} // namespace
