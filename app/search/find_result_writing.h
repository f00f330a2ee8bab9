#pragma once
// Writing and reading the keyword and position result files (kind 21761) as the searches do.
#include "app/search/find_result_area.h"
#include "app/search/search_result_file.h"

// The stored keyword of a result header, terminated, into out (kKeywordUnits + 1 units).
void StoredKeyword(const SFindResultStrHead& head, unsigned short* out);

// Empties the file at path and writes keyword, filter and the records of area into it.
void RewriteResultFile(const unsigned short* path, const unsigned short* keyword,
                       const S_FINDQ9_FILTER& filter, const S_FINDQ9_RESULT& area);

// Resizes area to the records of file (at most 65535) and reads them, their texts terminated; the
// number read.
int ReadAllRecords(CFQ9FindResultFile& file, S_FINDQ9_RESULT* area);

// The filter, or every layer and no area without one.
S_FINDQ9_FILTER FilterOrAll(const S_FINDQ9_FILTER* filter);

// The filter with every layer cleared except the doorplate layer.
S_FINDQ9_FILTER DoorplateFilter(const S_FINDQ9_FILTER& filter);
