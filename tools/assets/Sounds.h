#pragma once
// Every sound the game plays, made from sums of decaying partials and
// hashed noise (Hash.h), so every run writes the same samples. Mono, at
// soundSampleRate, in [-1, 1]. The cues start and end in silence; the
// ambient loop is periodic, its last sample running on into its first.

#include <vector>

#include "audio/SoundCues.h"

namespace assets {

constexpr int soundSampleRate = 44100;

std::vector<float> makeSound(SoundCue cue);

}  // namespace assets
