// speech_service <socket-path> <sound-folder>
// The speech service stand-in: speaks the sentence of every speech request into a WAV file of
// the sound folder with espeak-ng (Mandarin voice) and answers with a speech reply naming that
// file. The files are reused in a ring of kSoundFiles names, so the folder does not grow.
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "host/local_socket.h"
#include "platform/services/service_host.h"
#include "platform/unicode/convert_utf.h"

extern char** environ;

namespace {

constexpr unsigned int kSoundFiles = 16;
constexpr char kSpeaker[] = "espeak-ng";
constexpr char kVoice[] = "cmn";

// The sentence as UTF-8, up to the first unit that is not valid UTF-16.
std::string SentenceText(const unsigned short* units) {
    const UTF16* end = units;
    while (*end) {
        ++end;
    }
    std::string text(3 * static_cast<size_t>(end - units), '\0');
    const UTF16* source = units;
    UTF8* target = reinterpret_cast<UTF8*>(&text[0]);
    ConvertUTF16toUTF8(&source, end, &target, target + text.size(), strictConversion);
    text.resize(static_cast<size_t>(target - reinterpret_cast<UTF8*>(&text[0])));
    return text;
}

// Runs espeak-ng on an argument vector (no shell reads the sentence); true when it wrote the file.
bool Speak(const std::string& sentence, const std::string& wavPath) {
    const char* argv[] = {kSpeaker, "-v", kVoice, "-w", wavPath.c_str(), "--", sentence.c_str(), nullptr};
    pid_t child;
    if (posix_spawnp(&child, kSpeaker, nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) {
        perror(kSpeaker);
        return false;
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return false;
    }
    struct stat info;
    return stat(wavPath.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// The speech reply naming wavPath; false when the path does not fit the text field.
bool MakeReply(const std::string& wavPath, unsigned char reply[kSpeechMessageSize]) {
    UTF16 units[kSpeechTextUnits] = {};
    const UTF8* source = reinterpret_cast<const UTF8*>(wavPath.data());
    UTF16* target = units;
    if (ConvertUTF8toUTF16(&source, source + wavPath.size(), &target, units + kSpeechTextUnits - 1,
                           strictConversion) != conversionOK) {
        return false;
    }
    IpcEncodeSpeech(IPC_CMD_SPEECH_REPLY, units, reply);
    return true;
}

class CSpeaker {
public:
    CSpeaker(CServiceHost& host, std::string folder) : m_host(host), m_folder(std::move(folder)) {}

    void Answer(const unsigned char* message, unsigned int size) {
        unsigned short sentence[kSpeechTextUnits];
        if (IpcMessageId(message) != IPC_CMD_SPEECH_REQUEST || !IpcDecodeSpeech(message, size, sentence)) {
            return;
        }
        std::string wavPath = m_folder + "/speech-" + std::to_string(m_next++ % kSoundFiles) + ".wav";
        unsigned char reply[kSpeechMessageSize];
        if (Speak(SentenceText(sentence), wavPath) && MakeReply(wavPath, reply)) {
            m_host.Reply(reply, sizeof(reply));
        }
    }

private:
    CServiceHost& m_host;
    std::string m_folder;
    unsigned int m_next = 0;
};

// The sound folder as an absolute path, made when it is missing; "" when that fails.
std::string PrepareFolder(const char* folder) {
    mkdir(folder, 0700);
    char resolved[PATH_MAX];
    if (!realpath(folder, resolved)) {
        perror(folder);
        return std::string();
    }
    return resolved;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        return ServiceUsage("speech_service <socket-path> <sound-folder>");
    }
    std::string folder = PrepareFolder(argv[2]);
    CServiceHost host;
    if (folder.empty() || !host.Listen(argv[1])) {
        return 1;
    }
    CSpeaker speaker(host, folder);
    return host.Run(
        [&speaker](const unsigned char* message, unsigned int size) { speaker.Answer(message, size); });
}
