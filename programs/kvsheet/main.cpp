/*
 * Runs the sheet program: the shared entry template gets the window class, and its result is the
 * exit code.
 */
#include "FrmSheetApp.h"
#include "KvProgramEntry.h"

int main()
{
    return KvPrograms::RunProgram<FrmSheetApp>();
}
