/*
 * Implements a Lehmer generator that multiplies its state by 16807 modulo 2^31 - 1. The state is
 * kept as a whole number in m_dblSeed, where 0 means unseeded and makes the next draw fetch a seed
 * from rand15(). A separate table holds a batch of draws, refilled after seeding and on each
 * nextStream().
 */
#include "kelbase/KelRandNumGen.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>

#include "KelStreamTable.h"
#include "kelbase/KelRand15.h"

namespace KEL {

namespace {

constexpr int32_t kModulus = 2147483647;
constexpr int32_t kQuotient = 127773;   // modulus / 16807
constexpr int32_t kRemainder = 2836;    // modulus % 16807
// Just under 1 / modulus, so even the largest state, 2147483646, scales to less than 1.
constexpr double kScale = 4.656612875e-10;

} // namespace

KelRandNumGen::KelRandNumGen() : m_dblSeed(0.0), m_arrStream{}
{
}

KelRandNumGen::KelRandNumGen(const KelRandNumGen& objSrc) : m_dblSeed(objSrc.m_dblSeed)
{
    std::copy(std::begin(objSrc.m_arrStream), std::end(objSrc.m_arrStream), m_arrStream);
}

KelRandNumGen& KelRandNumGen::operator=(const KelRandNumGen& objSrc)
{
    m_dblSeed = objSrc.m_dblSeed;
    std::copy(std::begin(objSrc.m_arrStream), std::end(objSrc.m_arrStream), m_arrStream);
    return *this;
}

KelRandNumGen::~KelRandNumGen()
{
    m_dblSeed = 0.0;
}

void KelRandNumGen::initialize()
{
    // Done explicitly because nextStream() seeds only an unseeded generator; this way a repeated
    // call also starts afresh.
    seedRand();
    nextStream();
}

double KelRandNumGen::next()
{
    if (!isSeeded())
        seedRand();
    return lehmerStep();
}

double KelRandNumGen::nextStream()
{
    if (!isSeeded())
        seedRand();
    return fillStream();
}

void KelRandNumGen::Set_dblSeed(double dblX)
{
    // Written as a negation so that NaN is ignored along with values outside 0 to 1.
    if (!(dblX >= 0.0 && dblX <= 1.0))
        return;
    double dblSeed = dblX * 2147483648.0;
    // 2^31 - 1 and above lie outside the step (2^31 - 1 is its fixed point):
    // the generator stays unseeded and the refill takes a fresh seed.
    m_dblSeed = dblSeed >= double(kModulus) ? 0.0 : double(static_cast<int32_t>(dblSeed));
    nextStream();
}

double KelRandNumGen::Get_dblStreamVal(int intIndex)
{
    return StreamTableValue(m_arrStream, intIndex);
}

void KelRandNumGen::seedRand()
{
    // Zero is drawn again, since it marks the unseeded state and multiplying it would give zero
    // for ever. Seeds are thus 1 to 32767.
    do
        m_dblSeed = double(rand15());
    while (m_dblSeed == 0.0);
}

double KelRandNumGen::lehmerStep()
{
    // A seed copied from a Mersenne generator can lie above the modulus.
    if (m_dblSeed >= double(kModulus))
        m_dblSeed = std::fmod(m_dblSeed, double(kModulus));
    // The reduction above gives 0 when the seed was a multiple of the modulus.
    if (!isSeeded())
        seedRand();
    // Schrage's method keeps 16807 * k inside 32 bits.
    int32_t k = static_cast<int32_t>(m_dblSeed);
    int32_t q = k / kQuotient;
    int32_t r = k - q * kQuotient;
    // For k = 200000, q is 1 and r is 72227, giving 1213916353, the same as 3361400000 modulo
    // 2147483647. For k = 127773 the result is -2836, and adding the modulus gives 2147480811.
    k = 16807 * r - kRemainder * q;
    if (k <= 0)
        k += kModulus;
    m_dblSeed = double(k);
    return m_dblSeed * kScale;
}

double KelRandNumGen::fillStream()
{
    return FillStreamTable(m_arrStream, [this] { return next(); });
}

} // namespace KEL
