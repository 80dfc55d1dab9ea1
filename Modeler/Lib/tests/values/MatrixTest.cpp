/*
 * Pins down the 4x4 matrix and the way a coordinate passes through it. FromRows, Translation and
 * RotationZ build matrices in the row-vector layout, with the translation in the last row, and
 * Product multiplies them independently of the code under test. The tests use these to check
 * inverses, the report for singular input, the determinant from the LU step, the stored bytes and
 * the division by the weight.
 */
#include "Lib/Coord.h"
#include "Lib/Matrix.h"

#include "StoredBytes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// Needs exactly sixteen values: the array has room for no more, and its elements have no value
// until they are filled.
CMatrix FromRows(std::initializer_list<double> values)
{
    double array[16];
    int k = 0;
    for (double value : values)
        array[k++] = value;
    return CMatrix(array);
}

// The offsets sit in row 3, so a row vector (x, y, z, 1) picks them up through its weight of 1.
CMatrix Translation(double tx, double ty, double tz)
{
    return FromRows({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, tx, ty, tz, 1});
}

// Row-vector convention: a point turns by degrees about Z.
CMatrix RotationZ(double degrees)
{
    const double r = degrees * std::acos(-1.0) / 180.0, c = std::cos(r), s = std::sin(r);
    return FromRows({c, s, 0, 0, -s, c, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1});
}

// With row vectors the left factor acts first, so Product(rotation, translation) turns a point and
// then moves it.
CMatrix Product(const CMatrix& a, const CMatrix& b)
{
    CMatrix out;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            out.m[i][j] = 0.0;
            for (int k = 0; k < 4; ++k)
                out.m[i][j] += a.m[i][k] * b.m[k][j];
        }
    return out;
}

// The tolerance absorbs rounding from cos and sin; the cosine of 90 degrees, for instance, comes
// out near 6e-17 and not as 0.
void ExpectMatrixNear(const CMatrix& actual, const CMatrix& expected, const char* what)
{
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            EXPECT_NEAR(actual.m[i][j], expected.m[i][j], 1e-12) << what << " [" << i << "][" << j << "]";
}

} // namespace

TEST(Matrix, DefaultIsTheIdentityAndArraysFillRowByRow)
{
    const CMatrix identity;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            EXPECT_EQ(identity.m[i][j], i == j ? 1.0 : 0.0);
    const CMatrix t = Translation(5, 6, 7);
    EXPECT_EQ(t.m[3][0], 5.0);
    EXPECT_EQ(t.m[3][2], 7.0);
    const std::unique_ptr<CMatrix> clone(t.Clone());
    ExpectMatrixNear(*clone, t, "clone");
}

TEST(Matrix, InverseOfInvertibleMatrices)
{
    // The inverse of a product is the product of the inverses in reverse order, which is why the
    // combined case undoes the translation first and the rotation second.
    struct Case {
        const char* name;
        CMatrix matrix, inverse;
    } cases[] = {
        {"identity", CMatrix(), CMatrix()},
        {"translation", Translation(3, -4, 12.5), Translation(-3, 4, -12.5)},
        {"rotation", RotationZ(30), RotationZ(-30)},
        {"quarter turn", RotationZ(90), RotationZ(-90)},
        {"rotation then translation", Product(RotationZ(90), Translation(1, 2, 3)),
         Product(Translation(-1, -2, -3), RotationZ(-90))},
        {"scale", FromRows({2, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0.5, 0, 0, 0, 0, 1}),
         FromRows({0.5, 0, 0, 0, 0, 0.25, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1})},
    };
    for (const Case& c : cases) {
        // Kept to show that Inverse leaves the matrix it is called on unchanged.
        const CMatrix before(c.matrix);
        const CMatrix inverse = c.matrix.Inverse();
        EXPECT_TRUE(inverse.IsValid()) << c.name;
        ExpectMatrixNear(inverse, c.inverse, c.name);
        ExpectMatrixNear(Product(c.matrix, inverse), CMatrix(), c.name);
        ExpectMatrixNear(c.matrix, before, c.name);
    }
}

