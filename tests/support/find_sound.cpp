// Finds where a sound occurs in a recording of the game's output (as OpenAL
// Soft's file-writing backend wrote it): normalized cross-correlation of the
// recording with the sound, both read by the game's WAV reader and brought
// to mono at a quarter of their rate (plenty for the cues, four times
// quicker per factor). Prints one line per occurrence, "SECONDS SCORE", the
// score between 0 and 1; an occurrence is a peak of the score at or above
// the threshold (0.7 unless given), the best within any stretch as long as
// the sound. Exit status 2 when a file cannot be read.
// Usage: find_sound RECORDING SOUND [THRESHOLD]

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "audio/WavFile.h"

namespace {

constexpr int decimation = 4;

// Channels averaged, then each run of `decimation` frames averaged: a crude
// low-pass that keeps what lies well under an eighth of the rate.
std::vector<double> monoDecimated(const WavSound& sound) {
    std::vector<double> out(sound.frames() / decimation, 0.0);
    for (std::size_t i = 0; i < out.size() * decimation; ++i) {
        double frame = 0.0;
        for (int c = 0; c < sound.channels; ++c) frame += sound.samples[i * sound.channels + c];
        out[i / decimation] += frame / (sound.channels * decimation);
    }
    return out;
}

WavSound readOrExit(const char* path) {
    std::string reason;
    WavSound sound = readWavFile(path, &reason);
    if (sound.empty()) {
        std::fprintf(stderr, "find_sound: %s\n", reason.c_str());
        std::exit(2);
    }
    return sound;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: find_sound RECORDING SOUND [THRESHOLD]\n");
        return 2;
    }
    const WavSound recordingFile = readOrExit(argv[1]);
    const WavSound soundFile = readOrExit(argv[2]);
    const double threshold = argc == 4 ? std::atof(argv[3]) : 0.7;
    if (recordingFile.sampleRate != soundFile.sampleRate) {
        std::fprintf(stderr, "find_sound: %d Hz against %d Hz\n", recordingFile.sampleRate, soundFile.sampleRate);
        return 2;
    }
    const std::vector<double> recording = monoDecimated(recordingFile);
    const std::vector<double> sound = monoDecimated(soundFile);
    const double rate = static_cast<double>(recordingFile.sampleRate) / decimation;
    if (sound.empty() || recording.size() < sound.size()) return 0;

    double soundEnergy = 0.0;
    for (double s : sound) soundEnergy += s * s;
    const std::size_t offsets = recording.size() - sound.size() + 1;
    std::vector<double> score(offsets, 0.0);
    // The recording's energy under the sliding window, kept up to date as it moves.
    double windowEnergy = 0.0;
    for (std::size_t i = 0; i < sound.size(); ++i) windowEnergy += recording[i] * recording[i];
    for (std::size_t k = 0; k < offsets; ++k) {
        if (k > 0) {
            const double leaving = recording[k - 1];
            const double entering = recording[k + sound.size() - 1];
            windowEnergy += entering * entering - leaving * leaving;
        }
        double product = 0.0;
        for (std::size_t i = 0; i < sound.size(); ++i) product += recording[k + i] * sound[i];
        // Silence in the recording matches nothing.
        const double norm = std::sqrt(soundEnergy * std::max(windowEnergy, 0.0));
        score[k] = norm > 1.0 ? product / norm : 0.0;
    }

    // Greedy: the best remaining peak, then nothing else within a sound's length of it.
    std::vector<bool> taken(offsets, false);
    std::vector<std::size_t> found;
    for (;;) {
        std::size_t best = offsets;
        for (std::size_t k = 0; k < offsets; ++k) {
            if (!taken[k] && score[k] >= threshold && (best == offsets || score[k] > score[best])) best = k;
        }
        if (best == offsets) break;
        found.push_back(best);
        const std::size_t from = best >= sound.size() ? best - sound.size() + 1 : 0;
        for (std::size_t k = from; k < std::min(offsets, best + sound.size()); ++k) taken[k] = true;
    }
    std::sort(found.begin(), found.end());
    for (std::size_t k : found) std::printf("%.3f %.3f\n", static_cast<double>(k) / rate, score[k]);
    return 0;
}
