/*
 * Keeps the configuration record and its key store in memory, gives bounded access to single
 * fields, and carries both to and from disk. A load takes the binary blocks first, then the key
 * file, then lays the keys over the record, so a key wins where both hold a field. A save runs the
 * other way: the record's values go into the keys before either file is encoded. The setters
 * change memory only; saving and announcing through ServiceUpdate are separate calls for the
 * caller to make.
 */
#include "app/settings/system_config_agenda.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "app/core/folder_name.h"
#include "app/settings/config_file_pair.h"
#include "app/settings/config_service_note.h"
#include "app/settings/system_config_file.h"
#include "foundation/gf_read_write.h"
#include "foundation/text_convert.h"

SWendax_Config* CSystemConfigAgenda::m_pConfig = nullptr;
CKuWrapperFile* CSystemConfigAgenda::m_pSysParamFile = nullptr;

namespace {

// Keeps a count within the eight records a runtime list has room for, so a loop over it stays
// inside the block: 12 reads as 8 and -1 as 0.
int ListCount(const SWendaxCfg_Runtime& runtime, unsigned offset) {
    return std::clamp(runtime.Int(offset), 0, static_cast<int>(SWendaxCfg_Runtime::kListCapacity));
}

// An empty path names no file: its key file and the files of a save would land in the working
// directory.
bool NamesAFile(const unsigned short* path) {
    return path && path[0];
}

// Leaves the stream at its end, so it may run only after the blocks were read. A failed seek or an
// ftell of -1 counts as no bytes.
bool HoldsBytes(FILE* stream) {
    return std::fseek(stream, 0, SEEK_END) == 0 && std::ftell(stream) > 0;
}

// A file that holds bytes but no configuration this version reads (cut short, damaged, another
// version's) is kept beside itself as path + ".bak", so that the next save does not replace the
// only copy of what it held.
void KeepDamagedFileAside(const unsigned short* path) {
    CGFReadWrite::CopyFile(path, PathWithSuffix(path, ".bak").data());
}

}  // namespace

CSystemConfigAgenda::CSystemConfigAgenda() {
    m_pConfig = &m_Config;
    m_pSysParamFile = &m_SysParamFile;
}

CSystemConfigAgenda::~CSystemConfigAgenda() {
    // An agenda built later has taken the statics over; destroying this one then leaves them
    // pointing at the later one.
    if (m_pConfig == &m_Config) {
        m_pConfig = nullptr;
        m_pSysParamFile = nullptr;
    }
}

void CSystemConfigAgenda::SetMapFolder(const unsigned short* folder) {
    m_Config.general.SetText(SWendaxCfg_General::kMapFolder, SWendaxCfg_General::kMapFolderUnits, folder);
}

