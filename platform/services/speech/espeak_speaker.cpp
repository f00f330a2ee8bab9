#include "platform/services/speech/espeak_speaker.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

extern char** environ;

namespace {

constexpr char kSpeaker[] = "espeak-ng";

}  // namespace

bool SpeakToWav(const char* voice, const std::string& text, const std::string& wavPath) {
    // "--" ends the options, so a text that starts with '-' is spoken, not read as an option.
    const char* argv[] = {kSpeaker, "-v", voice, "-w", wavPath.c_str(), "--", text.c_str(), nullptr};
    pid_t child;
    if (posix_spawnp(&child, kSpeaker, nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) {
        return false;
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return false;
    }
    struct stat info;
    return stat(wavPath.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}
