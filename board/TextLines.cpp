#include "board/TextLines.h"

#include <cstdio>
#include <memory>

TextFile readTextFile(const std::string& path) {
    TextFile result;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) return result;
    std::string text;
    char chunk[4096];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) text.append(chunk, got);
    // A directory opens on Linux but cannot be read: that is no file either.
    if (std::ferror(file.get())) return result;
    result.opened = true;
    result.lines = splitTextLines(text);
    return result;
}

std::vector<std::string> splitTextLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t end = text.find('\n', begin);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(begin));
            break;
        }
        std::size_t length = end - begin;
        if (length > 0 && text[end - 1] == '\r') --length;
        lines.emplace_back(text.substr(begin, length));
        begin = end + 1;
    }
    return lines;
}
