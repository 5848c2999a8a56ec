#pragma once
// Whole-window pictures compared exactly with a reference PNG: rendering is
// deterministic, so any difference is a change of what the window shows.
// On a difference, or when the reference is missing, the new picture is
// written beside it as <name>.new.png, to be looked at and, when it is
// right, renamed over the reference.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace kvtest {

// Pixels are 0x00RRGGBB, row by row, as kvp::testing::ReadWindowPixels
// gives them.
::testing::AssertionResult MatchesPicture(const std::vector<uint32_t>& arrPixels, int intWidth, int intHeight,
                                          const std::string& strReference);

} // namespace kvtest
