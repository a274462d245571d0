/*
 * Starts helper programs detached from the game's own input and output, and looks programs up in
 * PATH. Spawn returns as soon as the child exists, so true says nothing about how the program
 * ends.
 */
#include "services/desktop/ProcessSpawner.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <thread>

extern char** environ;

bool ProcessSpawner::Spawn(const std::vector<std::string>& argv, std::string& error) {
  if (argv.empty()) {
    error = "nothing to start";
    return false;
  }
  std::vector<char*> args;
  // The pointers refer to the strings in `argv`, which outlive the spawn call; the list must end
  // with a null.
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, args[0], &files, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  // posix_spawnp returns the error number itself, so errno is not consulted.
  if (rc != 0) {
    error = argv[0] + " could not start: " + std::strerror(rc);
    return false;
  }
  // Without a wait the ended child would remain a zombie; the thread waits so that the caller need
  // not.
  std::thread([pid] {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}

bool ProcessSpawner::Available(const std::string& program) {
  const char* path = std::getenv("PATH");
  if (!path) return false;
  std::istringstream dirs(path);
  for (std::string dir; std::getline(dirs, dir, ':');) {
    // An empty PATH entry traditionally means the current directory; it is not searched here.
    if (dir.empty()) continue;
    const std::string full = dir + "/" + program;
    if (access(full.c_str(), X_OK) == 0) return true;
  }
  return false;
}
