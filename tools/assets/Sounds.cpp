#include "tools/assets/Sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "tools/assets/Hash.h"

namespace assets {
namespace {

constexpr double pi = 3.141592653589793;
constexpr double twoPi = 2.0 * pi;
// Every cue fades in over this (no click at its start) and out over
// fadeOutSeconds (none at its end).
constexpr double attackSeconds = 0.002;
constexpr double fadeOutSeconds = 0.015;

std::size_t samplesFor(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * soundSampleRate));
}

double timeOf(std::size_t i) {
    return static_cast<double>(i) / soundSampleRate;
}

float noiseAt(std::size_t i, std::uint32_t seed) {
    return unitFromHash(hashPoint(static_cast<int>(i), 0, 0, seed)) * 2.0f - 1.0f;
}

// One mode of a struck body: a sine that dies away exponentially.
struct Partial {
    double frequency;  // Hz
    double amplitude;
    double decay;  // seconds to fall to 1/e
};

void addPartials(std::vector<float>& out, double start, std::initializer_list<Partial> partials) {
    for (std::size_t i = samplesFor(start); i < out.size(); ++i) {
        const double t = timeOf(i) - start;
        double value = 0.0;
        for (const Partial& p : partials)
            value += p.amplitude * std::exp(-t / p.decay) * std::sin(twoPi * p.frequency * t);
        out[i] += static_cast<float>(value);
    }
}

// Noise through a one-pole low-pass at cutoff Hz, dying away after start.
void addNoiseBurst(std::vector<float>& out, double start, double amplitude, double decay, double cutoff,
                   std::uint32_t seed) {
    const double smoothing = 1.0 - std::exp(-twoPi * cutoff / soundSampleRate);
    double filtered = 0.0;
    for (std::size_t i = samplesFor(start); i < out.size(); ++i) {
        const double t = timeOf(i) - start;
        filtered += smoothing * (noiseAt(i, seed) - filtered);
        out[i] += static_cast<float>(amplitude * std::exp(-t / decay) * filtered);
    }
}

// A bell-like note: a fundamental with the inharmonic overtones of a small bell.
void addBellNote(std::vector<float>& out, double start, double frequency, double decay) {
    addPartials(out, start,
                {{frequency, 1.0, decay},
                 {2.0 * frequency, 0.45, decay * 0.6},
                 {2.76 * frequency, 0.25, decay * 0.35},
                 {5.4 * frequency, 0.1, decay * 0.15}});
}

// Scales the loudest sample to peak.
void normalize(std::vector<float>& samples, float peak) {
    float loudest = 0.0f;
    for (float s : samples) loudest = std::max(loudest, std::abs(s));
    if (loudest <= 0.0f) return;
    for (float& s : samples) s *= peak / loudest;
}

std::vector<float> finishCue(std::vector<float> samples, float peak) {
    const std::size_t attack = samplesFor(attackSeconds);
    const std::size_t fade = samplesFor(fadeOutSeconds);
    for (std::size_t i = 0; i < attack && i < samples.size(); ++i) samples[i] *= static_cast<float>(i) / attack;
    for (std::size_t i = 0; i < fade && i < samples.size(); ++i) {
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / fade;
    }
    normalize(samples, peak);
    return samples;
}

// Musical notes of the chimes, Hz.
constexpr double noteC6 = 1046.50;
constexpr double noteE6 = 1318.51;
constexpr double noteG6 = 1567.98;
constexpr double noteC7 = 2093.00;

// A wooden block set down hard: a few bright, quickly damped modes and the
// click of the contact.
std::vector<float> woodLanding() {
    std::vector<float> out(samplesFor(0.26));
    addPartials(out, 0.0, {{190, 1.0, 0.060}, {470, 0.6, 0.035}, {980, 0.35, 0.020}, {1620, 0.2, 0.012}});
    addNoiseBurst(out, 0.0, 1.2, 0.004, 4000, 11);
    return finishCue(std::move(out), 0.8f);
}