TEST(Matrix, InverseOfASingularMatrixIsReported)
{
    // Each matrix has linearly dependent rows and so a determinant of zero. The flattened one maps
    // every z to 0, which no inverse can bring back.
    struct Case {
        const char* name;
        CMatrix matrix;
    } cases[] = {
        {"zero row", FromRows({1, 2, 3, 4, 0, 0, 0, 0, 5, 6, 7, 8, 1, 1, 1, 1})},
        {"two equal rows", FromRows({1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 0, 0, 0, 1})},
        {"flattened", FromRows({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1})},
    };
    for (const Case& c : cases) {
        const CMatrix inverse = c.matrix.Inverse();
        EXPECT_FALSE(inverse.IsValid()) << c.name;
        // A failed inverse is marked in the values themselves, with NaN in the first element, so
        // callers can ask IsValid before using the result.
        EXPECT_TRUE(std::isnan(inverse.m[0][0])) << c.name;
    }
    EXPECT_TRUE(CMatrix().IsValid());
}

TEST(Matrix, DecomposeLUGivesTheDeterminant)
{
    // All entries above the diagonal are zero, so the determinant is the product of the diagonal:
    // 2 * 3 * 4 * 1 = 24. The last row's 1, 2, 3 must not affect it.
    CMatrix a = FromRows({2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 4, 0, 1, 2, 3, 1});
    int order[4];
    EXPECT_DOUBLE_EQ(DecomposeLU(4, a.m, order), 24.0);

    CMatrix b = FromRows({1, 2, 0, 1, 3, 1, 2, 0, 0, 4, 1, 2, 2, 0, 3, 1});
    // Copied before b goes to DecomposeLU, so both runs start from the same values. Exchanging two
    // rows must flip the determinant's sign and keep its size.
    CMatrix swapped = b;
    for (int j = 0; j < 4; ++j)
        std::swap(swapped.m[0][j], swapped.m[2][j]);
    const double det = DecomposeLU(4, b.m, order);
    EXPECT_NE(det, 0.0);
    EXPECT_NEAR(DecomposeLU(4, swapped.m, order), -det, 1e-12);
}

TEST(Matrix, StoredAsSixteenDoublesRowByRow)
{
    CMatrix t = Translation(5, 6, 7);
    const Bytes expected = Doubles({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 5, 6, 7, 1});
    ASSERT_EQ(expected.size(), 128u);
    EXPECT_EQ(Stored([&](CArchive& ar) { t.Serialize(ar); }), expected);

    CMatrix loaded;
    Load(expected, [&](CArchive& ar) { loaded.Serialize(ar); });
    ExpectMatrixNear(loaded, t, "loaded");
}

TEST(Coord, TransformTakesThePointAsARowVector)
{
    // The result is divided by the weight from column 3. In the perspective case (2, 4, -2) gives
    // z = -3 * -2 - 4 = 2 and weight 2, so the point becomes (1, 2, 1).
    struct Case {
        const char* name;
        CMatrix matrix;
        CCoord from, to;
    } cases[] = {
        {"identity", CMatrix(), {1, 2, 3}, {1, 2, 3}},
        {"weight 2 halves", FromRows({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 2}), {2, 4, 6}, {1, 2, 3}},
        {"translation in row 3", Translation(10, 20, 30), {1, 2, 3}, {11, 22, 33}},
        {"quarter turn about Z", RotationZ(90), {1, 0, 5}, {0, 1, 5}},
        // A perspective matrix as OpenGL reads it back: the weight is -z.
        {"perspective", FromRows({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, -3, -1, 0, 0, -4, 0}), {2, 4, -2}, {1, 2, 1}},
    };
    for (const Case& c : cases) {
        const CCoord p = c.from.Transform(c.matrix);
        EXPECT_NEAR(p.x, c.to.x, 1e-12) << c.name;
        EXPECT_NEAR(p.y, c.to.y, 1e-12) << c.name;
        EXPECT_NEAR(p.z, c.to.z, 1e-12) << c.name;
    }
}
