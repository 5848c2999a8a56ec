#pragma once
// GDI32: device contexts, pens, brushes, fonts, bitmaps, drawing and text.

#include "kvplatform/types.h"
