// The marks at the ends of dimension lines: the entities of each kind with their stored half-angles, sizes from
// the attributes, the tick's fixed offsets, kinds that make nothing, the rebuild into a new kind, and turning
// dots and solids into outlines.
#include "2D/CDR2D_Dimension.h"

#include "AnnotationMarks.h"
#include "AnnotationTesting.h"
#include "2D/CDR2D_Arc.h"
#include "CDR2D_Dot.h"
#include "CDR2D_Solid.h"
#include "EntityTesting.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace entitytest;
using namespace annotationtest;

namespace {

// A dimension whose start mark sits at the point with the angle and whose end mark is of the kind given.
void SetUpMarks(CDR2D_Dimension& dimension, int nStartKind, Geo2dPoint at, double dAngle, int nEndKind = 0)
{
    // The attribute block is read, changed and written back whole, so the fields not named here
    // keep the values the dimension already had. MarkLine is fixed at 4 so that the expected
    // coordinates can be worked out by hand.
    tagDimAttr attr;
    dimension.GetAttributes(&attr);
    attr.StartMarkType = nStartKind;
    attr.EndMarkType = nEndKind;
    attr.MarkLine = 4.0;
    dimension.SetAttributes(attr);
    dimension.SetArrowPoint(0, at);
    dimension.SetMarkAngle(0, dAngle);
    // The end mark sits far from the start mark and faces back along the line. With the default
    // end kind of 0 it makes no entity, so what a test counts belongs to the start mark alone.
    dimension.SetArrowPoint(1, P(100, 0));
    dimension.SetMarkAngle(1, kPi);
}

TEST(DimensionMarks, EntitiesOfEachKind)
{
    AnnotationHost host;
    host.m_dScale = 3.0;   // sizes are scaled; the tick's offsets are not
    const double s = 3.0;
    const auto end = [](const CDR2D_Entity* pEntity) { return EndOf(*pEntity); };
    // Kinds 8 and -1 lie just outside the range that draws something. They must behave like kind 0
    // and add no child.
    const struct {
        int kind;
        int lines, arcs, dots, solids;
    } cases[] = {
        {0, 0, 0, 0, 0}, {1, 0, 1, 0, 0}, {2, 0, 0, 1, 0}, {3, 2, 0, 0, 0}, {4, 3, 0, 0, 0},
        {5, 0, 0, 0, 1}, {6, 1, 0, 0, 0}, {7, 1, 0, 0, 0}, {8, 0, 0, 0, 0}, {-1, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const auto dimension = MakeTree<CDR2D_Dimension>();
        SetUpMarks(*dimension, c.kind, P(0, 0), 0.0);
        dimension->CreateMarks();
        EXPECT_EQ(CountOfType(*dimension, DR2D_TYPE_LINE), c.lines) << c.kind;
        EXPECT_EQ(CountOfType(*dimension, DR2D_TYPE_ARC), c.arcs) << c.kind;
        EXPECT_EQ(CountOfType(*dimension, DR2D_TYPE_DOT), c.dots) << c.kind;
        EXPECT_EQ(CountOfType(*dimension, DR2D_TYPE_SOLID), c.solids) << c.kind;
        // The end kind is 0 here, so the children and the start marks must match in number. A
        // child added without being entered as a mark, or entered without being added, would show.
        EXPECT_EQ(dimension->GetStartMarks().size(), dimension->GetChildren().size()) << c.kind;
    }

    const auto closed = MakeTree<CDR2D_Dimension>();
    SetUpMarks(*closed, 4, P(0, 0), 0.0);
    closed->CreateMarks();
    const CDR2D_EntityList& wings = closed->GetChildren();
    // MarkLine 4 at scale 3 gives a wing of 12, so at mark angle 0 it ends near (11.59, 3.11).
    ExpectPoint(end(wings[0]), 4 * s * std::cos(DR2D_ARROW_HALF_ANGLE), 4 * s * std::sin(DR2D_ARROW_HALF_ANGLE),
                "the upper wing at 0.2617993877991");
    ExpectPoint(StartOf(*wings[2]), end(wings[0]).x, end(wings[0]).y, "the closing line last, from wing to wing");
    ExpectPoint(end(wings[2]), end(wings[1]).x, end(wings[1]).y, "to the other wing");

    const auto filled = MakeTree<CDR2D_Dimension>();
    SetUpMarks(*filled, 5, P(0, 0), kPi);
    filled->CreateMarks();
    const CDR2D_PointArray& corners = static_cast<const CDR2D_Solid&>(*filled->GetChildren()[0]).GetVertices();
    // The mark angle is pi, and cos(pi + h) = -cos h and sin(pi + h) = -sin h, which is why both
    // coordinates of the first wing corner change sign.
    ExpectPoint(corners[1], -4 * s * std::cos(DR2D_FILLED_ARROW_HALF_ANGLE),
                -4 * s * std::sin(DR2D_FILLED_ARROW_HALF_ANGLE), "twice as slender, pointing the other way");

    const auto tick = MakeTree<CDR2D_Dimension>();
    SetUpMarks(*tick, 6, P(0, 0), 0.0);
    tick->CreateMarks();
    // If the offsets were scaled as well, the tick would start at (1.5, 1.5). It runs from (0.5,
    // 0.5) to (12.5, 0.5) instead.
    ExpectPoint(StartOf(*tick->GetChildren()[0]), 0.5, 0.5, "the tick's offsets stay half a unit");
    ExpectPoint(end(tick->GetChildren()[0]), 0.5 + 4 * s, 0.5, "its length is scaled");
}

TEST(DimensionMarks, SlashAndCircleAtTheirPoints)
{
    AnnotationHost host;
    const auto slash = MakeTree<CDR2D_Dimension>();
    SetUpMarks(*slash, 7, P(0, 0), 0.0);
    slash->CreateMarks();
    // The ends lie root two apart. A length rounded to 1.414214 would put each coordinate about
    // 1.5e-7 off 0.5, so the usual tight tolerance would not do.
    ExpectPoint(StartOf(*slash->GetChildren()[0]), -0.5, 0.5, "the slash at 45 degrees", 1e-6);
    ExpectPoint(EndOf(*slash->GetChildren()[0]), 0.5, -0.5, "centred on the point", 1e-6);

    const auto circle = MakeTree<CDR2D_Dimension>();
    SetUpMarks(*circle, 1, P(10, 5), 0.0);
    circle->CreateMarks();
    const auto& arc = static_cast<const CDR2D_Arc&>(*circle->GetChildren()[0]);
    EXPECT_EQ(arc.IsArc(), 0) << "a full circle";
    // The radius does not follow MarkLine, which SetUpMarks has set to 4.
    EXPECT_NEAR(arc.GetRadius(), 0.3, 1e-12);
    ExpectPoint(StartOf(arc), 10.3, 5, "starting at the radius to the right");

    const auto endOnly = MakeTree<CDR2D_Dimension>();
    SetUpMarks(*endOnly, 0, P(0, 0), 0.0, 5);
    endOnly->CreateMarks();
    EXPECT_TRUE(endOnly->GetStartMarks().empty());
    ASSERT_EQ(endOnly->GetEndMarks().size(), 1u);
    EXPECT_EQ(endOnly->GetEndMarks()[0]->GetType(), DR2D_TYPE_SOLID);
}

TEST(DimensionMarks, RebuildTurnsMarksIntoTheNewKindAndExplodeOutlinesThem)
{
    AnnotationHost host;
    const auto dimension = MakeTree<CDR2D_Dimension>();
    SetUpMarks(*dimension, 5, P(0, 0), 0.0, 5);
    dimension->CreateMarks();
    SetUpMarks(*dimension, 1, P(0, 0), 0.0, 1);
    dimension->RebuildMarks();
    // The old solids must leave both the child list and the mark lists. If they were left behind,
    // two solids would still be counted and each mark list would hold two entries.
    EXPECT_EQ(CountOfType(*dimension, DR2D_TYPE_SOLID), 0);
    EXPECT_EQ(CountOfType(*dimension, DR2D_TYPE_ARC), 2);
    EXPECT_EQ(dimension->GetStartMarks().size(), 1u);
    EXPECT_EQ(dimension->GetEndMarks().size(), 1u);

    const auto filled = MakeTree<CDR2D_Dimension>();
    SetUpMarks(*filled, 2, P(3, 4), 0.0, 5);
    filled->CreateMarks();
    filled->ExplodeMarks();
    EXPECT_EQ(CountOfType(*filled, DR2D_TYPE_DOT), 0);
    EXPECT_EQ(CountOfType(*filled, DR2D_TYPE_SOLID), 0);
    // The count is asserted because the first arc is indexed below. The dot at (3, 4) turns into
    // one circle of radius 0.3, and the solid of the end mark into the three sides of its
    // triangle.
    ASSERT_EQ(CountOfType(*filled, DR2D_TYPE_ARC), 1);
    EXPECT_EQ(CountOfType(*filled, DR2D_TYPE_LINE), 3);
    ExpectPoint(StartOf(*ChildrenOfType(*filled, DR2D_TYPE_ARC)[0]), 3.3, 4, "the dot's circle");
}

}  // namespace
