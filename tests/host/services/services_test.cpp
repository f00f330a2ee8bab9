// The position and speech service programs, run for real and reached through the library's
// clients.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "host/socket_clients.h"
#include "platform/services/speech/pinyin_phrases.h"
#include "platform/services/speech/unihan_readings.h"
#include "tests/fixtures/required.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"
#include "tests/host/services/installed_speaker.h"
#include "tests/host/services/wav_samples.h"

extern char** environ;

namespace {

using Bytes = std::vector<unsigned char>;

// One run of a program, ended with SIGTERM when the test ends.
class ServiceProcess {
public:
    explicit ServiceProcess(std::vector<std::string> args, const std::vector<std::string>& extraEnv = {}) {
        std::vector<std::string> env(extraEnv);
        for (char** e = environ; *e; ++e) {
            env.push_back(*e);
        }
        std::vector<char*> argv = Pointers(args);
        std::vector<char*> envp = Pointers(env);
        if (posix_spawn(&m_pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) {
            m_pid = -1;
        }
    }
    ~ServiceProcess() {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
    }
    // Waits for the program to end by itself; its exit status, or -1.
    int ExitStatus() {
        int status = 0;
        pid_t ended = waitpid(m_pid, &status, 0);
        m_pid = -1;
        return ended > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    static std::vector<char*> Pointers(std::vector<std::string>& strings) {
        std::vector<char*> out;
        for (std::string& s : strings) {
            out.push_back(&s[0]);
        }
        out.push_back(nullptr);
        return out;
    }
    pid_t m_pid = -1;
};

std::string FolderOf(const fixtures::ScratchDir& scratch) {
    std::string folder = scratch.File("");
    folder.pop_back();
    return folder;
}

// Opens a client until the service listens (at most 3 s).
template <typename Client>
bool OpenWhenListening(Client& client, const std::string& dir, const char* name) {
    for (int i = 0; i < 150; ++i) {
        if (client.Open(dir.c_str(), name) == 1) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

// Polls the receiver until a complete message heads its buffer or the time runs out.
int WaitForMessage(CReceiveClient& receiver, int timeoutMs) {
    for (int waited = 0; waited < timeoutMs; waited += 10) {
        receiver.Receive();
        if (receiver.GetNextCommandID() != IPC_CMD_NONE) {
            return receiver.GetNextCommandID();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return IPC_CMD_NONE;
}

Bytes Location(int status, int latitude, unsigned int check) {
    Bytes message(kLocationMessageSize);
    IpcEncodeLocation({status, latitude, 121470000, 90, -99, 50, 5, check}, message.data());
    return message;
}

class PositionService : public ::testing::Test {
protected:
    void Start(const std::vector<std::string>& env = {}) {
        service.reset(new ServiceProcess({POSITION_SERVICE_EXE, dir + "/gps"}, env));
        ASSERT_TRUE(OpenWhenListening(sender, dir, "gps"));
        ASSERT_TRUE(OpenWhenListening(receiver, dir, "gps"));
    }
    // The next fix returned, as bytes; empty when none comes within the time.
    Bytes NextReturned(int timeoutMs = 2000) {
        Bytes record(kLocationMessageSize);
        if (WaitForMessage(receiver, timeoutMs) != IPC_CMD_LOCATION ||
            receiver.TakeNextCommand(record.data(), kLocationMessageSize) != IPC_CMD_LOCATION) {
            return Bytes();
        }
        return record;
    }

    fixtures::ScratchDir scratch;
    std::string dir = FolderOf(scratch);
    std::unique_ptr<ServiceProcess> service;
    CSendClient sender;
    CReceiveClient receiver;
};

TEST_F(PositionService, ReturnsEveryFixUnchangedIncludingExternalCommands) {
    Start();
    for (int status : {'A', 'V', 'F'}) {
        const Bytes fix = Location(status, 31230000 + status, IpcPeerCheckWord());
        ASSERT_EQ(40, sender.Send(fix.data()));
        EXPECT_EQ(fix, NextReturned()) << static_cast<char>(status);
    }
}

TEST_F(PositionService, CheckWordIsASettingSharedThroughTheEnvironment) {
    const unsigned int word = 0x1234ABCD;
    Start({"NAVCORE_PEER_CHECK_WORD=0x1234ABCD"});
    const unsigned int libraryWord = IpcPeerCheckWord();
    ASSERT_NE(word, libraryWord);
    ASSERT_EQ(40, sender.Send(Location('A', 1, libraryWord).data()));  // not the service's word: dropped
    IpcSetPeerCheckWord(word);
    const Bytes fix = Location('A', 2, IpcPeerCheckWord());
    ASSERT_EQ(40, sender.Send(fix.data()));
    EXPECT_EQ(fix, NextReturned());
    IpcSetPeerCheckWord(libraryWord);
}

TEST_F(PositionService, PeersOfAnotherUserAreNotServed) {
    REQUIRE_PRESENT(geteuid() == 0 ? "" : "root rights, to connect as another user");
    ASSERT_EQ(0, chmod(dir.c_str(), 0777));
    Start();
    ASSERT_EQ(0, chmod((dir + "/gps").c_str(), 0777));
    pid_t child = fork();
    if (child == 0) {
        if (setuid(65534) != 0) {
            _exit(1);
        }
        IpcSetTrustedPeerUid(0);  // this client accepts the root service; the service must refuse it
        // The service may refuse before or after the hello arrives, so whether the stranger's open
        // succeeds is a race; what counts is that nothing it sends is served.
        CSendClient stranger;
        stranger.Open(dir.c_str(), "gps");
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        stranger.Send(Location('F', 666, IpcPeerCheckWord()).data());
        _exit(0);
    }
    int status = -1;
    ASSERT_EQ(child, waitpid(child, &status, 0));
    EXPECT_EQ(0, WEXITSTATUS(status));
    EXPECT_TRUE(NextReturned(500).empty());
    const Bytes own = Location('A', 7, IpcPeerCheckWord());
    ASSERT_EQ(40, sender.Send(own.data()));
    EXPECT_EQ(own, NextReturned());
}

class SpeechService : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_SPEAKER();
        service.reset(new ServiceProcess({SPEECH_SERVICE_EXE, dir + "/tts", sounds}));
        ASSERT_TRUE(OpenWhenListening(sender, dir, "tts"));
        ASSERT_TRUE(OpenWhenListening(receiver, dir, "tts"));
        receiver.SetSoundFolder(sounds.c_str());
    }

    // The sound file the service answers the sentence with; its path in wavPath.
    services_tests::WavSamples Spoken(const std::u16string& text, std::string* wavPath) {
        fixtures::WideText sentence(std::vector<unsigned short>(text.begin(), text.end()));
        unsigned char request[kSpeechMessageSize];
        IpcEncodeSpeech(IPC_CMD_SPEECH_REQUEST, sentence, request);
        EXPECT_EQ(520, sender.Send(request));
        unsigned char reply[kSpeechMessageSize];
        unsigned short path[kSpeechTextUnits];
        if (WaitForMessage(receiver, 15000) != IPC_CMD_SPEECH_REPLY ||
            receiver.TakeNextCommand(reply, sizeof(reply)) != IPC_CMD_SPEECH_REPLY ||
            !IpcDecodeSpeech(reply, sizeof(reply), path)) {
            ADD_FAILURE() << "no speech reply";
            return services_tests::WavSamples();
        }
        *wavPath = fixtures::Narrow(path);
        return services_tests::ReadWavSamples(fixtures::ScratchDir::Read(*wavPath));
    }

    fixtures::ScratchDir scratch;
    std::string dir = FolderOf(scratch);
    std::string sounds = dir + "/sounds";
    std::unique_ptr<ServiceProcess> service;
    CSendClient sender;
    CTTSReceiveClient receiver;
};

TEST_F(SpeechService, AnswersARequestWithASpokenWavFileInItsSoundFolder) {
    // "前方300米右转" (turn right in 300 m); a leading '-' must not reach espeak-ng as an option.
    std::string wav;
    const services_tests::WavSamples spoken = Spoken(u"-前方300米右转", &wav);
    ASSERT_TRUE(spoken.valid) << wav;
    EXPECT_TRUE(receiver.IsTrustedSoundFile(wav.c_str())) << wav;
    // The sentence beside its sound, for a host that keeps the sounds.
    EXPECT_EQ(fixtures::ScratchDir::Read(wav.substr(0, wav.size() - 4) + ".txt"), "-前方300米右转\n");
    // Seven syllables take well over half a second; speech peaks far above a silent file's zero.
    EXPECT_GT(spoken.samples.size(), spoken.sampleRate / 2);
    EXPECT_GT(services_tests::PeakAmplitude(spoken.samples), 2000);
}

TEST_F(SpeechService, SpeaksALatinRoadNameAsAWordNotLetterByLetter) {
    // Spelled, the twelve letters alone would take well over three seconds.
    std::string wav;
    const services_tests::WavSamples spoken = Spoken(u"进入Adlerkreisel", &wav);
    ASSERT_TRUE(spoken.valid) << wav;
    const double seconds = static_cast<double>(spoken.samples.size()) / spoken.sampleRate;
    EXPECT_GT(seconds, 0.8);
    EXPECT_LT(seconds, 2.5);
    EXPECT_GT(services_tests::PeakAmplitude(spoken.samples), 2000);
}

TEST(ServicePrograms, WrongCommandLineIsRefused) {
    const std::vector<std::string> commands[] = {
        {POSITION_SERVICE_EXE}, {POSITION_SERVICE_EXE, "/tmp/a", "extra"}, {SPEECH_SERVICE_EXE, "/tmp/a"}};
    for (const auto& command : commands) {
        ServiceProcess run(command);
        EXPECT_EQ(2, run.ExitStatus()) << command.size();
    }
}

}  // namespace
