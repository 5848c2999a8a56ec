/*
 * Starts the tab-view window and returns RunProgram's result as the exit code.
 */
#include "KvProgramEntry.h"
#include "TestWindow.h"

int main()
{
    return KvPrograms::RunProgram<TestWindow>();
}
