// CMatrix: the 4 by 4 transformation of the 3D side. A point is the row vector (x, y, z, 1)
// multiplied from the left, so the translation lies in row 3. Stored row by row, the sixteen numbers
// are those of an OpenGL matrix array in OpenGL's own order (as glGetDoublev fills it).
#pragma once

#include "Object.h"

class CArchive;

class CMatrix : public CObject {
    DECLARE_SERIAL(CMatrix)
public:
    CMatrix() { SetIdentity(); }
    CMatrix(const CMatrix& other) : CObject() { Assign(other); }
    // Element k of values becomes m[k / 4][k % 4].
    explicit CMatrix(const double values[16]);
    CMatrix& operator=(const CMatrix& other) { return Assign(other); }

    CMatrix& Assign(const CMatrix& other);
    void SetIdentity();

    // The inverse; this matrix is unchanged. A singular matrix has no inverse: the result then has
    // every element NaN, which IsValid reports.
    CMatrix Inverse() const;
    // False when an element is not finite, as in the inverse of a singular matrix.
    bool IsValid() const;
    // A new heap copy that the caller owns.
    CMatrix* Clone() const { return new CMatrix(*this); }

    void Serialize(CArchive& ar) override;

    double m[4][4];
};

// LU decomposition of the first count rows and columns of matrix in place, with scaled partial
// pivoting: rows stay where they are and order[i] names the row that holds pivot i; the lower factors
// replace the eliminated elements. Returns the determinant, 0 for a singular matrix.
double DecomposeLU(int count, double matrix[][4], int order[]);
