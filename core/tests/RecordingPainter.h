/*
 * Stands in for a real painter in tests that paint from several threads. Each call adds to lists
 * and counters under one mutex, and the getters hand out copies taken under it.
 */
#pragma once
// A painter that draws nothing and records what the widget base and the
// event manager ask of it: translations, canvases and the thread they came on.

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "kvcore/KvCanvas.h"
#include "kvcore/KvPainter.h"
#include "kvcore/KvPoint3DI.h"

namespace kvcoretest {

class RecordingPainter : public KV::KvCore::KvPainter {
public:
    void KvTranslate(int intDX, int intDY) override
    {
        std::lock_guard<std::mutex> objGuard(m_objMutex);
        m_intOffsetX += intDX;
        m_intOffsetY += intDY;
        m_arrTranslations.emplace_back(intDX, intDY);
    }
    void KvTranslate(KV::KvCore::KvPoint3DI objDelta) override
    {
        // Takes no lock itself: the overload it calls locks the mutex, which is not recursive.
        KvTranslate(static_cast<int>(objDelta.x), static_cast<int>(objDelta.y));
    }
    void KvStartCanvas(KV::KvCore::KvCanvas& objCanvas) override
    {
        std::lock_guard<std::mutex> objGuard(m_objMutex);
        m_arrCanvasThreads.push_back(std::this_thread::get_id());
        m_arrCanvasRects.push_back(objCanvas.m_objSourceRect);
        ++m_intOpenCanvases;
        // Raised last, after the thread and rectangle are stored, and atomic so that the const
        // getter can read it without the mutex.
        m_intCanvases.fetch_add(1);
    }
    void KvEndCanvas() override
    {
        std::lock_guard<std::mutex> objGuard(m_objMutex);
        --m_intOpenCanvases;
    }

    int Canvases() const { return m_intCanvases.load(); }
    std::vector<std::thread::id> CanvasThreads()
    {
        std::lock_guard<std::mutex> objGuard(m_objMutex);
        return m_arrCanvasThreads;
    }
    std::vector<KV::KvCore::KvRectI> CanvasRects()
    {
        std::lock_guard<std::mutex> objGuard(m_objMutex);
        return m_arrCanvasRects;
    }
    // Zero once every started canvas has been ended.
    int OpenCanvases()
    {
        std::lock_guard<std::mutex> objGuard(m_objMutex);
        return m_intOpenCanvases;
    }

    // Public and read without the mutex, so tests should look at these only when no other thread
    // is painting.
    int m_intOffsetX = 0;
    int m_intOffsetY = 0;
    std::vector<std::pair<int, int>> m_arrTranslations;

private:
    std::mutex m_objMutex;
    std::atomic<int> m_intCanvases{0};
    int m_intOpenCanvases = 0;
    std::vector<std::thread::id> m_arrCanvasThreads;
    std::vector<KV::KvCore::KvRectI> m_arrCanvasRects;
};

} // namespace kvcoretest
