// Finishing or undoing a map folder commit that was stopped between two of its steps.
#include <cerrno>
#include <cstring>
#include <system_error>

#include "foundation/file_faults.h"
#include "mapbuilder/map_folder_commit.h"
#include "mapbuilder/map_folder_siblings.h"
#include "mapbuilder/map_key_file_writer.h"

namespace fixtures {
namespace map_commit {
namespace {

bool Exists(const fs::path& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

// No map at the folder's place: the run stopped between moving the previous map aside and
// putting the new one there. The previous map goes back.
void PutPreviousBack(const fs::path& target) {
    if (Exists(target)) {
        return;
    }
    for (const fs::path& previous : StaleSiblings(target, kPreviousRole)) {
        if (MFileRename(previous.c_str(), target.c_str()) == 0) {
            return;
        }
    }
}

// The map at the folder's place notes its key file: the run stopped after the swap. Its staged
// key file, if still there, takes the key file's place; then the note goes.
void FinishKeyFile(const fs::path& target) {
    const std::optional<std::string> keyFile = PendingKeyFile(target);
    if (!keyFile) {
        return;
    }
    if (Exists(StagedKeyFilePath(*keyFile))) {
        PlaceStagedKeyFile(*keyFile);
    }
    const fs::path note = target / kPendingKeyFileNote;
    if (MFileRemove(note.c_str()) != 0) {
        throw CommitError(note.string(), std::strerror(errno));
    }
}

// The folders of stopped runs: new maps that never took the folder's place (their staged key
// files go with them) and previous maps on their way out.
void RemoveStaleFolders(const fs::path& target) {
    for (const char* role : {kWritingRole, kPreviousRole}) {
        for (const fs::path& stale : StaleSiblings(target, role)) {
            if (const std::optional<std::string> keyFile = PendingKeyFile(stale)) {
                MFileRemove(StagedKeyFilePath(*keyFile).c_str());
            }
            RemoveMapFolder(stale);
        }
    }
}

}  // namespace

void Recover(const fs::path& target) {
    PutPreviousBack(target);
    FinishKeyFile(target);
    RemoveStaleFolders(target);
}

}  // namespace map_commit

void RecoverMapFolder(const std::string& folder) {
    map_commit::Recover(map_commit::TargetPath(folder));
}

}  // namespace fixtures
