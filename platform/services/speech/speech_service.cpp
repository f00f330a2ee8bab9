// speech_service <socket-path> <sound-folder>
// The speech service stand-in: speaks the sentence of every speech request into a WAV file of
// the sound folder with espeak-ng and answers with a speech reply naming that file. espeak-ng says
// Mandarin well only from tone-numbered pinyin, so the sentence is turned into pinyin first with the
// phrase and character readings loaded once at start; its Latin-script words are spoken by the
// voice of Latin script. The files are reused in a ring of kSoundFiles names, so
// the folder does not grow.
#include <sys/stat.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "host/local_socket.h"
#include "platform/services/service_host.h"
#include "platform/services/speech/espeak_speaker.h"
#include "platform/services/speech/pinyin_sentence.h"
#include "platform/unicode/convert_utf.h"

namespace {

constexpr unsigned int kSoundFiles = 16;

// The number of units of the sentence before its terminator (at most kSpeechTextUnits).
size_t SentenceLength(const unsigned short* units) {
    size_t length = 0;
    while (length < kSpeechTextUnits && units[length]) {
        ++length;
    }
    return length;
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
    CSpeaker(CServiceHost& host, std::string folder, const SPinyinTables& readings)
        : m_host(host), m_folder(std::move(folder)), m_readings(readings) {}

    void Answer(const unsigned char* message, unsigned int size) {
        unsigned short sentence[kSpeechTextUnits];
        if (IpcMessageId(message) != IPC_CMD_SPEECH_REQUEST || !IpcDecodeSpeech(message, size, sentence)) {
            return;
        }
        std::string wavPath = m_folder + "/speech-" + std::to_string(m_next++ % kSoundFiles) + ".wav";
        unsigned char reply[kSpeechMessageSize];
        const SpokenSentence spoken = SpokenSentenceOfUtf16(sentence, SentenceLength(sentence), m_readings);
        if (!SpeakSentenceToWav(spoken, wavPath)) {
            std::fprintf(stderr, "speech_service: espeak-ng could not speak into %s\n", wavPath.c_str());
        } else if (MakeReply(wavPath, reply)) {
            m_host.Reply(reply, sizeof(reply));
        }
    }

private:
    CServiceHost& m_host;
    std::string m_folder;
    const SPinyinTables& m_readings;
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
    // Read while the first connections already wait in the socket's backlog.
    SPinyinTables readings;
    std::string error;
    if (!ReadPinyinTables(&readings, &error)) {
        std::fprintf(stderr, "speech_service: %s\n", error.c_str());
        return 1;
    }
    CSpeaker speaker(host, folder, readings);
    return host.Run(
        [&speaker](const unsigned char* message, unsigned int size) { speaker.Answer(message, size); });
}
