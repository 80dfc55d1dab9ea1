/*
 * Moves shells between bodies with $Bmvl1, $Bmvl2 and $Bmvl3 and follows them by counting the
 * shells of each body before and after. Every source is a body with a single wire, so one shell
 * more or less is one move. Which body is current matters throughout, as it is the target of the
 * list words and of mode 0.
 */
#include "SurfaceWordSession.h"

#include "KitErrors.h"

namespace {

class ShellMoveWordTest : public SurfaceWordSession {
protected:
    // A line wire of its own in a new body; the body.
    int WireBody(double y)
    {
        // Also sets the fixture's body, and the newest one becomes current, so the order of the
        // calls decides the target.
        body = BodyOnFrame();
        Line(0, y, 100, y);
        return body;
    }

    static std::string ShellList(const std::vector<std::pair<int, int>>& shells)
    {
        std::string text = "[";
        for (const auto& [b, s] : shells)
            text += " " + ShellId(b, s);
        return text + " ]";
    }
};

TEST_F(ShellMoveWordTest, ShellsOfTwoBodiesAreBroughtIntoOne)
{
    const int first = WireBody(0), second = WireBody(50);
    const int firstShell = Shells(first).front(), secondShell = Shells(second).front();

    // Both in one body already: nothing moves, also with mode 0.
    Do(ShellId(first, firstShell) + " " + ShellId(first, firstShell) + " #m{0} $Bmvl1 $pop $pop;");
    EXPECT_EQ(Shells(first).size(), 1u);

    // Mode 1: the second shell goes into the first's body, although the second's body is current.
    ASSERT_EQ(rbBCurrent(), second);
    Do(ShellId(first, firstShell) + " " + ShellId(second, secondShell) + " #m{1} $Bmvl1 $pop $pop;");
    EXPECT_EQ(Shells(first).size(), 2u);
    EXPECT_TRUE(Shells(second).empty());
    EXPECT_EQ(rbBCurrent(), second) << "the current frame is restored";

    // Mode 0: both into the current body.
    const int third = WireBody(100);
    // Shell ids are looked up again after each move. The first body holds two shells here and
    // gives up only one.
    Do(ShellId(first, Shells(first).front()) + " " + ShellId(third, Shells(third).front()) +
       " #m{0} $Bmvl1 $pop $pop;");
    EXPECT_EQ(Shells(third).size(), 2u);
    EXPECT_EQ(Shells(first).size(), 1u);
}

TEST_F(ShellMoveWordTest, ShellListsMoveIntoTheCurrentBody)
{
    const int a = WireBody(0), b = WireBody(50), c = WireBody(100);
    // The shell of c is listed although it already lies in the target; it stays, so the total is
    // 3.
    Do(ShellList({{a, Shells(a).front()}}) + " " + ShellList({{b, Shells(b).front()}, {c, Shells(c).front()}}) +
       " $Bmvl2 $pop $pop;");
    EXPECT_TRUE(Shells(a).empty());
    EXPECT_TRUE(Shells(b).empty());
    EXPECT_EQ(Shells(c).size(), 3u);

    const int d = WireBody(150);
    Do(ShellList({{c, Shells(c)[0]}, {c, Shells(c)[1]}}) + " $Bmvl3 $pop;");
    EXPECT_EQ(Shells(d).size(), 3u);
    EXPECT_EQ(Shells(c).size(), 1u);

    Fails("[ ] " + ShellList({{d, Shells(d)[0]}}) + " $Bmvl2;", 3849);
    Fails("[ ] $Bmvl3;", 3849);
}

TEST_F(ShellMoveWordTest, AFailedMoveEndsTheWordWithItsErrorAndNoList)
{
    const int source = WireBody(0);
    const int shell = Shells(source).front();
    WireBody(50);
    // An id that the body does not have, so the move itself fails.
    dbElemId dead{35, rbMCurrent(), source, shell + 7, 0};
    void* items[] = {&dead};
    ArgRecord list{0, 1, items, 0, 0};
    // Cleared first, so that the pending error can only come from this call.
    dbErrCode = 0;
    EXPECT_EQ(CallWord("$Bmvl3", {list}), 0);
    EXPECT_TRUE(dbErrPending());
    dbErrCode = 0;
    EXPECT_EQ(Shells(source).size(), 1u);
}

}  // namespace
