#pragma once
// The favourite place the editor and the category list work on, as the screens hand it over in
// the My-POI browse file (result type 18, "~fbsq9_mypoi"): the header holds the place's record
// and its index in the store, which names a stored place only when 0 <= index < the store's
// count (any other index: a new place, the header's record). The file is open while the object
// lives and its header is written back when it goes.
#include "app/search/search_result_file.h"

class CMyPOICtrl;

class CMyPOIEditFile final : public CIQ9FindBrswMyPOIJug {
public:
    // Opens the file and reads the header; a file without one (missing, of another kind, short)
    // gives a cleared header naming no stored place.
    CMyPOIEditFile();
};

// The store's index of the place the header names, or -1 for a new place.
int StoredMyPOIIndex(const SFindMyPOIHead& head, const CMyPOICtrl* store);
