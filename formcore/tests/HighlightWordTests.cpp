/*
 * Puts a recording function in the kit's dr_Draw hook, runs the highlight and redraw words and
 * compares the draw calls they make with the expected ones. The hook is a plain function pointer,
 * so the recorder keeps its record and its prepared answer in globals, and the fixture clears both
 * before each test. A case empties the record, sends its text and compares the whole list, so the
 * order of the calls and any extra call count too.
 */
#include "CustomWordSession.h"

namespace {

struct DrawCall {
    int type = 0;
    int number = 0;
    int sub = 0;
    std::optional<std::vector<int>> attr;  // none: a normal redraw
    int mode = -1;                         // the kit's coordinate mode during the call

    // The mode takes part in the comparison, so each expected list also checks that the kit stood
    // in mode 1 while the hook ran.
    bool operator==(const DrawCall&) const = default;
};

std::vector<DrawCall> g_calls;
int g_hookAnswer = 0;
// SetUp does not reset this one: it is read only while g_hookAnswer is nonzero.
int g_hookError = 0;  // left in the error word by the hook when it answers nonzero

int RecordDraw(int type, int number, int sub, const int* attr)
{
    DrawCall call{type, number, sub, std::nullopt, rbGetMcMode()};
    // Exactly three values are read. A null attr stays nullopt, which equals no list, so a redraw
    // can never pass for a highlight.
    if (attr)
        call.attr = std::vector<int>(attr, attr + 3);
    g_calls.push_back(call);
    // Plays a failing display: the error word is touched only together with a nonzero answer.
    if (g_hookAnswer != 0)
        dbErrCode = g_hookError;
    return g_hookAnswer;
}

const std::vector<int> kHighlight = {12, -1, -1};

// The call expected for a highlighted element. Mode 1 differs from the 0 the fixture sets, so the
// word has to switch the mode for the call, and Send checks that it switches back.
DrawCall Highlighted(int type, int number, int sub)
{
    return {type, number, sub, kHighlight, 1};
}

DrawCall Redrawn(int type, int number, int sub)
{
    return {type, number, sub, std::nullopt, 1};
}

// A body with two blocks and a free work frame; the kit's mode is 0 and dr_Draw records.
class HighlightWordTest : public CustomWordSession {
protected:
    void SetUp() override
    {
        CustomWordSession::SetUp();
        m_body = BodyOnFrame();
        // The blocks are 10 wide and placed 30 apart, so they do not touch and the body keeps two
        // shells; SecondBlock relies on that.
        ASSERT_EQ(Run("#c{Coord[0,0,0]} #l{10} #l{10} #l{10} $Block $pop;").status, 0);
        ASSERT_EQ(Run("#c{Coord[30,0,0]} #l{10} #l{10} #l{10} $Block $pop;").status, 0);
        ASSERT_EQ(Run("#h{Plane[[0,0,50],[0,0,1],[1,0,0]]} $deffrm1 $pop;").status, 0);
        // The frame just defined carries the highest frame number of the model.
        m_frame = rbMFrameNumber(rbMCurrent());
        m_savedHook = dr_Draw;
        // Installed after the blocks and the frame are made, so the record holds nothing from
        // building them.
        dr_Draw = RecordDraw;
        rbSetMcMode(0);
        g_calls.clear();
        g_hookAnswer = 0;
    }

    void TearDown() override
    {
        // The saved hook goes back before the base class tears down, so the recorder does not
        // outlast the test, even where the test set the hook to null.
        dr_Draw = m_savedHook;
        CustomWordSession::TearDown();
    }

    // Hides the base class's Id and fills in the body, so a case names just the element. Frames
    // belong to no body here, and their literals are written out by hand.
    std::string Id(const char* letter, const char* name, int entity) const
    {
        return CustomWordSession::Id(letter, name, {m_body, entity});
    }

    // Sends the text and expects it done, with the kit's mode given back.
    void Send(const std::string& text)
    {
        const ioCiStat status = Run(text.c_str());
        EXPECT_EQ(status.status, 0) << text << " code " << status.code;
        EXPECT_EQ(rbGetMcMode(), 0) << text;
    }

    // The edges, then the loops, of the body's second block.
    std::vector<int> SecondBlock(bool loops) const
    {
        // The kit hands out its lists as arrays that the caller frees with db_Free; the numbers
        // are copied out first. The count is reused: the second call overwrites the number of
        // shells with the number of edges or loops.
        int count = 0;
        int* shells = rbBShell(m_body, &count);
        const int shell = shells[1];
        db_Free(shells);
        int* entities = loops ? rbShLoop(m_body, shell, &count) : rbShEdge(m_body, shell, &count);
        std::vector<int> out(entities, entities + count);
        db_Free(entities);
        return out;
    }

    int m_body = 0;
    int m_frame = 0;
    int (*m_savedHook)(int, int, int, const int*) = nullptr;
};

}  // namespace

