#pragma once
// The pinyin input engine of the pinyin keyboard: the typed initials (at most six lower-case
// letters) and their candidate words from the open pinyin tables. One engine exists at a time,
// g_pQPinIme; the keyboard creates it when it loads and frees it when it goes.
#include "screens/input/qpin_table.h"

class CIQPinIme : public CQPinTable {
public:
    static constexpr int kMaxLetters = 6;

    explicit CIQPinIme(const unsigned short* folder);
    ~CIQPinIme() override;

    // Appends the letter while fewer than six are held; always 0.
    int AddInput(char c);
    // 1 when a letter was removed, 0 when there was none.
    int InputBackSpace();
    // The first six letters of the text (null or empty clears them).
    void SetInput(const char* letters);
    const char* GetInput() const { return m_szInput; }
    // The typed letters widened unit by unit.
    WideString GetInputW() const;

    // The candidates: searched again when the letters or tables changed since the last search or
    // when max differs from the number of candidates held, else the list of the last search.
    const WordList& GetResult(int max);
    // The candidates of the last search, as they are.
    const WordList& GetCandidates() const { return m_vecResult; }
    void ClearResult();

private:
    char m_szInput[8];
    WordList m_vecResult;
};

extern CIQPinIme* g_pQPinIme;

// Creates g_pQPinIme over the folder unless it exists (an existing engine keeps its folder); 1.
int InitQpinIme(const unsigned short* folder);
CIQPinIme* GetQpinIme();
// Deletes the engine; g_pQPinIme is null afterwards.
void FreeQpinIme();
