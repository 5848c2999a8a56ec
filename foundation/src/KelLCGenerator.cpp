/*
 * Draws Lehmer numbers, seeding on first use: an unseeded next runs seedRand, then nextStream, and
 * only then takes its step.
 */
#include "kelbase/KelLCGenerator.h"

namespace KEL {

KelLCGenerator::KelLCGenerator()
{
    m_dblSeed = 0.0;
}

KelLCGenerator::~KelLCGenerator()
{
    m_dblSeed = 0.0;
}

void KelLCGenerator::initialize()
{
    seedRand();
    nextStream();
}

double KelLCGenerator::next()
{
    if (!isSeeded())
        initialize();
    return lehmerStep();
}

double KelLCGenerator::nextStream()
{
    if (!isSeeded())
        seedRand();
    return fillStream();
}

} // namespace KEL
