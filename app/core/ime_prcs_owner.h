#pragma once
// CImePrcsOwner: a receiver of text typed into the host's input box: its buffer and capacity in
// units, and the callback that tells it the input ended (0 done, -1 cancelled). The text-input
// screens derive from it. A receiver that goes while its input box is open is forgotten, so that
// text the host delivers later reaches no one.
#include "foundation/mstring.h"

class CImePrcsOwner {
public:
    CImePrcsOwner(unsigned short* buffer, int capacity) : m_pBuffer(buffer), m_nCapacity(capacity) {}
    virtual ~CImePrcsOwner();
    CImePrcsOwner(const CImePrcsOwner&) = delete;
    CImePrcsOwner& operator=(const CImePrcsOwner&) = delete;

    // Clears the buffer to its capacity and copies at most capacity - 1 units of text.
    void SetResult(const unsigned short* text) {
        if (!m_pBuffer || m_nCapacity <= 0) {
            return;
        }
        for (int i = 0; i < m_nCapacity; ++i) {
            m_pBuffer[i] = 0;
        }
        if (text) {
            MStrNCpy(m_pBuffer, text, m_nCapacity - 1);
        }
    }
    virtual void EndCallback(int result) = 0;

    unsigned short* GetBuffer() const { return m_pBuffer; }
    int GetCapacity() const { return m_nCapacity; }

protected:
    unsigned short* m_pBuffer;
    int m_nCapacity;
};
