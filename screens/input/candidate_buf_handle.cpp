#include "screens/input/candidate_buf_handle.h"

#include <algorithm>

#include "app/functions/function_apps.h"
#include "app/search/find_function_app.h"
#include "foundation/byte_order.h"

namespace {

constexpr unsigned kPathUnits = 260;
// Where a candidate record keeps its character.
constexpr unsigned kCharacterOffset = 4;
constexpr unsigned kRecordBytes = 12;

struct SCandidatePath {
    SCandidatePath() { g_obFindFunctionApp.GetPath_FindResult(FQ9_RESULT_CANDIDATES, units, kPathUnits); }
    unsigned short units[kPathUnits] = {};
};

// Opens the file; its record count, at most 256, or 0 when it holds no candidate file's header (a
// missing file is made empty). The header is written back as the file closes.
int OpenCandidates(CIQ9FindResultcampyJug& file, const unsigned short* path) {
    if (!file.Open(path)) {
        return 0;
    }
    return std::clamp(file.GetRecordCount(), 0, CCandidateBufHandle::kMaxCandidates);
}

}  // namespace

CCandidateBufHandle::CCandidateBufHandle() : m_wszBuffer{} {}

int CCandidateBufHandle::GetFindKWCandidateCnt() {
    return ReadCandidateCount(SCandidatePath().units);
}

unsigned short* CCandidateBufHandle::GetFindKWCandidateBufferPtr() {
    return ReadCandidates(SCandidatePath().units);
}

int CCandidateBufHandle::ReadCandidateCount(const unsigned short* path) {
    if (!path || !path[0]) {
        return 0;
    }
    CIQ9FindResultcampyJug file;
    return OpenCandidates(file, path);
}

unsigned short* CCandidateBufHandle::ReadCandidates(const unsigned short* path) {
    std::fill(std::begin(m_wszBuffer), std::end(m_wszBuffer), 0);
    if (!path || !path[0]) {
        return m_wszBuffer;
    }
    CIQ9FindResultcampyJug file;
    const int count = OpenCandidates(file, path);
    for (int i = 0; i < count; ++i) {
        unsigned char record[kRecordBytes];
        if (!file.ReadData(static_cast<uint32_t>(i), record, 1)) {
            break;
        }
        m_wszBuffer[i] = static_cast<unsigned short>(LoadLeU32(record + kCharacterOffset));
    }
    return m_wszBuffer;
}
