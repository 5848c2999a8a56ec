#pragma once
// A GL context current on the headless test window, with an identity
// modelview and a projection showing the cube [-20, 20]^3 whole, and what
// a drawing emits caught in feedback mode.

#include <gtest/gtest.h>

#include <vector>

#include "GlWindow.h"
#include "kvcore/KvPainterGDI.h"
#include "kvplatform/win32.h"
// after the layer's headers
#include <GL/gl.h>

namespace kvgltest {

// One primitive of the feedback: its kind (GL_POINT_TOKEN,
// GL_LINE_TOKEN for both line tokens, GL_POLYGON_TOKEN) and its vertices
// mapped back to the cube, each x, y, z, r, g, b, a.
struct FeedbackItem {
    GLfloat fltKind;
    std::vector<std::vector<float>> arrVertices;
};

class FeedbackWindow : public GlWindow {
protected:
    // False without EGL.
    bool MakeCurrent()
    {
        if (!GlAvailable())
            return false;
        KV::KvCore::KvPainterGDI objPainter;
        objPainter.Set_winID(m_hwnd);
        objPainter.KvBeginPainting();
        objPainter.KvEndPainting();
        m_ptrContext = wglCreateContext(m_hdc);
        EXPECT_NE(m_ptrContext, nullptr);
        EXPECT_TRUE(wglMakeCurrent(m_hdc, m_ptrContext));
        glViewport(0, 0, SIZE, SIZE);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-20, 20, -20, 20, -20, 20);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        return true;
    }
    void TearDown() override
    {
        if (m_ptrContext) {
            wglMakeCurrent(nullptr, nullptr);
            wglDeleteContext(m_ptrContext);
        }
        GlWindow::TearDown();
    }

    // The feedback values of one drawing.
    template <class F>
    std::vector<GLfloat> Feedback(F&& fnDraw)
    {
        std::vector<GLfloat> arrBuffer(1 << 16);
        glFeedbackBuffer(static_cast<GLsizei>(arrBuffer.size()), GL_3D_COLOR, arrBuffer.data());
        glRenderMode(GL_FEEDBACK);
        fnDraw();
        const GLint intValues = glRenderMode(GL_RENDER);
        arrBuffer.resize(intValues > 0 ? static_cast<size_t>(intValues) : 0);
        return arrBuffer;
    }

    // The feedback of one drawing as primitives.
    template <class F>
    std::vector<FeedbackItem> Items(F&& fnDraw)
    {
        const std::vector<GLfloat> arrBuffer = Feedback(fnDraw);
        std::vector<FeedbackItem> arrItems;
        auto fnVertex = [](const GLfloat* p) {
            return std::vector<float>{p[0] / SIZE * 40 - 20, p[1] / SIZE * 40 - 20, -(p[2] * 40 - 20), p[3], p[4],
                                      p[5],                  p[6]};
        };
        for (size_t i = 0; i < arrBuffer.size();) {
            const GLfloat fltToken = arrBuffer[i];
            FeedbackItem objItem{fltToken, {}};
            size_t uintCount = 0;
            if (fltToken == GL_POINT_TOKEN) {
                uintCount = 1;
                i += 1;
            } else if (fltToken == GL_LINE_TOKEN || fltToken == GL_LINE_RESET_TOKEN) {
                objItem.fltKind = GL_LINE_TOKEN;
                uintCount = 2;
                i += 1;
            } else if (fltToken == GL_POLYGON_TOKEN) {
                uintCount = static_cast<size_t>(arrBuffer[i + 1]);
                i += 2;
            } else {
                ADD_FAILURE() << "unexpected token " << fltToken;
                break;
            }
            for (size_t k = 0; k < uintCount; ++k, i += 7)
                objItem.arrVertices.push_back(fnVertex(&arrBuffer[i]));
            arrItems.push_back(objItem);
        }
        return arrItems;
    }

    HGLRC m_ptrContext = nullptr;
};

} // namespace kvgltest

#define CURRENT_OR_SKIP()                                               \
    do {                                                                \
        if (!MakeCurrent()) {                                           \
            if (HasFailure())                                           \
                return;                                                 \
            GTEST_SKIP() << "no EGL device for OpenGL on this machine"; \
        }                                                               \
    } while (0)
