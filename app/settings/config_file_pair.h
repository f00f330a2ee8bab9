#pragma once
// The binary configuration file and its key file (path + ".kua") are one save: the key file
// overlays the binary one, so a new binary file beside an old key file would load as neither.
//
// A save first writes both new files whole beside their places (name + ".new"), then the commit
// mark (path + ".commit", one byte: '1' when the save has a key file, '0' when it removes it),
// which makes the new pair the save; then it moves both into place and removes the mark. Every
// file is written through a flushed temporary file renamed over its place, so each of these steps
// either happened whole or not at all. Before a load or a save, a save that was cut short is
// settled: with the mark its moves are finished, without it what it staged is dropped. After any
// interruption the two files are thus the old pair or the new pair.
#include <string>
#include <vector>

// Saves config at path and keys at path + ".kua" (no keys: the key file is removed) as one.
// False when the new pair could not be made the save (the old pair stays), or when it was made
// the save but a move into place failed (the next settle finishes it).
bool SaveConfigFilePair(const std::string& path, const std::vector<unsigned char>& config,
                        const std::vector<unsigned char>& keys);
// Settles a save of the pair at path that was cut short; false when a move it must finish fails.
bool SettleConfigFilePair(const std::string& path);
