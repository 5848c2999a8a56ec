#pragma once

#include <cstdint>

#include "kelbase/kelbase_export.h"

namespace KEL {

// The 15-bit C-runtime style generator (0 to 32767) that seeds every
// generator of the library. Seeded once per process from the system's
// entropy, so identifiers differ from run to run; thread-safe.
KELBASE_EXPORT int rand15();

// Restarts the sequence from a given seed (for tests and reproducible runs).
KELBASE_EXPORT void srand15(uint32_t uintSeed);

} // namespace KEL
