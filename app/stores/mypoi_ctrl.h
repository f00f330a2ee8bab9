#pragma once
// CMyPOICtrl: the store of the user's favourite places ("MyPOI"), up to 6000 records in 64 layers
// (categories), in one file in the Save folder. The store keeps a 20-byte index entry per record
// in memory and reads records from the file on demand. It also holds the places the application
// records by itself (route nodes, map views, finds: the "recent" layers 60 to 62) and keeps at
// most four of them as recent destinations: when a fifth comes, the oldest is dropped and its
// place deleted.
//
// Every change is written as a whole new file beside the old one and renamed over it (see
// CMyPOIFile), so the file is always the old or the new store whole. A change that cannot be
// written returns 0 and leaves the store as it was. A damaged file (wrong signature, short header
// or a count above 6000) is copied to the backup name (the path + ".bak") before it is replaced
// by an empty store; when no copy can be made the store opens empty and refuses every change.
#include <memory>
#include <utility>
#include <vector>

#include "app/stores/mypoi_file.h"
#include "app/stores/mypoi_record.h"
#include "app/stores/recent_aim.h"

// The most places AddNew lets the store hold.
constexpr int kMyPOIMostPlaces = 5999;
constexpr unsigned char kMyPOIMostUseCount = 255;
constexpr unsigned kMyPOIMostLocked = 255;

class CMyPOICtrl : public CRecentAimQ3 {
public:
    // The time stamp source (seconds); MDT_GetFileTime unless a test replaces it.
    using Clock = long (*)();

    CMyPOICtrl();
    ~CMyPOICtrl() override;

    // Deletes the place at point when there is one, it is not locked and it is a recent place.
    void RemoveGIS(tagPOINT point) override;
    // Adds the places a fresh store starts with: none.
    virtual void SetDefaultItem();
    // Fills the layer table with the default layers.
    virtual void SetDefaultLayer();
    // The layers that hold at most one place: none.
    virtual void QueryOnlyOneList(const int** list, int& count);

    // Opens the file at path, creating it when it is missing, and loads the index; 1 when the
    // store is open and can be changed.
    int Create(const unsigned short* path);
    // Closes the file, frees the tables, count 0.
    void Destroy();

    // Reads the record the entry names; 1 on success, 0 without tables or when it cannot be read.
    int GetItem(const tagMYPOI_INFO_Q3* entry, tagMYPOI_INFOQ3* record);
    // Adds a place (see the comment at its definition). 1, or 0 when the store is full or the
    // change cannot be written. Stamps record with the current time when it becomes a new place.
    int AddNew(tagMYPOI_INFOQ3* record);
    // Writes record as record index and refreshes its entry; 0 for index outside 0..count-1.
    int Update(int index, const tagMYPOI_INFOQ3* record);
    // Removes record index (later ones move down) and its recent destination.
    int Delete(int index);
    // Empties the store and its recent destinations.
    int DeleteAll();
    // Moves every place of layer into layer 0.
    int ErasePOIsByLayer(unsigned char layer);

    // The first entry, in index order, closer than metres to point (haversine), of layer (every
    // layer for 255), and with onlyAnnounced 1 only of layers whose places are announced. Null
    // without tables, with an empty store or with 6000 or more entries.
    const tagMYPOI_INFO_Q3* FindByDist(tagPOINT point, unsigned metres, unsigned char layer,
                                       unsigned char onlyAnnounced) const;
    // The index of the first entry at exactly that position, -1 when there is none.
    int FindDuplicateItemIdx(tagPOINT point) const;
    int FindDuplicateItemIdx(const tagMYPOI_INFOQ3* record) const;
    int IsExist_Point(tagPOINT point) const;
    // When record's layer holds at most one place: the index of the entry already in that layer;
    // else (or when there is none) -1.
    int FindOnlyOneItemIndex(const tagMYPOI_INFOQ3* record);

