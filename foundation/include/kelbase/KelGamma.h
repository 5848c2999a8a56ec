#pragma once

#include "kelbase/KelRandNumDist.h"
#include "kelbase/kelbase_export.h"

namespace KEL {

// Gamma distribution with shape alpha and scale beta (mean alpha beta,
// variance alpha beta^2).
class KELBASE_EXPORT KelGamma : public KelRandNumDist {
public:
    KelGamma() = default;

    // Marsaglia and Tsang's squeeze; not a number for a shape that is not
    // positive and finite.
    double next() override;
    double mean() const override;
    double variance() const override;
    double density(double dblX) const override;

    double Get_dblAlpha() const { return m_dblAlpha; }
    void Set_dblAlpha(double& dblAlpha) { m_dblAlpha = dblAlpha; }
    double Get_dblBeta() const { return m_dblBeta; }
    void Set_dblBeta(double& dblBeta) { m_dblBeta = dblBeta; }

private:
    double standardNormal();

    double m_dblAlpha = 1.0;
    double m_dblBeta = 1.0;
};

} // namespace KEL
