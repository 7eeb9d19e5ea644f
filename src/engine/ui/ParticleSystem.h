#pragma once

#include <string>
#include <vector>

#include "engine/ui/Graphic.h"

namespace pintu {

/// Throws a burst of confetti, or of small pictures, from its rectangle. They tumble, fall and fade.
class ParticleSystem : public Graphic {
public:
    static void Describe(Fields<ParticleSystem>& fields);
    ParticleSystem() { isTouchTarget = false; }
    void Paint(Painter& painter) override;

    /// One more burst, beside whatever still flies.
    void Play();
    bool isPlaying() const { return !particles_.empty(); }

    /// A built-in picture; without one the particles are strips of paper.
    std::string picture;
    /// Each particle takes one of these; without any, the graphic's own colour.
    std::vector<Color> colors;
    int count = 40;
    /// Degrees, counter-clockwise from the right, and the width of the fan around that.
    float direction = 90;
    float spread = 60;
    float gravity = 1400;
    bool playOnStart = false;
    /// The least and the most, in canvas units and seconds.
    Vector2 speed{1200, 2800};
    Vector2 size{28, 52};
    Vector2 lifetime{1.6f, 2.6f};

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    struct Particle {
        Vector2 position, velocity;
        float size, angle, spin, secondsLeft;
        Color color;
    };

    TexturePtr texture_;
    std::vector<Particle> particles_;
};

}  // namespace pintu
