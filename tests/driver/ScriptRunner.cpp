/*
 * Turns lines of text into calls on the driver and writes one JSON object for each command. Run()
 * reads the script and hands each line to Execute(), which takes it apart with Words, acts on the
 * driver and fills in the answer. Whatever goes wrong travels as an exception, and Run() catches
 * it and makes a failed answer of it, so the script goes on after a bad line. Tree(), Prefs() and
 * Calls() put the state of the game into JSON, and Open() reaches screens through their
 * controllers.
 */
#include "driver/ScriptRunner.h"

#include <iostream>

#include "dialogs/chooser/CommentViewController.h"
#include "engine/core/Faults.h"
#include "engine/render/Screen.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Text.h"
#include "screens/home/UIHomeCenterBar.h"
#include "screens/shop/ShopViewController.h"
#include "support/Monkey.h"
#include "uikit/popup/PopUpManager.h"
#include "uikit/widget/UIText.h"

namespace pintu {
namespace {

using Answer = nlohmann::ordered_json;

/// A command line, taken word by word.
class Words {
public:
    // rest_ is kept trimmed from here on, so an empty rest_ means that no word is left.
    explicit Words(std::string_view line) : rest_(Trim(line)) {}

    // Cuts the first word off: "resize 63 800" gives "resize" and leaves "63 800". For the last
    // word find_first_of() finds nothing, and substr() then takes all of the rest. `what` names
    // the missing word in the error.
    std::string Next(const char* what) {
        if (rest_.empty()) throw std::runtime_error(std::string(what) + " is missing");
        const std::string word(rest_.substr(0, rest_.find_first_of(" \t")));
        rest_ = Trim(rest_.substr(word.size()));
        return word;
    }
    /// All that is left, which may hold blanks.
    std::string Rest() { return std::string(std::exchange(rest_, {})); }
    // Both limits are allowed values: from 64 to 8192, 64 passes and 63 throws "W must be a number
    // from 64 to 8192, not 63". T is deduced from both limits, so they must have the same type.
    template <class T>
    T Number(const char* what, T least, T most) {
        const std::string word = Next(what);
        const auto value = ParseNumber<T>(word);
        if (value && *value >= least && *value <= most) return *value;
        throw std::runtime_error(fmt::format("{} must be a number from {} to {}, not {}", what, least, most, word));
    }
    Vector2 LastPoint() {
        // Braces evaluate from left to right, which function arguments need not do, so X is read
        // before Y.
        const Vector2 point{Number("X", -1e6f, 1e6f), Number("Y", -1e6f, 1e6f)};
        // Checked here, before the driver acts: `tap 10 20 30` fails without touching anything.
        End();
        return point;
    }
    // Looks at the next word without taking it, so that `tap` can tell a point from a name. A name
    // whose first word is a number is thus read as a point.
    bool isAtNumber() const { return ParseNumber<float>(rest_.substr(0, rest_.find_first_of(" \t"))).has_value(); }
    void End() const {
        if (!rest_.empty()) throw std::runtime_error("unexpected " + std::string(rest_));
    }

private:
    // Only a view: the line given to the constructor must outlive this object.
    std::string_view rest_;
};

Answer Tree() {
    Answer objects = Answer::array();
    for (const Object* object : Driver::ActiveObjects()) {
        Answer entry{{"name", object->name}, {"path", object->path()}, {"components", Answer::array()}};
        for (const auto& component : object->components()) entry["components"].push_back(ClassName(typeid(*component)));
        if (const auto rect = Driver::RectOf(*object)) entry["rect"] = {rect->x, rect->y, rect->width, rect->height};
        // A text view may draw its label on an object below its own.
        if (const auto* view = object->GetComponent<UIText>()) entry["text"] = view->text();
        // Comes after the UIText, so on an object with both the Text has the last word.
        if (const auto* text = object->GetComponent<Text>()) entry["text"] = text->text;
        objects.push_back(std::move(entry));
    }
    return objects;
}

// Numbers, booleans and strings keep their type in JSON; whatever else the variant may hold
// becomes null.
template <class Variant>
Answer Plain(const Variant& value) {
    return std::visit(
        []<class T>(const T& held) {
            if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) return Answer(held);
            return Answer();
        },
        value);
}

Answer Prefs() {
    Answer prefs = Answer::object();
    for (const auto& [key, value] : Preferences::main().values()) prefs[key] = Plain(value);
    return prefs;
}

// Takes the calls out of the host's record, so a second `calls` shows just what was made since.
Answer Calls(RecordingKit& host) {
    Answer calls = Answer::array();
    for (const HostCall& call : host.TakeCalls()) {
        Answer args = Answer::array();
        for (const HostValue& argument : call.args) args.push_back(Plain(argument));
        calls.push_back({{"class", call.className}, {"method", call.method}, {"args", args}});
    }
    return calls;
}

/// Opens one of the screens that the game has but never opens itself, so that they can be looked at.
void Open(const std::string& name) {
    if (name == "shop") {
        ShopViewController::main().Show();
    } else if (name == "stores") {
        CommentViewController::main().Choose({});  // A tapped store is only recorded.
    } else if (name == "favourites") {
        // Null when no home screen is there, for instance while another screen has taken its
        // place.
        UIHomeCenterBar* home = Driver::Find<UIHomeCenterBar>();
        if (!home) throw std::runtime_error("the favourites open from the home screen");
        home->OnClickBtnAddLove();
    } else if (name == "data-use") {
        PopUpManager* popups = PopUpManager::main();
        if (!popups) throw std::runtime_error("the game has not started");
        popups->ShowByKey("UIPrivacyDataGuide");
    } else {
        throw std::runtime_error("there is no screen " + name + " to open: shop, stores, favourites or data-use");
    }
}

}  // namespace

