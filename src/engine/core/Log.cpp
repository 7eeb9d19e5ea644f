/*
 * Sends each line to the innermost LogCapture, or to standard error without one. One mutex guards
 * the capture pointer and the collected lines, so threads may write while captures come and go.
 */
#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <mutex>
#include <utility>

namespace pintu {
namespace {

std::mutex captureLock;
LogCapture* capture = nullptr;

spdlog::logger MakeLogger() {
    spdlog::logger logger("pintu", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    logger.set_pattern("%H:%M:%S.%e %l: %v");
    // spdlog drops debug lines by default.
    logger.set_level(spdlog::level::debug);
    return logger;
}

}  // namespace

void Log::Write(Level level, const std::string& line) {
    const std::lock_guard lock(captureLock);
    if (capture) {
        capture->lines_.emplace_back(level, line);
        return;
    }
    static spdlog::logger logger = MakeLogger();
    // Indexed by Level, so both must keep the same order.
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                                     spdlog::level::err};
    logger.log(kLevels[static_cast<int>(level)], spdlog::string_view_t(line));
}

LogCapture::LogCapture() {
    const std::lock_guard lock(captureLock);
    outer_ = std::exchange(capture, this);
}

LogCapture::~LogCapture() {
    const std::lock_guard lock(captureLock);
    // Captures must end in the reverse order of their start, or this brings back the wrong one.
    capture = outer_;
}

std::string LogCapture::text(Log::Level least) const {
    const std::lock_guard lock(captureLock);
    std::string text;
    for (const auto& [level, line] : lines_) {
        if (level >= least) text += line + '\n';
    }
    return text;
}

}  // namespace pintu
