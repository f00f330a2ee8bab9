// The hidden folders beside a map folder: their names, who left them, and their removal.
#include "mapbuilder/map_folder_siblings.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <system_error>

#include "foundation/file_faults.h"
#include "mapbuilder/map_file_writer.h"

namespace fixtures {
namespace map_commit {
namespace {

constexpr int kNameAttempts = 100;

std::string Stem(const fs::path& target, const char* role) {
    return "." + target.filename().string() + "." + role + "-";
}

fs::path SiblingName(const fs::path& target, const char* role, int attempt) {
    return target.parent_path() /
           (Stem(target, role) + std::to_string(getpid()) + "-" + std::to_string(attempt));
}

// The process id of a sibling's name (the stem, then "PID-N"); 0 for a name of another form.
pid_t ProcessOf(const std::string& name, const std::string& stem) {
    if (name.compare(0, stem.size(), stem) != 0) {
        return 0;
    }
    const std::string rest = name.substr(stem.size());
    const std::size_t dash = rest.find('-');
    const auto digits = [](const std::string& text) {
        return !text.empty() && text.size() <= 9 && text.find_first_not_of("0123456789") == std::string::npos;
    };
    if (dash == std::string::npos || !digits(rest.substr(0, dash)) || !digits(rest.substr(dash + 1))) {
        return 0;
    }
    return static_cast<pid_t>(std::stol(rest.substr(0, dash)));
}

bool Runs(pid_t process) {
    return process != getpid() && (kill(process, 0) == 0 || errno == EPERM);
}

}  // namespace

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

fs::path MakeSibling(const fs::path& target, const char* role, const std::string& folder) {
    std::error_code error;
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        // The folder gets the permissions of any new folder (mkdtemp's would be private).
        const fs::path path = SiblingName(target, role, attempt);
        if (fs::create_directory(path, error)) {
            return path;
        }
        if (error) {
            throw CommitError(folder, error.message());
        }
    }
    throw CommitError(folder, "no free name for a folder beside it");
}

fs::path FreeSiblingName(const fs::path& target, const char* role, const std::string& folder) {
    std::error_code error;
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const fs::path path = SiblingName(target, role, attempt);
        if (!fs::exists(fs::symlink_status(path, error))) {
            return path;
        }
    }
    throw CommitError(folder, "no free name for a folder beside it");
}

std::vector<fs::path> StaleSiblings(const fs::path& target, const char* role) {
    const std::string stem = Stem(target, role);
    std::vector<fs::path> stale;
    std::error_code error;
    for (fs::directory_iterator it(target.parent_path(), error), end; !error && it != end;
         it.increment(error)) {
        const pid_t process = ProcessOf(it->path().filename().string(), stem);
        // A link of that name is not one of ours: what it leads to is never removed.
        if (process > 0 && !Runs(process) && it->symlink_status(error).type() == fs::file_type::directory) {
            stale.push_back(it->path());
        }
    }
    return stale;
}

std::optional<std::string> PendingKeyFile(const fs::path& mapFolder) {
    std::ifstream note(mapFolder / kPendingKeyFileNote, std::ios::binary);
    if (!note) {
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(note), std::istreambuf_iterator<char>());
}

void NotePendingKeyFile(const fs::path& mapFolder, const std::string& keyFile) {
    WriteMapFile((mapFolder / kPendingKeyFileNote).string(), keyFile);
}

bool RemoveMapFolder(const fs::path& folder) {
    std::error_code error;
    std::vector<fs::path> files;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        files.push_back(it->path());
    }
    for (const fs::path& file : files) {
        MFileRemove(file.c_str());
    }
    if (MFileRemove(folder.c_str()) == 0) {
        return true;
    }
    fs::remove_all(folder, error);  // a folder inside, which no map has
    return !fs::exists(fs::symlink_status(folder, error));
}

}  // namespace map_commit
}  // namespace fixtures
