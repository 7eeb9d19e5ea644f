/*
 * Turns a command line into the settings, flags and folders of a run. Parse fills the fields, then
 * checks the package and the data folder; a status from it means that the program is to end. The
 * package name and the folders are derived from the fields at each call, and engineOptions,
 * kitOptions and Apply build on them, so the fields must be final before those are used. Apply
 * copies the result into the run-wide objects, which later changes to this object do not reach.
 */
#include "app/RunOptions.h"

#include <CLI/CLI.hpp>
#include <fcntl.h>
#include <fmt/core.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "app/ServiceWarnings.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"

namespace pintu {
namespace {

// For a command line or setting that is wrong; surroundings that fail, such as an unusable data
// folder, end with 1 instead.
constexpr int kUsageStatus = 2;

// Takes exactly two parts, so "800x600x2" is refused. A part that is no number becomes 0 and goes
// through the same range check as the others.
PixelSize ParseSize(const std::string& text) {
    const auto isSide = [](int side) { return side >= Screen::kSmallestSide && side <= Screen::kLargestSide; };
    const auto parts = Split(text, 'x');
    if (parts.size() == 2) {
        const PixelSize size(ParseNumber<int>(parts[0]).value_or(0), ParseNumber<int>(parts[1]).value_or(0));
        if (isSide(size.x) && isSide(size.y)) return size;
    }
    throw std::invalid_argument(fmt::format("--size takes WIDTHxHEIGHT, each from {} to {}, not '{}'",
                                            Screen::kSmallestSide, Screen::kLargestSide, text));
}

void SetAssignment(Settings& settings, const std::string& assignment) {
    const size_t equals = assignment.find('=');
    if (equals == std::string::npos) {
        throw std::invalid_argument(fmt::format("--set takes KEY=VALUE, not '{}'", assignment));
    }
    // Only the first "=" divides, so "version=a=b" sets version to "a=b", and "version=" sets it
    // blank.
    settings.Set(assignment.substr(0, equals), assignment.substr(equals + 1));
}

/// The package also names a folder, so it must be one plain name.
void CheckPackage(const std::string& package) {
    // The leading dot covers "..", which would lead out of the base folder that folders() joins
    // the name to. A blank name passes, because package() then makes one.
    if (Contains(package, "/") || package.starts_with('.')) {
        throw std::invalid_argument(fmt::format("the setting 'package' takes a dotted name, not '{}'", package));
    }
}

files::Path UserFolder(const char* variable, const char* belowHome) {
    // A blank or relative value counts as not set, and the home folder is used instead.
    if (const char* folder = std::getenv(variable); folder && *folder == '/') return folder;
    if (const auto home = HomeFolder()) return *home / belowHome;
    throw std::runtime_error(
        fmt::format("there is no home folder to keep progress in: HOME is not set, and the "
                    "account database has no home for user {}; set HOME, or give --data",
                    getuid()));
}

/// A data folder that can never hold progress is refused before the run begins, rather than played on and found to
/// lose every win. A full disk is not refused: it may have room again, and the run keeps trying.
void CheckDataFolder(const files::Path& folder) {
    namespace fs = std::filesystem;
    // The folder is made as the run begins, so what counts is the nearest part of its path that is there.
    files::Path there = folder;
    // The climb looks at links themselves, so it stops at a dangling one, which the folder test
    // below then refuses. When only /home/a exists, "/home/a/x/y" is judged by "/home/a". The root
    // has no relative path, which ends the loop.
    std::error_code error;
    while (!fs::exists(fs::symlink_status(there, error)) && there.has_relative_path()) there = there.parent_path();
    // Throws each time, so no check below goes on after calling it.
    const auto refuse = [&folder](const std::string& reason) {
        throw std::runtime_error(
            fmt::format("cannot keep progress in the data folder {}: {}", folder.string(), reason));
    };
    if (!fs::is_directory(there, error)) {
        refuse(fmt::format("{} is a file, not a folder", there.string()));
    }
    // Asked as the account that runs, so that the administrator's way past permissions counts, but not past a disk
    // that is read-only.
    if (::faccessat(AT_FDCWD, there.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
        // Both rights are asked for, since making an entry in a folder takes the right to search
        // it as well as to write to it.
        refuse(fmt::format("{} cannot be written to: {}", there.string(), std::strerror(errno)));
    }
}

files::Path ContentBesideProgram() {
    // The link names the running binary whatever folder it was started from: "/opt/app/bin/game"
    // gives "/opt/app/content".
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
}

}  // namespace

std::optional<files::Path> HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home == '/') return home;
    passwd entry{}, *found = nullptr;
    std::vector<char> buffer(16384);
    // An account without an entry is no error but leaves found null, so both are tested. The
    // strings of the entry lie in buffer, and the return copies the folder into a path before that
    // goes. An entry too long for the buffer counts as no home.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
        *found->pw_dir == '/')
        return found->pw_dir;
    return std::nullopt;
}

