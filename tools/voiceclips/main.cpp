// voiceclips: writes the voice prompt clips of the clip table, spoken by espeak-ng, and the system
// sounds, made as tones, as ".pav" WAV files (usage in --help). Every failure is one line
// "voiceclips: <what>" with exit status 1.
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/services/speech/espeak_speaker.h"
#include "platform/services/speech/pinyin_sentence.h"
#include "tools/voiceclips/clip_files.h"
#include "tools/voiceclips/clip_texts.h"
#include "tools/voiceclips/command_line.h"
#include "tools/voiceclips/system_tones.h"
#include "voice/clip_table.h"

namespace {

using voiceclips_tool::Options;
using voiceclips_tool::Voice;

constexpr char kClipExtension[] = ".pav";

// Prints "[done/all] path" as each file lands.
class CProgress {
public:
    void Wrote(const std::string& path) {
        std::printf("[%d/%d] %s\n", ++m_done, kClipCount, path.c_str());
        std::fflush(stdout);
    }

private:
    int m_done = 0;
};

// The clip's name: its file name without the extension.
std::string ClipName(const std::string& fileName) {
    const size_t extension = sizeof(kClipExtension) - 1;
    const bool hasExtension = fileName.size() > extension &&
                              fileName.compare(fileName.size() - extension, extension, kClipExtension) == 0;
    return hasExtension ? fileName.substr(0, fileName.size() - extension) : fileName;
}

// The text the espeak-ng voice reads for the clip file fileName: for Mandarin the pinyin of the
// clip's Chinese text, which holds no Latin-script word.
std::string SpokenText(const std::string& fileName, Voice voice, const SPinyinTables& readings) {
    const std::string text = voiceclips_tool::ClipText(ClipName(fileName), voice);
    if (text.empty()) {
        throw std::runtime_error("no text for clip " + fileName);
    }
    if (voice != Voice::kMandarin) {
        return text;
    }
    const SpokenSentence sentence = SpokenSentenceOfUtf8(text, readings);
    if (sentence.size() != 1 || sentence.front().latinWords) {
        throw std::runtime_error("the text of clip " + fileName + " is not all Chinese");
    }
    return sentence.front().text;
}

// The file name of clip index (a prompt clip, or system sound index - kPromptClipCount).
std::string ClipFileName(int index) {
    const char* name = index < kPromptClipCount ? GetPlaySoundFileName(index)
                                                : GetSystemSoundFileName(index - kPromptClipCount);
    if (!name) {
        throw std::runtime_error("clip " + std::to_string(index) + " has no file name");
    }
    return name;
}

SPinyinTables ReadingsFor(Voice voice) {
    SPinyinTables readings;
    std::string error;
    if (voice == Voice::kMandarin && !ReadPinyinTables(&readings, &error)) {
        throw std::runtime_error(error);
    }
    return readings;
}

void WritePromptClips(const Options& options, CProgress* progress) {
    const std::string folder = options.soundFolder + "/" + options.voiceFolderName;
    voiceclips_tool::MakeFolder(folder);
    const SPinyinTables readings = ReadingsFor(options.voice);
    const char* speaker = options.voice == Voice::kMandarin ? kPinyinVoice : kEnglishVoice;
    for (int index = 0; index < kPromptClipCount; ++index) {
        const std::string fileName = ClipFileName(index);
        const std::string path = folder + "/" + fileName;
        voiceclips_tool::WriteSpokenClip(speaker, SpokenText(fileName, options.voice, readings), path);
        progress->Wrote(path);
    }
}

void WriteSystemSounds(const Options& options, CProgress* progress) {
    voiceclips_tool::MakeFolder(options.soundFolder);
    for (int n = 0; n < kSystemSoundCount; ++n) {
        const std::string path = options.soundFolder + "/" + ClipFileName(kPromptClipCount + n);
        voiceclips_tool::WriteClipBytes(path, voiceclips_tool::SystemToneWav(n));
        progress->Wrote(path);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = voiceclips_tool::ParseArguments(std::vector<std::string>(argv + 1, argv + argc));
    try {
        CProgress progress;
        WriteSystemSounds(options, &progress);
        WritePromptClips(options, &progress);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "voiceclips: %s\n", e.what());
        return 1;
    }
    return 0;
}
