// Every reader of outside bytes, on damaged input. PINTU_MUTATIONS=N runs N times as many rounds, and
// PINTU_MUTATION_SEED is the number, and so the seed, of the first.

#include "app/AppFolders.h"
#include "app/LTLocalization.h"
#include "app/MD5.h"
#include "app/media/Plist2Dictionary.h"
#include "app/media/XmlParser.h"
#include "app/media/ZipLib.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Clock.h"
#include "engine/time/Routine.h"
#include "games/word/DBLoveWord.h"
#include "games/word/SvgShape.h"
#include "platform/IPInfo.h"
#include "platform/ads/AdConfigParser.h"
#include "platform/apps/MoreAppParser.h"
#include "platform/pack/CloudRes.h"
#include "platform/speech/TTSApiBaidu.h"
#include "platform/version/HuaweiAppGalleryApi.h"
#include "platform/version/StoreCheckers.h"
#include "screens/home/UIHomeCenterBar.h"
#include "screens/netimage/UINetImageBase.h"
#include "services/LoopbackServices.h"
#include "services/ZipMaker.h"
#include "support/EditedContent.h"
#include "support/GameTest.h"
#include "support/Mutator.h"
#include "support/Strokes.h"
#include "tooling/store/jobs/CmdToolData.h"
#include "uikit/collection/UICellItemBase.h"

namespace pintu {
namespace {

using Zaltor::Xml::XmlParser;

// The sample holds a declaration, a comment, an entity, attributes, empty elements and text
// outside ASCII, so that damage can strike each of these paths of the parser.
constexpr const char* kXml = R"(<?xml version="1.0"?><!-- c --><a b="1" c="猫 &amp;"><d/><e f="2">text</e></a>)";
constexpr const char* kPlist = R"(<?xml version="1.0"?><plist><dict><key>a</key><string>猫</string><key>b</key>
    <array><integer>1</integer><dict><key>c</key><true/></dict></array></dict></plist>)";
constexpr const char* kJob =
    R"({"type": "adhome", "output": "o.png", "picBg": "i.png", "width": "1024", "height": "500",
    "apptitle": "拼图", "fontSize": "200", "x": "500", "y": "250", "color": "1,2,3", "isHd": true})";

// Text that is not a number reads as 0, which for PINTU_MUTATIONS means that no round is run.
int FromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : fallback;
}

/// For the readers that refuse by throwing; the refusal names the file, where there is one.
template <class Refusal = std::runtime_error>
void MayRefuse(const std::function<void()>& read, const char* file = "") {
    // A read that succeeds passes as well, since damage may leave the input valid. An exception of
    // another type goes on to Rounds, which reports it as a failure. The empty default for the
    // file fits any message.
    try {
        read();
    } catch (const Refusal& refusal) {
        EXPECT_THAT(refusal.what(), testing::HasSubstr(file));
    }
}

// Puts a loopback server in the place of the outside services and gives the tests a loop that
// hands each round its own Mutator. What a round damages should follow from that Mutator alone, so
// that a failing round can be repeated by its number.
class MutatedInputTest : public GameTest {
protected:
    MutatedInputTest() {
        options.size = {240, 400};
        options.settings.Set("services", services.url());
        options.settings.Set("channel", "taptap");
    }
    // The server is a member of this class and is destroyed before the members of the base, so the
    // game has to go first or it would outlive the server it talks to.
    void TearDown() override { game.reset(); }

    /// Runs the rounds, each with its own seed. No exception may leave one, nor reach the frame loop.
    void Rounds(const std::string& name, int count, const std::function<void(Mutator&)>& round) {
        const int first = FromEnvironment("PINTU_MUTATION_SEED", 0);
        count *= FromEnvironment("PINTU_MUTATIONS", 1);
        // The round number is the seed: with a first seed of 5, 40 rounds and a factor of 2, the
        // seeds are 5 to 84. To repeat a reported round, give its number as the first seed.
        for (int seed = first; seed < first + count; ++seed) {
            SCOPED_TRACE(fmt::format("{}, round {}", name, seed));
            const LogCapture log;
            Mutator mutate(seed);
            EXPECT_NO_THROW(round(mutate)) << log.text(Log::Level::Error).substr(0, 600);
            // A round that threw between resetting the game and starting it again leaves none, and
            // so no frame loop whose faults could be asked for.
            if (!game) continue;
            EXPECT_THAT(Faults::main().Take(), testing::IsEmpty()) << log.text(Log::Level::Error).substr(0, 600);
        }
        fmt::print("{}: {} rounds\n", name, count);
        // Flushed, so that the line is out even if a later round brings the process down.
        std::fflush(stdout);
    }

