/*
 * Tracks playback by the run's clock and leaves the sounding to the mixer, whose actions may wait
 * for the device. A set startTime_ means the track was started and neither paused nor stopped.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/scene/Fields.h"
#include "engine/time/Clock.h"
#include "engine/time/Scheduler.h"

namespace pintu {

PINTU_COMPONENT(AudioSource, Component);

void AudioSource::Play() {
    if (!clip) return;
    // Only a paused clip resumes; a different or still playing one starts at 0. Paused at 3 s and
    // resumed at 20, it gets a startTime_ of 17.
    const double from = std::exchange(current_, clip) == clip && !startTime_ ? pausedAt_ : 0;
    startTime_ = Clock::main().now() - from;
    Mixer::main().WhenReady({*this, [this, from] {
                                 // A Pause or Stop while the device was opening has cleared this,
                                 // and nothing may start.
                                 if (!startTime_) return;
                                 Mixer::main().PlayTrack(*this, current_, from, loop);
                                 if (current_->seconds() == 0) startTime_.reset();
                             }});
}

void AudioSource::Pause() {
    if (!isPlaying()) return;
    // Must come before the reset, as position() reads startTime_.
    pausedAt_ = position();
    startTime_.reset();
    Mixer::main().StopTrack(*this);
}

void AudioSource::Stop() {
    startTime_.reset();
    pausedAt_ = 0;
    resumesWithApp_ = false;
    Mixer::main().StopTrack(*this);
    Mixer::main().StopEffects(*this);
}

// By the run's clock and not the device's, so that the answer is the same with any device and at any speed.
bool AudioSource::isPlaying() const {
    return startTime_ && (current_->seconds() == 0 || position() < current_->seconds());
}

double AudioSource::position() const {
    const double played = Clock::main().now() - *startTime_;
    // After 7.5 s, a loop of 3 s is at 1.5.
    return loop && current_->seconds() > 0 ? std::fmod(played, current_->seconds()) : played;
}

void AudioSource::PlayOneShot(const AudioClipPtr& sound, Callback<> onEnd) {
    if (!sound) return onEnd();
    Mixer::main().WhenReady({*this, [this, sound, onEnd] {
                                 Mixer::main().PlayEffect(*this, sound);
                                 // The length is known only after PlayEffect has decoded the
                                 // sound.
                                 if (onEnd) CallAfter(*this, sound->seconds(), onEnd);
                             }});
}

void AudioSource::OnDestroy() {
    if (startTime_) Mixer::main().StopTrack(*this);
}

void AudioSource::OnApplicationPause(bool isPaused) {
    // A source that was already paused is not marked, so it stays paused on return.
    if (isPaused && isPlaying()) {
        Pause();
        resumesWithApp_ = true;
    } else if (!isPaused && std::exchange(resumesWithApp_, false)) {
        Play();
    }
}

}  // namespace pintu
