#pragma once

#include <vector>

#include "engine/render/Texture.h"

namespace pintu {

/// Where a texture's pixels are: in main memory until they are first drawn, then premultiplied on the graphics card.
struct Texture::Storage {
    /// What all textures of a run share.
    struct Ledger {
        size_t bytes = 0;
        uint64_t lastRevision = 0;
    };
    /// A texture may outlive its run, so it shares in owning the ledger.
    struct SharedLedger {
        std::shared_ptr<Ledger> ledger = std::make_shared<Ledger>();
    };

    explicit Storage(Bitmap content);
    ~Storage();

    void Replace(Bitmap content);
    /// Readies it to be drawn, with smaller levels when it is drawn small, and knows by then whether it is opaque. A
    /// button's or an icon's picture reaches the graphics card only before the frame is drawn, once the frame has
    /// listed everywhere it shows: one listed at its size and then small, as buttons that share a picture, has its
    /// levels made here rather than by the driver, which would first compile shaders for that.
    void Prepare(bool isDrawnSmall);
    /// Moves the pixels to the graphics card, unless they are there; with smaller levels where it is to be drawn small.
    void Upload(bool isDrawnSmall = true);
    /// Binds it to the active unit, to be read at that level (each has half the size of the one before).
    void BindForReading(int level = 0);
    void BindAsTarget();
    /// Fills a part of an Alpha8 texture that nothing shows yet, which therefore is no change.
    void FillUnused(PixelSize corner, const Bitmap& coverage);
    /// Notes that the pixels on the graphics card were changed.
    void MarkChanged();
    Bitmap Read();

    /// Size and format. Its pixels are empty once they are on the graphics card, and for a target that is still clear.
    Bitmap bitmap;
    /// Differs between any two contents of any two textures.
    uint64_t revision = 0;
    /// Known once uploaded.
    bool isOpaque = false;

private:
    void Release();
    void AttachFramebuffer();
    bool MayHaveLevelsMadeHere() const;

    std::shared_ptr<Ledger> ledger_;
    size_t bytes_ = 0;
    std::weak_ptr<void> context_;
    unsigned name_ = 0;
    unsigned framebuffer_ = 0;
    /// Levels 1, 2 and on, made here as textures of their own when it was to be drawn small as it reached the card.
    std::vector<unsigned> smallerLevels_;
    bool hasLevels_ = false;
    int level_ = 0;
    /// Its pixels in main memory are premultiplied, ready for the graphics card.
    bool isPremultiplied_ = false;
    /// Some frame has listed it to be drawn small before it reached the graphics card.
    bool isWantedSmall_ = false;
};

}  // namespace pintu
