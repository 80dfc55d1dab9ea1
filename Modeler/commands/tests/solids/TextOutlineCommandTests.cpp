// The text outline command on the real kernel: the panel's values, the wires of the glyph outlines where the text
// is placed, the plates of the solid option, and a text the kernel refuses taken back.
#include "BooleanCommand.h"
#include "DialogResponder.h"
#include "KitErrors.h"
#include "Lib/GLViewport.h"
#include "MessageService.h"
#include "ResourceIds.h"
#include "TextOutlineCommand.h"
#include "WireFixture.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

struct Panel {
    const char* text;
    const char* face = "ＭＳ 明朝";
    const char* height = "20";
    const char* width = "10";
    bool solid = false;
    const char* thick = "15.15";
    int position = 6;   // the point at the bottom left of a row
};

class TextOutlineCommandTest : public WireFixture {
protected:
    // Runs the command once on the panel's values at the point (0, 0) towards (10, 0); the panel shown again
    // afterwards is cancelled, which ends the command. The texts the execution sent.
    std::vector<std::string> Place(const Panel& panel, const std::string& replacement = {})
    {
        CModelCommand* running = nullptr;
        std::vector<std::string> sent;
        Answer(panel);
        responder.Then(IDD_TEXT_OUTLINE, [&](CDialogDriver& d) {
            sent = Record(*running).sent;
            d.Click(IDCANCEL);
        });
        CModelCommand& command = Run<CTextOutlineCommand>(32122);
        running = &command;
        Click(command, 0, 0);
        Record(command).replacement = replacement;
        Click(command, 10, 0);
        return sent;
    }

    // The panel's answer: the values, then OK.
    void Answer(const Panel& panel)
    {
        responder.Then(IDD_TEXT_OUTLINE, [panel](CDialogDriver& d) {
            d.Type(5455, panel.text);
            d.Type(5460, panel.face);
            d.Type(5453, panel.height);
            d.Type(5454, panel.width);
            if (d.Check(5459) != panel.solid) d.Click(5459);
            if (panel.solid) d.Type(5457, panel.thick);
            d.Click(4301 + panel.position);
            d.Click(IDOK);
        });
    }

    std::vector<int> Shells() const
    {
        int count = 0;
        int* list = rbBShell(m_body, &count);
        std::vector<int> shells(list, list + count);
        if (list) db_Free(list);
        return shells;
    }
    int ClosedWires() const
    {
        int closed = 0;
        for (const int shell : Shells()) {
            int count = 0;
            int* loops = rbShLoop(m_body, shell, &count);
            if (rbShType(m_body, shell) <= 1 && count == 1 && rbLShape(m_body, loops[0]) == 1) ++closed;
            if (loops) db_Free(loops);
        }
        return closed;
    }
    void Box(double box[6]) const { raBBoundBox(m_body, box); }
    // The box in model coordinates, whatever the current work frame.
    void ModelBox(double box[6]) const
    {
        const int mode = rbSetMcMode(1);
        Box(box);
        rbSetMcMode(mode);
    }
};

TEST_F(TextOutlineCommandTest, EachGlyphContourBecomesAClosedWireOfTheCellAtThePoint)
{
    // Contours of the Mincho face's glyphs; the full-width space has none and is passed over.
    const struct {
        Panel panel;
        int wires;
    } cases[] = {
        {{"一"}, 1},
        {{"口"}, 2},
        {{"A"}, 2},
        {{"山田　家"}, 8},
        {{"口", "@ＭＳ 明朝"}, 2},
        {{"一", "@ＭＳ 明朝"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.panel.text) + " " + c.panel.face);
        const int wires = ClosedWires();
        const int shells = int(Shells().size());
        m_messages.Clear();
        Place(c.panel);
        EXPECT_EQ(responder.Pending(), 0);
        EXPECT_TRUE(Boxes().empty());
        EXPECT_EQ(ClosedWires() - wires, c.wires);
        EXPECT_EQ(int(Shells().size()) - shells, c.wires) << "nothing but the outlines";
    }
}

