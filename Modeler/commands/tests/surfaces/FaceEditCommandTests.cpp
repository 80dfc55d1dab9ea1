// Faces and edges of a block moved by a typed vector or two points, faces divided by a plane of the work frame chosen in the wizard and merged
// again; the class each selection mode gets for the move, merge and divide ids.
#include "framework/CommandFactory.h"
#include "DivideFacesCommand.h"
#include "DivideShellsCommand.h"
#include "framework/ElementRef.h"
#include "MergeEdgesCommand.h"
#include "korven/ModelerApp.h"
#include "commands/MoveCommands.h"
#include "MoveFaceCommand.h"
#include "Registry.h"
#include "framework/SheetParam.h"
#include "SolidFixture.h"

#include <cmath>
#include <memory>

namespace {

// Moves, divides and merges faces and edges of a 100 x 50 x 30 block, and checks the sent text
// against the volume or face areas that result. Start sets the pick modes and begins a command;
// picks, sheet input or queued wizard answers then carry it to its single sent text. Faces and
// edges are found again by position, because their numbers may change with an edit. The last test
// builds commands through the factory and checks which class the selection mode yields. The
// application's pick mode and the registry settings are shared by the tests, so TearDown sets both
// back.
class FaceEditTest : public SolidFixture {
protected:
    FaceEditTest() : SolidFixture(2) {}

    void SetUp() override
    {
        SolidFixture::SetUp();
        ASSERT_TRUE(m_document->ExecuteCommand("#c{Coord[0,0,0]} #l{100} #l{50} #l{30} $Block $pop;", 1, 0));
        m_top = FaceAt(0, 0, 30, 2, 1);
        m_app = GetModelerApp();
        ASSERT_NE(m_app, nullptr);
    }
    void TearDown() override
    {
        // The pick mode belongs to the application, not to a command, so a mode left at edges
        // would carry over into later tests.
        m_app->SetPickMode(127, 1);
        m_app->SetPickModeBits(1);
        CRegistry registry;
        // The options under these keys outlive the commands. Writing them back gives the next move
        // or divide the same starting choices.
        registry.WriteInt("Tools\\Command-7932", "Loop Option", 0);
        registry.WriteInt("Tools\\Command-7932", "Loop Property page", 1);
        registry.WriteInt("Tools\\Command-7932", "Edge Option", 1);
        registry.WriteInt("Tools\\Command-7932", "Edge Property page", 1);
        registry.WriteInt("Tools\\Command-793e", "Loop Divide Mode", 0);
        registry.WriteInt("Tools\\Command-793e", "Loop Axis Position", 3);
        registry.WriteInt("Tools\\Command-793e", "Loop Select Frame", 0);
        SolidFixture::TearDown();
    }

    // The live faces of the block's shell and their areas.
    static std::vector<double> FaceAreas()
    {
        std::vector<double> areas;
        const int body = rbBCurrent();
        for (int loop = 1; loop <= rbBLoopNumber(body); ++loop) {
            // Loops that are not live, or not of geometry class 4, are passed over. An untouched
            // block gives six areas, in the order of the loop numbers.
            if (rbLStatus(body, loop) != 1 || rbLGCType(body, loop) != 4) continue;
            double area = 0;
            raLSfarea(body, loop, 5, &area);
            areas.push_back(area);
        }
        return areas;
    }

    // The live edge whose mid point lies at the point, and its first vertex; 0 when there is none.
    static int EdgeAt(double x, double y, double z, int* vertex = nullptr)
    {
        const int body = rbBCurrent();
        for (int edge = 1; edge <= rbBEdgeNumber(body); ++edge) {
            if (rbEStatus(body, edge) != 1) continue;
            int v1 = 0, v2 = 0;
            double a[3] = {}, b[3] = {};
            rbEVertex(body, edge, &v1, &v2);
            rbVPosition(body, v1, a);
            rbVPosition(body, v2, b);
            // The middle is taken as the mean of the two end points, which holds for straight
            // edges such as the block's. The three distances are summed, so all coordinates must
            // agree within 1e-6 together.
            if (std::fabs((a[0] + b[0]) / 2 - x) + std::fabs((a[1] + b[1]) / 2 - y) +
                    std::fabs((a[2] + b[2]) / 2 - z) < 1e-6) {
                // The vertex is written only on a hit, so a caller's value stays as it was when 0
                // is returned.
                if (vertex) *vertex = v1;
                return edge;
            }
        }
        return 0;
    }

    void Start(CModelCommand& command, int faceSet, int edgeSeq = 0)
    {
        // The present modes are read so that only the face set and edge sequence are replaced.
        // They go in before the start event, and the move-edge test shows that the kind of the
        // first argument depends on them.
        int set = 0, seq = 0, loopAuto = 0, edgeAuto = 0, navigator = 0;
        command.GetPickState(set, seq, loopAuto, edgeAuto, navigator);
        command.SetPickMode(faceSet, edgeSeq, loopAuto, edgeAuto, navigator);
        command.HandleEvent(m_view, kEventStart, 0, 0, 0);
    }

