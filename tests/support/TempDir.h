#pragma once
// A fresh directory for a test's files, removed with everything in it when
// the object goes away.

#include <string>

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return root; }
    // Writes bytes to a file under the directory (creating parent folders)
    // and returns its full path.
    std::string write(const std::string& relativePath, const std::string& bytes) const;
    std::string file(const std::string& relativePath) const { return root + "/" + relativePath; }

private:
    std::string root;
};

// The whole content of a file, or an empty string.
std::string readFileBytes(const std::string& path);
