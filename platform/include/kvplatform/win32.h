#pragma once
// The Win32 services the framework calls, served on Linux by kvplatform.
// Only what the framework uses is declared; each function documents where it
// differs from Windows.

#include "kvplatform/types.h"
#include "kvplatform/kernel.h"
#include "kvplatform/user.h"
#include "kvplatform/gdi.h"
#include "kvplatform/clipboard.h"
#include "kvplatform/comdlg.h"
#include "kvplatform/wgl.h"
