// The travel book's shared parts: the description file with its use count, and the province
// table that every travel book reads province names from.
#include <new>
#include <vector>

#include "app/functions/function_apps.h"
#include "app/functions/system_function_app.h"
#include "app/stores/travel_book.h"
#include "app/core/wendax_core_data.h"
#include "foundation/byte_order.h"
#include "foundation/file_path.h"
#include "foundation/mm_file.h"
#include "foundation/mstring.h"

namespace {

constexpr int kPathUnits = CWendaxCoreData::kPathUnits;

const unsigned short* Units(const char16_t* text) {
    return reinterpret_cast<const unsigned short*>(text);
}

// The travel book folder + "TravelBookPOI.tlb" into path; false when it does not fit.
bool DescriptionFilePath(unsigned short* path) {
    const unsigned short* name = Units(u"TravelBookPOI.tlb");
    // The path is measured only after the folder call has succeeded. The name has 17 units, and
    // the sum must stay below kPathUnits to leave room for the zero.
    if (!g_obSystemFunctionApp.GetCfgPath_TravelBook(path, kPathUnits) ||
        MStrLen(path) + MStrLen(name) >= kPathUnits) {
        return false;
    }
    MStrCat(path, name);
    return true;
}

// Empties the shared table, reads it again and refreshes its codes with engine (or the core
// data's engine when engine is null).
void ReloadProvTable(CMapEngine* engine) {
    CChinaProvTable& table = CTravelBook::GetProvTable();
    // The old provinces are dropped before the read, so they cannot mix with those of the new
    // file.
    table.ProvDataMap_CleanUp();
    unsigned short path[kPathUnits];
    g_obSystemFunctionApp.GetCfgPath_China3City(path, kPathUnits);
    if (!table.ReadFile(path)) {
        return;
    }
    // With neither an engine nor core data the table keeps the codes that ReadFile gave it.
    if (!engine && g_pCoreData) {
        engine = &g_pCoreData->m_MapEngine;
    }
    if (engine) {
        table.UpdateCityCode(engine);
    }
}

}  // namespace

CTravelBookDataFile::CTravelBookDataFile(const unsigned short* path) {
    if (!FnIsFileExist(path)) {
        return;
    }
    // m_pFile stays set only after a successful open; the read methods and the destructor take a
    // non-null pointer to mean an open file.
    m_pFile = new CMMFile;
    if (!m_pFile->Open(path)) {
        delete m_pFile;
        m_pFile = nullptr;
    }
}

CTravelBookDataFile::~CTravelBookDataFile() {
    if (m_pFile) {
        m_pFile->Close();
        delete m_pFile;
    }
}

uint32_t CTravelBookDataFile::ReadU32(uint32_t position) const {
    unsigned char bytes[4] = {};
    // A read of fewer than four bytes counts as a failure, so a number cut off by the end of the
    // file gives 0, not a partial value.
    if (!m_pFile || m_pFile->ReadFrom(position, bytes, sizeof(bytes)) != sizeof(bytes)) {
        return 0;
    }
    return LoadLeU32(bytes);
}

unsigned short* CTravelBookDataFile::ReadDescription(uint32_t position) const {
    uint32_t count = ReadU32(position);
    // The sum is made in 64 bits because a position near the top of the 32-bit range would wrap.
    // In a file of 120 bytes, position 100 puts the text at 104 and leaves 16 bytes, so a stored
    // count of 50 is cut to 8 units.
    const uint64_t textStart = static_cast<uint64_t>(position) + 4;
    const uint64_t size = m_pFile ? m_pFile->GetFileSize() : 0;
    const uint64_t unitsInFile = size > textStart ? (size - textStart) / 2 : 0;
    if (count > unitsInFile) {
        count = static_cast<uint32_t>(unitsInFile);
    }
    std::vector<unsigned char> bytes(2 * static_cast<size_t>(count));
    // A count above zero also proves that m_pFile is set, since without a file unitsInFile is 0.
    // The count is then taken again from the bytes delivered, and an odd last byte falls away.
    if (count > 0) {
        count = m_pFile->ReadFrom(static_cast<uint32_t>(textStart), bytes.data(), 2 * count) / 2;
    }
    unsigned short* text = new (std::nothrow) unsigned short[static_cast<size_t>(count) + 1];
    // Callers get null only when memory runs out; a missing description still gives an array
    // holding just the zero.
    if (!text) {
        return nullptr;
    }
    for (uint32_t i = 0; i < count; ++i) {
        text[i] = LoadLeU16(&bytes[2 * i]);
    }
    text[count] = 0;
    return text;
}

// Between calls the pointer is set exactly while the use count is above zero; BeginUse and EndUse
// change the two together.
CTravelBookDataFile* CTravelBook::sm_pTravelBookDataFile = nullptr;
int CTravelBook::sm_nFileRefCount = 0;
int32_t CTravelBook::sm_nHiddenCityCode = CTravelBook::kDefaultHiddenCityCode;

CTravelBookDataFile* CTravelBook::BeginUse_TravelBookDataFilePtr(CMapEngine* engine) {
    // The object is made even when no file can be opened, so later users share it and neither the
    // open nor the province reload is tried again until the last use ends.
    if (!sm_pTravelBookDataFile) {
        unsigned short path[kPathUnits];
        sm_pTravelBookDataFile = new CTravelBookDataFile(DescriptionFilePath(path) ? path : Units(u""));
        ReloadProvTable(engine);
    }
    ++sm_nFileRefCount;
    return sm_pTravelBookDataFile;
}

void CTravelBook::EndUse_TravelBookDataFilePtr(CTravelBookDataFile* /*file*/) {
    // The test for a positive count keeps a surplus call from driving it below zero. Clearing the
    // pointer makes the next BeginUse open the file and reload the provinces again.
    if (sm_nFileRefCount > 0 && --sm_nFileRefCount == 0) {
        delete sm_pTravelBookDataFile;
        sm_pTravelBookDataFile = nullptr;
    }
}

CChinaProvTable& CTravelBook::GetProvTable() {
    // The table starts empty; BeginUse_TravelBookDataFilePtr fills it, so province names need a
    // use to have begun before.
    static CChinaProvTable table;
    return table;
}
