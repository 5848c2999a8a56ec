#pragma once
// What the open and save dialogs share: the filter list's form and the
// common-dialog call.

#include <string>

#include "kvplatform/win32.h"

namespace KV {
namespace KvGui {

// Appends "name\0*.extension\0" to the filter list.
void AppendFileFilter(std::string& strFilter, const std::string& strName, const std::string& strExtension);

// Clears and fills the block (88 bytes as the 32-bit block counts, no owner,
// the filter list, the first filter, a 512-character buffer of the call
// starting empty, the title and the flags), runs the open or the save
// dialog on the calling thread and gives the chosen path. True when the
// user chose; the block's file and filter pointers are null afterwards.
bool RunFileDialog(OPENFILENAMEA& objBlock, const std::string& strFilter, const char* szTitle, DWORD uintFlags,
                   bool blnSave, std::string& strPath);

} // namespace KvGui
} // namespace KV
