#pragma once
// USER32 clipboard (CF_TEXT).

#include "kvplatform/types.h"
