#pragma once
// USER32: window classes, windows, message queues, painting requests, input state, caret and capture.

#include "kvplatform/types.h"
