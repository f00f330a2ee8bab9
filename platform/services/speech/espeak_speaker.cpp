/*
 * Speaks by running the synthesiser once per call and waiting for it to end, so a caller is
 * blocked until the WAV file is written or the run has failed. Plain text and sentences share
 * RunSpeaker; a sentence is first turned into markup, which lets a single run change voice between
 * its pieces.
 */
#include "platform/services/speech/espeak_speaker.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <vector>

extern char** environ;

namespace {

constexpr char kSpeaker[] = "espeak-ng";

// Runs espeak-ng with the options, then "--" (so that a text that starts with '-' is spoken,
// not read as an option), the text and the WAV file to write.
bool RunSpeaker(std::vector<const char*> options, const std::string& text, const std::string& wavPath) {
    std::vector<const char*> argv = {kSpeaker};
    argv.insert(argv.end(), options.begin(), options.end());
    for (const char* tail : {"-w", wavPath.c_str(), "--", text.c_str()}) {
        argv.push_back(tail);
    }
    // posix_spawnp finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);
    pid_t child;
    if (posix_spawnp(&child, kSpeaker, nullptr, nullptr, const_cast<char* const*>(argv.data()), environ) !=
        0) {
        return false;
    }
    int status = 0;
    // A child killed by a signal has no exit status, hence WIFEXITED first. A program that cannot
    // be started may also show up here, as status 127, instead of in the spawn's result.
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return false;
    }
    struct stat info;
    return stat(wavPath.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string Escaped(const std::string& text) {
    std::string out;
    // One pass over the input keeps the "&" of an entity just written from being escaped again:
    // "a<b" gives "a&lt;b".
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out.push_back(c);
        }
    }
    return out;
}

}  // namespace

bool SpeakToWav(const char* voice, const std::string& text, const std::string& wavPath) {
    return RunSpeaker({"-v", voice}, text, wavPath);
}

std::string EspeakMarkup(const SpokenSentence& sentence) {
    std::string markup = "<speak>";
    for (const SSpokenPiece& piece : sentence) {
        markup += std::string("<voice name=\"") + (piece.latinWords ? kLatinWordVoice : kPinyinVoice) +
                  "\">" + Escaped(piece.text) + "</voice>";
    }
    return markup + "</speak>";
}

bool SpeakSentenceToWav(const SpokenSentence& sentence, const std::string& wavPath) {
    // "-m" makes espeak-ng interpret the markup, which it would otherwise take as plain text.
    return RunSpeaker({"-v", kPinyinVoice, "-m"}, EspeakMarkup(sentence), wavPath);
}
