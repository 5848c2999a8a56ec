#include "KvFileDialogRun.h"

#include <cstring>
#include <vector>

namespace KV {
namespace KvGui {

namespace {

constexpr DWORD kFileBufferSize = 512;

} // namespace

void AppendFileFilter(std::string& strFilter, const std::string& strName, const std::string& strExtension)
{
    strFilter += strName;
    strFilter += '\0';
    strFilter += "*.";
    strFilter += strExtension;
    strFilter += '\0';
}

bool RunFileDialog(OPENFILENAMEA& objBlock, const std::string& strFilter, const char* szTitle, DWORD uintFlags,
                   bool blnSave, std::string& strPath)
{
    std::vector<char> arrFile(kFileBufferSize, '\0');
    std::memset(&objBlock, 0, sizeof objBlock);
    objBlock.lStructSize = OPENFILENAME_SIZE_32BIT;
    objBlock.hwndOwner = nullptr;
    // The string's own terminator closes the list with a second NUL.
    objBlock.lpstrFilter = strFilter.c_str();
    objBlock.nFilterIndex = 1;
    objBlock.lpstrFile = arrFile.data();
    objBlock.nMaxFile = kFileBufferSize;
    objBlock.lpstrTitle = szTitle;
    objBlock.Flags = uintFlags;
    const BOOL blnChosen = blnSave ? GetSaveFileNameA(&objBlock) : GetOpenFileNameA(&objBlock);
    objBlock.lpstrFile = nullptr;
    objBlock.lpstrFilter = nullptr;
    if (!blnChosen)
        return false;
    // The buffer holds a terminated path; a full one without a NUL is cut.
    strPath.assign(arrFile.data(), strnlen(arrFile.data(), arrFile.size()));
    return true;
}

} // namespace KvGui
} // namespace KV