// Blank lines and lines that begin with # get no answer and do not affect the result.
bool ScriptRunner::Run(std::istream& script, std::ostream& answers) {
    bool isAllOk = true;
    for (std::string line; std::getline(script, line);) {
        if (Trim(line).empty() || Trim(line).starts_with('#')) continue;
        Answer answer;
        try {
            answer = Execute(line);
            // A fault noted while the game ran fails the command even though Execute() returned.
            // The first one is reported, and the throw drops what the answer held so far.
            if (const auto faults = Faults::main().Take(); !faults.empty()) throw std::runtime_error(faults.front());
            if (driver_.engine().isQuitting()) answer["quit"] = true;
        } catch (const std::exception& error) {
            // The line itself leads the message, as in "fly: unknown command".
            answer = {{"ok", false}, {"error", fmt::format("{}: {}", Trim(line), error.what())}};
            isAllOk = false;
        }
        // An indent of -1 keeps the answer on one line. Text that is not valid UTF-8 is replaced,
        // since dump() would otherwise throw here, outside the try. std::endl flushes, so a reader
        // at the other end of a pipe gets each answer before it sends the next command.
        answers << answer.dump(-1, ' ', false, Answer::error_handler_t::replace) << std::endl;
    }
    return isAllOk;
}

// The answer starts out as a success; a command that fails has to throw.
Answer ScriptRunner::Execute(std::string_view line) {
    Words words(line);
    const std::string command = words.Next("the command");
    Answer answer{{"ok", true}};
    if (command == "wait") {
        driver_.Wait(words.Number("SECONDS", 0.0, 1e6));
    } else if (command == "tree") {
        answer["objects"] = Tree();
    } else if (command == "tap") {
        words.isAtNumber() ? driver_.Tap(words.LastPoint()) : driver_.Tap(words.Rest());
    } else if (command == "down") {
        driver_.Down(words.LastPoint());
    } else if (command == "move") {
        driver_.Move(words.LastPoint());
    } else if (command == "up") {
        driver_.Up();
    } else if (command == "back") {
        driver_.Back();
    } else if (command == "resize") {
        const int width = words.Number("W", Screen::kSmallestSide, Screen::kLargestSide);
        // Both sides are read before Resize() is called, so `resize 800 8193` leaves the size
        // alone.
        driver_.Resize({width, words.Number("H", Screen::kSmallestSide, Screen::kLargestSide)});
    } else if (command == "pause" || command == "resume") {
        driver_.SetPaused(command == "pause");
    } else if (command == "shot") {
        driver_.Shot(words.Rest());
    } else if (command == "prefs") {
        answer["prefs"] = Prefs();
    } else if (command == "calls") {
        // Must be read before Calls(), because taking the calls sets the count back to 0.
        answer["dropped"] = driver_.host().droppedCalls();
        answer["calls"] = Calls(driver_.host());
    } else if (command == "pick") {
        driver_.Pick(words.Rest());
    } else if (command == "reply") {
        // The object and the method are single words; the text after them may hold blanks or be
        // empty.
        const std::string object = words.Next("OBJECT"), method = words.Next("METHOD");
        driver_.Reply(object, method, words.Rest());
    } else if (command == "monkey") {
        // Each monkey gets the next seed: from 1, the first runs with 1 and the second with 2.
        // They differ within a script, yet the same script and seed give them the same seeds
        // again.
        Monkey monkey(driver_, seed_++);
        monkey.Run(words.Number("N", 0, 100'000'000));
        answer["seen"] = monkey.seen();
        answer["reached"] = monkey.reached();
    } else if (command == "open") {
        Open(words.Next("NAME"));
    } else if (command == "win") {
        Player(driver_).WinALevel();
    } else {
        throw std::runtime_error("unknown command");
    }
    // Reached after the command has acted: `back now` goes back and is still answered as a
    // failure.
    words.End();
    return answer;
}

}  // namespace pintu