// Rock: lower, longer modes and a gritty rumble.
std::vector<float> rockLanding() {
    std::vector<float> out(samplesFor(0.38));
    addPartials(out, 0.0, {{72, 1.0, 0.120}, {118, 0.8, 0.090}, {233, 0.5, 0.050}, {410, 0.3, 0.030}});
    addNoiseBurst(out, 0.0, 3.0, 0.030, 350, 12);
    return finishCue(std::move(out), 0.9f);
}

// A soft, dull knock: the block bumps against nothing it may cross.
std::vector<float> refusedMove() {
    std::vector<float> out(samplesFor(0.15));
    addPartials(out, 0.0, {{140, 1.0, 0.030}, {300, 0.4, 0.015}});
    addNoiseBurst(out, 0.0, 0.3, 0.003, 1500, 13);
    return finishCue(std::move(out), 0.5f);
}

// A glassy sweep upwards: a rising tone with glass-like overtones and a
// slight shimmer.
std::vector<float> materialChange() {
    std::vector<float> out(samplesFor(0.45));
    const double low = 700.0;
    const double high = 2800.0;
    const double length = timeOf(out.size());
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        const double frequency = low * std::pow(high / low, t / length);
        phase += twoPi * frequency / soundSampleRate;
        const double envelope = std::min(1.0, t / 0.015) * std::exp(-t / 0.18);
        const double shimmer = 1.0 + 0.2 * std::sin(twoPi * 18.0 * t);
        out[i] = static_cast<float>(envelope * shimmer *
                                    (std::sin(phase) + 0.35 * std::sin(2.76 * phase) + 0.15 * std::sin(5.4 * phase)));
    }
    return finishCue(std::move(out), 0.6f);
}

// Crackle: sparse sharp grains over a hiss, flaring up and dying down.
std::vector<float> fire() {
    std::vector<float> out(samplesFor(0.65));
    addNoiseBurst(out, 0.0, 0.25, 0.25, 3000, 14);
    const std::size_t grainLength = samplesFor(0.003);
    for (std::size_t i = 0; i + grainLength < out.size(); ++i) {
        const double t = timeOf(i);
        const double density = 0.004 * std::exp(-t / 0.3);  // chance of a grain at each sample
        const std::uint32_t roll = hashPoint(static_cast<int>(i), 1, 0, 15);
        if (unitFromHash(roll) >= density) continue;
        const float amplitude = 0.4f + 0.6f * unitFromHash(mixBits(roll));
        for (std::size_t k = 0; k < grainLength; ++k) {
            // High-passed noise: the difference of neighbours.
            const float grain = noiseAt(i + k, 16) - noiseAt(i + k + 1, 16);
            out[i + k] +=
                amplitude * grain * static_cast<float>(std::exp(-static_cast<double>(k) / (grainLength / 4.0)));
        }
    }
    return finishCue(std::move(out), 0.8f);
}

// A splash: a burst of noise whose brightness falls away, then a few
// rising bubbles.
std::vector<float> water() {
    std::vector<float> out(samplesFor(0.7));
    double filtered = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        const double cutoff = 800.0 + 5200.0 * std::exp(-t / 0.08);
        filtered += (1.0 - std::exp(-twoPi * cutoff / soundSampleRate)) * (noiseAt(i, 17) - filtered);
        out[i] = static_cast<float>(std::min(1.0, t / 0.005) * std::exp(-t / 0.12) * filtered);
    }
    for (int bubble = 0; bubble < 6; ++bubble) {
        const std::uint32_t h = hashPoint(bubble, 0, 0, 18);
        const double start = 0.1 + 0.4 * unitFromHash(h);
        const double base = 400.0 + 300.0 * unitFromHash(mixBits(h));
        const double length = 0.04;
        double phase = 0.0;
        for (std::size_t i = samplesFor(start); i < samplesFor(start + length) && i < out.size(); ++i) {
            const double t = timeOf(i) - start;
            phase += twoPi * base * (1.0 + 1.2 * t / length) / soundSampleRate;
            out[i] += static_cast<float>(0.12 * std::sin(pi * t / length) * std::sin(phase));
        }
    }
    return finishCue(std::move(out), 0.8f);
}

