// The profile extrusion: the texts it sends for a picked wire by the panel's choices, the solids the kit makes of
// them, a profile whose one loop faces away from the reference side, an open wire, equal direction points, and a
// target plane the direction never meets.
#include "Lib/DisplayList.h"
#include "framework/ElementRef.h"
#include "MessageService.h"
#include "Registry.h"
#include "SolidFixture.h"
#include "ThickenProfileCommand.h"

#include <cmath>

namespace {

// A 100 × 50 rectangle in z = 0, anticlockwise seen from above. Its area is 5000, so each unit of
// extrusion adds 5000 of volume; the expected volumes below rest on that.
constexpr const char* kAnticlockwise =
    "[ #c{Coord[0,0,0]} #c{Coord[100,0,0]} #c{Coord[100,50,0]} #c{Coord[0,50,0]} ] #m{1} $polyln $pop;";
// The same four corners in the opposite order, which turns the loop to face -Z.
constexpr const char* kClockwise =
    "[ #c{Coord[0,0,0]} #c{Coord[0,50,0]} #c{Coord[100,50,0]} #c{Coord[100,0,0]} ] #m{1} $polyln $pop;";
// Standing in the plane y = 0, its loop facing -Y.
constexpr const char* kUpright =
    "[ #c{Coord[0,0,0]} #c{Coord[100,0,0]} #c{Coord[100,0,50]} #c{Coord[0,0,50]} ] #m{1} $polyln $pop;";
// Three corners with #m{0} in place of #m{1}: the last point is not joined to the first, so the
// wire keeps two free ends.
constexpr const char* kOpen = "[ #c{Coord[0,0,0]} #c{Coord[100,0,0]} #c{Coord[100,50,0]} ] #m{0} $polyln $pop;";

// One set of answers for the panel. The lengths are held as the text to type, and only the
// pointers are copied into the responder, so they must point at strings that outlive the call, as
// literals do.
struct Choices {
    const char* length1;
    const char* length2;
    // 0 extrudes to the reference side, 1 to the other side and 2 to both, so both sides is radio
    // 4407.
    int mode;       // radio 4405 + mode
    // 1 builds on the flat sheet of the loop ($L2S1 $LaminaX1 in the text), 0 on an interpolated
    // one ($intpol2).
    int include;    // 1: radio 4401, 0: 4402
    // Defaults to 0 so that most cases can leave it out. Method 2 takes the direction from two
    // points.
    int method = 0; // radio 4408 + method
};

class ThickenProfileTest : public SolidFixture {
protected:
    ThickenProfileTest() : SolidFixture(2) {}

    // The choices live in the registry and outlast a test. Several tests type only a length and
    // leave the other controls alone, so they count on finding these values.
    void TearDown() override
    {
        for (const char* name : {"Thick method", "Vector mode", "Vector method"})
            CRegistry().WriteInt("Tools\\Command-7dbd", name, 0);
        CRegistry().WriteInt("Tools\\Command-7dbd", "Include", 1);
        SolidFixture::TearDown();
    }

    // Starts the command and fills its first argument without advancing it. The panel opens inside
    // NextStep, so a responder has to be queued before that call.
    void PickProfile(Recording<CThickenProfileCommand>& command, int shell)
    {
        command.HandleEvent(m_view, kEventStart, 0, 0, 0);
        PickElements(*command.GetArgument(0), kKindShell, {shell});
    }

    void Answer(const Choices& c)
    {
        // c is captured by copy because the lambda runs later, when the panel opens, and not
        // during this call.
        responder.Then(1506, [c](CDialogDriver& d) {
            d.Click(4403);
            d.Click(4405 + c.mode);
            // Both radios are disabled for a spatial wire, which has no flat sheet to offer.
            if (d.IsEnabled(4401)) d.Click(c.include ? 4401 : 4402);
            d.Click(4408 + c.method);
            // A click toggles the box, so it is clicked only when ticked; that leaves it off
            // whatever state the panel opened in.
            if (d.Check(4301) == 1 && d.IsEnabled(4301)) d.Click(4301);
            d.Type(4101, c.length1);
            if (d.IsEnabled(4102)) d.Type(4102, c.length2);
            d.Click(IDOK);
        });
    }

