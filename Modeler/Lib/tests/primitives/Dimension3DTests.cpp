// The 3D dimension's data: its settings-given start values, its copy and its stored form.
#include "Lib/Dimension3D.h"
#include "PrimitiveFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <utility>
#include <vector>

namespace {

// A length dimension with every stored field set apart from its neighbours.
CDimension3D LengthDimension()
{
    // Unlike neighbours are what let a swapped pair show up in the stored bytes: the two arrow
    // flags are 1 and 0, the two normals point to +z and -z, and the text point lies at y 21 where
    // the origin point has y 20.
    CDimension3D dimension;
    dimension.kind = PRIM_DIMENSION;
    dimension.number = 4;
    dimension.SetLineStyle(2);
    dimension.m_nKind = 1;
    dimension.m_text.text = "φ30";
    dimension.m_text.position = CCoord(50, 20, 0);
    dimension.m_bArrowStart = 1;
    dimension.m_bArrowEnd = 0;
    dimension.m_ptOrigin = CCoord(50, 20, 0);
    dimension.m_ptFirst = CCoord(0, 0, 0);
    dimension.m_ptSecond = CCoord(100, 0, 0);
    dimension.m_ptText = CCoord(50, 21, 0);
    dimension.m_vecDirection = CVector(0, 1, 0);
    dimension.m_vecNormal = CVector(0, 0, 1);
    dimension.m_vecTextDirection = CVector(0, 1, 0);
    dimension.m_vecTextNormal = CVector(0, 0, -1);
    dimension.m_dOffset = 20;
    dimension.m_dValue = 100;
    dimension.m_dArrowSize = 5;
    dimension.m_dLegOffset = 2;
    dimension.m_dHeadOffset = 3;
    return dimension;
}

class Dimension3DTest : public ::testing::Test {
protected:
    // The style for new dimensions is static and so outlives a test. Without this reset, the
    // values set in one test would become the start values of dimensions built in the next.
    void TearDown() override { CDimension3D::newStyle = CDimension3D::Style(); }
};

TEST_F(Dimension3DTest, ANewDimensionStartsFromTheDimensionSettings)
{
    // Seven values in member order: label height 61, label width 41, arrow size 51, leg offset 21,
    // head offset 22, start arrow off, end arrow on. No two sizes are alike, so a constructor that
    // mixes up two of them fails below.
    CDimension3D::newStyle = {61, 41, 51, 21, 22, 0, 1};
    const CDimension3D dimension;
    EXPECT_EQ(dimension.GetType(), 112);
    EXPECT_EQ(dimension.GetRuntimeClass(), RUNTIME_CLASS(CDimension3D));
    EXPECT_EQ(dimension.m_nKind, 0);
    EXPECT_EQ(dimension.m_text.height, 61);
    EXPECT_EQ(dimension.m_text.width, 41);
    EXPECT_EQ(dimension.m_dArrowSize, 51);
    EXPECT_EQ(dimension.m_dLegOffset, 21);
    EXPECT_EQ(dimension.m_dHeadOffset, 22);
    EXPECT_EQ(dimension.m_bArrowStart, 0);
    EXPECT_EQ(dimension.m_bArrowEnd, 1);
    EXPECT_EQ(dimension.m_dOffset, 0);
    EXPECT_EQ(dimension.m_dValue, 0);
    EXPECT_EQ(dimension.m_bAxisAligned, 0);
    EXPECT_EQ(dimension.ownAttribute, 0);
    // The order matches the rows of the expected table: both directions start along x and both
    // normals along z. A failure prints the position counted from 1.
    const CVector* directions[] = {&dimension.m_vecDirection, &dimension.m_vecNormal, &dimension.m_vecTextDirection,
                                   &dimension.m_vecTextNormal};
    const double expected[4][3] = {{1, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 0, 1}};
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(directions[i]->x == expected[i][0] && directions[i]->y == expected[i][1] &&
                    directions[i]->z == expected[i][2])
            << "direction " << i + 1;

    // A settings change reaches only dimensions made afterwards.
    CDimension3D::newStyle.arrowSize = 9;
    // The dimension took its own copy of the arrow size when it was built, so it stays at 51 while
    // the next one gets 9.
    EXPECT_EQ(dimension.m_dArrowSize, 51);
    EXPECT_EQ(CDimension3D().m_dArrowSize, 9);

    // The runtime class creates the object by way of the default constructor and hands over
    // ownership, which the unique_ptr takes. The type must be set by that constructor alone, since
    // nothing else touches the object here.
    std::unique_ptr<CObject> made(RUNTIME_CLASS(CDimension3D)->CreateObject());
    EXPECT_EQ(static_cast<CPrimitive*>(made.get())->GetType(), 112);
}

TEST_F(Dimension3DTest, StoredFormFollowsTheFieldOrder)
{
    CDimension3D dimension = LengthDimension();
    // The 7 must neither appear in the expected bytes nor come back in the loaded object, whose
    // plane origin is checked to be 0 at the end.
    dimension.m_plane.origin[0] = 7;   // not stored
    // The label is stored as a primitive of its own, then its position, then its text behind a
    // length byte. That length counts bytes, not characters: φ takes two in Shift-JIS (83 D3), so
    // "φ30" has length 4.
    const Bytes label = PrimitiveBytes(0, 0, 1, 1, 0) + Doubles({50, 20, 0}) + Bytes{4, 0x83, 0xD3, '3', '0'};
    // The sequence is the contract with existing data: kind, label, the two arrow flags, four
    // points (origin, first, second, text), four vectors (direction, normal, text direction, text
    // normal), then offset 20, value 100, arrow size 5, leg offset 2 and head offset 3, and last
    // the axis-aligned flag. Moving a field in Serialize breaks this comparison.
    const Bytes expected = PrimitiveBytes(112, 4, 2, 1, 1) + Ints({1}) + label + Ints({1, 0}) +
                           Doubles({50, 20, 0, 0, 0, 0, 100, 0, 0, 50, 21, 0}) +
                           Doubles({0, 1, 0, 0, 0, 1, 0, 1, 0, 0, 0, -1}) + Doubles({20, 100, 5, 2, 3}) + Ints({0});
    EXPECT_EQ(Stored([&](CArchive& ar) { dimension.Serialize(ar); }), expected);

    CDimension3D loaded;
    // Loading starts from the hand-built bytes, not from the output of Serialize, so reading is
    // checked independently of writing. Storing the result again then covers every stored field at
    // once.
    Load(expected, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(Stored([&](CArchive& ar) { loaded.Serialize(ar); }), expected);
    EXPECT_EQ(loaded.m_text.text, "φ30");
    EXPECT_EQ(loaded.m_ptSecond.x, 100);
    EXPECT_EQ(loaded.m_vecTextNormal.z, -1);
    EXPECT_EQ(loaded.m_dHeadOffset, 3);
    EXPECT_EQ(loaded.m_plane.origin[0], 0);   // a dimension not bound to a plane keeps its own
}

// The plane itself is not stored, so loading derives it when the axis-aligned flag is set: the
// origin is the first point, the normal is the dimension's normal, and the x direction is the
// direction crossed with the normal.
TEST_F(Dimension3DTest, LoadingAPlaneBoundDimensionRebuildsItsPlane)
{
    CDimension3D dimension = LengthDimension();
    dimension.m_bAxisAligned = 1;
    dimension.m_ptFirst = CCoord(10, 20, 30);
    dimension.m_vecDirection = CVector(1, 0, 0);
    // A normal of length 2 shows that nothing is normalised. The x direction becomes (1,0,0) ×
    // (0,0,2) = (0,-2,0), keeping both the length and the sign of the cross product.
    dimension.m_vecNormal = CVector(0, 0, 2);
    const Bytes stored = Stored([&](CArchive& ar) { dimension.Serialize(ar); });
    // The flag is the last integer stored, so its value fills the final four bytes.
    EXPECT_EQ(Bytes(stored.end() - 4, stored.end()), Ints({1}));

    CDimension3D loaded;
    Load(stored, [&](CArchive& ar) { loaded.Serialize(ar); });
    const CPlane& plane = loaded.m_plane;
    EXPECT_EQ(std::vector<double>(plane.origin, plane.origin + 3), (std::vector<double>{10, 20, 30}));
    EXPECT_EQ(std::vector<double>(plane.normal, plane.normal + 3), (std::vector<double>{0, 0, 2}));
    EXPECT_EQ(std::vector<double>(plane.xDir, plane.xDir + 3), (std::vector<double>{0, -2, 0}));
}

TEST_F(Dimension3DTest, ACopyCarriesThePrimitivePartTheLabelAndTheDefiningData)
{
    CDimension3D source = LengthDimension();
    source.m_bAxisAligned = 1;
    // The plane and the label's width have no place in the stored form, so comparing stored bytes
    // would not notice their loss. Both get values of their own here and are compared directly
    // after the copy.
    source.m_plane.xDir[1] = 5;
    source.m_text.width = 12;
    source.m_text.SetColor(CColor(1.0f, 0.0f, 0.0f, 1.0f));
    CDimension3D copy(source);
    EXPECT_EQ(Stored([&](CArchive& ar) { copy.Serialize(ar); }),
              Stored([&](CArchive& ar) { source.Serialize(ar); }));
    EXPECT_EQ(copy.m_text.width, 12);
    EXPECT_EQ(copy.m_plane.xDir[1], 5);

    // Clone returns an object that the caller must delete, hence the unique_ptr. Applying typeid
    // to the dereferenced pointer gives the dynamic type, so a clone cut down to its base class
    // would fail.
    std::unique_ptr<CPrimitive> clone(source.Clone());
    ASSERT_EQ(typeid(*clone), typeid(CDimension3D));
    EXPECT_EQ(static_cast<CDimension3D*>(clone.get())->m_dValue, 100);
}

// A line piece as six numbers rounded to 1e-6.
std::vector<double> Ends(const CLine& line)
{
    // The order start x, y, z, end x, y, z also fixes the direction of a piece: the same line run
    // backwards does not compare equal.
    std::vector<double> ends = {line.start.x, line.start.y, line.start.z, line.end.x, line.end.y, line.end.z};
    // Rounding lets whole vectors be compared with ==. Adding 0.0 turns a -0.0 into 0.0, which
    // keeps minus signs off zeros in failure output.
    for (double& value : ends) value = std::round(value * 1e6) / 1e6 + 0.0;
    return ends;
}

TEST_F(Dimension3DTest, ALengthBuildsItsExtensionLinesDimensionLineAndArrowheads)
{
    CDimension3D dimension = LengthDimension();
    // The shared dimension has only its start arrow; with both there are seven pieces: two
    // extension lines, the dimension line and two strokes for each head.
    dimension.m_bArrowEnd = 1;
    EXPECT_EQ(dimension.Rebuild(), 1);
    // An arrow stroke is 5 long and 15 degrees off the dimension line, so it reaches c = 4.829629
    // along it and s = 1.294095 to the side. The first one ends at (4.829629, 21.294095).
    const double c = 5 * std::cos(15 * std::numbers::pi / 180), s = 5 * std::sin(15 * std::numbers::pi / 180);
    const auto r = [](double v) { return std::round(v * 1e6) / 1e6 + 0.0; };
    // Extension lines start the leg offset 2 away from the measured point and run the head offset
    // 3 past the dimension line: from y 2 to 20 + 3 = 23. The order of pieces is compared too, and
    // the strokes at the end come with their sides exchanged.
    const std::vector<std::vector<double>> expected = {
        {0, 2, 0, 0, 23, 0},
        {100, 2, 0, 100, 23, 0},
        {0, 20, 0, 100, 20, 0},
        {0, 20, 0, r(c), r(20 + s), 0},
        {0, 20, 0, r(c), r(20 - s), 0},
        {100, 20, 0, r(100 - c), r(20 - s), 0},
        {100, 20, 0, r(100 - c), r(20 + s), 0},
    };
    std::vector<std::vector<double>> pieces;
    for (const CLine& piece : dimension.GetPieces()) pieces.push_back(Ends(piece));
    EXPECT_EQ(pieces, expected);
    dimension.Rebuild();
    EXPECT_EQ(dimension.GetPieces().size(), expected.size()) << "built again, not added to";
}

TEST_F(Dimension3DTest, APlaneBoundLengthRunsItsDimensionLineAlongThePlanesAxis)
{
    // The measured points differ in height, (0,0) and (100,30), yet the dimension line must stay
    // level at y 50. The extension lines therefore differ in length: from 2 to 53 and from 32 to
    // 53.
    CDimension3D dimension;
    dimension.m_nKind = 1;
    dimension.m_bAxisAligned = 1;
    dimension.m_bArrowStart = dimension.m_bArrowEnd = 0;
    dimension.m_ptOrigin = CCoord(50, 50, 0);
    dimension.m_ptFirst = CCoord(0, 0, 0);
    dimension.m_ptSecond = CCoord(100, 30, 0);
    dimension.m_vecDirection = CVector(0, 1, 0);
    dimension.m_dLegOffset = 2;
    dimension.m_dHeadOffset = 3;
    // The plane's x direction is set by hand because this dimension is not loaded from an archive,
    // where it would be derived.
    dimension.m_plane.xDir[0] = 1;
    dimension.Rebuild();
    std::vector<std::vector<double>> pieces;
    for (const CLine& piece : dimension.GetPieces()) pieces.push_back(Ends(piece));
    EXPECT_EQ(pieces, (std::vector<std::vector<double>>{
                          {0, 2, 0, 0, 53, 0}, {100, 32, 0, 100, 53, 0}, {0, 50, 0, 100, 50, 0}}));
    // Raising the second point by 10 along z takes it out of the plane, which adds a fourth piece
    // to the three above.
    dimension.m_ptSecond = CCoord(100, 30, 10);
    dimension.Rebuild();
    EXPECT_EQ(dimension.GetPieces().size(), 4u) << "a point off the plane gets the stroke along its normal";
}

TEST_F(Dimension3DTest, EachKindBuildsItsOwnPieces)
{
    // The counts cover straight pieces; an angle's arcs are reached through GetArc instead. That
    // is why the angle without arrows still has 2 pieces, and 4 more with its two heads of two
    // strokes each. Kind 0 and an unknown kind must leave the list empty.
    const struct {
        const char* what;
        int kind;
        CCoord points[3];
        double value;
        int arrows;
        std::size_t pieces;
    } cases[] = {
        {"kind 0: the label only", 0, {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}}, 0, 1, 0},
        {"an unknown kind", 7, {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}}, 0, 1, 0},
        {"diameter", 3, {{0, 0, 0}, {-25, 0, 0}, {25, 0, 0}}, 50, 1, 7},
        {"radius", 4, {{0, 0, 0}, {25, 0, 0}, {0, 0, 0}}, 25, 1, 5},
        {"angle", 2, {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}}, std::numbers::pi / 2, 1, 6},
        {"angle without arrows", 2, {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}}, std::numbers::pi / 2, 0, 2},
        {"leader", 16, {{0, 0, 0}, {30, 30, 0}, {0, 0, 0}}, 0, 1, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A dimension is built for every case, so no field or piece carries over from the kind
        // before.
        CDimension3D dimension;
        dimension.m_nKind = c.kind;
        dimension.m_ptOrigin = c.points[0];
        dimension.m_ptFirst = c.points[1];
        dimension.m_ptSecond = c.points[2];
        dimension.m_vecDirection = CVector(0, 1, 0);
        dimension.m_dValue = c.value;
        dimension.m_dOffset = 10;
        dimension.m_bArrowStart = dimension.m_bArrowEnd = c.arrows;
        dimension.m_text.text = "ABCD";
        dimension.Rebuild();
        EXPECT_EQ(dimension.GetPieces().size(), c.pieces);
    }
}

