#pragma once

namespace KV {
namespace KvCore {

// Access mode of a file: informs IsReadable/IsWritable only, never how the
// file is opened.
enum KvOpenModeFlag : int {
    ReadOnly = 1,
    WriteOnly = 2,
    ReadWrite = 3
};

} // namespace KvCore
} // namespace KV
