/*
 * Plays the word edition as a player would, dragging the strokes of a character into place in
 * writing order, and checks the board, the popups and the stored progress. Most tests set the
 * options, start the game at a place and level, act through taps and drags, and then look up what
 * is on screen. Options and content have to be set before the start. The parameterised tests
 * repeat this over window sizes, two of them through a hundred characters. Later tests damage game
 * files, fail a video or serve a picture from a local server.
 */
#include "engine/core/Log.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Renderer.h"
#include "games/GameLevelParse.h"
#include "games/GameManager.h"
#include "games/word/DBLoveWord.h"
#include "games/word/UIGameFail.h"
#include "games/word/UIGamePintuWord.h"
#include "games/word/UIGameWinWord.h"
#include "games/word/UIWordDetail.h"
#include "services/LoopbackServices.h"
#include "support/Deal.h"
#include "support/GameTest.h"
#include "support/Reach.h"
#include "support/Strokes.h"
#include "uikit/MeshTexture.h"

namespace pintu {
namespace {

using strokes::Block;
using strokes::Board;
using testing::HasSubstr;

// Board and Block look up the current objects on each call, so tests use them again after a level
// change instead of keeping references.
class StrokeJigsawTest : public GameTest {
protected:
    StrokeJigsawTest() { options.edition = "word"; }

