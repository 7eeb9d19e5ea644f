/*
 * Plays the jigsaw through its own screens with taps, drags and picked files, and checks both what
 * is shown and what is stored. A test sets `options` first, then starts the game and opens the
 * board, because window size, language and data folder are given before a start. After that it
 * acts through `game`, lets time pass, and reads the result through Driver, Board() and Piece().
 * Progress, settings and the picture source sit in singletons such as Preferences, LevelManager
 * and PintuSetup, which the tests also set directly to reach a given state. A Handle to the board
 * tells whether a step kept that board or built another.
 */
#include <png.h>
#include <sys/stat.h>

#include <chrono>
#include <memory>

#include "app/AppFolders.h"
#include "app/media/LoadTexture.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Dispatcher.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Slider.h"
#include "games/GameLevelParse.h"
#include "games/GameManager.h"
#include "games/LevelManager.h"
#include "games/pintu/UIGamePintu.h"
#include "games/pintu/UIPintuOption.h"
#include "games/pintu/UIShapeBarItem.h"
#include "services/LoopbackServices.h"
#include "support/GameTest.h"
#include "support/HeldFile.h"
#include "support/Jigsaw.h"
#include "support/PictureFiles.h"
#include "uikit/popup/UIViewAlert.h"

namespace pintu {
namespace {

using namespace jigsaw;
using testing::HasSubstr;

class PictureJigsaw : public GameTest {
protected:
    // The count goes into the preferences after the start and before the screen opens, since the
    // options take their first board from it. A count out of range is allowed here: 0 opens as 3
    // per side.
    void OpenWith(int perSide) {
        StartBare();
        Preferences::main().SetInt(UIPintuOption::STR_KEY_PINTU_OPTION_BLOCK_N, perSide);
        Open(*game);
    }
    // The second of waiting lets the pieces finish their glide to their scattered places. A test
    // that needs them in flight taps btnPlay itself.
    void Play() {
        game->Tap("btnPlay");
        game->Wait(1);
    }
    // Turns a slider value into a screen point on the track, where 0 is its left end and 1 its
    // right. Values outside that range give points beyond the ends, as -0.02 does for a tap just
    // before the start.
    static Vector2 SliderAt(float value) {
        const Rect track = *Driver::RectOf(Driver::Get("track"));
        return {track.x + track.width * value, track.center().y};
    }
    static int LockedCount() {
        return static_cast<int>(
            std::ranges::count_if(Board().listItem(), [](const Draggable* piece) { return piece->IsItemLock(); }));
    }
    // Counts the stored statuses of levels by the prefix of their keys, so a status written under
    // an unexpected level id is found as well.
    static int StatusCount() {
        return static_cast<int>(std::ranges::count_if(Preferences::main().values(), [](const auto& stored) {
            return stored.first.starts_with(GameBase::KEY_GAME_STATUS_ITEM);
        }));
    }
    static Vector2 GuideSize() { return Board().rectMain().size(); }
    // At 90 x 160 the height is 1.78 times the width, which is under 2:1, so the photo is played
    // uncut and the tests can look for exactly 160 / 90.
    static Bytes TallPhoto() { return EncodeJpeg(Bitmap(90, 160, PixelFormat::RGB24)); }
};

// The parameters are the pieces per side and whether the game starts in landscape.
class PlayThrough : public PictureJigsaw, public testing::WithParamInterface<std::tuple<int, bool>> {};

// One whole game: options, half the board, a turn of the screen, the other half, the win and the
// step to the next level.
TEST_P(PlayThrough, IsWonByFingerAloneThoughTheScreenTurnsHalfway) {
    const auto [perSide, isLandscape] = GetParam();
    options.size = isLandscape ? kLandscape : kPortrait;
    StartBare();
    Open(*game);
    // The count is 2 plus the whole tenths of the slider's value. The extra 0.02 keeps the point
    // off the border between two counts: 3 pieces aim at 0.12, while 12 aim at 1.02, just past the
    // end of the track.
    game->Drag(Driver::CenterOf(Driver::Get("knob")), SliderAt(static_cast<float>(perSide - 2) / 10 + 0.02f));
    ASSERT_EQ(Driver::TextOf("textTitle"), fmt::format("Pieces:{}", perSide * perSide));
    Play();
    const ItemInfoPtr level = Board().infoGuankaItem;
    EXPECT_EQ(Driver::TextOf("btnTitle"), "Cow");
    // World y grows upwards, so a positive `away.y` lies above the picture, while screen points
    // count downwards.
    const auto inFirstStrip = [&](const Draggable* piece) {
        const Vector2 away = piece->position() - Board().rectMain().center();
        return isLandscape ? away.x < 0 : away.y > 0;
    };
    EXPECT_EQ(std::ranges::count_if(Board().listItem(), inFirstStrip), perSide * perSide / 2)
        << "a random half of the pieces lies left of the picture, or above it";

    // Rounds down for an odd board: of 9 pieces 4 are solved before the turn and 5 after it.
    const int half = perSide * perSide / 2;
    Solve(*game, half);
    // A level begun but not won is stored as in play; only the last piece turns it into finished.
    EXPECT_EQ(GameBase::GetGameItemStatus(*level), GameBase::GAME_STATUS_PLAY);
    game->Resize(isLandscape ? kPortrait : kLandscape);
    game->Wait(1.5);
    ASSERT_EQ(LockedCount(), half);
    for (const UIPintuBlock* piece : Driver::FindAll<UIPintuBlock>()) {
        // The home is worked out again from the guide's present rectangle, because the turn has
        // moved and resized it. A place remembered from before the turn would be wrong.
        const Vector2 home = Board().rectMain().min() + Board().rectMain().size() * piece->cut.uvCenter();
        // Compares both ways: a locked piece must sit exactly at its new home, and a loose one
        // must not have landed there by the turn.
        EXPECT_EQ(piece->position() == home, piece->IsItemLock()) << piece->object().name;
    }

    Solve(*game);
    // The alert comes some time after the last piece locks, so it must be absent now and present
    // once, not twice, a second later.
    EXPECT_FALSE(Driver::Find<UIViewAlert>());
    game->Wait(1);
    ASSERT_EQ(Driver::FindAll<UIViewAlert>().size(), 1u);
    EXPECT_TRUE(Driver::Find<ParticleSystem>()->isPlaying());
    EXPECT_EQ(GameBase::GetGameItemStatus(*level), GameBase::GAME_STATUS_FINISH);

    game->Tap("btnYes");
    game->Wait(1.5);
    EXPECT_EQ(LevelManager::main().gameLevel(), 1);
    EXPECT_NE(Board().infoGuankaItem->id, level->id);
    // Solving one piece and finding exactly one locked shows that the new board began with none
    // locked and already takes drags.
    Solve(*game, 1);
    EXPECT_EQ(LockedCount(), 1) << "the next level starts scattered, without the options";
}

// 2 and 12 are the counts at the two ends of the slider, and 3 is an odd one, where half the
// pieces is not a whole number. With both orientations that makes six runs.
INSTANTIATE_TEST_SUITE_P(Sizes, PlayThrough, testing::Combine(testing::Values(2, 3, 12), testing::Bool()));

// Follows the stored count and shape through the options screen and into a second start of the
// game.
TEST_F(PictureJigsaw, OptionsActOnReleaseAndOutlastTheRun) {
    OpenWith(0);
    // The stored 0 is replaced in the preferences too, not just on the board, and 3 per side puts
    // the slider at (3 - 2) / 10 = 0.1.
    EXPECT_EQ(Preferences::main().GetInt(UIPintuOption::STR_KEY_PINTU_OPTION_BLOCK_N), 3);
    EXPECT_FLOAT_EQ(Driver::Find<Slider>()->value(), 0.1f);
    const Vector2 previewed = Piece(2, 0).position();
    // The pieces in the options are a preview, so a drag over one must leave it in place.
    game->Drag(OnScreen(previewed), {20, 400});
    EXPECT_EQ(Piece(2, 0).position(), previewed);

    game->Tap(SliderAt(-0.02f));
    EXPECT_EQ(Board().row, 2) << "the slider's very start is a value like any other";
    // Pressing and moving pass over other counts, yet the board keeps 2 per side until the finger
    // lifts. At 0.55 it then becomes 2 + 5 = 7 per side, 49 pieces.
    game->Down(SliderAt(0.3f));
    game->Move(SliderAt(0.55f));
    EXPECT_EQ(Board().row, 2);
    game->Up();
    // Taken after the release, so it follows the board of 49 pieces; it turns false when that
    // board is destroyed.
    const Handle<GamePintu> board = &Board();
    EXPECT_EQ(board->listItem().size(), 49u);
    game->Tap(SliderAt(0.55f));
    EXPECT_TRUE(board) << "an unchanged value builds nothing";

    game->Tap("btnShape");
    game->Tap("shape_heart");
    // A new shape needs new pieces, so the old board is gone, unlike after the tap that left the
    // count as it was.
    EXPECT_FALSE(board);
    EXPECT_FALSE(Driver::Find("uiShapeBar"));

    // Starts again without setting the count, so 7 and the heart can come only from what the first
    // run stored.
    StartBare();
    Open(*game);
    EXPECT_EQ(Board().row, 7);
    EXPECT_EQ(UIPintuBlock::picShape(), "AppCommon/UI/Game/Shape/heart.png");
    game->Back();
    EXPECT_FALSE(Driver::Find("GamePintu"));
    EXPECT_FALSE(Driver::Find("game_pic"));
}

// The cell has a UITouchEvent beside its UIShapeBarItem, so both take part in the same touch; the
// click must still be reported, once, and not before the finger lifts.
TEST_F(PictureJigsaw, AShapeCellThatRelaysItsTouchesIsChosenOnRelease) {
    StartBare();
    auto& cell = *Show(R"({"template": "Prefab/UIKit/UIImage", "components": {"UIShapeBarItem": {}, "UITouchEvent": {}},
                           "children": [{"name": "imageItem", "template": "AppCommon/Prefab/Game/ShapeIcon"}]})")
                      .GetComponent<UIShapeBarItem>();
    game->Wait(0.1);
    int clicks = 0;
    cell.callBackDidClick = {cell, [&](UIShapeBarItem&) { ++clicks; }};
    game->Down(Driver::CenterOf(cell.object()));
    game->Wait(0.1);
    EXPECT_EQ(clicks, 0);
    game->Up();
    game->Wait(0.1);
    EXPECT_EQ(clicks, 1);
}

// Pieces overlap by their tabs and when loose ones lie on others, so a touch has to go by the
// drawn outline and by the order of drawing, not by the piece's box alone.
TEST_F(PictureJigsaw, ATouchGetsThePieceThatShowsUnderIt) {
    OpenWith(3);
    Play();
    UIPintuBlock &left = Piece(1, 0), &middle = Piece(1, 1), &loose = Piece(2, 2);
    const Vector2 cell = GuideSize() / 3.f;
    // Presses at a world point, asks which piece holds the touch, and lifts again without moving.
    // The search has to come before Up, which ends the hold; null means that no piece took the
    // touch.
    const auto touched = [&](Vector2 point) {
        game->Down(OnScreen(point));
        const auto pieces = Driver::FindAll<UIPintuBlock>();
        const auto held = std::ranges::find_if(pieces, &Draggable::isTouchDown);
        game->Up();
        return held == pieces.end() ? nullptr : *held;
    };

    // Two neighbours lie loose but interlocked, each with its band over the other.
    left.MoveTo({-cell.x / 2, 0});
    // The two centres are one cell apart, so their common side lies at x = 0. A tenth of a cell to
    // the left is in the left piece's cell, but at mid height the middle piece's tab covers it.
    middle.MoveTo({cell.x / 2, 0});
    // The second round starts after the first has touched both pieces, so it shows that earlier
    // touches do not change who gets a point.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(touched(cell * Vector2(-0.1f, 0)), &middle) << "its tab";
        EXPECT_EQ(touched(cell * Vector2(-0.1f, 0.35f)), &left) << "beside that tab";
        EXPECT_EQ(touched(cell * Vector2(0.1f, 0.35f)), &middle);
    }

