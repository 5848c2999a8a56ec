#pragma once
// Shared by the formula engine tests: a stand-in sheet made only through the
// sheet calls the engine uses, and queue texts in a readable form.

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "kvcalc/KvFunctionEvaluator.h"
#include "kvcalc/KvSheetView.h"

namespace kvcalctest {

// A named sheet of at least 5 x 5 cells; data texts row by row from R1C1.
inline std::unique_ptr<KV::KvCalc::KvSheetView> MakeSheet(const std::string& strName, long lngRows = 5,
                                                          long lngCols = 5)
{
    auto ptrSheet = std::make_unique<KV::KvCalc::KvSheetView>();
    ptrSheet->Set_strName(strName);
    ptrSheet->Resize(lngRows, lngCols);
    return ptrSheet;
}

// NUMBER units by their shortest value, SUB and NEG by their type names
// (their texts are " - " and "-"), everything else by its text.
inline std::string QueueText(KV::KvCalc::KvFunctionEvaluator& objEval)
{
    using namespace KV::KvCalc;
    std::string strQueue;
    for (unsigned int i = 0; i < objEval.Get_RPNCount(); ++i) {
        const KvRpnUnit* ptrUnit = objEval.Get_RPNUnit(static_cast<int>(i));
        std::string strUnit = ptrUnit->m_strText;
        if (ptrUnit->m_type == NUMBER) {
            char szValue[64];
            std::snprintf(szValue, sizeof(szValue), "%g", ptrUnit->m_dblValue);
            strUnit = szValue;
        } else if (ptrUnit->m_type == SUB) {
            strUnit = "SUB";
        } else if (ptrUnit->m_type == NEG) {
            strUnit = "NEG";
        }
        strQueue += (strQueue.empty() ? "" : " ") + strUnit;
    }
    return strQueue;
}

inline std::string FixedText(double dblValue)
{
    const int intLength = std::snprintf(nullptr, 0, "%f", dblValue);
    std::string strText(static_cast<size_t>(intLength), '\0');
    std::snprintf(strText.data(), strText.size() + 1, "%f", dblValue);
    return strText;
}

} // namespace kvcalctest

#include <stdlib.h>
#include <unistd.h>

#include <fstream>

namespace kvcalctest {

// Makes a fresh directory the working directory while it lives, so trace
// files hold what this test wrote only.
class FreshDirectory {
public:
    FreshDirectory()
    {
        char szTemplate[] = "/tmp/kvcalctestXXXXXX";
        m_strPath = mkdtemp(szTemplate) ? szTemplate : "";
        m_blnChanged = !m_strPath.empty() && getcwd(m_szOld, sizeof(m_szOld)) && chdir(m_strPath.c_str()) == 0;
    }
    ~FreshDirectory()
    {
        if (m_blnChanged && chdir(m_szOld) == 0) {
            for (const char* szName : {"KvSheetServer.txt", "KvSheetView.txt"})
                unlink((m_strPath + "/" + szName).c_str());
            rmdir(m_strPath.c_str());
        }
    }
    FreshDirectory(const FreshDirectory&) = delete;
    FreshDirectory& operator=(const FreshDirectory&) = delete;
    bool Ready() const { return m_blnChanged; }

private:
    std::string m_strPath;
    char m_szOld[4096] = {};
    bool m_blnChanged = false;
};

inline std::vector<std::string> FileLines(const char* szName)
{
    std::ifstream objFile(szName);
    std::vector<std::string> vecLines;
    for (std::string strLine; std::getline(objFile, strLine);)
        vecLines.push_back(strLine);
    return vecLines;
}

} // namespace kvcalctest
