#pragma once
// Where the progress file lives, after freedesktop.org's XDG base directory rules:
// $XDG_DATA_HOME/tumbleford/progress, or $HOME/.local/share/tumbleford/progress
// when XDG_DATA_HOME is unset, empty or relative (those rules say to ignore a
// relative one). HOME must be absolute too: the game runs from its data
// folder, and a relative path would scatter progress over working folders.

#include <functional>
#include <optional>
#include <string>

struct ProgressLocation {
    std::optional<std::string> path;
    std::string problem;  // why there is no path
};

// Looks a variable up by name, as std::getenv does: nullptr when unset.
using EnvironmentLookup = std::function<const char*(const char* name)>;

ProgressLocation progressFilePath(const EnvironmentLookup& lookup);
// From the process environment.
ProgressLocation progressFilePath();