    // A piece that locks, or is touched once locked, goes beneath a loose one.
    loose.MoveTo(middle.posNormal + cell * 0.3f);
    // Grabs the middle piece at (-0.2, -0.3) cells from its centre and lets go at the same offset
    // from its home, so the centre lands on posNormal and the piece locks. The grip is low because
    // the loose piece covers the upper right part of that home.
    game->Drag(OnScreen(middle.position() - cell * 0.3f + Vector2(0.1f * cell.x, 0)),
               OnScreen(middle.posNormal - cell * 0.3f + Vector2(0.1f * cell.x, 0)));
    ASSERT_TRUE(middle.IsItemLock());
    // A locked piece takes no drag. The point, 0.4 cells down and left of the centre, is clear of
    // the loose piece, whose cell begins only 0.2 cells down and left of it.
    game->Drag(OnScreen(middle.position() - cell * 0.4f), {20, 400});
    EXPECT_EQ(middle.position(), middle.posNormal);
    // The point is the loose piece's centre and also inside the locked piece. The locked one was
    // touched last, yet must not have come to the top by it.
    EXPECT_EQ(touched(middle.posNormal + cell * 0.3f), &loose);
}

TEST_F(PictureJigsaw, APieceStaysWhereTheFingerLeftItAndWithinReach) {
    OpenWith(3);
    // Play() would wait until the pieces have settled; 0.3 seconds catches one while it still
    // glides.
    game->Tap("btnPlay");
    game->Wait(0.3);
    UIPintuBlock& piece = *TopLoosePiece();
    game->Down(OnScreen(piece.position()));
    const Vector2 caught = piece.position();
    game->Wait(1);
    EXPECT_EQ(piece.position(), caught) << "the touch ends the glide";

    // The finger goes far beyond the top left corner of the screen. The piece must stop with its
    // upper edge on the edge of the play area's band.
    game->Move({-500, -500});
    game->Up();
    const Vector2 left = piece.position();
    EXPECT_FLOAT_EQ(left.y + piece.worldSize().y / 2, PlayArea::Current().band().max().y);
    // Laying out again with nothing changed must not send a piece that the player has placed back
    // to its scattered place.
    AppSceneBase::main()->LayOut();
    game->Wait(1);
    EXPECT_EQ(piece.position(), left) << "a layout pass that changes nothing";

    // Takes the piece by its lower right quarter, the part that points into the screen from the
    // corner, to show that it can still be fetched back.
    game->Drag(OnScreen(left + piece.worldSize() * Vector2(0.25f, -0.25f)), {270, 150});
    EXPECT_GT(piece.position().x, left.x + 1);
}