    /// The files below the folder whose path holds that text.
    static std::vector<files::Path> FilesLike(const files::Path& root, std::string_view part) {
        std::vector<files::Path> found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            // The text is sought in the whole path, so it can name a folder or an extension; an
            // empty text fits every regular file, links to such files included.
            if (entry.is_regular_file() && entry.path().string().find(part) != std::string::npos)
                found.push_back(entry);
        }
        // Directories are listed in no fixed order. Callers draw from the Mutator file by file, so
        // without sorting the same seed could damage other files on another machine.
        std::ranges::sort(found);
        return found;
    }

    /// Damages half of the replies, except for the server's own address: no request is to leave this machine.
    void DamageReplies(Mutator& mutate) {
        // The handler stays with the server after the round's Mutator is gone, so it owns one,
        // seeded by a single draw. It is mutable because each draw advances it.
        services.Tamper([mutate = Mutator(mutate.Below(1 << 30)), url = services.url()](Bytes body) mutable {
            return mutate.Below(2) ? body : ReplaceAll(mutate(ReplaceAll(body, url, "^^")), "^^", url);
        });
    }

    /// From home into each of its screens, as deep as the first cells lead, and home again by Back.
    void Tour() {
        const auto tap = [&](const Object* object) {
            if (object) game->Tap(*object);
            game->Wait(0.4);
        };
        for (const char* door : {"btnPlay", "btnLearn", "btnNetImage", "btnMore"}) {
            // The editions need not have the same doors; one that is not on the home screen is
            // passed over.
            if (!Driver::Find(door)) continue;
            tap(Driver::Find(door));
            for (int depth = 0; depth < 2; ++depth) {
                // Looked up afresh at each depth, because the tap before may have replaced the
                // cells.
                const auto cells = Driver::FindAll<UICellItemBase>();
                if (!cells.empty()) tap(&cells.front()->object());
            }
            if (Driver::Find("GamePintu")) tap(Driver::Find("btnPlay"));
            // The settings button is the sign of being home. The limit of eight steps turns a
            // screen that cannot be left into a failure instead of an endless loop.
            for (int i = 0; i < 8 && !Driver::Find("btnSetting"); ++i) {
                // Alerts and the net-picture screens are left by their buttons only.
                if (Driver::Find("UIViewAlert")) {
                    // An alert with a choice is declined; one without btnNo is left by btnYes.
                    game->Tap(Driver::Find("btnNo") ? "btnNo" : "btnYes");
                } else {
                    Driver::Find<UINetImageBase>() ? game->Tap("btnBack") : game->Back();
                }
                game->Wait(0.6);
            }
            // A failed assertion returns from the tour, so the remaining doors are not tried from
            // a wrong screen.
            ASSERT_TRUE(Driver::Find("btnSetting"))
                << "Back does not lead home from " << door << ", but to " << Driver::ActiveObjects().back()->path();
        }
    }

    LoopbackServices services;
};

