/*
 * Edits a fixed, zero-terminated UTF-16 buffer in place; the length is counted anew up to the
 * terminator on each call, not stored beside the text.
 */
#include "screens/input/ime_input.h"

#include "foundation/mstring.h"

int CImeInput::GetLength() const {
    return MStrLen(m_wszText);
}

void CImeInput::AddResult(unsigned short ch, unsigned int, int notify) {
    const int length = GetLength();
    if (ch == kBackspace) {
        if (length > 0) {
            m_wszText[length - 1] = 0;
        }
    } else if (length < kMaxCharacters) {
        // At length 30 the character lands in unit 30 and the terminator in unit 31, the last one.
        m_wszText[length] = ch;
        m_wszText[length + 1] = 0;
    }
    if (notify) {
        UpdateKeyin();
    }
}

void CImeInput::SetResult(const unsigned short* text, int notify) {
    for (unsigned short& unit : m_wszText) {
        unit = 0;
    }
    if (!text) {
        return;
    }
    SafeCopyWSZ(m_wszText, kTextUnits, text);
    if (notify) {
        UpdateKeyin();
    }
}
