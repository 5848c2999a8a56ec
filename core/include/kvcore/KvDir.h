#pragma once

#include <string>
#include <vector>

#include "kvcore/kvcore_export.h"

namespace KV {
namespace KvCore {

// A directory path (or a search pattern for the listings) and a file name,
// with listing, existence tests and the basic file-system operations of the
// Win32 file API. The four file-system operations report false whatever
// the system did. No lock.
class KVCORE_EXPORT KvDir {
public:
    KvDir();
    // Path and file name only; the lists are not copied.
    KvDir(const KvDir& objSrc);
    KvDir& operator=(const KvDir& objSrc);
    ~KvDir() = default;

    bool operator==(const KvDir& objOther) const;
    bool operator!=(const KvDir& objOther) const { return !operator==(objOther); }

    void Set_strDirPath(const std::string& strDirPath) { m_strDirPath = strDirPath; }
    std::string Get_strDirPath() const { return m_strDirPath; }
    void Set_strFileName(const std::string& strFileName) { m_strFileName = strFileName; }
    std::string Get_strFileName() const { return m_strFileName; }

    // Path + "\" + file name.
    std::string GetFilePathName() const;

    bool DirExists(const std::string& strPath) const;
    bool DirExists() const { return DirExists(m_strDirPath); }
    // A file that can be opened for reading; a directory is none.
    bool FileExists(const std::string& strPath) const;
    bool FileExists() const { return FileExists(GetFilePathName()); }

    // The names (not paths) of the entries matching the stored path taken as
    // a search pattern: files, or folders (".." among them, "." never).
    std::vector<std::string> FileList();
    std::vector<std::string> FolderList();
    unsigned int FileCount() const { return static_cast<unsigned int>(m_arrFiles.size()); }
    unsigned int FolderCount() const { return static_cast<unsigned int>(m_arrFolders.size()); }
    // An empty string beyond the list.
    std::string AtFile(unsigned int uintIndex) const;
    std::string AtFolder(unsigned int uintIndex) const;
    void ClearFileList() { m_arrFiles.clear(); }
    void ClearFolderList() { m_arrFolders.clear(); }
    void Clear();

    bool cd(const std::string& strPath);
    bool cdUp();
    bool mkdir(const std::string& strPath);
    bool rename(const std::string& strOldPath, const std::string& strNewPath);
    bool rmdir(const std::string& strPath);
    bool rmfile(const std::string& strPath);

private:
    // Fills the list with the matching entries that are (or are not)
    // directories.
    void listEntries(std::vector<std::string>& arrNames, bool blnFolders) const;

    std::string m_strDirPath;
    std::string m_strFileName;
    std::vector<std::string> m_arrFiles;
    std::vector<std::string> m_arrFolders;
};

} // namespace KvCore
} // namespace KV
