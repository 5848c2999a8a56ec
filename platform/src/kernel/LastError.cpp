#include "kvplatform/kernel.h"

// The last-error value is per thread, as on Windows.
static thread_local DWORD t_lastError = 0;

DWORD GetLastError() { return t_lastError; }
void SetLastError(DWORD code) { t_lastError = code; }
