// A program run for a test: the arguments as given (no shell in between), its standard output
// and error kept in files of a scratch folder, and its exit status.
#pragma once

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern char** environ;

namespace meridia {

struct ProgramRun {
    int status = -1;  // the exit status; -1 when it did not run or did not exit
    std::string out;
    std::string err;
};

// How the program's standard output is taken: a file, as most tests do, or a pipe, as a shell
// pipeline gives it (a stream that cannot seek or be reread).
enum class StandardOutput { File, Pipe };

// Runs args[0] with the rest, its output into stdout.txt (or through a pipe) and stderr.txt of
// `folder`.
inline ProgramRun RunProgram(std::vector<std::string> args, const std::string& folder,
                             StandardOutput output = StandardOutput::File) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const std::string out = folder + "/stdout.txt", err = folder + "/stderr.txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    int pipeEnds[2] = {-1, -1};
    if (output == StandardOutput::Pipe && ::pipe(pipeEnds) == 0) {
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    } else {
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
    }
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid;
    ProgramRun run;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    std::string piped;
    if (pipeEnds[1] >= 0) {
        ::close(pipeEnds[1]);
        char buffer[4096];
        for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
            piped.append(buffer, static_cast<std::size_t>(n));
        ::close(pipeEnds[0]);
    }
    if (spawned != 0) {
        ADD_FAILURE() << "cannot run " << argv[0] << ": " << std::strerror(spawned);
        return run;
    }
    int wstatus = 0;
    waitpid(pid, &wstatus, 0);
    run.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    auto contents = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    run.out = pipeEnds[1] >= 0 ? piped : contents(out);
    run.err = contents(err);
    return run;
}

}  // namespace meridia
