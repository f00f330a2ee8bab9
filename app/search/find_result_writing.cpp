// Writing and reading the keyword and position result files.
#include "app/search/find_result_writing.h"

#include "app/search/find_filter_lists.h"
#include "app/search/find_layer_groups.h"
#include "foundation/mstring.h"

// Moves headers and records between memory and result files, and prepares the filters stored with
// them. A rewrite empties the file, sets the header fields, appends the records and writes the
// header last; reading sizes the area to the file.
void StoredKeyword(const SFindResultStrHead& head, unsigned short* out) {
    MStrNCpy(out, head.keyword, SFindResultStrHead::kKeywordUnits);
}

void RewriteResultFile(const unsigned short* path, const unsigned short* keyword,
                       const S_FINDQ9_FILTER& filter, const S_FINDQ9_RESULT& area) {
    CIQ9FindResultStrJug file;
    file.Open(path);
    file.CleanUp(1);
    StoreHeaderKeyword(file.m_Head.keyword, keyword);
    file.m_Head.filter = filter;
    file.AppendData(area.objects, area.count);
    file.WriteHeader();
}

int ReadAllRecords(CFQ9FindResultFile& file, S_FINDQ9_RESULT* area) {
    const int count = file.GetRecordCount();
    // Capped before the cast: 70000 records give 65535, where the bare cast would give 4464.
    area->SetMaxNum(static_cast<uint16_t>(count < 0xFFFF ? count : 0xFFFF));
    // An empty file and a failed allocation both show as capacity 0 and end here without a read.
    if (area->capacity == 0 || !file.ReadData(0, area->objects, area->capacity)) {
        area->count = 0;
        return 0;
    }
    area->count = area->capacity;
    for (uint16_t i = 0; i < area->count; ++i) {
        TerminateTexts(&area->objects[i]);
    }
    return area->count;
}

S_FINDQ9_FILTER FilterOrAll(const S_FINDQ9_FILTER* filter) {
    S_FINDQ9_FILTER copy;
    if (filter) {
        copy = *filter;
    } else {
        copy.Reset();
    }
    return copy;
}

S_FINDQ9_FILTER DoorplateFilter(const S_FINDQ9_FILTER& filter) {
    S_FINDQ9_FILTER doorplates = filter;
    const int doorLayer = GetFindDoorplateLayer();
    for (unsigned int layer = 0; layer < S_FINDQ9_FILTER::kLayers; ++layer) {
        // Areas stay as they were; with a doorplate layer of -1 no flag is set.
        doorplates.layers[layer] = static_cast<int>(layer) == doorLayer ? 1 : 0;
    }
    return doorplates;
}
