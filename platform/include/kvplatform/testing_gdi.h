#pragma once
// Test hooks of the GDI: object census and drawing aids.

#include "kvplatform/types.h"
