#pragma once
// The core data object: the single owner of the application's long-lived services, reached
// through g_pCoreData. It is created by the application object at start-up with the data root.
#include <vector>

#include "foundation/geometry_types.h"
#include "host/position_device.h"

// The last external command, kept until the data-exchange process executes it.
struct SExternalCommandRecord {
    int id;
    int x;  // position in map micro-degrees
    int y;
    unsigned short text[64];  // zero-terminated, at most 63 units
};
static_assert(sizeof(SExternalCommandRecord) == 140, "external-command record layout");

class CWendaxCoreData {
public:
    // Keeps a copy of the data root (the folder tree under it is built from it).
    explicit CWendaxCoreData(const unsigned short* dataRoot);
    virtual ~CWendaxCoreData() = default;
    CWendaxCoreData(const CWendaxCoreData&) = delete;
    CWendaxCoreData& operator=(const CWendaxCoreData&) = delete;

    // The set-up that follows construction at start-up; returns 1.
    virtual int Init(void* context);

    // Clears the command record, stores id, position and at most 63 units of text, and marks the
    // command pending.
    void SaveCommandData(int id, const unsigned short* text, tagPOINT position);
    const SExternalCommandRecord& GetCommandData() const { return m_command; }
    bool IsCommandPending() const { return m_nCommandPending != 0; }

    // The data root as given (zero-terminated; empty when none was given).
    const unsigned short* GetDataRoot() const { return m_dataRoot.data(); }
    CPositionDevice& GetPositionDevice() { return m_PositionDevice; }

private:
    std::vector<unsigned short> m_dataRoot;
    CPositionDevice m_PositionDevice;
    SExternalCommandRecord m_command{};
    int m_nCommandPending = 0;
};

extern CWendaxCoreData* g_pCoreData;
