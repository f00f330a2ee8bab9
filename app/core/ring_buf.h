#pragma once
// CRingBuf: a fixed-capacity ring of values. Pushing into a full ring overwrites the oldest value.
#include <cstddef>

template <typename T>
class CRingBuf {
public:
    CRingBuf() = default;
    CRingBuf(const CRingBuf&) = delete;
    CRingBuf& operator=(const CRingBuf&) = delete;
    virtual ~CRingBuf() { Free(); }

    // Replaces the storage by capacity value-initialised entries and empties the ring.
    void Reset(size_t capacity) {
        Free();
        m_pData = capacity ? new T[capacity]() : nullptr;
        m_nCapacity = capacity;
    }
    // Frees the storage; the ring is empty with capacity 0.
    void Free() {
        delete[] m_pData;
        m_pData = nullptr;
        m_nCapacity = m_nRead = m_nWrite = m_nCount = 0;
    }

    // Appends value; a full ring drops its oldest value. Nothing without storage.
    void Push(const T& value) {
        if (!m_nCapacity) {
            return;
        }
        m_pData[m_nWrite] = value;
        m_nWrite = (m_nWrite + 1) % m_nCapacity;
        if (m_nCount == m_nCapacity) {
            m_nRead = (m_nRead + 1) % m_nCapacity;
        } else {
            ++m_nCount;
        }
    }
    // The value pushed last; only when the ring is not empty.
    const T& Newest() const { return m_pData[(m_nWrite + m_nCapacity - 1) % m_nCapacity]; }
    // The i-th value from the oldest on (i below Count()).
    const T& At(size_t i) const { return m_pData[(m_nRead + i) % m_nCapacity]; }

    size_t Count() const { return m_nCount; }
    size_t Capacity() const { return m_nCapacity; }

private:
    T* m_pData = nullptr;
    size_t m_nCapacity = 0;
    size_t m_nRead = 0;
    size_t m_nWrite = 0;
    size_t m_nCount = 0;
};
