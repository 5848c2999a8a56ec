/*
 * Draws Lehmer numbers, seeding on first use; initialize and nextStream call each other, so
 * seedRand must leave isSeeded true to end the recursion.
 */
#include "kelbase/KelMLCGenerator.h"

namespace KEL {

KelMLCGenerator::KelMLCGenerator()
{
    m_dblSeed = 0.0;
}

KelMLCGenerator::~KelMLCGenerator()
{
    m_dblSeed = 0.0;
}

void KelMLCGenerator::initialize()
{
    seedRand();
    nextStream();
}

double KelMLCGenerator::next()
{
    if (!isSeeded())
        initialize();
    return lehmerStep();
}

double KelMLCGenerator::nextStream()
{
    if (!isSeeded())
        initialize();
    return fillStream();
}

} // namespace KEL
