// The voiceclips program run as a program: its command line and exit statuses, and a sound folder
// with every clip of the clip table as a playable, non-silent WAV file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/services/speech/pinyin_phrases.h"
#include "platform/services/speech/unihan_readings.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/host/services/installed_speaker.h"
#include "tests/host/services/wav_samples.h"
#include "tests/service/program_runner.h"
#include "voice/clip_table.h"

namespace {

using service_tests::ProgramResult;
using service_tests::RunProgram;
using services_tests::PeakAmplitude;
using services_tests::ReadWavSamples;
using services_tests::WavSamples;

// Well above the noise floor of a silent file, well below what speech or a tone reaches.
constexpr int kAudiblePeak = 2000;

ProgramResult RunTool(const std::vector<std::string>& args) {
    return RunProgram(VOICECLIPS_TOOL_PATH, args);
}

WavSamples ReadClip(const std::string& path) {
    return ReadWavSamples(fixtures::ScratchDir::Read(path));
}

// Every clip of the clip table: the prompt clips in voiceFolder, the system sounds in soundFolder,
// each a mono WAV that is not silent; nothing staged is left behind.
void ExpectWholeClipSet(const std::string& soundFolder, const std::string& voiceFolder) {
    std::vector<std::string> paths;
    for (int i = 0; i < kPromptClipCount; ++i) {
        paths.push_back(voiceFolder + "/" + GetPlaySoundFileName(i));
    }
    for (int n = 0; n < kSystemSoundCount; ++n) {
        paths.push_back(soundFolder + "/" + GetSystemSoundFileName(n));
    }
    ASSERT_EQ(178u, paths.size());
    for (const std::string& path : paths) {
        const WavSamples wav = ReadClip(path);
        ASSERT_TRUE(wav.valid) << path;
        EXPECT_GT(wav.samples.size(), wav.sampleRate / 50) << path;  // 20 ms at least
        EXPECT_GT(PeakAmplitude(wav.samples), kAudiblePeak) << path;
    }
    size_t files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(soundFolder)) {
        EXPECT_NE(".part", entry.path().extension()) << entry.path();
        files += entry.is_regular_file() ? 1 : 0;
    }
    EXPECT_EQ(178u, files);
}

TEST(VoiceclipsTool, HelpAndBadCommandLines) {
    const ProgramResult help = RunTool({"--help"});
    EXPECT_EQ(0, help.exitStatus);
    EXPECT_NE(std::string::npos, help.out.find("usage: voiceclips --out FOLDER")) << help.out;
    const std::vector<std::string> refused[] = {
        {},
        {"--out"},
        {"--voice", "klingon", "--out", "/tmp/x"},
        {"--out", "/tmp/x", "--folder", "../up"},
        {"--out", "/tmp/x", "extra"},
    };
    for (const auto& args : refused) {
        const ProgramResult run = RunTool(args);
        EXPECT_EQ(2, run.exitStatus) << run.err;
        EXPECT_EQ(0u, run.err.find("voiceclips: ")) << run.err;
        EXPECT_NE(std::string::npos, run.err.find("usage:")) << run.err;
    }
}

// A failure is one line on standard error and status 1.
void ExpectOneLineFailure(const ProgramResult& run, const std::string& start) {
    EXPECT_EQ(1, run.exitStatus) << run.err;
    EXPECT_EQ(0u, run.err.find("voiceclips: " + start)) << run.err;
    EXPECT_EQ(run.err.size() - 1, run.err.find('\n')) << run.err;
}

TEST(VoiceclipsTool, FolderThatCannotBeMadeFails) {
    fixtures::ScratchDir scratch;
    const std::string file = scratch.Write("plain-file", "x");
    ExpectOneLineFailure(RunTool({"--out", file + "/Sounds"}), "cannot make folder");
}

TEST(VoiceclipsTool, MissingSpeakerFailsAndLeavesNoStagedFile) {
    fixtures::ScratchDir scratch;
    const std::string sounds = scratch.File("Sounds");
    const std::string path = getenv("PATH") ? getenv("PATH") : "";
    setenv("PATH", scratch.File("no-programs-here").c_str(), 1);
    const ProgramResult run = RunTool({"--voice", "english", "--out", sounds});
    setenv("PATH", path.c_str(), 1);
    ExpectOneLineFailure(run, "espeak-ng could not speak into " + sounds + "/VoiceEN/A_AHEAD.pav");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sounds)) {
        EXPECT_NE(".part", entry.path().extension()) << entry.path();
    }
}

TEST(VoiceclipsTool, WritesTheMandarinSetAndTheSystemTones) {
    REQUIRE_SPEAKER();
    fixtures::ScratchDir scratch;
    const std::string sounds = scratch.File("Sounds");
    const ProgramResult run = RunTool({"--out", sounds});
    ASSERT_EQ(0, run.exitStatus) << run.err;
    EXPECT_NE(std::string::npos, run.out.find("[178/178] ")) << run.out;
    ExpectWholeClipSet(sounds, sounds + "/VoiceCH");

    // Beep2 is a 1000 Hz tone of 200 ms: about 2 × 1000 × 0.2 sign changes.
    const WavSamples beep = ReadClip(sounds + "/Beep2.pav");
    ASSERT_TRUE(beep.valid);
    EXPECT_NEAR(0.2, static_cast<double>(beep.samples.size()) / beep.sampleRate, 0.001);
    int signChanges = 0;
    for (size_t i = 1; i < beep.samples.size(); ++i) {
        signChanges += (beep.samples[i - 1] < 0) != (beep.samples[i] < 0) ? 1 : 0;
    }
    EXPECT_NEAR(400, signChanges, 4);
}

TEST(VoiceclipsTool, WritesTheEnglishSetIntoTheNamedFolder) {
    REQUIRE_SPEAKER();
    fixtures::ScratchDir scratch;
    const std::string sounds = scratch.File("Sounds");
    const ProgramResult run = RunTool({"--voice", "english", "--folder", "English", "--out", sounds});
    ASSERT_EQ(0, run.exitStatus) << run.err;
    ExpectWholeClipSet(sounds, sounds + "/English");
}

}  // namespace
