#pragma once
// Test hooks of the platform layer. Never used by the framework itself.

#include "kvplatform/testing_window.h"
#include "kvplatform/testing_gdi.h"
#include "kvplatform/testing_services.h"
