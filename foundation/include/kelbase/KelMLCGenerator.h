#pragma once

#include "kelbase/KelRandNumGen.h"
#include "kelbase/kelbase_export.h"

namespace KEL {

// Lehmer generator that re-initialises itself when a draw or a table refill
// finds it unseeded.
class KELBASE_EXPORT KelMLCGenerator : public KelRandNumGen {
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