TEST_F(TextOutlineCommandTest, TheOutlinesFillTheCellFromThePointAlongTheDirection)
{
    Place({"口"});
    ASSERT_EQ(ClosedWires(), 2);
    double box[6] = {};
    Box(box);
    // A row of two bytes 10 wide and 20 high from its bottom left at the point; the glyph inside its cell.
    EXPECT_GT(box[0], 0.0);
    EXPECT_LT(box[3], 20.0);
    EXPECT_GT(box[3] - box[0], 12.0);
    EXPECT_GT(box[1], 0.0);
    EXPECT_LT(box[4], 20.0);
    EXPECT_GT(box[4] - box[1], 12.0);
    EXPECT_NEAR(box[2], 0.0, 1e-6);
    EXPECT_NEAR(box[5], 0.0, 1e-6);
}

TEST_F(TextOutlineCommandTest, TheAnchorMovesTheTextByItsFaceOfWriting)
{
    const struct {
        Panel panel;
        const char* move;   // the move of the outlines from the cell below the plane's origin
        const char* turn;
    } cases[] = {
        {{"口", "ＭＳ 明朝", "20", "10", false, "0", 6}, "#v{Coord[0.000000,20.000000,0]}", "#a{0.000000}"},
        {{"口", "ＭＳ 明朝", "20", "10", false, "0", 4}, "#v{Coord[-10.000000,10.000000,0]}", "#a{0.000000}"},
        {{"口", "@ＭＳ 明朝", "20", "10", false, "0", 0}, "#v{Coord[0.000000,20.000000,0]}", "#a{270.000000}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.panel.face) + " " + std::to_string(c.panel.position));
        const std::vector<std::string> sent = Place(c.panel);
        const auto placement = std::find_if(sent.begin(), sent.end(),
                                            [](const std::string& t) { return t.find("$mvshl") != std::string::npos; });
        ASSERT_NE(placement, sent.end());
        EXPECT_NE(placement->find(c.move), std::string::npos) << *placement;
        EXPECT_NE(placement->find(c.turn), std::string::npos) << *placement;
    }
}

TEST_F(TextOutlineCommandTest, ATypedAngleTurnsTheTextAboutThePoint)
{
    responder.Then(IDD_TEXT_OUTLINE, [](CDialogDriver& d) {
        d.Type(5455, "口");
        d.Type(5460, "ＭＳ 明朝");
        d.Type(5453, "20");
        d.Type(5454, "10");
        if (d.Check(5459)) d.Click(5459);
        d.Click(4307);
        d.Click(IDOK);
    });
    responder.Then(IDD_TEXT_OUTLINE, [](CDialogDriver& d) { d.Click(IDCANCEL); });
    CModelCommand& command = Run<CTextOutlineCommand>(32122);
    Click(command, 0, 0);
    TypeLength(command, 90);
    EXPECT_EQ(responder.Pending(), 0);
    ASSERT_EQ(ClosedWires(), 2);
    double box[6] = {};
    Box(box);
    // The row from the point runs up the y axis, its height to the left.
    EXPECT_GT(box[0], -20.0);
    EXPECT_LT(box[3], 0.0);
    EXPECT_GT(box[1], 0.0);
    EXPECT_LT(box[4], 20.0);
    EXPECT_GT(box[4] - box[1], 12.0);
}

TEST_F(TextOutlineCommandTest, SolidOnMakesPlatesOfTheThicknessWithTheHoles)
{
    int solids = 0;
    for (const char* thick : {"15.15", "-15.15"}) {
        SCOPED_TRACE(thick);
        m_messages.Clear();
        const std::vector<std::string> sent = Place({"口", "ＭＳ 明朝", "20", "10", true, thick});
        const auto lamina = std::find_if(sent.begin(), sent.end(),
                                         [](const std::string& t) { return t.find("$LaminaX1") != std::string::npos; });
        ASSERT_NE(lamina, sent.end());
        const bool up = thick[0] != '-';
        EXPECT_NE(lamina->find(up ? "#u{Coord[0,0,1]}" : "#u{Coord[0,0,-1]}"), std::string::npos);
        EXPECT_EQ(lamina->find("$revshl") != std::string::npos, up);
        EXPECT_NE(lamina->find("#l{15.150000}"), std::string::npos);
        EXPECT_EQ(std::count(lamina->begin(), lamina->end(), '#') - 2, 1) << "the hole is no plate of its own";
        int now = 0;
        for (const int shell : Shells()) now += rbShType(m_body, shell) == 3 ? 1 : 0;
        EXPECT_EQ(now, ++solids) << "one plate";
        EXPECT_TRUE(Boxes().empty());
        double box[6] = {};
        Box(box);
        EXPECT_NEAR(up ? box[5] : box[2], up ? 15.15 : -15.15, 1e-6) << "as thick as asked, up or down";
    }
}

TEST_F(TextOutlineCommandTest, OnAWorkPlaneStoodUpTheTextLiesInItAndIsThickAlongItsNormal)
{
    // The work plane on a front face: normal -y, x along x, so its own y runs up the model's z.
    ASSERT_TRUE(m_document->ExecuteCommand("#h{Plane[[0,0,0],[0,-1,0],[1,0,0]]} $deffrm2 $selfrm $pop;", 1, 0));
    const double front[9] = {0, 0, 0, 0, -1, 0, 1, 0, 0};
    m_view->GetViewport()->SetGridPlane(front);
    Place({"山田家之墓", "@ＭＳ 明朝", "20", "10", true, "10", 0});
    EXPECT_TRUE(Boxes().empty());
    double box[6] = {};
    ModelBox(box);
    EXPECT_NEAR(box[1], -10.0, 1e-6) << "as thick as asked, out along the plane's normal";
    EXPECT_NEAR(box[4], 0.0, 1e-6);
    // Written down the plane from the point: five characters of two bytes 10 wide, the row 20 across.
    EXPECT_LT(box[2], -60.0);
    EXPECT_LT(box[5], 1e-6);
    EXPECT_GT(box[0], -1e-6);
    EXPECT_LT(box[3], 20.0);
}

TEST_F(TextOutlineCommandTest, OnAStandingFaceVerticalWritingRunsDownItWhateverTheWorkFramesAxes)
{
    // A die whose front face lies in y = 0, and a work frame on that face whose x axis points down.
    ASSERT_TRUE(m_document->ExecuteCommand("#c{Coord[0,125,0]} #l{500} #l{250} #l{700} $Block $pop;", 1, 0));
    int front = 0;
    {
        const int mode = rbSetMcMode(1);
        int loops = 0;
        rbBLoopNumber(m_body, &loops);
        for (int loop = 1; loop <= loops && !front; ++loop) {
            double normal[3] = {};
            rbLNormal(m_body, loop, normal);
            if (!dbErrPending() && std::fabs(normal[1] + 1) < 1e-9) front = loop;
            dbErrCode = 0;
        }
        rbSetMcMode(mode);
    }
    ASSERT_NE(front, 0);
    ASSERT_TRUE(m_document->ExecuteCommand("#h{Plane[[0,0,0],[0,-1,0],[0,0,-1]]} $deffrm2 $selfrm $pop;", 1, 0));
    Answer({"山田家之墓", "@ＭＳ 明朝", "20", "10", true, "10", 0});
    responder.Then(IDD_TEXT_OUTLINE, [](CDialogDriver& d) { d.Click(IDCANCEL); });
    CModelCommand& command = Run<CTextOutlineCommand>(32122);
    Record(command).QueueElement(CElementRef(CId(kKindLoop, rbMCurrent(), m_body, front, 0), m_document));
    command.HandleEvent(m_view, kEventLButtonDown, 0, 10, 10);
    Click(command, 10, 0);
    EXPECT_EQ(responder.Pending(), 0);
    EXPECT_TRUE(Boxes().empty());
    // The die stands on y 0 to 250 and z 0 to 700: what lies in front of it or below it is the text's.
    double box[6] = {};
    ModelBox(box);
    EXPECT_NEAR(box[1], -10.0, 1e-6) << "thick along the face's normal, out of it";
    EXPECT_LT(box[2], -60.0) << "a column written down the face from the point, not a row across it";
}

// The family name cut into the die: the letters made as solids into its front face from a work plane on it, then
// the shell difference takes them out of the die, which loses exactly their volume.
TEST_F(TextOutlineCommandTest, TheNameMadeIntoTheDiesFaceIsCutOutOfIt)
{
    // The die 500 x 250 x 700 with its front face in y = 0; the work plane on that face, x along the die, y up.
    ASSERT_TRUE(m_document->ExecuteCommand("#c{Coord[0,125,0]} #l{500} #l{250} #l{700} $Block $pop;", 1, 0));
    const int die = Shells().back();
    ASSERT_TRUE(m_document->ExecuteCommand("#h{Plane[[0,0,100],[0,-1,0],[1,0,0]]} $deffrm2 $selfrm $pop;", 1, 0));
    const auto volumeOf = [this](int shell) {
        double v[4] = {};
        raShVolume(m_body, shell, 0, nullptr, v);
        return v[0];
    };
    const double whole = volumeOf(die);
    Place({"山田家之墓", "@ＭＳ 明朝", "50", "50", true, "-10", 6});
    double letters = 0;
    for (const int shell : Shells())
        if (shell != die) letters += volumeOf(shell);
    ASSERT_GT(letters, 1000.0) << "the letters are solids";

    CModelerApp* app = GetModelerApp();
    app->SetPickModeBits(2);
    CBooleanStepCommand difference(32601);
    difference.HandleEvent(m_view, kEventStart, 0, 0, 0);
    for (int operand = 0; operand < 2; ++operand) {
        CPickArgument& argument = *difference.GetArgument(operand);
        for (const int shell : Shells()) {
            if ((shell == die) != (operand == 0)) continue;
            CElementRef pick(CId(5, rbMCurrent(), m_body, shell, 0), m_document);
            pick.m_nPickType = argument.GetPickType();
            argument.AddPick(pick);
        }
        argument.SetInputState(kInputClicked);
        difference.NextStep(kEventLButtonUp);
    }
    app->SetPickModeBits(1);
    EXPECT_FALSE(difference.HasFailed());
    const std::vector<int> left = Shells();
    ASSERT_EQ(left.size(), 1u) << "the letters went into the die";
    // All of each letter lay inside the die: what it lost is their whole volume.
    EXPECT_NEAR(volumeOf(left.front()), whole - letters, letters * 1e-4);
}

TEST_F(TextOutlineCommandTest, ARefusedTextIsToldAndTheModelGoesBackToItsMark)
{
    Place({"口"});
    const int edges = rbBEdgeNumber(m_body);
    const std::size_t shells = Shells().size();
    m_messages.Clear();
    // Every text of the execution refused by the kernel.
    Place({"一"}, "#K{7} $noSuchWord");
    const std::vector<RecordedMessage> boxes = Boxes();
    // The document reports the interpreter's refusals first; the command's own message ends the run.
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().text, CString("作図できなかった文字があります"));
    EXPECT_GE(Beeps(), 1u);
    EXPECT_EQ(rbBEdgeNumber(m_body), edges);
    EXPECT_EQ(Shells().size(), shells);
}