TEST_F(Dimension3DTest, TheRadiusLineStopsAtTheCentreAndTheLeaderUnderlinesItsText)
{
    CDimension3D radius;
    radius.m_nKind = 4;
    radius.m_ptFirst = CCoord(25, 0, 0);
    radius.m_ptSecond = CCoord(0, 0, 0);
    // With both offsets at zero nothing shortens or lengthens the line, so the first piece must
    // run exactly from the point on the circle at x 25 to the centre.
    radius.m_dLegOffset = 0;
    radius.m_dHeadOffset = 0;
    radius.Rebuild();
    ASSERT_FALSE(radius.GetPieces().empty());
    EXPECT_EQ(Ends(radius.GetPieces()[0]), (std::vector<double>{25, 0, 0, 0, 0, 0}));

    CDimension3D leader;
    leader.m_nKind = 16;
    leader.m_ptOrigin = CCoord(0, 0, 0);
    leader.m_ptFirst = CCoord(0, 30, 0);
    leader.m_vecDirection = CVector(0, 1, 0);
    leader.m_vecNormal = CVector(0, 0, 1);
    leader.m_dLegOffset = 2;
    leader.m_text.width = 40;
    // The underline is the label width times the text length, where a kanji counts as two: "ABCD"
    // gives 4 × 40 = 160, "山田" gives 2 × 2 × 40 = 160 and "A" gives 40. The leader line before it
    // starts at the leg offset, y 2.
    for (const auto& [text, length] : {std::pair{"ABCD", 160.0}, std::pair{"山田", 160.0}, std::pair{"A", 40.0}}) {
        SCOPED_TRACE(text);
        leader.m_text.text = text;
        leader.Rebuild();
        // An assertion that stops the test, because the next lines index the first two pieces.
        ASSERT_GE(leader.GetPieces().size(), 2u);
        EXPECT_EQ(Ends(leader.GetPieces()[0]), (std::vector<double>{0, 2, 0, 0, 30, 0}));
        EXPECT_EQ(Ends(leader.GetPieces()[1]), (std::vector<double>{0, 30, 0, length, 30, 0}));
    }
}

