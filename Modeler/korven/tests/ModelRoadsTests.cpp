// The modelling roads of the running program a monument maker takes from the menu: a new body defined on a
// base plane, on a picked origin or on a picked face, with a stone made in it, or stepped back to its sheet;
// edges of a stone wrapped round a column; a body's overlapping shells merged; the family name cut into the
// die's front face; with what the kernel, the view and the messages show after each.
#include "CommandIds.h"
#include "KitGeometry.h"
#include "framework/ModelCommand.h"
#include "framework/PickArgument.h"
#include "Lib/KitScopes.h"
#include "PropertySheet.h"
#include "ResourceIds.h"
#include "StoneRoad.h"

#include <cmath>

namespace {

constexpr UINT kConfirmPick = 1017;   // the question whether the element under the cursor is the one meant
constexpr int kBodySheetName = 4501;
constexpr int kBodySheetFirstPosition = 5207;
constexpr int kBodySheetOriginPick = 5220;
constexpr UINT kFrameDefine = 36108;
constexpr int kFrameOnFace = 5210;
constexpr int kFrameReverse = 5219;
constexpr UINT kTextOutline = 32122;

using Box = std::array<double, 6>;

class ModelRoad : public StoneRoad {
protected:
    // The die 500 x 250 x 700 typed into the block panel, its front face in y = 0, the view fitted to it.
    struct Die {
        int body = 0;
        int shell = 0;
        int front = 0;   // the front face's loop
    };
    Die TypeDie()
    {
        TypeBlockIntoPanel(CCoord(0, 125, 0), CCoord(500, 250, 700), [](CDialogDriver& d) { d.Click(IDOK); });
        CCommandManager::DeleteAll();
        Pump();
        Die die;
        die.body = rbBCurrent();
        const std::vector<int> shells = Shells(die.body);
        EXPECT_EQ(shells.size(), 1u);
        if (shells.empty()) return die;
        die.shell = shells.front();
        die.front = FaceFacing(die.body, die.shell, CCoord(0, -1, 0));
        EXPECT_NE(die.front, 0);
        ClickToolbarButton(kDisplayBar, ID_VIEW_FIT_ALL);
        return die;
    }

    // A click on the model point; the question whether the element under the cursor is the one meant, where
    // asked, is answered yes.
    void ClickOn(const CCoord& point)
    {
        CDialogResponder responder;
        responder.Then(kConfirmPick, [](CDialogDriver& d) { d.Click(IDOK); });
        StoneRoad::ClickOn(point);
    }

    void Command(UINT id)
    {
        m_frame->PostMessage(WM_COMMAND, id, 0);
        Pump();
        ASSERT_EQ(CCommandManager::GetCurrentId(), int(id));
    }

    UINT Prompt() const { return m_frame->GetToolbarManager3D()->GetPromptId(); }

    // The body definition started from the menu, its sheet answered with a name, the position of the frame
    // and the origin pick.
    void DefineBody(const char* name, int position, bool originPick)
    {
        CDialogResponder responder;
        responder.Then(ID_GROUP_DEFINE, [&](CDialogDriver& d) {
            d.Type(kBodySheetName, name);
            ASSERT_TRUE(dynamic_cast<CPropertySheet&>(d.Dialog()).SetActivePage(1));
            d.Click(kBodySheetFirstPosition + position);
            if (originPick) d.Click(kBodySheetOriginPick);
            d.Click(IDOK);
        });
        m_frame->PostMessage(WM_COMMAND, ID_GROUP_DEFINE, 0);
        Pump();
        EXPECT_EQ(responder.Pending(), 0);
    }

    // A block typed into the panel of its toolbar button: base centre (10, 20, 0), 100 by 50 by 30; then the
    // block command is ended.
    void MakeBlock()
    {
        TypeBlockIntoPanel(CCoord(10, 20, 0), CCoord(100, 50, 30), [](CDialogDriver& d) { d.Click(IDOK); });
        CCommandManager::DeleteAll();
        Pump();
    }

    static int BodyCount()
    {
        int count = 0;
        rbBNumber(&count);
        return count;
    }

    static double Volume(int body)
    {
        std::array<double, 4> volume{};
        raBVolume(body, 5, nullptr, volume.data());
        return volume[0];
    }

    // The body's box in model coordinates, whatever frame is current.
    static Box ModelBox(int body)
    {
        Box box{};
        const int mode = rbSetMcMode(1);
        raBBoundBox(body, box.data());
        rbSetMcMode(mode);
        return box;
    }

