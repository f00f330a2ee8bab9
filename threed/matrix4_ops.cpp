/*
 * Does 4 x 4 float matrix arithmetic on arrays the caller owns, with no state between calls.
 * Element-wise work runs through one loop helper, determinant and adjugate share the 3 x 3 minors,
 * and the inverse is reduced in place with row and column pivoting. Translations and rotations
 * multiply from the left and so act before what the matrix already does, while scaling multiplies
 * from the right and acts after it.
 */
#include "threed/matrix4_ops.h"

#include <cstdio>
#include <utility>

namespace matrix4 {
namespace {

// An absolute bound, not scaled to the matrix: Inv holds the running pivot product against it,
// Rotate the squared length of the quaternion.
constexpr double kEpsilon = 1e-8;

// Each element is overwritten as soon as op returns, so an op may read its own element of m but
// not rely on the old value of one already passed.
template <typename Op>
void ForEach(float (*m)[4], Op op) {
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            m[r][c] = op(m[r][c], r, c);
        }
    }
}

// The three indices of 0 to 3 other than skip, in ascending order.
void OtherThree(int skip, int* out) {
    int n = 0;
    for (int i = 0; i < 4; ++i) {
        if (i != skip) {
            out[n++] = i;
        }
    }
}

// The determinant of m without row skipRow and column skipCol, expanded along its first column.
float Minor(const float (*m)[4], int skipRow, int skipCol) {
    int r[3];
    int c[3];
    OtherThree(skipRow, r);
    OtherThree(skipCol, c);
    // The 2 x 2 determinant of rows p and q in the last two kept columns. The sign that belongs to
    // the skipped row and column is left to Det and Adjoint.
    auto det2 = [&](int p, int q) { return m[p][c[1]] * m[q][c[2]] - m[q][c[1]] * m[p][c[2]]; };
    return m[r[0]][c[0]] * det2(r[1], r[2]) - m[r[1]][c[0]] * det2(r[0], r[2]) +
           m[r[2]][c[0]] * det2(r[0], r[1]);
}

void SwapRows(float (*m)[4], int a, int b) {
    for (int c = 0; c < 4; ++c) {
        std::swap(m[a][c], m[b][c]);
    }
}

void SwapColumns(float (*m)[4], int a, int b) {
    for (int r = 0; r < 4; ++r) {
        std::swap(m[r][a], m[r][b]);
    }
}

// The position of the largest magnitude in rows and columns k to 3; the first in row-major order
// wins a tie, m[k][k] first of all.
void FindPivot(const float (*m)[4], int k, int* row, int* col) {
    *row = k;
    *col = k;
    float largest = std::fabs(m[k][k]);
    for (int r = k; r < 4; ++r) {
        for (int c = k; c < 4; ++c) {
            if (std::fabs(m[r][c]) > largest) {
                largest = std::fabs(m[r][c]);
                *row = r;
                *col = c;
            }
        }
    }
}

// One Gauss-Jordan step around the pivot at [k][k].
void Eliminate(float (*m)[4], int k) {
    // The inverse grows in the cells that elimination frees, so the pivot's cell takes its
    // reciprocal. With pivot 2 and 1 in its row, its column and the cell across, the step leaves
    // 0.5, 0.5, -0.5 and 0.5.
    m[k][k] = 1.0f / m[k][k];
    for (int c = 0; c < 4; ++c) {
        if (c != k) {
            m[k][c] *= m[k][k];
        }
    }
    // Needs row k already scaled but column k still old, which is why column k is finished last.
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            if (r != k && c != k) {
                m[r][c] -= m[r][k] * m[k][c];
            }
        }
    }
    for (int r = 0; r < 4; ++r) {
        if (r != k) {
            m[r][k] *= -m[k][k];
        }
    }
}

// Row i' = a x row i + b x row j, row j' = c x row i + d x row j.
void MixRows(float (*m)[4], int i, int j, float a, float b, float c, float d) {
    for (int col = 0; col < 4; ++col) {
        // Both old values are read first, since the second row's formula needs the first row as it
        // was.
        const float ri = m[i][col];
        const float rj = m[j][col];
        m[i][col] = a * ri + b * rj;
        m[j][col] = c * ri + d * rj;
    }
}

}  // namespace

void Zero(float (*m)[4]) {
    ForEach(m, [](float, int, int) { return 0.0f; });
}

void Neg(float (*m)[4]) {
    ForEach(m, [](float v, int, int) { return -v; });
}

void Abs(float (*m)[4]) {
    ForEach(m, [](float v, int, int) { return std::fabs(v); });
}

void Transpose(float (*m)[4]) {
    for (int r = 0; r < 4; ++r) {
        for (int c = r + 1; c < 4; ++c) {
            std::swap(m[r][c], m[c][r]);
        }
    }
}

void Add(float (*out)[4], const float (*a)[4], const float (*b)[4]) {
    ForEach(out, [&](float, int r, int c) { return a[r][c] + b[r][c]; });
}

void Sub(float (*out)[4], const float (*a)[4], const float (*b)[4]) {
    ForEach(out, [&](float, int r, int c) { return a[r][c] - b[r][c]; });
}