TEST_F(MutatedInputTest, FileReaders) {
    options.edition = "word";
    StartBare();
    const auto shipped = [&](std::string_view part) {
        std::vector<Bytes> contents;
        for (const auto& file : FilesLike(options.folders().content, part)) contents.push_back(*files::Read(file));
        return contents;
    };
    const Bitmap picture(24, 16);
    // Each row pairs valid samples with one way of reading them. Where the read is wrapped in
    // MayRefuse, the reader may throw the named type; the others must cope with damage without
    // letting an exception out.
    const struct {
        const char* name;
        std::vector<Bytes> samples;
        std::function<void(const Bytes&)> read;
    } readers[] = {
        {"CSV", shipped("/language.csv"),
         [](const Bytes& in) {
             LTLocalization table;
             table.Init(in, "input");
             table.ReadData();
         }},
        {"XML",
         {kXml, kPlist},
         [](const Bytes& in) { MayRefuse([&] { XmlParser(XmlParser::InputType::Text, in).Parse(); }); }},
        {"property list", {kPlist}, [](const Bytes& in) { MayRefuse([&] { Plist2Dictionary().LoadXmlData(in); }); }},
        {"preferences",
         {R"({"a": 1, "b": "text"})"},
         [&](const Bytes& in) { Preferences().Open(TempFolder().Write("preferences.json", in)); }},
        {"settings",
         {R"({"version": "1.2", "kids": true, "language": 10, "services": "x"})"},
         [&](const Bytes& in) {
             // std::invalid_argument does not derive from std::runtime_error, so the default
             // refusal type would not catch it.
             MayRefuse<std::invalid_argument>([&] { Settings().Load(folder.Write("input.json", in)); }, "input.json");
         }},
        {"job",
         {kJob},
         [&](const Bytes& in) {
             MayRefuse([&] { CmdToolData().ParseData(folder.Write("input.json", in)); }, "input.json");
         }},
        {"ad configuration", shipped("/ad_config_"),
         [](const Bytes& in) {
             AdConfigParser parser;
             // Both readers get the same input, whichever of the two contents the sample file was
             // meant for.
             parser.ReadPlatforms(Json::Parse(in, "input"), "input");
             parser.ReadPriorities(Json::Parse(in, "input"), "input");
         }},
        {"template", shipped("/Prefab/"), [](const Bytes& in) { Prefab::Parse(in, "input"); }},
        {"picture", {EncodePng(picture), EncodeJpeg(picture)}, [](const Bytes& in) { DecodePicture(in, "input"); }},
        {"SVG",
         {R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64"><g transform="scale(1, -1) translate(0, -60)">
             <path d="M 5 5 Q 30 50 60 9 L 20 3 Z" stroke="#102030" stroke-width="4"/></g></svg>)svg"},
         [](const Bytes& in) { SvgShape::Rasterize(in, "input", SvgShape::Extent::Ink); }},
        {"sound", shipped("/PopUp/"),
         [](const Bytes& in) {
             // Each way of reading gets a fresh clip, so that neither builds on what the other
             // left behind.
             AudioClip(in, "input").samples();
             AudioClip(in, "input").stream();
         }},
        {"archive",
         {MakeZip({{"a/"}, {"a/b", Bytes(900, 'x')}, {"c", "1", ZipEntry::Kind::Stored}})},
         [&](const Bytes& in) {
             const TempFolder place;
             ZipLib::main().UnZipFile(place.Write("in.zip", in), place.path() / "out");
             game->Wait(0.02);
             // The two allowed entries are in.zip and the out folder. An entry whose damaged name
             // climbs out of the folder would add a third.
             EXPECT_LE(files::List(place.path()).size(), 2u) << "something was written beside the folder";
         }},
    };
    for (const auto& reader : readers) {
        // A shipped file that moved would leave its reader without samples, and there would be
        // nothing to draw from below.
        ASSERT_FALSE(reader.samples.empty()) << reader.name;
        Rounds(reader.name, 40,
               [&](Mutator& mutate) { reader.read(mutate(reader.samples[mutate.Below(reader.samples.size())])); });
    }
}

// The address is taken by value because the caller passes a temporary, which is gone by the time
// the routine resumes; the copy lives in the coroutine's frame. The three requests run one after
// another, each once the one before has ended.
Task<> AskForVersions(std::string packUrl) {
    co_await CloudRes::StartParserResWebVersion(packUrl);
    HuaweiAppGalleryApi api;
    co_await api.GetVersion("1");
    IPInfo location;
    co_await location.GetIpInfoAsync();
}

TEST_F(MutatedInputTest, ServiceReplies) {
    StartAtHome();
    Rounds("replies", 4, [&](Mutator& mutate) {
        // Otherwise a reply kept from an earlier round could be used in place of a damaged one.
        files::Remove(options.folders().cache);
        DamageReplies(mutate);
        AppVersionGP page;
        AppVersionWebHome home;
        AppVersionAppstore lookup;
        for (AppVersionBase* checker : std::initializer_list<AppVersionBase*>{&page, &home, &lookup}) {
            checker->StartParseVersion();
        }
        MoreAppParser apps;
        apps.startParserAppList(services.url() + "/adbanner/ad_list.json");
        TTSApiBaidu speech;
        speech.SpeakWeb("猫");
        StartRoutine(apps, AskForVersions(services.url() + "/pack/version.json"));
        // After this the checkers and parsers go out of scope, whether or not their replies have
        // come.
        game->Wait(0.2);
    });
}

