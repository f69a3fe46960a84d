/*
 * Turns a board's tiles into a short text code and back. The writer takes the bounding box of
 * non-empty cells, walks it row by row into runs of one type, and writes a header (version, length
 * modulo 64, box corner and size). Each run follows as a 3-bit type and a gamma-coded length, then
 * zero padding to whole characters and a 32-bit check over everything before it. Every 6 bits then
 * become one alphabet character. The reader undoes these steps, refusing with a readable reason at
 * the first fault: characters, version, length, box, check value, then runs and padding.
 */
#include "board/BoardCode.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <utility>

namespace {

// Values 0..63 in order; the reader's table is this one read backwards.
constexpr std::string_view codeAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
constexpr int bitsPerCharacter = 6;
// 64 characters, so each carries exactly 6 bits, and the length field stores the code's length
// modulo this.
constexpr std::uint32_t charactersInAlphabet = 1u << bitsPerCharacter;
// The version, the length and the box's four fields.
constexpr int fieldBits = 6;
// Six 6-bit fields: version, length, box x, box z, width minus 1 and depth minus 1.
constexpr std::size_t headerBits = 6 * fieldBits;
constexpr int typeBits = 3;
constexpr int checkBits = 32;
constexpr std::uint32_t crcPolynomial = 0x04C11DB7u;
constexpr std::uint32_t crcStart = 0xFFFFFFFFu;
// Gamma codes of up to 11 zeros reach 4,095 cells, past the grid's 2,500.
constexpr int mostGammaZeros = 11;
// One past 4,095, the largest length a gamma code with mostGammaZeros zeros can hold.
constexpr std::uint32_t pastAnyBox = 1u << (mostGammaZeros + 1);
// The header, one run of one cell (3 + 1 bits) and the check value.
constexpr std::size_t leastCodeLength =
    (headerBits + typeBits + 1 + checkBits + bitsPerCharacter - 1) / bitsPerCharacter;

// One bit an element: codes are short, and plain indexing keeps the reader's
// bounds easy to see.
using Bits = std::vector<std::uint8_t>;

void appendBits(Bits& bits, std::uint32_t value, int count) {
    // Most significant bit first, one element per bit.
    for (int bit = count - 1; bit >= 0; --bit) bits.push_back(static_cast<std::uint8_t>((value >> bit) & 1u));
}

// Writes one zero fewer than the bit width of length, then length itself: 5 (binary 101) becomes
// two zeros and 101, giving 00101. Run lengths are at least 1.
void appendGamma(Bits& bits, std::uint32_t length) {
    int zeros = 0;
    while ((length >> (zeros + 1)) != 0) ++zeros;
    appendBits(bits, 0, zeros);
    appendBits(bits, length, zeros + 1);
}

// Starts from all ones and feeds bits most significant first, with no final inversion; count lets
// the reader leave out the stored check itself.
std::uint32_t crcOfBits(const Bits& bits, std::size_t count) {
    std::uint32_t crc = crcStart;
    for (std::size_t i = 0; i < count; ++i) {
        const bool feedback = ((crc >> 31) ^ bits[i]) != 0;
        crc <<= 1;
        if (feedback) crc ^= crcPolynomial;
    }
    return crc;
}

// Reads bits up to end and no further.
class BitReader {
public:
    BitReader(const Bits& bits, std::size_t start, std::size_t end) : bits_(bits), position_(start), end_(end) {}

    std::optional<std::uint32_t> read(int count) {
        // Compares against the bits left so the test cannot wrap; a short read consumes nothing.
        if (end_ - position_ < static_cast<std::size_t>(count)) return std::nullopt;
        std::uint32_t value = 0;
        for (int i = 0; i < count; ++i) value = (value << 1) | bits_[position_++];
        return value;
    }

    // A gamma code longer than any box reads as pastAnyBox.
    std::optional<std::uint32_t> readGamma() {
        int zeros = 0;
        while (true) {
            const std::optional<std::uint32_t> bit = read(1);
            if (!bit) return std::nullopt;
            if (*bit == 1) break;
            // Stops counting early, which keeps zeros small enough for the shift below.
            if (++zeros > mostGammaZeros) return pastAnyBox;
        }
        const std::optional<std::uint32_t> rest = read(zeros);
        if (!rest) return std::nullopt;
        // The terminating 1 was consumed, so it is put back: 00101 reads two zeros, the 1, then
        // 01, giving 4 | 1 = 5.
        return (1u << zeros) | *rest;
    }

