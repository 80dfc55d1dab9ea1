/*
 * Runs the words that sort faces by a solid's inside and outside, test points and glue open
 * sheets, and checks them on small blocks whose answers follow from their coordinates. Most tests
 * build a solid in one body and the probe faces in another, send a word through the interpreter,
 * and let a helper word registered in SetUp copy the resulting list from the stack into globals.
 * The fixture resets those globals before each such run and then compares the list, order
 * included. A second fixture builds open boxes on the same helpers for the gluing tests.
 */
#include "CustomWordSession.h"
#include "MessageService.h"
#include "WordFamilies.h"

#include <cmath>
#include <map>

namespace {

// "$IxTake <loop*+>" keeps the loop list a word left on the stack.
std::vector<int> g_taken;
// Stays at -1 until the helper word has run, so an empty list (0) can be told from no list at all.
int g_takenCount = -1;

// Copies the entity numbers out during the call, so a test compares plain integers and never
// touches the interpreter's argument records afterwards.
int TakeLoops(int, void* args)
{
    const auto& record = static_cast<const ArgRecord*>(args)[0];
    g_taken.clear();
    g_takenCount = record.count;
    // A list argument's value is an array of count pointers to element ids, not an array of the
    // ids themselves.
    for (int i = 0; i < record.count; ++i)
        g_taken.push_back(static_cast<const dbElemId*>(static_cast<void**>(record.value)[i])->entity);
    return 0;
}

class InclusionWordTest : public CustomWordSession {
protected:
    void SetUp() override
    {
        CustomWordSession::SetUp();
        ioDefineCommand("$IxTake <loop*+>", TakeLoops);
    }

    // ASSERT_EQ leaves only this helper: after a failed text the failure is recorded, but the
    // calling test goes on with its next line.
    void Send(const std::string& text)
    {
        const ioCiStat status = Run(text.c_str());
        ASSERT_EQ(status.status, 0) << text << " code " << status.code;
    }

    // A block of the current body, its bottom centred at the point; its shell number.
    int Block(double x, double y, double z, double size)
    {
        // One size serves all three sides, so size 2 at (0,0,4) spans x and y -1..1 and z 4..6.
        const std::string s = std::to_string(size);
        Send(Coord(x, y, z) + " #l{" + s + "} #l{" + s + "} #l{" + s + "} $Block $pop;");
        // The shell just made is taken to be the last one listed, so this must be read before
        // anything else is added to the current body.
        return Shells(rbBCurrent()).back();
    }

    // The shell holding the loop, 0 when none does.
    static int ShellOf(int body, int loop)
    {
        for (const int shell : Shells(body))
            for (const int l : Loops(body, shell))
                if (l == loop)
                    return shell;
        return 0;
    }

    static std::string LoopList(int body, const std::vector<int>& loops)
    {
        std::string text = "[";
        for (const int loop : loops)
            text += " " + LoopId(body, loop);
        return text + " ]";
    }

    // The loops the text's word returned; -1 in g_takenCount when it returned none.
    std::vector<int> Returned(const std::string& text)
    {
        // Cleared before the run, so that a word leaving nothing cannot pass on the list of an
        // earlier call.
        g_taken.clear();
        g_takenCount = -1;
        Send(text + " $IxTake;");
        EXPECT_GE(g_takenCount, 0) << text << " left no loop list";
        return g_taken;
    }

    // Takes the first list by value and extends that copy; the order a then b matters because the
    // results are compared element by element.
    static std::vector<int> Joined(std::vector<int> a, const std::vector<int>& b)
    {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }
};

}  // namespace

