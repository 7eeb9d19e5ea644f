/*
 * Simulates and draws short-lived particles. `Play` adds a burst with random values to those in
 * flight, `OnFrame` moves and ages them and removes the spent, and `Paint` draws each as a turned
 * quad. Frames are requested only while particles remain, so `Play` has to ask for the first.
 */
#include "engine/ui/ParticleSystem.h"

#include <glm/trigonometric.hpp>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Fields.h"
#include "engine/storage/Resources.h"
#include "engine/time/Clock.h"
#include "engine/time/Scheduler.h"

namespace pintu {
namespace {

constexpr float kAirDrag = 1.8f;
constexpr float kFadeSeconds = 0.5f;
/// Radians a second.
constexpr float kFastestSpin = 7;

Vector2 Heading(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

// Gives null when the picture is missing or cannot be decoded; the particles are then drawn as
// paper, and the next `Play` tries again.
TexturePtr LoadPicture(const std::string& path) {
    const auto bytes = Resources::main().Read(path, Resources::Kind::Picture);
    if (!bytes) LOG_ERROR("The particle picture {} is missing", path);
    auto bitmap = bytes ? DecodePicture(*bytes, path) : std::nullopt;
    return bitmap ? Texture::Create(std::move(*bitmap)) : nullptr;
}

}  // namespace

PINTU_COMPONENT(ParticleSystem, Graphic);

void ParticleSystem::Describe(Fields<ParticleSystem>& fields) {
    fields.Field("picture", &ParticleSystem::picture)
        .Field("colors", &ParticleSystem::colors)
        .Field("count", &ParticleSystem::count)
        .Field("direction", &ParticleSystem::direction)
        .Field("spread", &ParticleSystem::spread)
        .Field("gravity", &ParticleSystem::gravity)
        .Field("playOnStart", &ParticleSystem::playOnStart)
        .Field("speed", &ParticleSystem::speed)
        .Field("size", &ParticleSystem::size)
        .Field("lifetime", &ParticleSystem::lifetime);
}

void ParticleSystem::OnStart() {
    if (playOnStart) Play();
}

void ParticleSystem::Play() {
    if (!texture_ && !picture.empty()) texture_ = LoadPicture(picture);
    Random& random = Random::main();
    const auto within = [&random](Vector2 range) { return random.Range(range.x, range.y); };
    const Rect area = rect().frame();
    for (int i = 0; i < count; ++i) {
        // With direction 90 and spread 60, headings lie between 60 and 120 degrees.
        const Vector2 heading = Heading(glm::radians(direction + within({-spread / 2, spread / 2})));
        particles_.push_back({
            .position = area.min() + Vector2{within({0, area.width}), within({0, area.height})},
            .velocity = heading * within(speed),
            .size = within(size),
            .angle = glm::radians(within({0, 360})),
            .spin = within({-kFastestSpin, kFastestSpin}),
            .secondsLeft = within(lifetime),
            .color = colors.empty() ? color : colors[i % colors.size()],
        });
    }
    RequestFrame();
}

void ParticleSystem::OnFrame() {
    const float seconds = Clock::main().deltaTime();
    for (Particle& particle : particles_) {
        // The exponential makes the drag independent of the frame rate: two frames of half the
        // length slow a particle as much as one whole frame. A second of drag alone leaves about
        // 17 percent of the speed.
        particle.velocity = (particle.velocity - Vector2(0, gravity * seconds)) * std::exp(-kAirDrag * seconds);
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        particle.secondsLeft -= seconds;
    }
    // Must come before the check below, so that the last particle's end also ends the requests. It
    // also leaves `Paint` only particles with time left, whose fade is above zero.
    std::erase_if(particles_, [](const Particle& particle) { return particle.secondsLeft <= 0; });
    if (isPlaying()) RequestFrame();
}

void ParticleSystem::Paint(Painter& painter) {
    static constexpr Vector2 kUv[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    // Two triangles that share the edge between corners 1 and 2.
    static constexpr int kIndices[] = {0, 1, 2, 2, 1, 3};
    for (const Particle& particle : particles_) {
        const Vector2 along = Heading(particle.angle) * particle.size;
        // Paper also turns about its length, and so seems to flutter.
        const Vector2 across = Vector2(-along.y, along.x) * (texture_ ? 1 : 0.6f * std::cos(2 * particle.angle));
        Vector3 corners[4];
        for (int i = 0; i < 4; ++i) {
            // Taking 0.5 from the texture coordinates centres the quad on the particle: a size of
            // 40 reaches 20 to either side.
            corners[i] = {particle.position + along * (kUv[i].x - 0.5f) + across * (kUv[i].y - 0.5f), 0};
        }
        Color tint = particle.color;
        // Full strength until the last half second, then a linear fade: 0.25 seconds left gives
        // half the alpha.
        tint.a *= std::min(particle.secondsLeft / kFadeSeconds, 1.f);
        painter.Triangles(corners, kUv, kIndices, tint, texture_, material.get());
    }
}

}  // namespace pintu
