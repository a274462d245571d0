/*
 * Runs programs through the shell to their end, or in the background with posix_spawn. A
 * background child is reaped once, by Running or by the destructor; Running then lets Reaped store
 * the exit and read back the output file. Wait only polls Running until its deadline, so the
 * result is filled in once either has seen the end.
 */
#include "support/ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

Ran RunCommand(const std::string& commandLine) {
  Ran r;
  FILE* p = popen((commandLine + " 2>&1").c_str(), "r");
  // The default result already says failure, with code -1 and no output.
  if (!p) return r;
  std::array<char, 4096> buf;
  while (size_t n = fread(buf.data(), 1, buf.size(), p)) r.out.append(buf.data(), n);
  const int status = pclose(p);
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  r.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  return r;
}

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& args,
                           const std::string& outputFile)
    : outputFile_(outputFile) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 1, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // Must follow the open: descriptor 2 copies whatever 1 is at that moment.
  posix_spawn_file_actions_adddup2(&files, 1, 2);
  if (posix_spawn(&pid_, program.c_str(), &files, nullptr, argv.data(), environ) != 0) pid_ = -1;
  posix_spawn_file_actions_destroy(&files);
}

ChildProcess::~ChildProcess() {
  if (pid_ > 0 && !done_) {
    kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
  }
}

void ChildProcess::Signal(int signal) const {
  if (pid_ > 0 && !done_) kill(pid_, signal);
}

void ChildProcess::Reaped(int status) {
  // From here on no signal is sent, since the system may give the id to another process.
  done_ = true;
  result_.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result_.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  std::ifstream in(outputFile_, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  result_.out = text.str();
}

bool ChildProcess::Running() {
  if (pid_ <= 0 || done_) return false;
  int status = 0;
  if (waitpid(pid_, &status, WNOHANG) != pid_) return true;
  Reaped(status);
  return false;
}

// A process that never started counts as ended, so this returns true at once. The deadline is
// tested after Running, so even zero seconds gets one check.
bool ChildProcess::Wait(double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (Running()) {
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}
