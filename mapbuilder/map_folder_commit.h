#pragma once
// Writing a map folder and its key file so that a map is at the folder's place at every instant
// and the map there always goes with the key file beside it.
//
// The files go into a fresh hidden sibling folder (".NAME.writing-PID-N"); the key file is staged
// beside its place, and the new folder notes which key file goes with it (".pending-key-file").
// Only then does the new folder swap places with the previous one in one step, after which the
// staged key file takes its place, the note goes and the previous map is removed. A failure
// before the swap removes what was made and leaves the previous map and key file as they were.
//
// A run stopped between two of these steps (a kill, a power cut) leaves its folders behind; the
// next commit, or RecoverMapFolder, finishes or undoes it: a staged key file whose map took the
// folder's place takes its own, one whose map did not is removed, and the folders of runs that
// no longer live go. Between the swap and that recovery the new map is at the folder's place with
// the previous key file, never the other way round. Where the file system cannot swap two folders
// the previous one is moved aside first (".NAME.previous-PID-N") and, when the run stops before
// the new one took its place, put back by the recovery.
#include <functional>
#include <string>

#include "mapbuilder/map_key_set.h"

namespace fixtures {

// Calls write with a new empty folder beside folder, then puts that folder in folder's place,
// replacing a previous map folder there, and writes keys to keyFile with it ("" for no key
// file). A previous folder that holds anything but map files (regular files named "...SSC.*")
// is never replaced. Throws std::runtime_error "cannot write PATH: why" when the folder, one of
// its files (named as in folder, not in the hidden folder) or the key file cannot be written or
// replaced; whatever else write throws is passed on.
void CommitMapFolder(const std::string& folder, const std::string& keyFile, const MapKeySet& keys,
                     const std::function<void(const std::string& staging)>& write);

// Finishes or undoes what a commit of folder that was stopped left behind, as the next commit
// does before anything else. Throws std::runtime_error "cannot write PATH: why" when it cannot.
void RecoverMapFolder(const std::string& folder);

}  // namespace fixtures
