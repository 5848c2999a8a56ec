#pragma once
// COMDLG32 file dialogs and the USER32 message box.

#include "kvplatform/types.h"
