#pragma once
// Test hooks of the platform layer. Never used by the framework itself.

#include "kvplatform/types.h"
