#pragma once

#include "kelbase/kelbase_export.h"

namespace KEL {

// Uniform generator: the Park-Miller minimal-standard step (multiplier
// 16807, modulus 2^31 - 1). A seed of 0 or less means "not seeded yet" and
// makes the next draw take a fresh seed.
class KELBASE_EXPORT KelRandNumGen {
public:
    static constexpr int kStreamSize = 128;

    KelRandNumGen();
    KelRandNumGen(const KelRandNumGen& objSrc);
    KelRandNumGen& operator=(const KelRandNumGen& objSrc);
    virtual ~KelRandNumGen();

    virtual void initialize();
    virtual double next();
    virtual double nextStream();
    virtual void Set_dblSeed(double dblX);

    // Entry i of the stream table, or -1.0 outside 0 .. 127.
    double Get_dblStreamVal(int intIndex);

protected:
    // A fresh seed from the 15-bit generator, never 0 (a fixed point of the
    // step).
    void seedRand();
    // One Lehmer step on a seed known to be positive.
    double lehmerStep();
    bool isSeeded() const { return m_dblSeed > 0.0; }
    // The table refill shared by every generator once it is seeded.
    double fillStream();

    double m_dblSeed;
    double m_arrStream[kStreamSize];
};

} // namespace KEL
