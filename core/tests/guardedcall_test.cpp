// The library's guarded call: an exception inside becomes the failure result
// and a line in the trace file, never an exception out of the library.

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

#include "KvGuardedCall.h"
#include "kvtest/TempDir.h"

using KV::KvCore::GuardedCall;

TEST(GuardedCall, ResultsPassAndExceptionsBecomeTheFailureWithATrace)
{
    kvtest::TempDir objDir(true);
    EXPECT_EQ(GuardedCall("fine", [] { return 1; }), 1);
    EXPECT_EQ(GuardedCall("fine", [] { return 0; }), 0);
    EXPECT_EQ(objDir.read("Exceptions.txt"), "");

    EXPECT_EQ(GuardedCall("sort", []() -> int { throw std::bad_alloc(); }), -1);
    EXPECT_EQ(GuardedCall(
                  "load", []() -> int { throw std::runtime_error("bad text"); }, 0),
              0);
    EXPECT_EQ(GuardedCall("odd", []() -> int { throw 7; }), -1);
    EXPECT_EQ(objDir.read("Exceptions.txt"),
              "sort: std::bad_alloc\nload: bad text\nodd: an exception of unknown type\n");
}
