/*
 * Builds the progress file's path as tumbleford/progress inside XDG_DATA_HOME, or else inside
 * HOME's .local/share, taking each only when it is absolute. The lookup is passed in so that a
 * test can supply its own environment.
 */
#include "progress/ProgressLocation.h"

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

std::optional<fs::path> absoluteVariable(const EnvironmentLookup& lookup, const char* name) {
    const char* const value = lookup(name);
    // An unset, empty or relative value counts as missing and falls through to HOME, or to the
    // problem.
    if (value == nullptr || value[0] != '/') return std::nullopt;
    // A trailing slash would leave a doubled one in the path shown to the player.
    std::string folder = value;
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return fs::path(folder);
}

ProgressLocation inside(const fs::path& dataHome) {
    ProgressLocation location;
    location.path = (dataHome / "tumbleford" / "progress").string();
    return location;
}

}  // namespace

ProgressLocation progressFilePath(const EnvironmentLookup& lookup) {
    if (const auto dataHome = absoluteVariable(lookup, "XDG_DATA_HOME")) return inside(*dataHome);
    if (const auto home = absoluteVariable(lookup, "HOME")) return inside(*home / ".local" / "share");
    ProgressLocation location;
    location.problem = "neither XDG_DATA_HOME nor HOME is set to an absolute path";
    return location;
}

ProgressLocation progressFilePath() {
    return progressFilePath([](const char* name) { return std::getenv(name); });
}