// The reply stands in for the platform's notice that a banner has loaded, and the pieces must then
// move up by themselves.
TEST_F(PictureJigsaw, ABannerLiftsThePiecesAboveIt) {
    OpenWith(6);
    Play();
    game->Reply(AppSceneBase::main()->object().name, "AdBannerDidReceiveAd", "540:100");
    game->Wait(1.5);
    EXPECT_EQ(GameManager::main().banner.heightAdScreen(), 125);
    for (const UIPintuBlock* piece : Driver::FindAll<UIPintuBlock>()) {
        // Takes each piece's lower edge, half its height below the centre. Screen y grows
        // downwards, so being above the banner means a smaller y.
        EXPECT_LT(OnScreen(piece->position() - piece->worldSize() / 2.f).y, kPortrait.y - 125);
    }
}

// Picks one photo that cannot be read and one that can, and wins with the second. With no level
// behind it there is no title and no status to store.
TEST_F(PictureJigsaw, APhotoPlaysWithoutALevel) {
    OpenWith(2);
    const files::Path photo = folder.path() / "photo.jpg";
    files::WriteAtomically(photo, "no picture");
    // The board from before the failed pick, which must still be the same object afterwards, not
    // an equal one built anew.
    const Handle<GamePintu> board = &Board();
    game->Tap("btnPhoto");
    game->Pick(photo);
    game->Wait(0.1);
    EXPECT_TRUE(board) << "a photo that does not load changes nothing";
    game->Wait(0.5);
    game->Tap("btnYes");
    game->Wait(1);

    // Writes over the same path, so the photo has to be read afresh and not answered from the
    // failed attempt.
    files::WriteAtomically(photo, TallPhoto());
    game->Tap("btnCamera");
    game->Pick(photo);
    game->Wait(0.1);
    EXPECT_FLOAT_EQ(GuideSize().y / GuideSize().x, 160.f / 90);
    // The picked photo must not change the shared picture source, which the app's own levels go
    // by.
    EXPECT_EQ(PintuSetup::main().imageSource, PintuSetup::ImageSource::GAME_INNER);
    Play();
    EXPECT_FALSE(Driver::Find("btnTitle"));
    Solve(*game);
    game->Wait(1);
    EXPECT_EQ(StatusCount(), 0);
    EXPECT_EQ(Driver::TextOf("textMsg"), UIView::GetTextOfKey("STR_UIVIEWALERT_MSG_GAME_FINISH"));
    // Declining the next game must take away the board and the particles of the win together.
    game->Tap("btnNo");
    EXPECT_FALSE(Driver::Find("GamePintu"));
    EXPECT_FALSE(Driver::Find("gameEndParticle"));
}

