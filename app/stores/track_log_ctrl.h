#pragma once
// CTrackLogCtrl: records the car's GPS track into a track-log file, replays a recorded file as if
// it were live GPS input, and keeps up to three recorded tracks loaded for drawing on the map.
// A recording also keeps a thinned copy of the track (points at least 50 m apart) in a side file
// beside the log, which is folded into the log when the recording closes, or, after a recording
// that never closed, when the next recording opens on the same path.
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <memory>

#include "app/core/ring_buf.h"
#include "app/stores/track_log_format.h"
#include "foundation/geometry_types.h"

class CRouteCtrl;

// One loaded display track.
struct tagTrackPointsForDisp {
    static constexpr int kPathUnits = 260;

    unsigned short path[kPathUnits];
    uint32_t colour;       // 0x00BBGGRR
    uint32_t colourIndex;  // 0, 1 or 2: the track's id
    uint32_t pointCount;
    std::unique_ptr<tagPOINT[]> points;
};

class CTrackLogCtrl {
public:
    enum EMode : uint8_t {
        TRACK_LOG_IDLE = 0,
        TRACK_LOG_RECORDING = 1,
        TRACK_LOG_REPLAYING = 2,
    };
    static constexpr int kPathUnits = 260;
    static constexpr int kMaxDispTracks = 3;
    static constexpr size_t kRingPoints = 300;
    static constexpr float kMinLogDistance = 10.0f;    // metres
    static constexpr float kMinPointDistance = 50.0f;  // metres
    static constexpr uint8_t kMinLogSpeed = 4;         // km/h

    CTrackLogCtrl();
    virtual ~CTrackLogCtrl();
    CTrackLogCtrl(const CTrackLogCtrl&) = delete;
    CTrackLogCtrl& operator=(const CTrackLogCtrl&) = delete;

    // Opens a recording at path (ending in a dot and a three-letter extension) started at time.
    // A side file left beside path by a recording that never closed is folded into its log
    // first. An existing track log is kept unless overwrite is non-zero. 1, or 0 when not idle,
    // for a refused path, a kept log or a log file that cannot be created.
    int InitRECFile(const unsigned short* path, long time, int overwrite = 0);
    // Adds one GPS record to the open recording: 1 when it was stored (or the rules skip it), 0
    // when not recording, -1 when the record or its display point could not be written (the log
    // and the side file are then as they were before it, and it is not counted).
    int SaveLog(const tagGpsLogItem* record);
    // Closes the recording: the route section of routeCtrl's route (when it has one), the display
    // points and the end time (when given) go into the log; a recording without records leaves no
    // file. Either argument may be null.
    void DeInitRECFile(const long* endTime, CRouteCtrl* routeCtrl);
    // While recording: writes the route section (or none) after the records and the header; 1
    // when the log was rewritten.
    int RecalcShift(CRouteCtrl* routeCtrl);
    // The size of the open recording or replay file in bytes, display points included; else 0.
    unsigned GetCurrentFileSize() const;

    // Only when idle: opens path for replay when it is a track log; 1, else 0. Replay takes the
    // header's records that the file holds whole.
    int InitPLAYFile(const unsigned short* path);
    // While replaying: the next record into record (wrapping after the last); 1 when one was
    // read, 0 (record untouched) when none could be.
    int PlayLog(tagGpsLogItem* record);
    // While replaying: back to idle; 1, else 0.
    int DeInitPLAYFile();
    // While replaying: the start entry of the route section into start and at most *count target
    // entries into targets, *count becoming the number read. 0 when not replaying, else 1.
    int GetRoutePointInfo(tagRoutePointInfo* start, tagRoutePointInfo* targets, int* count);

    // Loads the finished track log at path as a display track: 0 (the track in out when out is
    // not null), -1 when it cannot be read or is not a finished log, -2 when three are loaded.
    int InitEntireTrackPointsForDisp(const unsigned short* path, tagTrackPointsForDisp** out);
    // Loaded track i in load order; 1, or 0 for an i out of range or a null out.
    int GetDispTrackInfo(int i, tagTrackPointsForDisp** out) const;
    // The loaded track whose path equals path (ASCII case ignored): its position in id and the
    // track in out (when not null); 1, or 0 when none matches.
    int GetIDByFilePath(const unsigned short* path, int* id, tagTrackPointsForDisp** out) const;
    // Frees the loaded track, the others keeping their order; 1, or 0 when it is not loaded.
    int DeInitEntireTrackPointsForDisp(tagTrackPointsForDisp* track);
    // Frees the loaded track whose colour index is id (0 to 2); 1, or 0 when there is none.
    int DeInitEntireTrackPointsForDispByID(int id);

    EMode GetMode() const { return static_cast<EMode>(m_nMode); }
    const STrackLogHeader& GetHeader() const { return m_header; }
    // The broken-down UTC start time of the recording (full year in tm_year).
    const tm& GetStartTime() const { return m_startTime; }
    int GetDispTrackCount() const { return m_nDispTracks; }

    // The display colour of a colour index (0 to 2).
    static uint32_t DispColour(uint32_t colourIndex);

private:
    bool Recording() const;
    // Clears both paths, the header copy and the counters; the mode becomes idle.
    void ResetState();
    bool LogRecord(const tagGpsLogItem& record);
    bool StoreDisplayPoint(const tagPOINT& position);
    void RemoveDispTrack(int slot);
    int FreeColourIndex() const;

    uint8_t m_nMode = TRACK_LOG_IDLE;
    CRingBuf<tagPOINT> m_ring;
    unsigned short m_szLogPath[kPathUnits] = {};
    unsigned short m_szSidePath[kPathUnits] = {};
    STrackLogHeader m_header{};
    tm m_startTime{};
    size_t m_nLogSize = 0;
    tagPOINT m_lastLogged{};
    unsigned m_nReplayIndex = 0;
    int m_nDispTracks = 0;
    std::unique_ptr<tagTrackPointsForDisp> m_dispTracks[kMaxDispTracks];
};
