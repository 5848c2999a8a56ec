/*
 * Builds a window with a tool box of four pages on the left and a grid view on the right.
 * InitializeControls first creates all the pages, keeping their pointers in a local array, then
 * fills them one after another and last builds the grid. Every widget is created with its parent
 * and handed to it by an Add call, so the class itself keeps no pointers.
 */
#include "TestWindow.h"

#include <string>

#include "KvProgramWidgets.h"
#include "kvcore/KvBitmap.h"
#include "kvgui/KvButton.h"
#include "kvgui/KvCheckBox.h"
#include "kvgui/KvComboBox.h"
#include "kvgui/KvGridCell.h"
#include "kvgui/KvGridView.h"
#include "kvgui/KvRadioButton.h"
#include "kvgui/KvSlider.h"
#include "kvgui/KvTabPage.h"
#include "kvgui/KvToolBox.h"

using KvPrograms::Frame;
using KvPrograms::Solid;
using namespace KV::KvGui;

TestWindow::TestWindow(KV::KvCore::KvObject* ptrParent) : KvMainWindow(ptrParent)
{
    m_strType = "TestWindow";
    Set_objFrame(Frame(0, 1000, 0, 600));
    Set_objBackBrush(Solid(140, 140, 180));
    // The overrides can be reached from this body, which they could not be while the base was
    // under construction.
    InitializeDialog();
    PostPaint();
}

TestWindow::~TestWindow()
{
    // Ended here, before the base destructor takes the overrides away.
    EndLoop();
}

void TestWindow::InitializeControls()
{
    auto* ptrToolBox = new KvToolBox(this);
    ptrToolBox->Set_strText("MyToolBox");
    ptrToolBox->Set_objFrame(Frame(25, 300, 50, 450));
    ptrToolBox->Set_objBackBrush(Solid(160, 160, 160));
    ptrToolBox->SetVisible(true);
    AddSubWidget(ptrToolBox);

    struct PageRow {
        const char* szCaption;
        int intRed, intGreen, intBlue;
    };
    const PageRow arrPages[] = {{"PageOne", 120, 120, 200},
                                {"PageTwo", 120, 255, 255},
                                {"PageThree", 255, 120, 120},
                                {"PageFour", 160, 160, 160}};
    // Index i matches row i of arrPages, so the array size, the loop bound and the number of rows
    // must change together.
    KvTabPage* arrPagePtrs[4] = {};
    for (int i = 0; i < 4; ++i) {
        auto* ptrPage = new KvTabPage(ptrToolBox);
        ptrPage->Set_objBackBrush(Solid(arrPages[i].intRed, arrPages[i].intGreen, arrPages[i].intBlue));
        ptrPage->Set_strText(arrPages[i].szCaption);
        ptrPage->SetVisible(true);
        ptrToolBox->AddTabPage(ptrPage);
        arrPagePtrs[i] = ptrPage;
    }

    // ptrPage is the page being filled; each section below points it at the next one before
    // creating widgets on it.
    KvTabPage* ptrPage = arrPagePtrs[0];
    auto* ptrButton = new KvButton(ptrPage);
    ptrButton->Set_strText("MyButton");
    ptrButton->Set_objFrame(Frame(50, 175, 50, 150));
    ptrButton->Set_objBackBrush(Solid(160, 160, 160));
    ptrButton->SetVisible(true);
    ptrPage->AddSubWidget(ptrButton);

    ptrPage = arrPagePtrs[1];
    auto* ptrCheck = new KvCheckBox(ptrPage);
    ptrCheck->Set_strText("MyCheckBox");
    ptrCheck->Set_objFrame(Frame(50, 200, 50, 75));
    ptrCheck->Set_objBackBrush(Solid(255, 255, 0));
    ptrCheck->Set_blnChecked(true);
    ptrCheck->SetVisible(true);
    ptrPage->AddSubWidget(ptrCheck);
    auto* ptrCombo = new KvComboBox(ptrPage);
    ptrCombo->Set_strText("MyComboBox");
    ptrCombo->Set_objFrame(Frame(50, 250, 100, 125));
    ptrCombo->Set_objBackBrush(Solid(255, 255, 255));
    KvPrograms::AddOptions(ptrCombo);
    ptrCombo->Set_intWidth(200);
    ptrCombo->SetVisible(true);
    ptrPage->AddSubWidget(ptrCombo);

    ptrPage = arrPagePtrs[2];
    auto* ptrRadio = new KvRadioButton(ptrPage);
    ptrRadio->Set_strText("MyRadioButton");
    ptrRadio->Set_objFrame(Frame(50, 200, 50, 100));
    for (const char* szOption : {"Option One", "Option Two", "Option Three"})
        ptrRadio->AddOption(szOption);
    // Comes after the options, one of which it selects.
    ptrRadio->SetIndex(1);
    ptrRadio->Set_objBackBrush(Solid(160, 160, 160));
    ptrPage->AddSubWidget(ptrRadio);

    ptrPage = arrPagePtrs[3];
    auto* ptrSlider = new KvSlider(ptrPage);
    ptrSlider->Set_strText("MySlider");
    ptrSlider->Set_objFrame(Frame(50, 250, 50, 75));
    ptrSlider->Set_objBackBrush(Solid(200, 200, 200));
    ptrSlider->Set_intMin(0);
    ptrSlider->Set_intMax(100);
    ptrSlider->Set_intValue(75);
    ptrPage->AddSubWidget(ptrSlider);
    // The program's own picture, scaled to the frame that shows it.
    const KV::KvCore::KvRectI objPictureFrame = Frame(25, 250, 100, 250);
    KV::KvCore::KvBitmap objPicture;
    // Load has no parameter, so the ID must be set before it; ScaleBitmap then works on the loaded
    // picture, with the same rectangle the frame gets.
    objPicture.m_intResourceID = 101;
    objPicture.Load();
    objPicture.ScaleBitmap(objPictureFrame);
    auto* ptrPictureFrame = new KvFrame(ptrPage);
    ptrPictureFrame->Set_objFrame(objPictureFrame);
    ptrPictureFrame->Set_objBackBrush(Solid(255, 255, 255));
    ptrPictureFrame->Set_objBitmap(objPicture);
    ptrPage->AddSubWidget(ptrPictureFrame);

    auto* ptrGrid = new KvGridView(this);
    ptrGrid->Set_objFrame(Frame(350, 700, 50, 450));
    ptrGrid->Set_intNumFixedRows(1);
    ptrGrid->Set_intNumFixedCols(1);
    // Sizes the grid before the loop asks for cells and before row 3 and column 4 are adjusted.
    ptrGrid->Resize(10, 10);
    for (int intRow = 0; intRow < 10; ++intRow) {
        for (int intCol = 0; intCol < 10; ++intCol) {
            // A position without a cell is skipped; row 3, column 4 gets the text R3C4.
            if (KvGridCell* ptrCell = ptrGrid->GetCellPtr(intRow, intCol))
                ptrCell->Set_strText("R" + std::to_string(intRow) + "C" + std::to_string(intCol));
        }
    }
    ptrGrid->SetRowHeight(3, 50);
    ptrGrid->SetColumnWidth(4, 100);
    AddSubWidget(ptrGrid);
}

void TestWindow::InitializeModels() {}

// Nothing in this window is connected to anything else.
void TestWindow::InitializeActions() {}
