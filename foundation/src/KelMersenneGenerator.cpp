/*
 * Produces Mersenne Twister numbers from static state, so all instances draw from one sequence and
 * seeding one restarts it for the others. initialize has to run before the first next, which does
 * not seed by itself.
 */
#include "kelbase/KelMersenneGenerator.h"

#include <mutex>

namespace KEL {

uint32_t KelMersenneGenerator::state[KelMersenneGenerator::n];
int KelMersenneGenerator::p = 0;

namespace {

// Guards the shared state: instances on different threads meet there.
std::mutex& StateMutex()
{
    static std::mutex objMutex;
    return objMutex;
}

uint32_t Twist(uint32_t u, uint32_t v)
{
    return (((u & 0x80000000u) | (v & 0x7fffffffu)) >> 1) ^ ((v & 1u) ? 0x9908B0DFu : 0u);
}

} // namespace

KelMersenneGenerator::KelMersenneGenerator()
{
    m_dblSeed = 0.0;
}

KelMersenneGenerator::~KelMersenneGenerator()
{
    m_dblSeed = 0.0;
}

void KelMersenneGenerator::initialize()
{
    seedRand();
    {
        std::lock_guard<std::mutex> objGuard(StateMutex());
        state[0] = static_cast<uint32_t>(static_cast<int64_t>(m_dblSeed * 999999995904.0));
        for (int i = 1; i < n; ++i)
            state[i] = 1812433253u * (state[i - 1] ^ (state[i - 1] >> 30)) + static_cast<uint32_t>(i);
        // An index at the end makes the first next call gen_state, so no raw seed word is handed
        // out.
        p = n;
    }
    KelRandNumGen::nextStream();
}

double KelMersenneGenerator::next()
{
    uint32_t y;
    {
        std::lock_guard<std::mutex> objGuard(StateMutex());
        if (p >= n)
            gen_state();
        y = state[p++];
    }
    y ^= y >> 11;
    y ^= (y << 7) & 0x9D2C5680u;
    y ^= (y << 15) & 0xEFC60000u;
    y ^= y >> 18;
    m_dblSeed = double(y);
    // The divisor is the largest 32-bit value, so both 0 and 1 can come out.
    return double(y) / 4294967295.0;
}

// Takes no lock itself: the caller must already hold StateMutex, which is not recursive.
void KelMersenneGenerator::gen_state()
{
    int i = 0;
    for (; i < n - m; ++i)
        state[i] = Twist(state[i], state[i + 1]) ^ state[i + m];
    // From here the offset wraps round to words this pass has already renewed, so the loops must
    // run in this order.
    for (; i < n - 1; ++i)
        state[i] = Twist(state[i], state[i + 1]) ^ state[i + m - n];
    state[n - 1] = Twist(state[n - 1], state[0]) ^ state[m - 1];
    p = 0;
}

} // namespace KEL
