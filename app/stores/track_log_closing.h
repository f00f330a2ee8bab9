#pragma once
// Finishing a track log: the route section after the records, the display points of the side file
// after that, the header rewritten. Each rewrite replaces the log whole, so a log is always either
// as it was or as it becomes; a side file that survives a crash is folded in on the next open.
#include <cstddef>

#include "app/stores/track_log_format.h"

class CRouteCtrl;

// path less its last four characters (a dot and a three-letter extension) plus ".pts" into out
// (units entries); false for a path without such an extension or one that does not fit.
bool MakeTrackSidePath(const unsigned short* path, unsigned short* out, size_t units);

// Cuts the log after its records, appends the route section of routeCtrl's route (when its first
// leg has a result; else the header says none) and stores the header. logSize becomes the log's
// size. False, the log unchanged, when it cannot be read or rewritten.
bool WriteTrackRouteSection(const unsigned short* logPath, CRouteCtrl* routeCtrl, STrackLogHeader* header,
                            size_t* logSize);

// Appends the display points of the side file to the log, records their offset and count and the
// end time (when given) in the header and stores it; then removes the side file. False, both files
// kept, when the log cannot be read or rewritten.
bool FoldTrackSidePoints(const unsigned short* logPath, const unsigned short* sidePath, const long* endTime,
                         STrackLogHeader* header, size_t* logSize);

// A side file left by a recording that never closed: folded into its log when the log holds
// records and is not finished; a log without records is removed with it; a side file without a
// track log beside it, or beside a finished one, is removed.
void FoldOrphanTrackSideFile(const unsigned short* logPath, const unsigned short* sidePath);
