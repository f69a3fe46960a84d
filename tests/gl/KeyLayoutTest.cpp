#include <gtest/gtest.h>

#include "platform/Glfw2.h"

namespace {

// What a key means on layouts other than US: the letter it types, where it
// types one; its US position otherwise.
TEST(KeyLayout, LetterKeysActByTheLetterTheLayoutTypes) {
    struct Case {
        int key;           // where the key sits, as GLFW 3 names it
        const char* name;  // what the layout types on it
        int expected;
    };
    const Case cases[] = {
        {GLFW_KEY_A, "q", GLFW_KEY_Q},          // French: the key in the US A position types q
        {GLFW_KEY_Q, "a", GLFW_KEY_A},          // ... and the one in the US Q position types a
        {GLFW_KEY_W, "z", GLFW_KEY_Z},          // ... so it undoes, not rolls up
        {GLFW_KEY_Z, "W", GLFW_KEY_W},          // an upper-case name counts alike
        {GLFW_KEY_SEMICOLON, "m", GLFW_KEY_M},  // a letter where US has punctuation
        {GLFW_KEY_D, "d", GLFW_KEY_D},
        {GLFW_KEY_Q, "\xd0\xb9", GLFW_KEY_Q},  // Cyrillic: no ASCII letter, the position stays
        {GLFW_KEY_A, "1", GLFW_KEY_A},
        {GLFW_KEY_A, "", GLFW_KEY_A},
        {GLFW_KEY_F3, nullptr, GLFW_KEY_F3},  // keys that type nothing keep their code
        {GLFW_KEY_BACKSPACE, nullptr, GLFW_KEY_BACKSPACE},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(glfw2::keyByTypedName(c.key, c.name), c.expected) << (c.name ? c.name : "(none)");
    }
}

}  // namespace
