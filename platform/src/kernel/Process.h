#pragma once
// Helper programs (file chooser, message box), started with an argument vector and never a shell.

#include <string>
#include <vector>

namespace kvp {

// Whether an executable of that name is on PATH.
bool ProgramOnPath(const std::string& name);
// Runs the program (looked up on PATH) with stdin fed from input and stdout
// collected; waits for it. Returns its exit status, -1 when it could not start
// or did not exit normally.
int RunProgram(const std::vector<std::string>& argv, const std::string& input, std::string* output);

}  // namespace kvp
