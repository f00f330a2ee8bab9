/*
 * Turns the voiceclips arguments into Options, or ends the program. ParseArguments collects the
 * values in one pass and checks them together afterwards, because the default folder name depends
 * on the voice and the options may come in any order. What cannot be accepted goes to Refuse,
 * which does not return, so a caller gets only complete options.
 */
#include "tools/voiceclips/command_line.h"

#include <cstdio>
#include <cstdlib>

#include "app/core/folder_name.h"
#include "app/settings/system_config_blocks.h"

namespace voiceclips_tool {

namespace {

constexpr char kUsage[] =
    "usage: voiceclips --out FOLDER [--voice mandarin|english] [--folder NAME]\n"
    "\n"
    "Writes the voice prompt clips of the clip table and the eight system sounds as \".pav\" files\n"
    "(16-bit mono PCM WAV, which the host plays): the system sounds, short tones, into FOLDER (the\n"
    "\"Sounds\" folder of a data root); the prompt clips, spoken by espeak-ng, into FOLDER/NAME, the\n"
    "voice folder (\"VoiceCH\" for the Mandarin voice, \"VoiceEN\" for the English one unless --folder\n"
    "names another). Folders are made when missing; every file is written aside and then renamed\n"
    "into place.\n"
    "\n"
    "  --out FOLDER      the sound folder\n"
    "  --voice VOICE     mandarin (the default) or english\n"
    "  --folder NAME     the voice folder's name inside FOLDER: 1 to 16 ASCII characters, no control\n"
    "                    character, no / or \\ and no .. (as the application's voice table takes it)\n"
    "  --help            this text\n";

// Being noreturn lets ParseVoice end in a call to it without a return value.
[[noreturn]] void Refuse(const std::string& what) {
    std::fprintf(stderr, "voiceclips: %s\n%s", what.c_str(), kUsage);
    std::exit(2);
}

Voice ParseVoice(const std::string& word) {
    if (word == "mandarin") {
        return Voice::kMandarin;
    }
    if (word == "english") {
        return Voice::kEnglish;
    }
    Refuse("unknown voice \"" + word + "\"");
}

// Whether the application can open a voice folder of this name: its voice table holds 16 bytes
// of the name, which it takes as a folder name that stays in the sounds folder (no separator, no
// "..", no control character) and widens byte by byte, so only ASCII names the same folder.
bool IsPlayableVoiceFolder(const std::string& name) {
    for (const char c : name) {
        // Where char is signed, bytes from 0x80 up are negative and would pass the comparison
        // without the cast.
        if (static_cast<unsigned char>(c) >= 0x80) {
            return false;
        }
    }
    // "." would name the sounds folder itself instead of a folder inside it.
    return !name.empty() && name != "." && name.size() <= SWendaxCfg_Runtime::kVoiceFolderBytes &&
           IsSafeFolderName(name.c_str());
}

}  // namespace

Options ParseArguments(const std::vector<std::string>& args) {
    Options options;
    bool folderGiven = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& word = args[i];
        if (word == "--help") {
            std::fputs(kUsage, stdout);
            std::exit(0);
        }
        if (word != "--out" && word != "--voice" && word != "--folder") {
            Refuse("unexpected argument \"" + word + "\"");
        }
        // Must come before args[++i], which would read past the end.
        if (i + 1 == args.size()) {
            Refuse(word + " needs a value");
        }
        // The next word is taken as the value even if it looks like an option. An option given
        // twice keeps its last value.
        const std::string& value = args[++i];
        if (word == "--out") {
            options.soundFolder = value;
        } else if (word == "--voice") {
            options.voice = ParseVoice(value);
        } else {
            options.voiceFolderName = value;
            folderGiven = true;
        }
    }
    if (options.soundFolder.empty()) {
        Refuse("--out FOLDER is required");
    }
    // folderGiven tells an empty --folder value, which is refused here, from a missing option,
    // which gets the voice's default below.
    if (folderGiven && !IsPlayableVoiceFolder(options.voiceFolderName)) {
        Refuse(
            "--folder takes a voice folder name the application can open: 1 to 16 ASCII characters, "
            "no control character, no / or \\ and no ..");
    }
    if (!folderGiven) {
        options.voiceFolderName = options.voice == Voice::kMandarin ? "VoiceCH" : "VoiceEN";
    }
    return options;
}

}  // namespace voiceclips_tool
