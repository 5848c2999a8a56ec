#pragma once

#include "kelbase/KelRandNumGen.h"

namespace KEL {

// Lehmer generator that re-initialises itself when a draw or a table refill
// finds it unseeded.
class KelMLCGenerator : public KelRandNumGen {
public:
    KelMLCGenerator();
    KelMLCGenerator(const KelMLCGenerator& objSrc) = default;
    KelMLCGenerator& operator=(const KelMLCGenerator& objSrc) = default;
    ~KelMLCGenerator() override;

    void initialize() override;
    double next() override;
    double nextStream() override;
};

} // namespace KEL
