#pragma once
// Test hooks of the kernel, clipboard and dialog services: scripted dialog answers,
// injected failures and a frozen tick count.

#include "kvplatform/types.h"
