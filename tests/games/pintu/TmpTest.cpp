/*
 * Plays the picture puzzle at four window sizes and saves screenshots on the way; it checks no
 * result itself. The index of the size also picks the language, the shape and how the puzzle is
 * solved.
 */
#include "support/GameTest.h"
#include "support/Jigsaw.h"
namespace pintu {
TEST_F(GameTest, TmpShots) {
    int i = 0;
    for (PixelSize size : {PixelSize{720, 1280}, PixelSize{1280, 800}, PixelSize{1024, 768}, PixelSize{768, 1024}}) {
        options.size = size;
        options.dataFolder = folder.path() / std::to_string(i);
        options.settings.Set("language", i % 2 ? "10" : "6");
        StartBare();
        jigsaw::Open(*game);
        auto shot = [&](const char* n) { game->Shot(fmt::format("/tmp/jigsaw-hold/{}_{}.png", i, n)); };
        shot("a");
        // The first size keeps the default options, so it has no shot b.
        if (i > 0) {
            game->Tap("btnShape");
            game->Wait(0.3);
            shot("b");
            game->Tap(i == 1 ? "shape_knob" : i == 2 ? "shape_heart" : "shape_clover");
            game->Wait(0.3);
        }
        if (i > 1) {
            // The third size taps at 35 % of the track, the fourth just past its right end.
            Rect r = *Driver::RectOf(Driver::Get("track"));
            game->Tap(Vector2(r.x + r.width * (i == 2 ? 0.35f : 1.02f), r.center().y));
            game->Wait(0.3);
        }
        game->Tap("btnPlay");
        game->Wait(1);
        jigsaw::Solve(*game, i == 3 ? 40 : 4);
        game->Wait(1);
        shot("c");
        jigsaw::Solve(*game);
        game->Wait(0.7);
        shot("d");
        ++i;
    }
}
}  // namespace pintu
