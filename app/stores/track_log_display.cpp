// The recorded tracks loaded for drawing on the map.
#include <algorithm>

#include "app/stores/track_log_ctrl.h"
#include "app/stores/track_log_file.h"
#include "foundation/mstring.h"

namespace {

// The display points of a finished track log, or null.
std::unique_ptr<tagPOINT[]> ReadDisplayPoints(const unsigned short* path, uint32_t* count) {
    unsigned char raw[kTrackLogHeaderBytes];
    if (!ReadTrackFileRange(path, 0, kTrackLogHeaderBytes, raw)) {
        return nullptr;
    }
    const STrackLogHeader header = DecodeTrackLogHeader(raw);
    if (!HasTrackLogVersion(header) || !header.pointCount || !header.pointsOffset) {
        return nullptr;
    }
    TrackLogBytes bytes(static_cast<size_t>(header.pointCount) * kTrackPointBytes);
    if (!ReadTrackFileRange(path, header.pointsOffset, bytes.size(), bytes.data())) {
        return nullptr;
    }
    std::unique_ptr<tagPOINT[]> points(new tagPOINT[header.pointCount]);
    for (unsigned i = 0; i < header.pointCount; ++i) {
        points[i] = DecodeTrackPoint(bytes.data() + i * kTrackPointBytes);
    }
    *count = header.pointCount;
    return points;
}

}  // namespace

int CTrackLogCtrl::FreeColourIndex() const {
    for (int index = 0; index < kMaxDispTracks; ++index) {
        const auto used = std::any_of(m_dispTracks, m_dispTracks + m_nDispTracks, [index](const auto& track) {
            return track->colourIndex == static_cast<uint32_t>(index);
        });
        if (!used) {
            return index;
        }
    }
    return -1;
}

int CTrackLogCtrl::InitEntireTrackPointsForDisp(const unsigned short* path, tagTrackPointsForDisp** out) {
    if (m_nDispTracks >= kMaxDispTracks) {
        return -2;
    }
    if (!path || MStrLen(path) >= tagTrackPointsForDisp::kPathUnits) {
        return -1;
    }
    auto track = std::make_unique<tagTrackPointsForDisp>();
    track->points = ReadDisplayPoints(path, &track->pointCount);
    if (!track->points) {
        return -1;
    }
    std::copy(path, path + MStrLen(path) + 1, track->path);
    track->colourIndex = static_cast<uint32_t>(FreeColourIndex());
    track->colour = DispColour(track->colourIndex);
    if (out) {
        *out = track.get();
    }
    m_dispTracks[m_nDispTracks++] = std::move(track);
    return 0;
}

int CTrackLogCtrl::GetDispTrackInfo(int i, tagTrackPointsForDisp** out) const {
    if (i < 0 || i >= m_nDispTracks || !out) {
        return 0;
    }
    *out = m_dispTracks[i].get();
    return 1;
}

int CTrackLogCtrl::GetIDByFilePath(const unsigned short* path, int* id, tagTrackPointsForDisp** out) const {
    for (int i = 0; path && id && i < m_nDispTracks; ++i) {
        if (MStrICmp(m_dispTracks[i]->path, path) == 0) {
            *id = i;
            if (out) {
                *out = m_dispTracks[i].get();
            }
            return 1;
        }
    }
    return 0;
}

void CTrackLogCtrl::RemoveDispTrack(int slot) {
    std::move(m_dispTracks + slot + 1, m_dispTracks + m_nDispTracks, m_dispTracks + slot);
    m_dispTracks[--m_nDispTracks].reset();
}

int CTrackLogCtrl::DeInitEntireTrackPointsForDisp(tagTrackPointsForDisp* track) {
    for (int i = 0; track && i < m_nDispTracks; ++i) {
        if (m_dispTracks[i].get() == track) {
            RemoveDispTrack(i);
            return 1;
        }
    }
    return 0;
}

int CTrackLogCtrl::DeInitEntireTrackPointsForDispByID(int id) {
    // Ids are colour indexes, not positions: any of 0 to 2 may be loaded alone.
    if (id < 0 || id >= kMaxDispTracks) {
        return 0;
    }
    for (int i = 0; i < m_nDispTracks; ++i) {
        if (m_dispTracks[i]->colourIndex == static_cast<uint32_t>(id)) {
            RemoveDispTrack(i);
            return 1;
        }
    }
    return 0;
}
