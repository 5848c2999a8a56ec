#pragma once
// Win32 error codes for the errno values of the file and process calls.

#include "kvplatform/types.h"

namespace kvp {

DWORD Win32ErrorFromErrno(int error);

}  // namespace kvp
