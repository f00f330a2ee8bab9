#pragma once
// The hidden folders a map folder commit makes beside the map folder, and the note in a new map
// folder of the key file that goes with it (see mapbuilder/map_folder_commit.h).
#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace fixtures {
namespace map_commit {

namespace fs = std::filesystem;

// A new map being written, or after the swap the previous map on its way out.
constexpr char kWritingRole[] = "writing";
// The previous map moved aside where the file system cannot swap two folders.
constexpr char kPreviousRole[] = "previous";
// In a new map folder: the key file (its absolute path) whose staged file goes with the map.
constexpr char kPendingKeyFileNote[] = ".pending-key-file";

// "cannot write FOLDER: why".
class CommitError : public std::runtime_error {
public:
    CommitError(const std::string& folder, const std::string& why)
        : std::runtime_error("cannot write " + folder + ": " + why) {}
};

// The folder as an absolute path without a trailing separator, so that its parent is the folder
// that holds it; CommitError (naming folder) when it names no folder.
fs::path TargetPath(const std::string& folder);

// ".NAME.ROLE-PID-N" beside target: a new empty folder of this process (CommitError when none can
// be made), or a free name for one.
fs::path MakeSibling(const fs::path& target, const char* role, const std::string& folder);
fs::path FreeSiblingName(const fs::path& target, const char* role, const std::string& folder);

// The sibling folders of target left by processes that no longer run (this process counts as
// one: it commits one folder at a time, and each commit finishes or removes its own), by role.
std::vector<fs::path> StaleSiblings(const fs::path& target, const char* role);

// The key file noted in a map folder; none when the folder holds no note.
std::optional<std::string> PendingKeyFile(const fs::path& mapFolder);
// Writes the note of keyFile into the new map folder.
void NotePendingKeyFile(const fs::path& mapFolder, const std::string& keyFile);

// Removes a map folder and its files through the file layer; false when something stays.
bool RemoveMapFolder(const fs::path& folder);

// Finishes or undoes what stopped commits of target left (mapbuilder/map_folder_recovery.cpp).
void Recover(const fs::path& target);

}  // namespace map_commit
}  // namespace fixtures
