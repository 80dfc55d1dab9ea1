// The body definition: the sheet's values and method turned into the definition text, the pick step of
// the methods that need one, what the kernel makes of the text, and the sheet cancelled.
#include "BodyDefineCommand.h"
#include "CommandFixture.h"
#include "DialogResponder.h"
#include "Lib/DisplayList.h"
#include "KitCore.h"
#include "KitModel.h"
#include "PropertySheet.h"

namespace {

// Global because the command manager creates the command and ends it on its own: the record must
// outlive the command object. SetUp empties it for each test.
std::vector<std::string> g_sent;

// Notes the definition text and passes it on to the real command, so a test can check both the
// text and the body the kernel builds from it.
class RecordingDefine : public CBodyDefineCommand {
public:
    explicit RecordingDefine(int id) : CBodyDefineCommand(id) {}
    int SendCommandText(const CString& text, int update) override
    {
        g_sent.push_back(text);
        return CBodyDefineCommand::SendCommandText(text, update);
    }
};

// What the user enters on the sheet. Position counts the method buttons from control 5207: 0 to 2
// are the base planes, 3 takes the plane from a picked face.
struct SheetInput {
    const char* name = "";
    const char* material = "";
    int position = 0;
    bool reverse = false;
    bool origin = false;
};

class BodyDefineTest : public CommandFixture {
protected:
    // The fixture comes first, then the recording class takes the place of command 36300. The
    // creator registered before is kept and put back in TearDown, so other tests get the real
    // command.
    void SetUp() override
    {
        CommandFixture::SetUp();
        m_saved = RegisterCommandClass(36300, &CreateCommandOf<RecordingDefine>);
        g_sent.clear();
    }
    void TearDown() override
    {
        RegisterCommandClass(36300, m_saved);
        CommandFixture::TearDown();
    }

    // Starts 36300 and answers its sheet as the user would.
    void Start(const SheetInput& input)
    {
        // The answer is queued before Execute, because the sheet is run and closed inside that
        // call. The input is captured by value, and empty strings leave their fields untouched.
        m_responder.Then(36300, [input](CDialogDriver& d) {
            if (*input.name) d.Type(4501, input.name);
            if (*input.material) d.Type(4502, input.material);
            // A property page gets its window when it is first shown, so page 1 has to be active
            // before its buttons can be clicked.
            ASSERT_TRUE(dynamic_cast<CPropertySheet&>(d.Dialog()).SetActivePage(1));
            d.Click(5207 + input.position);
            if (input.reverse) d.Click(5219);
            if (input.origin) d.Click(5220);
            d.Click(IDOK);
        });
        ASSERT_EQ(CCommandManager::Execute(36300), 1);
    }

    int Layer() const { return m_document->GetDisplayList()->layers.current; }
    // The layer is read from the document because it is part of the expected text. The closing
    // blank matters: the pieces are simply joined.
    std::string LayerText() const { return "#K{" + std::to_string(Layer()) + "} $SetBLayer "; }

