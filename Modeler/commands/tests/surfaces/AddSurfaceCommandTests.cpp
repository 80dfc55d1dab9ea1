// The add surface: a block, whose faces all have their surfaces, refused before anything is sent; a face that still
// needs its own surface given one; the kit's errors by the command's messages.
#include "AddSurfaceCommand.h"
#include "framework/ElementRef.h"
#include "KitFeatures.h"
#include "SolidFixture.h"

namespace {

class AddSurfaceTest : public SolidFixture {
protected:
    AddSurfaceTest() : SolidFixture(2) {}

    // The first live loop of the current body of the geometry class, 0 without one.
    static int LoopOfClass(int type)
    {
        for (int loop = 1; loop <= rbBLoopNumber(rbBCurrent()); ++loop)
            if (rbLStatus(rbBCurrent(), loop) == 1 && rbLGCType(rbBCurrent(), loop) == type) return loop;
        return 0;
    }
};

TEST_F(AddSurfaceTest, ABlockIsRefusedBeforeAnythingIsSent)
{
    ASSERT_TRUE(m_document->ExecuteCommand("#c{Coord[0,0,0]} #l{100} #l{50} #l{30} $Block $pop;", 1, 0));
    Recording<CAddSurfaceCommand> command(31037);
    GetModelerApp()->SetPickModeBits(1);
    command.HandleEvent(m_view, kEventStart, 0, 0, 0);
    m_messages.Clear();
    CElementRef pick(CId(kKindBody, rbMCurrent(), rbBCurrent(), 0, 0), m_document);
    pick.m_nPickType = command.GetArgument(0)->GetPickType();
    command.GetArgument(0)->AddPick(pick);
    command.GetArgument(0)->SetInputState(kInputClicked);
    command.NextStep(kEventLButtonUp);
    EXPECT_TRUE(command.sent.empty());
    CString expected;
    ASSERT_TRUE(AfxLoadString(22984, expected));
    ASSERT_EQ(m_messages.Messages().size(), 1u);
    EXPECT_EQ(m_messages.Messages()[0].text, expected);
    EXPECT_FALSE(command.GetArgument(0)->HasPicks()) << "the pick dropped";
    EXPECT_EQ(CAddSurfaceCommand::MessageFor(2349), 22989u);
    EXPECT_EQ(CAddSurfaceCommand::MessageFor(2400), 22800u);
}

TEST_F(AddSurfaceTest, AFaceWithoutItsSurfaceIsGivenOne)
{
    const int rectangle = MakeShell(
        "[ #c{Coord[0,0,0]} #c{Coord[100,0,0]} #c{Coord[100,50,0]} #c{Coord[0,50,0]} ] #m{1} $polyln $pop;");
    // The kit's own lamina leaves the face without a surface of its own.
    prKng(rbBCurrent(), rectangle);
    const int face = LoopOfClass(3);
    ASSERT_NE(face, 0);
    Recording<CAddSurfaceCommand> command(31037);
    GetModelerApp()->SetPickModeBits(4);
    command.HandleEvent(m_view, kEventStart, 0, 0, 0);
    PickElements(*command.GetArgument(0), kKindLoop, {face});
    command.NextStep(kEventLButtonUp);
    ASSERT_EQ(command.sent.size(), 1u);
    const std::string text = command.sent[0].c_str();
    EXPECT_EQ(text.substr(text.size() - 8), " $addsf1") << text;
    EXPECT_EQ(command.HasFailed(), 0) << text;
    EXPECT_EQ(rbLGCType(rbBCurrent(), face), 4) << text;
}

}  // namespace
