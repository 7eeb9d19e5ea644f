/*
 * Reads the options, builds a driver from them and lets a ScriptRunner play standard input to
 * standard output. The exit status is 0 when every command succeeded and 1 when one failed or an
 * exception ended the run.
 */
#include <CLI/CLI.hpp>

#include <iostream>

#include "driver/ScriptRunner.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"

int main(int argc, char** argv) {
    pintu::RunOptions options;
    uint64_t seed = 1;
    // Handed to Parse(), which applies it to the command line's App. The option writes to `seed`
    // by reference, so `seed` must be read after Parse() and not before.
    const auto addSeed = [&seed](CLI::App& app) {
        app.add_option("--seed", seed, "Seeds the game's chance and the monkey");
        app.footer(fmt::format(
            "Script commands, one a line, each answered by one line of JSON (docs/testing.md says what each does):\n"
            "  wait SECONDS   tree   tap NAME   tap X Y   down X Y   move X Y   up   back   resize W H\n"
            "  pause   resume   shot FILE   prefs   calls   pick FILE   reply OBJECT METHOD TEXT\n"
            "  open shop|stores|favourites|data-use   win   monkey N\n"
            "resize takes each side from {} to {}, as --size does. calls answers with the latest {} host calls, and\n"
            "with how many fell out before them as \"dropped\".\n"
            "For example: try=$(mktemp -d); printf \"wait 3\\ntap btnYes\\nwait 3\\nshot $try/home.png\\n\" |\n"
            "  pintu-drive --data \"$try\"",
            pintu::Screen::kSmallestSide, pintu::Screen::kLargestSide, pintu::RecordingKit::kKeptCalls));
    };
    // A status comes back when the program is to end here, as after --help or a bad option.
    if (const auto status = options.Parse(argc, argv, "Plays Pintu off screen, by a script on standard input", addSeed))
        return *status;
    try {
        // The game and the script's monkeys start from the same seed, so one number on the command
        // line covers both.
        pintu::Driver driver(options, {.seed = seed});
        return pintu::ScriptRunner(driver, seed).Run(std::cin, std::cout) ? 0 : 1;
    } catch (const std::exception& error) {
        LOG_ERROR("{}", error.what());
        return 1;
    }
}
