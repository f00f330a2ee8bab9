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
// Appends the bytes to the existing file.
bool AppendTrackFile(const unsigned short* path, const unsigned char* bytes, size_t count);
// Overwrites count bytes of the existing file at offset.
bool WriteTrackFileAt(const unsigned short* path, size_t offset, const unsigned char* bytes, size_t count);
// Replaces the whole file so that a failure leaves the old one.
bool ReplaceTrackFile(const unsigned short* path, const TrackLogBytes& bytes);
bool TrackFileExists(const unsigned short* path);
void RemoveTrackFile(const unsigned short* path);
