#pragma once

#include "kelbase/KelRandNumGen.h"
#include "kelbase/kelbase_export.h"

namespace KEL {

// Lehmer generator that re-initialises itself (seed and a table refill) when
// a draw finds it unseeded.
class KELBASE_EXPORT KelLCGenerator : public KelRandNumGen {
public:
    KelLCGenerator();
    KelLCGenerator(const KelLCGenerator& objSrc) = default;
    KelLCGenerator& operator=(const KelLCGenerator& objSrc) = default;
    ~KelLCGenerator() override;

    void initialize() override;
    double next() override;
    double nextStream() override;
};

} // namespace KEL
