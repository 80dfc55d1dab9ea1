// The primitive stone solid commands: typed panel values through the step machine to the kernel text they
// send and the shell the kernel makes of it, the stone-attribute tag, the size checks and the settings.
#include "commands/BlockCommand.h"
#include "stone/ShellStoneAttributes.h"
#include "SolidFixture.h"
#include "StoneAttributeTag.h"
#include "shell/SystemSettings.h"

#include <cmath>

namespace {

// A block command that records the texts it sends before sending them.
class RecordingBlock : public Recording<CBlockCommand> {
public:
    RecordingBlock() : Recording(32501) {}
    // Arms the tag for the next confirmation; the flag does not outlast one solid.
    void Tag(const CStoneAttr& attributes)
    {
        m_attr = attributes;
        m_bTag = 1;
    }
    // Lets a test put points straight into an argument, without going through the mouse.
    CPickArgument& Argument(int i) { return *GetArgument(i); }
};

// The centre is that of the base, not of the solid. A negative third length builds the block
// downwards from it.
struct Typed {
    double centre[3];
    double length[3];
};

// Panels in millimetres with two decimals.
class SolidCommandTest : public SolidFixture {
protected:
    SolidCommandTest() : SolidFixture(2) {}

    // Starts the command and types the values into its panel, ending it with OK.
    void TypeIntoPanel(CBlockCommand& command, const Typed& values)
    {
        // Capturing by reference works here because the event below runs the panel before this
        // function returns.
        responder.Then(1051, [&](CDialogDriver& d) {
            const int ids[6] = {4101, 4102, 4103, 4104, 4105, 4106};
            const double all[6] = {values.centre[0], values.centre[1], values.centre[2],
                                   values.length[0], values.length[1], values.length[2]};
            for (int i = 0; i < 6; ++i) d.Type(ids[i], FormatString("%g", all[i]).c_str());
            d.Click(IDOK);
        });
        command.HandleEvent(m_view, kEventToggleSheet, 0, 0, 0);
    }