std::optional<int> RunOptions::Parse(int argc, const char* const* argv, const std::string& description,
                                     const std::function<void(CLI::App&)>& addOwn) {
    std::optional<std::string> sizeText, settingsFile;
    std::vector<std::string> assignments;

    // argv[0] must be there; its last part names the program in the help and in the error
    // messages.
    CLI::App app(description, files::Path(argv[0]).filename());
    app.add_option("--edition", edition, "Which game: the picture jigsaw (default) or the stroke jigsaw")
        ->check(CLI::IsMember({"picture", "word"}));
    app.add_option("--size", sizeText,
                   fmt::format("The screen in pixels, each side from {} to {}; wider than tall is the pad build",
                               Screen::kSmallestSide, Screen::kLargestSide))
        ->type_name("WxH");
    app.add_option("--data", dataFolder, "Keep progress and caches in this folder")->type_name("DIR");
    app.add_option("--settings", settingsFile, "Read settings; see settings.example.json")->type_name("FILE");
    // A vector option would otherwise take the arguments after it too; this way each --set takes
    // one value.
    app.add_option("--set", assignments, "Change one setting; may be repeated")
        ->type_name("KEY=VALUE")
        ->allow_extra_args(false);
    app.add_flag("--verbose", verbose, "Log what the app does");
    // The text is made before the file and the assignments are read, so it shows the version that
    // settings held on entry.
    app.set_version_flag("--version", fmt::format("{} {}", Settings::kProductName, settings.version));
    if (addOwn) addOwn(app);

    try {
        app.parse(argc, argv);
        if (sizeText) size = ParseSize(*sizeText);
        // The order decides which value wins: the file first, then each --set as given, a later
        // one over an earlier one.
        if (settingsFile) settings.Load(*settingsFile);
        for (const std::string& assignment : assignments) SetAssignment(settings, assignment);
        // Must follow the file and the assignments, as either can change the package, and come
        // before folders(), which puts it into a path.
        CheckPackage(settings.package);
        // Before anything has been done: without a home, there is nowhere to keep what this run would do.
        CheckDataFolder(folders().data);
    } catch (const CLI::ParseError& error) {
        // CLI11 throws for --help and --version too; exit prints what is due and answers 0 for
        // those, and any other code becomes 2.
        return app.exit(error) == 0 ? 0 : kUsageStatus;
    } catch (const std::invalid_argument& error) {
        fmt::print(stderr, "{}: {}\n", app.get_name(), error.what());
        return kUsageStatus;
    } catch (const std::runtime_error& error) {
        // A CLI::ParseError is a std::runtime_error as well, so this handler has to stand after
        // that one.
        fmt::print(stderr, "{}: {}\n", app.get_name(), error.what());
        return 1;
    }
    Log::SetVerbose(verbose);
    return std::nullopt;
}

std::string RunOptions::package() const {
    if (!settings.package.empty()) return settings.package;
    // Without a size isPad() holds, so the default edition's name ends in "picture.pad"; with
    // 1080x1920 it ends in "picture". The folders carry this name, so the two builds keep separate
    // progress.
    return fmt::format("com.talvex.pintu.{}{}", edition, isPad() ? ".pad" : "");
}

AppFolders RunOptions::folders() const {
    const auto ownFolder = [this](const char* name, const char* variable, const char* belowHome) {
        // With --data /d, the bases are /d/data and /d/cache, and no home folder is looked for.
        const files::Path base =
            dataFolder.empty() ? UserFolder(variable, belowHome) : std::filesystem::absolute(dataFolder) / name;
        return base / package();
    };
    return {
        .content =
            (contentFolder.empty() ? ContentBesideProgram() : std::filesystem::absolute(contentFolder)) / edition,
        .data = ownFolder("data", "XDG_DATA_HOME", ".local/share"),
        .cache = ownFolder("cache", "XDG_CACHE_HOME", ".cache"),
    };
}

EngineOptions RunOptions::engineOptions() const {
    const AppFolders where = folders();
    EngineOptions options;
    options.size = size;
    options.title = Settings::kProductName;
    options.resourceFolder = where.resources();
    // Lies in the package's own data folder, so runs share preferences only when they share a
    // package name.
    options.preferencesFile = where.data / "preferences.json";
    return options;
}

// Takes the name from package(), since the setting itself may be blank.
DesktopKitOptions RunOptions::kitOptions() const {
    const AppFolders where = folders();
    return {
        .appName = Settings::kProductName,
        .package = package(),
        .version = settings.version,
        .channel = settings.channel,
        .packagedFolder = where.packaged(),
        .dataFolder = where.data,
        .cacheFolder = where.cache,
    };
}

void RunOptions::Apply() const {
    const AppFolders where = folders();
    // Tested before any run-wide object is touched, so a throw leaves them as they were.
    if (!files::IsFolder(where.resources())) {
        throw std::runtime_error(fmt::format("There is no content in {}; ./run builds it.", where.content.string()));
    }
    AppFolders::main() = where;
    Platform2::main() = flags;
    Settings::main() = settings;
    // Must follow the copy above, which would bring a blank name back; readers of the run-wide
    // settings get the resolved one.
    Settings::main().package = package();
    ServiceWarnings::Watch();
}

}  // namespace pintu
