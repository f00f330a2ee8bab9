// A map folder written aside and renamed into place.
#include "mapbuilder/map_folder_commit.h"

#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace fixtures {
namespace {

namespace fs = std::filesystem;

class CommitError : public std::runtime_error {
public:
    CommitError(const std::string& folder, const std::string& why)
        : std::runtime_error("cannot write " + folder + ": " + why) {}
};

// The folder as an absolute path without a trailing separator, so that its parent is the folder
// that holds it.
fs::path TargetPath(const std::string& folder) {
    std::error_code error;
    fs::path path = folder.empty() ? fs::path() : fs::absolute(folder, error).lexically_normal();
    if (!path.empty() && !path.has_filename()) {
        path = path.parent_path();
    }
    if (error || path.empty() || !path.has_filename() || path.filename() == "..") {
        throw CommitError(folder, "not a folder name");
    }
    return path;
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

// A new empty folder beside target, removed with its content when this goes out of scope unless
// kept.
class SiblingFolder {
public:
    // Tries numbered names so that a folder left by a process that was killed is no obstacle; the
    // folder gets the permissions of any new folder (mkdtemp's would be private).
    SiblingFolder(const fs::path& target, const std::string& folder, const char* role) {
        const std::string stem =
            "." + target.filename().string() + "." + role + "-" + std::to_string(getpid()) + "-";
        std::error_code error;
        for (int attempt = 0; attempt < kAttempts && m_path.empty(); ++attempt) {
            const fs::path path = target.parent_path() / (stem + std::to_string(attempt));
            if (fs::create_directory(path, error)) {
                m_path = path;
            } else if (error) {
                throw CommitError(folder, error.message());
            }
        }
        if (m_path.empty()) {
            throw CommitError(folder, "no free name for a folder beside it");
        }
    }
    ~SiblingFolder() {
        if (!m_kept) {
            std::error_code ignored;
            fs::remove_all(m_path, ignored);
        }
    }
    SiblingFolder(const SiblingFolder&) = delete;
    SiblingFolder& operator=(const SiblingFolder&) = delete;

    const fs::path& Path() const { return m_path; }
    void Keep() { m_kept = true; }

private:
    static constexpr int kAttempts = 100;

    fs::path m_path;
    bool m_kept = false;
};

// Moves the previous folder at target aside, puts staging in its place and removes the previous
// one; puts the previous folder back when staging cannot take its place.
void ReplaceFolder(const fs::path& staging, const fs::path& target, const std::string& folder) {
    SiblingFolder previous(target, folder, "previous");
    std::error_code error;
    fs::rename(target, previous.Path(), error);
    if (error) {
        throw CommitError(folder, error.message());
    }
    fs::rename(staging, target, error);
    if (!error) {
        return;
    }
    std::error_code restoreError;
    fs::rename(previous.Path(), target, restoreError);
    if (restoreError) {
        previous.Keep();
        throw CommitError(folder,
                          error.message() + "; the previous folder is now " + previous.Path().string());
    }
    throw CommitError(folder, error.message());
}

}  // namespace

void CommitMapFolder(const std::string& folder,
                     const std::function<void(const std::string& staging)>& write) {
    const fs::path target = TargetPath(folder);
    const std::string whyNot = WhyNotReplaceable(target);
    if (!whyNot.empty()) {
        throw CommitError(folder, whyNot);
    }
    SiblingFolder staging(target, folder, "writing");
    write(staging.Path().string());
    std::error_code error;
    if (!fs::exists(fs::symlink_status(target, error))) {
        fs::rename(staging.Path(), target, error);
        if (error) {
            throw CommitError(folder, error.message());
        }
        return;
    }
    ReplaceFolder(staging.Path(), target, folder);
}

}  // namespace fixtures
