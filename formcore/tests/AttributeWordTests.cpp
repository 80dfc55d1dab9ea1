/*
 * Runs the attribute words as interpreter text on small block bodies and reads back what they
 * stored. The first tests cover flags, names, layers and materials, above all how a shell or body
 * word spreads to loops while passing inner loops by. SiteWordTest then places two shells and
 * checks that a new site size scales placements and outline by new size over stored size. One test
 * calls callbacks directly and another writes an attribute with atSet, to reach states the words
 * themselves refuse.
 */
#include "CustomWordSession.h"
#include "ElementAttributes.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

using AttributeWordTest = CustomWordSession;

// The count is in copies, not bytes: 85 copies of a character that takes three bytes in UTF-8 give
// 255 bytes.
std::string Repeat(const std::string& piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

}  // namespace

TEST_F(AttributeWordTest, DisplayAndLockFlagsReadBackOnEachKind)
{
    const int body = BlockBody();
    const int frame = rbBFirstFrame(body);
    const int face = Shells(body).front();
    // The last three numbers form the address for reading back: a frame or body goes by its own
    // number with entity 0, while a loop, edge or vertex goes by its body's number plus its own.
    struct Case {
        std::string element;
        const char* word;
        int number, entity, kind;
    } cases[] = {
        {Id("F", "FID", {frame}), "$SetFDisp+", frame, 0, kFrameElement},
        {BodyId(body), "$SetBDisp+", body, 0, kBodyElement},
        {LoopId(body, face), "$SetLDisp+", body, face, kLoopElement},
        {Id("E", "EID", {body, 1}), "$SetEDisp+", body, 1, kEdgeElement},
        {Id("V", "VID", {body, 1}), "$SetVDisp+", body, 1, kVertexElement},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        // The two flags get opposite values in both rounds, so a word that swapped them or wrote
        // one value to both would fail.
        for (auto [display, lock] : {std::pair{1, 0}, std::pair{0, 1}}) {
            Do(c.element + " #m{" + std::to_string(display) + "} #m{" + std::to_string(lock) + "} " + c.word + ";");
            EXPECT_EQ(ReadFlag(c.number, c.entity, c.kind, "DISP"), display);
            EXPECT_EQ(ReadFlag(c.number, c.entity, c.kind, "LOCK"), lock);
        }
    }
}

TEST_F(AttributeWordTest, ShellFlagsGoToTheShellsLoopsButNotToInnerLoops)
{
    const int body = BlockWithHole();
    const int shell = Shells(body).front();
    Do(ShellId(body, shell) + " #m{1} #m{1} $SetSDisp+;");
    int inner = 0;
    for (int loop : Loops(body, shell)) {
        SCOPED_TRACE(loop);
        // An empty optional means that no attribute is stored, which differs from a stored 0.
        const std::optional<int> expected = IsInner(body, loop) ? std::nullopt : std::optional<int>(1);
        inner += IsInner(body, loop);
        EXPECT_EQ(ReadFlag(body, loop, kLoopElement, "SHDISP"), expected);
        EXPECT_EQ(ReadFlag(body, loop, kLoopElement, "SHLOCK"), expected);
        // The shell word writes its own pair of attributes and must leave the loop's DISP unset.
        EXPECT_EQ(ReadFlag(body, loop, kLoopElement, "DISP"), std::nullopt);
    }
    EXPECT_EQ(inner, 2) << "the hole leaves an inner loop in the top and the bottom face";
}