    std::size_t left() const { return end_ - position_; }

private:
    const Bits& bits_;
    std::size_t position_;
    std::size_t end_;
};

int characterValue(char character) {
    // A character's value is its position in the alphabet; a character not in it gives -1.
    const std::size_t found = codeAlphabet.find(character);
    return found == std::string_view::npos ? -1 : static_cast<int>(found);
}

std::string shownCharacter(char character) {
    const auto byte = static_cast<unsigned char>(character);
    // Printable characters other than space are shown quoted, anything else as its byte in hex, so
    // refusal messages stay readable.
    if (byte > ' ' && byte < 0x7F) return std::string("'") + character + "'";
    char hex[8];
    std::snprintf(hex, sizeof hex, "0x%02X", byte);
    return std::string("byte ") + hex;
}

BoardCodeRead refused(std::string why) {
    BoardCodeRead read;
    read.refusal = std::move(why);
    return read;
}

std::string cellName(int x, int z) {
    return "(" + std::to_string(x) + ", " + std::to_string(z) + ")";
}

// Cells in row order, x fastest within each z, the same order the reader fills them; neighbouring
// cells of one type merge into one run.
std::vector<TileRun> runsOfBox(const BoardLayout& board, const BoardBox& box) {
    std::vector<TileRun> runs;
    for (int z = box.z; z < box.z + box.depth; ++z) {
        for (int x = box.x; x < box.x + box.width; ++x) {
            const int type = board.typeAt(x, z);
            if (!runs.empty() && runs.back().type == type) {
                ++runs.back().length;
            } else {
                runs.push_back({type, 1});
            }
        }
    }
    return runs;
}

bool hasTileOfType(const BoardLayout& board, int type) {
    for (const auto& column : board.types) {
        for (const int cell : column) {
            if (cell == type) return true;
        }
    }
    return false;
}

}  // namespace

std::optional<BoardBox> tileBox(const BoardLayout& board) {
    // Bounds start inverted so the first non-empty cell sets all four; maxX still -1 afterwards
    // means there is no tile.
    int minX = gridSize, minZ = gridSize, maxX = -1, maxZ = -1;
    for (int x = 0; x < gridSize; ++x) {
        for (int z = 0; z < gridSize; ++z) {
            if (board.typeAt(x, z) == SquareType::Empty) continue;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minZ = std::min(minZ, z);
            maxZ = std::max(maxZ, z);
        }
    }
    if (maxX < 0) return std::nullopt;
    return BoardBox{minX, minZ, maxX - minX + 1, maxZ - minZ + 1};
}

// An empty string means the board can be encoded; boardCode relies on that.
std::string whyNoBoardCode(const BoardLayout& board) {
    if (!tileBox(board)) return "the board has no tiles";
    for (int z = 0; z < gridSize; ++z) {
        for (int x = 0; x < gridSize; ++x) {
            const int type = board.typeAt(x, z);
            if (!isKnownSquareType(type)) {
                return "the board has a square of unknown type " + std::to_string(type) + " at " + cellName(x, z);
            }
        }
    }
    if (!hasTileOfType(board, SquareType::Start)) return "the board has no Start tile";
    if (!hasTileOfType(board, SquareType::Goal)) return "the board has no Goal tile";
    return "";
}

std::string boardCode(const BoardLayout& board) {
    if (!whyNoBoardCode(board).empty()) return "";
    const BoardBox box = *tileBox(board);
    return boardCodeOfRuns(box, runsOfBox(board, box));
}

std::string boardCodeOfRuns(const BoardBox& box, const std::vector<TileRun>& runs) {
    Bits cells;
    for (const TileRun& run : runs) {
        appendBits(cells, static_cast<std::uint32_t>(run.type), typeBits);
        appendGamma(cells, static_cast<std::uint32_t>(run.length));
    }
    // Header, runs and check together, padded with zeros to a whole number of characters; the
    // padding sits before the check so the check covers it.
    const std::size_t unpadded = headerBits + cells.size() + checkBits;
    const std::size_t padding = (bitsPerCharacter - unpadded % bitsPerCharacter) % bitsPerCharacter;
    const std::size_t length = (unpadded + padding) / bitsPerCharacter;

    Bits bits;
    appendBits(bits, boardCodeVersion, fieldBits);
    // Only the length modulo 64 fits the field; the reader compares it with its own count to catch
    // a dropped or extra character.
    appendBits(bits, static_cast<std::uint32_t>(length % charactersInAlphabet), fieldBits);
    appendBits(bits, static_cast<std::uint32_t>(box.x), fieldBits);
    appendBits(bits, static_cast<std::uint32_t>(box.z), fieldBits);
    appendBits(bits, static_cast<std::uint32_t>(box.width - 1), fieldBits);
    appendBits(bits, static_cast<std::uint32_t>(box.depth - 1), fieldBits);
    bits.insert(bits.end(), cells.begin(), cells.end());
    appendBits(bits, 0, static_cast<int>(padding));
    appendBits(bits, crcOfBits(bits, bits.size()), checkBits);

    std::string code;
    // The bits form a whole number of characters by construction, so reading stops exactly after
    // the last one.
    BitReader characters(bits, 0, bits.size());
    while (const std::optional<std::uint32_t> value = characters.read(bitsPerCharacter)) code += codeAlphabet[*value];
    return code;
}

