#pragma once
// What the drives through the Java host hear of the voice: the configuration's voice table set to
// one voice, the host's sound calls of a method, the clips the play thread hands the host after a
// fix (clip names without folder and extension), and the leads of an ordinary turn's three
// reminders with the distances to the turn at which route following asks for them.
#include <string>
#include <vector>

#include "tests/host/jvm/jvm_host.h"

namespace drive {

constexpr char kVoiceFolder[] = "VoiceCH";
constexpr int kMandarinClips = 1;
constexpr int kSpeechService = 4;

// The configuration's voice table holds one voice of kind, with its clips in kVoiceFolder, and
// selects it; the core data makes its player at the next prompt.
void SelectVoice(int kind, int id);
// The arguments of the host calls of method since the last take (other calls are dropped).
std::vector<std::string> TakePlays(jvmtest::JvmHost& host, const char* method);
// The clips the play thread hands the host after a fix: it plays them one after the other as the
// host returns, so they are all there once it has been quiet for a while.
std::vector<std::string> SettledClipPaths(jvmtest::JvmHost& host);

std::string Joined(const std::vector<std::string>& words);
bool StartsWith(const std::vector<std::string>& clips, const std::vector<std::string>& lead);

struct ReminderLead {
    int order;  // first (far) 0, second (near) 1, last (at the turn) 2
    std::vector<std::string> clips;
    double from;  // metres to the turn
    double to;
};
const std::vector<ReminderLead>& ReminderLeads();

}  // namespace drive
