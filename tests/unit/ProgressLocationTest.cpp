/*
 * Checks that progressFilePath builds the progress file path from XDG_DATA_HOME and HOME, read
 * through an injected lookup instead of the real environment. An absolute XDG_DATA_HOME wins and
 * its trailing slashes are dropped. An unset, empty or relative one falls back to
 * HOME/.local/share, and with no absolute HOME there is no path.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "progress/ProgressLocation.h"

namespace {

TEST(ProgressLocation, FollowsTheXdgBaseDirectoryRules) {
    struct Case {
        const char* dataHome;  // nullptr: unset
        const char* home;
        std::optional<std::string> path;
    };
    // A trailing slash on HOME also collapses into this same path.
    const std::string underHome = "/home/pat/.local/share/tumbleford/progress";
    const Case cases[] = {
        {"/srv/data", "/home/pat", "/srv/data/tumbleford/progress"},
        {"/srv/data//", "/home/pat", "/srv/data/tumbleford/progress"},
        {"/", "/home/pat", "/tumbleford/progress"},
        {nullptr, "/home/pat", underHome},
        {"", "/home/pat", underHome},
        {"srv/data", "/home/pat", underHome},
        {"~/data", "/home/pat", underHome},
        {nullptr, "/home/pat/", underHome},
        {nullptr, nullptr, std::nullopt},
        {"", "", std::nullopt},
        {"srv/data", "home/pat", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("XDG_DATA_HOME=") + (c.dataHome ? c.dataHome : "(unset)") +
                     " HOME=" + (c.home ? c.home : "(unset)"));
        // The lambda stands in for getenv: only the two names answer, and any other name reads as
        // unset.
        const ProgressLocation location = progressFilePath([&](const char* name) -> const char* {
            if (std::string(name) == "XDG_DATA_HOME") return c.dataHome;
            if (std::string(name) == "HOME") return c.home;
            return nullptr;
        });
        EXPECT_EQ(location.path, c.path);
        // The problem text is empty exactly when a path was found, so a missing path always comes
        // with a reason.
        EXPECT_EQ(location.problem.empty(), c.path.has_value()) << location.problem;
    }
}

}  // namespace