    void Start(CBlockCommand& command) { command.HandleEvent(m_view, kEventStart, 0, 0, 0); }
};

// The kernel gets the height without its sign. For -30 it builds the block upwards with 30 and
// then turns it by 180 degrees about the x line through the base centre, which takes the solid's
// centre from z 15 to -15 and leaves x, y and the volume of 150000 alone.
TEST_F(SolidCommandTest, TypedBlocksSendTheirTextsAndMakeTheirShells)
{
    const struct {
        const char* what;
        Typed values;
        const char* text;
        double centreZ;  // of the solid made
    } cases[] = {
        {"upwards",
         {{10, 20, 0}, {100, 50, 30}},
         "#c{Coord[10.000000,20.000000,0.000000]}  #l{100.000000} #l{50.000000} #l{30.000000} $Block $pop;",
         15},
        {"below the centre",
         {{10, 20, 0}, {100, 50, -30}},
         "#c{Coord[10.000000,20.000000,0.000000]}  #l{100.000000} #l{50.000000} #l{30.000000} $Block "
         "#c{Coord[10.000000,20.000000,0.000000]}  #u{Coord[1,0,0]} $cu2d #a{180} #m{0} $rotshl $pop;",
         -15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingBlock command;
        Start(command);
        const int before = ShellCount();
        TypeIntoPanel(command, c.values);
        ASSERT_EQ(command.sent.size(), 1u);
        EXPECT_EQ(std::string(command.sent[0]), std::string(c.text));
        EXPECT_EQ(command.HasFailed(), 0);
        EXPECT_EQ(ShellCount(), before + 1);
        // Holds the volume first, then the x, y and z of the solid's centre.
        const auto volume = LastShell();
        EXPECT_NEAR(volume[0] / 150000.0 - 1.0, 0.0, 1e-6);
        EXPECT_NEAR(volume[1], 10, 1e-6);
        EXPECT_NEAR(volume[2], 20, 1e-6);
        EXPECT_NEAR(volume[3], c.centreZ, 1e-6);
        EXPECT_EQ(command.GetStep(), 0) << "ready for the next solid";
        EXPECT_EQ(command.GetBox().size.x, 100.0) << "the parameters stay";
    }
}

TEST_F(SolidCommandTest, OneConfirmationTagsOneSolidWithItsNameQuoted)
{
    RecordingBlock command;
    Start(command);
    CStoneAttr attributes;
    // The name carries characters that have a meaning in command text: a closing brace, a dollar
    // sign and a semicolon. They must come through unharmed, while the double quote is dropped.
    attributes.m_strName = "a}b$c;d\"e";
    attributes.m_strMaterial = "御影石";
    attributes.m_nNumber = 7;
    command.Tag(attributes);
    const Typed values{{0, 0, 0}, {10, 10, 10}};
    TypeIntoPanel(command, values);
    // The same values again without a new call of Tag, so the only difference between the two
    // texts is the tag.
    TypeIntoPanel(command, values);
    ASSERT_EQ(command.sent.size(), 2u);
    EXPECT_NE(command.sent[0].find("$SetSStoneAtter$pop;"), std::string::npos) << command.sent[0];
    EXPECT_EQ(command.sent[1].find("$SetSStoneAtter"), std::string::npos) << "the second solid has no tag";

    int count = 0;
    int* shells = rbBShell(rbBCurrent(), &count);
    ASSERT_GE(count, 2);
    CStoneAttr read;
    // The last two shells are the ones made here, in the order they were sent: the tagged one,
    // then the untagged one.
    EXPECT_EQ(GetShellStoneAttributes(rbBCurrent(), shells[count - 2], read), 1);
    EXPECT_EQ(read.m_strName, CString("a}b$c;de"));
    EXPECT_EQ(read.m_strMaterial, CString("御影石"));
    EXPECT_EQ(read.m_nNumber, 7);
    CStoneAttr untagged;
    EXPECT_EQ(GetShellStoneAttributes(rbBCurrent(), shells[count - 1], untagged), 0);
    EXPECT_EQ(untagged.m_strName, CString());
    // The shell list belongs to the caller and is released with the kernel's own function.
    db_Free(shells);
}

// Empty texts are still sent as empty quotes, so the number and order of the values stay the same.
// A single backslash goes out doubled, and the second parameter ends up in the last #K.
TEST(StoneAttributeTag, QuotesEveryTextAndDropsOnlyDoubleQuotes)
{
    CStoneAttr attributes;
    attributes.m_strName = "a}b$c;d\"e";
    attributes.m_nNumber = 3;
    attributes.m_strMaterial = "back\\slash";
    const auto tag = StoneAttributeTag(attributes, 2);
    ASSERT_TRUE(tag);
    EXPECT_EQ(*tag, CString("$dup #U{\"a}b$c;de\"} #K{3} #U{\"back\\\\slash\"} #U{\"\"} #U{\"\"} #U{\"\"} #K{2} "
                            "$SetSStoneAtter"));
    // The byte 0xFF cannot occur in UTF-8, so this one field is enough to have the whole tag
    // refused.
    attributes.m_strFinish = "\xff";
    EXPECT_FALSE(StoneAttributeTag(attributes, 2)) << "text that is no UTF-8 is refused";
}

TEST_F(SolidCommandTest, PickedSizesWithinTheToleranceBeepAndPickAgain)
{
    RecordingBlock command;
    Start(command);
    // Does by hand what a click does: the point goes in, the argument is marked as clicked and the
    // step machine moves on.
    const auto pick = [&](int i, CCoord point) {
        CPickArgument& argument = command.Argument(i);
        argument.AddPoint(point);
        argument.SetInputState(kInputClicked);
        command.NextStep(kEventLButtonUp);
    };
    pick(0, CCoord(0, 0, 0));
    EXPECT_EQ(command.GetStep(), 1);
    // Clears what earlier steps may have said, so a message found below comes from the refused
    // point.
    m_messages.Clear();
    // A refused step stays where it is, so the argument is emptied before each new try.
    command.Argument(1).Reset();
    pick(1, CCoord(0, 5, 0));
    EXPECT_EQ(command.GetStep(), 1) << "a size point on the centre's x line";
    ASSERT_FALSE(m_messages.Messages().empty());
    command.Argument(1).Reset();
    pick(1, CCoord(5, 5, 0));
    EXPECT_EQ(command.GetStep(), 2);
    // The picked point is a corner seen from the centre, so its distance of 5 is doubled to a size
    // of 10.
    EXPECT_EQ(command.GetBox().size.x, 10.0);
    command.Argument(2).Reset();
    pick(2, CCoord(5, 5, 0));
    EXPECT_EQ(command.GetStep(), 2) << "a height point at the centre's height";
    EXPECT_TRUE(command.sent.empty());
    command.Argument(2).Reset();
    // The height is taken from the centre's level and not doubled: z 8 gives a length of 8.
    pick(2, CCoord(5, 5, 8));
    ASSERT_EQ(command.sent.size(), 1u);
    EXPECT_NE(command.sent[0].find("#l{10.000000} #l{10.000000} #l{8.000000} $Block"), std::string::npos);
}

TEST_F(SolidCommandTest, TheBlockIsRegisteredAndKeepsItsParameters)
{
    ASSERT_NE(FindCommandClass(32501), nullptr);
    {
        // This command is destroyed before the next one is made, so the values the second one
        // shows must have been kept outside the object.
        RecordingBlock command;
        Start(command);
        TypeIntoPanel(command, {{1, 2, 3}, {40, 50, 60}});
    }
    RecordingBlock next;
    EXPECT_EQ(next.GetBox().baseCentre.z, 3.0);
    EXPECT_EQ(next.GetBox().size.y, 50.0);
    EXPECT_EQ(next.GetBox().size.z, 60.0);
}

}  // namespace
