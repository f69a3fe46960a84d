/*
 * Creates a uniquely named directory under the system temporary directory and writes test files
 * into it. Destruction removes the whole tree. readFileBytes reads a file back whole.
 */
#include "tests/support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

TempDir::TempDir() {
    std::string pattern = (fs::temp_directory_path() / "tumbleford-test-XXXXXX").string();
    // mkdtemp fills in the XXXXXX in place, so pattern then names the created directory.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a temporary directory");
    root = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    // The error_code overload keeps removal failures from throwing out of the destructor.
    fs::remove_all(root, ignored);
}

std::string TempDir::write(const std::string& relativePath, const std::string& bytes) const {
    const fs::path path = fs::path(root) / relativePath;
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path.string();
}

std::string readFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}