TEST_F(Dimension3DTest, AnAngleOverHalfATurnMeetsOppositeItsFirstPoint)
{
    // The limit is strict: exactly 180 degrees is still one arc, and 200 degrees is split in two.
    for (const auto& [degrees, second] : {std::pair{200.0, true}, std::pair{180.0, false}, std::pair{90.0, false}}) {
        SCOPED_TRACE(degrees);
        CDimension3D angle;
        angle.m_nKind = 2;
        angle.m_ptOrigin = CCoord(0, 0, 0);
        angle.m_ptFirst = CCoord(10, 0, 0);
        const double a = degrees * std::numbers::pi / 180;
        angle.m_ptSecond = CCoord(10 * std::cos(a), 10 * std::sin(a), 0);
        angle.m_dOffset = 10;
        angle.m_dValue = a;
        angle.Rebuild();
        EXPECT_EQ(angle.HasSecondArc(), second);
        const dbCvArc& first = angle.GetArc(0).ArcData();
        // The split lies opposite the first point: with (10,0) as the first point both arcs meet
        // at (-10,0), and the second goes on to the second point, near (-9.4,-3.4) for 200
        // degrees.
        if (second) {
            EXPECT_NEAR(first.end[0], -10, 1e-9);
            EXPECT_NEAR(first.end[1], 0, 1e-9);
            EXPECT_NEAR(angle.GetArc(1).ArcData().start[0], -10, 1e-9);
            EXPECT_NEAR(angle.GetArc(1).ArcData().end[1], angle.m_ptSecond.y, 1e-9);
        } else {
            EXPECT_NEAR(first.end[0], angle.m_ptSecond.x, 1e-9);
        }
    }
}

TEST_F(Dimension3DTest, TheLabelStandsOnItsPositionInItsPlane)
{
    CDimension3D dimension = LengthDimension();
    dimension.m_vecTextDirection = CVector(0, 1, 0);
    // The shared dimension has its text normal along -z; here it is turned to +z, so that the
    // text's x and y axes coincide with those of the world.
    dimension.m_vecTextNormal = CVector(0, 0, 1);
    dimension.Rebuild();
    const CMatrix& m = dimension.m_text.placement;
    // Rows 0 and 1 of the matrix hold the text's axes and row 3 its position. The expected (50,21)
    // is the dimension's text point, not the label's earlier position (50,20), so Rebuild must
    // have placed it.
    EXPECT_EQ(std::vector<double>({m.m[0][0], m.m[0][1], m.m[1][0], m.m[1][1], m.m[3][0], m.m[3][1]}),
              (std::vector<double>{1, 0, 0, 1, 50, 21}));
    EXPECT_EQ(dimension.m_text.alignment, CText::kCentred);
}

}  // namespace