TEST_F(AttributeWordTest, DeadAndInnerElementsAreLeftAloneWithoutError)
{
    const int body = BlockWithHole();
    int inner = 0;
    for (int loop : Loops(body, Shells(body).front()))
        if (IsInner(body, loop)) inner = loop;
    // Loop numbers start above 0, so 0 here means that no inner loop was found and the checks
    // below would have nothing to test.
    ASSERT_GT(inner, 0);
    Do(LoopId(body, inner) + " #m{1} #m{1} $SetLDisp+;");
    Do(LoopId(body, inner) + " #U{\"穴\"} $SetLName;");
    Do(LoopId(body, inner) + " #K{4} $SetLLayer;");
    EXPECT_EQ(ReadFlag(body, inner, kLoopElement, "DISP"), std::nullopt);
    EXPECT_EQ(ReadText(body, inner, kLoopElement, "LPNAME"), std::nullopt);
    EXPECT_EQ(ReadInt(body, inner, kLoopElement, "LAYER"), std::nullopt);

    // The interpreter refuses dead elements; a callback given one anyway writes nothing and raises nothing.
    const int deadLoop = rbBLoopNumber(body) + 5;
    // The loop and edge numbers lie 5 past what the body reports and the dead body's number 7 past
    // the live one, so that the records point at nothing alive.
    dbElemId loop{kLoopElement, 1, body, deadLoop, 0}, shell{kShellElement, 1, body, deadLoop, 0};
    dbElemId edge{kEdgeElement, 1, body, rbBEdgeNumber(body) + 5, 0}, dead{kBodyElement, 1, body + 7, 0, 0};
    int mode = 1;
    char name[] = "x";
    // Cleared first, so that the check after the calls sees errors from these callbacks alone.
    dbErrCode = 0;
    EXPECT_EQ(CallWord("$SetLDisp+", {Record(&loop), Record(&mode), Record(&mode)}), 0);
    EXPECT_EQ(CallWord("$SetEName", {Record(&edge), Record(name)}), 0);
    EXPECT_EQ(CallWord("$SetBLayer", {Record(&dead), Record(&mode)}), 0);
    EXPECT_EQ(CallWord("$SetMat1", {Record(&dead), Record(&mode)}), 0);
    EXPECT_EQ(CallWord("$SetMat2", {Record(&shell), Record(&mode)}), 0);
    EXPECT_EQ(dbErrCode, 0);
    // The shell record named a dead loop in a live body, so the body's real loops are checked for
    // a material written by mistake.
    for (int l : Loops(body, Shells(body).front())) EXPECT_EQ(ReadInt(body, l, kLoopElement, "MAT"), std::nullopt);
}

