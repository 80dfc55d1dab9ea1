// The booleans of solids: the texts both input variants send for the picks they were given, what the
// kernel makes of them, the same element in both operands, and the composite's choice of variant.
#include "BooleanCommand.h"
#include "CommandFixture.h"
#include "KitCore.h"
#include "KitModel.h"
#include "MessageService.h"
#include "Registry.h"

#include <numbers>

namespace {

// Wraps either input variant, notes what it sends and passes it on, so the kernel still does the
// work. The record sits in the object, because the tests build these commands themselves and keep
// them to the end.
template <class Variant>
class RecordingVariant : public Variant {
public:
    explicit RecordingVariant(int id) : Variant(id) {}
    int SendCommandText(const CString& text, int update) override
    {
        sent.push_back(text);
        return Variant::SendCommandText(text, update);
    }
    std::vector<std::string> sent;
};

class BooleanCommandTest : public CommandFixture {
protected:
    // Starts from pick mode 1, in which the operands take whole bodies; tests on shells or faces
    // change the mode afterwards.
    void SetUp() override
    {
        CommandFixture::SetUp();
        m_app = GetModelerApp();
        ASSERT_NE(m_app, nullptr);
        m_app->SetPickMode(127, 1);
        m_app->SetPickModeBits(1);
    }
    void TearDown() override
    {
        m_app->SetPickMode(127, 1);
        // The settings live in the registry and outlast the test, so they are written back:
        // bMulti, told by its second letter, to 1 and the other two to 0. The key ends in the
        // command id in hexadecimal, 32601 giving Command-7f59.
        for (int id : {32600, 32601, 32602})
            for (const char* name : {"bCopy", "bSurf", "bMulti"})
                CRegistry().WriteInt(FormatString("Tools\\Command-%04x", id).c_str(), name, name[1] == 'M' ? 1 : 0);
        CommandFixture::TearDown();
    }

    // An upright cylinder of radius 50 through the whole height of a stone at x = 0, on a body of its own.
    int AddCylinder()
    {
        // The first text opens a new body, the second builds the cylinder in it, so their order is
        // fixed. It runs from z = -1000 to 2000, well past both ends of a stone 900 high, so no
        // end face lies in a face of the stone. Returns 0 if either text fails.
        if (!m_document->ExecuteCommand("#h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $deffrm1 $selfrm $pop $defbd $bndfrm;", 1,
                                        0) ||
            !m_document->ExecuteCommand("#c{Coord[0,0,-1000]} #r{50} #l{3000} #j{4} $Cylind;", 1, 0))
            return 0;
        return rbBCurrent();
    }

    // Adds a body as if it had been picked for this operand; the pick type comes from the operand.
    void Pick(CPickArgument& operand, int body)
    {
        CElementRef pick(CId(2, rbMCurrent(), body, 0, 0), m_document);
        pick.m_nPickType = operand.GetPickType();
        operand.AddPick(pick);
    }

    // Picks the bodies of each operand and closes it as its variant does (a click for one pick, Enter for a list).
    template <class Variant>
    void Run(Variant& command, const std::vector<int>& a, const std::vector<int>& b)
    {
        // The start event comes before the arguments are used, and the operands are closed in
        // order. An empty list closes its operand without a pick, as the union of several bodies
        // does for b.
        command.HandleEvent(m_view, kEventStart, 0, 0, 0);
        for (int i = 0; i < 2; ++i) {
            CPickArgument& operand = *command.GetArgument(i);
            for (int body : i == 0 ? a : b) Pick(operand, body);
            operand.SetInputState(kInputClicked);
            command.NextStep(kEventLButtonUp);
        }
    }

    static double Volume(int body)
    {
        // The volume is the first of the four results.
        double result[4] = {};
        raBVolume(body, 5, nullptr, result);
        return result[0];
    }

    static double ModelVolume()
    {
        double total = 0.0;
        // Goes through body numbers 1 to 500 and counts those with status 1, the ones present in
        // the model. CountBodies and ClearModel use the same range.
        for (int body = 1; body <= 500; ++body)
            if (rbBInStatus(body) == 1) total += Volume(body);
        return total;
    }

    static int CountBodies()
    {
        int count = 0;
        for (int body = 1; body <= 500; ++body) count += rbBInStatus(body) == 1 ? 1 : 0;
        return count;
    }

    void ClearModel()
    {
        for (int body = 1; body <= 500; ++body)
            if (rbBInStatus(body) == 1) m_document->ExecuteCommand(FormatString("#B{BID[%d]} #m{0} $delbd;", body), 1, 0);
    }

