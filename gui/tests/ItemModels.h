#pragma once
// Small models for the item views (n list rows, r x c table cells, a tree
// built through CreateIndex, child lists and ReIndexNode), a painter that
// also records frames, texts and triangles, and a receiver that logs the
// views' signals.

#include <string>
#include <vector>

#include "kvtest/RecordingPainter.h"

#include "kelbase/KelHasSlots.h"
#include "kvcore/KvListItemModel.h"
#include "kvcore/KvTableItemModel.h"
#include "kvcore/KvTreeItemModel.h"
#include "kvcore/KvVariant.h"

namespace kvguitest {

// Rows 0 .. n - 1 with texts "Item r".
class CountedListModel : public KV::KvCore::KvListItemModel {
public:
    explicit CountedListModel(unsigned int uintRows) : m_uintRows(uintRows) { UpdateModel(); }
    int Size() override { return static_cast<int>(m_arrModelMap.size()); }
    KV::KvCore::KvVariant GetData(unsigned int) override { return KV::KvCore::KvVariant(); }
    void UpdateModel() override
    {
        m_arrModelMap.clear();
        for (unsigned int r = 0; r < m_uintRows; ++r) {
            KV::KvCore::KvListModelIndex objIndex = CreateIndex(r, nullptr);
            objIndex.m_strText = "Item " + std::to_string(r);
            m_arrModelMap.insert(objIndex, nullptr);
        }
    }
    unsigned int m_uintRows;
};

// Cells (r, c) for r below the rows and c below the columns, texts "r,c".
class CountedTableModel : public KV::KvCore::KvTableItemModel {
public:
    CountedTableModel(unsigned int uintRows, unsigned int uintCols) : m_uintRows(uintRows), m_uintCols(uintCols)
    {
        UpdateModel();
    }
    int CountRows() override { return static_cast<int>(m_uintRows); }
    int CountCols() override { return static_cast<int>(m_uintCols); }
    KV::KvCore::KvVariant GetData(unsigned int, unsigned int) override { return KV::KvCore::KvVariant(); }
    void UpdateModel() override
    {
        m_arrModelMap.clear();
        for (unsigned int r = 0; r < m_uintRows; ++r)
            for (unsigned int c = 0; c < m_uintCols; ++c) {
                KV::KvCore::KvTableModelIndex objIndex = CreateIndex(r, c, nullptr);
                objIndex.m_strText = std::to_string(r) + "," + std::to_string(c);
                m_arrModelMap.insert(objIndex, nullptr);
            }
    }
    unsigned int m_uintRows;
    unsigned int m_uintCols;
};

// A root with children made by Add; Number links them up and numbers them.
class BuiltTreeModel : public KV::KvCore::KvTreeItemModel {
public:
    int CountCols() override { return 1; }
    KV::KvCore::KvVariant GetData(unsigned int, unsigned int) override { return KV::KvCore::KvVariant(); }
    void UpdateModel() override {}
    void UpdateSyncNode(unsigned int) override {}

    // A node under the parent (the root for null), expanded.
    KV::KvCore::KvTreeModelIndex* Add(const std::string& strText, KV::KvCore::KvTreeModelIndex* ptrParent = nullptr)
    {
        KV::KvCore::KvTreeModelIndex* ptrNode = CreateIndex(0, 0, nullptr);
        ptrNode->m_strText = strText;
        ptrNode->m_ptrModel = this;
        ptrNode->m_ptrParent = ptrParent ? ptrParent : GetRootNodePtr();
        ptrNode->m_blnExpanded = true;
        ptrNode->m_ptrParent->m_arrChildren.push_back(ptrNode);
        return ptrNode;
    }
    void Number()
    {
        long lngCounter = 0;
        GetRootNodePtr()->ReIndexNode(lngCounter, -1);
    }
    // The root with n leaves "Child 1" .. "Child n".
    static void Leaves(BuiltTreeModel& objModel, int intCount)
    {
        for (int i = 1; i <= intCount; ++i)
            objModel.Add("Child " + std::to_string(i));
        objModel.Number();
    }
};

class ItemRecorder : public kvtest::RecordingPainter {
public:
    void KvDrawText(std::string strText, KV::KvCore::KvRectI& objRect, int, bool blnAddOffset) override
    {
        KvDrawStaticText(strText, static_cast<int>(objRect.xMin), static_cast<int>(objRect.yMin), blnAddOffset);
        m_arrCalls.back().lngXMax = objRect.xMax;
        m_arrCalls.back().lngYMax = objRect.yMax;
    }
    // The texts drawn, in order.
    std::vector<std::string> Texts()
    {
        std::vector<std::string> arrOut;
        for (const kvtest::PaintCall& objCall : Calls("Text"))
            arrOut.push_back(objCall.strText);
        return arrOut;
    }
};

class ViewSignals : public KEL::KelHasSlots {
public:
    std::vector<std::string> m_arrLog;
    void Selection() { m_arrLog.push_back("selection"); }
    void Vertical() { m_arrLog.push_back("vertical"); }
    void Horizontal() { m_arrLog.push_back("horizontal"); }
    void Scrolled(int intColumn, int intRow)
    {
        m_arrLog.push_back("(" + std::to_string(intColumn) + ", " + std::to_string(intRow) + ")");
    }
};

} // namespace kvguitest
