/*
 * Forks and executes a program, and keeps its exit code once it has been collected. Every wait and
 * signal goes through that stored code, so they can be repeated in any order.
 */
#include "Tests/ServerSupport/ChildProcess.h"

#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pw::server {

ChildProcess::ChildProcess(std::vector<std::string> command, const std::filesystem::path& log) {
    // Prepared before the fork; the pointers lead into `command`, which must stay unchanged until
    // the exec.
    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    _id = fork();
    if (_id < 0)
        throw std::runtime_error("Cannot start " + command.front());
    if (_id == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        const int output = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        closefrom(STDERR_FILENO + 1);
        execvp(arguments.front(), arguments.data());
        // Reached only if the exec failed. Unlike exit, _exit does not run the parent's exit
        // handlers or flush its copied buffers.
        _exit(127);
    }
}

ChildProcess::~ChildProcess() {
    SignalAndWait(SIGKILL);
}

bool ChildProcess::HasExited() {
    Reap(WNOHANG);
    return _exitCode.has_value();
}

int ChildProcess::Wait() {
    while (!_exitCode)
        Reap(0);
    return *_exitCode;
}

int ChildProcess::SignalAndWait(int signal) {
    // Once collected, the process id may belong to another process, so it is no longer signalled.
    if (!_exitCode)
        kill(_id, signal);
    return Wait();
}

void ChildProcess::Reap(int options) {
    if (int status = 0; !_exitCode && waitpid(_id, &status, options) == _id)
        _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

} // namespace pw::server
