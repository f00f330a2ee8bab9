#pragma once
// Reader of INI text files: sections in square brackets, key=value lines, ';' remarks. The whole
// file is read at once into a table of sections and items; lookups are case-sensitive and take
// the first match in file order.

// Growable array of pointers; grows by one entry per insertion. Frees its array, not the elements.
template <class T>
class CeArray {
public:
    CeArray() : m_count(0), m_data(nullptr) {}
    virtual ~CeArray() { delete[] m_data; }
    CeArray(const CeArray&) = delete;
    CeArray& operator=(const CeArray&) = delete;

    int GetCount() const { return m_count; }
    T& operator[](int i) { return m_data[i]; }
    const T& operator[](int i) const { return m_data[i]; }

    void Append(T value) {
        T* grown = new T[m_count + 1];
        for (int i = 0; i < m_count; ++i) {
            grown[i] = m_data[i];
        }
        grown[m_count] = value;
        delete[] m_data;
        m_data = grown;
        ++m_count;
    }

    // Removes entry i and closes the gap; false when i is out of range.
    bool RemoveAt(int i) {
        if (i < 0 || i >= m_count) {
            return false;
        }
        for (int j = i + 1; j < m_count; ++j) {
            m_data[j - 1] = m_data[j];
        }
        --m_count;
        return true;
    }

private:
    int m_count;
    T* m_data;
};

class CItemCollection {
public:
    // Null key or value is stored as the empty string.
    CItemCollection(const char* key, const char* value);
    virtual ~CItemCollection();
    CItemCollection(const CItemCollection&) = delete;
    CItemCollection& operator=(const CItemCollection&) = delete;

    const char* GetKey() const { return m_key; }
    const char* GetValue() const { return m_value; }

private:
    char* m_key;
    char* m_value;
};

class CSectionCollection {
public:
    explicit CSectionCollection(const char* name);
    virtual ~CSectionCollection();
    CSectionCollection(const CSectionCollection&) = delete;
    CSectionCollection& operator=(const CSectionCollection&) = delete;

    const char* GetName() const { return m_name; }
    int GetItemCount() const { return m_items.GetCount(); }
    // -1 when absent.
    int GetKeyIndex(const char* key) const;
    // Null when absent.
    const char* GetKeyValue(const char* key) const;
    // 0 (nothing added) when the key exists.
    int InsertItem(const char* key, const char* value);
    // 0 when i is out of range.
    int RemoveItem(int i);
    void RemoveAllItems();

private:
    char* m_name;
    CeArray<CItemCollection*> m_items;
};

class CMmIniFile {
public:
    CMmIniFile();
    virtual ~CMmIniFile();
    CMmIniFile(const CMmIniFile&) = delete;
    CMmIniFile& operator=(const CMmIniFile&) = delete;

    // Reads and parses the whole file; earlier sections are removed first. 1 when the file was
    // read, 0 for a null path or a file that cannot be opened.
    int Open(const unsigned short* path);
    int Close();
    int IsOpened() const { return m_opened; }

    // Value text owned by the reader; null when the section or key is absent.
    const char* GetValue(const char* section, const char* key) const;
    // atoi / strtod of the value and 1; 0 stored and 0 returned when absent.
    int GetValue(const char* section, const char* key, int& out) const;
    int GetValue(const char* section, const char* key, double& out) const;

    int GetSectionCount() const { return m_sections.GetCount(); }
    CSectionCollection* GetSection(int i) const;
    int GetSectionIndex(const char* name) const;
    int GetKeyIndex(const char* section, const char* key) const;

    // 0 (nothing added) when the section, or the key in it, exists or the section is absent.
    int InsertRecord(const char* section);
    int InsertRecord(const char* section, const char* key, const char* value);
    int RemoveRecord(int i);
    void RemoveAllRecords();

private:
    void ParseText(const char* text, unsigned int length);
    void ParseLine(char* line, CSectionCollection*& current);

    CeArray<CSectionCollection*> m_sections;
    int m_opened;
};
