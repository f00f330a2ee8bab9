/*
 * Builds the core data object around its own zero-terminated copy of the data root, and holds one
 * external command at a time, so a new command replaces the last even while that is still pending.
 */
#include "app/wendax_core_data.h"

#include "foundation/mstring.h"

CWendaxCoreData* g_pCoreData = nullptr;

namespace {

constexpr int kCommandTextUnits = 63;

std::vector<unsigned short> CopyWide(const unsigned short* text) {
    std::vector<unsigned short> copy;
    if (text) {
        copy.assign(text, text + MStrLen(text));
    }
    copy.push_back(0);
    return copy;
}

}  // namespace

CWendaxCoreData::CWendaxCoreData(const unsigned short* dataRoot) : m_dataRoot(CopyWide(dataRoot)) {}

int CWendaxCoreData::Init(void* /*context*/) {
    return 1;
}

void CWendaxCoreData::SaveCommandData(int id, const unsigned short* text, tagPOINT position) {
    m_command = SExternalCommandRecord{};
    m_command.id = id;
    m_command.x = position.x;
    m_command.y = position.y;
    if (text) {
        // With null text the cleared record simply keeps an empty string.
        MStrNCpy(m_command.text, text, kCommandTextUnits);
    }
    m_nCommandPending = 1;
}
