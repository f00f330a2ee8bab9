/*
 * Puts clip files in place in two steps: the content goes to path plus ".part", and a rename then
 * gives it its real name. Both writers remove the staged file when a step fails, so the old file
 * at path, if there was one, stays as it was.
 */
#include "tools/voiceclips/clip_files.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "platform/services/speech/espeak_speaker.h"

namespace voiceclips_tool {

namespace {

std::string StagingPath(const std::string& path) {
    return path + ".part";
}

// Drops its own error so that the caller can report the failure that led here.
void RemoveQuietly(const std::string& path) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

// Renames the staged file into path.
void MoveIntoPlace(const std::string& path) {
    std::error_code error;
    std::filesystem::rename(StagingPath(path), path, error);
    if (error) {
        RemoveQuietly(StagingPath(path));
        throw std::runtime_error("cannot write " + path + ": " + error.message());
    }
}

}  // namespace

void MakeFolder(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // A plain file of that name may leave error unset, hence the second test.
    if (error || !std::filesystem::is_directory(folder)) {
        throw std::runtime_error("cannot make folder " + folder + ": " +
                                 (error ? error.message() : std::string("not a folder")));
    }
}

void WriteClipBytes(const std::string& path, const std::string& bytes) {
    {
        std::ofstream out(StagingPath(path), std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes the last bytes, so one check afterwards catches a failed open, write or
        // flush.
        out.close();
        if (!out) {
            // Copied before the removal, which may change errno.
            const std::string why = std::strerror(errno);
            RemoveQuietly(StagingPath(path));
            throw std::runtime_error("cannot write " + path + ": " + why);
        }
    }
    MoveIntoPlace(path);
}

void WriteSpokenClip(const char* voice, const std::string& text, const std::string& path) {
    if (!SpeakToWav(voice, text, StagingPath(path))) {
        RemoveQuietly(StagingPath(path));
        throw std::runtime_error("espeak-ng could not speak into " + path + " (is espeak-ng installed?)");
    }
    MoveIntoPlace(path);
}

}  // namespace voiceclips_tool
