// Linked into every test program that drives the simulated programmers: the
// program fails when the library sent any of them a command that breaks the
// report format, whatever the test itself checked.
#include <kestrix/sim_control.h>

#include <gtest/gtest.h>

namespace {

class MalformedCommandCheck : public ::testing::Environment {
public:
    void TearDown() override
    {
        EXPECT_EQ(kestrixSimMalformedCommandCount(), 0)
            << "the library sent commands that break the report format";
    }
};

[[maybe_unused]] ::testing::Environment* const check =
    ::testing::AddGlobalTestEnvironment(new MalformedCommandCheck);

}  // namespace