    // The shell's face (its loop) whose normal in model coordinates is the given one; 0 when there is none.
    static int FaceFacing(int body, int shell, const CCoord& normal)
    {
        int count = 0;
        int* loops = rbShLoop(body, shell, &count);
        const ModelCoordinates model;
        int face = 0;
        for (int i = 0; i < count && !face; ++i) {
            double n[3] = {};
            rbLNormal(body, loops[i], n);
            if (std::fabs(n[0] - normal.x) + std::fabs(n[1] - normal.y) + std::fabs(n[2] - normal.z) < 1e-9)
                face = loops[i];
        }
        db_Free(loops);
        return face;
    }

    // The first corner of the face, in model coordinates.
    static CCoord CornerOf(int body, int face)
    {
        int count = 0;
        int* pairs = rbLEdgeVertex(body, face, &count);   // (edge, vertex) pairs along the loop
        const ModelCoordinates model;
        double p[3] = {};
        if (count > 0) rbVPosition(body, pairs[1], p);
        db_Free(pairs);
        return CCoord(p[0], p[1], p[2]);
    }

    // A click on the model point for the running command's operand; where several elements lie under the
    // cursor, the offered one is taken when it is the one meant, else the next is asked for.
    void ClickTaking(const CCoord& point, int operand, int entity)
    {
        SCOPED_TRACE(testing::Message() << "taking " << entity);
        std::vector<int> offered;
        CDialogResponder responder;
        for (int question = 0; question < 8; ++question)
            responder.Then(kConfirmPick, [&, operand, entity](CDialogDriver& d) {
                offered.push_back(CCommandManager::GetCommand(0)->GetArgument(operand)->GetCurrentCandidate().entity);
                d.End(offered.back() == entity ? IDOK : IDNO);
            });
        CModelCommand* command = CCommandManager::GetCommand(0);
        const int picks = command->GetArgument(operand)->GetPickCount();
        StoneRoad::ClickOn(point);
        if (!offered.empty()) {
            EXPECT_EQ(offered.back(), entity) << "offered under the cursor and taken";
        } else {
            // The only element under the cursor is taken without a question.
            ASSERT_EQ(CCommandManager::GetCommand(0), command);
            CPickArgument* argument = command->GetArgument(operand);
            ASSERT_EQ(argument->GetPickCount(), picks + 1);
            EXPECT_EQ(argument->GetPickedId(picks).entity, entity);
        }
    }

    // The name in vertical Mincho, 50 high and wide, made 10 into the picked face of the die as solids, centred on
    // the clicked point and written down the face (the direction clicked 100 to the right); the panel shown again
    // afterwards is cancelled.
    void WriteNameOnFace(const CCoord& at, int face)
    {
        CDialogResponder responder;
        responder
            .Then(IDD_TEXT_OUTLINE, [](CDialogDriver& d) {
                d.Type(5455, "山田家之墓");
                d.Type(5460, "@ＭＳ 明朝");
                d.Type(5453, "50");
                d.Type(5454, "50");
                if (!d.Check(5459)) d.Click(5459);
                d.Type(5457, "-10");
                d.Click(4305);
                d.Click(IDOK);
            })
            .Then(IDD_TEXT_OUTLINE, [](CDialogDriver& d) { d.Click(IDCANCEL); });
        Command(kTextOutline);
        ClickTaking(at, 0, face);
        StoneRoad::ClickOn(at.Plus(CCoord(100, 0, 0)));
        EXPECT_EQ(responder.Pending(), 0);
        EXPECT_EQ(CCommandManager::GetCurrentId(), 0);
    }

