/*
 * Builds a frame of child widgets for a scroll area to show. The constructor sets the red
 * background and creates the children, which the destructor deletes again. Painting is left to
 * KvFrame behind a guard, and events are answered with 0 without being looked at.
 */
#include "ButtonGrid.h"

#include "KvProgramWidgets.h"
#include "kvcore/KvPainterState.h"
#include "kvcore/KvRectI.h"
#include "kvgui/KvCheckBox.h"
#include "kvgui/KvComboBox.h"

using KV::KvCore::KvRectI;
using KvPrograms::Frame;
using KvPrograms::Solid;
using namespace KV::KvGui;

ButtonGrid::ButtonGrid(KV::KvCore::KvObject* ptrParent)
    : KvFrame(ptrParent), m_ptrButtonOne(nullptr), m_ptrButtonTwo(nullptr), m_ptrButtonThree(nullptr),
      m_ptrButtonFour(nullptr)
{
    m_objBackBrush = Solid(255, 50, 50);
    CreateButtons();
}

ButtonGrid::~ButtonGrid()
{
    DeleteAllSubWidgets();
}

int ButtonGrid::HandleEvent(KV::KvCore::KvEvent* /*ptrEvent*/)
{
    return 0;
}

int ButtonGrid::OnPaint(KV::KvCore::KvPainter* ptrPainter)
{
    // Tested before objKeep is built, since that takes the painter; 0 means nothing was painted
    // here, 1 that the base was asked to paint.
    if (!GetVisible() || !ptrPainter)
        return 0;
    KV::KvCore::KvPainterState objKeep(ptrPainter);
    KvFrame::OnPaint(ptrPainter);
    return 1;
}

// Meant to run once, from the constructor: a second call would add a second set of children and
// repoint the members to the newer buttons.
void ButtonGrid::CreateButtons()
{
    m_objFrame = KvRectI(0, 600, 0, 600);

    struct ButtonRow {
        KvButton** ptrMember;
        const char* szText;
        long lngFrom, lngTo;
    };
    // Each from/to pair serves for both x and y, so TWO covers 150..200 both ways and the buttons
    // step down the diagonal.
    const ButtonRow arrButtons[] = {{&m_ptrButtonOne, "ONE", 50, 100},
                                    {&m_ptrButtonTwo, "TWO", 150, 200},
                                    {&m_ptrButtonThree, "THREE", 250, 300},
                                    {&m_ptrButtonFour, "FOUR", 350, 400}};
    for (const ButtonRow& objRow : arrButtons) {
        auto* ptrButton = new KvButton(this);
        *objRow.ptrMember = ptrButton;
        ptrButton->Set_objFrame(Frame(objRow.lngFrom, objRow.lngTo, objRow.lngFrom, objRow.lngTo));
        ptrButton->Set_strText(objRow.szText);
        ptrButton->Set_objBackBrush(Solid(160, 160, 160));
        AddSubWidget(ptrButton);
    }

    auto* ptrCombo = new KvComboBox(this);
    ptrCombo->Set_strText("MyComboBox");
    ptrCombo->Set_objFrame(Frame(150, 350, 50, 75));
    ptrCombo->Set_objBackBrush(Solid(255, 255, 255));
    KvPrograms::AddOptions(ptrCombo);
    ptrCombo->Set_intWidth(200);
    ptrCombo->SetVisible(true);
    AddSubWidget(ptrCombo);

    auto* ptrCheck = new KvCheckBox(this);
    ptrCheck->Set_strText("MyCheckBox");
    ptrCheck->Set_objFrame(Frame(150, 250, 100, 150));
    ptrCheck->Set_objBackBrush(Solid(255, 255, 0));
    ptrCheck->Set_blnChecked(true);
    ptrCheck->SetVisible(true);
    AddSubWidget(ptrCheck);
}
