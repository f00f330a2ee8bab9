/*
 * Reads the encrypted map header, decrypts it in place and serves its fields as little-endian
 * loads at fixed byte offsets. Both entry points go through ReadHeader: CMapHrdaya::Open fills the
 * shared heap record and checks its validity word, while Map_ReadFileHead fills a record of the
 * caller.
 */
#include "mapengine/database/map_header.h"

#include <cstdlib>

#include "foundation/mm_file.h"
#include "mapengine/database/element_headers.h"
#include "mapengine/database/map_filename.h"
#include "mapengine/database/rijndael.h"

namespace {

constexpr unsigned short kHeaderFile[] = {'S', 'S', 'C', '.', 'h', 'd', 'r', 0};

constexpr unsigned int kValidityOffset = 24;
constexpr unsigned int kHighestRoadLayerOffset = 228;
constexpr unsigned int kCityTownSwitchOffset = 236;
constexpr unsigned int kSubFolderOffset = 268;
constexpr unsigned int kCentreOffset = 992;
constexpr unsigned int kCityCodesOffset = 1256;

// The stream starts this far into the record and wraps round to its start.
constexpr unsigned int kStreamStart = 5632;
constexpr unsigned int kStepBytes = 32;

// Decrypts the record in place as one CBC stream in the header's order of steps.
bool DecryptHeader(SMmfFileHead& head) {
    // One cipher object serves the whole loop, because the steps form a single CBC stream and must
    // run in this order.
    CRijndael crypt(false);
    for (unsigned int step = 0; step < SMmfFileHead::kBytes / kStepBytes; ++step) {
        // Step 0 lies at 5632 and step 15 at 6112; step 16 wraps to 0 and the last, step 191, ends
        // at 5632. Start and size are multiples of 32, so no step straddles the end.
        unsigned char* block = head.bytes + (kStreamStart + kStepBytes * step) % SMmfFileHead::kBytes;
        if (!crypt.Decrypt(block, block, kStepBytes, ICrypt::kModeCbc)) {
            return false;
        }
    }
    return true;
}

// Reads the whole stored header and decrypts it.
bool ReadHeader(CMapFilename& names, SMmfFileHead& head) {
    CMMFile file;
    if (!file.Open(names.getFilename(kHeaderFile))) {
        return false;
    }
    const bool whole = file.ReadFrom(0, head.bytes, SMmfFileHead::kBytes) == SMmfFileHead::kBytes;
    file.Close();
    // A short read skips decryption, which needs the full record.
    return whole && DecryptHeader(head);
}

}  // namespace

uint32_t SMmfFileHead::Validity() const {
    return LoadLeU32(bytes + kValidityOffset);
}

int32_t SMmfFileHead::HighestRoadLayer() const {
    return LoadLeI32(bytes + kHighestRoadLayerOffset);
}

uint16_t SMmfFileHead::CityTownSwitch() const {
    return LoadLeU16(bytes + kCityTownSwitchOffset);
}

int32_t SMmfFileHead::SubFolderNumber() const {
    return LoadLeI32(bytes + kSubFolderOffset);
}

tagPOINT SMmfFileHead::InitialCentre() const {
    return {LoadLeI32(bytes + kCentreOffset), LoadLeI32(bytes + kCentreOffset + 4)};
}

int32_t SMmfFileHead::CityCode(unsigned int i) const {
    return i < kCityCodeCount ? LoadLeI32(bytes + kCityCodesOffset + 4 * i) : 0;
}

SMmfFileHead* CMapHrdaya::m_psMapHrdaya = nullptr;

int CMapHrdaya::Open(CMapFilename& names) {
    // The old record goes first, so a failed open also loses the header that was there before.
    Close();
    m_psMapHrdaya = static_cast<SMmfFileHead*>(std::calloc(1, sizeof(SMmfFileHead)));
    if (!m_psMapHrdaya) {
        return 0;
    }
    if (!ReadHeader(names, *m_psMapHrdaya)) {
        Close();
        return 0;
    }
    // With a validity word other than 1 the pointer stays non-null, so it alone does not prove
    // that the open succeeded.
    return m_psMapHrdaya->Validity() == 1 ? 1 : 0;
}

int CMapHrdaya::Close() {
    // The record is static, so closing through one object frees it for all; free accepts null,
    // which makes repeated calls harmless.
    std::free(m_psMapHrdaya);
    m_psMapHrdaya = nullptr;
    return 0;
}

int Map_ReadFileHead(const char* folder, const char* prefix, SMmfFileHead* out) {
    if (!out) {
        return 0;
    }
    CMapFilename names;
    names.setFolder(folder, prefix);
    // On 0, out may already hold partial or still encrypted bytes.
    return ReadHeader(names, *out) ? 1 : 0;
}
