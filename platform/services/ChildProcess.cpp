/*
 * Looks for helper programs and runs them to completion, blocking the calling thread. The two
 * functions share no state: FindOnPath tests candidate files itself, while RunProcess leaves its
 * lookup to posix_spawnp. A run goes from spawn through a polling loop to an exit status, with -1
 * standing for every failure.
 */
#include "platform/services/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <thread>

extern char** environ;

namespace engine {
namespace {

// Folders can pass the X_OK test too, so the path must also be a regular file; stat follows
// symbolic links.
bool IsExecutableFile(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0;
}

}  // namespace

bool FindOnPath(std::string_view program) {
  if (program.empty()) return false;
  if (program.find('/') != std::string_view::npos) {
    return IsExecutableFile(std::string(program));
  }
  const char* path = std::getenv("PATH");
  if (!path) return false;
  std::string_view rest(path);
  while (true) {
    const size_t colon = rest.find(':');
    // Without a colon, substr(0, npos) takes all that is left, so the last entry is still tried:
    // "/usr/bin:/bin" gives "/usr/bin", then "/bin".
    std::string_view dir = rest.substr(0, colon);
    // An empty entry means the current folder, as the shell reads PATH.
    std::string candidate = dir.empty() ? std::string(".") : std::string(dir);
    candidate += '/';
    candidate += program;
    if (IsExecutableFile(candidate)) return true;
    if (colon == std::string_view::npos) return false;
    rest.remove_prefix(colon + 1);
  }
}

int RunProcess(const std::vector<std::string>& argv, double timeoutSeconds) {
  if (argv.empty()) return -1;
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  // The pointers borrow argv's strings, which must stay alive and unchanged until the spawn
  // returns; the null after them ends the list.
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  const int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;

  // Polled rather than a blocking wait, so a hung systemctl costs the frame at most the
  // timeout instead of freezing the game.
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::duration<double>(timeoutSeconds);
  int status = 0;
  while (true) {
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) break;
    // A wait interrupted by a signal is tried again after the deadline check.
    if (done < 0 && errno != EINTR) return -1;
    if (Clock::now() >= deadline) {
      kill(pid, SIGKILL);
      // SIGKILL cannot be caught, so this blocking wait is normally short; without it the child
      // would stay a zombie.
      pid_t reaped = -1;
      do {
        reaped = waitpid(pid, &status, 0);
      } while (reaped < 0 && errno == EINTR);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace engine
