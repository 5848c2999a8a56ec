/*
 * Runs the workbook program: the shared entry template gets the window class, and its result is
 * the exit code.
 */
#include "FrmWorkbookApp.h"
#include "KvProgramEntry.h"

int main()
{
    return KvPrograms::RunProgram<FrmWorkbookApp>();
}