// Checks the cut three times over: in the shape of the guide, in the guide's own pixels, and in
// the pieces as drawn on the screen.
TEST_F(PictureJigsaw, APhotoWiderOrTallerThanTwoToOneIsCutToTwoToOneAroundItsMiddle) {
    // Red grows to the right and green upwards, so that the colours tell which part of the photo shows.
    const auto photoOf = [](PixelSize size) {
        Bitmap photo(size.x, size.y, PixelFormat::RGB24);
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                // The half takes the colour at the pixel's middle, so the first and last pixels
                // lie equally far from 0.5 and a cut around the middle stays symmetrical.
                const Vector2 uv = (Vector2(x, y) + 0.5f) / Vector2(size);
                photo.SetPixel(x, y, {uv.x, uv.y, 0});
            }
        }
        return EncodePng(photo);
    };
    // Puts the two ends in rising order, so the green checks do not depend on whether the rows are
    // read from the top or from the bottom.
    const auto sorted = [](float a, float b) { return Vector2(std::min(a, b), std::max(a, b)); };
    for (const PixelSize wide :
         {PixelSize(240, 240), PixelSize(320, 240), PixelSize(480, 240), PixelSize(960, 240), PixelSize(6000, 100)}) {
        // Each size is also tried on its side, so the cut is tested along both axes.
        for (const PixelSize size : {wide, PixelSize(wide.y, wide.x)}) {
            for (const PixelSize window : {kLandscape, kPortrait}) {
                SCOPED_TRACE(fmt::format("{} x {} in {} x {}", size.x, size.y, window.x, window.y));
                const files::Path file = folder.path() / fmt::format("{}x{}.png", size.x, size.y);
                files::WriteAtomically(file, photoOf(size));
                options.size = window;
                OpenWith(3);
                game->Tap("btnPhoto");
                game->Pick(file);
                game->Wait(0.1);

                // The shorter side counts as 1 and `kept` is the share of each side that is
                // played. 960 x 240 gives a ratio of (4, 1) and keeps (0.5, 1), so the guide is
                // 2:1 and its red runs from 0.25 to 0.75.
                const Vector2 ratio = Vector2(size) / static_cast<float>(std::min(size.x, size.y));
                const Vector2 kept = glm::min(ratio, 2.f) / ratio;
                const Vector2 photo = Driver::Find<UIPintuOption>()->photo->size();
                // The options show the photo itself beside the cut board, so its proportions are
                // those of the file even at 60:1. The tolerance is one hundredth of the ratio, as
                // a fixed one would be too strict there.
                EXPECT_NEAR(photo.x / photo.y, ratio.x / ratio.y, 0.01f * ratio.x / ratio.y) << "the photo stays whole";
                EXPECT_NEAR(GuideSize().x / GuideSize().y, ratio.x * kept.x / (ratio.y * kept.y), 0.01f);

                // The guide, and the pieces of the preview at their middles, show the middle of the photo.
                const Bitmap guide = Board().picture()->ReadPixels();
                EXPECT_NEAR(guide.GetPixel(0, guide.height / 2).r, 0.5f - kept.x / 2, 0.02f);
                EXPECT_NEAR(guide.GetPixel(guide.width - 1, guide.height / 2).r, 0.5f + kept.x / 2, 0.02f);
                const Vector2 guideGreen =
                    sorted(guide.GetPixel(guide.width / 2, 0).g, guide.GetPixel(guide.width / 2, guide.height - 1).g);
                EXPECT_LT(glm::distance(guideGreen, 0.5f + Vector2(-kept.y, kept.y) / 2.f), 0.03f);
                const Bitmap screen = Renderer::main().CaptureScreen();  // from the bottom up
                const auto shown = [&](int row, int col) {
                    const PixelSize at(Driver::PointOfWorld(Piece(row, col).object().position()));
                    return screen.GetPixel(at.x, screen.height - 1 - at.y);
                };
                // The middles of the outer columns lie a third of the board from its centre. For
                // 960 x 240 the expected red is 0.5 - 0.5 / 3 = 0.33 on the left and 0.67 on the
                // right.
                EXPECT_NEAR(shown(1, 0).r, 0.5f - kept.x / 3, 0.03f);
                EXPECT_NEAR(shown(1, 2).r, 0.5f + kept.x / 3, 0.03f);
                const Vector2 piecesGreen = sorted(shown(0, 0).g, shown(2, 0).g);
                EXPECT_LT(glm::distance(piecesGreen, 0.5f + Vector2(-kept.y, kept.y) / 3.f), 0.04f);

                // In play, a cell is large enough for a finger.
                Play();
                const Rect onScreen = OnScreen(Board().rectMain());
                EXPECT_GT(std::min(onScreen.width, onScreen.height) / 3, std::min(window.x, window.y) / 12);
            }
        }
    }
}

