// The measurement commands: the result lines of a volume, centre of gravity and area in the display unit, of the
// distance and angle of picked points; an angle's leg of no length asked for again; and a volume measured with
// the joints applied leaving the model, its modified flag and the autosave setting as they were.
#include "CommandFixture.h"
#include "DialogResponder.h"
#include "KitModel.h"
#include "MeasureCommands.h"
#include "MinimumDistanceCommand.h"
#include "PickQueue.h"
#include "ResourceIds.h"
#include "Resources.h"
#include "shell/SystemSettings.h"

#include <cmath>
#include <deque>
#include <memory>
#include <sstream>

namespace {

template <class Member>
using MeasureUnderTest = QueuedPicks<Member>;

class MeasureCommandTest : public CommandFixture {
protected:
    void TearDown() override
    {
        // The tests change the display unit, which is a global setting, so it is put back here for
        // whatever runs next.
        g_cSystemSettings.SetUnit(m_settings.unit);
        CommandFixture::TearDown();
    }

    // Answers the next result dialog, keeping its lines.
    void ExpectResult()
    {
        // This has to be called before the click that completes a measurement, because the dialog
        // opens inside that click. m_lines is replaced only when a dialog really appears, so the
        // tests also look at Pending or at the lines themselves.
        responder.Then(IDD_RESULT_TEXT, [this](CDialogDriver& d) {
            m_lines.clear();
            std::istringstream text(std::string(d.Text(4101)));
            for (std::string line; std::getline(text, line);) {
                // The text is split at the line feed, which leaves the carriage return of a
                // Windows line end on each line. It is cut off and empty lines are dropped, so the
                // expected lists hold bare text.
                if (!line.empty() && line.back() == '\r') line.pop_back();
                if (!line.empty()) m_lines.push_back(line);
            }
            d.Click(IDOK);
        });
    }

    template <class Member>
    void Click(MeasureUnderTest<Member>& command, const CElementRef& pick)
    {
        // The position is the same for all clicks because the pick comes from the command's queue
        // and not from the view. The queue belongs to the test class, so the command is passed by
        // its own type and not as CModelCommand.
        command.elements.push_back(pick);
        command.HandleEvent(m_view, kEventLButtonDown, 0, 10, 10);
    }
    CElementRef Point(double x, double y, double z) const { return CElementRef(CCoord(x, y, z), m_document); }
    CElementRef Element(int kind, int body, int entity) const
    {
        return CElementRef(CId(kind, rbMCurrent(), body, entity, 0), m_document);
    }

    static std::vector<int> Shells(int body)
    {
        int count = 0;
        int* listed = rbBShell(body, &count);
        // The numbers are copied so that the kit's array can be given back at once and the caller
        // has nothing to free.
        std::vector<int> shells(listed, listed + count);
        db_Free(listed);
        return shells;
    }
    static std::vector<int> Faces(int body, int shell)
    {
        int count = 0;
        int* listed = rbShLoop(body, shell, &count);
        std::vector<int> loops(listed, listed + count);
        db_Free(listed);
        return loops;
    }

    // A cube of 100 on a body of its own, its frame at (x, y, 0).
    int AddCube(double x, double y)
    {
        // The frame carries the offset and the block is placed at the frame's origin. The block
        // reaches 50 to each side in x and y and from 0 to 100 in z, so a cube at x = 300 fills
        // 250 to 350. If either text fails the result is 0, which callers must test for.
        const CString frame =
            FormatString("#h{Plane[[%f,%f,0],[0,0,1],[1,0,0]]} $deffrm1 $selfrm $pop $defbd $bndfrm;", x, y);
        if (!m_document->ExecuteCommand(frame, 1, 0) ||
            !m_document->ExecuteCommand("#c{Coord[0,0,0]} #l{100} #l{100} #l{100} $Block;", 1, 0))
            return 0;
        return rbBCurrent();
    }

