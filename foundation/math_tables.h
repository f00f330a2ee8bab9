#pragma once
// Fast, low-precision arithmetic for drawing and geometry: 512-step sine, cosine and tangent
// tables, a square root and a base-2 logarithm from mantissa tables, float-to-integer rounding by
// the add-a-magic-number method, a replayed pseudo-random sequence, value animations driven by
// elapsed seconds and a whole-degree sine and cosine table.
//
// MMathInit builds the tables once at start-up; every table function needs it to have run.
#include <cstdint>

// Builds every table; later calls do nothing (the random sequence stays as the first call made it).
void MMathInit();

// Table sine, cosine and tangent of an angle in radians: index = angle × 512 / 2π to the nearest
// integer (ties to even), taken modulo 512; the cosine reads a quarter turn ahead.
float MSin(float radians);
float MCos(float radians);
float MTan(float radians);

// x truncated toward zero, held to the int range (NaN gives 0), so that a degenerate slope or an
// extreme coordinate never converts out of range.
int MInt(float x);
int32_t TruncToInt(double x);
// x + 0.49999991 and x − 0.49999991 to the nearest integer; valid for magnitudes below 2^22.
int MCeil(float x);
int MFloor(float x);

// About 12 significant bits; for positive x.
float MSqrt(float x);
// For positive x; the fraction comes from a 512-entry table.
float MLog2(float x);

// The next word of a 2048-word sequence drawn from lrand48 at MMathInit; repeats every 2048 calls.
unsigned int MRand();

// A value moving from a start at a constant rate, one call per elapsed time step (seconds).
class CLinearInterpolation {
public:
    // 0 and nothing changed unless duration > 0; else starts at from, heading for to in duration.
    int Setup(float from, float to, float duration);
    // 1 once the duration has run out; the value is not clamped and runs on if called again.
    int Interpolate(float dt);
    // As Interpolate, but past the end the motion restarts from the start value with the overshoot.
    void InterpolateRepeat(float dt);
    float GetValue() const { return m_value; }

private:
    float m_duration = 0.0f;
    float m_from = 0.0f;
    float m_value = 0.0f;
    float m_rate = 0.0f;
    float m_remaining = 0.0f;
};

// A value moving from `from` to `to` in the first half of the duration and back in the second.
class CInOutInterpolation {
public:
    // 0 and nothing changed unless duration > 0.
    int Setup(float from, float to, float duration);
    // 1 once the duration has run out.
    int Interpolate(float dt);
    // As Interpolate, but the motion repeats endlessly.
    void InterpolateRepeat(float dt);
    float GetValue() const { return m_value; }

private:
    void UpdateValue();

    float m_duration = 0.0f;
    float m_half = 0.0f;
    float m_from = 0.0f;
    float m_to = 0.0f;
    float m_value = 0.0f;
    float m_rate = 0.0f;
    float m_remaining = 0.0f;
};

// Sine and cosine of whole degrees from a 360-entry table each.
class CSinCos {
public:
    CSinCos();
    virtual ~CSinCos() = default;

    // sin(d mod 360), with sin(−d) = −sin(d).
    float Sin(int degrees) const;
    // cos(|d| mod 360).
    float Cos(int degrees) const;
    static float Degree2Radians(int degrees);
    // Whole degrees, truncated.
    static int Radians2Degree(float radians);

private:
    float m_sin[360];
    float m_cos[360];
};