    std::string Face(int loop) const
    {
        // The closing blank belongs to the expected text. Tails that begin with a blank of their
        // own therefore produce two in a row.
        return FormatString("#L{LID[%d,%d,%d]} ", rbMCurrent(), rbBCurrent(), loop).c_str();
    }

    // Fetched from the application in SetUp and not owned by the fixture.
    CModelerApp* m_app = nullptr;
    int m_top = 0;
};

TEST_F(FaceEditTest, ATypedVectorMovesTheFaceAtOnce)
{
    Recording<CMoveFaceCommand> command(31010);
    Start(command, 0);
    PickElements(*command.GetArgument(0), kKindLoop, {m_top});
    command.NextStep(kEventLButtonUp);
    ASSERT_EQ(command.GetStep(), 1);
    // The sheet is filled first, then the event reports which field was entered. That event alone
    // sends the move, with no points picked.
    command.GetSheet()->SetCoordinate(259, 0, 0, 20);
    command.HandleEvent(m_view, kEventParamInput, 259, 0, 0);
    ASSERT_EQ(command.sent.size(), 1u);
    EXPECT_EQ(std::string(command.sent[0]), Face(m_top) + " #v{Coord[0.000000,0.000000,20.000000]}#m{0} $mvfa1;");
    EXPECT_EQ(command.HasFailed(), 0);
    // Raising the top by 20 makes the block 50 high: 100 x 50 x 50 = 250000.
    EXPECT_NEAR(LastShell()[0] / 250000.0 - 1.0, 0.0, 1e-6);
}

TEST_F(FaceEditTest, AnEdgeOrChainMovesByATypedVectorOrTwoPoints)
{
    // The edge sequence decides between $mved1 and $mved2. A typed vector is written into the text
    // as numbers, while two points are turned into one by $cc2v.
    const struct {
        int chain;
        bool typed;
        const char* tail;
    } cases[] = {
        {0, true, " #v{Coord[0.000000,10.000000,0.000000]}#m{0} $mved1;"},
        {1, true, " #v{Coord[0.000000,10.000000,0.000000]}#m{0} $mved2;"},
        {0, false, " $cc2v#m{0} $mved1;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tail);
        // The move before has deformed the block, so each case builds a new one. The edge is then
        // looked up again, and the face number from SetUp is not used.
        ClearBody();
        ASSERT_TRUE(m_document->ExecuteCommand("#c{Coord[0,0,0]} #l{100} #l{50} #l{30} $Block $pop;", 1, 0));
        m_app->SetPickMode(127, 8);
        m_app->SetPickModeBits(8);
        int vertex = 0;
        const int edge = EdgeAt(0, -25, 30, &vertex);
        ASSERT_NE(edge, 0);
        Recording<CMoveEdgeCommand> command(31010);
        Start(command, 0, c.chain);
        EXPECT_EQ(command.GetArgument(0)->GetKind(), c.chain ? 0x1000000c : 0x10000006);
        // Set after the start event, so nothing loaded at the start can replace it.
        command.m_nOption = 0;
        PickElements(*command.GetArgument(0), kKindEdge, {edge}, vertex);
        command.NextStep(kEventLButtonUp);
        ASSERT_EQ(command.GetStep(), 1);
        EXPECT_EQ(command.GetContextMenuRow(), 11);
        if (c.typed) {
            command.GetSheet()->SetCoordinate(259, 0, 10, 0);
            command.HandleEvent(m_view, kEventParamInput, 259, 0, 0);
            EXPECT_EQ(command.m_nPropertyPage, 1);
        } else {
            // The points differ by (0,10,0), the same shift as the typed vector, so all cases end
            // in the same solid.
            for (const CCoord& point : {CCoord(0, -25, 30), CCoord(0, -15, 30)}) {
                command.GetArgument(1)->AddPoint(point);
                command.NextStep(kEventLButtonDown);
            }
        }
        ASSERT_EQ(command.sent.size(), 1u);
        const std::string text(command.sent[0]);
        EXPECT_EQ(text.substr(text.size() - std::string(c.tail).size()), c.tail);
        EXPECT_EQ(command.HasFailed(), 0) << text;
        // Moving the front top edge in by 10 cuts off a wedge with a section of 10 x 30 / 2 = 150
        // over a length of 100. That leaves 150000 - 15000 = 135000.
        EXPECT_NEAR(LastShell()[0], 150000 - 10 * 30 / 2 * 100, 1e-6) << "the front leans in";
        EXPECT_EQ(command.GetStep(), 0);
    }
}

TEST_F(FaceEditTest, AWorkFramePlaneDividesTheFaceAndMergingJoinsItAgain)
{
    Recording<CDivideFacesCommand> divide(31022);
    Start(divide, 0);
    PickElements(*divide.GetArgument(0), kKindLoop, {m_top});
    // The wizard opens inside the step that follows the pick, so its answers are queued first.
    responder.Then(31022, [](CDialogDriver& d) {
        d.Click(4401);
        d.Click(ID_WIZNEXT);
        d.Click(5208);
        // The box is clicked only when it is checked, so it ends up cleared whatever setting was
        // stored.
        if (d.Check(4302)) d.Click(4302);
        d.Click(ID_WIZFINISH);
    });
    divide.NextStep(kEventLButtonUp);
    ASSERT_EQ(divide.GetStep(), 1);
    divide.HandleEvent(m_view, kEventFinishList, 0, 0, 0);
    ASSERT_EQ(divide.sent.size(), 1u);
    EXPECT_EQ(std::string(divide.sent[0]), Face(m_top) + " $getfrm2 #m{0} $F2h $divfa4");
    EXPECT_EQ(divide.HasFailed(), 0);
    std::vector<double> areas = FaceAreas();
    ASSERT_EQ(areas.size(), 7u);
    // The top of 5000 becomes two halves of 2500. The other faces measure 5000, 3000 and 1500, so
    // only the halves can match.
    EXPECT_EQ(std::count_if(areas.begin(), areas.end(), [](double a) { return std::fabs(a - 2500) < 1e-6; }), 2);

    std::vector<int> halves;
    const int body = rbBCurrent();
    for (int loop = 1; loop <= rbBLoopNumber(body); ++loop) {
        double c[3] = {};
        if (rbLStatus(body, loop) != 1 || rbLGCType(body, loop) != 4) continue;
        raLSfCenter(body, loop, c);
        // Only faces of the top have their centre at z = 30. The sides have theirs at 15 and the
        // bottom at 0.
        if (std::fabs(c[2] - 30) < 1e-6) halves.push_back(loop);
    }
    ASSERT_EQ(halves.size(), 2u);
    Recording<CMergeFacesCommand> merge(31021);
    // Both halves are picked with the face set on, and the merge word is expected after #m{1}.
    Start(merge, 1);
    PickElements(*merge.GetArgument(0), kKindLoop, halves);
    merge.HandleEvent(m_view, kEventFinishList, 0, 0, 0);
    ASSERT_EQ(merge.sent.size(), 1u);
    EXPECT_NE(std::string(merge.sent[0]).find(" #m{1} $mrgfa2"), std::string::npos);
    EXPECT_EQ(merge.HasFailed(), 0) << merge.sent[0];
    // Six faces and the full 100 x 50 x 30 = 150000 show that the merge undid the division without
    // changing the solid.
    EXPECT_EQ(FaceAreas().size(), 6u);
    EXPECT_NEAR(LastShell()[0] / 150000.0 - 1.0, 0.0, 1e-6);
}

// Whether the command is of the class.
template <class Class>
bool Is(const CModelCommand* command)
{
    // A null command gives false, and a class derived from the expected one passes too. Each
    // instance has the same signature, so the table can hold it as a plain function pointer.
    return dynamic_cast<const Class*>(command) != nullptr;
}

TEST_F(FaceEditTest, TheSelectionModeChoosesTheClass)
{
    // One id serves several classes. In mode 0 a move or divide falls back to the shell command,
    // while a merge falls back to faces.
    const struct {
        int id, mode;
        bool (*isClass)(const CModelCommand*);
        const char* what;
    } cases[] = {
        {31010, 4, &Is<CMoveFaceCommand>, "move face"},
        {31010, 16, &Is<CMoveVertexCommand>, "move vertex"},
        {31010, 8, &Is<CMoveEdgeCommand>, "move edge"},
        {31010, 2, &Is<CMoveCommand>, "move shells"},
        {31010, 0, &Is<CMoveCommand>, "move in the start-up mode, none chosen yet"},
        {31021, 4, &Is<CMergeFacesCommand>, "merge faces"},
        {31021, 8, &Is<CMergeEdgesCommand>, "merge edges"},
        {31021, 0, &Is<CMergeFacesCommand>, "merge in the start-up mode"},
        {31022, 4, &Is<CDivideFacesCommand>, "divide faces"},
        {31022, 2, &Is<CDivideShellsCommand>, "divide shells"},
        {31022, 0, &Is<CDivideShellsCommand>, "divide in the start-up mode"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both settings receive the same mode before the lookup, so nothing left from the case
        // before can decide the class.
        m_app->SetPickMode(127, c.mode);
        m_app->SetPickModeBits(c.mode);
        const CommandCreator creator = FindCommandClass(c.id);
        ASSERT_NE(creator, nullptr);
        // The creator returns a new command that the caller owns, and the smart pointer frees it
        // at the end of each case.
        std::unique_ptr<CModelCommand> command(creator(c.id));
        EXPECT_TRUE(c.isClass(command.get()));
    }
}

}  // namespace