TEST_F(HighlightWordTest, HighlightWordsAskForColour12WithTheElementsOwnStyle)
{
    // The first number of a call tells the kind: 5 edge, 4 loop, 6 vertex, 2 frame. A frame passes
    // its own number in the body's place and 0 as the element. The vertices are given as 4, 1 to
    // show that the list's order is kept, and an empty list draws nothing.
    const int b = m_body;
    struct Case {
        std::string text;
        std::vector<DrawCall> expected;
    } cases[] = {
        {"[ " + Id("E", "EID", 1) + " " + Id("E", "EID", 3) + " ] $DispEdge+;",
         {Highlighted(5, b, 1), Highlighted(5, b, 3)}},
        {"[ " + Id("L", "LID", 2) + " ] $DispLoop+;", {Highlighted(4, b, 2)}},
        {"[ " + Id("V", "VID", 4) + " " + Id("V", "VID", 1) + " ] $DispVtx+;",
         {Highlighted(6, b, 4), Highlighted(6, b, 1)}},
        {"[ #F{FID[" + std::to_string(m_frame) + "]} ] $DispFrm+;", {Highlighted(2, m_frame, 0)}},
        {"[ ] $DispEdge+;", {}},
        {"[ ] $DispFrm+;", {}},
    };
    for (const Case& c : cases) {
        g_calls.clear();
        Send(c.text);
        EXPECT_EQ(g_calls, c.expected) << c.text;
    }
}

TEST_F(HighlightWordTest, RemoveWordsRedrawOnlyWhatIsStillThere)
{
    // The numbers must be read while the block still exists; after $delshl its shell can no longer
    // be asked for them.
    const std::vector<int> edges = SecondBlock(false), loops = SecondBlock(true);
    int count = 0;
    int* shells = rbBShell(m_body, &count);
    const std::string secondBlock = "#S{SH[" + std::to_string(m_body) + "," + std::to_string(shells[1]) + "]}";
    db_Free(shells);
    Send("[ " + secondBlock + " ] #m{0} $delshl;");
    // Status 1 means a live element. Without this check the redraw cases could pass although
    // nothing had been deleted.
    ASSERT_NE(rbEStatus(m_body, edges[0]), 1);
    Send("#h{Plane[[0,0,60],[0,0,1],[1,0,0]]} $deffrm1 $delfrm;");
    // The highest frame number still counts the deleted frame, so it names the frame that has just
    // gone.
    const int goneFrame = rbMFrameNumber(rbMCurrent());
    ASSERT_NE(rbFInStatus(goneFrame), 1);

    const std::string liveAndGone = "[ " + Id("E", "EID", 1) + " " + Id("E", "EID", edges[0]) + " ]";
    const int b = m_body;
    struct Case {
        std::string text;
        std::vector<DrawCall> expected;
    } cases[] = {
        {liveAndGone + " $EdDspDel+;", {Redrawn(5, b, 1)}},
        // Highlighting does not look: the display decides what it can draw.
        {liveAndGone + " $DispEdge+;", {Highlighted(5, b, 1), Highlighted(5, b, edges[0])}},
        {"[ " + Id("L", "LID", loops[0]) + " " + Id("L", "LID", 1) + " ] $LpDspDel+;", {Redrawn(4, b, 1)}},
        {"[ " + Id("V", "VID", 2) + " ] $VtxDspDel+;", {Redrawn(6, b, 2)}},
        {"[ #F{FID[" + std::to_string(goneFrame) + "]} #F{FID[" + std::to_string(m_frame) + "]} ] $FrmDspDel+;",
         {Redrawn(2, m_frame, 0)}},
        {"[ ] $LpDspDel+;", {}},
    };
    for (const Case& c : cases) {
        g_calls.clear();
        Send(c.text);
        EXPECT_EQ(g_calls, c.expected) << c.text;
    }
}

TEST_F(HighlightWordTest, SeamsAndPointsGoToTheirOwnDrawingKinds)
{
    // Guide seams and points are listed unchecked, so numbers without an element still reach the hook.
    const int b = m_body;
    // Seams draw as kind 8 and points as kind 9. The same missing numbers reach the hook when
    // highlighted but not when redrawn, because the redraw words first look whether the element is
    // there.
    struct Case {
        std::string text;
        std::vector<DrawCall> expected;
    } cases[] = {
        {"[ " + Id("G", "SID", 2) + " ] $DispSeam+;", {Highlighted(8, b, 2)}},
        {"[ " + Id("P", "PID", 3) + " ] $DispPnt+;", {Highlighted(9, b, 3)}},
        {"[ " + Id("G", "SID", 2) + " ] $SmDspDel+;", {}},
        {"[ " + Id("P", "PID", 3) + " ] $PntDspDel+;", {}},
    };
    for (const Case& c : cases) {
        g_calls.clear();
        Send(c.text);
        EXPECT_EQ(g_calls, c.expected) << c.text;
    }
}

TEST_F(HighlightWordTest, AFailedRedrawLeavesNoErrorAndAMissingHookIsSkipped)
{
    g_hookAnswer = 1;
    // The value has to be nonzero, or the check that dbErrCode ends at 0 would prove nothing.
    g_hookError = (2015 << 10) | (1 << 2) | 2;
    Send("[ " + Id("E", "EID", 1) + " " + Id("E", "EID", 2) + " ] $EdDspDel+;");
    // Two calls: the failure on the first edge does not stop the redraw of the second.
    EXPECT_EQ(g_calls.size(), 2u);
    EXPECT_EQ(dbErrCode, 0);

    dr_Draw = nullptr;
    Send("[ " + Id("E", "EID", 1) + " ] $DispEdge+;");
    Send("[ " + Id("E", "EID", 1) + " ] $EdDspDel+;");
    Send("[ #F{FID[" + std::to_string(m_frame) + "]} ] $DispFrm+;");
    // The record was not emptied, so it still holds the two calls from above and the words run
    // without a hook added none.
    EXPECT_EQ(g_calls.size(), 2u);
}