    CDialogResponder responder;
    std::vector<std::string> m_lines;
};

TEST_F(MeasureCommandTest, ACubeOf100MillimetresInCentimetres)
{
    const int body = AddCube(300, 200);
    ASSERT_NE(body, 0);
    const int shell = Shells(body).front();
    const int face = Faces(body, shell).front();
    // Unit 2 shows centimetres, so the edge of 100 mm counts as 10: volume 1000, one face 100, the
    // whole surface 600, and a centre of gravity 5 above the base. The body stands at (300, 200),
    // so a centre of 0, 0 proves that the frame's coordinates are used and not the model's.
    g_cSystemSettings.SetUnit(2);
    const struct {
        const char* what;
        int id;
        int mode;
        CElementRef pick;
        std::vector<std::string> lines;
    } cases[] = {
        {"volume of the body", 31100, 1, Element(2, body, 0), {"体積　：　1000.00"}},
        {"volume of the shell", 31100, 2, Element(35, body, shell), {"体積　：　1000.00"}},
        {"centre of gravity, in the coordinates of the body's frame", 31101, 1, Element(2, body, 0),
         {"Ｘ座標　：　0.00", "Ｙ座標　：　0.00", "Ｚ座標　：　5.00"}},
        {"area of the body", 31102, 1, Element(2, body, 0), {"表面積　：　600.00"}},
        {"area of the shell", 31102, 2, Element(35, body, shell), {"表面積　：　600.00"}},
        {"area of a face", 31102, 4, Element(3, body, face), {"表面積　：　100.00"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CModelCommand> command;
        // The class follows the number: volume and centre of gravity share one class, which tells
        // them apart by the number it is made with.
        if (c.id == 31102) command = std::make_unique<MeasureUnderTest<CMeasureAreaCommand>>(c.id);
        else command = std::make_unique<MeasureUnderTest<CMeasureVolumeCommand>>(c.id);
        command->HandleEvent(m_view, kEventStart, 0, 0, 0);
        // The element to be measured is chosen by an event after the start: 1 for a body, 2 for a
        // shell and 4 for a face, matching the picks in the table.
        command->HandleEvent(m_view, kEventDocumentChanged, c.mode, 0, 0);
        ExpectResult();
        // The pointer cast only asks which class it is. The reference cast in the other branch
        // throws if the command is neither of the two, so a wrong class cannot go unnoticed.
        if (auto* area = dynamic_cast<MeasureUnderTest<CMeasureAreaCommand>*>(command.get())) Click(*area, c.pick);
        else Click(dynamic_cast<MeasureUnderTest<CMeasureVolumeCommand>&>(*command), c.pick);
        EXPECT_EQ(responder.Pending(), 0) << "the result was shown";
        EXPECT_EQ(m_lines, c.lines);
        EXPECT_EQ(command->GetStep(), 0);
        EXPECT_FALSE(command->GetArgument(0)->HasPicks()) << "ready to measure again";
    }
}

TEST_F(MeasureCommandTest, AVolumeLeavesTheModelTheModifiedFlagAndTheAutosaveSettingAsTheyWere)
{
    const int body = AddCube(0, 0);
    ASSERT_NE(body, 0);
    const int shell = Shells(body).front();
    const int autosave = g_cSystemSettings.m_nAutosaveValid;
    // Both values are needed: with FALSE alone a command that clears the flag would pass, with
    // TRUE alone one that sets it would. The flag is set inside the loop, since building the cube
    // changes the document.
    for (const BOOL modified : {FALSE, TRUE}) {
        for (const int mode : {1, 2}) {
            SCOPED_TRACE(mode);
            m_document->SetModifiedFlag(modified);
            int bodies = 0;
            // Body numbers run up to the highest one given out, and a number may belong to a body
            // that has been deleted. Only those still in the model are counted, which is what
            // makes the comparison after the measurement meaningful.
            for (int b = 1; b <= rbMBodyNumber(rbMCurrent()); ++b) bodies += rbBInStatus(b) ? 1 : 0;
            const std::size_t shells = Shells(body).size();
            MeasureUnderTest<CMeasureVolumeCommand> command(31100);
            command.HandleEvent(m_view, kEventStart, 0, 0, 0);
            command.HandleEvent(m_view, kEventDocumentChanged, mode, 0, 0);
            ExpectResult();
            Click(command, mode == 1 ? Element(2, body, 0) : Element(35, body, shell));
            ASSERT_EQ(m_lines.size(), 1u);
            EXPECT_EQ(m_document->IsModified(), modified);
            EXPECT_EQ(g_cSystemSettings.m_nAutosaveValid, autosave);
            int live = 0;
            for (int b = 1; b <= rbMBodyNumber(rbMCurrent()); ++b) live += rbBInStatus(b) ? 1 : 0;
            EXPECT_EQ(live, bodies) << "the measured copy's body is gone again";
            EXPECT_EQ(Shells(body).size(), shells);
            double result[4] = {};
            raBVolume(body, 5, nullptr, result);
            // The cube still has its 100 x 100 x 100 = 1000000 in the kit's own unit, so applying
            // the joints did not touch the original.
            EXPECT_NEAR(result[0], 1e6, 1e-3);
            EXPECT_EQ(rbBCurrent(), body);
        }
    }
}

TEST_F(MeasureCommandTest, DistanceAndAngleOfPickedPoints)
{
    g_cSystemSettings.SetUnit(0);
    const struct {
        const char* what;
        int id;
        // The first point of an angle is its apex. The legs (1, 0) and (0, 1) give 90 degrees, (1,
        // 0) and (-1, 1) give 135. The distance uses the 3-4-5 triangle, so the result is a whole
        // number.
        std::vector<CElementRef> picks;
        std::vector<std::string> lines;
    } cases[] = {
        {"distance",
         31103,
         {Point(0, 0, 0), Point(3, 4, 0)},
         {"始点座標　：　(          0.00,          0.00,          0.00)",
          "終点座標　：　(          3.00,          4.00,          0.00)",
          "相対座標　：　(          3.00,          4.00,          0.00)", "距　　離　：　          5.00"}},
        {"angle", 31105, {Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0)}, {"角度　：　90.00"}},
        {"obtuse angle", 31105, {Point(0, 0, 0), Point(1, 0, 0), Point(-1, 1, 0)}, {"角度　：　135.00"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MeasureUnderTest<CMeasurePointsCommand> command(c.id);
        command.HandleEvent(m_view, kEventStart, 0, 0, 0);
        ExpectResult();
        for (const CElementRef& pick : c.picks) Click(command, pick);
        EXPECT_EQ(responder.Pending(), 0);
        EXPECT_EQ(m_lines, c.lines);
        EXPECT_FALSE(command.GetArgument(0)->HasPicks());
    }
}

TEST_F(MeasureCommandTest, TheMinimumDistanceOfTwoCubesAndOfAJointedFace)
{
    g_cSystemSettings.SetUnit(0);
    const int a = AddCube(0, 0), b = AddCube(300, 0);
    ASSERT_TRUE(a && b);
    const int shellA = Shells(a).front(), shellB = Shells(b).front();
    // The faces that look at each other.
    const auto facing = [&](int body, int shell, double x) {
        for (const int loop : Faces(body, shell)) {
            double n[3] = {};
            rbLNormal(body, loop, n);
            // Comparing x alone is enough, because a normal of unit length with x at 1 or -1 has
            // nothing left for y and z. If no face fits, 0 is returned and the check below stops
            // the test.
            if (std::fabs(n[0] - x) < 1e-9) return loop;
        }
        return 0;
    };
    // The first cube ends at x = 50 and the second begins at 250, so these faces are 200 apart.
    // Their normals point towards each other, +x on the first and -x on the second.
    const int faceA = facing(a, shellA, 1), faceB = facing(b, shellB, -1);
    ASSERT_TRUE(faceA && faceB);
    const std::string apart200 = "距　　離　：　        200.00";
    const std::string apart205 = "距　　離　：　        205.00";
    const struct {
        const char* what;
        int mode;
        CElementRef first, second;
        bool joint;
        std::string distance;
    } cases[] = {
        {"bodies", 1, Element(2, a, 0), Element(2, b, 0), false, apart200},
        {"shells", 2, Element(35, a, shellA), Element(35, b, shellB), false, apart200},
        {"faces", 4, Element(3, a, faceA), Element(3, b, faceB), false, apart200},
        {"a face with a joint of 5", 4, Element(3, a, faceA), Element(3, b, faceB), true, apart205},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const double joint = 5;
        // The joint stays on the face from one case to the next, so cases without one delete it
        // first. With the joint of 5 set on the first face, the distance must grow from 200 to
        // 205.
        if (c.joint) ASSERT_EQ(atSet(a, faceA, 3, "JOINT", sizeof joint, &joint), 1);
        else atDelete(a, faceA, 3, "JOINT");
        MeasureUnderTest<CMeasureCoordinateCommand> command(31104);
        command.HandleEvent(m_view, kEventStart, 0, 0, 0);
        command.HandleEvent(m_view, kEventDocumentChanged, c.mode, 0, 0);
        ExpectResult();
        // Face sets, when the face-set option is on, are closed by Enter.
        const auto give = [&](const CElementRef& pick) {
            // The kind has to be read before the click, because the click may move the command on
            // to its next argument and the question would then be about the wrong one.
            const bool set = command.GetArgument(command.GetStep())->GetKind() == kFaceChainKind;
            Click(command, pick);
            if (set) command.HandleEvent(m_view, kEventEnter, 0, 0, 0);
        };
        give(c.first);
        EXPECT_EQ(command.GetStep(), 1);
        give(c.second);
        EXPECT_EQ(responder.Pending(), 0);
        ASSERT_EQ(m_lines.size(), 3u);
        EXPECT_EQ(m_lines[2], c.distance);
        EXPECT_EQ(command.GetStep(), 0);
    }
}

TEST_F(MeasureCommandTest, OneBodyTwiceIsRefusedWithoutAResult)
{
    const int a = AddCube(0, 0);
    ASSERT_NE(a, 0);
    MeasureUnderTest<CMeasureCoordinateCommand> command(31104);
    command.HandleEvent(m_view, kEventStart, 0, 0, 0);
    command.HandleEvent(m_view, kEventDocumentChanged, 1, 0, 0);
    Click(command, Element(2, a, 0));
    Click(command, Element(2, a, 0));
    std::vector<CString> boxes;
    // Beeps are kept in the same record as message boxes, so they are left out before the boxes
    // are compared.
    for (const RecordedMessage& m : m_messages.Messages())
        if (!m.beep) boxes.push_back(m.text);
    CString expected;
    // The expected text is loaded from the resources, so the test holds the number of the message
    // and not its wording.
    ASSERT_TRUE(AfxLoadString(22112, expected));
    EXPECT_EQ(boxes, std::vector<CString>{expected});
    EXPECT_TRUE(responder.Runs().empty()) << "no result dialog";
}

TEST(MeasureCommandClasses, AreTheFactorysClassesForTheirIds)
{
    // Each entry is compared by the address of its creating function, so no command has to be made
    // and no fixture is needed.
    EXPECT_EQ(FindCommandClass(31100), &CreateCommandOf<CMeasureVolumeCommand>);
    EXPECT_EQ(FindCommandClass(31101), &CreateCommandOf<CMeasureVolumeCommand>);
    EXPECT_EQ(FindCommandClass(31102), &CreateCommandOf<CMeasureAreaCommand>);
    EXPECT_EQ(FindCommandClass(31103), &CreateCommandOf<CMeasurePointsCommand>);
    EXPECT_EQ(FindCommandClass(31104), &CreateCommandOf<CMeasureCoordinateCommand>);
    EXPECT_EQ(FindCommandClass(31105), &CreateCommandOf<CMeasurePointsCommand>);
}

TEST_F(MeasureCommandTest, AnAnglesPointOnTheApexBeepsAndIsAskedForAgain)
{
    MeasureUnderTest<CMeasurePointsCommand> command(31105);
    command.HandleEvent(m_view, kEventStart, 0, 0, 0);
    Click(command, Point(0, 0, 0));
    // The second point coincides with the apex and would give a leg of length 0, for which the
    // angle would be a division of zero by zero. It is not kept, so the count stays at 1; the same
    // happens with the third point below.
    Click(command, Point(0, 0, 0));
    EXPECT_EQ(command.GetArgument(0)->GetPickCount(), 1);
    Click(command, Point(2, 0, 0));
    Click(command, Point(0, 0, 0));
    EXPECT_EQ(command.GetArgument(0)->GetPickCount(), 2);
    ASSERT_EQ(m_messages.Messages().size(), 2u);
    EXPECT_TRUE(m_messages.Messages()[0].beep);
    EXPECT_EQ(responder.Pending(), 0);
    // The result is announced only now, because none of the clicks before may open a dialog. The
    // legs are then (2, 0, 0) and (0, 0, 5), whose product is 0, hence 90 degrees.
    ExpectResult();
    Click(command, Point(0, 0, 5));
    EXPECT_EQ(m_lines, std::vector<std::string>{"角度　：　90.00"}) << "no nan";
}

}  // namespace
