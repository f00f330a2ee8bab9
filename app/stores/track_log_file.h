#pragma once
// The file steps of the track log. Every step opens the file by its UTF-16 path, does one thing
// and closes it again; a step whose file cannot be opened or is too short reports false.
#include <cstddef>
#include <cstdint>
#include <vector>

using TrackLogBytes = std::vector<unsigned char>;

// Exactly count bytes from offset into out; false (out untouched) on a short read.
bool ReadTrackFileRange(const unsigned short* path, size_t offset, size_t count, unsigned char* out);
// The whole file.
bool ReadTrackFile(const unsigned short* path, TrackLogBytes* out);
// The file's size in bytes.
bool TrackFileSize(const unsigned short* path, size_t* size);
// Creates the file anew ("w+b") holding the bytes.
bool CreateTrackFile(const unsigned short* path, const unsigned char* bytes, size_t count);
// Adds one item to the existing file: writes it at end (where its whole items end, whatever a
// failed write may have left after them) and then count, the number of items with it, as a u16 at
// countOffset. On any failure the file is left as it was before the item (cut back to end, the
// previous count written back) and false is returned.
bool AppendTrackItem(const unsigned short* path, size_t end, const unsigned char* item, size_t itemBytes,
                     size_t countOffset, uint16_t count);
// Replaces the whole file so that a failure leaves the old one.
bool ReplaceTrackFile(const unsigned short* path, const TrackLogBytes& bytes);
bool TrackFileExists(const unsigned short* path);
void RemoveTrackFile(const unsigned short* path);
