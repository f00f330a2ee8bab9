// A map folder written aside and swapped into place with its key file.
#include "mapbuilder/map_folder_commit.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include "foundation/file_faults.h"
#include "mapbuilder/map_file_writer.h"
#include "mapbuilder/map_folder_siblings.h"
#include "mapbuilder/map_key_file_writer.h"

namespace fixtures {
namespace {

using namespace map_commit;

bool Exists(const fs::path& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

// Whether a regular file is one of a map folder's files (any prefix, then "SSC.").
bool IsMapFile(const fs::directory_entry& entry) {
    std::error_code error;
    return entry.is_regular_file(error) && entry.path().filename().string().find("SSC.") != std::string::npos;
}

// Why what is at target must not be replaced by a map folder; "" when nothing is there or it is
// a folder of map files alone.
std::string WhyNotReplaceable(const fs::path& target) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(target, error);
    if (status.type() == fs::file_type::not_found) {
        return "";
    }
    if (error || status.type() != fs::file_type::directory) {
        return "it exists and is not a folder";
    }
    for (fs::directory_iterator it(target, error), end; !error && it != end; it.increment(error)) {
        if (!IsMapFile(*it)) {
            return "it holds " + it->path().filename().string() + ", which is not a map file";
        }
    }
    return error ? error.message() : "";
}

// The key file as an absolute path, checked before anything is written: what is there must be a
// file it may replace.
std::string KeyFilePath(const std::string& keyFile) {
    std::error_code error;
    const fs::path path = fs::absolute(keyFile, error).lexically_normal();
    if (error || !path.has_filename()) {
        throw CommitError(keyFile, "not a file name");
    }
    const fs::file_status status = fs::symlink_status(path, error);
    if (status.type() != fs::file_type::not_found && status.type() != fs::file_type::regular) {
        throw CommitError(keyFile, "it exists and is not a file");
    }
    return path.string();
}

// The commit's new folder: removed with what it then holds (the new map, or after the swap the
// previous one) when it goes out of scope.
class NewFolder {
public:
    NewFolder(const fs::path& target, const std::string& folder)
        : m_path(MakeSibling(target, kWritingRole, folder)) {}
    ~NewFolder() { RemoveMapFolder(m_path); }
    NewFolder(const NewFolder&) = delete;
    NewFolder& operator=(const NewFolder&) = delete;

    const fs::path& Path() const { return m_path; }

private:
    fs::path m_path;
};

// A file of the new folder that could not be written, named as in folder.
[[noreturn]] void ThrowAsInFolder(const MapFileError& e, const fs::path& staging, const std::string& folder) {
    const std::string prefix = staging.string() + "/";
    const std::string& path = e.Path();
    if (path.compare(0, prefix.size(), prefix) != 0) {
        throw CommitError(folder, e.Reason());
    }
    throw MapFileError((fs::path(folder) / path.substr(prefix.size())).string(), e.Reason());
}

// How the new folder took the previous one's place.
struct Swap {
    bool exchanged = false;  // the two swapped: the new folder's name holds the previous map
    fs::path previous;       // the previous map moved aside; empty when exchanged or none
};

Swap PutInPlace(const fs::path& staging, const fs::path& target, const std::string& folder) {
    Swap swap;
    if (!Exists(target)) {
        if (MFileRename(staging.c_str(), target.c_str()) != 0) {
            throw CommitError(folder, std::strerror(errno));
        }
        return swap;
    }
    if (MFileExchange(staging.c_str(), target.c_str()) == 0) {
        swap.exchanged = true;
        return swap;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        throw CommitError(folder, std::strerror(errno));
    }
    // The file system cannot swap: the previous map moves aside for a moment, and a run stopped
    // then has it put back by the next one.
    const fs::path previous = FreeSiblingName(target, kPreviousRole, folder);
    if (MFileRename(target.c_str(), previous.c_str()) != 0) {
        throw CommitError(folder, std::strerror(errno));
    }
    if (MFileRename(staging.c_str(), target.c_str()) != 0) {
        const int error = errno;
        MFileRename(previous.c_str(), target.c_str());
        throw CommitError(folder, std::strerror(error));
    }
    swap.previous = previous;
    return swap;
}

// Puts the previous map back after PutInPlace; false when it cannot.
bool Undo(const Swap& swap, const fs::path& staging, const fs::path& target) {
    if (swap.exchanged) {
        return MFileExchange(staging.c_str(), target.c_str()) == 0;
    }
    if (MFileRename(target.c_str(), staging.c_str()) != 0) {
        return false;
    }
    return swap.previous.empty() || MFileRename(swap.previous.c_str(), target.c_str()) == 0;
}

// The staged key file (at keyPath, named keyFile) takes its place after the swap. When it cannot,
// the previous map goes back and the staged file is removed; should even that fail, the new map
// stays with its note, for the next run to finish.
void PlaceKeyFile(const std::string& keyPath, const std::string& keyFile, const Swap& swap,
                  const fs::path& staging, const fs::path& target) {
    try {
        PlaceStagedKeyFile(keyPath);
    } catch (const MapFileError& e) {
        if (Undo(swap, staging, target)) {
            MFileRemove(StagedKeyFilePath(keyPath).c_str());
        }
        throw MapFileError(keyFile, e.Reason());
    }
    MFileRemove((target / kPendingKeyFileNote).c_str());
}

// Writes the new map through write, with the note of its key file when it has one.
void WriteNewMap(const std::function<void(const std::string& staging)>& write, const fs::path& staging,
                 const std::string& keyPath, const std::string& folder) {
    try {
        write(staging.string());
        if (!keyPath.empty()) {
            NotePendingKeyFile(staging, keyPath);
        }
    } catch (const MapFileError& e) {
        ThrowAsInFolder(e, staging, folder);
    }
}

// Stages the key file at keyPath, named keyFile when it cannot be written.
void StageKeyFile(const std::string& keyPath, const std::string& keyFile, const MapKeySet& keys) {
    try {
        StageMapKeyFile(keyPath, keys);
    } catch (const MapFileError& e) {
        throw MapFileError(keyFile, e.Reason());
    }
}

}  // namespace

void CommitMapFolder(const std::string& folder, const std::string& keyFile, const MapKeySet& keys,
                     const std::function<void(const std::string& staging)>& write) {
    const fs::path target = TargetPath(folder);
    Recover(target);
    const std::string whyNot = WhyNotReplaceable(target);
    if (!whyNot.empty()) {
        throw CommitError(folder, whyNot);
    }
    const std::string keyPath = keyFile.empty() ? "" : KeyFilePath(keyFile);
    NewFolder staging(target, folder);
    WriteNewMap(write, staging.Path(), keyPath, folder);
    if (!keyPath.empty()) {
        StageKeyFile(keyPath, keyFile, keys);
    }
    const Swap swap = PutInPlace(staging.Path(), target, folder);
    if (!keyPath.empty()) {
        PlaceKeyFile(keyPath, keyFile, swap, staging.Path(), target);
    }
    if (!swap.previous.empty()) {
        RemoveMapFolder(swap.previous);
    }
}

}  // namespace fixtures
