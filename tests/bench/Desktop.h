#pragma once

#include <sys/types.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Bitmap.h"
#include "support/TempFolder.h"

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
    /// Its resident set now.
    double residentMegabytes() const;
    pid_t id() const { return id_; }

private:
    double StatusMegabytes(std::string_view field) const;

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

    /// A readable screen is kept in a file, which the server writes as it draws.
    explicit Desktop(PixelSize size = kSize, bool isReadable = false);
    /// Works the mouse, in xdotool's words.
    void Mouse(const std::string& actions) const;
    const std::string& setting() const { return setting_; }
    /// Whether the screen shows a picture rather than a blank or a plain colour: some of its colours, from pixels
    /// spread over it. Only on a readable desktop.
    bool ShowsDetail() const;

private:
    std::unique_ptr<TempFolder> screenFolder_;
    Child server_;
    std::string setting_;
};

/// One of the built programs, running on a desktop as a user would start it, and watched from outside.
class WatchedProgram {
public:
    /// A program's name and its arguments.
    using Words = std::pair<std::string, std::vector<std::string>>;

    WatchedProgram(const Desktop& desktop, const std::string& name, std::vector<std::string> arguments);

    /// Waits for a frame and then until frames stop. Answers the seconds from the program's start to the last one.
    double WaitForRest();
    /// Waits for the first frame after which the readable desktop shows detail, and answers the seconds from the
    /// program's start to it. The frames after it are left to be counted.
    double WaitForDetail(const Desktop& desktop);
    /// Waits until that many seconds after the program's start.
    void WaitUntil(double seconds) const;
    /// Waits that long, and answers how many frames it has shown since they were last counted.
    int CountFramesFor(double seconds);
    double peakMegabytes() const;
    double residentMegabytes() const;
    /// Of all its threads.
    double processorSeconds() const;

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    Child process_;
};

}  // namespace pintu::bench
