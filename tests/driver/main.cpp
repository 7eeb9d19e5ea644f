#include <CLI/CLI.hpp>

#include <iostream>

#include "driver/ScriptRunner.h"
#include "engine/core/Log.h"

int main(int argc, char** argv) {
    pintu::RunOptions options;
    uint64_t seed = 1;
    const auto addSeed = [&seed](CLI::App& app) {
        app.add_option("--seed", seed, "Seeds the game's chance and the monkey");
    };
    if (const auto status = options.Parse(argc, argv, "Plays Pintu off screen, by a script on standard input", addSeed))
        return *status;
    try {
        pintu::Driver driver(options, {.seed = seed});
        return pintu::ScriptRunner(driver, seed).Run(std::cin, std::cout) ? 0 : 1;
    } catch (const std::exception& error) {
        LOG_ERROR("{}", error.what());
        return 1;
    }
}
