/*
 * Runs programs as child processes and measures them from outside. Child joins a process to two
 * pipes and reads its memory from /proc; Drive uses it to exchange lines with a game. Desktop runs
 * Xvfb through a Child, and WatchedProgram starts a program on that desktop with a preloaded
 * library. That program's output is taken as a stream of 8-byte frame times, which the waiting and
 * counting methods consume, so a frame read by one is gone for the next.
 */
#include "bench/Desktop.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <fstream>
#include <set>
#include <thread>

#include "engine/core/Strings.h"
#include "support/TempFolder.h"

namespace pintu::bench {
namespace {

using Seconds = std::chrono::duration<double>;

constexpr double kPatience = 30;
// Once a frame has been seen, half a second without another counts as rest.
constexpr double kRest = 0.5;

// The pointers borrow from the words, which must stay alive and unchanged until the exec. The null
// at the end is how exec finds the end of the list.
std::vector<char*> Pointers(std::vector<std::string>& words) {
    std::vector<char*> pointers;
    for (std::string& word : words) pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
}

/// With vfork, whose time does not depend on the size of this process. The child never outlives us.
pid_t Spawn(char** words, char** settings, int input, int output) {
    // The parent stands still until the child execs or exits, and they share memory meanwhile, so
    // the child makes just a few system calls and leaves by _exit, which skips the parent's exit
    // handlers.
    const pid_t id = vfork();
    if (id != 0) return id;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The copies made by dup2 lack the close-on-exec flag and survive the exec, while the original
    // pipe ends close.
    dup2(input, STDIN_FILENO);
    dup2(output, STDOUT_FILENO);
    execvpe(words[0], words, settings);
    _exit(127);
}

std::vector<std::string> CommandOf(const std::string& program, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), BuildFolder() / "bin" / program);
    return arguments;
}

}  // namespace

