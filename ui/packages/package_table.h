#pragma once
// The walk shared by every package reader: a fixed header at the start S of a structure, then a
// table of count u32 offsets counted from S, each naming one entry. The table must lie inside the
// file; each entry is reached by positioning the file at S + offset.
#include <cstdint>

#include "raster/byte_source.h"

// Reads the header at the current position into header (headerSize bytes) and checks its u16
// magic at offset 0; the start S comes back through start. False on a short read, a wrong magic
// or an unknown position.
bool ReadPackageHeader(ByteSource& source, void* header, uint32_t headerSize, uint16_t magic, int64_t* start);

// True when a table of count offsets behind the header at start lies inside the file.
bool PackageTableFits(ByteSource& source, int64_t start, uint32_t headerSize, uint32_t count);

// Positions the file at entry i of the table: start + the offset read at start + headerSize + 4i.
bool SeekToPackageEntry(ByteSource& source, int64_t start, uint32_t headerSize, uint32_t index);
