#include "mapengine/database/lib_manager.h"

#include <cstdio>
#include <ctime>

namespace {

constexpr int64_t kDeltaLimit = 32767;

// The word of a bit, or null when it lies outside an array of `bytes` bytes.
template <class Word>
Word* WordOf(Word* mask, uint32_t bit, uint32_t bytes) {
    return mask && (bit >> 5) < bytes / 4 ? mask + (bit >> 5) : nullptr;
}

uint32_t BitOf(uint32_t bit) {
    return uint32_t{1} << (bit & 31);
}

// The shift of an int64 sum keeps the stored form's arithmetic shift without overflowing.
int64_t Centre(int32_t a, int32_t b) {
    return (int64_t{a} + b) >> 1;
}

}  // namespace

int CLibManager::SetMask32(uint32_t* mask, uint32_t bit, uint32_t bytes) {
    uint32_t* word = WordOf(mask, bit, bytes);
    if (!word) {
        return 0;
    }
    *word |= BitOf(bit);
    return 1;
}

int CLibManager::ClearMask32(uint32_t* mask, uint32_t bit, uint32_t bytes) {
    uint32_t* word = WordOf(mask, bit, bytes);
    if (!word) {
        return 0;
    }
    *word &= ~BitOf(bit);
    return 1;
}

int CLibManager::TestMask32(const uint32_t* mask, uint32_t bit, uint32_t bytes) {
    const uint32_t* word = WordOf(mask, bit, bytes);
    return word && (*word & BitOf(bit)) ? 1 : 0;
}

int CLibManager::dxyFromPnt_Shrink(tagdPoint* out, const tagPOINT* point, const tagSBndBox* box,
                                   int divisor) {
    *out = {0, 0};
    if (divisor == 0) {
        return 0;
    }
    const int64_t dx = (point->x - Centre(box->left, box->right)) / divisor;
    const int64_t dy = (point->y - Centre(box->top, box->bottom)) / divisor;
    if (dx < -kDeltaLimit || dx > kDeltaLimit || dy < -kDeltaLimit || dy > kDeltaLimit) {
        return 0;
    }
    *out = {static_cast<int16_t>(dx), static_cast<int16_t>(dy)};
    return 1;
}

int CLibManager::CheckOverlap(const tagSBndBox& a, const tagSBndBox& b) {
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom ? 1 : 0;
}

const char* CLibManager::LocalTimeStr() {
    // Per thread, so traces from the routing thread and the frame thread do not mix.
    thread_local char buffer[64];
    timespec now = {};
    clock_gettime(CLOCK_REALTIME, &now);
    tm local = {};
    localtime_r(&now.tv_sec, &local);
    std::snprintf(buffer, sizeof(buffer), "(%02d/%02d) %02d:%02d:%02d.%04ld", local.tm_mon + 1, local.tm_mday,
                  local.tm_hour, local.tm_min, local.tm_sec, static_cast<long>(now.tv_nsec / 1000000));
    return buffer;
}
