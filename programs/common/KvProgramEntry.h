#pragma once
// The entry every program shares: bring up the application, build the main
// window on this thread (its hooks run in its constructor), show it, hand its
// handle and address to the application and run the application's loop.
// Closing the window ends the process from the window's own thread with
// status 0, so what follows Execute runs only when the loop stopped without
// a close; then the window is repainted when the program asks for it,
// destroyed, and the process ends through Quit, also with status 0.
//
// An exception from building or running the window is not caught here: it
// destroys the window on its way out, as the program's own code would.

#include "kvcore/KvApplication.h"

namespace KvPrograms {

enum class PaintAfterExecute { No, Yes };

template <class TWindow>
int RunProgram(PaintAfterExecute objPaint = PaintAfterExecute::No)
{
    char chrArgument[] = "0";
    KV::KvCore::KvApplication::KvApplicationInit(0, chrArgument);
    if (KV::KvCore::KvApplication* ptrApplication = KV::KvCore::KvApplication::GetAppInstancePtr()) {
        TWindow objWindow(nullptr);
        objWindow.Show();
        ptrApplication->Set_winID(objWindow.Get_winID());
        ptrApplication->Set_ptrWindow(&objWindow);
        ptrApplication->Execute();
        if (objPaint == PaintAfterExecute::Yes)
            objWindow.PostPaint();
    }
    try {
        KV::KvCore::KvApplication::Quit();
    } catch (...) {
    }
    return 0;
}

} // namespace KvPrograms
