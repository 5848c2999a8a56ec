#pragma once

#include "kelbase/KelRandNumDist.h"

namespace KEL {

// Exponential distribution with scale beta: -beta ln(u).
class KelExponential : public KelRandNumDist {
public:
    KelExponential() = default;

    double next() override;
    double mean() const override;
    double variance() const override;
    double density(double dblX) const override;

    double Get_dblBeta() const { return m_dblBeta; }
    void Set_dblBeta(double& dblBeta) { m_dblBeta = dblBeta; }

private:
    double m_dblBeta = 1.0;
};

} // namespace KEL
