#pragma once

#include "kelbase/KelRandNumDist.h"
#include "kelbase/kelbase_export.h"

namespace KEL {

// Poisson distribution: the product of uniforms while e^-lambda is
// positive, transformed rejection for larger lambda.
class KELBASE_EXPORT KelPoisson : public KelRandNumDist {
public:
    KelPoisson() = default;

    double next() override;
    double mean() const override;
    double variance() const override;
    double density(double dblX) const override;

    double Get_dblLambda() const { return m_dblLambda; }
    void Set_dblLambda(double& dblLambda) { m_dblLambda = dblLambda; }

private:
    double rejectionDraw();

    double m_dblLambda = 1.0;
};

} // namespace KEL
