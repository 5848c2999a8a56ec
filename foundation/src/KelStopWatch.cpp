/*
 * Measures elapsed time with the performance counter. start() stores a count, and the elapsed
 * methods subtract it from a fresh reading and convert the difference by the counter's frequency.
 * That frequency is shared by all watches and queried again whenever one is initialized.
 */
#include "kelbase/KelStopWatch.h"

#include "kvplatform/kernel.h"

namespace KEL {

// Zero stands for no usable counter, and CurrentCount() then returns 0. Atomic because watches on
// several threads may store and read it.
std::atomic<uint64_t> KelStopWatch::m_uintCounterFreq{0};

KelStopWatch::KelStopWatch() : m_uintStart(0), m_uintEnd(0), m_blnValid(false)
{
    initialize();
}

KelStopWatch& KelStopWatch::operator=(const KelStopWatch& objSrc)
{
    m_uintStart = objSrc.m_uintStart;
    m_uintEnd = objSrc.m_uintEnd;
    m_blnValid = objSrc.m_blnValid;
    return *this;
}

void KelStopWatch::initialize()
{
    LARGE_INTEGER objFreq;
    objFreq.QuadPart = 0;
    m_uintCounterFreq.store(QueryPerformanceFrequency(&objFreq) ? static_cast<uint64_t>(objFreq.QuadPart) : 0);
}

uint64_t KelStopWatch::CurrentCount()
{
    if (m_uintCounterFreq.load() == 0)
        return 0;
    LARGE_INTEGER objCount;
    if (!QueryPerformanceCounter(&objCount))
        return 0;
    return static_cast<uint64_t>(objCount.QuadPart);
}

void KelStopWatch::start()
{
    m_uintStart = CurrentCount();
    m_uintEnd = 0;
}

void KelStopWatch::stop()
{
    m_uintEnd = CurrentCount();
}

uint64_t KelStopWatch::CountsToNsecs(uint64_t uintCounts, uint64_t uintFreq)
{
    if (uintFreq == 0)
        return uintCounts * 1000000;
    // Whole seconds are converted apart from the remainder, so the product with 10^9 does not
    // overflow for long spans. At 10000000 counts a second, 25000000 counts give 2000000000 +
    // 500000000 ns.
    return (uintCounts / uintFreq) * 1000000000 + ((uintCounts % uintFreq) * 1000000000) / uintFreq;
}

uint64_t KelStopWatch::nsecsElapsed() const
{
    return CountsToNsecs(CurrentCount() - m_uintStart, m_uintCounterFreq.load());
}

uint64_t KelStopWatch::msecsElapsed() const
{
    return nsecsElapsed() / 1000000;
}

uint32_t KelStopWatch::secsElapsed() const
{
    return static_cast<uint32_t>(nsecsElapsed() / 1000000000);
}

bool KelStopWatch::hasExpired(uint64_t uintMilliseconds) const
{
    // Milliseconds are rounded down: after 1.9 ms a limit of 1 has expired and a limit of 2 has
    // not.
    return msecsElapsed() >= uintMilliseconds;
}

} // namespace KEL
