// Roles of a real kernel block (its three length roles between corners) and guide points and seams:
// labels, measured points, what and how they draw, and their pick names.
#include "CommandIds.h"
#include "ElementFixture.h"
#include "Lib/GuidePoint.h"
#include "Lib/GuideSeam.h"
#include "Role.h"

#include <memory>

namespace {

// Gives each test its own kernel block and a view in which dimensions are visible. The tests find
// a role by its length, so they do not depend on the order in which the kernel numbers them.
class RoleTest : public ElementTest {
protected:
    void SetUp() override
    {
        ElementTest::SetUp();
        body = makeBlock();
        tables.dimensionDecimals = 2;
        // Roles are drawn only while the switch for their kind is on: 8 governs lengths and 9
        // radii, as the arrowhead test shows.
        view.m_displaySwitches[8] = view.m_displaySwitches[9] = view.m_displaySwitches[10] = 1;
    }

    // The built role whose value is the given length.
    std::unique_ptr<CRole> RoleOf(double length)
    {
        // Kernel roles count from 1. Each candidate is built first because its value is known only
        // after Build.
        for (int r = 1; r <= rbBRoleNumber(body); ++r) {
            auto role = std::make_unique<CRole>(body, r);
            if (role->Build(&tables, nullptr, 1) == 1 && role->dimension.value == length)
                return role;
        }
        ADD_FAILURE() << "no role of " << length;
        // Never null, so a test that goes on after the reported failure can still dereference the
        // result. This role has not been built.
        return std::make_unique<CRole>(body, 1);
    }

    static size_t Lines(const std::vector<ColouredItem>& items)
    {
        size_t n = 0;
        for (const ColouredItem& item : items)
            n += item.isLine;
        return n;
    }

    int body = 0;
};

}  // namespace

TEST_F(RoleTest, ALengthRoleMeasuresBetweenItsVerticesWithAValueLabel)
{
    auto role = RoleOf(40);
    EXPECT_EQ(role->name, "R" + std::to_string(role->number));
    EXPECT_EQ(role->label.text, "L 40.00");
    EXPECT_NEAR(role->first.Distance(role->second), 40.0, 1e-9);
    EXPECT_TRUE(role->label.position.IsEqual(role->first.Plus(role->second).Times(0.5)));
    EXPECT_EQ(dbErrCode, 0);

    // The value is divided by the unit factor, 40 / 10 = 4, and printed with one decimal. The
    // label is made in Build, so new settings show only after another call.
    tables.unitDisplay = 1;
    tables.unitFactor = 10.0;
    tables.dimensionDecimals = 1;
    role->Build(&tables, nullptr, 1);
    EXPECT_EQ(role->label.text, "L 4.0") << "in the display unit";
}

TEST_F(RoleTest, TheKernelNameReplacesTheLabelExceptWhileDimensionsAreEdited)
{
    auto role = RoleOf(20);
    const char name[] = "奥行";
    // The size passed includes the terminating zero of the string.
    ASSERT_EQ(atSet(body, role->number, 9, "RTNAME", int(sizeof name), name), 1);
    role->Build(&tables, nullptr, 1);
    EXPECT_EQ(role->label.text, "奥行");
    EXPECT_EQ(role->name, "奥行");

    // A fresh role of the same number still finds the stored name in the kernel. Only the current
    // command makes it show the measured length instead.
    CRole editing(body, role->number);
    tables.currentCommand = ID_EDIT_MODIFY_DIMENSION;
    editing.Build(&tables, nullptr, 1);
    EXPECT_EQ(editing.label.text, "L 20.00");
}

