#pragma once
// Sub-widgets are not owned by their parent's destructor: tests free whole
// trees bottom-up.

#include "kvcore/KvWidget.h"

namespace kvcoretest {

inline void DeleteSubTrees(KV::KvCore::KvWidget& objWidget)
{
    for (unsigned int i = 0; KV::KvCore::KvWidget* ptrChild = objWidget.AtSubWidget(i); ++i)
        DeleteSubTrees(*ptrChild);
    objWidget.DeleteAllSubWidgets();
}

} // namespace kvcoretest
