#pragma once
#include <string>
#include <vector>

// Starts a desktop helper program with an argument vector (never through a shell), its output
// discarded, without waiting for it; the child is reaped in the background.
class ProcessSpawner {
 public:
  // argv[0] is looked up in PATH. False, with the reason, when it could not start.
  static bool Spawn(const std::vector<std::string>& argv, std::string& error);
  // An executable of that name is in PATH.
  static bool Available(const std::string& program);
};
