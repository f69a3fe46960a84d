/*
 * Keeps one reader per pad slot from frame to frame. Readers whose slot is missing from this
 * frame's samples are dropped first, each with a disconnect line. The samples are then read in
 * ascending slot order: a new slot gets a fresh reader and a connect line, and every reader adds
 * its requests to one shared frame.
 */
#include "input/ConnectedPads.h"

#include <algorithm>

namespace {

std::string padTitle(int slot) {
    return "Gamepad " + std::to_string(slot + 1);
}

}  // namespace

PadFrame ConnectedPads::read(const std::vector<PadSample>& samples, double dt, std::vector<std::string>& lines) {
    for (auto reader = readers.begin(); reader != readers.end();) {
        const int slot = reader->first;
        const bool present =
            std::any_of(samples.begin(), samples.end(), [slot](const PadSample& pad) { return pad.slot == slot; });
        if (present) {
            ++reader;
            continue;
        }
        lines.push_back(padTitle(slot) + " disconnected");
        reader = readers.erase(reader);
    }

    // Sorting pointers leaves the caller's samples as they are, yet puts requests in slot order
    // whatever order the platform listed pads in.
    std::vector<const PadSample*> bySlot;
    for (const PadSample& pad : samples) bySlot.push_back(&pad);
    std::sort(bySlot.begin(), bySlot.end(), [](const PadSample* a, const PadSample* b) { return a->slot < b->slot; });
    PadFrame frame;
    for (const PadSample* pad : bySlot) {
        // try_emplace builds a reader only for a slot not yet held, so a returning pad starts with
        // every button up.
        const auto [reader, added] = readers.try_emplace(pad->slot);
        if (added) lines.push_back(padTitle(pad->slot) + " connected: " + pad->name);
        reader->second.read(pad->state, dt, frame);
    }
    return frame;
}
