#pragma once
// Small builders the demonstration programs share: solid brushes, frames
// given as x and y bounds, and the combo box's three options.

#include <initializer_list>

#include "kvcore/KvBrush.h"
#include "kvcore/KvColor.h"
#include "kvcore/KvRectI.h"
#include "kvgui/KvComboBox.h"
#include "kvgui/KvComboBoxItem.h"

namespace KvPrograms {

inline KV::KvCore::KvColor Opaque(int intRed, int intGreen, int intBlue)
{
    return KV::KvCore::KvColor(intRed, intGreen, intBlue, 255);
}

inline KV::KvCore::KvBrush Solid(int intRed, int intGreen, int intBlue)
{
    return KV::KvCore::KvBrush(Opaque(intRed, intGreen, intBlue), KV::KvCore::SolidPattern);
}

// Inclusive bounds: x xMin..xMax, y yMin..yMax in the container's coordinates.
inline KV::KvCore::KvRectI Frame(long lngXMin, long lngXMax, long lngYMin, long lngYMax)
{
    KV::KvCore::KvRectI objRect(0, 0, 0, 0);
    objRect.xMin = lngXMin;
    objRect.xMax = lngXMax;
    objRect.yMin = lngYMin;
    objRect.yMax = lngYMax;
    return objRect;
}

// One item whose text changes before each addition.
inline void AddOptions(KV::KvGui::KvComboBox* ptrCombo)
{
    KV::KvGui::KvComboBoxItem objItem;
    for (const char* szOption : {"OptionOne", "OptionTwo", "OptionThree"}) {
        objItem.m_strText = szOption;
        ptrCombo->AddItem(objItem);
    }
}

} // namespace KvPrograms
