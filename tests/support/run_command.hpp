// SPDX-License-Identifier: MIT
// Runs a program with an exact argument vector and collects what it
// writes and how it ends.
#ifndef LUNARI_TESTS_SUPPORT_RUN_COMMAND_HPP
#define LUNARI_TESTS_SUPPORT_RUN_COMMAND_HPP

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace support {

struct Outcome {
    std::string out;
    std::string err;
    int status;  // exit status, or 128 + signal number
};

// Where the program's standard output goes: collected, into a file that is
// opened for writing (such as /dev/full), or into a pipe nobody reads.
enum class Stdout { kCollect, kFile, kClosedPipe };

// Environment changes for the program: NAME=VALUE sets, NAME alone unsets.
using EnvironmentChanges = std::vector<std::string>;

inline Outcome run_command(const std::string& program, const std::vector<std::string>& args,
                           Stdout mode = Stdout::kCollect, const char* stdout_path = nullptr,
                           const EnvironmentChanges& environment = {}) {
    int out_pipe[2], err_pipe[2];
    if (pipe(out_pipe) != 0 || pipe(err_pipe) != 0) return {"", "pipe failed", -1};
    int closed_pipe[2] = {-1, -1};
    if (mode == Stdout::kClosedPipe) {
        if (pipe(closed_pipe) != 0) return {"", "pipe failed", -1};
        close(closed_pipe[0]);
    }
    const pid_t pid = fork();
    if (pid < 0) return {"", "fork failed", -1};
    if (pid == 0) {
        if (mode == Stdout::kFile) {
            dup2(open(stdout_path, O_WRONLY), 1);
        } else if (mode == Stdout::kClosedPipe) {
            dup2(closed_pipe[1], 1);
        } else {
            dup2(out_pipe[1], 1);
        }
        dup2(err_pipe[1], 2);
        for (const std::string& change : environment) {
            const std::size_t equals = change.find('=');
            if (equals == std::string::npos) {
                unsetenv(change.c_str());
            } else {
                setenv(change.substr(0, equals).c_str(), change.substr(equals + 1).c_str(), 1);
            }
        }
        close(out_pipe[0]);
        close(err_pipe[0]);
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(program.c_str()));
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    close(out_pipe[1]);
    close(err_pipe[1]);
    if (closed_pipe[1] >= 0) close(closed_pipe[1]);
    Outcome outcome{"", "", -1};
    pollfd fds[2] = {{out_pipe[0], POLLIN, 0}, {err_pipe[0], POLLIN, 0}};
    int open_fds = 2;
    while (open_fds > 0 && poll(fds, 2, 10000) > 0) {
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) continue;
            char buffer[4096];
            const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            if (n <= 0) {
                close(fds[i].fd);
                fds[i].fd = -1;
                --open_fds;
            } else {
                (i == 0 ? outcome.out : outcome.err).append(buffer, static_cast<size_t>(n));
            }
        }
    }
    int wstatus = 0;
    waitpid(pid, &wstatus, 0);
    outcome.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
    return outcome;
}

}  // namespace support

#endif
