// The 3D dimension's data: its settings-given start values, its copy and its stored form.
#include "Dimension3D.h"
#include "PrimitiveFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A length dimension with every stored field set apart from its neighbours.
CDimension3D LengthDimension()
{
    // m_bAxisAligned is not set here and stays 0, so a test that needs a plane-bound dimension
    // sets it itself.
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
    // Points the other way from m_vecNormal, so that a mix-up of the two normals shows in the
    // stored bytes.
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
    // newStyle is static and shared by all dimensions, so a test that changes it would otherwise
    // pass its settings on to the next one.
    void TearDown() override { CDimension3D::newStyle = CDimension3D::Style(); }
};

TEST_F(Dimension3DTest, ANewDimensionStartsFromTheDimensionSettings)
{
    // In order: text height, text width, arrow size, leg offset, head offset, arrow at the start,
    // arrow at the end. The values all differ, so two swapped settings fail the checks below.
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
    const CVector* directions[] = {&dimension.m_vecDirection, &dimension.m_vecNormal, &dimension.m_vecTextDirection,
                                   &dimension.m_vecTextNormal};
    // Both pairs of direction and normal start as the X axis and the Z axis, in the order of the
    // pointers above.
    const double expected[4][3] = {{1, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 0, 1}};
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(directions[i]->x == expected[i][0] && directions[i]->y == expected[i][1] &&
                    directions[i]->z == expected[i][2])
            << "direction " << i + 1;

    // A settings change reaches only dimensions made afterwards.
    CDimension3D::newStyle.arrowSize = 9;
    // The constructor took its own copy of the settings, so the existing dimension still has 51.
    EXPECT_EQ(dimension.m_dArrowSize, 51);
    EXPECT_EQ(CDimension3D().m_dArrowSize, 9);

    // Creation through the runtime class has to give the same type as the constructor. The caller
    // owns the object, hence the unique_ptr.
    std::unique_ptr<CObject> made(RUNTIME_CLASS(CDimension3D)->CreateObject());
    EXPECT_EQ(static_cast<CPrimitive*>(made.get())->GetType(), 112);
}

TEST_F(Dimension3DTest, StoredFormFollowsTheFieldOrder)
{
    CDimension3D dimension = LengthDimension();
    dimension.m_plane.origin[0] = 7;   // not stored
    // The label's primitive part, its position, then its text behind a length byte. The φ takes
    // two bytes in Shift-JIS (0x83 0xD3), so the three characters count as 4. The label's height
    // and width are not among the bytes.
    const Bytes label = PrimitiveBytes(0, 0, 1, 1, 0) + Doubles({50, 20, 0}) + Bytes{4, 0x83, 0xD3, '3', '0'};
    // After the label come the two arrow flags, four points, four vectors, then offset, value,
    // arrow size, leg offset and head offset. The closing 0 is m_bAxisAligned.
    const Bytes expected = PrimitiveBytes(112, 4, 2, 1, 1) + Ints({1}) + label + Ints({1, 0}) +
                           Doubles({50, 20, 0, 0, 0, 0, 100, 0, 0, 50, 21, 0}) +
                           Doubles({0, 1, 0, 0, 0, 1, 0, 1, 0, 0, 0, -1}) + Doubles({20, 100, 5, 2, 3}) + Ints({0});
    EXPECT_EQ(Stored([&](CArchive& ar) { dimension.Serialize(ar); }), expected);

    CDimension3D loaded;
    Load(expected, [&](CArchive& ar) { loaded.Serialize(ar); });
    // Storing the loaded dimension again compares all stored fields at once; the checks after it
    // name a few of them, so that a failure is easier to place.
    EXPECT_EQ(Stored([&](CArchive& ar) { loaded.Serialize(ar); }), expected);
    EXPECT_EQ(loaded.m_text.text, "φ30");
    EXPECT_EQ(loaded.m_ptSecond.x, 100);
    EXPECT_EQ(loaded.m_vecTextNormal.z, -1);
    EXPECT_EQ(loaded.m_dHeadOffset, 3);
    EXPECT_EQ(loaded.m_plane.origin[0], 0);   // a dimension not bound to a plane keeps its own
}

TEST_F(Dimension3DTest, LoadingAPlaneBoundDimensionRebuildsItsPlane)
{
    CDimension3D dimension = LengthDimension();
    dimension.m_bAxisAligned = 1;
    dimension.m_ptFirst = CCoord(10, 20, 30);
    dimension.m_vecDirection = CVector(1, 0, 0);
    // A length of 2 rather than 1 shows whether loading normalises the vector; the expected plane
    // keeps the 2.
    dimension.m_vecNormal = CVector(0, 0, 2);
    const Bytes stored = Stored([&](CArchive& ar) { dimension.Serialize(ar); });
    // The flag is the last int of the stored form, so its 4 bytes end the data.
    EXPECT_EQ(Bytes(stored.end() - 4, stored.end()), Ints({1}));

    CDimension3D loaded;
    Load(stored, [&](CArchive& ar) { loaded.Serialize(ar); });
    const CPlane& plane = loaded.m_plane;
    // The origin comes from m_ptFirst, not from m_ptOrigin, which is (50, 20, 0) here.
    EXPECT_EQ(std::vector<double>(plane.origin, plane.origin + 3), (std::vector<double>{10, 20, 30}));
    EXPECT_EQ(std::vector<double>(plane.normal, plane.normal + 3), (std::vector<double>{0, 0, 2}));
    // The plane's X direction is direction × normal: (1, 0, 0) × (0, 0, 2) = (0, -2, 0). The
    // opposite order would give (0, 2, 0).
    EXPECT_EQ(std::vector<double>(plane.xDir, plane.xDir + 3), (std::vector<double>{0, -2, 0}));
}

TEST_F(Dimension3DTest, ACopyCarriesThePrimitivePartTheLabelAndTheDefiningData)
{
    CDimension3D source = LengthDimension();
    source.m_bAxisAligned = 1;
    // The plane and the label's width are not in the stored form, so comparing bytes cannot show
    // whether they were copied; they get checks of their own below.
    source.m_plane.xDir[1] = 5;
    source.m_text.width = 12;
    source.m_text.SetColor(CColor(1.0f, 0.0f, 0.0f, 1.0f));
    CDimension3D copy(source);
    EXPECT_EQ(Stored([&](CArchive& ar) { copy.Serialize(ar); }),
              Stored([&](CArchive& ar) { source.Serialize(ar); }));
    EXPECT_EQ(copy.m_text.width, 12);
    EXPECT_EQ(copy.m_plane.xDir[1], 5);

    std::unique_ptr<CPrimitive> clone(source.Clone());
    // The type is asserted through the base pointer, so the static_cast below is reached only when
    // the clone really is a CDimension3D.
    ASSERT_EQ(typeid(*clone), typeid(CDimension3D));
    EXPECT_EQ(static_cast<CDimension3D*>(clone.get())->m_dValue, 100);
}

}  // namespace