TEST_F(AttributeWordTest, NamesReadBackOnEachKind)
{
    const int body = BlockBody();
    const int frame = rbBFirstFrame(body);
    const int face = Shells(body).front();
    // The model row differs from the others: the text calls it MID[1], but its name is read back
    // with number 0 and entity 0.
    struct Case {
        std::string element;
        const char* word;
        int number, entity, kind;
        const char* attribute;
    } cases[] = {
        {Id("M", "MID", {1}), "$SetMName", 0, 0, kModelElement, "MDNAME"},
        {Id("F", "FID", {frame}), "$SetFName", frame, 0, kFrameElement, "FRNAME"},
        {BodyId(body), "$SetBName", body, 0, kBodyElement, "BDNAME"},
        {LoopId(body, face), "$SetLName", body, face, kLoopElement, "LPNAME"},
        {Id("E", "EID", {body, 2}), "$SetEName", body, 2, kEdgeElement, "EDNAME"},
        {Id("V", "VID", {body, 3}), "$SetVName", body, 3, kVertexElement, "VTNAME"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        Do(c.element + " #U{\"和型 墓石\"} " + c.word + ";");
        EXPECT_EQ(ReadText(c.number, c.entity, c.kind, c.attribute), "和型 墓石");
        char field[300];
        // The buffer holds 300 bytes, so the 256 is the stored size and not a limit set by the
        // reader; the short name still fills a whole field.
        EXPECT_EQ(atGet(c.number, c.entity, c.kind, c.attribute, sizeof field, field), 256) << "a whole field";
    }
}

TEST_F(AttributeWordTest, NamesLongerThanTheFieldAreCutAtACharacterBoundary)
{
    const int body = BlockBody();
    // At most 255 bytes of text are kept. A hundred three-byte characters make 300 bytes and are
    // cut to 85, exactly 255 bytes; 254 letters plus one such character make 257, and the whole
    // character goes. An empty name reads back as stored empty text, not as a missing attribute.
    struct Case {
        std::string text;
        std::string stored;
    } cases[] = {
        {Repeat("a", 255), Repeat("a", 255)},
        {Repeat("a", 256), Repeat("a", 255)},
        {Repeat("a", 1000), Repeat("a", 255)},
        {Repeat("石", 85), Repeat("石", 85)},           // 255 bytes
        {Repeat("石", 100), Repeat("石", 85)},
        {Repeat("a", 254) + "石", Repeat("a", 254)},   // the character would end past byte 255
        {"", ""},
    };
    for (const Case& c : cases) {
        Do(BodyId(body) + " #U{\"" + c.text + "\"} $SetBName;");
        EXPECT_EQ(ReadText(body, 0, kBodyElement, "BDNAME"), c.stored) << c.text.size() << " bytes";
    }
}

TEST_F(AttributeWordTest, ShellNameGoesToEveryLoopOfTheShellButTheInnerLoops)
{
    const int body = BlockWithHole();
    const int shell = Shells(body).front();
    Do(ShellId(body, shell) + " #U{\"竿石\"} $SetSName;");
    const std::vector<int> loops = Loops(body, shell);
    // The count is a lower bound, so a hole wall made of several faces passes too.
    EXPECT_GE(loops.size(), 9u) << "six sides, the hole's wall and two inner loops";
    for (int loop : loops) {
        const std::optional<std::string> expected =
            IsInner(body, loop) ? std::nullopt : std::optional<std::string>("竿石");
        EXPECT_EQ(ReadText(body, loop, kLoopElement, "SHNAME"), expected) << loop;
    }
}

TEST_F(AttributeWordTest, BodyLayerTakesOverTheLayersOfItsLoops)
{
    const int body = BlockBody();
    const int shell = Shells(body).front();
    const std::vector<int> loops = Loops(body, shell);
    // The shell's layer has to be set before the loop's: $SetSLayer removes the loops' own layers,
    // so in the other order the 5 would be gone before the body word is tried.
    Do(ShellId(body, shell) + " #K{3} $SetSLayer;");
    Do(LoopId(body, loops[1]) + " #K{5} $SetLLayer;");
    for (int loop : loops) EXPECT_EQ(ReadInt(body, loop, kLoopElement, "SHLAYER"), 3) << loop;
    EXPECT_EQ(ReadInt(body, loops[1], kLoopElement, "LAYER"), 5);

    // The body's layer replaces both kinds below it: the 3 given through the shell and the 5 given
    // to one loop.
    Do(BodyId(body) + " #K{7} $SetBLayer;");
    EXPECT_EQ(ReadInt(body, 0, kBodyElement, "LAYER"), 7);
    for (int loop : loops) {
        EXPECT_EQ(ReadInt(body, loop, kLoopElement, "SHLAYER"), std::nullopt) << loop;
        EXPECT_EQ(ReadInt(body, loop, kLoopElement, "LAYER"), std::nullopt) << loop;
    }
}

TEST_F(AttributeWordTest, ShellLayerRemovesTheLoopsOwnLayersAndEntitiesTakeTheirs)
{
    const int body = BlockBody();
    const int shell = Shells(body).front();
    const std::vector<int> loops = Loops(body, shell);
    // A loop, an edge and a vertex each get a layer of their own first, to show which of them the
    // shell word clears.
    Do(LoopId(body, loops[0]) + " #K{5} $SetLLayer;");
    Do(Id("E", "EID", {body, 4}) + " #K{6} $SetELayer;");
    Do(Id("V", "VID", {body, 2}) + " #K{8} $SetVLayer;");
    EXPECT_EQ(ReadInt(body, 4, kEdgeElement, "LAYER"), 6);
    EXPECT_EQ(ReadInt(body, 2, kVertexElement, "LAYER"), 8);

    // The loop's own 5 is removed and the shell's 2 is stored beside it under SHLAYER, not written
    // over LAYER.
    Do(ShellId(body, shell) + " #K{2} $SetSLayer;");
    EXPECT_EQ(ReadInt(body, loops[0], kLoopElement, "LAYER"), std::nullopt);
    EXPECT_EQ(ReadInt(body, loops[0], kLoopElement, "SHLAYER"), 2);
    EXPECT_EQ(ReadInt(body, 4, kEdgeElement, "LAYER"), 6) << "edges keep theirs";
}

TEST_F(AttributeWordTest, MaterialNumbers)
{
    const int body = BlockWithHole();
    const int shell = Shells(body).front();
    const std::vector<int> loops = Loops(body, shell);

    // Body, shell and loop words share the MAT attribute on loops, so the latest one wins. The
    // first face goes from 4 to 6 to 9 in this test, while the body's own value stays 4 until it
    // is deleted.
    Do(BodyId(body) + " #m{4} $SetMat1;");
    EXPECT_EQ(ReadInt(body, 0, kBodyElement, "MAT"), 4);
    for (int loop : loops)
        EXPECT_EQ(ReadInt(body, loop, kLoopElement, "MAT"), IsInner(body, loop) ? std::nullopt : std::optional(4));

    Do(ShellId(body, shell) + " #m{6} $SetMat2;");
    for (int loop : loops)
        EXPECT_EQ(ReadInt(body, loop, kLoopElement, "MAT"), IsInner(body, loop) ? std::nullopt : std::optional(6));
    EXPECT_EQ(ReadInt(body, 0, kBodyElement, "MAT"), 4);

    const int face = loops.front();
    Do(LoopId(body, face) + " #m{9} $SetMat3;");
    EXPECT_EQ(ReadInt(body, face, kLoopElement, "MAT"), 9);

    // Deleting the body's material also clears the loops, including the 6 set through the shell
    // and the 9 set on one face.
    Do(BodyId(body) + " $DelMat1;");
    EXPECT_EQ(ReadInt(body, 0, kBodyElement, "MAT"), std::nullopt);
    for (int loop : loops)
        EXPECT_EQ(ReadInt(body, loop, kLoopElement, "MAT"), std::nullopt);
}

// ---- Site --------------------------------------------------------------------------------------------------------

namespace {

// Holds one shell in group 1 at (1000, 500) and one in group 2 at (2000, 300). The tests resize
// the site of frame 1, which is expected to move the first; the second serves as the control.
class SiteWordTest : public CustomWordSession {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, because the bodies are built in the session it
        // prepares.
        CustomWordSession::SetUp();
        placed = BlockBody();
        other = BlockBody();
        Place(placed, 1, 1000, 500);
        Place(other, 2, 2000, 300);
    }

    // Gives the body's shell a group id and a placement at (x, y, 0).
    void Place(int body, int group, double x, double y)
    {
        const std::string shell = ShellId(body, Shells(body).front());
        Do(shell + " #m{" + std::to_string(group) + "} $SetSGroupID $pop;");
        // std::to_string writes six fixed decimals, so 1000 goes into the text as 1000.000000 and
        // finer fractions would be lost.
        Do(shell + " #v{Coord[" + std::to_string(x) + "," + std::to_string(y) + ",0]} $MovSMatrix $pop;");
    }

    static double BoxMinX(int body)
    {
        double box[6];
        // The box is measured in coordinate mode 1 and the previous mode is put back, so a
        // measurement doesn't change how later words run.
        const int mode = rbSetMcMode(1);
        raBBoundBox(body, box);
        rbSetMcMode(mode);
        return box[0];
    }

    static std::optional<Matrix> ShellMatrix(int body)
    {
        // Reads one loop to stand for the shell, as the placement is stored on its loops; the
        // frontage test checks each loop.
        return ReadMatrix(body, Shells(body).front(), kLoopElement);
    }

    static std::vector<double> Outline()
    {
        // F_S_N holds the number of points and F_S_P their x, y pairs, so three points need six
        // doubles. A missing count and a count of 0 both give an empty result.
        const std::optional<int> count = ReadInt(1, 0, kFrameElement, "F_S_N");
        if (!count) return {};
        std::vector<double> points(2 * std::size_t(*count));
        atGet(1, 0, kFrameElement, "F_S_P", int(points.size() * sizeof(double)), points.data());
        return points;
    }

    int placed = 0;
    int other = 0;
};

}  // namespace

