#pragma once
// Runs a test from another working directory, the way the game reads its
// files, and goes back when the scope ends.

#include <filesystem>

class WorkingDirectory {
public:
    explicit WorkingDirectory(const std::filesystem::path& path) : previous(std::filesystem::current_path()) {
        std::filesystem::current_path(path);
    }
    ~WorkingDirectory() { std::filesystem::current_path(previous); }
    WorkingDirectory(const WorkingDirectory&) = delete;
    WorkingDirectory& operator=(const WorkingDirectory&) = delete;

private:
    std::filesystem::path previous;
};
