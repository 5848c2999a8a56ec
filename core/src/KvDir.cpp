#include "kvcore/KvDir.h"

#include <cstring>
#include <fstream>

#include "KvFilePath.h"
#include "kvplatform/kernel.h"

namespace KV {
namespace KvCore {

KvDir::KvDir() = default;

// The listings are not copied: a copy lists its folder afresh.
KvDir::KvDir(const KvDir& objSrc) : m_strDirPath(objSrc.m_strDirPath), m_strFileName(objSrc.m_strFileName) {}

KvDir& KvDir::operator=(const KvDir& objSrc)
{
    m_strDirPath = objSrc.m_strDirPath;
    m_strFileName = objSrc.m_strFileName;
    return *this;
}

bool KvDir::operator==(const KvDir& objOther) const
{
    return m_strDirPath == objOther.m_strDirPath && m_strFileName == objOther.m_strFileName;
}

std::string KvDir::GetFilePathName() const
{
    return m_strDirPath + "\\" + m_strFileName;
}

bool KvDir::DirExists(const std::string& strPath) const
{
    return IsDirectoryPath(strPath);
}

bool KvDir::FileExists(const std::string& strPath) const
{
    if (IsDirectoryPath(strPath))
        return false;
    std::ifstream objIn(StreamPath(strPath), std::ios::in | std::ios::binary);
    return objIn.is_open();
}

std::vector<std::string> KvDir::FileList()
{
    listEntries(m_arrFiles, false);
    return m_arrFiles;
}

std::vector<std::string> KvDir::FolderList()
{
    listEntries(m_arrFolders, true);
    return m_arrFolders;
}

std::string KvDir::AtFile(unsigned int uintIndex) const
{
    return uintIndex < m_arrFiles.size() ? m_arrFiles[uintIndex] : std::string();
}

std::string KvDir::AtFolder(unsigned int uintIndex) const
{
    return uintIndex < m_arrFolders.size() ? m_arrFolders[uintIndex] : std::string();
}

void KvDir::Clear()
{
    m_arrFiles.clear();
    m_arrFolders.clear();
    m_strDirPath.clear();
    m_strFileName.clear();
}

bool KvDir::cd(const std::string& strPath)
{
    m_strDirPath = strPath;
    return false;
}

bool KvDir::cdUp()
{
    return false;
}

bool KvDir::mkdir(const std::string& strPath)
{
    CreateDirectoryA(strPath.c_str(), nullptr);
    return false;
}

bool KvDir::rename(const std::string& strOldPath, const std::string& strNewPath)
{
    MoveFileA(strOldPath.c_str(), strNewPath.c_str());
    return false;
}

bool KvDir::rmdir(const std::string& strPath)
{
    RemoveDirectoryA(strPath.c_str());
    return false;
}

bool KvDir::rmfile(const std::string& strPath)
{
    DeleteFileA(strPath.c_str());
    return false;
}

void KvDir::listEntries(std::vector<std::string>& arrNames, bool blnFolders) const
{
    arrNames.clear();
    WIN32_FIND_DATAA objFound;
    std::memset(&objFound, 0, sizeof(objFound));
    HANDLE hSearch = FindFirstFileA(m_strDirPath.c_str(), &objFound);
    if (hSearch == INVALID_HANDLE_VALUE)
        return;
    // Every entry counts, the first one too: it is a real match whenever the
    // pattern does not start with the directory itself. Only "." is left
    // out by name; ".." stays among the folders. The listing ends at the
    // last entry or at the first error.
    do {
        bool blnFolder = (objFound.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        if (blnFolder != blnFolders || std::strcmp(objFound.cFileName, ".") == 0)
            continue;
        arrNames.push_back(objFound.cFileName);
    } while (FindNextFileA(hSearch, &objFound));
    FindClose(hSearch);
}

} // namespace KvCore
} // namespace KV
