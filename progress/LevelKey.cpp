#include "progress/LevelKey.h"

#include <cstdint>

#include "board/LevelFileReader.h"
#include "resources/WholeFile.h"

namespace {

// The published FNV-1a parameters for 64 bits.
constexpr std::uint64_t fnvOffsetBasis = 0xcbf29ce484222325ULL;
constexpr std::uint64_t fnvPrime = 0x100000001b3ULL;

constexpr std::size_t keyDigits = 16;
constexpr char hexDigits[] = "0123456789abcdef";

}  // namespace

std::string levelKey(std::string_view fileBytes) {
    std::uint64_t hash = fnvOffsetBasis;
    for (const char byte : fileBytes) {
        hash ^= static_cast<unsigned char>(byte);
        hash *= fnvPrime;
    }
    std::string key(keyDigits, '0');
    for (std::size_t digit = keyDigits; digit-- > 0; hash >>= 4) key[digit] = hexDigits[hash & 0xf];
    return key;
}

std::optional<std::string> levelKeyOfFile(const std::string& path) {
    // Within the level reader's own limit: a key is asked only of a file the
    // game could load as a board.
    const WholeFile file = readWholeFile(path, maxLevelFileBytes);
    if (file.outcome != WholeFile::Outcome::Read) return std::nullopt;
    return levelKey(file.bytes);
}

bool isLevelKey(std::string_view text) {
    return text.size() == keyDigits && text.find_first_not_of(hexDigits) == std::string_view::npos;
}
