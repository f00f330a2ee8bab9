#pragma once
// CImeInput: the keyword every keyboard writes into, at most 31 UTF-16 characters, with a
// notification to its owner after a change that asks for one. Owners override UpdateKeyin (the
// keyword changed) and UpdateParam; both do nothing here. CImeFindResult is the same record kept
// by the edit line for itself.
class CImeInput {
public:
    static constexpr int kTextUnits = 32;
    static constexpr int kMaxCharacters = kTextUnits - 1;
    // The character that removes the last one instead of being appended.
    static constexpr unsigned short kBackspace = 8;

    CImeInput() = default;
    virtual ~CImeInput() = default;
    CImeInput(const CImeInput&) = delete;
    CImeInput& operator=(const CImeInput&) = delete;

    virtual void UpdateParam() {}
    virtual void UpdateKeyin() {}

    // kBackspace removes the last character (nothing when empty); any other character is
    // appended while fewer than 31 are held. Then UpdateKeyin when notify is non-zero, whether or
    // not the text changed. The second value is not used.
    void AddResult(unsigned short ch, unsigned int, int notify);
    // The first 31 characters of text, then UpdateKeyin when notify is non-zero; a null text only
    // clears the keyword, without a notification.
    void SetResult(const unsigned short* text, int notify);

    const unsigned short* GetText() const { return m_wszText; }
    int GetLength() const;
    bool IsEmpty() const { return m_wszText[0] == 0; }

    // Kept for the owner that set it (every owner sets 32).
    int m_nMaxLength = kTextUnits;
    unsigned short m_wszText[kTextUnits] = {};
};

class CImeFindResult : public CImeInput {};
