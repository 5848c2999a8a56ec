#pragma once

#include "kvplatform/win32.h"

// A small self-contained OpenGL view on a window of the caller's choosing:
// an orthographic projection sized to the window and one fixed scene, a
// gradient background under a lit wire-frame torus. Drive it from the
// window procedure: SetWindow, SetupGLContext, Resize on size changes,
// RenderScene on paints.
//
// The view owns its context, deleted with the view; it cannot be copied.
class CGLView {
public:
    CGLView();
    CGLView(const CGLView&) = delete;
    CGLView& operator=(const CGLView&) = delete;
    ~CGLView();

    void SetWindow(HWND hWnd);
    // False without a window, without a context or when it cannot be made
    // current (the last two with a message box). The context stays current.
    bool SetupGLContext(bool setPixelFormat);
    // The shorter side spans twice the view size; a side of 0 counts as 1.
    void Resize(unsigned short width, unsigned short height);
    void RenderScene();
    // Asks the window for a paint, without erasing.
    void Refresh();

private:
    int SetPixelFormat(HDC hDC);
    void Setup3DEnvironment();
    void DoAntialiasing();
    void DrawGradientBackggRound();
    void InitDisplayLists();

    HWND m_hWnd;
    HDC m_hDC;
    HGLRC m_hRC;
    double m_dViewSize;
    // The window's corners in world coordinates, from the last Resize.
    double m_dRight;
    double m_dLeft;
    double m_dTop;
    double m_dBottom;
    double m_dDepth;
    double m_dHeight;
    double m_dWidth;
    bool m_bGradient;
    bool m_bAntialias;
    unsigned char m_ucTopColor[3];
    unsigned char m_ucBottomColor[3];
    float m_fLightAmbient[4];
    float m_fLightDiffuse[4];
    float m_fLightSpecular[4];
};

// A torus about the z axis as triangle strips; unfilled it leaves the
// polygon mode at lines.
void drawTorus(int sides, int rings, float majorRadius, float minorRadius, bool filled);
