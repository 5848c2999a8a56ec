#include "kelbase/KelDebugPrinter.h"

#include <cstdio>

namespace KEL {

KelDebugPrinter::KelDebugPrinter()
    : m_strFileName("DEBUGPRINTER.txt"), m_blnPrintToFile(false), m_blnPrintToStream(true),
      m_blnPrintToTextEdit(false), m_intPrintLevel(3)
{
}

KelDebugPrinter::~KelDebugPrinter() = default;

int KelDebugPrinter::DebugPrint(int intLevel, const char* ptrFormat, ...)
{
    if (intLevel > m_intPrintLevel)
        return 0;
    try {
        // Start at the identity of AND, so the result is the outputs' alone.
        int intResult = ~0;
        va_list objArgs;
        va_start(objArgs, ptrFormat);
        // Each output consumes a list of its own: one list read twice is
        // garbage on x86-64.
        va_list objStreamArgs;
        va_copy(objStreamArgs, objArgs);
        intResult &= DebugPrintToStream(ptrFormat, objStreamArgs);
        va_end(objStreamArgs);
        va_list objFileArgs;
        va_copy(objFileArgs, objArgs);
        intResult &= DebugPrintToFile(ptrFormat, objFileArgs);
        va_end(objFileArgs);
        va_end(objArgs);
        return intResult;
    } catch (...) {
        return -1;
    }
}

int KelDebugPrinter::DebugPrintToStream(const char* ptrFormat, va_list objArgs)
{
    if (!m_blnPrintToStream)
        return 0;
    try {
        if (ptrFormat == nullptr)
            return -1;
        return std::vprintf(ptrFormat, objArgs);
    } catch (...) {
        return -1;
    }
}

int KelDebugPrinter::DebugPrintToFile(const char* ptrFormat, va_list objArgs)
{
    if (!m_blnPrintToFile)
        return 0;
    try {
        if (ptrFormat == nullptr)
            return -1;
        // "a" creates a missing file and never truncates one that cannot be
        // read.
        std::FILE* ptrFile = std::fopen(m_strFileName.c_str(), "a");
        if (ptrFile == nullptr)
            return -1;
        int intWritten = std::vfprintf(ptrFile, ptrFormat, objArgs);
        if (std::fclose(ptrFile) != 0)
            return -1;
        return intWritten;
    } catch (...) {
        return -1;
    }
}

int KelDebugPrinter::DeleteDebugFile()
{
    try {
        std::remove(m_strFileName.c_str());
        return 1;
    } catch (...) {
        return -1;
    }
}

void KelDebugPrinter::Disable()
{
    m_blnPrintToFile = false;
    m_blnPrintToStream = false;
    m_blnPrintToTextEdit = false;
}

void LocalDebugPrint(const char* ptrFileName, const char* /*ptrUnused*/, const char* ptrFormat, ...)
{
    try {
        KelDebugPrinter objPrinter;
        objPrinter.Set_strFileName(ptrFileName);
        objPrinter.Set_blnPrintToFile(true);
        va_list objArgs;
        va_start(objArgs, ptrFormat);
        objPrinter.DebugPrintToFile(ptrFormat, objArgs);
        va_end(objArgs);
    } catch (...) {
        // A failed trace never stops the caller.
    }
}

} // namespace KEL