    // The closing blank belongs to the reference, as the commands join them without adding one;
    // for model 1 and body 2 it gives "#B{BID[1,2]} ".
    std::string Ref(int body) const { return FormatString("#B{BID[%d,%d]} ", rbMCurrent(), body); }

    CModelerApp* m_app = nullptr;
};

TEST_F(BooleanCommandTest, SinglePickDifferenceCutsTheCylinderOutOfTheBlock)
{
    const int block = AddStone(0);
    const int cylinder = AddCylinder();
    ASSERT_GT(block, 0);
    ASSERT_GT(cylinder, 0);
    RecordingVariant<CBooleanStep2Command> command(32601);
    Run(command, {block}, {cylinder});
    EXPECT_EQ(command.sent,
              std::vector<std::string>{Ref(block) + Ref(cylinder) + "#K{1} $index $exch $differ2 $pop $pop;"});
    // The stone, 108,000,000 cubic millimetres, less the part of the cylinder inside it, about
    // 7,068,583, leaves about 100,931,417. Dividing by the expected value makes the tolerance
    // relative.
    const double expected = 600.0 * 200.0 * 900.0 - std::numbers::pi * 50.0 * 50.0 * 900.0;
    EXPECT_NEAR(Volume(block) / expected - 1.0, 0.0, 1e-6);
    EXPECT_EQ(command.GetStep(), 0) << "input starts again at the targets";
    EXPECT_FALSE(command.GetArgument(0)->HasPicks());
}

TEST_F(BooleanCommandTest, SinglePickDifferenceWithCopyLeavesBothOperandsInPlace)
{
    // Key 7f59 is command 32601. The setting has to be there before the command is built.
    CRegistry().WriteInt("Tools\\Command-7f59", "bCopy", 1);
    const int block = AddStone(0);
    const int cylinder = AddCylinder();
    const double before = ModelVolume();
    RecordingVariant<CBooleanStep2Command> command(32601);
    // Both frames are read before the run, because the text sent must name them to select them
    // again after the copies have been made.
    const int frame = rbBFirstFrame(block);
    const int current = rbFCurrent();
    Run(command, {block}, {cylinder});
    // The text that copies one operand: a new body with its own frame, the copy at the same place,
    // then the helper frame removed.
    const auto copied = [](const std::string& reference) {
        return "$defbd  $dup #h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $deffrm3 $dup $selfrm $pop " + reference +
               " #v{Coord[0,0,0]} $cpybd $pop $delfrm ";
    };
    EXPECT_EQ(command.sent,
              std::vector<std::string>{copied(Ref(block)) + copied(Ref(cylinder)) +
                                       "#K{1} $index $exch $differ2 $pop " +
                                       FormatString("$dup $dup #F{FID[%d]} $selfrm $pop ", frame) +
                                       "$B2F {$delfrm} $map  #v{Coord[0,0,0]} $cmbbd $pop " +
                                       FormatString("#F{FID[%d]} $selfrm $pop ", current)});
    EXPECT_FALSE(command.HasFailed());
    const double core = std::numbers::pi * 50.0 * 50.0 * 900.0;
    // The originals stay, so the model grows by one cut block: the volume before plus 108,000,000
    // less the core.
    EXPECT_NEAR(ModelVolume() / (before + 600.0 * 200.0 * 900.0 - core) - 1.0, 0.0, 1e-6)
        << "the cut copy joins the untouched block and cylinder";
}

TEST_F(BooleanCommandTest, TheSameElementInBothOperandsSendsNothing)
{
    const int block = AddStone(0);
    for (int id : {32600, 32601, 32602}) {
        SCOPED_TRACE(id);
        // One message is expected for each command, so those of the case before must go.
        m_messages.Clear();
        RecordingVariant<CBooleanStep2Command> command(id);
        Run(command, {block}, {block});
        EXPECT_TRUE(command.sent.empty());
        ASSERT_EQ(m_messages.Messages().size(), 1u);
        EXPECT_EQ(m_messages.Messages()[0].text, CString("同一形状が選択されています"));
        EXPECT_EQ(m_messages.Messages()[0].type, UINT(MB_OK));
        EXPECT_FALSE(command.GetArgument(0)->HasPicks()) << "the operands are reset";
    }
    // The refused operation must leave the stone itself alone too.
    EXPECT_GT(Volume(block), 0.0);
}

TEST_F(BooleanCommandTest, OperationTextsFollowKindAndSurfaceFamily)
{
    // Bodies and shells use different procedures: $union2, $differ2 and $inter2 after $exch for
    // bodies, $Union4, $Differ7 and $Inter4 after $S2B and $roll for shells. The text depends on
    // id, shells and surf alone, so no picks or model are needed.
    const struct {
        int id;
        bool shells;
        int surf;
        const char* text;
    } cases[] = {
        {32600, false, 0, "#K{1} $index $exch $union2 $pop $pop;"},
        {32601, false, 1, "#K{1} $index $exch $differ2 $pop $pop;"},
        {32602, false, 0, "#K{1} $index $exch $inter2 $pop $pop;"},
        {32600, true, 0, "#K{1} $index $S2B #K{3} #K{-1} $roll $Union4 $pop $pop;"},
        {32601, true, 1, "#K{1} $index $S2B #K{3} #K{-1} $roll $Differ7 $pop $pop;"},
        {32602, true, 0, "#K{1} $index $S2B #K{3} #K{-1} $roll $Inter4 $pop $pop;"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CBooleanOperandsCommand::OperationText(c.id, c.shells, c.surf), CString(c.text)) << c.id;
}

TEST_F(BooleanCommandTest, SeveralPicksUnionJoinsTheBodiesAndMergesItsHistory)
{
    // The stones stand 2000 apart and do not touch, so the volume of the union is the plain sum of
    // the three.
    const int a = AddStone(0);
    const int b = AddStone(2000);
    const int c = AddStone(4000);
    const double total = Volume(a) + Volume(b) + Volume(c);
    RecordingVariant<CBooleanStepCommand> command(32600);
    Run(command, {a, b, c}, {});
    // The current frame was the last stone's, which went with it: the first target's frame is selected.
    EXPECT_EQ(command.sent, (std::vector<std::string>{
                                Ref(a) + Ref(b) + " $union2 $compact" + Ref(c) + " $union2 $compact",
                                FormatString("#F{FID[%d]} $selfrm", rbBFirstFrame(a))}));
    EXPECT_FALSE(command.HasFailed());
    EXPECT_NEAR(Volume(a) / total - 1.0, 0.0, 1e-6) << "three stones in one body";
    // The joined stones are used up; without this check a copy left behind would go unnoticed, as
    // only the first body's volume is measured.
    EXPECT_NE(rbBInStatus(b), 1);
    EXPECT_NE(rbBInStatus(c), 1);
}

TEST_F(BooleanCommandTest, SeveralPicksDifferenceCutsEveryTargetWithACopyOfTheTools)
{
    const int block = AddStone(0);
    const int cylinder = AddCylinder();
    RecordingVariant<CBooleanStepCommand> command(32601);
    Run(command, {block}, {cylinder});
    // Must hold before the next line, which reads the last text sent.
    ASSERT_FALSE(command.sent.empty());
    EXPECT_FALSE(command.HasFailed()) << command.sent.back();
    const double expected = 600.0 * 200.0 * 900.0 - std::numbers::pi * 50.0 * 50.0 * 900.0;
    EXPECT_NEAR(Volume(block) / expected - 1.0, 0.0, 1e-6);
}

TEST_F(BooleanCommandTest, AFailingProcedureTakesTheHistoryBackToItsMark)
{
    const int block = AddStone(0);
    const int bodies = CountBodies();
    void* before = trGetCurrentNode();
    RecordingVariant<CBooleanStepCommand> command(32601);
    // The tool is a body number far beyond those in the model, so the procedure fails after it has
    // already made its work body.
    Run(command, {block}, {block + 50});
    ASSERT_GE(command.sent.size(), 2u) << "the work body, then the missing tool";
    EXPECT_TRUE(command.HasFailed());
    EXPECT_EQ(CountBodies(), bodies) << "the work body went with the roll-back";
    // The history stands at the same node as before the run, not at a new one that undoes the
    // work.
    EXPECT_EQ(trGetCurrentNode(), before);
    EXPECT_GT(Volume(block), 0.0);
}

TEST_F(BooleanCommandTest, SeveralShellsAreCutOrIntersectedPairByPair)
{
    const double block = 600.0 * 200.0 * 900.0;
    const double core = std::numbers::pi * 50.0 * 50.0 * 900.0;
    const struct {
        int id;
        double total;
    } cases[] = {{32601, 2 * block - core}, {32602, core}};
    // The difference leaves both blocks less one core, about 208,931,417; the cylinder itself is
    // used up, as the total covers the whole model. The intersection leaves just the core, because
    // the stone at 2000 does not meet the cylinder.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const int a = AddStone(0);
        const int b = AddStone(2000);
        const int cylinder = AddCylinder();
        // Switched to shells before the command is built and started, so that its first argument
        // asks for them; the kind checked below shows that it does.
        m_app->SetPickModeBits(2);
        RecordingVariant<CBooleanStepCommand> command(c.id);
        command.HandleEvent(m_view, kEventStart, 0, 0, 0);
        ASSERT_EQ(command.GetArgument(0)->GetKind(), 0x10000004);
        for (int i = 0; i < 2; ++i) {
            CPickArgument& operand = *command.GetArgument(i);
            for (int body : i == 0 ? std::vector<int>{a, b} : std::vector<int>{cylinder}) {
                int count = 0;
                int* shells = rbBShell(body, &count);
                ASSERT_EQ(count, 1);
                // The shell number goes into the id before the array is freed.
                CElementRef pick(CId(5, rbMCurrent(), body, shells[0], 0), m_document);
                db_Free(shells);
                pick.m_nPickType = operand.GetPickType();
                operand.AddPick(pick);
            }
            operand.SetInputState(kInputClicked);
            command.NextStep(kEventLButtonUp);
        }
        ASSERT_FALSE(command.sent.empty());
        EXPECT_FALSE(command.HasFailed()) << command.sent.back();
        EXPECT_NEAR(ModelVolume() / c.total - 1.0, 0.0, 1e-6);
        // The next case sums up the whole model, so the bodies have to go, and its stones are
        // built in body mode again.
        m_app->SetPickModeBits(1);
        ClearModel();
    }
}

TEST_F(BooleanCommandTest, ContextRowsFollowTheStepAndThePicks)
{
    const int a = AddStone(0);
    const int b = AddStone(2000);
    // Row 25 stands for no pick yet, 26 for picks that are not enough to go on, 27 for a step that
    // can be finished. A union of several needs two targets, so one gives 26 and two give 27; for
    // a difference one target is enough. With the targets closed and no tool picked it is 26
    // again.
    const struct {
        int id;
        bool several;
        int targets;
        bool closed;
        int row;
    } cases[] = {
        {32600, true, 0, false, 25}, {32600, true, 1, false, 26}, {32600, true, 2, false, 27},
        {32601, true, 1, false, 27}, {32601, true, 1, true, 26},  {32602, false, 0, false, 25},
        {32602, false, 1, false, 27}, {32602, false, 1, true, 26},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " several " << c.several << " targets " << c.targets);
        CBooleanStepCommand several(c.id);
        CBooleanStep2Command single(c.id);
        // Both variants are built but just the chosen one is started. One side is cast to the base
        // class so that the conditional has a common type.
        CModelCommand& command = c.several ? static_cast<CModelCommand&>(several) : single;
        command.HandleEvent(m_view, kEventStart, 0, 0, 0);
        CPickArgument& targets = *command.GetArgument(0);
        for (int i = 0; i < c.targets; ++i) Pick(targets, i == 0 ? a : b);
        if (c.closed) {
            targets.SetInputState(kInputClicked);
            command.NextStep(kEventLButtonUp);
            ASSERT_EQ(command.GetStep(), 1);
        }
        EXPECT_EQ(command.GetContextMenuRow(), c.row);
    }
}