TEST_F(MutatedInputTest, HostMessages) {
    StartAtHome();
    const char* samples[] = {"admob:640:100", "1080:1920", "true", "/no/such/photo.png", ""};
    Rounds("host messages", 10, [&](Mutator& mutate) {
        // Gathered as names before any is sent: a message may change the scene, and pointers to
        // its components could then dangle.
        std::vector<std::pair<std::string, std::string>> messages;
        for (const Component* component : Driver::FindAll<Component>()) {
            // Climbs through the base types, so that inherited messages are sent too.
            for (auto* type = ComponentType::Of(*component); type; type = type->base()) {
                for (const auto& [method, _] : type->messages) messages.emplace_back(component->object().name, method);
            }
        }
        // Without this, a scene that offers no messages would pass untested.
        ASSERT_FALSE(messages.empty());
        for (const auto& [object, method] : messages) {
            Scene::main().SendMessage(object, method, mutate(samples[mutate.Below(std::size(samples))]));
        }
        game->Wait(0.1);
    });
}

TEST_F(MutatedInputTest, StrokeFilesAndTheDictionaryInPlay) {
    options.edition = "word";
    // Taken before the edited copy is made, which redirects the content folder in the options;
    // asked later, it would name the damaged files.
    const files::Path shipped = options.folders().content;
    const EditedContent content(options);
    Rounds("stroke level", 3, [&](Mutator& mutate) {
        // The game is closed before its files are rewritten beneath it, and started again once
        // they are all in place.
        game.reset();
        for (const char* part : {"/guanka/word/", "/Word.db", "/GameRes/svg/"}) {
            // A kind is spared in one round of four. For the SVG files half of the rest is spared
            // as well, 1/4 + 3/4 x 1/2 = 5/8, so that the levels are more often played with
            // drawings intact.
            const bool isSpared = mutate.Below(4) == 0 || (Contains(part, "svg") && mutate.Below(2));
            for (const auto& file : FilesLike(shipped, part)) {
                // Always read from the shipped files and written even when spared: the copy is
                // shared by the rounds, and this undoes the damage of the one before.
                const Bytes sound = *files::Read(file);
                content.Write(file.lexically_relative(shipped), isSpared ? sound : mutate(sound));
            }
        }
        StartBare();
        for (int level = 0; level < 4; ++level) {
            strokes::Open(*game, mutate.Below(5), level);
            // Straight down the middle of the screen, which is 240 wide.
            game->Drag({120, 80}, {120, 200}, 2);
            for (int i = 0; i < 3 && Driver::Find("GamePintu"); ++i) game->Back();
        }
    });
}

TEST_F(MutatedInputTest, AFilledFavouritesFile) {
    options.edition = "word";
    StartBare();
    // The apostrophe would end a quoted text in SQL if the id were pasted into a statement
    // unescaped.
    for (const char* id : {"山", "水", "it's", "日"}) {
        DBWordItemInfo row;
        row.id = row.title = id;
        row.pinyin = "shān";
        DBLoveWord::main().AddItem(row);
    }
    // Asked while the app still runs; the file is read after the stop, when the app no longer
    // writes to it.
    const files::Path file = AppFolders::main().data / "LoveWord.db";
    Stop();
    const Bytes filled = files::Read(file).value();
    Rounds("favourites", 20, [&](Mutator& mutate) {
        game.reset();
        // Each round damages the same filled file and not what the round before left of it.
        files::WriteAtomically(file, mutate(filled));
        StartAtHome();
        DBLoveWord& love = DBLoveWord::main();
        // The table is first queried directly, then through the screen that lists it, as each may
        // meet the damage in another way.
        for (const auto& day : love.GetAllDate()) love.GetItemByDate(day.date);
        love.IsItemExistId("山");
        Driver::Find<UIHomeCenterBar>()->OnClickBtnAddLove();
        game->Wait(1);
        // The damage may have cost all the rows, so having no cell is a valid outcome.
        if (const Object* first = Driver::Find("UILoveCellItem")) game->Tap(*first);
        game->Wait(1);
    });
}

class DamagedInstallTest : public MutatedInputTest, public testing::WithParamInterface<const char*> {
protected:
    /// A fixed day, so that nothing of the clock gets into the stored data that the rounds damage.
    static constexpr int64_t kFirstDayMs = 1'767'225'600'000;

