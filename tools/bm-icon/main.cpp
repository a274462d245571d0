// bm-icon: draws the game's icon at the given sizes (run by the build, for installing).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/Renderer.h"
#include "foundation/SplashArt.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fputs("usage: bm-icon FOLDER SIZE...\nWrites FOLDER/brackenmoor-SIZE.png for each size (16 to 1024).\n",
               stderr);
    return 2;
  }
  std::error_code ec;
  // The error code keeps this from throwing. If the folder could not be made, SavePNG fails below
  // and reports the file.
  std::filesystem::create_directories(argv[1], ec);
  for (int i = 2; i < argc; ++i) {
    char* end = nullptr;
    const long size = std::strtol(argv[i], &end, 10);
    // The whole argument must be a number: "64px" stops at 'p' and is refused, and an empty one
    // reads as 0, below 16. Sizes before a bad one are already written.
    if (!end || *end || size < 16 || size > 1024) {
      std::fprintf(stderr, "bm-icon: \"%s\" is not a size from 16 to 1024\n", argv[i]);
      return 2;
    }
    engine::Image icon;
    SplashArt::PaintIcon(icon, static_cast<int>(size));
    const std::string file = (std::filesystem::path(argv[1]) / ("brackenmoor-" + std::to_string(size) + ".png")).string();
    if (!icon.SavePNG(file)) {
      std::fprintf(stderr, "bm-icon: cannot write %s\n", file.c_str());
      return 1;
    }
  }
  return 0;
}
