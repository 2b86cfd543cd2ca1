#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Short helper programs run from the main thread (the desktop notification commands).

// True when an executable file of that name is in a folder of PATH.
bool FindOnPath(std::string_view program);

// Runs argv[0] (looked up on PATH) with exactly these arguments, no shell in between, its
// input and output on /dev/null, and waits for it. Gives its exit status; -1 when it could not
// be started, did not exit normally, or was still running after `timeoutSeconds` (it is then
// killed). The child is always reaped before this returns.
int RunProcess(const std::vector<std::string>& argv, double timeoutSeconds);

}  // namespace engine
