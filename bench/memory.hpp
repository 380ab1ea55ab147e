#pragma once

#include <fstream>

#include <unistd.h>

#include "engine/core/log.hpp"

namespace rw {

/// The peak of a running process. Its rusage would count the memory of the process that started it.
inline double peakMebibytes(pid_t process) {
    std::ifstream status(format("/proc/{}/status", process));
    for (std::string word; status >> word;)
        if (double kibibytes = 0; word == "VmHWM:" && status >> kibibytes)
            return kibibytes / 1024;
    return 0;
}

} // namespace rw