    // Picks the profile, answers the panel and lets the direction argument close as the posted event would.
    void Run(Recording<CThickenProfileCommand>& command, int shell, const Choices& c)
    {
        PickProfile(command, shell);
        Answer(c);
        command.NextStep(kEventLButtonUp);
        // Methods 0 and 1 need no input for the direction, so the finish event closes step 1. With
        // method 2 the command is left at step 1 for the test to add its points.
        if (command.GetStep() == 1 && c.method < 2) command.HandleEvent(m_view, kEventFinishList, 0, 0, 0);
    }

    // The bounding box of the current body as the three minima followed by the three maxima: index
    // 2 is the lowest z, index 5 the highest.
    static std::array<double, 6> Box()
    {
        double box[6] = {};
        raBBoundBox(rbBCurrent(), box);
        return {box[0], box[1], box[2], box[3], box[4], box[5]};
    }

    // Counts the loops of the body's last shell. This equals the number of faces as long as no
    // face has a hole, which holds for the solids made here.
    static int FaceCount()
    {
        int count = 0;
        int* shells = rbBShell(rbBCurrent(), &count);
        int faces = 0;
        // An empty body has no last shell to index, so the count stays 0.
        if (count > 0) {
            int loops = 0;
            // Only the number of loops is wanted; the array that comes with it belongs to the
            // caller and is freed at once.
            db_Free(rbShLoop(rbBCurrent(), shells[count - 1], &loops));
            faces = loops;
        }
        db_Free(shells);
        return faces;
    }

