/*
 * Replaces costly maths calls with lookups in tables that MMathInit fills once, and adds
 * time-driven value animations. The angle, root and logarithm functions cut their index out of the
 * bits of a float, with BitsOf, FloatOf and RoundedBits as the shared tools. Before MMathInit the
 * tables hold zeros. The rounding functions, the two interpolation classes and CSinCos, which
 * fills its own tables, do not depend on it.
 */
#include "foundation/math_tables.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

constexpr int kAngleSteps = 512;
constexpr int kAngleMask = kAngleSteps - 1;
constexpr int kQuarterTurn = kAngleSteps / 4;
// 512 / 2π in single precision, used in double when the tables are built.
constexpr double kStepsPerRadianBuild = 81.4873275756836;
constexpr int kRandomCount = 2048;
constexpr int kSqrtCount = 4096;
constexpr int kLogCount = 512;

// Adding 1.5 × 2^23 puts a value's nearest integer (ties to even) into the low mantissa bits of
// the single-precision sum.
constexpr double kRoundingMagic = 12582912.0;
// The bit pattern of 12582912.0f; subtracting it leaves just the integer.
constexpr uint32_t kRoundingMagicBits = 0x4B400000u;

float g_sin[kAngleSteps];
float g_tan[kAngleSteps];
unsigned int g_random[kRandomCount];
int g_random_index = 0;
uint32_t g_sqrt[kSqrtCount];
float g_log2[kLogCount];
bool g_tables_built = false;

