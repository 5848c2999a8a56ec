#include "kvcore/KvFile.h"

#include <cstring>

#include "KvFilePath.h"
#include "kvplatform/kernel.h"

namespace KV {
namespace KvCore {

namespace {

constexpr int64_t kBlockLength = 2048;
constexpr std::streamsize kReadAllChunk = 256;

bool InBlockRange(int64_t intLength)
{
    return intLength >= 0 && intLength <= kBlockLength;
}

} // namespace

KvFile::KvFile() : m_strFileName(), m_objMode(ReadWrite), m_intCurrPos(0), m_objBuffer(), m_objStream() {}

KvFile::~KvFile()
{
    m_strFileName.clear();
    if (m_objStream.is_open())
        m_objStream.close();
    m_objBuffer.clear();
}

bool KvFile::Open()
{
    // A stream still open would refuse the new file and keep the old one.
    if (m_objStream.is_open())
        m_objStream.close();
    m_objStream.open(StreamPath(m_strFileName), std::ios::in | std::ios::out | std::ios::binary);
    return m_objStream.is_open();
}

void KvFile::Close()
{
    m_objStream.close();
}

bool KvFile::IsOpen() const
{
    return m_objStream.is_open();
}

bool KvFile::IsReadable() const
{
    return m_objMode == ReadOnly || m_objMode == ReadWrite;
}

bool KvFile::IsWritable() const
{
    return m_objMode == WriteOnly || m_objMode == ReadWrite;
}

bool KvFile::AtEnd() const
{
    return m_objStream.eof();
}

int64_t KvFile::Pos()
{
    return static_cast<int64_t>(m_objStream.tellg());
}

bool KvFile::Seek(int64_t intPos)
{
    // A read that met the end leaves the failure state set, which would make
    // every later positioning of an open file fail.
    if (m_objStream.is_open())
        m_objStream.clear();
    m_objStream.seekg(intPos);
    m_objStream.seekp(intPos);
    return true;
}

bool KvFile::Reset()
{
    return Seek(0);
}

int64_t KvFile::Size() const
{
    if (IsDirectoryPath(m_strFileName))
        return -1;
    std::ifstream objIn(StreamPath(m_strFileName), std::ios::in | std::ios::binary);
    objIn.seekg(0, std::ios::end);
    const std::streampos objEnd = objIn.tellg();
    return objIn ? static_cast<int64_t>(objEnd) : -1;
}

KvByteArray& KvFile::Read(int64_t intLength)
{
    m_objBuffer.clear();
    if (!InBlockRange(intLength))
        return m_objBuffer;
    // One spare zero byte: a full block still ends as a C string.
    char arrBlock[kBlockLength + 1] = {};
    m_objStream.read(arrBlock, intLength);
    m_objBuffer.append(arrBlock);
    return m_objBuffer;
}

int64_t KvFile::Read(char* ptrData, int64_t intLength)
{
    if (ptrData && intLength > 0)
        m_objStream.read(ptrData, intLength);
    return Pos();
}

KvByteArray& KvFile::ReadAll()
{
    m_objBuffer.clear();
    Seek(0);
    // Ends on the first short read: a closed or failed stream delivers
    // nothing and never reports the end of the file.
    for (;;) {
        char arrChunk[kReadAllChunk + 1] = {};
        m_objStream.read(arrChunk, kReadAllChunk);
        std::streamsize intRead = m_objStream.gcount();
        if (intRead > 0)
            m_objBuffer.append(arrChunk);
        if (intRead < kReadAllChunk)
            break;
    }
    return m_objBuffer;
}

KvByteArray KvFile::ReadLine(int64_t intLength)
{
    m_objBuffer.clear();
    if (intLength >= 1 && intLength <= kBlockLength) {
        char arrBlock[kBlockLength] = {};
        m_objStream.getline(arrBlock, intLength);
        m_objBuffer.append(arrBlock);
    }
    return m_objBuffer;
}

int64_t KvFile::ReadLine(char* ptrData, int64_t intLength)
{
    if (ptrData && intLength >= 1)
        m_objStream.getline(ptrData, intLength);
    return Pos();
}

KvByteArray KvFile::Peek(int64_t intLength)
{
    m_objBuffer.clear();
    if (!InBlockRange(intLength))
        return m_objBuffer;
    char arrBlock[kBlockLength + 1] = {};
    readAhead(arrBlock, intLength);
    m_objBuffer.append(arrBlock);
    return m_objBuffer;
}

int64_t KvFile::Peek(char* ptrData, int64_t intLength)
{
    if (ptrData && intLength > 0)
        readAhead(ptrData, intLength);
    return 0;
}

int KvFile::Write(const KvByteArray& objData)
{
    return Write(objData.charString(), objData.size());
}

int KvFile::Write(const char* szData)
{
    return Write(szData, szData ? static_cast<int64_t>(std::strlen(szData)) : 0);
}

int KvFile::Write(const char* ptrData, int64_t intLength)
{
    if (!ptrData || intLength <= 0)
        return 1;
    m_objStream.write(ptrData, intLength);
    // Size and Peek read the file through streams of their own.
    m_objStream.flush();
    // A full disk, a closed file or a stream failed before: not every byte
    // reached the file.
    return m_objStream.fail() ? 0 : 1;
}

bool KvFile::Wait(int intMilliseconds)
{
    Sleep(intMilliseconds > 0 ? static_cast<DWORD>(intMilliseconds) : 0);
    return true;
}

int64_t KvFile::readAhead(char* ptrData, int64_t intLength)
{
    int64_t intPos = Pos();
    if (intPos < 0)
        return 0;
    std::ifstream objIn(StreamPath(m_strFileName), std::ios::in | std::ios::binary);
    objIn.seekg(intPos);
    objIn.read(ptrData, intLength);
    return static_cast<int64_t>(objIn.gcount());
}

} // namespace KvCore
} // namespace KV
