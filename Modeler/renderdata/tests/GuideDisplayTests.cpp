// How an aspect shows its guide: as an annotation of the display list, or as the rubber band of the
// command's feedback while it changes; only the types that have a guide show one.
#include "RenderDataFixture.h"

#include "Lib/DisplayTables.h"
#include "renderdata/RenderMaterialPropertyColor.h"
#include "renderdata/RenderMaterialPropertyTextureSpace.h"

#include <algorithm>

namespace {

class GuideDisplayTest : public RenderDataTest {};

TEST_F(GuideDisplayTest, AGuideMovesBetweenTheAnnotationsAndTheRubberBands)
{
    CDisplayTables tables;
    CRenderMaterialPropertyTextureSpace space(&tables);
    space.ShowGuide();
    EXPECT_TRUE(tables.annotations.empty()) << "auto axis shows no guide";

    space.m_nType = CRenderMaterialPropertyTextureSpace::kCylindrical;
    space.UpdateGuide();
    space.ShowGuide();
    // A second call must not add the guide twice. Its number is nonzero while it is an annotation
    // and 0 once it has left the list.
    space.ShowGuide();
    ASSERT_EQ(tables.annotations.size(), 1u);
    EXPECT_EQ(tables.annotations[0], &space.cylinderGuide);
    EXPECT_NE(space.cylinderGuide.number, 0);

    space.GuideToFeedback();
    EXPECT_TRUE(tables.annotations.empty());
    EXPECT_EQ(space.cylinderGuide.number, 0);
    // The guide is in one of the two tables at a time, so moving it to the feedback takes the
    // annotation away and gives up its number.
    EXPECT_EQ(tables.rubberBands, std::vector<CPrimitive*>{&space.cylinderGuide});
    space.DrawGuide(nullptr);
    space.GuideFromFeedback();
    EXPECT_TRUE(tables.rubberBands.empty());
    EXPECT_EQ(tables.annotations.size(), 1u);
    space.HideGuide();
    EXPECT_TRUE(tables.annotations.empty());
    EXPECT_EQ(space.cylinderGuide.number, 0);

    CRenderMaterialPropertyColor wood(&tables);
    EXPECT_EQ(wood.GetGuideData(), nullptr);
    // A new colour is plain, type 0, and 0 - 2 gives -2.
    EXPECT_EQ(wood.UpdateWoodGuide(), -2) << "other types answer type - 2";
    wood.type = CRenderMaterialPropertyColor::kSimpleWood;
    wood.pointOnAxis = CVector3f(1.0f, 2.0f, 3.0f);
    EXPECT_EQ(wood.UpdateWoodGuide(), 1);
    EXPECT_TRUE(wood.cylinderGuide.centre.IsEqual(CCoord(1, 2, 3)));
    wood.cylinderGuide.axisElevation = -45.0;
    wood.UpdateFromWoodGuide();
    // An elevation of -45 comes back as 360 - 45 = 315, the same direction counted in the positive
    // sense.
    EXPECT_EQ(wood.secondAxisAngle, 315.0);
}

TEST_F(GuideDisplayTest, ACopyStartsWithoutShaderDragOrHover)
{
    CRenderMaterialPropertyTextureSpace space;
    space.CreateShader();
    space.dragging = 1;
    space.hoveredHandle = 5;
    space.m_nGuideVariant = 1;
    space.cylinderGuide.radius = 33;
    // The original has a shader, a drag and a hovered handle at this point, so the copy's null, 0
    // and -1 show that these are not carried over, whereas the radius of 33 is.
    CRenderMaterialPropertyTextureSpace copy(space);
    EXPECT_EQ(copy.GetShader(), nullptr);
    EXPECT_EQ(copy.dragging, 0);
    EXPECT_EQ(copy.hoveredHandle, -1);
    EXPECT_EQ(copy.m_nGuideVariant, 0) << "the guide variant is not copied";
    EXPECT_EQ(copy.cylinderGuide.radius, 33) << "the cylinder guide is";
    EXPECT_EQ(copy.useCount, 0);
}

}  // namespace