TEST_F(SiteWordTest, DoublingTheFrontageMovesThePlacedPartsAndTheOutline)
{
    // The outline is stored before the first size, so that size must leave it unscaled just as it
    // leaves the shells in place.
    Do("#F{FID[1]} #K{3} [ #W{0} #W{0} #W{10000} #W{0} #W{10000} #W{8000} ] $SetFSitePoint;");
    Do("#F{FID[1]} #l{10000} #l{8000} $SetFSite;");
    EXPECT_EQ(ReadDouble(1, 0, kFrameElement, "F_S_W"), 10000);
    EXPECT_EQ(ReadDouble(1, 0, kFrameElement, "F_S_D"), 8000);
    EXPECT_EQ((*ShellMatrix(placed))[12], 1000) << "nothing stored before: nothing moves";

    // Taken after the first size is stored, so the differences below come from the resize alone.
    const double placedX = BoxMinX(placed), otherX = BoxMinX(other);
    const Matrix otherMatrix = *ShellMatrix(other);
    // The factors are 20000 / 10000 = 2 across and 8000 / 8000 = 1 in depth, which takes the
    // placement from (1000, 500) to (2000, 500).
    Do("#F{FID[1]} #l{20000} #l{8000} $SetFSite;");
    EXPECT_EQ(ReadDouble(1, 0, kFrameElement, "F_S_W"), 20000);
    for (int loop : Loops(placed, Shells(placed).front())) {
        const Matrix m = *ReadMatrix(placed, loop, kLoopElement);
        EXPECT_DOUBLE_EQ(m[12], 2000) << loop;
        EXPECT_DOUBLE_EQ(m[13], 500) << loop;
        EXPECT_DOUBLE_EQ(m[14], 0) << loop;
        // The matrix keeps its unit scale: a resize shifts the part and doesn't stretch it.
        EXPECT_DOUBLE_EQ(m[0], 1) << loop;
    }
    EXPECT_NEAR(BoxMinX(placed) - placedX, 1000, 1e-6) << "the placed part moves with its placement";
    EXPECT_EQ(*ShellMatrix(other), otherMatrix) << "another group stays";
    EXPECT_NEAR(BoxMinX(other), otherX, 1e-9);
    EXPECT_EQ(Outline(), (std::vector<double>{0, 0, 20000, 0, 20000, 8000}));

    Do("#F{FID[1]} #l{20000} #l{8000} $SetFSite;");
    EXPECT_DOUBLE_EQ((*ShellMatrix(placed))[12], 2000) << "the same size again moves nothing";
    EXPECT_NEAR(BoxMinX(placed) - placedX, 1000, 1e-6);

    // Now the depth alone changes, by 4000 / 8000 = 0.5: y goes from 500 to 250 and the outline's
    // 8000 to 4000.
    Do("#F{FID[1]} #l{20000} #l{4000} $SetFSite;");
    EXPECT_DOUBLE_EQ((*ShellMatrix(placed))[12], 2000);
    EXPECT_DOUBLE_EQ((*ShellMatrix(placed))[13], 250);
    EXPECT_EQ(Outline(), (std::vector<double>{0, 0, 20000, 0, 20000, 4000}));
}