    static void ExpectBox(const Box& box, const Box& expected, double tolerance)
    {
        for (std::size_t i = 0; i < box.size(); ++i) EXPECT_NEAR(box[i], expected[i], tolerance) << "box value " << i;
    }
};

TEST_F(ModelRoad, AStoneMadeInANewBodyStandsOnTheBodysFrame)
{
    // The block's corners, 100 x 50 x 30 about (10, 20, 0) of the frame, in model coordinates: on frame 1's XY
    // plane at an origin picked on it (within the pixel's reach), on that plane, its YZ plane (x along Y, y
    // along Z), its ZX plane turned over (the default for that plane: x along X, y along Z), and on the front face
    // of a stone picked at its middle (z out of the face).
    const int stone = AddStone(2000);
    ASSERT_GT(stone, 0);
    const struct {
        const char* name;
        int position;
        bool originPick;
        CCoord click;
        Box box;          // none: on the picked face
        double tolerance;
    } cases[] = {
        {"picked origin", 0, true, {2000, -300, 0}, {1960, -285, 0, 2060, -235, 30}, 40},
        {"XY plane", 0, false, {}, {-40, -5, 0, 60, 45, 30}, 1e-6},
        {"YZ plane", 1, false, {}, {0, -40, -5, 30, 60, 45}, 1e-6},
        {"ZX plane", 2, false, {}, {-40, -30, -5, 60, 0, 45}, 1e-6},
        {"picked face", 3, false, {2000, -100, 450}, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClickToolbarButton(kDisplayBar, ID_VIEW_FIT_ALL);
        const int bodies = BodyCount();
        m_messages.Clear();
        DefineBody("台石", c.position, c.originPick);
        if (c.originPick || c.position == 3) {
            EXPECT_EQ(CCommandManager::GetCurrentId(), int(ID_GROUP_DEFINE)) << "waiting for the pick";
            EXPECT_EQ(Prompt(), c.originPick ? 20607u : 20776u);
            EXPECT_EQ(BodyCount(), bodies);
            ClickOn(c.click);
        }
        EXPECT_EQ(CCommandManager::GetCurrentId(), 0) << "the definition has ended the command";
        ASSERT_EQ(BodyCount(), bodies + 1);
        const int body = rbBCurrent();
        EXPECT_EQ(body, bodies + 1) << "the new body is current";
        EXPECT_EQ(rbFBody(rbFCurrent()), body) << "its frame is current";
        EXPECT_EQ(ShellCount(body), 0);

        MakeBlock();
        EXPECT_EQ(ShellCount(body), 1) << "the stone is made in the new body";
        EXPECT_NEAR(Volume(body) / 150000.0 - 1, 0, 1e-6);
        const Box box = ModelBox(body);
        if (c.tolerance > 0) {
            ExpectBox(box, c.box, c.tolerance);
        } else {
            // Standing out of the face, its base within the block's offset of the picked point.
            EXPECT_NEAR(box[1], -130, 1e-6);
            EXPECT_NEAR(box[4], -100, 1e-6);
            EXPECT_NEAR((box[0] + box[3]) / 2, c.click.x, 25);
            EXPECT_NEAR((box[2] + box[5]) / 2, c.click.z, 25);
        }
        EXPECT_EQ(ShellCount(stone), 1);
        EXPECT_TRUE(m_messages.Texts().empty());
    }
}

TEST_F(ModelRoad, EdgesOfAStonePickedInTheViewAreWrappedRoundAColumn)
{
    // A column of radius 100 and height 900 on the origin, and beside it a stone 100 x 100 x 400 about x = 300.
    ASSERT_TRUE(m_document->ExecuteCommand(
        "#h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $deffrm1 $selfrm $pop $defbd $bndfrm;", 1, 0));
    ASSERT_TRUE(m_document->ExecuteCommand("#c{Coord[0,0,0]} #r{100} #l{900} #j{1} $Cylind $pop;", 1, 0));
    const int column = rbBCurrent();
    const int stone = AddStone(300, 100, 100, 400);
    ASSERT_GT(stone, 0);
    ClickToolbarButton(kDisplayBar, ID_VIEW_FIT_ALL);
    Command(ID_HELICAL_PROJECTION);
    EXPECT_EQ(Prompt(), 21025u) << "edges are collected until Enter";

    // A vertical edge cannot be wrapped: the command's own message, the document as it was, and the command
    // waits for edges again.
    m_document->SetModifiedFlag(FALSE);
    ClickOn(CCoord(350, -50, 200));
    PressEnter();
    EXPECT_EQ(Prompt(), 21026u) << "the prompt asks for the face";
    ClickOn(CCoord(0, -100, 300));
    ASSERT_EQ(m_messages.Texts().size(), 1u);
    EXPECT_EQ(m_messages.Texts()[0], CString("投影に使用できる曲線がありません。"));
    EXPECT_EQ(Prompt(), 21025u);
    EXPECT_EQ(ShellCount(stone), 1);
    EXPECT_FALSE(m_document->IsModified());

    // The top front edge, picked from the end nearer the column, is wrapped round the column's side; the
    // column's flat top is refused without a word.
    m_messages.Clear();
    ClickOn(CCoord(335, -50, 400));
    PressEnter();
    ClickOn(CCoord(0, 0, 900));
    EXPECT_EQ(Prompt(), 21026u) << "the flat top is no face to wrap onto";
    EXPECT_TRUE(m_messages.Texts().empty());
    ClickOn(CCoord(0, -100, 300));
    EXPECT_TRUE(m_messages.Texts().empty()) << m_messages.Texts().front();
    EXPECT_EQ(Prompt(), 21025u) << "ready for the next edges";
    ASSERT_EQ(ShellCount(stone), 2) << "the wrapped wire joins the stone's body";
    EXPECT_EQ(ShellCount(column), 1);

    // The wire lies on the column at the edge's height, as long round it as the edge is.
    int count = 0;
    int* shells = rbBShell(stone, &count);
    const int wire = shells[count - 1];
    db_Free(shells);
    int* pairs = rbLEdgeVertex(stone, wire, &count);
    ASSERT_GT(count, 0);
    const int mode = rbSetMcMode(1);
    double lowest = 10, highest = -10;
    for (int i = 0; i < count; ++i) {
        double at[3] = {};
        rbVPosition(stone, pairs[2 * i + 1], at);
        EXPECT_NEAR(std::hypot(at[0], at[1]), 100, 0.5);
        EXPECT_NEAR(at[2], 400, 1e-6);
        lowest = std::min(lowest, std::atan2(at[1], at[0]));
        highest = std::max(highest, std::atan2(at[1], at[0]));
    }
    EXPECT_NEAR((highest - lowest) * 100, 100, 0.1) << "the edge's length round the column";
    rbSetMcMode(mode);
    db_Free(pairs);
    EXPECT_TRUE(m_document->IsModified());

    // With the edge-sequence pick option off, one edge is taken without Enter.
    m_frame->PostMessage(WM_COMMAND, ID_PICK_EDGE_SEQUENCE, 0);
    Pump();
    EXPECT_EQ(UpdateOf(m_frame, ID_PICK_EDGE_SEQUENCE).checked, 0);
    ClickOn(CCoord(350, 20, 400));
    EXPECT_EQ(Prompt(), 21026u);
    ClickOn(CCoord(0, -100, 300));
    EXPECT_EQ(ShellCount(stone), 3);
    EXPECT_EQ(Prompt(), 21024u) << "the prompt for one edge";
    EXPECT_TRUE(m_messages.Texts().empty());
    m_frame->PostMessage(WM_COMMAND, ID_PICK_EDGE_SEQUENCE, 0);
    Pump();
}

TEST_F(ModelRoad, TheOverlappingShellsOfAPickedBodyAreMergedIntoOne)
{
    // A body of two blocks overlapping by 200 x 200 x 500, and a stone of its own beside it.
    const int body = AddStone(0, 600, 200, 900);
    ASSERT_GT(body, 0);
    ASSERT_TRUE(m_document->ExecuteCommand("#c{Coord[400,0,0]} #l{600} #l{200} #l{500} $Block $pop;", 1, 0));
    const int other = AddStone(2000, 300, 200, 300);
    ASSERT_EQ(ShellCount(body), 2);
    const double volume = Volume(body), otherVolume = Volume(other);
    ClickToolbarButton(kDisplayBar, ID_VIEW_FIT_ALL);
    ClickToolbarButton(kDisplayBar, ID_VIEW_SHADED);
    m_messages.Clear();
    Command(ID_REMOVE_SELF_INTERSECTION);
    EXPECT_EQ(Prompt(), 20785u);
    ClickOn(CCoord(-150, 0, 900));
    EXPECT_EQ(ShellCount(body), 1);
    EXPECT_NEAR(Volume(body) / (volume - 200.0 * 200 * 500) - 1, 0, 1e-6) << "the overlap counted once";
    EXPECT_EQ(Volume(other), otherVolume);
    EXPECT_TRUE(m_messages.Texts().empty());
    EXPECT_TRUE(m_document->IsModified());
    EXPECT_EQ(CCommandManager::GetCurrentId(), int(ID_REMOVE_SELF_INTERSECTION)) << "ready for the next body";
    EXPECT_EQ(Prompt(), 20785u);
    // The view shows the merged stone where the lower block stands out of the taller one.
    const Picture shown = Grab(m_view);
    const CPoint lower = m_view->GetViewport()->ModelToScreen(CCoord(800, -100, 250));
    EXPECT_TRUE(IsStoneGrey(shown.At(lower.x, lower.y), shown.At(shown.width - 3, 3)));
}

TEST_F(ModelRoad, TheFamilyNameWrittenOnTheDiesFrontFaceIsCutIntoIt)
{
    const Die die = TypeDie();
    ASSERT_NE(die.front, 0);
    const int body = die.body;
    const double whole = ShellVolume(body, die.shell);

    // The work plane defined on the front face picked at its middle.
    CDialogResponder responder;
    responder.Then(IDD_FRAME_SELECT, [](CDialogDriver& d) {
        d.Click(kFrameOnFace);
        if (d.Check(kFrameReverse)) d.Click(kFrameReverse);
        d.Click(IDOK);
    });
    const int frame = rbFCurrent();
    Command(kFrameDefine);
    EXPECT_EQ(responder.Pending(), 0);
    ClickTaking(CCoord(0, 0, 350), 0, die.front);
    EXPECT_EQ(CCommandManager::GetCurrentId(), 0) << "the work plane is defined";
    EXPECT_NE(rbFCurrent(), frame);

    WriteNameOnFace(CCoord(0, 0, 350), die.front);
    std::vector<int> letters = Shells(body);
    letters.erase(std::find(letters.begin(), letters.end(), die.shell));
    ASSERT_FALSE(letters.empty());
    double lettersVolume = 0;
    for (const int letter : letters) {
        SCOPED_TRACE(letter);
        const Box box = ShellBox(body, letter);
        EXPECT_NEAR(box[1], 0, 1e-6) << "from the face";
        EXPECT_NEAR(box[4], 10, 1e-6) << "as deep as the thickness";
        EXPECT_TRUE(box[0] > -250 && box[3] < 250 && box[2] > 0 && box[5] < 700) << "within the face";
        lettersVolume += ShellVolume(body, letter);
    }
    ASSERT_GT(lettersVolume, 1000.0) << "the letters are solids";

    // The difference: the die the target, picked beside the name, every letter a tool.
    Command(ID_BOOLEAN_DIFFERENCE);
    ClickTaking(CCoord(-150, 0, 350), 0, die.shell);
    PressEnter();
    for (const int letter : letters) ClickTaking(CornerOf(body, FaceFacing(body, letter, CCoord(0, -1, 0))), 1, letter);
    PressEnter();
    PressKey(VK_ESCAPE);
    const std::vector<int> left = Shells(body);
    ASSERT_EQ(left.size(), 1u) << "the letters went into the die";
    EXPECT_NEAR(ShellVolume(body, left.front()), whole - lettersVolume, lettersVolume * 1e-4);
    EXPECT_TRUE(m_messages.Texts().empty());
}

// The name starts at the point clicked on the die's front face off its middle, not at the face's centre: the
// column of letters stands centred across the face on the clicked point.
TEST_F(ModelRoad, TheNameWrittenOnTheDiesFrontFaceStandsWhereTheFaceWasClicked)
{
    const Die die = TypeDie();
    ASSERT_NE(die.front, 0);
    const int body = die.body;

    // 150 above the die's foot and 100 right of its middle.
    const CCoord clicked(100, 0, 150);
    const std::vector<int> before = Shells(body);
    WriteNameOnFace(clicked, die.front);
    ASSERT_EQ(CCommandManager::GetCurrentId(), 0);

    Box letters{};
    bool first = true;
    const std::vector<int> after = Shells(body);
    for (const int shell : after) {
        if (std::find(before.begin(), before.end(), shell) != before.end()) continue;
        const Box box = ShellBox(body, shell);
        for (std::size_t k = 0; k < 3; ++k) {
            letters[k] = first ? box[k] : std::min(letters[k], box[k]);
            letters[k + 3] = first ? box[k + 3] : std::max(letters[k + 3], box[k + 3]);
        }
        first = false;
    }
    ASSERT_FALSE(first) << "letters were made";
    EXPECT_NEAR(letters[1], 0, 1e-6) << "from the face";
    EXPECT_NEAR(letters[4], 10, 1e-6) << "as deep as the thickness";
    EXPECT_NEAR((letters[0] + letters[3]) / 2, clicked.x, 5) << "across the face";
    EXPECT_GT(letters[5] - letters[2], 150) << "the column of five letters runs down the face";
    EXPECT_TRUE(m_messages.Texts().empty());
}

TEST_F(ModelRoad, ABodyDefinitionSteppedBackBeforeItsPickShowsTheSheetAgain)
{
    const int bodies = BodyCount();
    DefineBody("", 0, true);
    EXPECT_EQ(Prompt(), 20607u) << "the prompt asks for the origin";
    // Backspace brings the sheet back, which the user cancels: the command ends without a body.
    CDialogResponder responder;
    responder.Then(ID_GROUP_DEFINE, [](CDialogDriver& d) { d.Click(IDCANCEL); });
    m_view->SendMessage(WM_KEYDOWN, VK_BACK, 0);
    Pump();
    EXPECT_EQ(responder.Pending(), 0);
    EXPECT_EQ(CCommandManager::GetCurrentId(), 0);
    EXPECT_EQ(BodyCount(), bodies);
    EXPECT_TRUE(m_messages.Texts().empty());
}

}  // namespace
