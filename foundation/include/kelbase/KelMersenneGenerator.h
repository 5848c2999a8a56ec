#pragma once

#include <cstdint>

#include "kelbase/KelRandNumGen.h"
#include "kelbase/kelbase_export.h"

namespace KEL {

// MT19937 on one state shared by every instance of the process: every
// initialize re-seeds it, and two instances are never independent.
class KELBASE_EXPORT KelMersenneGenerator : public KelRandNumGen {
public:
    KelMersenneGenerator();
    KelMersenneGenerator(const KelMersenneGenerator& objSrc) = default;
    KelMersenneGenerator& operator=(const KelMersenneGenerator& objSrc) = default;
    ~KelMersenneGenerator() override;

    void initialize() override;
    // In [0, 1], both ends included.
    double next() override;

private:
    static void gen_state();

    static const int n = 624;
    static const int m = 397;
    static uint32_t state[n];
    static int p;
};

} // namespace KEL
