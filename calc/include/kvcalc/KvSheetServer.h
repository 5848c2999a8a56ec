#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kelbase/KelDebugPrinter.h"
#include "kelbase/KelGUID128.h"
#include "kelbase/KelListMap.h"
#include "kelbase/KelObjectType.h"
#include "kelbase/KelSpinLock.h"
#include "kvcalc/kvcalc_export.h"

namespace KV {
namespace KvCalc {

class KvSheetView;

// The process-wide registry of living sheet views, keyed by their object
// identifiers and kept in the order of first registration; it owns none of
// them. Names need not be unique: lookups by name answer with the first.
// Registrations and lookups by identifier are traced to "KvSheetServer.txt".
// Every operation holds the server's lock, so sheets may be looked up from
// any thread.
class KVCALC_EXPORT KvSheetServer {
public:
    using SheetMap = KEL::KelListMap<KEL::KelGUID128, KEL::KEL_GUID128, KvSheetView*, KEL::KEL_OBJECT_PTR>;

    KvSheetServer();
    // There is one registry: a copy would be a second one.
    KvSheetServer(const KvSheetServer& objSrc) = delete;
    KvSheetServer& operator=(const KvSheetServer& objSrc) = delete;
    virtual ~KvSheetServer();

    static KvSheetServer* GetServerPtr();

    // 0 for null, else 1; a known identifier has its sheet replaced in place.
    int RegisterSheet(KvSheetView* ptrSheet);
    // 0 for null, else 1 (also when the sheet was never registered).
    int UnRegisterSheet(KvSheetView* ptrSheet);
    void ClearRegistry();
    // Names compare case-sensitively.
    bool DoesSheetExist(const std::string& strName);
    bool DoesSheetExist(const KEL::KelGUID128& objID);
    // A name given as characters is a name, not an identifier's text.
    bool DoesSheetExist(const char* szName) { return DoesSheetExist(std::string(szName ? szName : "")); }
    KvSheetView* GetSheetPtr(const std::string& strName);
    KvSheetView* GetSheetPtr(const char* szName) { return GetSheetPtr(std::string(szName ? szName : "")); }
    KvSheetView* GetSheetPtr(const KEL::KelGUID128& objID);

    // A number that changes whenever the registered sheets' names (in
    // registry order) differ from those seen by the previous call: formulas
    // compiled under one stamp recognise the same sheet names.
    uint64_t GetNamesStamp();

    KEL::KelDebugPrinter& Get_objPrinter() { return m_objPrinter; }

protected:
    SheetMap m_mapSheets;
    KEL::KelSpinLock m_objLock;
    KEL::KelGUID128 m_objOwnerID;
    KEL::KelDebugPrinter m_objPrinter;

private:
    // Called with the lock held.
    KvSheetView* FindByName(const std::string& strName);

    std::vector<std::string> m_vecNames;
    uint64_t m_uintNamesStamp;
};

} // namespace KvCalc
} // namespace KV