Child::Child(std::vector<std::string> words, std::vector<std::string> settings) : name_(words.front()) {
    // Of two settings with one name, the first counts.
    for (char** inherited = environ; *inherited; ++inherited) settings.emplace_back(*inherited);
    // Close-on-exec keeps these ends out of other children. A writing end held open elsewhere
    // would hide the end of this child's output.
    int ends[2], starts[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    if (pipe2(starts, O_CLOEXEC) != 0) {
        close(ends[0]);
        close(ends[1]);
        throw std::runtime_error("cannot make a pipe");
    }
    id_ = Spawn(Pointers(words).data(), Pointers(settings).data(), starts[0], ends[1]);
    // The child's ends are closed here too; with our own copy of the writing end open, Read would
    // never see the end of the output.
    close(ends[1]);
    close(starts[0]);
    output_ = ends[0];
    input_ = starts[1];
    // A program that cannot be executed still gets here with a valid id, since the fork succeeded.
    // It shows at the first Read, as an ended output.
    if (id_ > 0) return;
    // No destructor runs for a constructor that throws, so the ends are closed by hand.
    close(output_);
    close(input_);
    throw std::runtime_error("cannot run " + name_);
}

Child::~Child() {
    kill(id_, SIGTERM);
    // Waits for the process to be gone and reaps it, so none is left as a zombie.
    waitpid(id_, nullptr, 0);
    close(input_);
    close(output_);
}

void Child::Write(std::string_view text) {
    // A pipe may take a part of the text, so the rest is offered again.
    while (!text.empty()) {
        const ssize_t count = write(input_, text.data(), text.size());
        if (count <= 0) throw std::runtime_error(name_ + " takes no input");
        text.remove_prefix(static_cast<size_t>(count));
    }
}

std::string Child::Read(double seconds) {
    pollfd wanted{.fd = output_, .events = POLLIN};
    // A timeout of 0 looks without waiting. An ended output also wakes the poll; the read then
    // gives 0 bytes and throws.
    if (poll(&wanted, 1, static_cast<int>(seconds * 1000)) <= 0) return {};
    char bytes[1 << 16];
    const ssize_t count = read(output_, bytes, sizeof bytes);
    if (count <= 0) throw std::runtime_error(name_ + " is missing, or has ended");
    return {bytes, static_cast<size_t>(count)};
}

double Child::peakMegabytes() const {
    return StatusMegabytes("VmHWM:");
}

double Child::residentMegabytes() const {
    return StatusMegabytes("VmRSS:");
}

double Child::StatusMegabytes(std::string_view field) const {
    std::ifstream status(fmt::format("/proc/{}/status", id_));
    for (std::string line; std::getline(status, line);) {
        // The kernel writes kilobytes: "VmRSS:   204800 kB" becomes 200. stod skips the blanks and
        // stops at the unit.
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
    }
    throw std::runtime_error("the memory of " + name_ + " cannot be read");
}

std::string Drive(Child& game, const std::vector<std::string>& script, double patience) {
    for (const std::string& line : script) game.Write(line + "\n");
    std::string answers;
    // Counts on one line of answer per command. The patience starts anew with each piece that
    // arrives.
    while (std::ranges::count(answers, '\n') < std::ssize(script)) {
        const std::string more = game.Read(patience);
        if (more.empty()) throw std::runtime_error("the game stopped answering");
        answers += more;
    }
    return answers;
}

namespace {

std::vector<std::string> ServerCommand(PixelSize size, const TempFolder* screenFolder) {
    // Xvfb picks a free display itself and writes its number to descriptor 1, the pipe that the
    // Desktop constructor reads.
    std::vector<std::string> words{"Xvfb", "-displayfd", "1", "-noreset"};
    if (screenFolder) words.insert(words.end(), {"-fbdir", screenFolder->path().string()});
    words.insert(words.end(), {"-screen", "0", fmt::format("{}x{}x24", size.x, size.y)});
    return words;
}

}  // namespace

// The folder is declared before the server because the command needs its path; it is also removed
// after the server has stopped.
Desktop::Desktop(PixelSize size, bool isReadable)
    : screenFolder_(isReadable ? std::make_unique<TempFolder>() : nullptr),
      server_(ServerCommand(size, screenFolder_.get())) {
    std::string number;
    // The number may come in pieces, and is whole once its newline is there.
    while (!number.ends_with('\n')) {
        const std::string piece = server_.Read(kPatience);
        if (piece.empty()) throw std::runtime_error("Xvfb does not come up");
        number += piece;
    }
    setting_ = fmt::format("DISPLAY=:{}", Trim(number));
}

void Desktop::Mouse(const std::string& actions) const {
    if (std::system(fmt::format("{} xdotool {}", setting_, actions).c_str()) != 0) {
        throw std::runtime_error("xdotool failed");
    }
}

// Looks at every 16th pixel of every 16th row, for 1440 x 900 a grid of 90 by 57, and asks for at
// least 12 different colours.
bool Desktop::ShowsDetail() const {
    constexpr int kSpacing = 16;
    constexpr size_t kFewestColours = 12;
    if (!screenFolder_) throw std::logic_error("the desktop's screen is not readable");
    // The server's screen file is an X window dump: a header of big-endian words, a colour map, then the rows.
    std::ifstream screen(screenFolder_->path() / "Xvfb_screen0", std::ios::binary);
    std::array<uint8_t, 100> header{};
    if (!screen.read(reinterpret_cast<char*>(header.data()), header.size())) {
        throw std::runtime_error("the desktop's screen cannot be read");
    }
    const auto word = [&](int index) {
        const uint8_t* at = &header[index * 4];
        return static_cast<uint32_t>(at[0]) << 24 | at[1] << 16 | at[2] << 8 | at[3];
    };
    const uint32_t width = word(4), height = word(5), bitsPerPixel = word(11), rowBytes = word(12);
    // The rows start after the header, whose length is its first word, and 12 bytes for each entry
    // of the colour map.
    const uint32_t start = word(0) + word(19) * 12;
    if (bitsPerPixel != 32) throw std::runtime_error("the desktop's screen is not of 32-bit pixels");
    std::set<uint32_t> colours;
    std::vector<uint32_t> row(width);
    for (uint32_t y = 0; y < height; y += kSpacing) {
        screen.seekg(start + y * rowBytes);
        // A file that ends early is judged by the colours gathered so far.
        if (!screen.read(reinterpret_cast<char*>(row.data()), width * 4)) break;
        // The mask drops the top byte, which is no part of a 24-bit colour.
        for (uint32_t x = 0; x < width; x += kSpacing) colours.insert(row[x] & 0xFFFFFF);
    }
    return colours.size() >= kFewestColours;
}

WatchedProgram::WatchedProgram(const Desktop& desktop, const std::string& name, std::vector<std::string> arguments)
    : process_(CommandOf(name, std::move(arguments)),
               {desktop.setting(), "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
                "LD_PRELOAD=" + (BuildFolder() / "tests/libframe_probe.so").string()}) {}

double WatchedProgram::WaitForRest() {
    const auto deadline = std::chrono::steady_clock::now() + Seconds(kPatience);
    int64_t last = 0;
    // The first frame gets the long patience, later ones the short rest; an empty read ends the
    // loop.
    for (std::string frames; !(frames = process_.Read(last ? kRest : kPatience)).empty();) {
        // A piece may hold several times, of which the last 8 bytes are the newest.
        std::memcpy(&last, frames.data() + frames.size() - sizeof last, sizeof last);
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the screen does not come to rest");
    }
    if (!last) throw std::runtime_error("no frame was drawn");
    // Both times must come from the steady clock. start_ is declared before process_, so the time
    // to start the process is included.
    return Seconds(std::chrono::nanoseconds(last) - start_.time_since_epoch()).count();
}

double WatchedProgram::WaitForDetail(const Desktop& desktop) {
    const auto deadline = std::chrono::steady_clock::now() + Seconds(kPatience);
    while (std::chrono::steady_clock::now() < deadline) {
        const std::string frames = process_.Read(kPatience);
        if (frames.empty()) break;
        int64_t last = 0;
        std::memcpy(&last, frames.data() + frames.size() - sizeof last, sizeof last);
        // The frame is noted once it has been handed to the server, which shows it within a moment.
        for (int look = 0; look < 20; ++look) {
            // Twenty looks half a millisecond apart give a frame about 10 ms to appear before the
            // next is awaited. The answer is the frame's own time, not that of the look.
            if (desktop.ShowsDetail())
                return Seconds(std::chrono::nanoseconds(last) - start_.time_since_epoch()).count();
            std::this_thread::sleep_for(Seconds(0.0005));
        }
    }
    throw std::runtime_error("no picture with detail was shown");
}

void WatchedProgram::WaitUntil(double seconds) const {
    std::this_thread::sleep_until(start_ +
                                  std::chrono::duration_cast<std::chrono::steady_clock::duration>(Seconds(seconds)));
}

int WatchedProgram::CountFramesFor(double seconds) {
    std::this_thread::sleep_for(Seconds(seconds));
    // Takes what has gathered without waiting: 24 bytes are 3 frames. One read holds 65,536 bytes,
    // so the count ends at 8192.
    return static_cast<int>(process_.Read(0).size() / sizeof(int64_t));
}

double WatchedProgram::peakMegabytes() const {
    return process_.peakMegabytes();
}

double WatchedProgram::residentMegabytes() const {
    return process_.residentMegabytes();
}

double WatchedProgram::processorSeconds() const {
    clockid_t clock{};
    timespec used{};
    if (clock_getcpuclockid(process_.id(), &clock) != 0 || clock_gettime(clock, &used) != 0) {
        throw std::runtime_error("the program's processor time cannot be read");
    }
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

}  // namespace pintu::bench
