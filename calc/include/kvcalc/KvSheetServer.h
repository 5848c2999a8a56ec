#pragma once

#include <string>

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
// It writes no trace and has no lookups by identifier yet.
class KVCALC_EXPORT KvSheetServer {
public:
    using SheetMap = KEL::KelListMap<KEL::KelGUID128, KEL::KEL_GUID128, KvSheetView*, KEL::KEL_OBJECT_PTR>;

    KvSheetServer();
    KvSheetServer(const KvSheetServer& objSrc) = default;
    KvSheetServer& operator=(const KvSheetServer& objSrc) = default;
    virtual ~KvSheetServer();

    static KvSheetServer* GetServerPtr();

    int RegisterSheet(KvSheetView* ptrSheet);
    int UnRegisterSheet(KvSheetView* ptrSheet);
    bool DoesSheetExist(const std::string& strName);
    KvSheetView* GetSheetPtr(const std::string& strName);

protected:
    SheetMap m_mapSheets;
    KEL::KelSpinLock m_objLock;
    KEL::KelGUID128 m_objOwnerID;
};

} // namespace KvCalc
} // namespace KV