    // Status bit which (0..2) of the entry's layer or of the given layer; 0 for which above 2, a
    // null layer or an entry layer above 63.
    int GetItemStatus(unsigned char which, const tagMYPOI_INFO_Q3* entry) const;
    static int GetLayerStatus(const tagMYPOI_LAYER* layer, unsigned char which);
    // Sets (on 1) or clears bit which of a layer in memory; which above 2 changes nothing.
    void SetLayerStatus(unsigned char layer, unsigned char which, int on);
    // Zeroes the layer in memory and fills it; the name keeps at most 23 units.
    void SetLayerInfo(unsigned char layer, unsigned char icon, const unsigned short* name, int bit0, int bit1,
                      int bit2);
    // Writes the layer table (and the count).
    int UpdateLayer();

    static int CheckItemInLock(const tagMYPOI_INFOQ3* record);
    static int CheckItemInLock(const tagMYPOI_INFO_Q3* entry);
    static int CheckItemRecent(const tagMYPOI_INFOQ3* record);
    static int CheckItemRecent(const tagMYPOI_INFO_Q3* entry);

    // 1 + the largest lock index among the locked entries, modulo 256 (1 for none).
    int GetNewLockIndex() const;
    // Renumbers the locked places 1, 2, 3 ... in the order of their lock indexes (at most 255).
    int UpdateLockIndex();
    // Copies position, layer, lock index, use count and time stamp of record into entry.
    static void UpdateItemST(const tagMYPOI_INFOQ3* record, tagMYPOI_INFO_Q3* entry);
    // Raises the use count of the entry's place by one (refused at 255) with a new time stamp.
    int AddCount(tagMYPOI_INFO_Q3* entry);
    // Writes the entry's use count and time stamp to its place.
    int UpdateCount(const tagMYPOI_INFO_Q3* entry);

    int GetCount() const { return m_count; }
    // Index entry index, or null outside 0..count-1.
    const tagMYPOI_INFO_Q3* GetEntry(int index) const;
    // Layer record layer (0..63), or null.
    const tagMYPOI_LAYER* GetLayer(unsigned char layer) const;
    void SetClock(Clock clock) { m_clock = clock; }

protected:
    // The first entry of layer, or null.
    const tagMYPOI_INFO_Q3* FirstEntryOfLayer(unsigned char layer) const;

private:
    using Replacements = std::vector<std::pair<unsigned, tagMYPOI_INFOQ3>>;
    struct Snapshot {
        std::vector<tagMYPOI_INFO_Q3> index;
        std::vector<tagMYPOI_LAYER> layers;
        int count;
    };

    void ResetTables();
    bool WriteFreshFile();
    int ResetDamagedFile();
    int LoadFile();
    void OfferLoadedPlacesToRecentAims();
    void OfferToRecentAims(const tagMYPOI_INFO_Q3& entry);
    bool IsOnlyOneLayer(unsigned char layer);
    bool IsIndex(int index) const { return m_index && index >= 0 && index < m_count; }
    void MergeIntoExisting(int slot, const tagMYPOI_INFOQ3& record, Replacements& replaced);
    void RaiseUseCount(tagMYPOI_INFO_Q3& entry);
    uint32_t Now() const;

    Snapshot TakeSnapshot() const;
    // Writes the store as it now stands (records from the file, or from replaced for their
    // slots, with the fields the index holds); on failure the tables go back to before. 1 or 0.
    int SaveChange(const Snapshot& before, const Replacements& replaced = {});
    bool WriteStore(const Replacements& replaced);

    CMyPOIFile m_file;
    std::unique_ptr<tagMYPOI_LAYER[]> m_layers;
    std::unique_ptr<tagMYPOI_INFO_Q3[]> m_index;
    int m_count = 0;
    bool m_writable = false;
    Clock m_clock;
};

// The store as the application uses it: Home (layer 7) and Office (layer 8) hold one place each,
// and the default layer names come from the language strings.
class CMyPOICtrlDep : public CMyPOICtrl {
public:
    static const int sm_onlyone_layer[2];

    void SetDefaultLayer() override;
    void QueryOnlyOneList(const int** list, int& count) override;

    // The first entry of layer 7 or 8, or null.
    const tagMYPOI_INFO_Q3* GetHomeItem() const { return FirstEntryOfLayer(kMyPOIHomeLayer); }
    const tagMYPOI_INFO_Q3* GetOfficeItem() const { return FirstEntryOfLayer(kMyPOIOfficeLayer); }
};
