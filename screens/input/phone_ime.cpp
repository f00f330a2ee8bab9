/*
 * Keeps the symbol table and the composer of the phonetic input as two globals and forwards each
 * call to one of them. Opening reads the table file once, cuts it into three blocks and feeds them
 * to the two halves; while a half is missing, the calls to it return 0 or null or do nothing.
 */
#include "screens/input/phone_ime.h"

#include <vector>

#include "screens/input/phone_table_file.h"

CPhomeImeMorphemeEnable* g_pImeMorphemeEnable = nullptr;
CPhoneTableRead* g_pimePhone = nullptr;

int Init_PhIme(const unsigned short* path) {
    std::vector<unsigned char> file;
    // The pointers are tested first, so a call while the component is open does not read the file.
    if (g_pImeMorphemeEnable || g_pimePhone || !phone_table::ReadWholeFile(path, file)) {
        return 0;
    }
    g_pImeMorphemeEnable = new CPhomeImeMorphemeEnable();
    g_pimePhone = new CPhoneTableRead();
    const phone_table::SBlock symbols = phone_table::BlockOf(file, 0);
    const phone_table::SBlock index = phone_table::BlockOf(file, 1);
    const phone_table::SBlock candidates = phone_table::BlockOf(file, 2);
    // The blocks point into the local file buffer, which is gone on return; both halves copy what
    // they keep.
    g_pImeMorphemeEnable->OpenTableByBuffer(symbols.bytes, symbols.size);
    g_pimePhone->OpenIme(index.bytes, index.size, candidates.bytes, candidates.size);
    return 1;
}

int UnInit_PhIme() {
    delete g_pImeMorphemeEnable;
    delete g_pimePhone;
    g_pImeMorphemeEnable = nullptr;
    g_pimePhone = nullptr;
    return 1;
}

int PhIme_DispatchKey(const unsigned short* keys) {
    return g_pimePhone ? g_pimePhone->Composition(keys) : 0;
}

void PhIme_ResetBuffer() {
    if (g_pimePhone) {
        g_pimePhone->ResetBuffer();
    }
}

// The pointer leads into the composer's own buffer: the next key sequence or reset overwrites it,
// and UnInit_PhIme makes it dangle.
const uint32_t* PhIme_CandidateBufferPtr() {
    return g_pimePhone ? g_pimePhone->GetCandidateBuffer() : nullptr;
}

unsigned int PhIme_CandidateBufferSize() {
    return g_pimePhone ? g_pimePhone->GetCandidateCount() : 0;
}

int GetMorphemeStatus(const unsigned short* keys, SPHONEIME_MORPHEME_RESULT* out) {
    return g_pImeMorphemeEnable ? g_pImeMorphemeEnable->GetMorphemeStatus(keys, out) : 0;
}

int GetMorphemeStatus2(const unsigned short* keys, SPHONEIME_MORPHEME_BOOLRESULT* out) {
    return g_pImeMorphemeEnable ? g_pImeMorphemeEnable->GetMorphemeStatus2(keys, out) : 0;
}