// Compares each photo, pixel by pixel, with the board made from an opaque RGB twin, so that alpha
// may change the picture only where it is clear.
TEST_F(PictureJigsaw, APhotoWithAlphaPlaysAtItsOwnSizeAndShowsTheBackgroundOnlyWhereItIsClear) {
    // Four quarters, the lower right one clear where `isClear`; a phone's screenshot is saved with alpha, all opaque.
    const auto quarters = [](PixelSize size, bool isClear) {
        // Size and clearness are captured by value, because the painter returned here is used
        // after this call has ended. It counts y from the top.
        return [size, isClear](int x, int y) {
            const bool isRight = x >= size.x / 2, isLow = y >= size.y / 2;
            if (isRight && isLow) return isClear ? pictures::Rgba{0, 0, 0, 0} : pictures::Rgba{250, 200, 20, 255};
            return isLow ? pictures::Rgba{40, 60, 210, 255}
                         : (isRight ? pictures::Rgba{30, 200, 60, 255} : pictures::Rgba{220, 30, 30, 255});
        };
    };
    struct Case {
        std::string name;
        PixelSize size;
        int colorType;
        bool isClear = false;
        /// What is cut from it, at 2:1.
        PixelSize played = size;
        /// Its transparency chunk, when it has one.
        Bytes transparency = "";
    };
    // In the RGB case the chunk holds three samples of two bytes, the colour (1, 2, 3), which none
    // of the quarters has. Its length is given because the string contains zero bytes. The
    // screenshots are 1080 wide, so 2:1 leaves 2160 of their 2400 rows.
    const Case cases[] = {
        {"opaque RGBA PNG", {160, 120}, PNG_COLOR_TYPE_RGBA},
        {"RGB PNG whose transparent colour no pixel has",
         {160, 120},
         PNG_COLOR_TYPE_RGB,
         false,
         {160, 120},
         Bytes("\0\x01\0\x02\0\x03", 6)},
        {"tall screenshot", {1080, 2400}, PNG_COLOR_TYPE_RGBA, false, {1080, 2160}},
        {"RGBA PNG with a clear quarter", {160, 120}, PNG_COLOR_TYPE_RGBA, true},
        {"tall screenshot with a clear quarter", {1080, 2400}, PNG_COLOR_TYPE_RGBA, true, {1080, 2160}},
    };
    // Picks the file in the open options and answers the board's picture. The caller holds the
    // texture, as the next pick puts another picture on the board.
    const auto boardOf = [this](const std::string& name, const Bytes& file) {
        const files::Path path = folder.Write(name + ".png", file);
        game->Tap("btnPhoto");
        game->Pick(path);
        game->Wait(0.5);
        return Board().picture();
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // A folder for each case keeps what one case stored from reaching the next.
        options.dataFolder = folder.path() / test.name;
        OpenWith(3);
        // The same picture in RGB, and opaque where the other is clear.
        const TexturePtr rgb = boardOf(
            "rgb", pictures::WritePng(test.size.x, test.size.y, {PNG_COLOR_TYPE_RGB}, quarters(test.size, false)));
        ASSERT_TRUE(rgb);
        ASSERT_EQ(PixelSize(rgb->size()), test.played);
        const Bitmap plain = rgb->ReadPixels();
        Bytes file = pictures::WritePng(test.size.x, test.size.y, {test.colorType}, quarters(test.size, test.isClear));
        if (!test.transparency.empty()) file = pictures::WithPngChunks(file, "tRNS", test.transparency);
        const TexturePtr played = boardOf("alpha", file);
        ASSERT_TRUE(played);
        EXPECT_EQ(PixelSize(played->size()), test.played) << "never fitted into the background's square";
        const Bitmap shown = played->ReadPixels();
        // From the bottom up: the clear quarter is the lower right.
        const auto isInClear = [&](int x, int y) {
            // Pixels are read back with the lowest row first, so the quarter painted at y >= half
            // is found here at y < half.
            return test.isClear && x >= test.played.x / 2 && y < test.played.y / 2;
        };
        int same = 0, different = 0, clearPixels = 0;
        for (int y = 0; y < shown.height; ++y) {
            for (int x = 0; x < shown.width; ++x) {
                const Color got = shown.GetPixel(x, y), wanted = plain.GetPixel(x, y);
                const bool isSame = glm::distance(Vector4(got.r, got.g, got.b, got.a),
                                                  Vector4(wanted.r, wanted.g, wanted.b, wanted.a)) < 0.02f;
                if (isInClear(x, y)) {
                    clearPixels += 1;
                    // Clear pixels are counted, not each required to differ, because the
                    // background may happen to match the twin's colour in places.
                    different += !isSame;
                    EXPECT_EQ(got.a, 1) << "the background is opaque";
                } else {
                    same += isSame;
                }
            }
        }
        // Every pixel outside the clear quarter must match. For 160 x 120 with a clear quarter
        // that is 19200 - 4800 = 14400.
        EXPECT_EQ(same, shown.width * shown.height - clearPixels) << "as the same picture in RGB";
        if (test.isClear) {
            EXPECT_GT(different, clearPixels * 9 / 10) << "the background shows where the photo is clear";
        }
    }
}

// Changing the count or the shape builds a new board, and each time the photo has to be handed on
// to it instead of the level's picture.
TEST_F(PictureJigsaw, APhotoPickedInTheOptionsStaysThroughTheCountAndTheShapeUntilPlay) {
    const files::Path photo = folder.Write("photo.jpg", TallPhoto());
    const auto isPhoto = [] { return std::abs(GuideSize().y / GuideSize().x - 160.f / 90) < 0.01f; };
    for (const bool fromHome : {true, false}) {
        SCOPED_TRACE(fromHome ? "picked on the home screen" : "picked in the options");
        options.dataFolder = folder.path() / (fromHome ? "home" : "options");
        // From the home screen no board is open yet, so the pick itself must lead to the options
        // with the photo in them.
        fromHome ? StartAtHome() : OpenWith(3);
        game->Tap("btnPhoto");
        game->Pick(photo);
        game->Wait(1);
        ASSERT_TRUE(isPhoto());
        game->Tap(SliderAt(0.55f));
        EXPECT_EQ(Board().row, 7);
        EXPECT_TRUE(isPhoto()) << "after the slider";
        game->Tap("btnShape");
        game->Tap("shape_heart");
        EXPECT_TRUE(isPhoto()) << "after a new shape";
        Play();
        EXPECT_TRUE(isPhoto()) << "in play";
        EXPECT_EQ(Board().listItem().size(), 49u);
        EXPECT_FALSE(Driver::Find("btnTitle"));
    }
}

