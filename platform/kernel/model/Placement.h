// Row-vector placement matrices: written from a map, and properties of their linear part (rows 0-2).
#pragma once

#include <algorithm>
#include <cmath>

#include <gp_Trsf.hxx>
#include <gp_Vec.hxx>

namespace kit {

// The map as a row-vector matrix: rows 0-2 the images of the axes, row 3 the translation.
inline void storePlacementMatrix(const gp_Trsf& t, double m[16])
{
    for (int col = 1; col <= 3; ++col) {
        for (int row = 1; row <= 3; ++row)
            m[(col - 1) * 4 + (row - 1)] = t.Value(row, col);
        m[(col - 1) * 4 + 3] = 0.0;
    }
    m[12] = t.Value(1, 4);
    m[13] = t.Value(2, 4);
    m[14] = t.Value(3, 4);
    m[15] = 1.0;
}

// True when the rows are orthogonal and of one length, so that circles stay circles under the map.
inline bool isSimilarity(const double m[16])
{
    const gp_Vec r[3] = {gp_Vec(m[0], m[1], m[2]), gp_Vec(m[4], m[5], m[6]), gp_Vec(m[8], m[9], m[10])};
    const double s = r[0].SquareMagnitude();
    const double tol = 1e-9 * std::max(s, 1.0);
    return s > 0.0 && std::abs(r[1].SquareMagnitude() - s) <= tol && std::abs(r[2].SquareMagnitude() - s) <= tol &&
           std::abs(r[0].Dot(r[1])) <= tol && std::abs(r[0].Dot(r[2])) <= tol && std::abs(r[1].Dot(r[2])) <= tol;
}

// True when the map mirrors (a negative determinant), turning the sense of rotation and the sides of faces.
inline bool turnsOver(const double m[16])
{
    const double det = m[0] * (m[5] * m[10] - m[6] * m[9]) - m[1] * (m[4] * m[10] - m[6] * m[8]) +
                       m[2] * (m[4] * m[9] - m[5] * m[8]);
    return det < 0.0;
}

}  // namespace kit
