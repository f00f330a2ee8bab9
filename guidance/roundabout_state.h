#pragma once
// What the turn-instruction generators remember of the roundabout being passed: the step at
// which the route entered it, the number of the exit reached so far and the name of the last side
// road counted. The state lives once per process and carries over between legs and between runs;
// only a roundabout entry and an exit reset it.
//
// Generation runs on the routing thread (planning) and on the host's thread (navigation kick-off).
// A run holds CRoundaboutStateLock for its whole length, so that two runs never interleave and
// neither ever sees the state half-written by the other.
#include <cstdint>
#include <mutex>

struct SRoundaboutState {
    static constexpr int kNameUnits = 3;  // side roads are told apart by their first 3 units

    int32_t entryIndex = -1;  // step of the entry; -1 while no roundabout is being passed
    int exitCounter = 1;      // the exit the route would take next
    unsigned short lastName[kNameUnits + 1] = {};

    // The route enters a roundabout at step k.
    void Enter(int32_t k);
    // A side road passed inside the roundabout: it counts as an exit when its name (first 3
    // units) differs from the last one counted.
    void CountSideRoad(const unsigned short* name);
    // The route has left the roundabout.
    void Leave();
    // Whether an entry at a step before last is remembered.
    bool HasEntryBefore(int32_t last) const { return entryIndex >= 0 && entryIndex < last; }
};

// Exclusive access to the process's roundabout state for as long as the object lives.
class CRoundaboutStateLock {
public:
    CRoundaboutStateLock();
    CRoundaboutStateLock(const CRoundaboutStateLock&) = delete;
    CRoundaboutStateLock& operator=(const CRoundaboutStateLock&) = delete;

    SRoundaboutState& State() { return *m_state; }

private:
    std::unique_lock<std::mutex> m_lock;
    SRoundaboutState* m_state;
};
