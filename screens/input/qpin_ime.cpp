/*
 * Holds the typed letters and the words last found for them, searching the inherited tables only
 * on demand. Edits just set m_bChanged, as OpenTable does too; GetResult then runs FindQPin and
 * clears the flag. One engine is shared through g_pQPinIme, from InitQpinIme until FreeQpinIme.
 */
#include "screens/input/qpin_ime.h"

#include <cstring>

CIQPinIme* g_pQPinIme = nullptr;

CIQPinIme::CIQPinIme(const unsigned short* folder) : CQPinTable(folder), m_szInput{} {}

CIQPinIme::~CIQPinIme() = default;

int CIQPinIme::AddInput(char c) {
    m_bChanged = 1;
    const size_t held = std::strlen(m_szInput);
    if (held < kMaxLetters) {
        m_szInput[held] = c;
        m_szInput[held + 1] = 0;
    }
    return 0;
}

int CIQPinIme::InputBackSpace() {
    m_bChanged = 1;
    const size_t held = std::strlen(m_szInput);
    if (held == 0) {
        return 0;
    }
    m_szInput[held - 1] = 0;
    return 1;
}

void CIQPinIme::SetInput(const char* letters) {
    m_bChanged = 1;
    // strncpy writes no terminator when it copies six letters, so the zeroed buffer has to supply
    // it.
    std::memset(m_szInput, 0, sizeof m_szInput);
    if (letters) {
        std::strncpy(m_szInput, letters, kMaxLetters);
    }
}

CIQPinIme::WideString CIQPinIme::GetInputW() const {
    WideString wide;
    for (const char* c = m_szInput; *c; ++c) {
        // Going through unsigned char keeps a byte such as 0xE9 at 0x00E9 where char is signed.
        wide.append(static_cast<unsigned short>(static_cast<unsigned char>(*c)));
    }
    return wide;
}

const CIQPinIme::WordList& CIQPinIme::GetResult(int max) {
    if (m_bChanged || max != static_cast<int>(m_vecResult.size())) {
        m_vecResult.clear();
        FindQPin(m_szInput, m_vecResult, max);
        m_bChanged = 0;
    }
    return m_vecResult;
}

void CIQPinIme::ClearResult() {
    m_vecResult.clear();
    m_bChanged = 1;
}

int InitQpinIme(const unsigned short* folder) {
    if (!g_pQPinIme) {
        g_pQPinIme = new CIQPinIme(folder);
    }
    return 1;
}

CIQPinIme* GetQpinIme() {
    return g_pQPinIme;
}

void FreeQpinIme() {
    delete g_pQPinIme;
    g_pQPinIme = nullptr;
}
