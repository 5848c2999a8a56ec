#pragma once
// Test hooks of the window core: the headless display, injected input and key state,
// queue barriers and window pixels.

#include "kvplatform/types.h"
