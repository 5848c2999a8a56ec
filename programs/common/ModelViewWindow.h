/*
 * A load button's click hands one of three data sets to the model and then resets the view; a
 * selection travels the other way, from the view's signal through its index to the Sprocket, whose
 * values are written into the panel. The controls must be built before the actions are connected,
 * because connecting skips any widget that is still null. The model exists from construction on,
 * so it is ready when the view is built and attached to it.
 */
#pragma once
// The main window the list, table and tree demonstrations share: five
// buttons (three data sets to load, clear, recolour), the view over the
// program's Sprocket model and a panel that shows the selected Sprocket.
// The program's TestWindow derives from it, fills the three data sets in
// CreateSprocketData and attaches the model to the view in AttachModel.

#include <cstdio>
#include <string>

#include "RandomBackground.h"
#include "Sprocket.h"
#include "kelbase/KelRandNumDist.h"
#include "kvgui/KvButton.h"
#include "kvgui/KvCheckBox.h"
#include "kvgui/KvLabel.h"
#include "kvgui/KvMainWindow.h"
#include "kvgui/KvSimpleTextEdit.h"

namespace KvPrograms {

// TModel must supply DataSet, SetData and ClearData, with DataSet a container of pointers offering
// size, at and clear. TView must supply Reset, GetSelection and m_sigSelectionChanged.
template <class TView, class TModel>
class ModelViewWindow : public KV::KvGui::KvMainWindow {
public:
    using DataSet = typename TModel::DataSet;

    // InitializeControls is not called here: it reaches the pure virtual AttachModel, which can
    // run only once construction of the derived class has begun.
    explicit ModelViewWindow(KV::KvCore::KvObject* ptrParent) : KvMainWindow(ptrParent)
    {
        m_strType = "TestWindow";
        m_ptrModel = new TModel(this);
        Set_objFrame(Frame(0, 1000, 0, 600));
        Set_objBackBrush(Solid(140, 140, 180));
    }
    // The loop runs the slots, which reach the model and the data: it is
    // ended before they go. The window owns its Sprockets (a tree root its
    // descendants) and its model.
    ~ModelViewWindow() override
    {
        EndLoop();
        // The widgets go before the data because the view's indexes can still point at Sprockets.
        DeleteAllSubWidgets();
        for (DataSet* ptrData : {&m_arrData01, &m_arrData02, &m_arrData03}) {
            for (unsigned int i = 0; i < ptrData->size(); ++i)
                delete ptrData->at(i);
            // Emptied before the model is deleted, so the sets it was given hold no dangling
            // pointers by then.
            ptrData->clear();
        }
        delete m_ptrModel;
    }
    // A copy would delete the same Sprockets and model a second time.
    ModelViewWindow(const ModelViewWindow&) = delete;
    ModelViewWindow& operator=(const ModelViewWindow&) = delete;