// out is filled while a and b are still being read, so it must be neither of them.
void Mul(float (*out)[4], const float (*a)[4], const float (*b)[4]) {
    ForEach(out, [&](float, int i, int j) {
        return b[i][0] * a[0][j] + b[i][1] * a[1][j] + b[i][2] * a[2][j] + b[i][3] * a[3][j];
    });
}

void Scalar(float (*m)[4], float s) {
    ForEach(m, [s](float v, int, int) { return v * s; });
}

float Det(const float (*m)[4]) {
    return m[0][0] * Minor(m, 0, 0) - m[1][0] * Minor(m, 1, 0) + m[2][0] * Minor(m, 2, 0) -
           m[3][0] * Minor(m, 3, 0);
}

void Adjoint(float (*m)[4]) {
    float adjugate[4][4];
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            // The swapped indices do the transposing. The results go to a separate array because
            // every minor reads the original elements.
            const float cofactor = Minor(m, c, r);
            adjugate[r][c] = (r + c) % 2 == 0 ? cofactor : -cofactor;
        }
    }
    Copy(m, static_cast<const float(*)[4]>(adjugate));
}

// Swaps do not flip the sign of det, as only its magnitude is tested. A uniform scale of 0.001 on
// three axes runs through 1, 1e-3, 1e-6 and 1e-9 and is refused at the last step, after three
// steps have already changed m.
int Inv(float (*m)[4]) {
    int pivotRow[4];
    int pivotCol[4];
    float det = 1.0f;
    for (int k = 0; k < 4; ++k) {
        FindPivot(m, k, &pivotRow[k], &pivotCol[k]);
        det *= m[pivotRow[k]][pivotCol[k]];
        if (std::fabs(det) < kEpsilon) {
            return 0;
        }
        if (pivotRow[k] != k) {
            SwapRows(m, k, pivotRow[k]);
        }
        if (pivotCol[k] != k) {
            SwapColumns(m, k, pivotCol[k]);
        }
        Eliminate(m, k);
    }
    // Swaps are undone in reverse order and with roles exchanged: a column swap of the input is a
    // row swap of its inverse. Step 3 had a single candidate and so swapped nothing.
    for (int k = 2; k >= 0; --k) {
        if (pivotCol[k] != k) {
            SwapRows(m, k, pivotCol[k]);
        }
        if (pivotRow[k] != k) {
            SwapColumns(m, k, pivotRow[k]);
        }
    }
    return 1;
}

// Column 3 is not touched, which equals T x m only while rows 0 to 2 hold 0 there, as in an affine
// matrix.
void TranslateXyz(float (*m)[4], float x, float y, float z) {
    for (int c = 0; c < 3; ++c) {
        m[3][c] += x * m[0][c] + y * m[1][c] + z * m[2][c];
    }
}

// Row 3 is scaled too, so a translation of 5 along x becomes 10 for x = 2.
void ScaleXyz(float (*m)[4], float x, float y, float z) {
    for (int r = 0; r < 4; ++r) {
        m[r][0] *= x;
        m[r][1] *= y;
        m[r][2] *= z;
    }
}

// Row 3 stays as it is, so turning never moves the translation. A positive angle turns y towards
// z.
void RotateX(float (*m)[4], float s, float c) {
    MixRows(m, 1, 2, c, s, -s, c);
}

// The signs are mirrored against the other two axes because a positive angle here turns z towards
// x.
void RotateY(float (*m)[4], float s, float c) {
    MixRows(m, 0, 2, c, -s, s, c);
}

void RotateZ(float (*m)[4], float s, float c) {
    MixRows(m, 0, 1, c, s, -s, c);
}

void Rotate(float (*m)[4], const float* q) {
    const float x = q[0];
    const float y = q[1];
    const float z = q[2];
    const float w = q[3];
    const float n = x * x + y * y + z * z + w * w;
    // Dividing by the squared length lets q have any length: (0, 0, 1, 1) gives n = 2, s = 1 and a
    // quarter turn from x to y. A zero q gives the identity.
    const float s = std::fabs(n) < kEpsilon ? 1.0f : 2.0f / n;
    const float xx = x * s * x, yy = y * s * y, zz = z * s * z;
    const float xy = x * s * y, xz = x * s * z, yz = y * s * z;
    const float wx = w * s * x, wy = w * s * y, wz = w * s * z;
    const float rotation[4][4] = {{1.0f - yy - zz, xy + wz, xz - wy, 0.0f},
                                  {xy - wz, 1.0f - xx - zz, yz + wx, 0.0f},
                                  {xz + wy, yz - wx, 1.0f - xx - yy, 0.0f},
                                  {0.0f, 0.0f, 0.0f, 1.0f}};
    // Mul cannot write over its input, hence the copy; its argument order makes the result
    // rotation x old.
    float old[4][4];
    Copy(old, static_cast<const float(*)[4]>(m));
    Mul(m, old, rotation);
}

// Each line holds the factors of one output coordinate, with the translation last.
void Dump(const float (*m)[4]) {
    for (int c = 0; c < 4; ++c) {
        std::printf("%f %f %f %f\n", m[0][c], m[1][c], m[2][c], m[3][c]);
    }
}

}  // namespace matrix4