    CMessageRecorder messages;
};

TEST_F(ThickenProfileTest, AWireIsExtrudedByTheChosenSidesWhicheverWayItWasDrawn)
{
    // The positional %1$d puts the same shell number in both places. The clockwise cases expect
    // this very text too: the direction stays +Z although their loop faces -Z.
    const char* sheetUp = "#L{LID[1,%1$d]} $L2S1 $LaminaX1 #L{LID[1,%1$d]} #u{Coord[0.000000,0.000000,30.000000]} "
                          "#l{30.000000} $Liffa2 $exch";
    // A null text means that only the solid is checked. The volumes are 5000 times the summed
    // lengths: 5000 × 30 = 150000 for one side, 5000 × (30 + 20) = 250000 for both.
    const struct {
        const char* what;
        const char* wire;
        Choices choices;
        const char* text;  // %1$d: the wire's loop
        double volume, zMin, zMax;
    } cases[] = {
        {"one side", kAnticlockwise, {"30", "0", 0, 1}, sheetUp, 150000, 0, 30},
        {"both sides", kAnticlockwise, {"30", "20", 2, 1}, nullptr, 250000, -20, 30},
        {"the other side", kAnticlockwise, {"30", "0", 1, 1}, nullptr, 150000, -30, 0},
        {"clockwise, one side", kClockwise, {"30", "0", 0, 1}, sheetUp, 150000, 0, 30},
        {"clockwise, both sides", kClockwise, {"30", "20", 2, 1}, nullptr, 250000, -20, 30},
        {"clockwise, the other side", kClockwise, {"30", "0", 1, 1}, nullptr, 150000, -30, 0},
        {"interpolated", kAnticlockwise, {"30", "0", 0, 0},
         "#L{LID[1,%1$d]} $intpol2 #u{Coord[0.000000,0.000000,30.000000]} #l{30.000000} $Liffa2#L{LID[1,%1$d]} $intpol2",
         150000, 0, 30},
        {"interpolated, both sides", kAnticlockwise, {"30", "20", 2, 0}, nullptr, 250000, -20, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an emptied body, so the bounding box measures its own solid and
        // nothing left by the case before.
        ClearBody();
        const int shell = MakeShell(c.wire);
        Recording<CThickenProfileCommand> command(32301);
        Run(command, shell, c.choices);
        ASSERT_EQ(command.sent.size(), 1u);
        if (c.text) EXPECT_EQ(std::string(command.sent[0]), FormatString(c.text, shell).c_str());
        EXPECT_EQ(command.HasFailed(), 0) << command.sent[0];
        // A relative tolerance: for 150000 it allows a difference of 0.15.
        EXPECT_NEAR(LastShell()[0] / c.volume - 1.0, 0.0, 1e-6);
        // Two caps and four sides. For both sides this also shows that the two pieces became one
        // box with no faces left at the profile plane.
        EXPECT_EQ(FaceCount(), 6);
        const auto box = Box();
        EXPECT_NEAR(box[2], c.zMin, 1e-6);
        EXPECT_NEAR(box[5], c.zMax, 1e-6);
        EXPECT_EQ(command.GetStep(), 0) << "waits for the next profile";
    }
}

TEST_F(ThickenProfileTest, ACircleOfTheCircleCommandIsExtrudedIntoACylinder)
{
    const int shell = MakeShell("#t{XY[[0.000000,0.000000]]} #r{10.000000} #m{0} $circX1 $pop;");
    Recording<CThickenProfileCommand> command(32301);
    Run(command, shell, {"30", "0", 0, 1});
    EXPECT_TRUE(messages.Texts().empty()) << "a circle is a closed profile";
    ASSERT_EQ(command.sent.size(), 1u);
    EXPECT_EQ(command.HasFailed(), 0) << command.sent[0];
    // The radius is 10, so the base area is 100π and the height 30.
    EXPECT_NEAR(LastShell()[0] / (M_PI * 100 * 30) - 1.0, 0.0, 1e-6);
    // Two caps and one curved wall.
    EXPECT_EQ(FaceCount(), 3);
}

TEST_F(ThickenProfileTest, BothSidesAddAPieceOnTheBackLoop)
{
    const int shell = MakeShell(kAnticlockwise);
    Recording<CThickenProfileCommand> command(32301);
    Run(command, shell, {"30", "20", 2, 1});
    ASSERT_EQ(command.sent.size(), 1u);
    // The whole direction is negated, zeros included, and %f prints a negative zero with its sign;
    // hence -0.000000 beside -20.
    const std::string tail = FormatString("#L{LID[1,%d]} #u{Coord[-0.000000,-0.000000,-20.000000]} #l{20.000000} $Liffa2",
                                          shell).c_str();
    const std::string text = command.sent[0].c_str();
    // Without this check a shorter text would make the unsigned subtraction below wrap round.
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

TEST_F(ThickenProfileTest, AnUprightWireIsExtrudedTowardsTheReferenceSide)
{
    const int shell = MakeShell(kUpright);
    Recording<CThickenProfileCommand> command(32301);
    responder.Then(1506, [](CDialogDriver& d) {
        EXPECT_FALSE(d.IsEnabled(4401)) << "a spatial wire is not offered a sheet";
        d.Type(4101, "30");
        d.Click(IDOK);
    });
    PickProfile(command, shell);
    command.NextStep(kEventLButtonUp);
    command.HandleEvent(m_view, kEventFinishList, 0, 0, 0);
    ASSERT_EQ(command.sent.size(), 1u);
    EXPECT_NE(std::string(command.sent[0]).find("$intpol2"), std::string::npos);
    // The rectangle is 100 × 50 here as well, so a length of 30 gives 150000.
    EXPECT_NEAR(LastShell()[0] / 150000.0 - 1.0, 0.0, 1e-6);
    const auto box = Box();
    // The loop faces -Y, yet the solid occupies y from 0 to 30: the direction follows the
    // reference side and not the loop.
    EXPECT_NEAR(box[1], 0, 1e-6);
    EXPECT_NEAR(box[4], 30, 1e-6);
}

TEST_F(ThickenProfileTest, AnUprightHalfDiscInThePlansBodyIsExtrudedAsASpatialWire)
{
    // The half disc drawn in the plan, stood up about the X axis.
    const int disc = MakeHalfDisc();
    // A turn of 90 degrees about the X axis takes the disc out of the plane z = 0 while it stays
    // in the same body.
    ASSERT_TRUE(m_document->ExecuteCommand(
        FormatString("#S{SH[%d,%d]} #d{Line[[0,0,0],[1,0,0]]} #a{90} #m{0} $rotshl $pop;", rbBCurrent(), disc), 1, 0));
    ASSERT_EQ(rbBCurrent(), 1);
    Recording<CThickenProfileCommand> command(32301);
    responder.Then(1506, [](CDialogDriver& d) {
        EXPECT_FALSE(d.IsEnabled(4401)) << "a spatial wire is not offered a sheet";
        d.Type(4101, "250");
        d.Click(IDOK);
    });
    PickProfile(command, disc);
    command.NextStep(kEventLButtonUp);
    if (command.GetStep() == 1) command.HandleEvent(m_view, kEventFinishList, 0, 0, 0);
    ASSERT_EQ(command.sent.size(), 1u);
    const std::string text = command.sent[0].c_str();
    EXPECT_NE(text.find("$intpol2"), std::string::npos) << text;
    EXPECT_EQ(command.HasFailed(), 0) << text;
    // Half a disc of radius 250 extruded by 250: π × 250² / 2 × 250 = 24543692.606.
    EXPECT_NEAR(LastShell()[0] / 24543692.606170 - 1.0, 0.0, 1e-6);
    // Two half-disc caps, the curved wall and the flat wall over the chord.
    EXPECT_EQ(FaceCount(), 4);
}

TEST_F(ThickenProfileTest, AHalfDiscInItsBodysFramePlaneBecomesAHalfCylinder)
{
    // An arc of radius 250 and its chord welded into one wire, drawn in a body whose frame stands upright.
    ASSERT_TRUE(m_document->ExecuteCommand("#h{Plane[[0,0,0],[0,-1,0],[1,0,0]]} $deffrm1 $selfrm $pop $defbd $bndfrm;",
                                           1, 0));
    // Drawn after the upright frame has been bound to the body, so the disc lies in that frame's
    // own plane.
    const int profile = MakeHalfDisc();
    Recording<CThickenProfileCommand> command(32301);
    responder.Then(1506, [&](CDialogDriver& d) {
        d.Type(4101, "250");
        d.Click(IDOK);
    });
    PickProfile(command, profile);
    command.NextStep(kEventLButtonUp);
    if (command.GetStep() == 1) command.HandleEvent(m_view, kEventFinishList, 0, 0, 0);
    ASSERT_EQ(command.sent.size(), 1u);
    EXPECT_EQ(command.HasFailed(), 0) << command.sent[0].c_str();
    EXPECT_NEAR(LastShell()[0] / 24543692.606170 - 1.0, 0.0, 1e-6);
    EXPECT_EQ(FaceCount(), 4);
}

TEST_F(ThickenProfileTest, AnOpenWireIsRefusedAndItsFreeEndsMarked)
{
    const int shell = MakeShell(kOpen);
    Recording<CThickenProfileCommand> command(32301);
    PickProfile(command, shell);
    // No responder is queued: the wire is refused before the panel would open, and the command
    // goes back to step 0.
    command.NextStep(kEventLButtonUp);
    EXPECT_TRUE(command.sent.empty());
    EXPECT_EQ(command.GetStep(), 0);
    ASSERT_FALSE(messages.Texts().empty());
    EXPECT_EQ(messages.Texts().back(), CString("指定した断面は閉じていません。"));
    CDisplayList* list = m_document->GetDisplayList();
    EXPECT_EQ(list->GetTemporaryPrimitiveCount(), 2) << "one marker at each free end";
    // The markers stay after the refusal so that the user can see the gap; cancelling takes them
    // away.
    command.HandleEvent(m_view, kEventCancel, 0, 0, 0);
    EXPECT_EQ(list->GetTemporaryPrimitiveCount(), 0);
}

TEST_F(ThickenProfileTest, PreviewArrowsAreCyanAndLeaveWithACancelledPanel)
{
    const int shell = MakeShell(kAnticlockwise);
    Recording<CThickenProfileCommand> command(32301);
    CDisplayList* list = m_document->GetDisplayList();
    const int before = list->GetTemporaryPrimitiveCount();
    responder.Then(1506, [&](CDialogDriver& d) {
        d.Click(4407);
        d.Type(4101, "30");
        // Counted from inside the panel, because the arrows are there only while it is open.
        EXPECT_EQ(list->GetTemporaryPrimitiveCount(), before + 2) << "an arrow for each side";
        d.Click(IDCANCEL);
    });
    PickProfile(command, shell);
    command.NextStep(kEventLButtonUp);
    EXPECT_TRUE(command.sent.empty());
    EXPECT_EQ(command.GetStep(), 0);
    EXPECT_EQ(list->GetTemporaryPrimitiveCount(), before);
}

TEST_F(ThickenProfileTest, EqualDirectionPointsSendNothing)
{
    const int shell = MakeShell(kAnticlockwise);
    Recording<CThickenProfileCommand> command(32301);
    Run(command, shell, {"30", "0", 0, 1, 2});
    ASSERT_EQ(command.GetStep(), 1);
    CPickArgument& points = *command.GetArgument(1);
    // The direction is the difference of the two points, here (0, 0, 0).
    points.AddPoint(CCoord(10, 10, 0));
    points.AddPoint(CCoord(10, 10, 0));
    points.SetInputState(kInputClicked);
    command.NextStep(kEventLButtonUp);
    EXPECT_TRUE(command.sent.empty());
    ASSERT_FALSE(messages.Texts().empty());
    EXPECT_EQ(messages.Texts().back(), CString("方向ベクトルが 0 ベクトルです。"));
}

TEST_F(ThickenProfileTest, UpToAFacePlaneTheExtrusionEndsAtThePlane)
{
    const int shell = MakeShell(kAnticlockwise);
    ASSERT_TRUE(m_document->ExecuteCommand("#c{Coord[500,0,150]} #l{100} #l{100} #l{50} $Block $pop;", 1, 0));
    // The block's top face at z = 200, which is the plane the extrusion has to reach.
    const int target = FaceAt(500, 0, 200, 2, 1);
    ASSERT_NE(target, 0);
    // The block already has volume in this body, so the test measures what the extrusion adds to
    // it.
    const double before = [] {
        double v[4] = {};
        raBVolume(rbBCurrent(), 5, nullptr, v);
        return v[0];
    }();
    Recording<CThickenProfileCommand> command(32301);
    // 4411 is 4408 + 3, the method with a target plane; the plane itself is chosen in a second
    // dialog, 1024.
    responder.Then(1506, [](CDialogDriver& d) {
        d.Click(4404);
        d.Click(4411);
        d.Click(IDOK);
    });
    responder.Then(1024, [](CDialogDriver& d) {
        d.Click(5210);
        d.Click(IDOK);
    });
    PickProfile(command, shell);
    command.NextStep(kEventLButtonUp);
    ASSERT_EQ(command.GetStep(), 1);
    CPickArgument& plane = *command.GetArgument(1);
    EXPECT_EQ(plane.GetSubKind(), 4);
    PickElements(plane, kKindLoop, {target});
    command.NextStep(kEventLButtonUp);
    ASSERT_EQ(command.sent.size(), 1u);
    // The text extrudes by 400, twice the distance to the plane, while the volume added is 5000 ×
    // 200 = 1000000: what lies beyond the plane does not remain.
    EXPECT_NE(std::string(command.sent[0]).find("#l{400.000000}"), std::string::npos) << command.sent[0];
    EXPECT_EQ(command.HasFailed(), 0) << command.sent[0];
    double after[4] = {};
    raBVolume(rbBCurrent(), 5, nullptr, after);
    EXPECT_NEAR((after[0] - before) / 1000000.0 - 1.0, 0.0, 1e-6);
    const auto box = Box();
    EXPECT_NEAR(box[5], 200, 1e-6) << "nothing beyond the plane";
}

TEST_F(ThickenProfileTest, AFramePlaneAlongTheNormalGivesNoDirection)
{
    // The plane of the work frame's XY plane through a wire standing upright: the normal runs in it.
    const int shell = MakeShell(kUpright);
    Recording<CThickenProfileCommand> command(32301);
    responder.Then(1506, [](CDialogDriver& d) {
        d.Click(4404);
        d.Click(4411);
        d.Click(IDOK);
    });
    // This choice names a plane of the work frame, so there is nothing to pick and the finish
    // event alone completes the step.
    responder.Then(1024, [](CDialogDriver& d) {
        d.Click(5207);
        d.Click(IDOK);
    });
    PickProfile(command, shell);
    command.NextStep(kEventLButtonUp);
    ASSERT_EQ(command.GetStep(), 1);
    command.HandleEvent(m_view, kEventFinishList, 0, 0, 0);
    // The wire stands in y = 0, so its normal runs along Y, parallel to the XY plane; no length
    // would reach it.
    EXPECT_TRUE(command.sent.empty());
    ASSERT_FALSE(messages.Texts().empty());
    EXPECT_EQ(messages.Texts().back(), CString("押出し方向が求まりません。"));
}

}  // namespace