    void InitializeControls() override
    {
        struct ButtonRow {
            // A reference to the member pointer, so that Place stores the new button in the window
            // itself and not in this local table.
            KV::KvGui::KvButton*& ptrButton;
            const char* szText;
            long lngTop;
        };
        // Tops are 100 apart and each frame ends 75 below its top: the first covers y 25 to 100,
        // the second starts at 125.
        ButtonRow arrButtons[] = {{m_ptrLoad01, "Load List\r\nNo. 01", 25},
                                  {m_ptrLoad02, "Load List\r\nNo. 02", 125},
                                  {m_ptrLoad03, "Load List\r\nNo. 03", 225},
                                  {m_ptrClear, "Clear List\r\nView", 325},
                                  {m_ptrChangeColor, "Change\r\nColor", 425}};
        for (ButtonRow& objRow : arrButtons)
            Place(objRow.ptrButton, Frame(50, 150, objRow.lngTop, objRow.lngTop + 75), Solid(150, 150, 150),
                  objRow.szText);
        // Built without Place because the model is attached between setting up the view and adding
        // it to the window. Like Place, it leaves an existing view alone.
        if (!m_ptrView) {
            m_ptrView = new TView(this);
            m_ptrView->Set_objFrame(Frame(200, 600, 50, 500));
            m_ptrView->Set_objBackBrush(Solid(190, 90, 160));
            m_ptrView->Set_strText("ListView");
            AttachModel(*m_ptrView, *m_ptrModel);
            AddSubWidget(m_ptrView);
        }
        const KV::KvCore::KvBrush objWhite = Solid(255, 255, 255);
        Place(m_ptrTitle, Frame(650, 850, 50, 75), objWhite, "SPROCKET INFORMATION");
        Place(m_ptrNameLabel, Frame(650, 850, 100, 125), objWhite, "Sprocket Name");
        Place(m_ptrNameEdit, Frame(650, 850, 150, 175), objWhite, "nil");
        Place(m_ptrShortLabel, Frame(650, 850, 200, 225), objWhite, "Short Variant 01");
        Place(m_ptrShortEdit, Frame(650, 850, 230, 255), objWhite, "0");
        Place(m_ptrIntLabel, Frame(650, 800, 265, 290), objWhite, "Integer Variant 03");
        Place(m_ptrIntEdit, Frame(650, 850, 315, 340), objWhite, "0");
        Place(m_ptrFloatLabel, Frame(650, 800, 350, 375), objWhite, "Floating Variant 07");
        Place(m_ptrFloatEdit, Frame(650, 850, 385, 410), objWhite, "0.0");
        Place(m_ptrCheck, Frame(650, 800, 425, 450), Solid(130, 130, 255), "Boolean Test");
    }

    void InitializeActions() override
    {
        using Self = ModelViewWindow;
        // The button pointers are copied into this table when it is built, so a button made later
        // would stay unconnected.
        struct {
            KV::KvGui::KvButton* ptrButton;
            void (Self::*fnSlot)();
        } arrLinks[] = {{m_ptrLoad01, &Self::OnLoadList01},
                        {m_ptrLoad02, &Self::OnLoadList02},
                        {m_ptrLoad03, &Self::OnLoadList03},
                        {m_ptrClear, &Self::OnClearListView},
                        {m_ptrChangeColor, &Self::OnChangeColor}};
        for (auto& objLink : arrLinks) {
            if (objLink.ptrButton)
                objLink.ptrButton->m_sigClicked.SlotConnect(this, objLink.fnSlot);
        }
        if (m_ptrView)
            m_ptrView->m_sigSelectionChanged.SlotConnect(this, &Self::OnSelectionChanged);
    }

    void OnLoadList01() { Load(m_arrData01); }
    void OnLoadList02() { Load(m_arrData02); }
    void OnLoadList03() { Load(m_arrData03); }

    // The panel keeps what it shows.
    void OnClearListView()
    {
        // The model changes before the view resets, the same order as in Load, so the view never
        // resets against the old data.
        m_ptrModel->ClearData();
        if (m_ptrView)
            m_ptrView->Reset();
    }

    void OnChangeColor() { RandomBackground(*this, m_objRandNumDist); }

    // The top-left selected item's Sprocket in the panel; nothing without
    // one, so clearing the selection leaves the panel as it is.
    void OnSelectionChanged()
    {
        if (!m_ptrView)
            return;
        auto* ptrIndex = m_ptrView->GetSelection()->Get_ptrTopLeft();
        if (!ptrIndex)
            return;
        // The cast is unchecked: the model must store a KEL::Sprocket pointer, or null, in
        // m_ptrData of its indexes.
        auto* ptrSprocket = static_cast<KEL::Sprocket*>(ptrIndex->m_ptrData);
        if (!ptrSprocket)
            return;
        // The name comes from the index's text, while the other fields are read from the Sprocket.
        if (m_ptrNameEdit)
            m_ptrNameEdit->Set_strText(ptrIndex->m_strText);
        if (m_ptrShortEdit)
            m_ptrShortEdit->Set_strText(Format("%d", ptrSprocket->Get_shrtVar01()));
        if (m_ptrIntEdit)
            m_ptrIntEdit->Set_strText(Format("%d", ptrSprocket->Get_intVar03()));
        // Six decimals already exceed the minimum width of 6, so nothing is padded: 2.5 shows as
        // 2.500000.
        if (m_ptrFloatEdit)
            m_ptrFloatEdit->Set_strText(Format("%6.6f", static_cast<double>(ptrSprocket->Get_sngVar07())));
        if (m_ptrCheck)
            m_ptrCheck->Set_blnChecked(ptrSprocket->Get_blnTest());
    }

protected:
    // Called from InitializeControls when the view has its frame, brush and text but is not yet a
    // child of the window.
    virtual void AttachModel(TView& objView, TModel& objModel) = 0;

