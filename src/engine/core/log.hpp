// The program's log, on standard error, and text formatting: rw::format("{:02}", 7).
#pragma once

#include <string_view>

#include <fmt/core.h>

namespace rw {

using fmt::format;

// The order counts: writeLog() uses the values as indices.
enum class LogLevel { Info, Warning, Error };
// Takes finished text; braces in it are not formatted again.
void writeLog(LogLevel level, std::string_view message);

// As in the two functions below, the pattern's type lets fmt check it against the arguments at
// compile time in C++20.
template <class... Args>
void logInfo(fmt::format_string<Args...> pattern, Args&&... args) {
    writeLog(LogLevel::Info, format(pattern, std::forward<Args>(args)...));
}
template <class... Args>
void logWarning(fmt::format_string<Args...> pattern, Args&&... args) {
    writeLog(LogLevel::Warning, format(pattern, std::forward<Args>(args)...));
}
template <class... Args>
void logError(fmt::format_string<Args...> pattern, Args&&... args) {
    writeLog(LogLevel::Error, format(pattern, std::forward<Args>(args)...));
}

} // namespace rw
