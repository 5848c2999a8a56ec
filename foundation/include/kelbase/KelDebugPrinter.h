#pragma once

#include <cstdarg>
#include <string>

#include "kelbase/kelbase_export.h"

namespace KEL {

// Levelled trace output to the standard output and/or a text file that is
// opened, appended to and closed for every message.
class KELBASE_EXPORT KelDebugPrinter {
public:
    KelDebugPrinter();
    KelDebugPrinter(const KelDebugPrinter& objSrc) = default;
    KelDebugPrinter& operator=(const KelDebugPrinter& objSrc) = default;
    virtual ~KelDebugPrinter();

    std::string Get_strFileName() const { return m_strFileName; }
    void Set_strFileName(const std::string& strFileName) { m_strFileName = strFileName; }
    void Set_strFileName(const char* ptrFileName) { m_strFileName = ptrFileName ? ptrFileName : ""; }
    bool Get_blnPrintToFile() const { return m_blnPrintToFile; }
    void Set_blnPrintToFile(bool blnValue) { m_blnPrintToFile = blnValue; }
    bool Get_blnPrintToStream() const { return m_blnPrintToStream; }
    void Set_blnPrintToStream(bool blnValue) { m_blnPrintToStream = blnValue; }
    bool Get_blnPrintToTextEdit() const { return m_blnPrintToTextEdit; }
    void Set_blnPrintToTextEdit(bool blnValue) { m_blnPrintToTextEdit = blnValue; }
    int Get_intPrintLevel() const { return m_intPrintLevel; }
    void Set_intPrintLevel(int intLevel) { m_intPrintLevel = intLevel; }

    // 0 when the level is above the print level; otherwise the outputs'
    // results combined by bitwise AND; -1 on failure.
    int DebugPrint(int intLevel, const char* ptrFormat, ...) __attribute__((format(printf, 3, 4)));
    // Characters written, 0 when the output is off, -1 on failure.
    int DebugPrintToStream(const char* ptrFormat, va_list objArgs) __attribute__((format(printf, 2, 0)));
    int DebugPrintToFile(const char* ptrFormat, va_list objArgs) __attribute__((format(printf, 2, 0)));
    // 1 whether or not the file existed.
    int DeleteDebugFile();
    // Every output off; the level stays.
    void Disable();

private:
    std::string m_strFileName;
    bool m_blnPrintToFile;
    bool m_blnPrintToStream;
    bool m_blnPrintToTextEdit;
    int m_intPrintLevel;
};

// Appends one message to the named file, whatever its level; never to the
// standard output. The second argument is not used (callers pass "").
KELBASE_EXPORT void LocalDebugPrint(const char* ptrFileName, const char* ptrUnused, const char* ptrFormat, ...)
    __attribute__((format(printf, 3, 4)));

} // namespace KEL
