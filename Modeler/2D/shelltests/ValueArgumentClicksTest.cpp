/*
 * Sends mouse clicks and moves through the drafting view to the arguments that take an angle or a
 * radius, and checks the value they store and whether they finish. An owner command sits below the
 * argument on the board and counts finished values. Expected values are worked out from the points
 * the pixels really stand for, not from the round numbers asked for. Owner and arguments belong to
 * the tests, so they have to be off the board before they are destroyed.
 */
#include "DraftingFixture.h"
#include "ValueArguments.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

// The command an argument serves: it counts the values it was given.
class ClickOwner : public CRegCommand {
public:
    ClickOwner() : CRegCommand(&g_cDr2dObj, 37564) {}
    // Only counts. The arguments here are local variables of the tests, so the owner must not
    // delete them.
    void OnArgumentDone() override { ++done; }
    int done = 0;
};

class ValueArgumentClicks : public DraftingFixture {
protected:
    // Takes down to the idle command whatever is still on the board, because m_owner is about to
    // be destroyed with the fixture.
    void TearDown() override
    {
        while (g_cDr2dObj.GetCurrent() != g_cDr2dObj.GetIdleCommand()) g_cDr2dObj.PopCommand(FALSE);
        DraftingFixture::TearDown();
    }
    // Clicks the pixel of the point with the argument current; whether the owner was resumed.
    bool ClickWith(CComArgment& argument, const CDR2D_DisplayPoint& at)
    {
        g_cDr2dObj.PushCommand(CComKernel::kCommand, &m_owner);
        g_cDr2dObj.PushCommand(CComKernel::kArgument, &argument);
        const int before = m_owner.done;
        Click(at.GetX(), at.GetY());
        const bool finished = m_owner.done > before;
        // A finished argument has already left the board. A refused click leaves it there, so it
        // needs a pop of its own before the owner's.
        if (!finished) g_cDr2dObj.PopCommand(FALSE);
        g_cDr2dObj.PopCommand(FALSE);
        return finished;
    }
    ClickOwner m_owner;
};

TEST_F(ValueArgumentClicks, AngleIsTheDirectionFromTheBase)
{
    const CDR2D_DisplayPoint base = PixelPoint(0, 0);
    const struct {
        const char* name;
        int horizontal;
        double dx, dy;
        bool finishes;
        double angle;
    } cases[] = {
        {"up", 0, 0, 30, true, kPi / 2},
        {"left", 0, -30, 0, true, kPi},
        {"held level, left", 1, -10, 50, true, kPi},
        {"held level, right", 1, 10, 50, true, 0},
        {"on the base", 0, 0, 0, false, -1},
        {"held level above the base", 1, 0, 50, false, -1},
    };
    for (const auto& c : cases) {
        double angle = -1;
        CArg_Angle argument(&g_cDr2dObj, &m_owner, 37564, 20883, &angle, base);
        argument.m_bHorizontal = c.horizontal;
        // The offset is mapped to a pixel point, which may differ slightly from the offset asked
        // for.
        const CDR2D_DisplayPoint at = PixelPoint(base.GetX() + c.dx, base.GetY() + c.dy);
        EXPECT_EQ(ClickWith(argument, at), c.finishes) << c.name;
        // Free directions are measured from the real points. The table's angle counts for the
        // level cases, where only the side matters, and for refused clicks, which leave the -1.
        const double want = c.finishes && !c.horizontal ? std::atan2(at.GetY() - base.GetY(), at.GetX() - base.GetX())
                                                        : c.angle;
        // Compares modulo a full turn, so an angle of -pi would match pi.
        EXPECT_NEAR(std::remainder(angle - want, 2 * kPi), 0, 1e-9) << c.name;
    }
}

TEST_F(ValueArgumentClicks, RadiusIsTheDistanceFromTheCentre)
{
    const CDR2D_DisplayPoint centre = PixelPoint(10, 10);
    const CDR2D_DisplayPoint away = PixelPoint(13, 14);
    // About 5, from offsets of 3 and 4, but measured between the pixel points so that rounding to
    // pixels does not count as an error.
    const double distance = std::hypot(away.GetX() - centre.GetX(), away.GetY() - centre.GetY());
    const struct {
        const char* name;
        int allowZero;
        CDR2D_DisplayPoint at;
        bool finishes;
        double radius;
    } cases[] = {
        {"away", 0, away, true, distance},
        {"on the centre", 0, centre, false, -1},
        {"on the centre, zero allowed", 1, centre, true, 0},
    };
    for (const auto& c : cases) {
        // A radius no accepted click can give, so a refused click shows as an untouched -1.
        double radius = -1;
        CArg_Radius argument(&g_cDr2dObj, &m_owner, 37563, 20624, &radius, centre, c.allowZero, 0, 1);
        EXPECT_EQ(ClickWith(argument, c.at), c.finishes) << c.name;
        EXPECT_NEAR(radius, c.radius, 1e-9) << c.name;
    }
}

TEST_F(ValueArgumentClicks, RubberCircleFollowsAndLeaves)
{
    double radius = 0;
    CDR2D_Feedback& feedback = m_view2d->GetDisplayList().GetFeedback();
    {
        CArg_Radius argument(&g_cDr2dObj, &m_owner, 37563, 20624, &radius, CDR2D_DisplayPoint(0, 0), 0, 0, 1);
        g_cDr2dObj.PushCommand(CComKernel::kCommand, &m_owner);
        g_cDr2dObj.PushCommand(CComKernel::kArgument, &argument);
        MoveTo(20, 0);
        EXPECT_EQ(feedback.GetCount(), 1);
        MoveTo(30, 0);
        EXPECT_EQ(feedback.GetCount(), 1) << "moved, not doubled";
        // The argument is a local of this block and has to leave the board before the block
        // destroys it.
        g_cDr2dObj.PopCommand(FALSE);
        g_cDr2dObj.PopCommand(FALSE);
    }
    EXPECT_EQ(feedback.GetCount(), 0) << "the argument takes its circle along";
}

}   // namespace