// Runs through files that fail in different ways, from both screens and in two languages. Each
// failure must end in one alert with a single button and leave the screen beneath alone.
TEST_F(PictureJigsaw, APickThatFailsSaysSoOverTheScreenAsItWas) {
    const Bytes photo = TallPhoto();
    const Bytes progressive = pictures::WriteJpeg(64, 48, pictures::JpegColours::Rgb, pictures::Gradient(64, 48),
                                                  {pictures::JpegKind::Scans::Progressive});
    // One pick and how its file is made; the fields after `content` have defaults, so a plain file
    // needs only a name and its bytes.
    struct Case {
        std::string name;
        /// None makes a folder of that name; a missing file is given no name at all.
        std::optional<Bytes> content;
        /// In place of a file: a pipe that no program writes, or a device that never ends.
        bool isPipe = false;
        bool isDevice = false;
        bool isTooLarge = false;
    };
    // The two that are too large only claim their size: the header is changed while the data stays
    // that of a small picture. The GIF is given its length because its bytes contain zeros.
    const Case cases[] = {
        {"drawing.gif", Bytes("GIF89a\x01\x00\x01\x00\x00\x00\x00;", 14)},
        {"damaged.jpg", photo.substr(0, photo.size() / 2)},
        {"empty.jpg", Bytes()},
        {"folder.jpg", std::nullopt},
        {"", Bytes()},
        {.name = "huge.jpg", .content = pictures::ClaimingJpegSize(progressive, 12000, 9000), .isTooLarge = true},
        {.name = "wide.jpg", .content = pictures::ClaimingJpegSize(photo, 65000, 9000), .isTooLarge = true},
        {.name = "pipe.jpg", .content = Bytes(), .isPipe = true},
        {.name = "zero", .content = Bytes(), .isDevice = true},
    };
    struct Language {
        std::string number;
        std::string message;
        std::string tooLarge;
    };
    const Language languages[] = {
        {"10", "This picture cannot be opened. Try a JPEG or PNG photo.",
         "This photo is too large to open. Try a smaller photo."},
        {"40", "这张图片打不开。请换一张 JPEG 或 PNG 照片试试。", "这张照片太大了，打不开。请换一张小一些的照片试试。"},
    };
    for (const bool fromHome : {true, false}) {
        for (const Language& language : languages) {
            SCOPED_TRACE(fmt::format("{}, language {}", fromHome ? "home" : "options", language.number));
            options.settings.Set("language", language.number);
            options.dataFolder = folder.path() / (fromHome ? "home" : "options") / language.number;
            fromHome ? StartAtHome() : OpenWith(3);
            // Empty when the run starts at home, where the test instead checks that no board has
            // appeared.
            const Handle<GamePintu> board = Driver::Find<GamePintu>();
            for (const Case& test : cases) {
                SCOPED_TRACE(test.name.empty() ? "missing" : test.name);
                const files::Path file =
                    test.isDevice ? "/dev/zero" : folder.path() / (test.name.empty() ? "missing.jpg" : test.name);
                if (test.isPipe) {
                    // The pipe has the same path in all four rounds, and mkfifo fails on a path
                    // that exists, so only the first round makes it.
                    if (!std::filesystem::exists(file)) {
                        ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
                    }
                } else if (test.isDevice) {
                } else if (test.content) {
                    // The case without a name writes nothing, so missing.jpg is truly absent when
                    // it is picked.
                    if (!test.name.empty()) files::WriteAtomically(file, *test.content);
                } else {
                    std::filesystem::create_directories(file);
                }
                game->Tap("btnPhoto");
                game->Pick(file);
                // One second has to do for the pipe and the device too. Opening a pipe to read
                // would normally wait for a writer, and reading /dev/zero to its end would never
                // finish.
                game->Wait(1);
                ASSERT_EQ(Driver::TextOf("textMsg"), test.isTooLarge ? language.tooLarge : language.message);
                EXPECT_FALSE(Driver::Find("btnNo"));
                EXPECT_EQ(fromHome, !Driver::Find<GamePintu>()) << "still the home screen";
                if (!fromHome) {
                    EXPECT_TRUE(board) << "still the board of the level";
                }
                // The alert has to be closed before the next case, whose tap on btnPhoto must
                // reach the screen beneath.
                game->Tap("btnYes");
                game->Wait(1);
                EXPECT_FALSE(Driver::Find("textMsg"));
            }
        }
    }
}

