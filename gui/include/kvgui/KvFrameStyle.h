#pragma once

namespace KV {
namespace KvGui {

// Which border a frame paints. Only these values draw one; every other
// value paints the background, bitmap and caption without a border.
enum KvFrameStyle : int {
    // One rectangle in the widget pen.
    FrameSingle = 0,
    // Two rectangles, the outer one lighter.
    FrameOuterLight = 2,
    // Two rectangles, the inner one lighter.
    FrameInnerLight = 4
};

} // namespace KvGui
} // namespace KV
