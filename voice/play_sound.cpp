#include "voice/play_sound.h"

#include <cstring>

#include "foundation/file_path.h"
#include "foundation/mstring.h"
#include "foundation/text_convert.h"
#include "voice/clip_table.h"
#include "voice/sound_output.h"

namespace {

constexpr int kPathUnits = 260;  // terminator included
// The UTF-8 form of a path of kPathUnits - 1 units, at most three bytes a unit.
constexpr unsigned int kPathBytes = 3 * (kPathUnits - 1) + 1;

// Copies the ASCII name into out (capacity units, terminator included); false when it does not fit.
bool WidenName(const char* name, unsigned short* out, int capacity) {
    int length = static_cast<int>(std::strlen(name));
    if (length >= capacity) {
        return false;
    }
    for (int i = 0; i <= length; ++i) {
        out[i] = static_cast<unsigned char>(name[i]);
    }
    return true;
}

// folder + "/" + file into out (kPathUnits); false when it does not fit.
bool JoinPath(const unsigned short* folder, const unsigned short* file, unsigned short* out) {
    int folderLength = MStrLen(folder);
    int fileLength = MStrLen(file);
    if (folderLength + 1 + fileLength >= kPathUnits) {
        return false;
    }
    MStrCpy(out, folder);
    out[folderLength] = '/';
    MStrCpy(out + folderLength + 1, file);
    return true;
}

// The UTF-8 path of folder/file into utf8 (kPathBytes) when that file exists.
bool ExistingFilePath(const unsigned short* folder, const unsigned short* file, char* utf8) {
    unsigned short path[kPathUnits];
    return JoinPath(folder, file, path) && FnIsFileExist(path) && MNarrowPath(path, utf8, kPathBytes);
}

// The file name of name into file (kFileUnits) and the UTF-8 path of folder/name into utf8
// (kPathBytes) when that file exists.
bool ExistingClip(const unsigned short* folder, const char* name, unsigned short* file, char* utf8) {
    return folder && name && WidenName(name, file, CPlaySound::kFileUnits) &&
           ExistingFilePath(folder, file, utf8);
}

// Copies s into out when it fits capacity units with its terminator.
bool CopyFitting(const unsigned short* s, unsigned short* out, int capacity) {
    if (MStrLen(s) >= capacity) {
        return false;
    }
    MStrCpy(out, s);
    return true;
}

}  // namespace

CPlaySound::CPlaySound(int id) : CThreadProcess(id, 1) {
    CPlaySound::Construct(0);
}

CPlaySound::~CPlaySound() {
    CPlaySound::Terminate(0);
}

void CPlaySound::Construct(int reset) {
    CThreadProcess::Construct(reset);
    ClearPlayList();
}

void CPlaySound::Terminate(int flag) {
    StopPlay(1);
    if (flag) {
        CThreadProcess::Terminate(flag);
    }
}

int CPlaySound::DoProc() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_bStopping) {
            return 1;
        }
    }
    PlaySoundProc();
    return 0;
}

int CPlaySound::Wait() {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_wake.wait(lock, [this] { return m_nCount > 0 || m_bStopping; });
    return 1;
}

int CPlaySound::PlaySound(const unsigned short* folder, int index) {
    unsigned short file[kFileUnits];
    char utf8[kPathBytes];
    return ExistingClip(folder, GetPlaySoundFileName(index), file, utf8) ? Add2PlayList(folder, file) : 0;
}

bool CPlaySound::CanQueue(const unsigned short* file) const {
    return m_nCount < kMaxQueued && (m_nCount == 0 || MStrCmp(file, m_List[m_nCount - 1].file) != 0);
}

int CPlaySound::Add2PlayList(const unsigned short* folder, const unsigned short* file) {
    if (!folder || !file) {
        return 0;
    }
    StartPlay();
    int queued = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        SPlayListEntry& entry = m_List[m_nCount];
        if (CanQueue(file) && CopyFitting(folder, entry.folder, kFolderUnits) &&
            CopyFitting(file, entry.file, kFileUnits)) {
            ++m_nCount;
            queued = 1;
        } else {
            entry = SPlayListEntry{};
        }
    }
    m_wake.notify_one();
    // The first step lets a new thread run its first pass.
    Step();
    return queued;
}

int CPlaySound::StartPlay() {
    CreateT(0);
    return 1;
}

void CPlaySound::ClearPlayList() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_nCount = 0;
    for (SPlayListEntry& entry : m_List) {
        entry = SPlayListEntry{};
    }
}

void CPlaySound::StopPlay(int stopThread) {
    if (stopThread) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_bStopping = true;
        }
        m_wake.notify_one();
        Stop(0);
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bStopping = false;
    }
    ClearPlayList();
}

int CPlaySound::PlaySoundSYS(const unsigned short* soundFolder, int n) {
    StopPlay(0);
    unsigned short file[kFileUnits];
    char utf8[kPathBytes];
    if (!ExistingClip(soundFolder, GetSystemSoundFileName(n), file, utf8)) {
        return 0;
    }
    PlaySoundFileNow(utf8);
    return 1;
}

bool CPlaySound::TakeNextClip(SPlayListEntry* clip) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_nCount == 0) {
        return false;
    }
    *clip = m_List[0];
    for (int i = 1; i < m_nCount; ++i) {
        m_List[i - 1] = m_List[i];
    }
    --m_nCount;
    m_List[m_nCount] = SPlayListEntry{};
    return true;
}

void CPlaySound::PlaySoundProc() {
    SPlayListEntry clip;
    char utf8[kPathBytes];
    if (TakeNextClip(&clip) && ExistingFilePath(clip.folder, clip.file, utf8)) {
        PlaySoundFileBlocking(utf8);
    }
}
