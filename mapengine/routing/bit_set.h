#pragma once
// A fixed set of N members stored in N / 8 + 1 bytes, stored bit k being bit k % 8 of byte k / 8.
// With FromTop, member i is stored bit N - 1 - i, so that member 0 is the top bit of the last
// whole byte. The bytes past the stored bits are kept as filled and never tested. The set is a
// plain value: copying it copies its bytes.
#include <cstdint>
#include <cstring>

template <unsigned int N, bool FromTop>
class CBitSet {
public:
    static constexpr unsigned int kMembers = N;
    static constexpr unsigned int kBytes = N / 8 + 1;

    // Every stored byte, spare bytes included, set to byte.
    void Fill(uint8_t byte) { std::memset(m_bytes, byte, sizeof m_bytes); }
    // The stored bits of all members cleared; spare bytes kept.
    void ClearMembers() {
        for (unsigned int k = 0; k < N; ++k) {
            m_bytes[k / 8] &= static_cast<uint8_t>(~(1u << (k % 8)));
        }
    }

    // Whether member i (below N) is in the set; false for i of N or more.
    bool Test(unsigned int i) const {
        if (i >= N) {
            return false;
        }
        const unsigned int k = StoredBit(i);
        return (m_bytes[k / 8] >> (k % 8) & 1u) != 0;
    }
    // Adds member i; i of N or more is ignored.
    void Set(unsigned int i) {
        if (i < N) {
            const unsigned int k = StoredBit(i);
            m_bytes[k / 8] |= static_cast<uint8_t>(1u << (k % 8));
        }
    }

    const uint8_t* Bytes() const { return m_bytes; }

private:
    static unsigned int StoredBit(unsigned int i) { return FromTop ? N - 1 - i : i; }

    uint8_t m_bytes[kBytes];
};
