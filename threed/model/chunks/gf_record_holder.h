#pragma once
// What the model engine's wrapper classes share: a record they hold, and whether they own it
// (an owning holder destroys the record with itself).
template <typename Record>
class TGFRecordHolder {
public:
    // Holds record; owner 1 makes the holder destroy it.
    TGFRecordHolder(Record* record, int owner) : m_bOwner(owner), m_pObject(record) {}
    TGFRecordHolder(const TGFRecordHolder&) = delete;
    TGFRecordHolder& operator=(const TGFRecordHolder&) = delete;
    virtual ~TGFRecordHolder() {
        if (m_bOwner) {
            delete m_pObject;
        }
    }

    // Returns the record and forgets it.
    Record* Detach() {
        Record* record = m_pObject;
        m_pObject = nullptr;
        return record;
    }
    // Holds record with the owner flag; returns the record held before, not destroyed.
    Record* Attach(Record* record, int owner) {
        Record* before = m_pObject;
        m_pObject = record;
        m_bOwner = owner;
        return before;
    }
    Record* GetObject() const { return m_pObject; }

    int m_bOwner;
    Record* m_pObject;
};
