/*
 * Both overloads fetch through Fill, which has the core data's string file write into a freshly
 * cleared record.
 */
#include "app/core/load_string.h"

#include "app/core/lang_string_file.h"
#include "app/core/wendax_core_data.h"
#include "foundation/mstring.h"

namespace {

void Fill(long id, SIDStringTable& record) {
    // Clearing terminates the text, since GetString writes only the units it read, and resets the
    // id compared later.
    record = SIDStringTable{};
    if (g_pCoreData) {
        g_pCoreData->m_LangStringFile.GetString(static_cast<unsigned>(id), &record);
    }
}

}  // namespace

const unsigned short* LoadString(long id) {
    static SIDStringTable record;
    Fill(id, record);
    return record.text;
}

int LoadString(long id, unsigned short* buffer, unsigned short n) {
    SIDStringTable record;
    Fill(id, record);
    if (record.id != static_cast<unsigned>(id)) {
        return 0;
    }
    MStrNCpy(buffer, record.text, n);
    return 1;
}
