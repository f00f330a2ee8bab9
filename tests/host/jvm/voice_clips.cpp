/*
 * Sets up one voice in the runtime configuration and gathers what the host is asked to play, so
 * that it can be compared with the expected reminder leads. Each look at the plays empties the
 * host's record of calls, so two readers in a row do not see the same clips. SelectVoice needs
 * existing core data.
 */
#include "tests/host/jvm/voice_clips.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

#include "app/core/wendax_core_data.h"

namespace drive {

namespace {

// The play thread is done with a fix's clips once the host has heard none for this many polls,
// a millisecond apart.
constexpr int kQuietPolls = 10;

}  // namespace

void SelectVoice(int kind, int id) {
    SWendax_Config& config = g_pCoreData->m_SystemConfig.GetConfig();
    SWendaxCfg_Runtime& runtime = config.runtime;
    runtime.SetInt(SWendaxCfg_Runtime::kVoiceCount, 1);
    uint8_t* entry = runtime.bytes + SWendaxCfg_Runtime::kVoices;
    // Clearing the whole folder field first also ends the name: the copy brings the 7 characters
    // of VoiceCH without their terminator.
    std::memset(entry, 0, SWendaxCfg_Runtime::kVoiceFolderBytes);
    std::memcpy(entry, kVoiceFolder, sizeof(kVoiceFolder) - 1);
    // The entry is the folder field, then kind, then id 4 bytes further on.
    runtime.SetInt(SWendaxCfg_Runtime::kVoices + SWendaxCfg_Runtime::kVoiceFolderBytes, kind);
    runtime.SetInt(SWendaxCfg_Runtime::kVoices + SWendaxCfg_Runtime::kVoiceFolderBytes + 4, id);
    // The selection is a single byte, so an id above 255 would no longer match the entry.
    config.option.SetByte(SWendaxCfg_Option::kSelectedVoice, static_cast<uint8_t>(id));
}

std::vector<std::string> TakePlays(jvmtest::JvmHost& host, const char* method) {
    // The space keeps PlaySound from also matching PlaySoundBlock; a call recorded without
    // arguments does not match either.
    const std::string prefix = std::string(method) + " ";
    std::vector<std::string> paths;
    for (const std::string& call : host.TakeHostCalls()) {
        if (call.compare(0, prefix.size(), prefix) == 0) {
            paths.push_back(call.substr(prefix.size()));
        }
    }
    return paths;
}

std::vector<std::string> SettledClipPaths(jvmtest::JvmHost& host) {
    std::vector<std::string> paths;
    // A clip sets the count back to 0, so the loop ends after ten empty polls in a row. Other host
    // calls taken meanwhile are dropped and do not prolong the wait.
    for (int quiet = 0; quiet < kQuietPolls;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::vector<std::string> taken = TakePlays(host, "PlaySoundBlock");
        quiet = taken.empty() ? quiet + 1 : 0;
        paths.insert(paths.end(), taken.begin(), taken.end());
    }
    return paths;
}

std::string Joined(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words) {
        text += (text.empty() ? "" : " ") + word;
    }
    return text;
}

bool StartsWith(const std::vector<std::string>& clips, const std::vector<std::string>& lead) {
    // The size is checked first because std::equal reads as many clips as lead has words.
    return clips.size() >= lead.size() && std::equal(lead.begin(), lead.end(), clips.begin());
}

const std::vector<ReminderLead>& ReminderLeads() {
    // The distance ranges leave gaps between them: 400 m or 200 m to the turn belongs to no
    // reminder.
    static const std::vector<ReminderLead> leads = {
        {0, {"A_FIXFOR"}, 450, 549},
        {1, {"A_FOR", "D_300", "A_AFTER"}, 250, 349},
        {2, {"A_AHEAD", "S_INTERSECTION", "A_PLEASE"}, 20, 139},
    };
    return leads;
}

}  // namespace drive
