// Compares two pictures of the game: prints the mean absolute difference of
// their RGB values (0 to 255) over a region. Reads PNG (as written by
// tumbleford-shot) and XWD (as written by xwd from a live window), so a
// screenshot of the running game can be held against a reference shot.
// Usage: image_distance A B [X Y WIDTH HEIGHT]   (origin at the top left)

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// A decoded picture of width by height pixels, stored row by row from the top, three bytes R, G, B
// each.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;
};

std::uint32_t bigEndian32(const std::uint8_t* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

// Counts the trailing zero bits of a channel mask, which is the shift that brings the channel down
// to bit 0; 0x00FF0000 gives 16, and a zero mask gives 0.
int shiftOf(std::uint32_t mask) {
    int shift = 0;
    while (mask != 0 && (mask & 1u) == 0) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

// Parses an XWD dump whose header is 25 big-endian 32-bit fields. It accepts only files whose
// field 1 is 7, with 32 bits per pixel and each side from 1 to 16384.
bool readXwd(const std::vector<std::uint8_t>& bytes, Picture* picture) {
    constexpr std::size_t fieldCount = 25;
    if (bytes.size() < fieldCount * 4) return false;
    std::uint32_t field[fieldCount];
    for (std::size_t i = 0; i < fieldCount; ++i) field[i] = bigEndian32(bytes.data() + 4 * i);
    const std::uint32_t headerSize = field[0], width = field[4], height = field[5], byteOrder = field[7],
                        bitsPerPixel = field[11], bytesPerLine = field[12], redMask = field[14], greenMask = field[15],
                        blueMask = field[16], colorCount = field[19];
    if (field[1] != 7 || bitsPerPixel != 32 || width == 0 || height == 0 || width > 16384 || height > 16384) {
        return false;
    }
    // Pixels start after the header and colorCount colour entries of 12 bytes each.
    const std::size_t start = std::size_t(headerSize) + std::size_t(colorCount) * 12;
    // Rejects a file too short for height rows of bytesPerLine bytes, or whose rows cannot hold
    // width four-byte pixels.
    if (start > bytes.size() || (bytes.size() - start) / bytesPerLine < height || bytesPerLine < width * 4) {
        return false;
    }
    picture->width = static_cast<int>(width);
    picture->height = static_cast<int>(height);
    picture->rgb.resize(std::size_t(width) * height * 3);
    for (std::uint32_t y = 0; y < height; ++y) {
        for (std::uint32_t x = 0; x < width; ++x) {
            const std::uint8_t* p = bytes.data() + start + std::size_t(y) * bytesPerLine + std::size_t(x) * 4;
            // byteOrder 0 puts the least significant byte first; otherwise the pixel is read
            // big-endian like the header.
            const std::uint32_t value =
                byteOrder == 0 ? (p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24)) : bigEndian32(p);
            std::uint8_t* out = picture->rgb.data() + (std::size_t(y) * width + x) * 3;
            // Each channel is masked, then shifted down: with red mask 0x00FF0000, value
            // 0x00AABBCC gives red 0xAA, and masks 0xFF00 and 0xFF give green 0xBB and blue 0xCC.
            out[0] = static_cast<std::uint8_t>((value & redMask) >> shiftOf(redMask));
            out[1] = static_cast<std::uint8_t>((value & greenMask) >> shiftOf(greenMask));
            out[2] = static_cast<std::uint8_t>((value & blueMask) >> shiftOf(blueMask));
        }
    }
    return true;
}

bool readPicture(const char* path, Picture* picture) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A first byte 0x89 followed by P marks a PNG signature. Anything else goes to readXwd,
    // including an empty or missing file, and readXwd rejects fewer than 100 bytes.
    if (bytes.size() > 8 && bytes[0] == 0x89 && bytes[1] == 'P') {
        int channels = 0;
        // Asking for 3 channels makes stb_image convert grey or RGBA files to RGB, so rgb has the
        // same layout as on the XWD path.
        stbi_uc* pixels = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &picture->width,
                                                &picture->height, &channels, 3);
        if (pixels == nullptr) return false;
        picture->rgb.assign(pixels, pixels + std::size_t(picture->width) * picture->height * 3);
        stbi_image_free(pixels);
        return true;
    }
    return readXwd(bytes, picture);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 7) {
        std::fprintf(stderr, "usage: image_distance A B [X Y WIDTH HEIGHT]\n");
        return 2;
    }
    Picture a, b;
    if (!readPicture(argv[1], &a) || !readPicture(argv[2], &b)) {
        std::fprintf(stderr, "image_distance: cannot read both pictures\n");
        return 1;
    }
    if (a.width != b.width || a.height != b.height) {
        std::fprintf(stderr, "image_distance: sizes differ: %dx%d and %dx%d\n", a.width, a.height, b.width, b.height);
        return 1;
    }
    int x0 = 0, y0 = 0, w = a.width, h = a.height;
    if (argc == 7) {
        x0 = std::atoi(argv[3]);
        y0 = std::atoi(argv[4]);
        w = std::atoi(argv[5]);
        h = std::atoi(argv[6]);
    }
    // A bad region gives exit status 2, like bad usage; unreadable files or differing sizes give
    // 1.
    if (x0 < 0 || y0 < 0 || w <= 0 || h <= 0 || x0 + w > a.width || y0 + h > a.height) {
        std::fprintf(stderr, "image_distance: region outside the pictures\n");
        return 2;
    }
    double total = 0.0;
    for (int y = y0; y < y0 + h; ++y) {
        for (int x = x0; x < x0 + w; ++x) {
            for (int c = 0; c < 3; ++c) {
                const std::size_t at = (std::size_t(y) * a.width + x) * 3 + c;
                total += std::abs(int(a.rgb[at]) - int(b.rgb[at]));
            }
        }
    }
    // Divides by every compared byte: a 2 by 1 region where one channel differs by 30 prints
    // 5.000.
    std::printf("%.3f\n", total / (double(w) * h * 3));
    return 0;
}