// Looks at the screen while a photo is still being decoded, then either leaves the wait or sees it
// through, from home and from the options.
TEST_F(PictureJigsaw, APhotoLoadsBesideTheFrameLoopWithASignAfterAMomentAndBackLeavesTheWait) {
    // Large enough for its decoding to outlast many frames.
    const files::Path large =
        folder.Write("large.png", pictures::WritePng(6000, 4000, {PNG_COLOR_TYPE_RGB}, pictures::Gradient(6000, 4000)));
    // Steps the engine one frame at a time, 12 frames for 0.2 seconds, so the test can look in
    // while the decoding still runs.
    const auto framesFor = [this](double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) game->engine().Step();
    };
    for (const bool fromHome : {true, false}) {
        for (const bool isLeft : {true, false}) {
            SCOPED_TRACE(fmt::format("{}, {}", fromHome ? "home" : "options", isLeft ? "left" : "awaited"));
            options.dataFolder = folder.path() / fmt::format("{}{}", fromHome, isLeft);
            fromHome ? StartAtHome() : OpenWith(3);
            const Handle<GamePintu> board = Driver::Find<GamePintu>();
            game->Tap("btnPhoto");
            game->Pick(large);
            framesFor(0.2);
            // Guards the checks after it: on a machine that has already finished decoding they
            // would say nothing about the wait.
            ASSERT_TRUE(Dispatcher::main().isBusy()) << "the photo was decoded too soon to see its wait";
            EXPECT_TRUE(Driver::Find("PhotoLoad"));
            EXPECT_FALSE(Driver::Find("UIViewLoading")) << "no sign in the first moment";
            framesFor(0.2);
            ASSERT_TRUE(Dispatcher::main().isBusy()) << "the photo was decoded too soon to see its wait";
            EXPECT_TRUE(Driver::Find("UIViewLoading"));
            // Taps the place where the button lies, now covered. The one recorded call to open the
            // picker is from the first tap, so a second would show that the tap came through.
            game->Tap(Driver::CenterOf(Driver::Get("btnPhoto")));
            EXPECT_EQ(game->host().CallsTo("QuorlOpenImage").size(), 1u) << "the screen beneath takes no tap";
            if (isLeft) {
                game->Back();
                EXPECT_FALSE(Driver::Find("PhotoLoad"));
                // Long enough for the decoding to end after all, so a late answer would show
                // itself as a message or as another board.
                game->Wait(3);
                EXPECT_FALSE(Driver::Find("textMsg")) << "neither a message nor the exit alert";
                EXPECT_EQ(fromHome, !Driver::Find<GamePintu>());
                if (!fromHome) {
                    EXPECT_TRUE(board) << "the level's board stays";
                }
            } else {
                game->Wait(3);
                EXPECT_FALSE(Driver::Find("PhotoLoad"));
                ASSERT_TRUE(Driver::Find<GamePintu>());
                // 6000 x 4000 is 1.5:1, within 2:1, so the awaited photo arrives uncut.
                EXPECT_NEAR(GuideSize().x / GuideSize().y, 1.5f, 0.01f);
            }
        }
    }
}

// The first photo stays stuck in its file's open while a second is picked and played, so neither
// loading nor the frame loop may queue behind it.
TEST_F(PictureJigsaw, APhotoWhoseFileBlocksCanBeLeftAndHoldsUpNeitherTheNextPhotoNorTheGame) {
    // Held by another program, as by a share that stalls: its open waits until the test lets it go.
    HeldFile held(folder.path() / "held.jpg", pictures::WritePng(30, 20, {PNG_COLOR_TYPE_RGB}, pictures::Noise));
    const files::Path photo = folder.Write("photo.jpg", TallPhoto());
    StartAtHome();
    game->Tap("btnPhoto");
    game->Pick(held.path());
    // However fast the decoder begins, Back comes while it waits in the file's open.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!held.isAskedFor() && std::chrono::steady_clock::now() < end) game->engine().Step();
    // The loop above also ends after 30 seconds, so a file that is never opened fails here and
    // does not hang the test.
    ASSERT_TRUE(held.isAskedFor());
    // Half a second of frames, by which time the waiting sign is due.
    for (int frame = 0; frame < 30; ++frame) game->engine().Step();
    EXPECT_TRUE(Driver::Find("UIViewLoading"));
    game->Back();
    EXPECT_FALSE(Driver::Find("PhotoLoad"));
    EXPECT_FALSE(Dispatcher::main().isBusy()) << "the photo that was left is still awaited";

    game->Wait(1);
    game->Tap("btnPhoto");
    game->Pick(photo);
    game->Wait(1);
    ASSERT_TRUE(Driver::Find<GamePintu>());
    EXPECT_NEAR(GuideSize().y / GuideSize().x, 160.f / 90, 0.01f);

    // Only now can the first photo's open return. Its answer belongs to a wait that was left, so
    // it must neither raise a message nor replace the second photo's board.
    held.LetGo();
    game->Wait(1);
    EXPECT_FALSE(Driver::Find("textMsg")) << "the photo that was left was answered";
    EXPECT_NEAR(GuideSize().y / GuideSize().x, 160.f / 90, 0.01f);
}

// A photo is an interlude: Next after it deals the level that was already due, and winning it
// moves no progress.
TEST_F(PictureJigsaw, NextAfterAPhotoDealsTheLevelThatThePlaceHasReachedAndThePhotoStoresNothing) {
    const files::Path photo = folder.path() / "photo.jpg";
    files::WriteAtomically(photo, TallPhoto());
    for (const bool fromHome : {true, false}) {
        SCOPED_TRACE(fromHome ? "picked on the home screen" : "picked in the options");
        options.dataFolder = folder.path() / (fromHome ? "home" : "options");
        fromHome ? StartAtHome() : StartBare();
        // Index 2 is the third level. It is set before the options open, so the board underneath
        // belongs to that level.
        LevelManager::main().SetGameLevel(2);
        if (!fromHome) Open(*game);
        game->Tap("btnPhoto");
        game->Pick(photo);
        game->Wait(1);
        Play();
        // Taken after play has begun and before the photo is solved, so the later comparison shows
        // what the win and the step to the level stored.
        const Preferences::Values stored = StoredProgress();
        ASSERT_FLOAT_EQ(GuideSize().y / GuideSize().x, 160.f / 90);
        Solve(*game);
        game->Wait(1);
        game->Tap("btnYes");
        game->Wait(1.5);

        const ItemList levels = GameLevelParse::main().listGuanka();
        // Still levels[2], not levels[3]: winning the photo must not count as winning the level.
        EXPECT_EQ(Board().infoGuankaItem, levels[2]);
        EXPECT_FLOAT_EQ(GuideSize().y / GuideSize().x, 1) << "not the photo again";
        EXPECT_EQ(StoredProgress(), stored);
        EXPECT_TRUE(TopLoosePiece()) << "scattered at once";

        // From there on the app's pictures go on as ever.
        Solve(*game);
        game->Wait(1);
        game->Tap("btnYes");
        game->Wait(1.5);
        EXPECT_EQ(GameBase::GetGameItemStatus(*levels[2]), GameBase::GAME_STATUS_FINISH);
        EXPECT_EQ(LevelManager::main().gameLevel(), 3);
        EXPECT_EQ(Board().infoGuankaItem, levels[3]);
    }
}