TEST_F(BooleanCommandTest, CompositeStartsTheRememberedVariantAndSwitchesFromTheMenu)
{
    for (int id : {32600, 32601, 32602}) EXPECT_NE(FindCommandClass(id), nullptr) << id;
    // Mode 8 picks faces, which the booleans cannot use; starting the command has to change it to
    // 2.
    m_app->SetPickModeBits(8);
    CBooleanCommand command(32602);
    command.HandleEvent(m_view, kEventStart, 0, 0, 0);
    EXPECT_EQ(m_app->GetPickMode(), 2) << "face mode gives way to shells";
    EXPECT_EQ(command.GetDelegate(), &command.Several());
    EXPECT_EQ(command.Several().GetArgument(0)->GetKind(), 0x10000004);

    const int block = AddStone(0);
    Pick(*command.Several().GetArgument(0), block);
    // Menu entry 39313 means several picks and 39312 a single one. Choosing the variant in use
    // must not restart it, or the pick just made would be lost.
    command.OnOptionCommand(39313);
    EXPECT_TRUE(command.Several().GetArgument(0)->HasPicks()) << "choosing the variant in use changes nothing";
    EXPECT_EQ(command.GetPickOption(), 1);

    command.OnOptionCommand(39312);
    EXPECT_EQ(command.GetDelegate(), &command.Single());
    EXPECT_EQ(command.GetPickOption(), 0);
    command.SaveSettings();
    // Starts at -1, so a value missing from the registry cannot pass for the saved 0. Key 7f5a is
    // command 32602.
    int multi = -1;
    CRegistry().ReadInt("Tools\\Command-7f5a", "bMulti", &multi);
    EXPECT_EQ(multi, 0);
}

}  // namespace