    DamagedInstallTest() {
        // Set for each launch, and so for the first run as well as for the starts from damaged
        // data.
        launch.beforeScene = [] { Clock::main().SetLocalTimeMs(kFirstDayMs); };
    }

    /// The data of a first run up to the home screen, and no further, kept for the rounds to start from.
    files::Path FirstRunData(const std::string& name = "first run") {
        options.dataFolder = folder.path() / name;
        StartAtHome();
        // Closed before the folder is handed over, so that it is not copied while the app still
        // writes to it.
        game.reset();
        return options.dataFolder;
    }

    /// A copy of the first run's data and of the installation, each damaged by the seed alone: no round inherits the
    /// damage of the round before it, so that a round run alone does what it did among the others.
    std::unique_ptr<EditedContent> DamageInstallation(Mutator& mutate, const files::Path& pristine) {
        // A new folder for each call, as copying onto files that already exist would fail.
        options.dataFolder = folder.path() / fmt::format("round {}", ++rounds_);
        std::filesystem::copy(pristine, options.dataFolder, std::filesystem::copy_options::recursive);
        // Not the cache folder, which the app empties at each start, and whose names follow the services' address.
        for (const auto& file : FilesLike(options.dataFolder / "data", "")) {
            if (mutate.Below(3) == 0) files::WriteAtomically(file, mutate(*files::Read(file)));
        }
        // The options may still point to the edited copy of an earlier round; once cleared, they
        // give the shipped folder again.
        options.contentFolder.clear();
        const files::Path shipped = options.folders().content;
        auto content = std::make_unique<EditedContent>(options);
        // From 2 to 7, so a round damages between about half and a seventh of the files.
        const size_t oneIn = 2 + mutate.Below(6);
        for (const char* kind : {".json", ".csv", ".db", ".svg", ".txt", "/PopUp/", "/Shape/", "/GameRes/place/"}) {
            for (const auto& file : FilesLike(shipped, kind)) {
                if (mutate.Below(oneIn) == 0)
                    content->Write(file.lexically_relative(shipped), mutate(*files::Read(file)));
            }
        }
        // The caller has to keep this as long as the game reads from the copy.
        return content;
    }

    /// Every file below the folder, by its path from there and its bytes; of an edited copy, those that it wrote.
    static std::string Digest(const files::Path& root) {
        std::string digest;
        for (const files::Path& file : FilesLike(root, "")) {
            // The search follows links, so links to files get this far.
            if (std::filesystem::is_symlink(file)) continue;
            digest += file.lexically_relative(root).string() + " " + MD5::GetMD5(files::Read(file).value_or("")) + "\n";
        }
        return digest;
    }

private:
    int rounds_ = 0;
};
INSTANTIATE_TEST_SUITE_P(Editions, DamagedInstallTest, testing::Values("picture", "word"));

TEST_P(DamagedInstallTest, EveryScreenCanBeEnteredAndLeft) {
    options.edition = GetParam();
    const files::Path pristine = FirstRunData();
    Rounds("installation", 1, [&](Mutator& mutate) {
        game.reset();
        // Held by name to keep the edited installation in place during the tour.
        const auto content = DamageInstallation(mutate, pristine);
        DamageReplies(mutate);
        StartAtHome();
        Tour();
    });
}

// A seed is a round's whole damage: run alone, after other rounds, or at another time of day, it damages the same
// bytes.
TEST_P(DamagedInstallTest, ASeedDamagesTheSameBytesAloneAndAtAnotherTime) {
    options.edition = GetParam();
    const files::Path early = FirstRunData("early");
    // A second of the calendar passes, which a stored first day of use would show.
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    const files::Path late = FirstRunData("late");
    std::vector<std::string> damage;
    // Seed 12 runs first on its own, then again after another round and on data from a later
    // start. Its first and third digests must agree.
    for (const auto& [seed, pristine] : {std::pair{12, early}, {3, early}, {12, late}}) {
        Mutator mutate(seed);
        const auto content = DamageInstallation(mutate, pristine);
        // Taken inside the loop, while the edited copy still exists.
        damage.push_back(Digest(options.dataFolder / "data") + Digest(options.contentFolder));
    }
    EXPECT_EQ(damage[2], damage[0]) << "round 12 damaged other bytes the second time";
    // Shows that the digest sees the damage at all; if it did not, the equality above would hold
    // for any seed.
    EXPECT_NE(damage[1], damage[0]);
}

}  // namespace
}  // namespace pintu