    // The values every data set's Sprocket draws, in this order.
    void DrawValues(KEL::Sprocket& objSprocket)
    {
        objSprocket.Set_shrtVar01(static_cast<short>(m_objRandNumDist.intNextAB(0, 255)));
        objSprocket.Set_intVar03(m_objRandNumDist.intNextAB(0, 32000));
        objSprocket.Set_sngVar07(static_cast<float>(m_objRandNumDist.dblNextAB(0.0, 10.0)));
        objSprocket.Set_blnTest(m_objRandNumDist.intNextAB(0, 1) != 0);
    }

    TView* m_ptrView = nullptr;
    TModel* m_ptrModel = nullptr;
    KEL::KelRandNumDist m_objRandNumDist;
    // The sets own their entries through raw pointers, so a Sprocket may stand in one set only,
    // and only once; a tree's descendants must not be listed beside their root.
    DataSet m_arrData01;
    DataSet m_arrData02;
    DataSet m_arrData03;

private:
    // A widget that exists is left untouched, so a repeated InitializeControls neither duplicates
    // it nor resets the text it shows.
    template <class TWidget>
    void Place(TWidget*& ptrWidget, const KV::KvCore::KvRectI& objFrame, const KV::KvCore::KvBrush& objBrush,
               const char* szText)
    {
        if (ptrWidget)
            return;
        ptrWidget = new TWidget(this);
        ptrWidget->Set_objFrame(objFrame);
        ptrWidget->Set_objBackBrush(objBrush);
        ptrWidget->Set_strText(szText);
        AddSubWidget(ptrWidget);
    }

    // The format must hold one conversion that matches TValue. Longer results are cut to 63
    // characters plus the terminator.
    template <class TValue>
    static std::string Format(const char* szFormat, TValue objValue)
    {
        char szText[64];
        std::snprintf(szText, sizeof szText, szFormat, objValue);
        return szText;
    }

    // The model receives the set's address, so pass a member that lives as long as the window, not
    // a temporary.
    void Load(DataSet& arrData)
    {
        m_ptrModel->SetData(&arrData);
        if (m_ptrView)
            m_ptrView->Reset();
    }

    // Null means not built yet, which Place and the slots test. The destructor removes the widgets
    // through DeleteAllSubWidgets, so these pointers are not deleted one by one.
    KV::KvGui::KvButton* m_ptrLoad01 = nullptr;
    KV::KvGui::KvButton* m_ptrLoad02 = nullptr;
    KV::KvGui::KvButton* m_ptrLoad03 = nullptr;
    KV::KvGui::KvButton* m_ptrClear = nullptr;
    KV::KvGui::KvButton* m_ptrChangeColor = nullptr;
    KV::KvGui::KvLabel* m_ptrTitle = nullptr;
    KV::KvGui::KvLabel* m_ptrNameLabel = nullptr;
    KV::KvGui::KvSimpleTextEdit* m_ptrNameEdit = nullptr;
    KV::KvGui::KvLabel* m_ptrShortLabel = nullptr;
    KV::KvGui::KvSimpleTextEdit* m_ptrShortEdit = nullptr;
    KV::KvGui::KvLabel* m_ptrIntLabel = nullptr;
    KV::KvGui::KvSimpleTextEdit* m_ptrIntEdit = nullptr;
    KV::KvGui::KvLabel* m_ptrFloatLabel = nullptr;
    KV::KvGui::KvSimpleTextEdit* m_ptrFloatEdit = nullptr;
    KV::KvGui::KvCheckBox* m_ptrCheck = nullptr;
};

} // namespace KvPrograms
