#include "Lib/Matrix.h"

#include "Archive.h"

#include <cmath>
#include <limits>
#include <utility>

IMPLEMENT_SERIAL(CMatrix, CObject, 0)

CMatrix::CMatrix(const double values[16])
{
    for (int k = 0; k < 16; ++k)
        m[k / 4][k % 4] = values[k];
}

CMatrix& CMatrix::Assign(const CMatrix& other)
{
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            m[row][column] = other.m[row][column];
    return *this;
}

void CMatrix::SetIdentity()
{
    for (auto& row : m)
        for (double& element : row)
            element = 0.0;
    for (int i = 0; i < 4; ++i)
        m[i][i] = 1.0;
}

double DecomposeLU(int count, double matrix[][4], int order[])
{
    double scale[4];
    for (int i = 0; i < count; ++i) {
        order[i] = i;
        double big = 0.0;
        for (int j = 0; j < count; ++j)
            big = std::fmax(big, std::fabs(matrix[i][j]));
        if (big == 0.0)
            return 0.0;
        scale[i] = 1.0 / big;
    }

    double det = 1.0;
    for (int i = 0; i < count; ++i) {
        int chosen = i;
        double best = std::fabs(matrix[order[i]][i]) * scale[order[i]];
        for (int j = i + 1; j < count; ++j) {
            const double candidate = std::fabs(matrix[order[j]][i]) * scale[order[j]];
            if (candidate > best) {
                best = candidate;
                chosen = j;
            }
        }
        if (chosen != i) {
            std::swap(order[i], order[chosen]);
            det = -det;
        }

        const double pivot = matrix[order[i]][i];
        det *= pivot;
        if (pivot == 0.0)
            return det;

        for (int k = i + 1; k < count; ++k) {
            const double factor = matrix[order[k]][i] / pivot;
            matrix[order[k]][i] = factor;
            for (int j = i + 1; j < count; ++j)
                matrix[order[k]][j] -= factor * matrix[order[i]][j];
        }
    }
    return det;
}

CMatrix CMatrix::Inverse() const
{
    CMatrix work(*this);
    CMatrix result;
    int order[4];
    if (DecomposeLU(4, work.m, order) == 0.0) {
        for (auto& row : result.m)
            for (double& element : row)
                element = std::numeric_limits<double>::quiet_NaN();
        return result;
    }

    for (int column = 0; column < 4; ++column) {
        double solution[4];
        // Forward substitution with the unit lower factors, rows taken in pivot order.
        for (int row = 0; row < 4; ++row) {
            double sum = order[row] == column ? 1.0 : 0.0;
            for (int j = 0; j < row; ++j)
                sum -= work.m[order[row]][j] * solution[j];
            solution[row] = sum;
        }
        // Back substitution with the upper factors.
        for (int row = 3; row >= 0; --row) {
            double sum = solution[row];
            for (int j = row + 1; j < 4; ++j)
                sum -= work.m[order[row]][j] * solution[j];
            solution[row] = sum / work.m[order[row]][row];
        }
        for (int row = 0; row < 4; ++row)
            result.m[row][column] = solution[row];
    }
    return result;
}

bool CMatrix::IsValid() const
{
    for (const auto& row : m)
        for (double element : row)
            if (!std::isfinite(element))
                return false;
    return true;
}

void CMatrix::Serialize(CArchive& ar)
{
    for (auto& row : m)
        for (double& element : row) {
            if (ar.IsLoading())
                ar >> element;
            else
                ar << element;
        }
}
