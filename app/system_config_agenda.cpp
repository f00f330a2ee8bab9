/*
 * Gives typed access to settings that are held as raw bytes in the blocks of m_Config. Setters
 * encode text, integers and single bytes at fixed offsets, and getters decode them from there on
 * each call, so no second copy can fall out of step. The UI sets and voices are fixed-size records
 * in the runtime block, while the selected ones are single bytes in the option block. List counts
 * are limited to the capacity before use.
 */
#include "app/system_config_agenda.h"

#include <algorithm>

namespace {

// A stored 12 gives 8 and a stored -3 gives 0, so the result can bound a loop over the records
// whatever the block holds.
int ListCount(const SWendaxCfg_Runtime& runtime, unsigned offset) {
    return std::clamp(runtime.Int(offset), 0, static_cast<int>(SWendaxCfg_Runtime::kListCapacity));
}

}  // namespace

void CSystemConfigAgenda::SetMapFolder(const unsigned short* folder) {
    // SetText clears the whole field first, so no tail of a longer old folder remains. It keeps at
    // most 259 units, and null leaves the field empty.
    m_Config.general.SetText(SWendaxCfg_General::kMapFolder, SWendaxCfg_General::kMapFolderUnits, folder);
}

void CSystemConfigAgenda::GetMapFolder(unsigned short* out) const {
    // GetText writes all 260 units however short the folder is, so out must have room for them.
    m_Config.general.GetText(SWendaxCfg_General::kMapFolder, SWendaxCfg_General::kMapFolderUnits, out);
}

void CSystemConfigAgenda::SetMapPrefix(const unsigned short* prefix) {
    m_Config.general.SetText(SWendaxCfg_General::kMapPrefix, SWendaxCfg_General::kMapPrefixUnits, prefix);
}

void CSystemConfigAgenda::GetMapPrefix(unsigned short* out) const {
    m_Config.general.GetText(SWendaxCfg_General::kMapPrefix, SWendaxCfg_General::kMapPrefixUnits, out);
}

tagPOINT CSystemConfigAgenda::GetGisPoint() const {
    return tagPOINT{m_Config.general.Int(SWendaxCfg_General::kBrowseCentreX),
                    m_Config.general.Int(SWendaxCfg_General::kBrowseCentreY)};
}

void CSystemConfigAgenda::SetGisPoint(tagPOINT point) {
    m_Config.general.SetInt(SWendaxCfg_General::kBrowseCentreX, point.x);
    m_Config.general.SetInt(SWendaxCfg_General::kBrowseCentreY, point.y);
}

int CSystemConfigAgenda::GetUISetCount() const {
    return ListCount(m_Config.runtime, SWendaxCfg_Runtime::kUISetCount);
}

int CSystemConfigAgenda::GetSelectedUISet() const {
    return m_Config.option.Byte(SWendaxCfg_Option::kSelectedUISet);
}

void CSystemConfigAgenda::SetSelectedUISet(int index) {
    // One byte is stored, so only indexes from 0 to 255 read back unchanged.
    m_Config.option.SetByte(SWendaxCfg_Option::kSelectedUISet, static_cast<uint8_t>(index));
}

void CSystemConfigAgenda::GetUISetName(int index, char* out, unsigned size) const {
    if (size == 0) {
        return;
    }
    out[0] = 0;
    if (index < 0 || index >= GetUISetCount()) {
        return;
    }
    // The 4 skips the u32 at the head of the record: the name of set 2 begins at 140 + 2 * 52 + 4
    // = 248.
    const uint8_t* name =
        m_Config.runtime.bytes + SWendaxCfg_Runtime::kUISets + index * SWendaxCfg_Runtime::kUISetBytes + 4;
    unsigned n = 0;
    // A name may fill its 48 bytes without a zero, so the field width ends the copy too. A size of
    // 5 gives at most four characters and the zero.
    while (n + 1 < size && n < SWendaxCfg_Runtime::kUISetNameBytes && name[n]) {
        out[n] = static_cast<char>(name[n]);
        ++n;
    }
    out[n] = 0;
}

int CSystemConfigAgenda::GetVoiceCount() const {
    return ListCount(m_Config.runtime, SWendaxCfg_Runtime::kVoiceCount);
}

SWendaxVoiceEntry CSystemConfigAgenda::GetVoice(int index) const {
    SWendaxVoiceEntry entry{};
    // The limit is the capacity, not GetVoiceCount, so a slot past the count returns the bytes it
    // holds.
    if (index < 0 || index >= static_cast<int>(SWendaxCfg_Runtime::kListCapacity)) {
        return entry;
    }
    unsigned at = SWendaxCfg_Runtime::kVoices + index * SWendaxCfg_Runtime::kVoiceBytes;
    // The folder has 17 characters and 16 are copied, so the zero set above ends even a full name.
    std::memcpy(entry.folder, m_Config.runtime.bytes + at, SWendaxCfg_Runtime::kVoiceFolderBytes);
    entry.kind = m_Config.runtime.Int(at + SWendaxCfg_Runtime::kVoiceFolderBytes);
    entry.voiceId = m_Config.runtime.Int(at + SWendaxCfg_Runtime::kVoiceFolderBytes + 4);
    return entry;
}

int CSystemConfigAgenda::GetSelectedVoiceId() const {
    return m_Config.option.Byte(SWendaxCfg_Option::kSelectedVoice);
}

int CSystemConfigAgenda::LoadFromFile(const unsigned short* /*path*/) {
    return 0;
}

int CSystemConfigAgenda::SaveConfig(const unsigned short* /*path*/) {
    return 0;
}

int CSystemConfigAgenda::ServiceUpdate(const void* /*except*/) {
    return 1020;
}
