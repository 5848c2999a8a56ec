#pragma once
// The key state the widgets sample at each event (Shift for the grid and
// item views' range selection): the core's one function, under this
// library's name.

#include "kvcore/KvEvent.h"

namespace KV {
namespace KvGui {

using KvCore::IsAsyncKeyDown;

} // namespace KvGui
} // namespace KV