std::vector<float> boardComplete() {
    std::vector<float> out(samplesFor(0.8));
    addBellNote(out, 0.00, noteC6, 0.25);
    addBellNote(out, 0.09, noteE6, 0.25);
    addBellNote(out, 0.18, noteG6, 0.30);
    return finishCue(std::move(out), 0.7f);
}

// Longer: the arpeggio up to the octave, then the whole chord ringing out.
std::vector<float> lastBoardComplete() {
    std::vector<float> out(samplesFor(1.9));
    const double notes[] = {noteC6, noteE6, noteG6, noteC7};
    for (int i = 0; i < 4; ++i) addBellNote(out, 0.11 * i, notes[i], 0.25);
    for (double note : notes) addBellNote(out, 0.55, note, 0.45);
    return finishCue(std::move(out), 0.7f);
}

// A bird's call: two quick tweets sweeping upwards.
void addBirdCall(std::vector<float>& out, double start) {
    for (int tweet = 0; tweet < 2; ++tweet) {
        const double begin = start + 0.15 * tweet;
        const double length = 0.09;
        double phase = 0.0;
        for (std::size_t i = samplesFor(begin); i < samplesFor(begin + length); ++i) {
            const double t = timeOf(i) - begin;
            const double frequency = 3000.0 + 1200.0 * t / length + 150.0 * std::sin(twoPi * 60.0 * t);
            phase += twoPi * frequency / soundSampleRate;
            const double window = std::sin(pi * t / length);
            out[i] += static_cast<float>(0.5 * window * window * std::sin(phase));
        }
    }
}

// Wind, with a bird now and then. The wind is low-passed noise; the noise
// that runs past the loop's end is faded into its start, so the last sample
// leads into the first as any two neighbours do, and the gusts' swell
// repeats exactly once per loop.
std::vector<float> ambientLoop() {
    const std::size_t length = samplesFor(6.0);
    const std::size_t crossfade = samplesFor(0.5);
    const std::size_t warmUp = samplesFor(0.1);  // lets the filters settle before the loop begins
    std::vector<float> wind(warmUp + length + crossfade);
    const double smoothing = 1.0 - std::exp(-twoPi * 350.0 / soundSampleRate);
    double once = 0.0;
    double twice = 0.0;
    for (std::size_t i = 0; i < wind.size(); ++i) {
        once += smoothing * (noiseAt(i, 19) - once);
        twice += smoothing * (once - twice);
        wind[i] = static_cast<float>(4.0 * twice);
    }
    std::vector<float> out(length);
    for (std::size_t i = 0; i < length; ++i) {
        float value = wind[warmUp + i];
        if (i < crossfade) {
            const float mix = static_cast<float>(i) / crossfade;
            value = std::sqrt(mix) * value + std::sqrt(1.0f - mix) * wind[warmUp + length + i];
        }
        const double phase = twoPi * timeOf(i) / 6.0;
        out[i] = static_cast<float>(value * (0.65 + 0.25 * std::sin(phase) + 0.1 * std::sin(3.0 * phase + 1.3)));
    }
    addBirdCall(out, 3.2);
    normalize(out, 0.25f);
    return out;
}

}  // namespace

std::vector<float> makeSound(SoundCue cue) {
    switch (cue) {
        case SoundCue::WoodLanding:
            return woodLanding();
        case SoundCue::RockLanding:
            return rockLanding();
        case SoundCue::RefusedMove:
            return refusedMove();
        case SoundCue::MaterialChange:
            return materialChange();
        case SoundCue::Fire:
            return fire();
        case SoundCue::Water:
            return water();
        case SoundCue::BoardComplete:
            return boardComplete();
        case SoundCue::LastBoardComplete:
            return lastBoardComplete();
        case SoundCue::Ambient:
            return ambientLoop();
    }
    return {};
}

}  // namespace assets
