#pragma once

#include <atomic>
#include <cstdint>

#include "kelbase/kelbase_export.h"

namespace KEL {

// Elapsed time from the high-resolution performance counter. The elapsed
// operations always measure from start up to now.
class KELBASE_EXPORT KelStopWatch {
public:
    KelStopWatch();
    KelStopWatch(const KelStopWatch& objSrc) = default;
    KelStopWatch& operator=(const KelStopWatch& objSrc);
    virtual ~KelStopWatch() = default;

    // Reads the counter's frequency (0 when there is no counter).
    void initialize();
    void start();
    void stop();

    uint64_t nsecsElapsed() const;
    uint64_t msecsElapsed() const;
    uint32_t secsElapsed() const;
    // True once the limit in milliseconds has passed.
    bool hasExpired(uint64_t uintMilliseconds) const;

    // Nanoseconds of a count difference at a frequency; whole seconds are
    // split off first so the product stays in range. A frequency of 0
    // reads the counts as milliseconds.
    static uint64_t CountsToNsecs(uint64_t uintCounts, uint64_t uintFreq);

    uint64_t Get_TStart() const { return m_uintStart; }
    void Set_TStart(uint64_t uintCount) { m_uintStart = uintCount; }
    uint64_t Get_TEnd() const { return m_uintEnd; }
    void Set_TEnd(uint64_t uintCount) { m_uintEnd = uintCount; }
    bool Get_blnValid() const { return m_blnValid; }
    void Set_blnValid(bool blnValid) { m_blnValid = blnValid; }
    static uint64_t GetCounterFreq() { return m_uintCounterFreq.load(); }

private:
    static uint64_t CurrentCount();

    uint64_t m_uintStart;
    uint64_t m_uintEnd;
    bool m_blnValid;
    // Every constructor sets it, on whatever thread it runs.
    static std::atomic<uint64_t> m_uintCounterFreq;
};

} // namespace KEL
