#pragma once
// Replaces a file so that a reader, or the next start after a crash or a
// full disk, sees either the old content or the new, never a mix: the bytes
// go to a temporary file in the same folder, are flushed to the disk and
// closed, and only then is the temporary renamed over the file.
//
// A path that is a symbolic link is written through: the link stays, and the
// file at the end of its chain of links is the one replaced, with its
// temporary in that file's own folder, so that a link into a folder another
// program keeps (a synced one, say) goes on naming a file that is up to
// date. A dangling link's target is created. The replaced file's permission
// bits carry over to the new one; a file made afresh is its owner's alone.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The folder of path must exist. beforeRename, when given, runs with the
// temporary file complete and closed, just before the rename. Returns
// nullopt on success, otherwise a one-line reason naming the path or the
// link's target; the temporary file is then gone and the old file untouched.
std::optional<std::string> writeFileAtomically(const std::string& path, std::string_view bytes,
                                               const std::function<void()>& beforeRename = nullptr);

// Removes the temporary files that writes to path left behind when they were
// killed before their rename. Only while no other write to path can be under
// way (under a lock its writers share): a temporary being written looks the same.
void removeStaleTemporaries(const std::string& path);
