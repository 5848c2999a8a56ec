/*
 * Implements the uniform distribution on 0 to 1 and the base that other distributions draw
 * through. It owns one random number generator, chosen by name, and a table of recent draws.
 * Scaled draws and table refills go through next(), which needs a generator and gives -1 without
 * one. Copies get their own generator in the same state, so the two objects then run
 * independently.
 */
#include "kelbase/KelRandNumDist.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <cstring>
#include <limits>
#include <typeinfo>

#include "KelStreamTable.h"
#include "kelbase/KelLCGenerator.h"
#include "kelbase/KelMLCGenerator.h"
#include "kelbase/KelMath.h"
#include "kelbase/KelMersenneGenerator.h"

namespace KEL {

namespace {

// Picks the copy constructor by the exact dynamic type, so a copy keeps its kind of generator. A
// type not listed is copied as a plain KelRandNumGen and loses its own behaviour, so a new
// generator class needs a branch here. The caller owns the result.
KelRandNumGen* CopyRNG(const KelRandNumGen* ptrSrc)
{
    if (ptrSrc == nullptr)
        return nullptr;
    const std::type_info& objType = typeid(*ptrSrc);
    if (objType == typeid(KelLCGenerator))
        return new KelLCGenerator(static_cast<const KelLCGenerator&>(*ptrSrc));
    if (objType == typeid(KelMLCGenerator))
        return new KelMLCGenerator(static_cast<const KelMLCGenerator&>(*ptrSrc));
    if (objType == typeid(KelMersenneGenerator))
        return new KelMersenneGenerator(static_cast<const KelMersenneGenerator&>(*ptrSrc));
    return new KelRandNumGen(*ptrSrc);
}

int NearestInt(double dblValue)
{
    double dblRounded = Math::hround(dblValue, 0);
    // NaN passes through a clamp unchanged and cannot be cast to int, so it is turned into 0
    // first.
    if (std::isnan(dblRounded))
        return 0;
    return static_cast<int>(std::clamp(dblRounded, double(std::numeric_limits<int>::min()),
                                        double(std::numeric_limits<int>::max())));
}

} // namespace

KelRandNumDist::KelRandNumDist() : m_ptrRNG(nullptr), m_arrStream{}
{
    clear();
    // Matches none of the names createRNG knows, and so selects the plain KelRandNumGen.
    createRNG("default");
}

KelRandNumDist::KelRandNumDist(const KelRandNumDist& objSrc) : m_ptrRNG(CopyRNG(objSrc.m_ptrRNG))
{
    std::copy(std::begin(objSrc.m_arrStream), std::end(objSrc.m_arrStream), m_arrStream);
}

KelRandNumDist& KelRandNumDist::operator=(const KelRandNumDist& objSrc)
{
    if (this == &objSrc)
        return *this;
    // Copied before the old generator is deleted: if the allocation throws, this object is
    // unchanged.
    KelRandNumGen* ptrCopy = CopyRNG(objSrc.m_ptrRNG);
    clearRNG();
    m_ptrRNG = ptrCopy;
    std::copy(std::begin(objSrc.m_arrStream), std::end(objSrc.m_arrStream), m_arrStream);
    return *this;
}

KelRandNumDist::~KelRandNumDist()
{
    clear();
}

double KelRandNumDist::next()
{
    return hasRNG() ? uniform() : -1.0;
}

double KelRandNumDist::mean() const
{
    return 0.5;
}

double KelRandNumDist::variance() const
{
    return 1.0 / 12.0;
}

double KelRandNumDist::density(double dblX) const
{
    return dblX >= 0.0 && dblX <= 1.0 ? 1.0 : 0.0;
}

void KelRandNumDist::createRNG(const KelString& strName)
{
    createRNG(strName.unicode());
}

void KelRandNumDist::createRNG(const char* ptrName)
{
    try {
        // The old generator goes first, so a failure below leaves the distribution with none and
        // not with the previous one.
        clearRNG();
        // A null name is treated as an unknown one and gets the plain generator.
        const char* ptrText = ptrName ? ptrName : "";
        if (std::strcmp(ptrText, "KelLCGenerator") == 0)
            m_ptrRNG = new KelLCGenerator();
        else if (std::strcmp(ptrText, "KelMLCGenerator") == 0)
            m_ptrRNG = new KelMLCGenerator();
        else if (std::strcmp(ptrText, "KelMersenneGenerator") == 0)
            m_ptrRNG = new KelMersenneGenerator();
        else
            m_ptrRNG = new KelRandNumGen();
        m_ptrRNG->initialize();
    } catch (...) {
        m_ptrRNG = nullptr;
    }
}

void KelRandNumDist::clearRNG()
{
    delete m_ptrRNG;
    m_ptrRNG = nullptr;
}

void KelRandNumDist::clear()
{
    clearRNG();
}

void KelRandNumDist::initialize()
{
    if (hasRNG())
        m_ptrRNG->initialize();
}

double KelRandNumDist::nextStream()
{
    // With no generator, next() here gives -1 for each draw, so the table fills with -1 and -1 is
    // returned.
    return FillStreamTable(m_arrStream, [this] { return next(); });
}

double KelRandNumDist::Get_dblStreamVal(int intIndex)
{
    return StreamTableValue(m_arrStream, intIndex);
}

double KelRandNumDist::dblNextAB(const double& dblA, const double& dblB)
{
    // Maps 0 to A and 1 to B: a draw of 0.25 between 10 and 20 gives 12.5.
    return next() * (dblB - dblA) + dblA;
}

float KelRandNumDist::sngNextAB(const float& sngA, const float& sngB)
{
    float sngSpan = sngB - sngA;
    return static_cast<float>(next() * double(sngSpan) + double(sngA));
}

int KelRandNumDist::intNextAB(const int& intA, const int& intB)
{
    // The span in 64 bits: b - a overflows int for wide ranges.
    double dblSpan = double(int64_t(intB) - int64_t(intA));
    // Scales first and rounds last: a draw of 0.25 between 10 and 18 gives 12.
    return NearestInt(next() * dblSpan + double(intA));
}

double KelRandNumDist::positiveUniform()
{
    double dblU = uniform();
    // Replaces 0 by the smallest positive double, so that a logarithm of the result stays finite,
    // at about -744.
    return dblU > 0.0 ? dblU : std::numeric_limits<double>::denorm_min();
}

} // namespace KEL
