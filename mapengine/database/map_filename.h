#pragma once
// File names of one open map: every file of a map folder is the folder, a common prefix and a
// name such as "SSC.hdr". The readers of the map ask CMapFilename for each file's path.

// Owns the last file name built; the string is replaced on each new build.
class CFilename {
public:
    CFilename() = default;
    virtual ~CFilename();
    CFilename(const CFilename&) = delete;
    CFilename& operator=(const CFilename&) = delete;

protected:
    // Takes ownership of name (allocated with new[]) as the last name built; frees the previous.
    unsigned short* Keep(unsigned short* name);

private:
    unsigned short* m_lastName = nullptr;
};

class CMapFilename : public CFilename {
public:
    CMapFilename() = default;
    ~CMapFilename() override;

    // Stores the folder (UTF-8) with a '/' appended when it does not end with one, and the prefix
    // (UTF-8; empty when null). A null folder changes nothing. A folder or prefix that is not valid
    // UTF-8 is stored empty (no folder), so no file of it opens.
    void setFolder(const char* folder, const char* prefix);

    // folder + prefix + name, owned by this object and valid until the next call; null when name
    // is null or no folder is set.
    const unsigned short* getFilename(const unsigned short* name);

private:
    unsigned short* m_folder = nullptr;
    unsigned short* m_prefix = nullptr;
};