void CSystemConfigAgenda::GetMapFolder(unsigned short* out) const {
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

int CSystemConfigAgenda::GetScale() const {
    return m_Config.general.Byte(SWendaxCfg_General::kBrowseScale);
}

// Only the low eight bits are stored: 256 becomes 0.
void CSystemConfigAgenda::SetScale(int scale) {
    m_Config.general.SetByte(SWendaxCfg_General::kBrowseScale, static_cast<uint8_t>(scale));
}

void CSystemConfigAgenda::SetOptionHintBeforeRouting(uint32_t value) {
    if (value != m_HintBeforeRouting) {
        m_Changed = 1;
    }
    m_HintBeforeRouting = value;
}

int CSystemConfigAgenda::GetUISetCount() const {
    return ListCount(m_Config.runtime, SWendaxCfg_Runtime::kUISetCount);
}

int CSystemConfigAgenda::GetSelectedUISet() const {
    return m_Config.option.Byte(SWendaxCfg_Option::kSelectedUISet);
}

void CSystemConfigAgenda::SetSelectedUISet(int index) {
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
    // The name follows the u32 at the head of its record: set 2 has it at 140 + 2 * 52 + 4 = 248.
    const uint8_t* name =
        m_Config.runtime.bytes + SWendaxCfg_Runtime::kUISets + index * SWendaxCfg_Runtime::kUISetBytes + 4;
    unsigned n = 0;
    // Leaves room for the terminator and stops after 48 stored bytes or at a zero. A name that
    // fills all 48 bytes has no zero of its own in the record.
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
    // Tested against the capacity, not GetVoiceCount: an index past the count but below eight
    // answers whatever that record holds, any other bad index an all-zero entry.
    if (index < 0 || index >= static_cast<int>(SWendaxCfg_Runtime::kListCapacity)) {
        return entry;
    }
    unsigned at = SWendaxCfg_Runtime::kVoices + index * SWendaxCfg_Runtime::kVoiceBytes;
    // Copies 16 bytes into a folder of 17, whose last byte stays zero. For voice 1 the folder
    // starts at 584, the kind at 600 and the id at 604.
    std::memcpy(entry.folder, m_Config.runtime.bytes + at, SWendaxCfg_Runtime::kVoiceFolderBytes);
    entry.kind = m_Config.runtime.Int(at + SWendaxCfg_Runtime::kVoiceFolderBytes);
    entry.voiceId = m_Config.runtime.Int(at + SWendaxCfg_Runtime::kVoiceFolderBytes + 4);
    return entry;
}

int CSystemConfigAgenda::GetSelectedVoiceId() const {
    return m_Config.option.Byte(SWendaxCfg_Option::kSelectedVoice);
}

int CSystemConfigAgenda::LoadFromFile(const unsigned short* path) {
    char narrowPath[kNarrowPathCapacity];
    // A save of the pair that was cut short is settled first, so both files load as one save.
    FILE* stream = NamesAFile(path) && MNarrowPath(path, narrowPath, sizeof(narrowPath)) &&
                           SettleConfigFilePair(narrowPath)
                       ? CGFReadWrite::OpenFile(narrowPath, "rb")
                       : nullptr;
    if (!stream) {
        return 0;
    }
    const int applied = ReadMapSafeFile(stream);
    const bool damaged = !applied && HoldsBytes(stream);
    CGFReadWrite::CloseFile(stream);
    if (damaged) {
        KeepDamagedFileAside(path);
    }
    m_SysParamFile.Read(PathWithSuffix(path, ".kua").data());
    // Runs even when the blocks were not applied, so the keys can change the record although the
    // answer is 0. A key the store lacks leaves its field alone.
    ReadSetting();
    return applied;
}

int CSystemConfigAgenda::ReadFile(FILE* stream) {
    return ReadConfigFile(stream, &m_Config);
}

int CSystemConfigAgenda::ReadMapSafeFile(FILE* stream) {
    unsigned short before[SWendaxCfg_General::kMapPrefixUnits];
    unsigned short loaded[SWendaxCfg_General::kMapPrefixUnits];
    // Taken first because ReadFile overwrites the prefix along with the other general fields. When
    // only the prefix is refused, the rest of the load stands.
    GetMapPrefix(before);
    const int applied = ReadFile(stream);
    GetMapPrefix(loaded);
    if (!IsPlainFileNamePrefix(loaded)) {
        SetMapPrefix(before);
    }
    return applied;
}

int CSystemConfigAgenda::WriteFile(FILE* stream) const {
    const std::vector<unsigned char> bytes = EncodeConfigFile(m_Config);
    return std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size() ? 1 : 0;
}

int CSystemConfigAgenda::SaveToFile(const unsigned short* path) {
    if (!NamesAFile(path)) {
        return 0;
    }
    const std::vector<unsigned short> keyFilePath = PathWithSuffix(path, ".kua");
    // A store never loaded (no file existed yet) is opened at the key file, so the keys are kept.
    if (!m_SysParamFile.GetPath()) {
        m_SysParamFile.OpenNew(keyFilePath.data());
    }
    // Must come before Encode below, or the key file could hold older values that the next load
    // lays over the newer blocks. The store stays updated even when the save fails.
    WriteSetting();
    char narrowPath[kNarrowPathCapacity];
    std::vector<unsigned char> keys;
    if (!MNarrowPath(path, narrowPath, sizeof(narrowPath)) || !m_SysParamFile.Encode(&keys) ||
        !SaveConfigFilePair(narrowPath, EncodeConfigFile(m_Config), keys)) {
        return 0;
    }
    // A store without keys saves no key file, and answers 0 as the key store's save does.
    return keys.empty() ? 0 : 1;
}

int CSystemConfigAgenda::ServiceUpdate(const CConfigServiceNote* except) {
    int result = 1020;
    // The successor is taken first, so an observer may leave the list while it is told.
    for (auto* node = CConfigServiceNote::m_ServicePtrList.GetHead(); node;) {
        auto* next = node->next;
        // With observers A, B and C and except B, A and C are told and C's result is the answer.
        if (node->object != except) {
            result = node->object->ServiceNote(0, m_pConfig);
        }
        node = next;
    }
    return result;
}
