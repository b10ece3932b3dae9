/*
 * Forks a child, joins it to the test by two pipes and collects its output and exit code. All
 * output arrives through ReadMore, which appends to one buffer. Await and Skip search that buffer
 * from a mark that moves past each text they find, so what follows it is left for the next call.
 * ExitCode reads to the end, reaps the child once and remembers the result, which also tells the
 * destructor that there is nothing left to kill.
 */
#include "tests/faults/process.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <stdexcept>

namespace sandbar {
namespace {

constexpr int kPatienceMilliseconds = 10 * 60 * 1000;

// Returns only if the program could not be run, with the code that shells use for a command not
// found.
int Execute(const std::vector<std::string>& command) {
  std::vector<char*> arguments;
  for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
  arguments.push_back(nullptr);
  execvp(arguments[0], arguments.data());
  std::perror(arguments[0]);
  return 127;
}

// An exception must not find its way back into the copy of the test.
[[noreturn]] void RunAsChild(const std::function<int()>& main, int input, int output) noexcept {
  // The destructor does not run if the test itself is killed, so the kernel is asked to end the
  // child then.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  dup2(input, STDIN_FILENO);
  dup2(output, STDOUT_FILENO);
  dup2(output, STDERR_FILENO);
  std::exit(main());
}

}  // namespace

Process::Process(const std::function<int()>& main) {
  int input[2], output[2];
  // Text still in a buffer would be copied by the fork and printed by both processes.
  std::fflush(nullptr);
  if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0 || (_id = fork()) < 0) {
    throw std::runtime_error("Cannot start a process");
  }
  if (_id == 0) RunAsChild(main, input[0], output[1]);
  close(input[0]);
  // While the test held this end too, reading would never come to an end.
  close(output[1]);
  _toChild = input[1];
  _fromChild = output[0];
}

Process::Process(const std::vector<std::string>& command) : Process([&] { return Execute(command); }) {}

Process::~Process() {
  if (_exitCode < 0) {
    Signal(SIGKILL);
    waitpid(_id, nullptr, 0);
  }
  close(_toChild);
  close(_fromChild);
}

void Process::Signal(int signal) const { kill(_id, signal); }

void Process::Type(std::string_view text) const {
  // Otherwise writing to a child that has ended would kill the test instead of returning an error.
  const auto usual = std::signal(SIGPIPE, SIG_IGN);
  const bool typed = write(_toChild, text.data(), text.size()) == std::ssize(text);
  std::signal(SIGPIPE, usual);
  if (!typed) throw std::runtime_error("The process has ended after:\n" + _output);
}

std::string Process::Await(std::string_view text) {
  const size_t start = _awaited;
  if (!Skip(text)) {
    const int exitCode = ExitCode();
    throw std::runtime_error(
        fmt::format("Instead of \"{}\" came the exit code {}, after:\n{}", text, exitCode, _output));
  }
  return _output.substr(start, _awaited - start);
}

bool Process::Skip(std::string_view text) {
  size_t found;
  while ((found = _output.find(text, _awaited)) == std::string::npos) {
    if (!ReadMore()) return false;
  }
  _awaited = found + text.size();
  return true;
}

int Process::ExitCode() {
  if (_exitCode >= 0) return _exitCode;
  while (ReadMore()) continue;
  // The output has to be drained first, since a child blocked on a full pipe would never exit.
  int status = 0;
  waitpid(_id, &status, 0);
  // A child ended by SIGKILL, signal 9, gives 137.
  return _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

bool Process::ReadMore() {
  pollfd waiting{_fromChild, POLLIN, 0};
  if (poll(&waiting, 1, kPatienceMilliseconds) == 0) throw std::runtime_error("The process hangs after:\n" + _output);
  char bytes[1 << 16];
  const ssize_t count = read(_fromChild, bytes, sizeof bytes);
  if (count > 0) _output.append(bytes, count);
  return count > 0;
}

}  // namespace sandbar