BoardCodeRead readBoardCode(std::string_view code) {
    if (code.empty()) return refused("the code is empty");
    if (code.size() > maxBoardCodeLength) {
        return refused("the code is " + std::to_string(code.size()) + " characters long, more than any board's (" +
                       std::to_string(maxBoardCodeLength) + ")");
    }
    Bits bits;
    bits.reserve(code.size() * bitsPerCharacter);
    for (std::size_t i = 0; i < code.size(); ++i) {
        const int value = characterValue(code[i]);
        if (value < 0) {
            return refused("character " + std::to_string(i + 1) + " (" + shownCharacter(code[i]) +
                           ") is not one a code uses (A-Z a-z 0-9 - _)");
        }
        appendBits(bits, static_cast<std::uint32_t>(value), bitsPerCharacter);
    }

    // Every field below is read from whole characters the loop above made.
    BitReader header(bits, 0, bits.size());
    // This read cannot fail, since a non-empty code gives at least 6 bits. The version is checked
    // before the length so a code of another version gets that reason even when it is short.
    const std::uint32_t version = *header.read(fieldBits);
    if (version != boardCodeVersion) {
        return refused("the code is of version " + std::to_string(version) +
                       ", which this game does not read (it reads version " + std::to_string(boardCodeVersion) + ")");
    }
    // 12 characters: 36 header bits, one 3-bit type with a 1-bit run, and 32 check bits, rounded
    // up.
    if (code.size() < leastCodeLength) {
        return refused("the code is cut short: " + std::to_string(code.size()) +
                       " characters, fewer than any board's " + std::to_string(leastCodeLength));
    }
    const std::uint32_t recordedLength = *header.read(fieldBits);
    if (recordedLength != code.size() % charactersInAlphabet) {
        return refused("the code is " + std::to_string(code.size()) + " characters long but records a length of " +
                       std::to_string(recordedLength) + " modulo 64: a character is missing or extra");
    }
    BoardBox box;
    box.x = static_cast<int>(*header.read(fieldBits));
    box.z = static_cast<int>(*header.read(fieldBits));
    box.width = static_cast<int>(*header.read(fieldBits)) + 1;
    box.depth = static_cast<int>(*header.read(fieldBits)) + 1;
    // 6-bit fields allow corners and sizes up to 64, so the box is checked against the grid here.
    if (box.x + box.width > gridSize || box.z + box.depth > gridSize) {
        return refused("the box of " + std::to_string(box.width) + " x " + std::to_string(box.depth) + " cells at " +
                       cellName(box.x, box.z) + " does not fit the " + std::to_string(gridSize) + " x " +
                       std::to_string(gridSize) + " grid");
    }
    // The last 32 bits are the stored check, compared with one recomputed over everything before
    // them.
    const std::size_t checkStart = bits.size() - checkBits;
    if (crcOfBits(bits, checkStart) != *BitReader(bits, checkStart, bits.size()).read(checkBits)) {
        return refused("the check value does not match: the code was mistyped or changed");
    }

    // Past the check, a fault below means the code was made wrongly, not mistyped.
    BitReader cells(bits, headerBits, checkStart);
    BoardLayout board;
    const auto boxCells = static_cast<std::uint32_t>(box.width * box.depth);
    std::uint32_t cell = 0;
    while (cell < boxCells) {
        const std::optional<std::uint32_t> type = cells.read(typeBits);
        const std::optional<std::uint32_t> length = cells.readGamma();
        if (!type || !length) return refused("the runs end before the box is full");
        const int runType = static_cast<int>(*type);
        if (!isKnownSquareType(runType)) return refused("a run of tiles of unknown type " + std::to_string(runType));
        // Also refuses pastAnyBox and any run longer than the cells left, so the loop below stays
        // inside the box.
        if (*length > boxCells - cell) return refused("a run goes past the end of the box");
        for (const std::uint32_t end = cell + *length; cell < end; ++cell) {
            // Cell number back to grid position in the writer's order: in a box 3 wide at (10, 4),
            // cell 7 is x 11, z 6.
            const int x = box.x + static_cast<int>(cell) % box.width;
            const int z = box.z + static_cast<int>(cell) / box.width;
            if (runType != SquareType::Empty) board.setSquareType(x, z, runType);
        }
    }
    const std::size_t padding = cells.left();
    // What follows the last run must be fewer than 6 bits and all zero, exactly the writer's
    // padding.
    if (padding >= bitsPerCharacter || cells.read(static_cast<int>(padding)) != 0u) {
        return refused("bits are left over after the box is full");
    }
    // Each cell is set once, so a start or a goal was set exactly when a tile holds it.
    if (!board.hasStart) return refused("the board has no Start tile");
    if (!board.hasGoal) return refused("the board has no Goal tile");
    BoardCodeRead read;
    read.board = board;
    return read;
}
