/*
 * Writes log messages to standard error through one spdlog logger, which is built by the first
 * message.
 */
#include "engine/core/log.hpp"

#define SPDLOG_COMPILED_LIB
#define SPDLOG_FMT_EXTERNAL
#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace rw {

void writeLog(LogLevel level, std::string_view message) {
    static spdlog::logger logger = [] {
        spdlog::logger made("roadworthy", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        made.set_pattern("%T.%e %^%l%$: %v");
        return made;
    }();
    // Indexed by the number of the LogLevel, so the order must match the enum and a new level
    // needs an entry.
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    logger.log(kLevels[int(level)], spdlog::string_view_t(message.data(), message.size()));
}

} // namespace rw
