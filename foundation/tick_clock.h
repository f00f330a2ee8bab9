#pragma once
// Millisecond tick clock and float-second stopwatch over the monotonic clock.

// Milliseconds of the monotonic clock, wrapping as an unsigned 32-bit value.
unsigned int MGetTickCount();

// Replaces the clock behind MGetTickCount (tests drive time with it); null restores the monotonic clock.
typedef unsigned int (*MTickSource)();
void MSetTickSource(MTickSource source);

// Stopwatch in float seconds; its resolution coarsens as the clock grows, so it is for short intervals.
class CTiming {
public:
    CTiming();
    void reset();
    float sec() const;
    float msec() const;
    float usec() const;

private:
    float m_start;
};
