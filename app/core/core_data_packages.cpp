// The UI resource packages, opened on first use and kept open until the table is reset.
#include "app/core/wendax_core_data.h"
#include "foundation/gfile.h"
#include "foundation/gmm_file.h"

// cached picks the kind of file object only when the package is first opened; later calls get the
// object already in the table, whatever they ask for. The table owns it, so callers must not
// delete it.
CGFile* CWendaxCoreData::GetMMFile_MainUI(emPsuId id, int cached) {
    SPsuTableEntry* entry = PsuTableEntry(id);
    if (!entry) {
        return nullptr;
    }
    if (entry->file) {
        return entry->file;
    }
    unsigned short path[kPathUnits];
    if (!GetCfgPath_MainUI(path, id, 1)) {
        return nullptr;
    }
    CGFile* file = cached ? static_cast<CGFile*>(new CGMMFile()) : new CGFile();
    file->Open(path, GFILE_READ | GFILE_BINARY);
    // A failed open leaves the entry empty, so the next call tries again.
    if (!file->IsAvailable()) {
        delete file;
        return nullptr;
    }
    entry->file = file;
    return file;
}

// Pointers handed out earlier dangle after this.
void CWendaxCoreData::ResetMMPsuResource() {
    for (SPsuTableEntry& entry : g_cPsuTable) {
        delete entry.file;
        entry.file = nullptr;
    }
}
