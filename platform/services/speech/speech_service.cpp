// speech_service <socket-path> <sound-folder>
// The speech service stand-in: speaks the sentence of every speech request into a WAV file of
// the sound folder with espeak-ng and answers with a speech reply naming that file. espeak-ng says
// Mandarin well only from tone-numbered pinyin, so the sentence is turned into pinyin first with the
// phrase and character readings loaded once at start; its Latin-script words are spoken by the
// voice of Latin script. Beside each sound file (speech-N.wav) the sentence is written in UTF-8
// (speech-N.txt), so that a host keeping the sounds can tell what each one says. The files are
// reused in a ring of kSoundFiles names, so the folder does not grow.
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

// Writes the sentence in UTF-8 with a line end into path; false when it cannot, and then no file
// of an earlier sentence is left there.
bool WriteSentenceText(const unsigned short* units, size_t length, const std::string& path) {
    std::remove(path.c_str());
    std::string text(length * 3 + 1, '\0');
    const UTF16* source = units;
    UTF8* target = reinterpret_cast<UTF8*>(&text[0]);
    if (ConvertUTF16toUTF8(&source, source + length, &target, target + text.size() - 1, strictConversion) !=
        conversionOK) {
        return false;
    }
    text.resize(static_cast<size_t>(target - reinterpret_cast<UTF8*>(&text[0])));
    text += '\n';
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        return false;
    }
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    return std::fclose(file) == 0 && written;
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
        const std::string name = m_folder + "/speech-" + std::to_string(m_next++ % kSoundFiles);
        const std::string wavPath = name + ".wav";
        unsigned char reply[kSpeechMessageSize];
        const size_t length = SentenceLength(sentence);
        const SpokenSentence spoken = SpokenSentenceOfUtf16(sentence, length, m_readings);
        if (!WriteSentenceText(sentence, length, name + ".txt")) {
            std::fprintf(stderr, "speech_service: cannot write %s.txt\n", name.c_str());
        }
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