TEST_F(InclusionWordTest, FacesAreSelectedBySideOfTheSolid)
{
    const int solidBody = BodyOnFrame();
    // The solid spans x and y -5..5 and z 0..10. The first probe lies wholly within it, the second
    // spans x 19..21, and the third stands on the top from z 10 to 12.
    const int solid = Block(0, 0, 0, 10);
    const int body = BodyOnFrame();
    const std::vector<int> inner = Loops(body, Block(0, 0, 4, 2));
    const std::vector<int> outer = Loops(body, Block(20, 0, 0, 2));
    // A block sitting on the solid's top: its bottom face lies on the solid's boundary, neither in nor out.
    const std::vector<int> onTop = Loops(body, Block(0, 0, 10, 2));
    std::vector<int> onTopAbove = onTop;
    // Drops the bottom face from the expectation. An upright block's normals have z of -1, 0 or 1,
    // so -0.5 parts the bottom from the other five faces with room for rounding.
    std::erase_if(onTopAbove, [&](int loop) {
        double n[3];
        rbLNormal(body, loop, n);
        return n[2] < -0.5;
    });
    const std::vector<int> all = Joined(Joined(inner, outer), onTop);
    const std::string list = LoopList(body, all);
    const std::string shell = ShellId(solidBody, solid);
    const std::string bodyId = "#B{BID[" + std::to_string(solidBody) + "]}";
    // Both words get the same list, one with the solid's shell and the other with its body. Mode 0
    // keeps the faces inside and mode 1 those outside, in the order they were given.
    struct Case {
        std::string text;
        std::vector<int> expected;
    } cases[] = {
        {shell + " " + list + " #m{0} $InOutShLp", inner},
        {shell + " " + list + " #m{1} $InOutShLp", Joined(outer, onTopAbove)},
        {bodyId + " " + list + " #m{0} $InOutBdLp", inner},
        {bodyId + " " + list + " #m{1} $InOutBdLp", Joined(outer, onTopAbove)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Returned(c.text), c.expected) << c.text;
    EXPECT_EQ(dbErrCode, 0);
}

// The solid spans -20..20 in x and y, so a tube of radius 10 standing in it has both end rings
// inside. Only the sampling can therefore make the two cases differ.
TEST_F(InclusionWordTest, AFaceWhoseSampleGridMissesItIsNeverKept)
{
    const int solidBody = BodyOnFrame();
    const std::string shell = ShellId(solidBody, Block(0, 0, 0, 40));
    const int body = BodyOnFrame();
    struct Case {
        const char* innerRadius;
        bool endsKept;
    } cases[] = {
        {"5", true},
        // A thin ring: the grid over its square box never lands between radius 9.95 and 10.
        {"9.95", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.innerRadius);
        Send(Coord(0, 0, 10) + " #r{10} #r{" + c.innerRadius + "} #l{5} #j{4} $Tube $pop;");
        std::vector<int> ends;
        // Both cases add their tube to the same body, so the last shell is the one belonging to
        // this radius.
        for (const int loop : Loops(body, Shells(body).back())) {
            double n[3];
            rbLNormal(body, loop, n);
            // The end rings face along z and the round sides do not, so the normal picks the ends;
            // the count asserted below guards the choice.
            if (rbLGCType(body, loop) != 1 && std::fabs(n[2]) > 0.5)
                ends.push_back(loop);
        }
        ASSERT_EQ(ends.size(), 2u);
        EXPECT_EQ(Returned(shell + " " + LoopList(body, ends) + " #m{0} $InOutShLp"),
                  c.endsKept ? ends : std::vector<int>{});
        // A ring without a sample point is not taken for an outside face either: both modes leave
        // an empty list, which is still a list.
        EXPECT_EQ(Returned(shell + " " + LoopList(body, ends) + " #m{1} $InOutShLp"), std::vector<int>{});
    }
}

// Calls the callbacks directly with hand-made records, which allows first arguments of a kind the
// word does not take. Each call must return 0 and leave no error code behind.
TEST_F(InclusionWordTest, ModeOutsideTheRangeOrAnotherKindGivesNoResultAtAll)
{
    const int solidBody = BodyOnFrame();
    const int solid = Block(0, 0, 0, 10);
    int loop = Loops(solidBody, solid).front();
    // The first field is the kind of element: 3 goes with a loop, 35 with a shell and 2 with a
    // body, whose entity number is then 0.
    dbElemId loopId{3, rbMCurrent(), solidBody, loop, 0};
    void* items[] = {&loopId};
    auto callback = [](const char* word) {
        for (const WordCallback& entry : InclusionWordCallbacks())
            if (std::strcmp(entry.word, word) == 0)
                return entry.callback;
        // The cast gives this return the same type as the one in the loop; a bare nullptr would
        // break the lambda's return type deduction.
        return static_cast<int (*)(int, void*)>(nullptr);
    };
    // The first two cases have the right kind but mode 2, the next two swap body and shell between
    // the words, and the last names a number 3 above the body's loop count.
    struct Case {
        const char* word;
        dbElemId first;
        int mode;
    } cases[] = {
        {"$InOutShLp", {35, rbMCurrent(), solidBody, solid, 0}, 2},
        {"$InOutBdLp", {2, rbMCurrent(), solidBody, 0, 0}, 2},
        {"$InOutShLp", {2, rbMCurrent(), solidBody, 0, 0}, 0},
        {"$InOutBdLp", {35, rbMCurrent(), solidBody, solid, 0}, 0},
        {"$InOutShLp", {35, rbMCurrent(), solidBody, rbBLoopNumber(solidBody) + 3, 0}, 0},
    };
    for (const Case& c : cases) {
        // Copied to locals because the records hold pointers to non-const data and the case is
        // const.
        dbElemId first = c.first;
        int mode = c.mode;
        ArgRecord records[3] = {{0x4000, 1, &first, 0, 0}, {0x80C3, 1, items, 0, 0}, {0x4001, 1, &mode, 0, 0}};
        auto* word = callback(c.word);
        ASSERT_NE(word, nullptr);
        EXPECT_EQ(word(3, records), 0) << c.word << " mode " << c.mode;
        EXPECT_EQ(dbErrCode, 0);
    }
}

// Shell b spans x -20..20 and encloses a, which spans x -5..5. The probes at x 0, 14 and 50 are
// therefore in both, in b alone and in neither.
TEST_F(InclusionWordTest, FacesOutsideTheFirstShellAndInsideTheSecond)
{
    const int shellsBody = BodyOnFrame();
    const int a = Block(0, 0, 0, 10);
    Send(Coord(0, 0, 0) + " #l{40} #l{10} #l{10} $Block $pop;");
    // The helper makes cubes only, so this 40 x 10 x 10 block is sent by hand and its shell read
    // the same way.
    const int b = Shells(shellsBody).back();
    const int body = BodyOnFrame();
    const std::vector<int> inBoth = Loops(body, Block(0, 0, 4, 2));
    const std::vector<int> onlyInB = Loops(body, Block(14, 0, 4, 2));
    const std::vector<int> inNeither = Loops(body, Block(50, 0, 4, 2));
    const std::string list = LoopList(body, Joined(Joined(inBoth, onlyInB), inNeither));
    EXPECT_EQ(Returned(ShellId(shellsBody, a) + " " + ShellId(shellsBody, b) + " " + list + " $InShlLp"), onlyInB);
    // With the shells swapped the word looks for faces outside b yet inside a, and there are none
    // because a lies within b.
    EXPECT_EQ(Returned(ShellId(shellsBody, b) + " " + ShellId(shellsBody, a) + " " + list + " $InShlLp"),
              std::vector<int>{});
}

TEST_F(InclusionWordTest, PointTestsLeaveTheirOutcomeInTheStatus)
{
    const int body = BodyOnFrame();
    const int shell = Block(0, 0, 0, 10);
    const std::string bodyId = "#B{BID[" + std::to_string(body) + "]}";
    // A point outside is an ordinary outcome, not a failure: (30,0,5), 25 beyond the side at x 5,
    // must give status 0 just as (0,0,5) does.
    for (const std::string& point : {Coord(0, 0, 5), Coord(30, 0, 5)}) {
        Send(bodyId + " " + point + " $ChkInclusion1;");
        Send(ShellId(body, shell) + " " + point + " $ChkInclusion2;");
    }
    // A body with no solid left: the kit's test fails and the word with it.
    const int sheetBody = BodyOnFrame();
    const int sheet = Block(0, 0, 0, 10);
    moDelBody(sheetBody, Loops(sheetBody, sheet).front());
    const ioCiStat status = Run(("#B{BID[" + std::to_string(sheetBody) + "]} " + Coord(0, 0, 5) +
                                 " $ChkInclusion1;").c_str());
    EXPECT_EQ(status.status, 2);
    // The error number sits in bits 10 to 21 of the status code, hence the shift and the 12-bit
    // mask.
    EXPECT_EQ((status.code >> 10) & 0xFFF, 2005);
    // Empties the interpreter's stack after the failed word.
    Run(";!");
}

namespace {

// Sheets of one body for the gluing: each a block with one face taken out, named by its NG loop.
//   a: 10-cube on z 0..10, top open          b, c: 10-cubes on z 10..20 at the same place, bottom open
//   f: like b but 30 along x (a's twin far away)   e: 6-cube at x 60, top open (another perimeter)
class GlueTest : public InclusionWordTest {
protected:
    struct Sheets {
        int body = 0;
        std::map<char, int> ng;     // NG loop by sheet
        std::map<char, int> face;   // a face that stays, by sheet
    };

    // Makes the five sheets in a new body and remembers loop numbers rather than shell numbers,
    // because gluing merges shells. Tests find a sheet's present shell through its remaining face.
    Sheets Build()
    {
        Sheets s;
        s.body = BodyOnFrame();
        struct Make {
            char name;
            double x, z, size;
            double openZ;  // normal z of the face taken out
        } makes[] = {{'a', 0, 0, 10, 1}, {'b', 0, 10, 10, -1}, {'c', 0, 10, 10, -1}, {'f', 30, 10, 10, -1},
                     {'e', 60, 0, 6, 1}};
        for (const Make& m : makes) {
            const int shell = Block(m.x, 0, m.z, m.size);
            int open = 0;
            for (const int loop : Loops(s.body, shell)) {
                double n[3];
                rbLNormal(s.body, loop, n);
                // For a, openZ is 1: the top (normal z 1) is taken out and the bottom (-1 + 1 = 0)
                // becomes the face that stays. For b the two change places.
                if (std::fabs(n[2] - m.openZ) < 1e-9)
                    open = loop;
                else if (std::fabs(n[2] + m.openZ) < 1e-9)
                    s.face[m.name] = loop;
            }
            moDelBody(s.body, open);
            EXPECT_EQ(dbErrCode, 0);
            // The shell is looked up again through the staying face, so nothing depends on the
            // deletion keeping the number Block returned.
            for (const int loop : Loops(s.body, ShellOf(s.body, s.face[m.name])))
                if (rbLNGType(s.body, loop) == 1)
                    s.ng[m.name] = loop;
        }
        return s;
    }

    // Hides the session's function of the same name, which tests of this fixture must therefore
    // qualify with InclusionWordTest.
    static std::string Shells(const Sheets& s, const std::string& names)
    {
        std::string text = "[";
        for (const char name : names)
            text += " " + ShellId(s.body, ShellOf(s.body, s.face.at(name)));
        return text + " ]";
    }

    static std::string NGLoops(const Sheets& s, const std::string& names)
    {
        std::vector<int> loops;
        for (const char name : names)
            loops.push_back(s.ng.at(name));
        return LoopList(s.body, loops);
    }

    CMessageRecorder m_messages;
};

}  // namespace

// The outlines of a, b, c and f are 40 long and that of e is 24, so e finds no partner and must
// stay open in every case.
TEST_F(GlueTest, EachListedLoopTakesTheFirstFacingLoopThatGlues)
{
    struct Case {
        std::string shells;  // in the order given to the word
        char glued;          // the sheet a is glued to
        std::string open;    // sheets whose NG loop stays
    } cases[] = {
        {"cb", 'c', "be"},
        {"bc", 'b', "ce"},
        // f faces a with the same perimeter but elsewhere: its gluing fails and b is next.
        {"fb", 'b', "fe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shells);
        // Built anew for each case, since gluing uses up the loops of the sheets it joins.
        const Sheets s = Build();
        Send(NGLoops(s, "ae") + " " + Shells(s, c.shells) + " $GlueNG;");
        EXPECT_EQ(dbErrCode, 0);
        EXPECT_TRUE(m_messages.Texts().empty());
        EXPECT_NE(rbLStatus(s.body, s.ng.at('a')), 1);
        EXPECT_NE(rbLStatus(s.body, s.ng.at(c.glued)), 1);
        for (const char name : c.open)
            EXPECT_EQ(rbLStatus(s.body, s.ng.at(name)), 1) << name;
        const int glued = ShellOf(s.body, s.face.at('a'));
        EXPECT_EQ(glued, ShellOf(s.body, s.face.at(c.glued)));
        EXPECT_EQ(rbShType(s.body, glued), 3) << "the two open boxes close into one solid";
    }
}

TEST_F(GlueTest, ACountMismatchShowsTheMessageAndGluesNothing)
{
    const Sheets s = Build();
    // Three loops against two shells is the mismatch. The shells are noted first, so that the
    // comparison after the message shows the body unchanged.
    const std::vector<int> shellsBefore = InclusionWordTest::Shells(s.body);
    Send(NGLoops(s, "aef") + " " + Shells(s, "bc") + " $GlueNG;");
    ASSERT_EQ(m_messages.Texts().size(), 1u);
    EXPECT_EQ(m_messages.Texts()[0],
              std::string("ＮＧループの数が一致しません。\n分割面と形状が正しく干渉していない可能性があります。"));
    EXPECT_EQ(m_messages.Messages()[0].type, MB_OK);
    EXPECT_EQ(InclusionWordTest::Shells(s.body), shellsBefore);
    for (const auto& [name, loop] : s.ng)
        EXPECT_EQ(rbLStatus(s.body, loop), 1) << name;
}