TEST_F(SiteWordTest, AZeroSizeStoredIsNotScaledFrom)
{
    Do("#F{FID[1]} #K{1} [ #W{10} #W{20} ] $SetFSitePoint;");
    // As the first size stored, a width of 0 is accepted; it matters once a later size has to be
    // divided by it.
    Do("#F{FID[1]} #l{0} #l{8000} $SetFSite;");
    // Going from 0 to 10000 has no factor, so the word fails with 2009 before it changes the size,
    // the placements or the outline.
    Fails("#F{FID[1]} #l{10000} #l{8000} $SetFSite;", 2009);
    EXPECT_EQ(ReadDouble(1, 0, kFrameElement, "F_S_W"), 0) << "nothing written";
    EXPECT_EQ((*ShellMatrix(placed))[12], 1000);
    EXPECT_EQ(Outline(), (std::vector<double>{10, 20}));

    // The depth factor of 0.5 still applies while the width stays 0: the outline point (10, 20)
    // becomes (10, 10).
    Do("#F{FID[1]} #l{0} #l{4000} $SetFSite;");
    EXPECT_EQ(ReadDouble(1, 0, kFrameElement, "F_S_D"), 4000) << "a zero width that stays zero scales by 1";
    EXPECT_EQ((*ShellMatrix(placed))[12], 1000);
    EXPECT_EQ((*ShellMatrix(placed))[13], 250);
    EXPECT_EQ(Outline(), (std::vector<double>{10, 10}));
}