    CDialogResponder m_responder;
    CommandCreator m_saved = nullptr;
};

TEST_F(BodyDefineTest, ABasePlaneWithoutOriginPickDefinesTheBodyAtOnce)
{
    const std::string frame = "$deffrm3 $selfrm $pop";
    // Positions 0, 1 and 2 give #m{2}, #m{0} and #m{1}. The tail "$getfrm2 $rfnfrm3" turns the
    // frame round: position 1 has it when reversed, position 2 when not reversed. A name adds one
    // more $dup with $SetBName, and a material another with $SetBStoneAtter, whose text follows
    // the layer without a blank between, hence the substr.
    const struct {
        SheetInput input;
        std::string text;
    } cases[] = {
        {{"", "", 0, false, false}, "$defbd $dup " + LayerText() + "#F{FID[1]} #m{2} $F2h " + frame},
        {{"", "", 1, true, false}, "$defbd $dup " + LayerText() + "#F{FID[1]} #m{0} $F2h " + frame + " $getfrm2 $rfnfrm3"},
        {{"", "", 2, false, false}, "$defbd $dup " + LayerText() + "#F{FID[1]} #m{1} $F2h " + frame + " $getfrm2 $rfnfrm3"},
        {{"", "", 2, true, false}, "$defbd $dup " + LayerText() + "#F{FID[1]} #m{1} $F2h " + frame},
        {{"台石", "", 0, false, false},
         "$defbd $dup $dup #U{\"台石\"} $SetBName " + LayerText() + "#F{FID[1]} #m{2} $F2h " + frame},
        {{"台石", "黒御影", 0, false, false},
         "$defbd $dup $dup #U{\"台石\"} $SetBName " + LayerText().substr(0, LayerText().size() - 1) +
             " $dup #U{\"台石\"} #U{\"黒御影\"} #U{\"\"} #U{\"\"} #K{" + std::to_string(Layer()) +
             "} $SetBStoneAtter #F{FID[1]} #m{2} $F2h " + frame},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // SetUp runs once for the whole table, so the record is emptied for each case.
        g_sent.clear();
        int before = 0;
        rbBNumber(&before);
        Start(c.input);
        EXPECT_EQ(g_sent, std::vector<std::string>{c.text});
        EXPECT_EQ(CCommandManager::GetCurrentId(), 0u) << "no pick step: the command has ended";
        int after = 0;
        rbBNumber(&after);
        EXPECT_EQ(after, before + 1);
        EXPECT_GT(rbBFirstFrame(rbBCurrent()), 0) << "the new body has its frame";
        EXPECT_EQ(m_responder.Pending(), 0);
    }
}

TEST_F(BodyDefineTest, ANameArrivesWithoutItsQuotesAndCannotAddWords)
{
    // The name holds the characters that close a value, start a word and end a text. They must
    // arrive as plain characters, while the quote is dropped because it would end the string:
    // a}b$c;d"e becomes a}b$c;de.
    Start({"a}b$c;d\"e", "", 0, false, false});
    ASSERT_EQ(g_sent.size(), 1u);
    EXPECT_EQ(CCommandManager::GetCurrentId(), 0u);
    char name[64] = {};
    // One byte less than the buffer is offered, so the zeroed last byte still ends the string.
    ASSERT_GT(atGet(rbBCurrent(), 0, 2, "BDNAME", int(sizeof name) - 1, name), 0);
    EXPECT_STREQ(name, "a}b$c;de");
}

TEST_F(BodyDefineTest, AnOriginPickMovesTheFrameToThePickedPoint)
{
    Start({"", "", 0, false, true});
    ASSERT_EQ(CCommandManager::GetCurrentId(), 36300u) << "waiting for the origin";
    EXPECT_TRUE(g_sent.empty());
    CModelCommand* command = CCommandManager::GetCommand(0);
    ASSERT_NE(command, nullptr);
    // Stepping back before any pick brings the sheet back.
    m_responder.Then(36300, [](CDialogDriver& d) {
        ASSERT_TRUE(dynamic_cast<CPropertySheet&>(d.Dialog()).SetActivePage(1));
        EXPECT_EQ(d.Check(5220), BST_UNCHECKED) << "the flags start cleared";
        d.Click(5220);
        d.Click(IDOK);
    });
    // Opens the sheet a second time inside this call, which is why its answer had to be queued
    // before. The same command object then goes on waiting.
    command->HandleEvent(m_view, kEventStepBack, 0, 0, 0);
    EXPECT_EQ(m_responder.Pending(), 0);
    ASSERT_EQ(CCommandManager::GetCommand(0), command);
    CPickArgument& origin = *command->GetArgument(0);
    EXPECT_EQ(origin.GetKind(), 10);
    EXPECT_EQ(command->GetContextMenuRow(), 4);
    // A click by hand: the point, the state "clicked", then the step. That step sends the text and
    // ends the command, so command and origin are not used after it.
    origin.AddPoint(CCoord(10, 20, 0));
    origin.SetInputState(kInputClicked);
    command->NextStep(kEventLButtonUp);
    ASSERT_EQ(g_sent.size(), 1u);
    // Compared with the text without a pick, the point comes before the plane, with six decimals,
    // and $ch2h joins the two before the frame is defined.
    EXPECT_EQ(g_sent[0], "$defbd $dup " + LayerText() +
                             "#c{Coord[10.000000,20.000000,0.000000]} #F{FID[1]} #m{2} $F2h $ch2h $deffrm3 $selfrm $pop");
    EXPECT_EQ(CCommandManager::GetCurrentId(), 0u);
    const int frame = rbBFirstFrame(rbBCurrent());
    ASSERT_GT(frame, 0);
}

TEST_F(BodyDefineTest, APickedFaceGivesThePlane)
{
    const int stone = AddStone(0);
    int count = 0;
    int* shells = rbBShell(stone, &count);
    ASSERT_GT(count, 0);
    int* loops = rbShLoop(stone, shells[0], &count);
    ASSERT_GT(count, 0);
    // The first loop of the first shell stands for the face. It is copied out before both arrays,
    // which belong to the caller, are freed.
    const int face = loops[0];
    db_Free(loops);
    db_Free(shells);

    Start({"", "", 3, false, false});
    ASSERT_EQ(CCommandManager::GetCurrentId(), 36300u) << "waiting for the face";
    CModelCommand* command = CCommandManager::GetCommand(0);
    CPickArgument& plane = *command->GetArgument(0);
    EXPECT_EQ(plane.GetKind(), 2);
    EXPECT_EQ(plane.GetSubKind(), 4);
    EXPECT_EQ(plane.m_nShapeClassMask, 6) << "faces only";
    CElementRef pick(CId(3, rbMCurrent(), stone, face, 0), m_document);
    // Type and snap flags are taken from the argument, so the pick looks like one made for this
    // step.
    pick.m_nPickType = plane.GetPickType();
    pick.m_nSnapFlags = plane.GetSubKind();
    plane.AddPick(pick);
    plane.SetInputState(kInputClicked);
    command->NextStep(kEventLButtonUp);
    const std::string loop =
        "#L{LID[" + std::to_string(rbMCurrent()) + "," + std::to_string(stone) + "," + std::to_string(face) + "]}";
    // A picked face replaces the "#F{FID[1]} #m{..} $F2h" of the base planes: the plane is worked
    // out from the loop named by model, body and loop number.
    EXPECT_EQ(g_sent, std::vector<std::string>{"$defbd $dup " + LayerText() + loop +
                                               " $dup $L2c $Lc2uc $cu2h $deffrm3 $selfrm $pop"});
    EXPECT_EQ(CCommandManager::GetCurrentId(), 0u);
    // The face is just a reference: the stone it belongs to must not become the body being
    // defined.
    EXPECT_NE(rbBCurrent(), stone);
    EXPECT_GT(rbBFirstFrame(rbBCurrent()), 0);
}

TEST_F(BodyDefineTest, ACancelledSheetSendsNothingAndEndsTheCommand)
{
    m_responder.Then(36300, [](CDialogDriver& d) { d.Click(IDCANCEL); });
    int before = 0;
    rbBNumber(&before);
    CCommandManager::Execute(36300);
    EXPECT_TRUE(g_sent.empty());
    EXPECT_EQ(CCommandManager::GetCurrentId(), 0u);
    int after = 0;
    rbBNumber(&after);
    // The body count shows that cancelling left the model alone, beyond no text having been sent.
    EXPECT_EQ(after, before);
}

}  // namespace
