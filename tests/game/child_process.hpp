/*
 * Runs a helper program and exchanges text lines with it over two pipes, one into its standard
 * input and one from the stream chosen by the caller. The constructor starts it, and the
 * destructor kills and reaps it. Reading blocks, so ask for a line only when one is due.
 */
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace rw {

/// One of our programs, spoken to in lines. It is killed when this ends.
class ChildProcess {
public:
    /// The program lies beside the running one. `heard` is the stream that readLine reads.
    ChildProcess(const std::string& program, std::vector<std::string> arguments, int heard = STDOUT_FILENO) {
        // Without this, writing to a program that has ended would kill the whole test process.
        std::signal(SIGPIPE, SIG_IGN);
        int in[2], out[2];
        // Close-on-exec keeps our ends of the pipes out of the child; the duplicates made below
        // lose the flag and stay open there.
        if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0)
            throw std::runtime_error("no pipes");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, out[1], heard);
        std::string path = std::filesystem::read_symlink("/proc/self/exe").parent_path() / program;
        std::vector<char*> argv{path.data()};
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        const int error = posix_spawn(&id_, path.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (error != 0)
            throw std::system_error(error, std::generic_category(), path);
        close(in[0]);
        // While we held this end open, reading would never see the end of the stream.
        close(out[1]);
        input_ = fdopen(in[1], "w");
        output_ = fdopen(out[0], "r");
    }
    ChildProcess(const ChildProcess&) = delete;
    ~ChildProcess() {
        kill(id_, SIGKILL);
        waitpid(id_, nullptr, 0);
        std::fclose(input_);
        std::fclose(output_);
    }

    void writeLine(const std::string& line) {
        std::fputs((line + '\n').c_str(), input_);
        // A pipe is buffered in full, so an unflushed line could wait here while the program waits
        // for it.
        std::fflush(input_);
    }
    std::string readLine() {
        std::string line;
        for (int character; (character = std::fgetc(output_)) != '\n'; line += char(character))
            if (character == EOF)
                throw std::runtime_error("the program has ended");
        return line;
    }

private:
    pid_t id_ = 0;
    std::FILE *input_ = nullptr, *output_ = nullptr;
};

} // namespace rw
