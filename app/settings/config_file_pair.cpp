/*
 * Replaces two files as a unit, with the state of a save held only on disk. Whether the commit
 * mark exists decides if staged files are finished or dropped. Saving and settling share
 * FinishCommitted, which can be run again after stopping at any step. SettleConfigFilePair has to
 * run before the pair is read.
 */
#include "app/settings/config_file_pair.h"

#include <cstdio>

#include "foundation/file_faults.h"
#include "foundation/whole_file_writer.h"

namespace {

constexpr char kKeyFileSuffix[] = ".kua";
constexpr char kStagedSuffix[] = ".new";
constexpr char kCommitSuffix[] = ".commit";
constexpr unsigned char kWithKeyFile = '1';
constexpr unsigned char kWithoutKeyFile = '0';

struct SPairPaths {
    explicit SPairPaths(const std::string& path)
        : config(path),
          keys(path + kKeyFileSuffix),
          stagedConfig(config + kStagedSuffix),
          stagedKeys(keys + kStagedSuffix),
          commit(path + kCommitSuffix) {}

    // Members are initialized in this order, and the staged names are built from config and keys,
    // so those two must stay first. For "a.bin" the staged key file is "a.bin.kua.new".
    std::string config;
    std::string keys;
    std::string stagedConfig;
    std::string stagedKeys;
    std::string commit;
};

bool Exists(const std::string& path) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file) {
        std::fclose(file);
    }
    return file != nullptr;
}

// The commit mark's byte; false when there is no mark.
bool ReadCommitMark(const std::string& path, int* mark) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        return false;
    }
    *mark = std::fgetc(file);
    std::fclose(file);
    return true;
}

void DropStaged(const SPairPaths& paths) {
    if (Exists(paths.stagedConfig)) {
        MFileRemove(paths.stagedConfig.c_str());
    }
    if (Exists(paths.stagedKeys)) {
        MFileRemove(paths.stagedKeys.c_str());
    }
}

// Moves a staged file into place; a file already moved is not staged any more.
bool MoveIntoPlace(const std::string& staged, const std::string& place) {
    return !Exists(staged) || MFileRename(staged.c_str(), place.c_str()) == 0;
}

// Finishes a committed save: both moves (or the key file's removal), then the mark goes.
bool FinishCommitted(const SPairPaths& paths, int mark) {
    if (!MoveIntoPlace(paths.stagedConfig, paths.config)) {
        return false;
    }
    // Only '0' removes the key file. It may already be gone from an earlier attempt, so its
    // absence counts as done.
    if (mark == kWithoutKeyFile) {
        if (Exists(paths.keys) && MFileRemove(paths.keys.c_str()) != 0) {
            return false;
        }
    } else if (!MoveIntoPlace(paths.stagedKeys, paths.keys)) {
        return false;
    }
    // The mark goes last: without it, the next settle would drop a staged key file whose
    // configuration is already in place.
    return MFileRemove(paths.commit.c_str()) == 0;
}

bool Stage(const SPairPaths& paths, const std::vector<unsigned char>& config,
           const std::vector<unsigned char>& keys) {
    return ReplaceWholeFile(paths.stagedConfig, config) &&
           (keys.empty() || ReplaceWholeFile(paths.stagedKeys, keys));
}

}  // namespace

bool SettleConfigFilePair(const std::string& path) {
    const SPairPaths paths(path);
    int mark = 0;
    if (!ReadCommitMark(paths.commit, &mark)) {
        DropStaged(paths);
        return true;
    }
    return FinishCommitted(paths, mark);
}

bool SaveConfigFilePair(const std::string& path, const std::vector<unsigned char>& config,
                        const std::vector<unsigned char>& keys) {
    const SPairPaths paths(path);
    // An old mark must be gone before staging starts, or an interruption would commit a
    // half-written new pair.
    if (!SettleConfigFilePair(path)) {
        return false;
    }
    const std::vector<unsigned char> mark{keys.empty() ? kWithoutKeyFile : kWithKeyFile};
    // Writing the mark is the turning point. Until then a failure drops the staged files;
    // afterwards they stay for the next settle.
    if (!Stage(paths, config, keys) || !ReplaceWholeFile(paths.commit, mark)) {
        DropStaged(paths);
        return false;
    }
    return FinishCommitted(paths, mark[0]);
}
