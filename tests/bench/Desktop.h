#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/render/Bitmap.h"

namespace pintu::bench {

/// A process that lives as long as this does, whose standard input can be written and whose standard output read.
class Child {
public:
    /// `settings` are NAME=VALUE, and override the environment.
    explicit Child(std::vector<std::string> words, std::vector<std::string> settings = {});
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    /// What it wrote next; empty when it has written nothing for that long. Throws when it has ended.
    std::string Read(double seconds);
    void Write(std::string_view text);
    /// Its largest resident set so far.
    double peakMegabytes() const;
    pid_t id() const { return id_; }

private:
    std::string name_;
    pid_t id_ = 0;
    int input_ = -1;
    int output_ = -1;
};

/// Writes each line to a driven game as a command and answers all that it answered. Throws when it stops answering
/// for that many seconds.
std::string Drive(Child& game, const std::vector<std::string>& script, double patience);

/// An X server of our own, which one landscape window fills. Only on a real server does a window's loop truly sleep.
class Desktop {
public:
    static constexpr PixelSize kSize{1440, 900};

    explicit Desktop(PixelSize size = kSize);
    /// Works the mouse, in xdotool's words.
    void Mouse(const std::string& actions) const;
    const std::string& setting() const { return setting_; }

private:
    Child server_;
    std::string setting_;
};

/// One of the built programs, running on a desktop as a user would start it, and watched from outside.
class WatchedProgram {
public:
    WatchedProgram(const Desktop& desktop, const std::string& name, std::vector<std::string> arguments);

    /// Waits for a frame and then until frames stop. Answers the seconds from the program's start to the last one.
    double WaitForRest();
    /// Waits that long, and answers how many frames it has shown since they were last counted.
    int CountFramesFor(double seconds);
    double peakMegabytes() const;
    /// Of all its threads.
    double processorSeconds() const;

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    Child process_;
};

}  // namespace pintu::bench