TEST_F(SiteWordTest, OutlineCountIsCheckedAgainstTheList)
{
    // Two points use four reals, so the fifth is dropped without an error.
    Do("#F{FID[1]} #K{2} [ #W{1} #W{2} #W{3} #W{4} #W{5} ] $SetFSitePoint;");
    EXPECT_EQ(Outline(), (std::vector<double>{1, 2, 3, 4})) << "reals past 2n are not used";

    // Three points would need six reals and five are given; the negative count below is refused
    // with the same error.
    Fails("#F{FID[1]} #K{3} [ #W{1} #W{2} #W{3} #W{4} #W{5} ] $SetFSitePoint;", 2007);
    Fails("#F{FID[1]} #K{-1} [ #W{1} #W{2} ] $SetFSitePoint;", 2007);
    EXPECT_EQ(Outline(), (std::vector<double>{1, 2, 3, 4})) << "a refused outline leaves the old one";

    Do("#F{FID[1]} #K{0} [ ] $SetFSitePoint;");
    // The count is read directly, because Outline() returns an empty list for a missing count as
    // well as for 0.
    EXPECT_EQ(ReadInt(1, 0, kFrameElement, "F_S_N"), 0);
}

TEST_F(SiteWordTest, AStoredOutlineWhoseCountDisagreesIsNotScaled)
{
    Do("#F{FID[1]} #K{2} [ #W{1} #W{2} #W{3} #W{4} ] $SetFSitePoint;");
    Do("#F{FID[1]} #l{100} #l{100} $SetFSite;");
    // Three points would need six doubles while four are stored. The word would refuse such an
    // outline, so the count is overwritten with atSet.
    const int wrongCount = 3;
    ASSERT_EQ(atSet(1, 0, kFrameElement, "F_S_N", sizeof wrongCount, &wrongCount), 1);
    Do("#F{FID[1]} #l{200} #l{200} $SetFSite;");
    // Read with a fixed length of four, since Outline() would size its buffer from the wrong
    // count.
    std::vector<double> points(4);
    atGet(1, 0, kFrameElement, "F_S_P", int(points.size() * sizeof(double)), points.data());
    EXPECT_EQ(points, (std::vector<double>{1, 2, 3, 4}));
    // The disagreement holds back the outline alone; the width factor 200 / 100 = 2 still takes x
    // from 1000 to 2000.
    EXPECT_DOUBLE_EQ((*ShellMatrix(placed))[12], 2000) << "the parts still move";
}
