#pragma once

namespace KV {
namespace KvGui {

// When a scroll area would show a bar. Stored and copied only: the scroll
// area always shows both bars.
enum KvScrollBarPolicy : int {
    ScrollBarAsNeeded = 0,
    ScrollBarAlwaysOff = 1,
    ScrollBarAlwaysOn = 2
};

} // namespace KvGui
} // namespace KV