TEST_F(TextOutlineCommandTest, ThePanelRefusesAnEmptyTextACellOfNoSizeAndSolidOfNoThickness)
{
    const struct {
        const char* field;
        int id;
        const char* typed;
        bool ok;
    } cases[] = {
        {"one space", 5455, " ", true},    {"empty text", 5455, "", false},  {"height 10000", 5453, "10000", true},
        {"height 10000.1", 5453, "10000.1", false}, {"negative width", 5454, "-1", false},
        {"width 0", 5454, "0", false},     {"no number", 5453, "abc", false}, {"thickness 0", 5457, "0", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        bool ok = false;
        responder.Then(IDD_TEXT_OUTLINE, [&](CDialogDriver& d) {
            if (!d.Check(5459)) d.Click(5459);
            d.Type(c.id, c.typed);
            ok = d.IsEnabled(IDOK);
            d.Click(IDCANCEL);
        });
        CCommandManager::Execute(32122);
        EXPECT_EQ(responder.Pending(), 0);
        EXPECT_EQ(ok, c.ok);
        EXPECT_EQ(CCommandManager::GetCommand(0), nullptr) << "Cancel ends the command";
    }

    bool thickEnabled = true, okWithoutSolid = false, ninthAlone = false;
    responder.Then(IDD_TEXT_OUTLINE, [&](CDialogDriver& d) {
        if (!d.Check(5459)) d.Click(5459);
        d.Type(5457, "0");
        d.Click(5459);
        thickEnabled = d.IsEnabled(5457);
        okWithoutSolid = d.IsEnabled(IDOK);
        d.Click(4309);
        ninthAlone = d.Check(4309) == BST_CHECKED;
        for (int id = 4301; id < 4309; ++id) ninthAlone = ninthAlone && d.Check(id) == BST_UNCHECKED;
        d.Click(IDOK);
    });
    CModelCommand& command = Run<CTextOutlineCommand>(32122);
    EXPECT_FALSE(thickEnabled);
    EXPECT_TRUE(okWithoutSolid);
    EXPECT_TRUE(ninthAlone);
    EXPECT_EQ(dynamic_cast<CTextOutlineCommand&>(command).m_nPosition, 8);
    command.HandleEvent(m_view, kEventCancel, 0, 0, 0);
}

}  // namespace