TEST_F(RoleTest, ArrowheadsFollowTheArrowSideAndKindSwitches)
{
    auto role = RoleOf(40);
    const struct {
        const char* name;
        int kind, arrowSide, switchOff;
        // The dimension line counts as one and each arrowhead adds two, so both ends give 1 + 2 +
        // 2 = 5 and a single end gives 3.
        size_t lines;
    } cases[] = {
        {"length, both ends", CRole::LENGTH, 0, -1, 5},
        {"length, first point only", CRole::LENGTH, -1, -1, 3},
        {"length, second point only", CRole::LENGTH, 1, -1, 3},
        {"radius, one arrow whatever the side", CRole::RADIUS, -1, -1, 3},
        {"length with switch 8 off", CRole::LENGTH, 0, 8, 0},
        {"radius with switch 9 off", CRole::RADIUS, 0, 9, 0},
        {"length with switch 9 off", CRole::LENGTH, 0, 9, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        role->dimension.kind = c.kind;
        role->dimension.arrowSide = c.arrowSide;
        if (c.switchOff >= 0)
            view.m_displaySwitches[c.switchOff] = 0;
        EXPECT_EQ(Lines(Drawn([&] { role->Draw(&tables, &view); })), c.lines);
        // The view serves all rows of the table, so the switch has to be back on before the next
        // one.
        if (c.switchOff >= 0)
            view.m_displaySwitches[c.switchOff] = 1;
    }
}

TEST_F(RoleTest, ChangedDimensionsDrawInRole2AndNoSeedRolesNotAtAll)
{
    auto role = RoleOf(40);
    auto items = Drawn([&] { role->Draw(&tables, &view); });
    ASSERT_FALSE(items.empty());
    EXPECT_TRUE(SameColour(items[0], tables.Colour(DA_ROLE1)));
    role->dimension.change = 2.5;
    items = Drawn([&] { role->Draw(&tables, &view); });
    ASSERT_FALSE(items.empty());
    EXPECT_TRUE(SameColour(items[0], tables.Colour(DA_ROLE2)));
    // The change of 2.5 is still set, so this also shows that the role's own target state wins
    // over the colour for changed dimensions.
    role->SetState(STATE_TARGET);
    items = Drawn([&] { role->DrawState(&tables, &view, STATE_OWN); });
    ASSERT_FALSE(items.empty());
    EXPECT_TRUE(SameColour(items[0], tables.Colour(DA_TARGET)));

    // Such a role stays invisible even though its target state is still set.
    role->noSeed = 1;
    EXPECT_TRUE(Drawn([&] { role->DrawState(&tables, &view, STATE_OWN); }).empty());
}

TEST_F(RoleTest, AnAngleDrawsDashedLegsAndAnArcUnlessItsPointsAreCollinear)
{
    // This role is never built. Its points are set by hand: the corner is the first point, and the
    // legs run to the other two at a right angle.
    CRole angle(body, 1);
    angle.dimension.kind = CRole::ANGLE;
    angle.dimension.arrowSide = 0;
    angle.first = CCoord(0, 0, 0);
    angle.second = CCoord(30, 0, 0);
    angle.third = CCoord(0, 30, 0);
    const size_t withArc = Lines(Drawn([&] { angle.Draw(&tables, &view); }));
    EXPECT_GT(withArc, 2u);
    EXPECT_TRUE(glIsEnabled(GL_LINE_STIPPLE)) << "dashed legs";
    // The legs now point in opposite directions, so the three points span no plane in which an arc
    // could be drawn.
    angle.third = CCoord(-30, 0, 0);
    EXPECT_EQ(Lines(Drawn([&] { angle.Draw(&tables, &view); })), 2u) << "the legs only";
    EXPECT_EQ(dbErrCode, 0) << "the collinear warning is cleared";
}

TEST_F(RoleTest, APickedRoleNamesItsNumberAndKind)
{
    auto role = RoleOf(40);
    // The middle of the dimension line is certain to lie on the drawn geometry.
    const CCoord middle = role->first.Plus(role->second).Times(0.5);
    const CPoint pixel = Pixel(middle.x, middle.y);
    const auto hits = Pick(pixel.x, pixel.y, [&] { role->DrawPickFiltered(&tables, &view, nullptr, 0); });
    ASSERT_FALSE(hits.empty());
    // The role's number is pushed first and the kind, 9 for roles, second.
    EXPECT_EQ(hits[0], (std::vector<unsigned>{unsigned(role->number), 9}));
    role->lock = 1;
    EXPECT_TRUE(Pick(pixel.x, pixel.y, [&] { role->DrawPickFiltered(&tables, &view, nullptr, 0); }).empty());
}

TEST_F(ElementTest, GuidesStartOnLayerOneWithTheirNames)
{
    const CGuidePoint point(3, 4);
    const CGuideSeam seam(3, 5);
    EXPECT_EQ(point.layer, 1);
    EXPECT_EQ(seam.layer, 1);
    EXPECT_EQ(CGuidePoint().layer, 1);
    EXPECT_EQ(point.name, "補助点 3-4");
    EXPECT_EQ(seam.name, "補助線 3-5");
    CId id;
    // The id starts with the kind, 8 for points and 7 for seams; the two constructor arguments
    // follow in the third and fourth places.
    EXPECT_TRUE(point.GetId(id).IsEqual(CId(8, 0, 3, 4, 0)));
    EXPECT_TRUE(seam.GetId(id).IsEqual(CId(7, 0, 3, 5, 0)));
}

TEST_F(ElementTest, AGuidePointDrawsInTheSeamAttributeOnlyWhenTheKernelAndTheViewAllow)
{
    CGuidePoint point(1, 1);
    point.position = CCoord(5, 5, 0);
    point.is2D = 1;
    const struct {
        const char* name;
        int kernelAttribute, mode, is2D, image;
        bool drawn;
    } cases[] = {
        {"shown", 1, 1, 1, 0, true},
        {"attribute 0", 0, 1, 1, 0, true},
        {"attribute 2 hides it", 2, 1, 1, 0, false},
        {"work-plane view, not in 2D", 1, 2, 0, 0, false},
        {"work-plane view, in 2D", 1, 2, 1, 0, true},
        {"rendered into an image", 1, 1, 1, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        point.kernelAttribute = c.kernelAttribute;
        point.is2D = c.is2D;
        // Mode 2 is the work-plane view, in which a point is drawn only if it is marked as 2D. In
        // mode 1 the mark does not matter.
        view.SetDisplayMode(c.mode);
        view.m_bImage = c.image;
        const auto items = Drawn([&] { point.Draw(&tables, &view); });
        ASSERT_EQ(items.size(), c.drawn ? 1u : 0u);
        if (c.drawn) {
            EXPECT_TRUE(SameColour(items[0], tables.Colour(DA_SEAM)));
        }
        // The window position of the point (5, 5): the origin is at pixel (100, 100) and y runs
        // downwards.
        const auto hits = Pick(105, 95, [&] { point.DrawPickFiltered(&tables, &view, nullptr, 0); });
        EXPECT_EQ(hits.size(), c.drawn ? 1u : 0u) << "picking draws through the same rule";
        if (c.drawn && !hits.empty()) {
            EXPECT_EQ(hits[0], (std::vector<unsigned>{1, 8}));
        }
    }
}

TEST_F(ElementTest, GuideStateDrawingUsesTheFlagsForPointsAndTheOwnBitsForSeams)
{
    CGuidePoint point(1, 1);
    point.SetState(STATE_TARGET);
    // Plain drawing leaves out a point that carries a state; DrawState is the call that shows it.
    EXPECT_TRUE(Drawn([&] { point.Draw(&tables, &view); }).empty());
    auto items = Drawn([&] { point.DrawState(&tables, &view, STATE_SELECT); });
    ASSERT_EQ(items.size(), 1u);
    EXPECT_TRUE(SameColour(items[0], tables.Colour(DA_SELECT)));
    // STATE_OWN takes the colour from the point's own flags, while the explicit state passed above
    // overrides them.
    items = Drawn([&] { point.DrawState(&tables, &view, STATE_OWN); });
    ASSERT_EQ(items.size(), 1u);
    EXPECT_TRUE(SameColour(items[0], tables.Colour(DA_TARGET)));
}

TEST_F(ElementTest, AGuideSeamTheKernelDoesNotHaveDrawsNothing)
{
    const int body = makeBlock();
    CGuideSeam seam(body, 1);
    // A missing seam is not a failed build: the result is still 1, and the empty curve is what
    // keeps anything from being drawn.
    EXPECT_EQ(seam.Build(&tables, nullptr, 1), 1);
    EXPECT_TRUE(Drawn([&] { seam.Draw(&tables, &view); }).empty());
    EXPECT_EQ(seam.curve.GetCount(), 0);
    // Reset so that an error code left by the lookup does not carry over into another test.
    dbErrCode = 0;
}
