/*
 * Runs the loopback services as a program: it reads the options, blocks the end signals, creates
 * the services, publishes a pack, prints the URL and waits. The URL is printed last, so whoever
 * reads it finds the pack already in place.
 */
#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>

#include "engine/storage/Files.h"
#include "services/Routes.h"

int main(int argc, char** argv) {
    CLI::App app(
        "The game's web services on loopback. Prints its URL, for `--set services=URL`, and serves until it is "
        "interrupted.");
    // Empty unless the option is given, so that a seed of 0 counts too.
    std::optional<unsigned> seed;
    std::string pack;
    std::string packVersion = "1.0.1";
    app.add_option("--misbehave", seed, "Spoil about one answer in three, by chance from this seed");
    auto* const packOption = app.add_option("--pack", pack, "The zip file to serve as the resource pack");
    packOption->check(CLI::ExistingFile);
    app.add_option("--pack-version", packVersion, "The version to announce for it")->needs(packOption);
    app.footer(
        "Without --pack, it serves a pack of 4 MB at 1 MB a second, so that a game on the channel gp shows its pack "
        "screen for a while.");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // As every other program of the project: 2 for a bad command line.
        return app.exit(error) == 0 ? 0 : 2;
    }

    // Blocked before any thread starts, so that only the wait below receives them.
    sigset_t endSignals;
    sigemptyset(&endSignals);
    sigaddset(&endSignals, SIGINT);
    sigaddset(&endSignals, SIGTERM);
    // Threads started later inherit this mask. A thread without it could take the signal, whose
    // default action ends the process at once.
    pthread_sigmask(SIG_BLOCK, &endSignals, nullptr);

    pintu::LoopbackServices services;
    if (!pack.empty()) {
        auto zip = pintu::files::Read(pack);
        if (!zip) return 1;
        PublishPack(services, packVersion, std::move(*zip));
    } else {
        PublishPackToSee(services);
    }
    if (seed) services.MisbehaveAtRandom(*seed);
    // std::endl also flushes; a reader at a pipe would otherwise wait for a URL that is still in
    // the buffer.
    std::cout << services.url() << std::endl;

    int signal = 0;
    sigwait(&endSignals, &signal);
}
