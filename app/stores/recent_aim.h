#pragma once
// CRecentAimQ3: the last four destinations among the places the application records by itself
// (route nodes, map views, finds), each with its position and time stamp. A destination that has
// to go is handed to RemoveGIS, through which the owner removes its place.
#include <cstdint>

#include "app/stores/mypoi_record.h"

class CRecentAimQ3 {
public:
    static constexpr uint32_t kMostAims = 4;

    CRecentAimQ3() = default;
    virtual ~CRecentAimQ3() = default;
    CRecentAimQ3(const CRecentAimQ3&) = delete;
    CRecentAimQ3& operator=(const CRecentAimQ3&) = delete;

    // Called with the position of a destination that is dropped or deleted, after it has left the
    // list.
    virtual void RemoveGIS(tagPOINT point) = 0;

    // A destination at aim's position is replaced by aim; else aim is appended while fewer than
    // four are held; else the oldest (the smallest time stamp, the first of equals) is dropped,
    // its place removed, and aim takes its slot.
    void AddRecentAim(const SRecentMarkREMARK* aim);
    void AddRecentAim(unsigned char kind, tagPOINT point, long timeStamp);
    // The destination of index (any index below the count), or null.
    SRecentMarkREMARK* FindRecentAim(uint32_t index);
    SRecentMarkREMARK* FindRecentAim(tagPOINT point);
    // The index of the destination at point, -1 when there is none.
    int FindRecentAimIndex(tagPOINT point) const;
    // Removes the destination (later ones move down, the freed last slot is zeroed) and then
    // removes its place.
    void DeleteRecentAim(uint32_t index);
    void DeleteRecentAim(tagPOINT point);
    // Empties the list; no place is removed.
    void DeleteAll();

    uint32_t GetRecentAimCount() const { return m_count; }

private:
    uint32_t OldestAimIndex() const;

    SRecentMarkREMARK m_aims[kMostAims] = {};
    uint32_t m_count = 0;
};