    void Play(int place, int level) {
        StartBare();
        strokes::Open(*game, place, level);
    }
    void PlayWithVideos(int place, int level) {
        // The channel decides whether the fail popup offers a revive by video, and has to be set
        // before the start.
        options.settings.channel = "taptap";
        Play(place, level);
    }
    void TapAndWait(std::string_view name) {
        game->Tap(name);
        game->Wait(1);
    }
    void PlaceWrongStroke() {
        // One past the stroke that is due, so the character needs at least two strokes still to
        // place.
        strokes::Place(*game, Board().indexPlay() + 1);
        game->Wait(0.5);
    }
    /// Runs the test on a copy of the content, and answers the path of one of its game files.
    files::Path OwnCopyOf(const std::string& gameFile) {
        // Read before contentFolder is set, so that it still names the shipped content.
        const files::Path shipped = options.folders().content;
        options.contentFolder = folder.path() / "content";
        const files::Path copy = options.contentFolder / "word";
        // Clears an earlier copy, so that no damaged file is left in the new one.
        files::Remove(copy);
        files::CreateFolders(copy);
        std::filesystem::copy(shipped, copy, std::filesystem::copy_options::recursive);
        return copy / "Packaged/GameRes" / gameFile;
    }
    static void ExpectInkOnScreen(int stroke) {
        // The ink's rectangle is relative to its block, so the block's position is added to get
        // world coordinates. The 0.001 lets ink touch the edge of the band in spite of rounding.
        const Rect ink = Block(stroke).ink(), band = PlayArea::Current().band();
        const Vector2 at = Block(stroke).position();
        EXPECT_TRUE(band.Contains(at + ink.min() + 0.001f) && band.Contains(at + ink.max() - 0.001f))
            << "stroke " << stroke << " of " << Board().infoGuankaItem->id;
    }
};

class EveryCharacterTest : public StrokeJigsawTest, public testing::WithParamInterface<PixelSize> {};

// One start leads through all hundred levels, with the Next button crossing from place to place.
// Each stroke is checked while still loose: in the band, off the character's square, and with a
// point a finger can grip.
TEST_P(EveryCharacterTest, IsWonByFinger) {
    options.size = GetParam();
    Play(0, 0);
    // A set, so that a Next button that stayed on a level or came back to one would leave fewer
    // than 100.
    std::set<std::string> won;
    for (int level = 0; level < 100; ++level) {
        const std::string character = Board().infoGuankaItem->id;
        SCOPED_TRACE(character);
        for (int stroke = 0; stroke < Board().GetCount(); ++stroke) {
            ExpectInkOnScreen(stroke);
            const Rect ink = Block(stroke).ink();
            const Rect loose =
                Rect::FromCorners(Block(stroke).position() + ink.min(), Block(stroke).position() + ink.max());
            EXPECT_TRUE(loose.Intersection(Board().rectMain()).empty())
                << "stroke " << stroke << " lies on the character";
            ASSERT_TRUE(strokes::Grip(stroke)) << "stroke " << stroke << " is out of reach";
        }
        strokes::Solve(*game);
        const auto* popup = Driver::Find<UIGameWinWord>();
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->textTitle->text(), character);
        EXPECT_EQ(popup->textBihua->text(), fmt::format("Strokes:{}", Board().GetCount()));
        // Progress is counted within a place of 20 levels: level 37 of the loop is number 17 of
        // the second place.
        EXPECT_EQ(LevelManager::main().gameLevelFinish(), level % 20);
        EXPECT_EQ(GameBase::GetGameItemStatus(*Board().infoGuankaItem), GameBase::GAME_STATUS_FINISH);
        won.insert(character);
        TapAndWait("btnNext");
    }
    EXPECT_EQ(won.size(), 100u);
}
INSTANTIATE_TEST_SUITE_P(Orientations, EveryCharacterTest, testing::Values(PixelSize(480, 800), PixelSize(1024, 768)),
                         [](const auto& shape) { return shape.param.x > shape.param.y ? "Landscape" : "Portrait"; });

class StrokeDealTest : public StrokeJigsawTest, public testing::WithParamInterface<deal::Window> {
protected:
    // Turns the inks of the loose strokes and the character's square from world to screen
    // coordinates, the units of the window's room.
    static deal::Measure Measure(Vector2 room) {
        std::vector<Rect> inks;
        for (int stroke = 0; stroke < Board().GetCount(); ++stroke) {
            inks.push_back(jigsaw::OnScreen(
                Rect::FromCenter(Block(stroke).position() + Block(stroke).ink().center(), Block(stroke).ink().size())));
        }
        return deal::Measure::Of(inks, jigsaw::OnScreen(Board().rectMain()), room);
    }
};

TEST_P(StrokeDealTest, KeepsEveryStrokeOfEveryCharacterInSightAndTheTopBarFree) {
    const deal::Window& window = GetParam();
    options.size = window.size;
    Play(0, 0);
    // The banner comes up before anything is measured, so every deal is judged with it in place.
    deal::ShowBanner(*game, window);
    deal::ExpectTopBarFree(window.Name());
    for (int level = 0; level < 100; ++level) {
        const std::string character = Board().infoGuankaItem->id;
        const deal::Measure measure = Measure(window.Room(window.size));
        deal::Report(window.Name(), Board().GetCount(), character, measure);
        // As many strokes as a picture of 4 a side has pieces lie apart.
        measure.Expect(fmt::format("{}, {}", window.Name(), character), /*isApart=*/Board().GetCount() <= 16);
        // Moves on without solving, since only the deal at the start of each level matters here.
        LevelManager::main().GotoNextLevel();
        game->Wait(1);
    }
    game->Tap("btnBack");
    game->Wait(1);
    EXPECT_FALSE(Driver::Find<UIGamePintuWord>()) << "Back leaves the game";
}
INSTANTIATE_TEST_SUITE_P(Windows, StrokeDealTest, testing::ValuesIn(deal::kWindows),
                         [](const auto& info) { return info.param.Name(); });

class ResultPopupShapes : public StrokeJigsawTest, public testing::WithParamInterface<PixelSize> {};

// Goes through the win, detail and fail popups in one window. The helper's count of buttons has to
// be above zero, or a popup without any would pass unseen.
TEST_P(ResultPopupShapes, KeepEveryButtonWithinReach) {
    const PixelSize window = GetParam();
    const std::string where = fmt::format(" at {}x{}", window.x, window.y);
    options.size = window;
    Play(0, 0);
    strokes::Solve(*game);
    ASSERT_TRUE(Driver::Find<UIGameWinWord>()) << where;
    EXPECT_GT(reach::ExpectButtonsWithinReach(Driver::Find<UIGameWinWord>()->object(), window, "the win popup" + where),
              0);
    TapAndWait("btnDetail");
    ASSERT_TRUE(Driver::Find<UIWordDetail>()) << where;
    EXPECT_GT(
        reach::ExpectButtonsWithinReach(Driver::Find<UIWordDetail>()->object(), window, "the detail popup" + where), 0);
    TapAndWait("btnClose");
    EXPECT_FALSE(Driver::Find<UIWordDetail>()) << where;

    // A channel with videos, so that the fail popup has its revive button too.
    PlayWithVideos(2, 10);
    strokes::Place(*game, 0);
    const Vector2 grip = strokes::Grip(2).value();
    // Stroke 2 is dropped on its own place while stroke 1 is due, which fails the level. The drag
    // is the block's way to its goal, added to the grip, because the finger does not hold the
    // block by its centre.
    game->Drag(grip, grip + jigsaw::OnScreen(Block(2).posNormal) - jigsaw::OnScreen(Block(2).position()));
    game->Wait(0.5);
    ASSERT_TRUE(Driver::Find<UIGameFail>()) << where;
    EXPECT_GT(reach::ExpectButtonsWithinReach(Driver::Find<UIGameFail>()->object(), window, "the fail popup" + where),
              0);
}
INSTANTIATE_TEST_SUITE_P(Windows, ResultPopupShapes, testing::ValuesIn(reach::kShapes),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

// Placing a stroke hides its loose block and colours the same stroke in the character below. Both
// have to outlast the new layout that the resize brings, and the level has to remain winnable.
TEST_F(StrokeJigsawTest, APlacedStrokeTurnsGreenAndStaysSoWhenTheScreenTurns) {
    Play(4, 19);
    strokes::Place(*game, 0);
    game->Resize(kLandscape);
    game->Wait(1.5);
    EXPECT_FALSE(Block(0).object().activeSelf());
    EXPECT_EQ(Board().uiWordSVG()->GetItemSVG(0)->colorSVG(), GamePintuWord::colorFinish);
    // The next stroke is still grey, so the colour went to the placed one alone.
    EXPECT_EQ(Board().uiWordSVG()->GetItemSVG(1)->colorSVG(), (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(GameBase::GetGameItemStatus(*Board().infoGuankaItem), GameBase::GAME_STATUS_PLAY);
    strokes::Solve(*game);
    EXPECT_TRUE(Driver::Find<UIGameWinWord>());
}

TEST_F(StrokeJigsawTest, ALooseStrokeHasAThinWhiteRimThatTellsItFromTheStrokesItLiesOn) {
    Play(0, 0);
    const Vector2 grip = strokes::Grip(0).value();
    const Bitmap screen = Renderer::main().CaptureScreen();
    // White, or its blend with the black of the ink at the edge between them.
    const auto isRim = [](Color color) {
        // Bright and nearly without hue: a grey of 0.6 passes, while the background fails because
        // its green stands out from its red by more than 0.04.
        const auto [least, most] = std::minmax({color.r, color.g, color.b});
        return least > 0.5f && most - least < 0.04f;
    };
    // Across the horizontal stroke, both ways from a point on its ink: ink, then rim, then the background. The rows of
    // the picture go up, the driver's points down.
    for (const int step : {-1, 1}) {
        // Flips the driver's row into the bitmap's: row 0 from the top is row height - 1.
        int y = screen.height - 1 - static_cast<int>(grip.y);
        // Steps before it reads, so the first pixel seen is the one beside the grip.
        const auto next = [&] { return screen.GetPixel(static_cast<int>(grip.x), y += step); };
        Color color = next();
        while (color.r < 0.5f) color = next();
        // Counts from the first pixel that is no longer dark, so the brighter half of the blend
        // between ink and rim belongs to the rim. That is part of why 2 to 8 pixels are accepted.
        int rim = 0;
        for (; isRim(color); color = next()) ++rim;
        EXPECT_GE(rim, 2) << "going " << step;
        EXPECT_LE(rim, 8) << "going " << step;
        EXPECT_GT(color.g, color.r + 0.05f) << "going " << step << ": the background, green, comes after the rim";
    }
}

TEST_F(StrokeJigsawTest, EveryBlockSpansTheCharactersSquareSoThatItIsInPlaceWhenItLiesOnIt) {
    StartBare();
    strokes::Open(*game, 1, 0);
    game->Wait(1);
    const Rect square = *Driver::RectOf(Driver::Get("game_pic_bg"));
    Object& block = Driver::Get("block_0");
    // The block, its drawing and the whole character have to be equally wide, to half a pixel;
    // otherwise a stroke would be drawn at another scale than the gap it belongs in.
    for (const Object* part : {&block, block.FindChild("UIViewSVG"), &Driver::Get("UIWordSVG")}) {
        EXPECT_NEAR(Driver::RectOf(*part).value().width, square.width, 0.5f) << part->name;
    }
    const Vector2 grip = strokes::Grip(0).value();
    // Moves the block centre to centre onto the square. As the block spans the whole square, this
    // also puts its stroke in place, wherever in the square that stroke lies.
    game->Drag(grip, grip + square.center() - Driver::CenterOf(block));
    EXPECT_EQ(strokes::Board().indexPlay(), 1);
}

TEST_F(StrokeJigsawTest, NoStrokeCanBeDraggedOffTheScreen) {
    Play(4, 19);
    for (const Vector2 corner : {Vector2(0, 0), Vector2(539, 959), Vector2(0, 959), Vector2(539, 0)}) {
        // The grip is looked up anew for each corner, since the drag before has moved the stroke.
        game->Drag(strokes::Grip(0).value(), corner, 1);
        ExpectInkOnScreen(0);
    }
}

// Progress only grows: winning level 2 with level 5 already finished leaves it at 5. Closing the
// popup then starts the same level afresh.
TEST_F(StrokeJigsawTest, WinningAnEarlierLevelKeepsLaterOnesOpen) {
    Play(0, 2);
    LevelManager::main().SetGameLevelFinish(5);
    strokes::Solve(*game);
    EXPECT_EQ(LevelManager::main().gameLevelFinish(), 5);
    TapAndWait("btnClose");
    EXPECT_EQ(LevelManager::main().gameLevel(), 2);
    EXPECT_EQ(Board().indexPlay(), 0);
}

TEST_F(StrokeJigsawTest, AWrongStrokeFailsOnceAndReviveReplaysTheLevel) {
    PlayWithVideos(2, 10);
    strokes::Place(*game, 0);
    const Vector2 grip = strokes::Grip(2).value();
    const Vector2 goal = grip + jigsaw::OnScreen(Block(2).posNormal) - jigsaw::OnScreen(Block(2).position());
    game->Down(grip);
    // Keeps the finger down and moves it about the goal three times, so that a failure raised on
    // every move would show as more than one popup.
    for (const float wobble : {0.f, 1.f, -1.f}) game->Move(goal + wobble);
    game->Up();
    game->Wait(0.5);
    EXPECT_EQ(Driver::FindAll<UIGameFail>().size(), 1u);
    EXPECT_FALSE(Block(2).IsItemLock());

    TapAndWait("btnRevive");
    EXPECT_FALSE(Driver::Find<UIGameFail>());
    // The stroke placed before the failure is loose again: a revive replays the level from its
    // first stroke, not from the mistake.
    EXPECT_EQ(Board().indexPlay(), 0);
    EXPECT_EQ(LevelManager::main().gameLevel(), 10);
}

TEST_F(StrokeJigsawTest, AFailedVideoOffersAnotherTry) {
    PlayWithVideos(2, 10);
    PlaceWrongStroke();
    // Replaces the host's call with one that does nothing, so the video ends only when the test
    // reports a failure.
    game->host().Script("com.talvex.common.AdVideoCommon", "show", [](const HostCall&) {});
    TapAndWait("btnRevive");
    const auto failVideo = [this] {
        AdKitCommon::main()->callbackAdVideoFinish(AdKitCommon::AdType::VIDEO, AdKitCommon::AdStatus::FAIL, "");
        game->Wait(0.5);
    };
    failVideo();
    TapAndWait("btnYes");
    // Revive asked for the first video and Yes for the second. After the next failure No asks for
    // none, so the count stays at 2 and the fail popup is still there.
    EXPECT_EQ(game->host().CallsTo("show").size(), 2u);
    failVideo();
    TapAndWait("btnNo");
    EXPECT_EQ(game->host().CallsTo("show").size(), 2u);
    EXPECT_TRUE(Driver::Find<UIGameFail>());
}

TEST_F(StrokeJigsawTest, RestartClearsTheFirstPlaceAndPlaysItsFirstCharacter) {
    options.settings.channel = "xiaomi";
    StartBare();
    LevelManager& levels = LevelManager::main();
    const std::string first = levels.GetGuankaListOfPlace(0).front()->id;
    // Progress is kept for each place and set for the current one: 19 goes to the first place, and
    // 9, after the level is opened, to the third.
    levels.SetGameLevelFinish(19);
    strokes::Open(*game, 2, 10);
    levels.SetGameLevelFinish(9);
    PlaceWrongStroke();
    EXPECT_FALSE(Driver::Find("btnRevive")) << "there are no videos before the store's review";
    EXPECT_THAT(Driver::TextOf("textDetail"), HasSubstr("Restart clears your progress"));

    TapAndWait("btnRestart");
    EXPECT_EQ(Board().infoGuankaItem->id, first);
    EXPECT_EQ(levels.placeLevel, 0);
    // Nothing finished is -1, since 0 already means that the first level is done. The third place
    // keeps its 9: a restart clears the first place alone.
    EXPECT_EQ(levels.gameLevelFinish(), -1);
    levels.placeLevel = 2;
    EXPECT_EQ(levels.gameLevelFinish(), 9);
}

// The second start uses the same data folder, so the label can only come from the stored row.
// Removing it leaves the table empty, which shows that it was stored once.
TEST_F(StrokeJigsawTest, AFavouriteSurvivesARestartOfTheAppAndIsLabelledAsOne) {
    Play(0, 0);
    strokes::Solve(*game);
    EXPECT_EQ(Driver::TextOf("btnAddLove"), "Add favourite");
    TapAndWait("btnAddLove");

    Play(0, 0);
    strokes::Solve(*game);
    EXPECT_EQ(Driver::TextOf("btnAddLove"), "Remove favourite");
    TapAndWait("btnAddLove");
    EXPECT_EQ(Driver::TextOf("btnAddLove"), "Add favourite");
    EXPECT_TRUE(DBLoveWord::main().DBEmpty());
}

TEST_F(StrokeJigsawTest, TheDetailPopupShowsEachTextOrSaysThatThereIsNone) {
    options.size = kLandscape;
    Play(0, 0);
    strokes::Solve(*game);
    const DBWordItemInfo row = static_cast<WordItemInfo&>(*Board().infoGuankaItem).dbInfo;
    // A precondition: the last segment can show its placeholder only for a character that has no
    // antonym.
    ASSERT_EQ(row.antonym, "");
    TapAndWait("btnDetail");
    const UIWordDetail& detail = *Driver::Find<UIWordDetail>();
    EXPECT_EQ(detail.textView->text(), row.meanBasic);
    game->Tap(detail.uiSegment->GetItem(2)->object());
    EXPECT_EQ(detail.textView->text(), row.zuci);
    game->Tap(detail.uiSegment->GetItem(3)->object());
    EXPECT_THAT(detail.textView->text(), HasSubstr("Nothing here"));
    TapAndWait("btnClose");
    EXPECT_FALSE(Driver::Find<UIWordDetail>());
    EXPECT_TRUE(Driver::Find<UIGameWinWord>());
}

// Back acts on the topmost popup. The first press closes the detail, the second has no effect on
// the win popup and must not reach the game screen behind it.
TEST_F(StrokeJigsawTest, BackClosesTheDetailPopupAndLeavesTheWinPopupToItsButtons) {
    Play(0, 0);
    strokes::Solve(*game);
    TapAndWait("btnDetail");
    game->Back();
    game->Wait(1);
    EXPECT_FALSE(Driver::Find<UIWordDetail>());
    game->Back();
    game->Wait(1);
    EXPECT_TRUE(Driver::Find<UIGameWinWord>()) << "after a win, replay or next is the player's choice";
    EXPECT_TRUE(Driver::Find<UIGamePintuWord>()) << "Back went past the popup";
    TapAndWait("btnNext");
    EXPECT_EQ(Board().infoGuankaItem->id, LevelManager::main().GetGuankaListOfPlace(0)[1]->id);
}

// Each case damages one file, starts the game on it and puts the sound bytes back, so no case sees
// the damage of another. The board then has no blocks, the log names the file, and the back button
// still works.
TEST_F(StrokeJigsawTest, ADamagedFileIsNamedAndTheChildCanGoBack) {
    const std::pair<const char*, const char*> cases[] = {
        {"guanka/guanka_list_place0.json", "{\"items\": [{\"detail\": 1}]}"},
        {"guanka/word/4e00.json", nullptr},
        {"guanka/word/4e00.json", R"({"strokes": ["M 0 0 L 9 9"], "medians": [[[0.5, 1]]]})"},
        {"guanka/word/4e00.json", R"({"strokes": ["M 0 0\"/><image href=\"x"], "medians": [[[0, 1]]]})"},
        {"svg/word.svg", "<svg _PATH_"},
    };
    const files::Path root = OwnCopyOf("");
    for (const auto& [name, content] : cases) {
        SCOPED_TRACE(name);
        const Bytes sound = files::Read(root / name).value();
        // A null content stands for a file that is gone.
        content ? files::WriteAtomically(root / name, content) : files::Remove(root / name);
        // Created before the start, because the files are read while the level opens.
        const LogCapture log;
        Play(0, 0);
        EXPECT_THAT(log.text(Log::Level::Error), HasSubstr(name));
        EXPECT_FALSE(Driver::Find<UIPintuBlockWord>());
        TapAndWait("btnBack");
        EXPECT_FALSE(Driver::Find<UIGameBase>());
        files::WriteAtomically(root / name, sound);
    }
}

TEST_F(StrokeJigsawTest, TheStrokeFileDecidesWhenTheDictionaryIsDamaged) {
    // Not a database at all, only 4096 equal bytes. Title and stroke count still have to be right,
    // so neither may depend on the dictionary.
    files::WriteAtomically(OwnCopyOf("Word.db"), std::string(4096, 'x'));
    const LogCapture log;
    Play(0, 2);
    EXPECT_THAT(log.text(Log::Level::Error), HasSubstr("Word.db"));
    strokes::Solve(*game);
    const UIGameWinWord* popup = Driver::Find<UIGameWinWord>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->textTitle->text(), Board().infoGuankaItem->id);
    EXPECT_EQ(popup->textBihua->text(), fmt::format("Strokes:{}", Board().GetCount()));
}

TEST_F(StrokeJigsawTest, TheBoardAndTheScreenAnswerAnAlertAndTheOptionsAsThePictureJigsawDoes) {
    Play(0, 0);
    UIGamePintuWord& screen = *Driver::Find<UIGamePintuWord>();
    EXPECT_EQ(Board().GetItem(0, 0), &Block(0));
    EXPECT_FALSE(Board().GetItem(0, 1)) << "strokes lie in no grid";

    const ItemList levels = GameLevelParse::main().listGuanka();
    // A yes to the alert moves to the next level, whether the board or the screen receives it;
    // hence level 1 and then level 2.
    Board().OnUIViewAlertFinished(true);
    EXPECT_EQ(Board().infoGuankaItem, levels[1]);
    screen.OnUIViewAlertFinished(true);
    EXPECT_EQ(Board().infoGuankaItem, levels[2]);

    // The handle turns null once its board is destroyed, which shows that the slider builds a new
    // board for the same level.
    const Handle<GamePintuWord> board = &Board();
    screen.OnUIPintuOptionDidSlider();
    EXPECT_FALSE(board);
    EXPECT_EQ(Board().infoGuankaItem, levels[2]);
    // Spoils the button and the title on purpose, so that the calls below have something to
    // restore.
    screen.btnBack->SetActive(false);
    screen.btnTitle->SetText("");
    screen.OnUIPintuOptionDidClose();
    screen.InitUI();
    EXPECT_TRUE(screen.btnBack->visible());
    EXPECT_EQ(Driver::TextOf("btnTitle"), levels[2]->id);

    // A no leaves the game instead.
    Board().OnUIViewAlertFinished(false);
    game->Wait(1);
    EXPECT_FALSE(Driver::Find<UIGameBase>());
}

TEST_F(StrokeJigsawTest, AFetchedPictureGoesBehindTheCharacterOfTheBoardThatAskedForIt) {
    LoopbackServices services;
    services.Answer("/wide.jpg", {EncodeJpeg(Bitmap(160, 90, PixelFormat::RGB24)), "image/jpeg"});
    Play(0, 0);
    UIGamePintuWord& screen = *Driver::Find<UIGamePintuWord>();
    const TexturePtr shipped = screen.texGamePic;
    const auto background = [] { return Driver::Get("game_pic_bg").GetComponent<MeshTexture>()->GetTexMain(); };
    ASSERT_EQ(background(), shipped);

    // Replays the level right after asking, so that the answer comes when the board that asked no
    // longer exists. The picture must not land on its successor.
    screen.StartParsePic(services.url() + "/wide.jpg");
    GameManager::main().GotoPlayAgain();
    game->Wait(1);
    EXPECT_EQ(background(), shipped) << "the board that asked is gone";
    // The server has no answer for this path, and a failed fetch leaves the shipped picture in
    // place.
    screen.StartParsePic(services.url() + "/gone.jpg");
    game->Wait(1);
    EXPECT_EQ(background(), shipped);

    screen.StartParsePic(services.url() + "/wide.jpg");
    game->Wait(1);
    // The size tells the fetched picture from the shipped one. The screen has to hold the same
    // texture as the board, and the level can still be won on it.
    EXPECT_EQ(background()->size(), Vector2(160, 90));
    EXPECT_EQ(screen.texGamePic, background());
    strokes::Solve(*game);
    EXPECT_TRUE(Driver::Find<UIGameWinWord>());
}

}  // namespace
}  // namespace pintu
