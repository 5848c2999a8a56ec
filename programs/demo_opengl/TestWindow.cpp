/*
 * Shows three coloured boxes in an OpenGL viewport. The model and the viewport are built in
 * separate hooks and joined by a pointer, so the window hands the model over in both places and
 * releases the objects itself. The constructor sets the frame and brush, runs InitializeDialog and
 * then asks for a repaint.
 */
#include "TestWindow.h"

#include "kvcore/KvBrush.h"
#include "kvcore/KvColor.h"
#include "kvcore/KvMaterial.h"
#include "kvcore/KvRectI.h"
#include "kvgl/GM_AABox.h"

using KV::KvCore::KvBrush;
using KV::KvCore::KvColor;
using KV::KvCore::KvRectI;

TestWindow::TestWindow(KV::KvCore::KvObject* ptrParent)
    : KvMainWindow(ptrParent), m_ptrTextEdit(nullptr), m_ptrPartModel(nullptr), m_ptrViewport(nullptr)
{
    m_strType = "TestWindow";
    Set_objFrame(KvRectI(0, 1000, 0, 600));
    Set_objBackBrush(KvBrush(KvColor(140, 140, 180, 255), KV::KvCore::SolidPattern));
    InitializeDialog();
    PostPaint();
}

TestWindow::~TestWindow()
{
    EndLoop();
    // The viewport (and its floating window) before the model it shows.
    delete m_ptrViewport;
    delete m_ptrPartModel;
    delete m_ptrTextEdit;
}

void TestWindow::InitializeControls()
{
    if (!m_ptrViewport) {
        m_ptrViewport = new KV::KvOpenGL::KvViewport(this, Get_winID());
        m_ptrViewport->Set_objFrame(KvRectI(50, 500, 50, 500));
        // The model may still be null at this point; InitializeModels passes the real one on
        // later.
        m_ptrViewport->Set_ptrPartModel(m_ptrPartModel);
        m_ptrViewport->Set_strText("My Viewport");
        m_ptrViewport->SetVisible(true);
        m_ptrViewport->Set_blnSingleSelect(false);
        AddSubWidget(m_ptrViewport);
    }
    if (!m_ptrTextEdit) {
        // Built but neither shown nor added: its area shows the window.
        m_ptrTextEdit = new KV::KvGui::KvSimpleTextEdit(this);
        m_ptrTextEdit->Set_objFrame(KvRectI(50, 400, 525, 550));
        m_ptrTextEdit->Set_objBackBrush(KvBrush(KvColor(255, 255, 255, 255), KV::KvCore::SolidPattern));
        m_ptrTextEdit->Set_strText("nil");
    }
}

void TestWindow::InitializeModels()
{
    m_ptrPartModel = new KV::KvOpenGL::KvPartModel();
    struct Box {
        const char* szName;
        // Minimum and maximum for x, then y, then z: "Box 001" runs from 5 to 10 in x and y, and
        // from 2 to 4 in z.
        double arrExtents[6];
        int arrColor[4];
    };
    const Box arrBoxes[] = {
        {"Box 001", {5, 10, 5, 10, 2, 4}, {255, 0, 0, 255}},
        {"Box 002", {-5, -2, -2, 2, 0, 4}, {30, 170, 100, 255}},
        {"Box 003", {2, 4, -5, -2, -5, -2}, {170, 0, 170, 255}},
    };
    // Shared by the loop: just the diffuse colour changes between boxes, and the other settings
    // stay as constructed.
    KV::KvCore::KvMaterial objMaterial;
    for (const Box& objRow : arrBoxes) {
        auto* ptrBox = new KV::KvOpenGL::GM_AABox();
        ptrBox->m_dblXMin = objRow.arrExtents[0];
        ptrBox->m_dblXMax = objRow.arrExtents[1];
        ptrBox->m_dblYMin = objRow.arrExtents[2];
        ptrBox->m_dblYMax = objRow.arrExtents[3];
        ptrBox->m_dblZMin = objRow.arrExtents[4];
        ptrBox->m_dblZMax = objRow.arrExtents[5];
        objMaterial.m_objDiffuse.SetRGB(objRow.arrColor[0], objRow.arrColor[1], objRow.arrColor[2], objRow.arrColor[3]);
        ptrBox->Set_objSurfMaterial(objMaterial);
        ptrBox->Set_strName(objRow.szName);
        // The window keeps no pointer of its own to a box; the model is the way to reach it.
        m_ptrPartModel->AddModelItem(ptrBox);
    }
    // A viewport created earlier gets the model once all boxes are in it.
    if (m_ptrViewport)
        m_ptrViewport->Set_ptrPartModel(m_ptrPartModel);
}

void TestWindow::InitializeActions() {}