// The first address has no answer set and leaves the board without a picture; the second brings
// one when play has already begun.
TEST_F(PictureJigsaw, ANetPictureThatArrivesAfterPlayIsScatteredAndStoresNoStatus) {
    LoopbackServices services;
    services.Answer("/tall.jpg", {TallPhoto(), "image/jpeg"});
    StartBare();
    PintuSetup& setup = PintuSetup::main();
    setup.imageSource = PintuSetup::ImageSource::NET;
    setup.infoNetImage = std::make_shared<ItemInfo>();
    setup.infoNetImage->pic = services.url() + "/gone.jpg";
    LevelManager::main().SetGameLevel(500);
    Open(*game);
    Play();
    EXPECT_FALSE(Driver::Find("game_pic"));

    // The setup shares this item with the game, so changing its address is enough for the replay
    // to ask for the other picture.
    setup.infoNetImage->pic = services.url() + "/tall.jpg";
    GameManager::main().GotoPlayAgain();
    game->Wait(1.5);
    // Solving works only on scattered pieces, so it shows that the late picture was dealt for play
    // and not left as a preview.
    Solve(*game);
    game->Wait(1);
    EXPECT_TRUE(Driver::Find<UIViewAlert>());
    EXPECT_EQ(StatusCount(), 0);
}

// Takes the pictures away one after another: a bad index or a lost picture leads to the first
// level, and a lost first level to a board without a level.
TEST_F(PictureJigsaw, FallsBackToTheFirstLevelOrAnEmptyBoard) {
    StartBare();
    const LogCapture log;
    LevelManager& levels = LevelManager::main();
    // Levels count from 0, so their number is an index one past the last.
    levels.SetGameLevel(levels.maxGuankaNum());
    Open(*game);
    const ItemList list = GameLevelParse::main().listGuanka();
    EXPECT_EQ(Board().infoGuankaItem, list[0]);

    // The list holds pointers to the game's own items, so a path changed here is the one that the
    // next load uses.
    list[1]->pic = "GameRes/lost.jpg";
    levels.GotoNextLevel();
    EXPECT_EQ(Board().infoGuankaItem, list[0]);
    EXPECT_THAT(log.text(Log::Level::Error), HasSubstr("GameRes/lost.jpg"));

    // With the first picture lost as well there is nothing to fall back to. Play and Back must
    // still work on the empty board.
    list[0]->pic = "GameRes/lost.jpg";
    levels.GotoNextLevel();
    Play();
    EXPECT_FALSE(Board().infoGuankaItem);
    game->Tap("btnBack");
    EXPECT_FALSE(Driver::Find("GamePintu"));
}

TEST_F(PictureJigsaw, TheVideoTipStartsAVideoAndIsThenNoLongerNeeded) {
    OpenWith(2);
    EXPECT_TRUE(UIPintuOption::isNeedAdVideoTips());
    Driver::Find<UIGamePintu>()->ShowAdVideoTips();
    game->Wait(0.5);
    EXPECT_FALSE(Driver::Find("btnNo"));
    // Clears the calls recorded while the game opened, so the count below covers only what the tap
    // on btnYes causes.
    game->host().TakeCalls();
    game->Tap("btnYes");
    EXPECT_FALSE(UIPintuOption::isNeedAdVideoTips());
    EXPECT_EQ(game->host().CallsTo("show").size(), 1u);
}

// At 0.7 seconds the second picture, due at 0.5, is there, and the third, due at 1.0, is not.
TEST_F(PictureJigsaw, ExportsOneLevelPictureEveryHalfSecond) {
    OpenWith(2);
    Driver::Find<UIGamePintu>()->DoConvertImage();
    game->Wait(0.7);
    const auto exported = [](int level) {
        const files::Path place =
            AppFolders::main().data / "convertimage" / LevelManager::main().GetPlaceItemInfo(0)->id;
        return place / (GameLevelParse::main().GetGuankaItemInfo(level)->id + ".png");
    };
    const TexturePtr second = LoadTexture::LoadFromFile(exported(1));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->size(), Vector2(800));
    EXPECT_FALSE(std::filesystem::exists(exported(2)));
}

// Plays through many levels and compares the texture bytes exactly, so even one small texture left
// behind would show.
TEST_F(PictureJigsaw, TextureMemoryIsFlatOverTwoHundredLevels) {
    OpenWith(4);
    Play();
    LevelManager& levels = LevelManager::main();
    // Both rounds end with the same replay and short wait before the reading, so that they are
    // measured after the same steps.
    const auto cycle = [&](int count) {
        for (int i = 0; i < count; ++i) {
            levels.GotoNextLevel();
            game->Wait(0.02);
        }
        levels.GetGuankaListOfPlace(0);
        GameManager::main().GotoPlayAgain();
        game->Wait(0.02);
        return Texture::bytesInUse();
    };
    // The first round takes in a transparent level, whose background stays cached.
    const size_t warm = cycle(static_cast<int>(levels.GetGuankaListOfAllPlace().size()));
    EXPECT_EQ(cycle(200), warm);
}

}  // namespace
}  // namespace pintu
