/*
 * Draws exponential random numbers and gives their mean, variance and density through the
 * KelRandNumDist interface, all governed by one stored scale.
 */
#pragma once

#include "kelbase/KelRandNumDist.h"
#include "kelbase/kelbase_export.h"

namespace KEL {

// Exponential distribution with scale beta: -beta ln(u).
class KELBASE_EXPORT KelExponential : public KelRandNumDist {
public:
    KelExponential() = default;

    double next() override;
    double mean() const override;
    double variance() const override;
    double density(double dblX) const override;

    double Get_dblBeta() const { return m_dblBeta; }
    // Takes a non-const reference, so a literal such as 2.0 does not bind; pass a double variable.
    void Set_dblBeta(double& dblBeta) { m_dblBeta = dblBeta; }

private:
    double m_dblBeta = 1.0;
};

} // namespace KEL
