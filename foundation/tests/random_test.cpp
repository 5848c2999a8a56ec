/*
 * Checks the random number classes: a 15-bit generator that supplies seeds, Lehmer generators and
 * a Mersenne twister seeded from it, and distributions that draw from a generator. Where the
 * sequence is known, a small model here, Step and Steps, gives the expected values. PeekRand15
 * links model and class by fixing the 15-bit generator just before a class takes its seed from it.
 * Other tests compare long samples with the theoretical mean and spread.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#include "kelbase/KelExponential.h"
#include "kelbase/KelGamma.h"
#include "kelbase/KelGaussian.h"
#include "kelbase/KelLCGenerator.h"
#include "kelbase/KelMLCGenerator.h"
#include "kelbase/KelMersenneGenerator.h"
#include "kelbase/KelPoisson.h"
#include "kelbase/KelRand15.h"
#include "kelbase/KelRandNumDist.h"
#include "kelbase/KelRandNumGen.h"

using namespace KEL;

namespace {

// Close to 1/2147483647, so a state from 1 to 2147483646 maps to a value strictly between 0 and 1.
constexpr double kScale = 4.656612875e-10;

int64_t Step(int64_t k)
{
    // Needs 64 bits, as the product reaches about 3.6e13 before the remainder is taken. A state of
    // 0 would stay 0 for good.
    return (16807 * k) % 2147483647;
}

// Seed k followed by n steps.
int64_t Steps(int64_t k, int n)
{
    for (int i = 0; i < n; ++i)
        k = Step(k);
    return k;
}

// The generators with their seed in reach.
template <class Gen>
class Seeded : public Gen {
public:
    void seed(double dblSeed) { this->m_dblSeed = dblSeed; }
    double seed() const { return this->m_dblSeed; }
};

// The next value of the 15-bit generator, without consuming it.
int PeekRand15(uint32_t uintSeed)
{
    srand15(uintSeed);
    int intValue = rand15();
    // Seeding a second time rewinds the sequence, so the class under test gets the very value
    // returned here, provided nothing calls rand15 in between.
    srand15(uintSeed);
    return intValue;
}

// A distribution whose draws are scripted, to reach every index case.
class Scripted : public KelRandNumDist {
public:
    explicit Scripted(double dblFirst) : m_dblFirst(dblFirst) {}
    // Draw n after the first returns n, because the counter is already raised when the second
    // branch reads it: the second draw gives 2.0.
    double next() override { return m_intCalls++ == 0 ? m_dblFirst : double(m_intCalls); }

private:
    double m_dblFirst;
    int m_intCalls = 0;
};

} // namespace

TEST(Rand15, FifteenBitSequenceOfTheCRuntimeKind)
{
    srand15(1);
    const int arrExpected[] = {41, 18467, 6334, 26500, 19169};
    for (int intExpected : arrExpected)
        EXPECT_EQ(rand15(), intExpected);
    for (int i = 0; i < 1000; ++i) {
        int intValue = rand15();
        ASSERT_GE(intValue, 0);
        ASSERT_LE(intValue, 32767);
    }
}

TEST(Lehmer, StepsFromSeedOne)
{
    Seeded<KelRandNumGen> objGen;
    objGen.seed(1.0);
    const int64_t arrExpected[] = {16807, 282475249, 1622650073};
    for (int64_t lngExpected : arrExpected) {
        EXPECT_DOUBLE_EQ(objGen.next(), double(lngExpected) * kScale);
        EXPECT_EQ(objGen.seed(), double(lngExpected));
    }
}

TEST(Lehmer, UnseededDrawTakesAFreshSeed)
{
    int intSeed = PeekRand15(777);
    Seeded<KelRandNumGen> objGen;
    EXPECT_DOUBLE_EQ(objGen.next(), double(Step(intSeed)) * kScale);

    // LC and MLC re-initialise: a fresh seed, then a refill of 129 draws.
    Seeded<KelLCGenerator> objLC;
    intSeed = PeekRand15(778);
    // 130 steps: 129 for the refill and one for the draw itself.
    EXPECT_DOUBLE_EQ(objLC.next(), double(Steps(intSeed, 130)) * kScale);
    // MLC also re-initialises from a refill: 129 draws inside, 129 outside.
    Seeded<KelMLCGenerator> objMLC;
    intSeed = PeekRand15(779);
    objMLC.nextStream();
    EXPECT_EQ(objMLC.seed(), double(Steps(intSeed, 258)));
}

TEST(Lehmer, ZeroFromTheSeedSourceIsDrawnAgain)
{
    // Find a seed of the 15-bit generator whose first value is 0.
    uint32_t uintSeed = 0;
    while (PeekRand15(uintSeed) != 0)
        ++uintSeed;
    // Replays the two draws by hand to learn the second value, then rewinds, so that the generator
    // meets the 0 first and has to settle on intSecond.
    srand15(uintSeed);
    rand15();
    int intSecond = rand15();
    srand15(uintSeed);
    Seeded<KelRandNumGen> objGen;
    double dblValue = objGen.next();
    EXPECT_DOUBLE_EQ(dblValue, double(Step(intSecond)) * kScale);
    EXPECT_LT(dblValue, 0.9999);
}

TEST(Lehmer, SetSeedTakesTheIntegerPartAndRefills)
{
    Seeded<KelRandNumGen> objGen;
    objGen.Set_dblSeed(0.5);
    // 0.5 * 2^31 = 1073741824 becomes the state, and the refill moves it on by 129 steps.
    EXPECT_EQ(objGen.seed(), double(Steps(1073741824, 129)));

    // Values outside 0 to 1, and NaN, leave the state alone: no new seed and no refill.
    for (double dblIgnored : {1.5, -0.1, std::nan("")}) {
        objGen.seed(42.0);
        objGen.Set_dblSeed(dblIgnored);
        EXPECT_EQ(objGen.seed(), 42.0);
    }

    // 1.0 gives 2^31, outside the step: unseeded, so the refill seeds afresh.
    int intSeed = PeekRand15(31);
    objGen.Set_dblSeed(1.0);
    EXPECT_EQ(objGen.seed(), double(Steps(intSeed, 129)));

    intSeed = PeekRand15(32);
    objGen.Set_dblSeed(0.0);
    EXPECT_EQ(objGen.seed(), double(Steps(intSeed, 129)));
}

TEST(Lehmer, StreamReturnsTheDrawAfterItsIndex)
{
    Seeded<KelRandNumGen> objGen;
    objGen.seed(1.0);
    double dblFirst = double(Step(1)) * kScale;
    // 16807 * kScale * 128 is about 0.001, so the index is 0 and the value returned is draw 2,
    // 282475249 * kScale.
    int intIndex = int(dblFirst * 128.0);
    double dblValue = objGen.nextStream();
    EXPECT_DOUBLE_EQ(dblValue, double(Steps(1, intIndex + 2)) * kScale);
    EXPECT_EQ(objGen.seed(), double(Steps(1, 129)));
    EXPECT_EQ(objGen.Get_dblStreamVal(intIndex), dblValue);
    // Draw 1 picks the index and draws 2 to 129 fill entries 0 to 127, so the last entry is the
    // final state, scaled.
    EXPECT_EQ(objGen.Get_dblStreamVal(127), double(Steps(1, 129)) * kScale);
    EXPECT_EQ(objGen.Get_dblStreamVal(128), -1.0);
    EXPECT_EQ(objGen.Get_dblStreamVal(-1), -1.0);
}

TEST(Stream, IndexStaysInsideTheTable)
{
    struct Case {
        double dblFirst;
        double dblExpected;  // entry i holds i + 2
    };
    // The index is the first draw times 128, held to 0 to 127: 0.5 gives entry 64, which holds
    // 66.0, while 1.0 and 7.5 stop at entry 127. Negative draws and NaN end at entry 0.
    const Case arrCases[] = {
        {0.0, 2.0}, {0.5, 66.0}, {1.0, 129.0}, {7.5, 129.0}, {-3.0, 2.0}, {std::nan(""), 2.0},
    };
    for (const Case& objCase : arrCases) {
        SCOPED_TRACE(objCase.dblFirst);
        Scripted objDist(objCase.dblFirst);
        EXPECT_EQ(objDist.nextStream(), objCase.dblExpected);
    }
    KelRandNumDist objEmpty;
    objEmpty.clear();
    EXPECT_EQ(objEmpty.nextStream(), -1.0);
}

TEST(Mersenne, MatchesTheStandardEngine)
{
    KelRandNumDist objDist;
    int intSeed = PeekRand15(4242);
    objDist.createRNG("KelMersenneGenerator");
    // The product can reach 3.3e16. Going through int64_t keeps its low 32 bits; converting such a
    // double straight to uint32_t would be undefined.
    auto uintWord0 = static_cast<uint32_t>(static_cast<int64_t>(double(intSeed) * 999999995904.0));
    std::mt19937 objRef(uintWord0);
    // Creating the generator already uses up 129 values, so the reference must skip them to line
    // up.
    objRef.discard(129);

    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(objDist.next(), double(objRef()) / 4294967295.0) << i;

    // Set_dblSeed does not re-seed the shared state: it only moves it on.
    KelMersenneGenerator objOther;
    objOther.Set_dblSeed(0.5);
    // The reference advances until it yields the same value; the values passed over are those the
    // other object consumed. The limit of 2000 ends the loop if nothing matches.
    double dblNext = objDist.next();
    int intSkipped = 0;
    while (intSkipped < 2000 && double(objRef()) / 4294967295.0 != dblNext)
        ++intSkipped;
    EXPECT_EQ(intSkipped, 129);
}

TEST(Mersenne, SharedStateIsSafeOnSeveralThreads)
{
    std::vector<std::thread> arrThreads;
    // Sized before the threads start, with one slot for each, so no two threads write the same
    // element.
    std::vector<int> arrBad(4, 0);
    for (int t = 0; t < 4; ++t)
        arrThreads.emplace_back([&arrBad, t] {
            KelRandNumDist objDist;
            objDist.createRNG("KelMersenneGenerator");
            for (int i = 0; i < 5000; ++i) {
                double dblValue = objDist.next();
                // Negated so that NaN counts as bad too. 1.0 is allowed, since the largest 32-bit
                // word divided by 4294967295 gives exactly that.
                if (!(dblValue >= 0.0 && dblValue <= 1.0))
                    ++arrBad[t];
            }
        });
    for (std::thread& objThread : arrThreads)
        objThread.join();
    EXPECT_EQ(arrBad, std::vector<int>(4, 0));
}

TEST(Dist, GeneratorChoiceClearAndRecreate)
{
    KelRandNumDist objDist;
    EXPECT_GT(objDist.next(), 0.0);
    objDist.clear();
    EXPECT_EQ(objDist.next(), -1.0);
    objDist.createRNG(KelString(std::string("KelLCGenerator")));
    double dblValue = objDist.next();
    EXPECT_GT(dblValue, 0.0);
    EXPECT_LT(dblValue, 1.0);
    objDist.clearRNG();
    // After clearRNG, initialize alone does not bring a generator back.
    objDist.initialize();
    EXPECT_EQ(objDist.next(), -1.0);
    objDist.createRNG(nullptr);
    EXPECT_GT(objDist.next(), 0.0);
}

TEST(Dist, CopiesOwnTheirGeneratorInTheSameState)
{
    // The Mersenne generator is left out because its state is shared: copies would draw successive
    // values, not equal ones.
    for (const char* ptrName : {"default", "KelLCGenerator", "KelMLCGenerator"}) {
        SCOPED_TRACE(ptrName);
        auto ptrSource = std::make_unique<KelGaussian>();
        ptrSource->createRNG(ptrName);
        KelGaussian objCopy(*ptrSource);
        KelGaussian objAssigned;
        objAssigned = *ptrSource;
        double dblExpected = ptrSource->next();
        // The source goes before the copies draw, so a copy that merely pointed at its generator
        // would read freed memory.
        ptrSource.reset();
        EXPECT_EQ(objCopy.next(), dblExpected);
        EXPECT_EQ(objAssigned.next(), dblExpected);
    }
    KelPoisson objPoisson;
    double dblLambda = 4.0;
    objPoisson.Set_dblLambda(dblLambda);
    KelPoisson objCopy(objPoisson);
    EXPECT_EQ(objCopy.Get_dblLambda(), 4.0);
    objCopy = objCopy;
    EXPECT_GE(objCopy.next(), 0.0);
}

TEST(Dist, IntegerRangeAndItsHalfWeightEnds)
{
    KelRandNumDist objDist;
    std::vector<int> arrCounts(256, 0);
    // Rounding to the nearest integer spreads the draws over 255 intervals: 256000 / 255 is about
    // 1004 for an inner value, and half of that for an end.
    constexpr int kDraws = 256000;
    for (int i = 0; i < kDraws; ++i) {
        int intValue = objDist.intNextAB(0, 255);
        ASSERT_GE(intValue, 0);
        ASSERT_LE(intValue, 255);
        ++arrCounts[intValue];
    }
    // Inner values near 1000 each, the ends near 500.
    EXPECT_NEAR(arrCounts[0], 502, 150);
    EXPECT_NEAR(arrCounts[255], 502, 150);
    EXPECT_NEAR(arrCounts[128], 1004, 250);
    EXPECT_EQ(objDist.intNextAB(5, 5), 5);

    // The span of the widest range does not fit an int.
    for (int i = 0; i < 1000; ++i) {
        int intValue = objDist.intNextAB(INT_MIN, INT_MAX);
        (void)intValue;
    }
    int intNeg = 0;
    for (int i = 0; i < 1000; ++i)
        intNeg += objDist.intNextAB(INT_MIN, INT_MAX) < 0;
    // About 500 are expected, with a standard deviation near 16, so the limits lie more than nine
    // deviations away.
    EXPECT_GT(intNeg, 350);
    EXPECT_LT(intNeg, 650);
}

TEST(Dist, RealRanges)
{
    KelRandNumDist objDist;
    for (int i = 0; i < 1000; ++i) {
        double dblValue = objDist.dblNextAB(2.0, 4.0);
        ASSERT_GT(dblValue, 2.0);
        ASSERT_LT(dblValue, 4.0);
        // The float ends are closed where the double ends are open: a double just below 4.0 can
        // round to 4.0f.
        float sngValue = objDist.sngNextAB(2.0f, 4.0f);
        ASSERT_GE(sngValue, 2.0f);
        ASSERT_LE(sngValue, 4.0f);
    }
}

TEST(Dist, MeansVariancesAndDensities)
{
    KelRandNumDist objUniform;
    EXPECT_EQ(objUniform.mean(), 0.5);
    EXPECT_DOUBLE_EQ(objUniform.variance(), 0.08333333333333333);
    EXPECT_EQ(objUniform.density(0.0), 1.0);
    EXPECT_EQ(objUniform.density(1.0), 1.0);
    EXPECT_EQ(objUniform.density(1.01), 0.0);

    KelExponential objExp;
    double dblTwo = 2.0;
    objExp.Set_dblBeta(dblTwo);
    EXPECT_EQ(objExp.mean(), 2.0);
    EXPECT_EQ(objExp.variance(), 4.0);
    EXPECT_DOUBLE_EQ(objExp.density(2.0), 0.5 * std::exp(-1.0));
    EXPECT_DOUBLE_EQ(objExp.density(-2.0), 0.5 * std::exp(1.0));

    KelGaussian objGauss;
    // The expected value must use the same constant as the density, as EXPECT_DOUBLE_EQ tolerates
    // a difference of four units in the last place.
    EXPECT_DOUBLE_EQ(objGauss.density(0.0), 1.0 / std::sqrt(2.0 * 3.1415928));

    KelPoisson objPoisson;
    EXPECT_EQ(objPoisson.density(-1.0), 0.0);
    // Arguments round to the nearest whole number: 2.4 counts as 2, giving e^-1 / 2!, and 2.5 as
    // 3, giving e^-1 / 3!. Lambda is still at its default of 1.
    EXPECT_DOUBLE_EQ(objPoisson.density(2.4), std::exp(-1.0) / 2.0);
    EXPECT_DOUBLE_EQ(objPoisson.density(2.5), std::exp(-1.0) / 6.0);

    KelGamma objGamma;
    double dblAlpha = 2.0;
    objGamma.Set_dblAlpha(dblAlpha);
    objGamma.Set_dblBeta(dblTwo);
    EXPECT_EQ(objGamma.mean(), 4.0);
    EXPECT_EQ(objGamma.variance(), 8.0);
    EXPECT_DOUBLE_EQ(objGamma.density(2.0), 2.0 * std::exp(-1.0) / 4.0);
    EXPECT_EQ(objGamma.density(-1.0), 0.0);
}

namespace {

struct Moments {
    double dblMean;
    double dblSd;
};

// Advances the generator of the object passed in. intCount must be above zero; 0 would make both
// results NaN.
Moments Sample(KelRandNumDist& objDist, int intCount)
{
    double dblSum = 0.0;
    double dblSquares = 0.0;
    for (int i = 0; i < intCount; ++i) {
        double dblValue = objDist.next();
        dblSum += dblValue;
        dblSquares += dblValue * dblValue;
    }
    double dblMean = dblSum / intCount;
    // The mean of the squares minus the square of the mean, so one pass over the draws is enough.
    return {dblMean, std::sqrt(dblSquares / intCount - dblMean * dblMean)};
}

} // namespace

TEST(Dist, SamplesMatchTheirMoments)
{
    KelGaussian objGauss;
    double dblMean = 10.0;
    double dblSigma = 2.0;
    objGauss.Set_dblMean(dblMean);
    objGauss.Set_dblSigma(dblSigma);
    Moments objM = Sample(objGauss, 20000);
    // The mean of 20000 such draws has a standard error of about 0.014, so 0.1 leaves chance
    // plenty of room.
    EXPECT_NEAR(objM.dblMean, 10.0, 0.1);
    EXPECT_NEAR(objM.dblSd, 2.0, 0.1);

    struct GammaCase {
        double dblAlpha;
        double dblBeta;
    };
    for (GammaCase objCase : {GammaCase{0.5, 1.0}, GammaCase{3.0, 2.0}}) {
        SCOPED_TRACE(objCase.dblAlpha);
        KelGamma objGamma;
        objGamma.Set_dblAlpha(objCase.dblAlpha);
        objGamma.Set_dblBeta(objCase.dblBeta);
        objM = Sample(objGamma, 20000);
        // The added 0.02 widens the margin for small means: 0.045 at mean 0.5, 0.32 at mean 6.
        EXPECT_NEAR(objM.dblMean, objGamma.mean(), 0.05 * objGamma.mean() + 0.02);
        EXPECT_NEAR(objM.dblSd * objM.dblSd, objGamma.variance(), 0.1 * objGamma.variance());
    }

    KelExponential objExp;
    objM = Sample(objExp, 20000);
    EXPECT_NEAR(objM.dblMean, 1.0, 0.05);
}

TEST(Poisson, ZeroLambdaAndLargeLambdaTerminate)
{
    KelPoisson objPoisson;
    objPoisson.createRNG("KelLCGenerator");
    double dblLambda = 0.0;
    objPoisson.Set_dblLambda(dblLambda);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(objPoisson.next(), 0.0);

    // e^-lambda underflows from about 745 on.
    for (double dblLarge : {800.0, 1.0e6}) {
        SCOPED_TRACE(dblLarge);
        objPoisson.Set_dblLambda(dblLarge);
        Moments objM = Sample(objPoisson, 5000);
        EXPECT_NEAR(objM.dblMean, dblLarge, 0.02 * dblLarge);
        // A Poisson spread is the square root of lambda: about 28.3 for 800 and 1000 for 1.0e6.
        EXPECT_NEAR(objM.dblSd, std::sqrt(dblLarge), 0.1 * std::sqrt(dblLarge));
        double dblValue = objPoisson.next();
        EXPECT_EQ(dblValue, std::floor(dblValue));
    }
    double dblInf = INFINITY;
    objPoisson.Set_dblLambda(dblInf);
    EXPECT_EQ(objPoisson.next(), INFINITY);
    double dblNan = NAN;
    objPoisson.Set_dblLambda(dblNan);
    EXPECT_TRUE(std::isnan(objPoisson.next()));

    // The same object must work again after the infinite and NaN lambdas.
    dblLambda = 3.0;
    objPoisson.Set_dblLambda(dblLambda);
    EXPECT_NEAR(Sample(objPoisson, 20000).dblMean, 3.0, 0.1);
}

TEST(Gamma, ShapeThatIsNotPositiveEndsAtOnce)
{
    KelGamma objGamma;
    for (double dblAlpha : {0.0, -1.0, double(NAN), double(INFINITY)}) {
        objGamma.Set_dblAlpha(dblAlpha);
        EXPECT_TRUE(std::isnan(objGamma.next()));
    }
    // clear takes the generator away as well, which gives -1.0 and not NaN.
    objGamma.clear();
    EXPECT_EQ(objGamma.next(), -1.0);
}
