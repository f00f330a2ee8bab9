#pragma once
// The header and table shared by object and image array files (format in ui_array_file.h): reading
// them with every offset kept for checked seeks, and writing them with the entries behind.
#include <cstdint>
#include <functional>
#include <vector>

class CGFile;

struct ArrayFileTable {
    int64_t start = 0;              // file position of the array file's header
    std::vector<uint32_t> offsets;  // per entry, from start; 0 for an empty slot
};

// Reads the header at the file's current position and its table; false on a short read.
bool ReadArrayFileTable(CGFile* file, ArrayFileTable* table);
// Seeks to the entry; false for an empty slot or a position outside the file.
bool SeekToArrayEntry(CGFile* file, const ArrayFileTable& table, int index);

// Writes header, table and entries: entrySizes[i] bytes (0 for an empty slot) written by
// writeEntry(i) for each present entry in order. 0 when a write fails.
int WriteArrayFile(CGFile* file, const std::vector<uint32_t>& entrySizes,
                   const std::function<int(int)>& writeEntry);
