/*
 * Starts the game in a window, unless parsing the command line already yields an exit status.
 */
#include "launch/Application.h"

int main(int argc, char** argv) {
    pintu::RunOptions options;
    if (const auto status = options.Parse(argc, argv, "Pintu: picture jigsaws and Chinese characters for children"))
        return *status;
    return pintu::Application::Main(options, {.hasWindow = true});
}
