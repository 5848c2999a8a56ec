#pragma once

#include <cstdint>
#include <fstream>
#include <string>

#include "kvcore/KvByteArray.h"
#include "kvcore/KvOpenModeFlag.h"
#include "kvcore/kvcore_export.h"

namespace KV {
namespace KvCore {

// A file read and written through one standard stream opened for input and
// output together; the reading operations fill and return a byte buffer.
// An operation on a closed stream leaves the stream's failure state set and
// gives what the stream gives (position -1, an empty buffer). No lock.
class KVCORE_EXPORT KvFile {
public:
    // Mode read and write, position 0, closed.
    KvFile();
    ~KvFile();

    void Set_strFileName(const std::string& strFileName) { m_strFileName = strFileName; }
    std::string Get_strFileName() const { return m_strFileName; }
    void Set_objMode(KvOpenModeFlag objMode) { m_objMode = objMode; }
    KvOpenModeFlag Get_objMode() const { return m_objMode; }
    void Set_intCurrPos(int64_t intPos) { m_intCurrPos = intPos; }
    int64_t Get_intCurrPos() const { return m_intCurrPos; }

    // An existing file, not truncated.
    bool Open();
    void Close();
    bool IsOpen() const;
    bool IsReadable() const;
    bool IsWritable() const;
    bool AtEnd() const;
    int64_t Pos();
    bool Seek(int64_t intPos);
    bool Reset();
    // The file's length through a stream of its own: the same open or not;
    // -1 for a directory or a path that cannot be read.
    int64_t Size() const;

    // Lengths 0 to 2048; the buffer ends at the first zero byte read.
    KvByteArray& Read(int64_t intLength);
    int64_t Read(char* ptrData, int64_t intLength);
    // The whole file from its start; the bytes after a zero byte within one
    // 256-byte read are dropped. The stream ends at its end.
    KvByteArray& ReadAll();
    KvByteArray ReadLine(int64_t intLength);
    int64_t ReadLine(char* ptrData, int64_t intLength);
    // Reads ahead through a second stream; the file's own stream stays.
    KvByteArray Peek(int64_t intLength);
    int64_t Peek(char* ptrData, int64_t intLength);

    // 1 when every byte reached the file (after the flush), else 0 (a full
    // disk, a closed file); nothing to write is 1.
    int Write(const KvByteArray& objData);
    int Write(const char* szData);
    int Write(const char* ptrData, int64_t intLength);

    // A negative time waits nothing.
    bool Wait(int intMilliseconds);

private:
    // Up to length bytes at the stream's reading position, read through a
    // second stream; the count read.
    int64_t readAhead(char* ptrData, int64_t intLength);

    std::string m_strFileName;
    KvOpenModeFlag m_objMode;
    int64_t m_intCurrPos;
    KvByteArray m_objBuffer;
    std::fstream m_objStream;
};

} // namespace KvCore
} // namespace KV
