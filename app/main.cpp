#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/AppOptions.h"
#include "app/GameApp.h"

int main(int argc, char** argv) {
  // The start-up benchmark times the loading before this line apart from the game's own start.
  if (std::getenv("BM_STARTUP_TRACE")) std::fputs("startup main\n", stderr);
#if defined(__GLIBC__)
  // Big buffers (pictures, sound being made) come from and go back to the system on their own,
  // whatever size the last one had, so a freed one never stays in the heap; and a few arenas
  // serve the worker threads.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
  mallopt(M_ARENA_MAX, 2);
#endif
  // Past a file size limit a write fails and the store says so; the default would end the game.
  std::signal(SIGXFSZ, SIG_IGN);
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto options = ParseAppOptions(args, error);
  if (!options) {
    std::fprintf(stderr, "brackenmoor: %s\n%s", error.c_str(), AppUsage());
    return 2;
  }
  if (options->help) {
    std::fputs(AppUsage(), stdout);
    return 0;
  }
  if (options->version) {
    std::printf("brackenmoor %s\n", BM_VERSION);
    return 0;
  }
  return RunGame(*options);
}