uint32_t BitsOf(float f) {
    uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

float FloatOf(uint32_t bits) {
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

// The low bits of (v + 1.5 × 2^23): v's nearest integer, as a two's-complement pattern. The sum is
// exact in double for magnitudes below 2^22 and rounded to single precision once.
uint32_t RoundedBits(double v) {
    return BitsOf(static_cast<float>(v + kRoundingMagic)) - kRoundingMagicBits;
}

int AngleIndex(float radians) {
    const float stepsPerRadian = FloatOf(0x42A2F983u);  // 81.48733
    // The mask also wraps negative angles: step -1 is all ones in two's complement and becomes
    // 511, the last step before a full turn.
    return static_cast<int>(RoundedBits(radians * stepsPerRadian) & kAngleMask);
}

void BuildAngleTables() {
    for (int i = 0; i < kAngleSteps; ++i) {
        g_sin[i] = static_cast<float>(std::sin(i / kStepsPerRadianBuild));
        // Index 128 is only near π/2 in floating point, so its entry is huge but finite.
        g_tan[i] = static_cast<float>(std::tan(i / kStepsPerRadianBuild));
    }
}

void BuildRandomTable() {
    for (unsigned int& word : g_random) {
        // lrand48 yields 31 bits, so the top bit of each word is clear.
        word = static_cast<unsigned int>(lrand48());
    }
    g_random_index = 0;
}

// Index: lowest exponent bit (bit 11) and the top 11 mantissa bits of the argument.
void BuildSqrtTable() {
    for (uint32_t i = 0; i < kSqrtCount; ++i) {
        const bool oddExponent = i < 2048;
        // 0x800 puts the argument in the middle of the 4096 bit patterns that share an entry, so
        // the error is split to both sides.
        const uint32_t argument =
            oddExponent ? (0x40000000u | (i << 12) | 0x800u) : (0x3F800000u | ((i - 2048) << 12) | 0x800u);
        const float root = static_cast<float>(std::sqrt(static_cast<double>(FloatOf(argument))));
        // Only the root's mantissa is stored, plus the part of the exponent bias that MSqrt loses
        // by halving the exponent bits.
        g_sqrt[i] = (BitsOf(root) & 0x007FFFFFu) + (oddExponent ? 0x1F800000u : 0x20000000u);
    }
}

void BuildLogTable() {
    for (uint32_t i = 0; i < kLogCount; ++i) {
        const double argument = FloatOf(0x3F800000u + (i << 14));
        g_log2[i] = static_cast<float>(std::log(argument) / std::log(2.0));
    }
}

// Wraps a negative remaining time: the overshoot is reduced by whole durations to (0, duration].
float WrapOvershoot(float remaining, float duration) {
    float overshoot = std::fmod(-remaining, duration);
    // An exact multiple lands on the end of the motion, not its start: -2 with duration 1 gives 1,
    // while -2.5 gives 0.5.
    return overshoot == 0.0f ? duration : overshoot;
}

}  // namespace

void MMathInit() {
    if (g_tables_built) {
        return;
    }
    BuildAngleTables();
    BuildRandomTable();
    BuildSqrtTable();
    BuildLogTable();
    g_tables_built = true;
}

float MSin(float radians) {
    return g_sin[AngleIndex(radians)];
}

float MCos(float radians) {
    return g_sin[(AngleIndex(radians) + kQuarterTurn) & kAngleMask];
}

float MTan(float radians) {
    return g_tan[AngleIndex(radians)];
}

int MInt(float x) {
    return TruncToInt(x);
}

int32_t TruncToInt(double x) {
    // NaN would fail both comparisons below, and casting it or an out-of-range value to an integer
    // is undefined, so the checks come before the cast.
    if (std::isnan(x)) {
        return 0;
    }
    if (x >= static_cast<double>(std::numeric_limits<int32_t>::max())) {
        return std::numeric_limits<int32_t>::max();
    }
    if (x <= static_cast<double>(std::numeric_limits<int32_t>::min())) {
        return std::numeric_limits<int32_t>::min();
    }
    return static_cast<int32_t>(x);
}

// x ± 0.49999991 is kept exact (in double) so that only the final rounding decides: a float sum
// would round 3.0 − 0.49999991 to 2.5 first and then to the even 2.
int MCeil(float x) {
    const double half = FloatOf(0x3EFFFFFDu);  // 0.49999991
    // Just under a half keeps whole numbers in place: 3.0 becomes 3.49999991 and rounds to 3,
    // while 2.1 becomes about 2.6 and also rounds to 3.
    return static_cast<int32_t>(RoundedBits(static_cast<double>(x) + half));
}

int MFloor(float x) {
    const double half = FloatOf(0x3EFFFFFDu);
    return static_cast<int32_t>(RoundedBits(static_cast<double>(x) - half));
}

float MSqrt(float x) {
    const uint32_t bits = BitsOf(x);
    // For 4.0 the halved exponent bits are 0x20000000 and the index is 2048, whose entry adds
    // 0x20000000 and a small mantissa: about 2.0002.
    return FloatOf(((bits >> 1) & 0x3F800000u) + g_sqrt[(bits >> 12) & 0xFFFu]);
}

float MLog2(float x) {
    const uint32_t bits = BitsOf(x);
    const int exponent = static_cast<int>((bits >> 23) & 0xFFu) - 127;
    // 10.0 is 1.25 × 2^3: exponent 3 plus entry 128, log2(1.25) ≈ 0.3219, gives 3.3219. Dropping
    // the low mantissa bits makes the result up to about 0.0028 too low.
    return static_cast<float>(exponent) + g_log2[(bits >> 14) & 0x1FFu];
}

unsigned int MRand() {
    // Advancing first means entry 1 comes out first and entry 0 last in each round.
    g_random_index = (g_random_index + 1) % kRandomCount;
    return g_random[g_random_index];
}

int CLinearInterpolation::Setup(float from, float to, float duration) {
    // Written as a negation so that a NaN duration is refused too.
    if (!(duration > 0.0f)) {
        return 0;
    }
    m_duration = duration;
    m_remaining = duration;
    m_from = from;
    m_value = from;
    m_rate = (to - from) / duration;
    return 1;
}

int CLinearInterpolation::Interpolate(float dt) {
    m_remaining -= dt;
    m_value += dt * m_rate;
    return m_remaining <= 0.0f ? 1 : 0;
}

void CLinearInterpolation::InterpolateRepeat(float dt) {
    m_remaining -= dt;
    if (m_remaining >= 0.0f) {
        m_value += dt * m_rate;
        return;
    }
    const float overshoot = WrapOvershoot(m_remaining, m_duration);
    m_remaining = m_duration - overshoot;
    // Recomputed from the start value, so rounding errors of the summed steps do not carry over.
    // Going from 10 to 20 in 2 s with 0.5 s left, a step of 1 s overshoots by 0.5 s and gives
    // 12.5.
    m_value = m_from + overshoot * m_rate;
}

int CInOutInterpolation::Setup(float from, float to, float duration) {
    if (!(duration > 0.0f)) {
        return 0;
    }
    m_duration = duration;
    m_half = duration * 0.5f;
    m_from = from;
    m_to = to;
    m_value = from;
    m_rate = (to - from) / m_half;
    m_remaining = duration;
    return 1;
}

// Works from the remaining time instead of summing value steps. Going from 0 to 10 in 4 s the rate
// is 5: 3 s left gives 5 on the way out, and 1 s left gives 5 on the way back. With less than 0
// left the value runs on past the start.
void CInOutInterpolation::UpdateValue() {
    if (m_remaining >= m_half) {
        m_value = m_from + (m_duration - m_remaining) * m_rate;
    } else {
        m_value = m_to - (m_half - m_remaining) * m_rate;
    }
}

int CInOutInterpolation::Interpolate(float dt) {
    m_remaining -= dt;
    UpdateValue();
    return m_remaining <= 0.0f ? 1 : 0;
}

void CInOutInterpolation::InterpolateRepeat(float dt) {
    m_remaining -= dt;
    if (m_remaining < 0.0f) {
        m_remaining = m_duration - WrapOvershoot(m_remaining, m_duration);
    }
    UpdateValue();
}

CSinCos::CSinCos() {
    for (int d = 0; d < 360; ++d) {
        const float angle = static_cast<float>(d) * 3.1415927f;
        const double radians = static_cast<double>(angle) / 180.0;
        m_sin[d] = static_cast<float>(std::sin(radians));
        m_cos[d] = static_cast<float>(std::cos(radians));
    }
}

float CSinCos::Sin(int degrees) const {
    const int reduced = degrees % 360;  // in (−360, 360), so negation cannot overflow
    // Sine is odd: -450 reduces to -90 and gives -m_sin[90].
    return reduced < 0 ? -m_sin[-reduced] : m_sin[reduced];
}

float CSinCos::Cos(int degrees) const {
    const int reduced = degrees % 360;
    return m_cos[reduced < 0 ? -reduced : reduced];
}

float CSinCos::Degree2Radians(int degrees) {
    return static_cast<float>(degrees) * 0.017453292f;
}

int CSinCos::Radians2Degree(float radians) {
    // The divisor is 2π in single precision, so a float 2π gives exactly 360; -0.5 gives -28.
    return static_cast<int>(static_cast<double>(radians) / 6.2831854820251465 * 360.0);
}
