/*
 * Loads, replaces and parses document files, reporting each failure as false plus a reason in
 * strError. Reading checks the path, opens it, checks the descriptor again and collects the text
 * in a local string that is handed over at the end. Writing finds the real target behind any
 * links, fills a temporary beside it and renames that over the target as its last fallible step.
 * Parsing works on text already in memory, so a caller reads first and parses second.
 */
#include "KvDocumentFile.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <string>

#include "kelbase/KelElementIndex.h"
#include "kelbase/KelXDLReader.h"
#include "kvplatform/win32.h"

namespace KV {
namespace KvCalc {

namespace {

const char* const s_szNotRegular = "not a regular file";
const char* const s_szTooLarge = "larger than 64 MiB";

// The error number is passed in, so errno must be read before another call can change it.
std::string ErrnoText(int intError) { return std::strerror(intError); }

// Closes the descriptor on every path out; Close reports the one close
// whose failure matters.
class FileDescriptor {
public:
    // A negative descriptor is accepted, so the result of a failed open can be wrapped first and
    // tested through Get.
    explicit FileDescriptor(int intFd) : m_intFd(intFd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor()
    {
        if (m_intFd >= 0)
            ::close(m_intFd);
    }
    int Get() const { return m_intFd; }
    bool Close(std::string& strError)
    {
        const int intFd = m_intFd;
        // Cleared before closing, so the destructor cannot close the same number again after it
        // may have been given to another file.
        m_intFd = -1;
        // Linux releases the descriptor even when close fails: no retry.
        if (::close(intFd) != 0) {
            strError = ErrnoText(errno);
            return false;
        }
        return true;
    }

private:
    int m_intFd;
};

std::string FolderOf(const std::string& strPath)
{
    // "book" gives ".", "/book" gives "/" and "/docs/book" gives "/docs".
    const size_t uintSlash = strPath.rfind('/');
    if (uintSlash == std::string::npos)
        return ".";
    return uintSlash == 0 ? "/" : strPath.substr(0, uintSlash);
}

std::string BaseOf(const std::string& strPath)
{
    const size_t uintSlash = strPath.rfind('/');
    return uintSlash == std::string::npos ? strPath : strPath.substr(uintSlash + 1);
}

// The file a write replaces: a symbolic link is followed (also when its
// target does not exist yet), so the link stays and its target is renewed.
bool ResolveLinks(const std::string& strPath, std::string& strTarget, std::string& strError)
{
    strTarget = strPath;
    // The limit ends a cycle of links, which would otherwise be followed forever.
    for (int intHops = 0; intHops < 40; ++intHops) {
        struct stat objStat {};
        // A failing lstat also ends the walk with success: the path may simply not exist yet, and
        // the caller's own stat sorts out other errors.
        if (::lstat(strTarget.c_str(), &objStat) != 0 || !S_ISLNK(objStat.st_mode))
            return true;
        // One byte more than the reported length, so a completely filled buffer shows that the
        // link was cut off. A length of 5 gives 6 bytes, and a readlink result of 6 is refused.
        // Some file systems report 0 for a link, hence the fallback of 255.
        std::string strLink(static_cast<size_t>(objStat.st_size > 0 ? objStat.st_size : 255) + 1, '\0');
        const ssize_t intLength = ::readlink(strTarget.c_str(), strLink.data(), strLink.size());
        if (intLength < 0) {
            strError = ErrnoText(errno);
            return false;
        }
        if (static_cast<size_t>(intLength) >= strLink.size()) {
            strError = ErrnoText(ENAMETOOLONG);
            return false;
        }
        strLink.resize(static_cast<size_t>(intLength));
        // A relative link counts from the folder that holds the link, not from the working
        // directory: "/docs/a" pointing to "old/b" becomes "/docs/old/b".
        strTarget = (!strLink.empty() && strLink[0] == '/') ? strLink : FolderOf(strTarget) + "/" + strLink;
    }
    strError = ErrnoText(ELOOP);
    return false;
}

bool WriteAll(int intFd, const std::string& strText, std::string& strError)
{
    size_t uintDone = 0;
    while (uintDone < strText.size()) {
        // One write may take only part of the text, so each round continues at the first byte not
        // yet written.
        const ssize_t intWritten = ::write(intFd, strText.data() + uintDone, strText.size() - uintDone);
        if (intWritten < 0) {
            if (errno == EINTR)
                continue;
            strError = ErrnoText(errno);
            return false;
        }
        if (intWritten == 0) {
            // No progress without an error would repeat endlessly, so it is treated as an I/O
            // error.
            strError = ErrnoText(EIO);
            return false;
        }
        uintDone += static_cast<size_t>(intWritten);
    }
    return true;
}

// A new file beside the target that no one else has: created exclusively,
// with the mode a new file gets from the process's umask.
int CreateTemporary(const std::string& strTarget, std::string& strTemporary, std::string& strError)
{
    // The temporary must be in the target's folder because rename cannot cross file systems. For
    // "/docs/book", process 812 and count 1 the name is "/docs/.book.tmp812_1".
    const std::string strStem = FolderOf(strTarget) + "/." + BaseOf(strTarget) + ".tmp";
    // Shared by all threads of the process, so two writers of the same document get different
    // names.
    static std::atomic<unsigned int> s_uintCounter(0);
    for (int intTry = 0; intTry < 100; ++intTry) {
        strTemporary = strStem + std::to_string(::getpid()) + "_" + std::to_string(++s_uintCounter);
        const int intFd = ::open(strTemporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (intFd >= 0)
            return intFd;
        // Only a name already in use is worth another try; other errors would come back with the
        // next name too.
        if (errno != EEXIST) {
            strError = ErrnoText(errno);
            return -1;
        }
    }
    strError = ErrnoText(EEXIST);
    return -1;
}

} // namespace

bool ReadDocumentFile(const std::string& strPath, std::string& strText, std::string& strError)
{
    // Checked before opening: opening a FIFO or a device can block or have
    // effects of its own.
    struct stat objStat {};
    if (::stat(strPath.c_str(), &objStat) != 0) {
        strError = ErrnoText(errno);
        return false;
    }
    if (!S_ISREG(objStat.st_mode)) {
        strError = s_szNotRegular;
        return false;
    }
    if (static_cast<unsigned long long>(objStat.st_size) > MAX_DOCUMENT_BYTES) {
        strError = s_szTooLarge;
        return false;
    }
    // O_NONBLOCK as well: the path may have been swapped since the check.
    FileDescriptor objFile(::open(strPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (objFile.Get() < 0) {
        strError = ErrnoText(errno);
        return false;
    }
    // Asks the open descriptor, which a later change of the path cannot redirect.
    if (::fstat(objFile.Get(), &objStat) != 0) {
        strError = ErrnoText(errno);
        return false;
    }
    if (!S_ISREG(objStat.st_mode)) {
        strError = s_szNotRegular;
        return false;
    }
    // Collected apart from strText, so an error halfway through leaves the caller's text alone.
    std::string strRead;
    strRead.reserve(static_cast<size_t>(objStat.st_size));
    char szBlock[65536];
    for (;;) {
        const ssize_t intRead = ::read(objFile.Get(), szBlock, sizeof(szBlock));
        if (intRead < 0) {
            if (errno == EINTR)
                continue;
            strError = ErrnoText(errno);
            return false;
        }
        if (intRead == 0)
            break;
        // The file may have grown since the check.
        if (strRead.size() + static_cast<size_t>(intRead) > MAX_DOCUMENT_BYTES) {
            strError = s_szTooLarge;
            return false;
        }
        strRead.append(szBlock, static_cast<size_t>(intRead));
    }
    if (!objFile.Close(strError))
        return false;
    strText.swap(strRead);
    return true;
}

bool WriteDocumentFile(const std::string& strPath, const std::string& strText, std::string& strError)
{
    if (strText.size() > MAX_DOCUMENT_BYTES) {
        strError = s_szTooLarge;
        return false;
    }
    std::string strTarget;
    if (!ResolveLinks(strPath, strTarget, strError))
        return false;
    struct stat objOld {};
    const bool blnExists = ::stat(strTarget.c_str(), &objOld) == 0;
    // A missing target means a new file; after any other stat failure it is unknown what would be
    // replaced.
    if (!blnExists && errno != ENOENT) {
        strError = ErrnoText(errno);
        return false;
    }
    if (blnExists && !S_ISREG(objOld.st_mode)) {
        strError = s_szNotRegular;
        return false;
    }
    std::string strTemporary;
    FileDescriptor objFile(CreateTemporary(strTarget, strTemporary, strError));
    if (objFile.Get() < 0)
        return false;
    // All steps that can fail once the temporary exists are gathered here, so a single unlink
    // below cleans up after each of them.
    const auto fnReplace = [&]() -> bool {
        // Sets the old mode exactly, since the umask does not apply to fchmod. Even a read-only
        // mode does not hinder the writes that follow, because access was settled when the file
        // was opened.
        if (blnExists && ::fchmod(objFile.Get(), objOld.st_mode & 07777) != 0) {
            strError = ErrnoText(errno);
            return false;
        }
        if (!WriteAll(objFile.Get(), strText, strError))
            return false;
        // The data must reach the disk before the rename; otherwise a crash could leave the
        // document's name on an incomplete file.
        if (::fsync(objFile.Get()) != 0) {
            strError = ErrnoText(errno);
            return false;
        }
        // Closed before the rename, as close may report a late write error that must still stop
        // the replacement.
        if (!objFile.Close(strError))
            return false;
        // The rename swaps the name in one step, so another process opening the path finds either
        // the old document or the new one.
        if (::rename(strTemporary.c_str(), strTarget.c_str()) != 0) {
            strError = ErrnoText(errno);
            return false;
        }
        return true;
    };
    if (!fnReplace()) {
        ::unlink(strTemporary.c_str());
        return false;
    }
    // The rename lasts a crash only once the folder is synced; some file
    // systems cannot sync a folder, and the document is written all the same.
    const int intFolder = ::open(FolderOf(strTarget).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (intFolder >= 0) {
        ::fsync(intFolder);
        ::close(intFolder);
    }
    return true;
}

bool ParseDocument(const std::string& strText, const std::string& strRoot, KEL::KelElement& objTree,
                   std::string& strError)
{
    // The lines joined without their breaks, as a text file read line by
    // line gives them, whichever line ends the file was written with.
    std::string strJoined;
    strJoined.reserve(strText.size());
    size_t uintStart = 0;
    // The bound includes the size itself: a last piece without a line end sets the start to size +
    // 1, which ends the loop. "a\r\nb" becomes "ab".
    while (uintStart <= strText.size()) {
        size_t uintEnd = strText.find('\n', uintStart);
        const bool blnLineEnd = uintEnd != std::string::npos;
        if (!blnLineEnd)
            uintEnd = strText.size();
        size_t uintLength = uintEnd - uintStart;
        if (blnLineEnd && uintLength > 0 && strText[uintEnd - 1] == '\r')
            --uintLength;
        strJoined.append(strText, uintStart, uintLength);
        uintStart = uintEnd + 1;
    }
    // Cleared before the checks, so a refused document leaves an empty tree and not the previous
    // content.
    objTree.Clear();
    objTree.Set_strName("");
    const std::string strClose = "</" + strRoot + ">";
    const size_t uintLast = strJoined.find_last_not_of(" \t\r\n\f\v");
    // Looks for the root's end tag as the last text, which catches a truncated file before the
    // parser sees it. The length test comes first so that the subtraction cannot wrap: for root
    // "Book" the tag has 7 characters and the comparison starts 6 before the last one.
    const bool blnClosed = uintLast != std::string::npos && uintLast + 1 >= strClose.size() &&
                           strJoined.compare(uintLast + 1 - strClose.size(), strClose.size(), strClose) == 0;
    if (!blnClosed) {
        strError = "not a complete \"" + strRoot + "\" document";
        return false;
    }
    KEL::KelXDLReader objReader;
    KEL::KelElementIndex objIndex;
    // The end tag says nothing about how the document begins, so the name of the parsed root is
    // compared as well.
    if (objReader.LoadXDLTree(&objTree, strJoined, objIndex) != 1 || objTree.Get_strName() != strRoot) {
        objTree.Clear();
        strError = "not a readable \"" + strRoot + "\" document";
        return false;
    }
    return true;
}

void ReportDocumentError(const std::string& strPath, const std::string& strReason)
{
    const std::string strMessage = "The document \"" + strPath + "\" failed: " + strReason;
    MessageBoxA(nullptr, strMessage.c_str(), "Document", MB_OK | MB_ICONERROR);
}

} // namespace KvCalc
} // namespace KV
