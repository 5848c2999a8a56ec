#pragma once

#include "kelbase/KelRandNumGen.h"
#include "kelbase/KelString.h"
#include "kelbase/kelbase_export.h"

namespace KEL {

// Uniform distribution on [0, 1] over a generator it owns, chosen by name;
// the base of the other distributions.
class KELBASE_EXPORT KelRandNumDist {
public:
    KelRandNumDist();
    // A copy owns a generator of its own: the same kind, in the same state.
    KelRandNumDist(const KelRandNumDist& objSrc);
    KelRandNumDist& operator=(const KelRandNumDist& objSrc);
    virtual ~KelRandNumDist();

    virtual double next();
    virtual double mean() const;
    virtual double variance() const;
    virtual double density(double dblX) const;

    // "KelLCGenerator", "KelMLCGenerator", "KelMersenneGenerator"; any other
    // name ("default") gives a KelRandNumGen.
    void createRNG(const KelString& strName);
    void createRNG(const char* ptrName);
    void clearRNG();
    void clear();
    void initialize();

    double nextStream();
    double Get_dblStreamVal(int intIndex);

    double dblNextAB(const double& dblA, const double& dblB);
    float sngNextAB(const float& sngA, const float& sngB);
    // Nearest integer, halves away from zero: the ends come up half as often.
    int intNextAB(const int& intA, const int& intB);

protected:
    bool hasRNG() const { return m_ptrRNG != nullptr; }
    // A uniform draw from the generator; the caller has tested hasRNG.
    double uniform() { return m_ptrRNG->next(); }
    // The same, with 0 moved to the smallest positive double so that its
    // logarithm stays finite.
    double positiveUniform();

private:
    KelRandNumGen* m_ptrRNG;
    double m_arrStream[KelRandNumGen::kStreamSize];
};

} // namespace KEL
