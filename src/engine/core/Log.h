#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <vector>

namespace pintu {

/// The process's log, on standard error. Use it through the LOG_ macros; it may be written from any thread.
class Log {
public:
    enum class Level { Debug, Info, Warning, Error };

    static bool isVerbose() { return verbose_; }
    static void SetVerbose(bool verbose) { verbose_ = verbose; }

    template <class... Args>
    static void Print(Level level, fmt::format_string<Args...> format, Args&&... args) {
        Write(level, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    static void Write(Level level, const std::string& line);

private:
    static inline bool verbose_ = false;
};

/// Collects the log's lines, in place of printing them, for as long as it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// Every line so far of at least that level, each ended by a line break.
    std::string text(Log::Level least = Log::Level::Debug) const;

private:
    friend class Log;
    std::vector<std::pair<Log::Level, std::string>> lines_;
    LogCapture* outer_ = nullptr;
};

}  // namespace pintu

/// The arguments of a debug line are not even evaluated unless the log is verbose.
#define LOG_DEBUG(...)                                                                               \
    do {                                                                                             \
        if (::pintu::Log::isVerbose()) ::pintu::Log::Print(::pintu::Log::Level::Debug, __VA_ARGS__); \
    } while (false)
#define LOG_INFO(...) ::pintu::Log::Print(::pintu::Log::Level::Info, __VA_ARGS__)
#define LOG_WARNING(...) ::pintu::Log::Print(::pintu::Log::Level::Warning, __VA_ARGS__)
#define LOG_ERROR(...) ::pintu::Log::Print(::pintu::Log::Level::Error, __VA_ARGS__)
