#pragma once
// Runs the built tools as child processes: to the end with their output, or in the background to
// be signalled or killed at a chosen moment.
#include <signal.h>
#include <sys/types.h>

#include <string>
#include <vector>

struct Ran {
  int code = -1;    // exit status, or -1 when a signal ended it
  int signal = 0;   // the signal that ended it
  std::string out;  // stdout, with stderr folded in
};

// Runs a shell command line to its end.
Ran RunCommand(const std::string& commandLine);

// A program started with its arguments, stdout and stderr going to a file.
class ChildProcess {
 public:
  ChildProcess(const std::string& program, const std::vector<std::string>& args, const std::string& outputFile);
  ~ChildProcess();  // kills and reaps it when still running
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool started() const { return pid_ > 0; }
  void Signal(int signal) const;
  bool Running();  // false once it has ended (it is reaped then)
  // Waits at most `seconds` for the end; false when it still runs.
  bool Wait(double seconds);
  const Ran& result() const { return result_; }

 private:
  void Reaped(int status);

  pid_t pid_ = -1;
  bool done_ = false;
  std::string outputFile_;
  Ran result_;
};
