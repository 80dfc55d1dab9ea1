/*
 * Checks how picked elements become command text for the kit's interpreter, and how a pick
 * argument keeps its picks, counts and filters. The first tests build references by hand with a
 * null document, so text is composed from ids, pick type, snap flags, position and offset alone.
 * List and argument tests then join such texts and add brackets and a closing conversion. The last
 * test takes ids from a real model, compares the text and executes it, so spelling and meaning are
 * both covered.
 */
#include "CommandFixture.h"
#include "KitModel.h"
#include "framework/PickArgument.h"

namespace {

// The five ids fill the reference in the order the expected texts print them: model, body, entity,
// sub. The kind comes first but is not printed; it only steers which literal or conversion is
// chosen.
CElementRef Item(int kind, int model, int body, int entity, int sub, int pickType, int snapFlags = 0)
{
    CElementRef item(CId(kind, model, body, entity, sub), nullptr);
    item.m_nPickType = pickType;
    item.m_nSnapFlags = snapFlags;
    return item;
}

// The pick type chooses the literal and how many ids it prints: type 2 prints the model, type 4
// model and body, type 6 adds the entity, and types 9 to 12 add the sub id too. Type 18 leaves the
// choice to the kind, so kind 4 gives an E literal and kind 7 a G literal.
TEST(ElementRefText, LiteralsByPickType)
{
    struct Case {
        int pickType;
        int kind;
        const char* literal;
    };
    const Case cases[] = {
        {2, 0, "#M{MID[1]}"},           {3, 1, "#F{FID[1,2]}"},          {4, 2, "#B{BID[1,2]}"},
        {5, 35, "#L{LID[1,2,3]}"},      {6, 3, "#L{LID[1,2,3]}"},        {13, 3, "#L{LID[1,2,3]}"},
        {7, 4, "#E{EID[1,2,3]}"},       {8, 5, "#V{VID[1,2,3]}"},        {9, 9, "#Q{QID[1,2,3,4]}"},
        {10, 4, "#J{JID[1,2,3,4]}"},    {11, 4, "#J{JID[1,2,3,4]}"},     {12, 0, "#D{DID[1,2,3,4]}"},
        {14, 0, "#A{AID[1,2,3]}"},      {15, 7, "#G{SID[1,2,3]}"},       {16, 8, "#P{PID[1,2,3]}"},
        {17, 9, "#R{RID[1,2,3]}"},      {18, 4, "#E{EID[1,2,3]}"},       {18, 7, "#G{SID[1,2,3]}"},
        {18, 5, ""},                    {0, 2, ""},                      {1, 2, ""},
        {19, 2, ""},
    };
    for (const Case& c : cases) {
        // Starts with stale content to show that GetLiteral replaces the string and does not
        // append to it.
        CString text = "old";
        Item(c.kind, 1, 2, 3, 4, c.pickType).GetLiteral(text);
        EXPECT_EQ(text, CString(c.literal)) << c.pickType << " " << c.kind;
    }
}

// GetConversion wraps a literal supplied by the caller, here the bare "L", so each row shows
// exactly what the form and the snap flags add around it.
TEST(ElementRefText, ConversionsByForm)
{
    struct Case {
        int form;
        int snapFlags;
        const char* text;
    };
    // Low snap values 1 to 3 name an axis, but planes shift it: value 1 gives index 0 for a
    // direction and 2 for a plane. With plane value 4 the top nibble selects the point: 0x40000000
    // drops "L" for a Q literal made with the sub id, and 0x10000000 puts the stored position
    // where "$dup $L2c" would stand. Form 32833 and the edge chain form return the literal
    // unchanged.
    const Case cases[] = {
        {kFormShell, 0, "L $L2S1"},
        {kFormDirection, 1, "L #m{0} $F2d"}, {kFormDirection, 2, "L #m{1} $F2d"}, {kFormDirection, 3, "L #m{2} $F2d"},
        {kFormDirection, 4, "L $Q2d1"},      {kFormDirection, 5, "L $J2d1"},      {kFormDirection, 6, "L $G2d"},
        {kFormDirection, 9, "#d{L}"},
        {kFormPlane, 1, "L #m{2} $F2h"},     {kFormPlane, 2, "L #m{0} $F2h"},     {kFormPlane, 3, "L #m{1} $F2h"},
        {kFormPlane, 4, "L $dup $L2c $Lc2uc $cu2h"}, {kFormPlane, int(0x20000000u) | 4, "L $dup $L2c $Lc2uc $cu2h"},
        {kFormPlane, int(0x40000000u) | 4, "#Q{QID[1,2,4,7]} $Q2h1"},
        {kFormPlane, int(0x10000000u) | 4, "L#c{Coord[1.000000,2.000000,3.000000]}$Lc2uc $cu2h"},
        {kFormPlane, 5, "L $J2h1"},          {kFormPlane, 8, "#h{L}"},
        {kFormEdgeChain, 0, "L"},            {32833, 0, "L"},
    };
    for (const Case& c : cases) {
        // Entity 4 and sub 7 differ so that the Q literal, [1,2,4,7], shows which id went where.
        CElementRef item = Item(3, 1, 2, 4, 7, 6, c.snapFlags);
        item.m_position = CCoord(1, 2, 3);
        CString text;
        item.GetConversion(c.form, "L", text);
        EXPECT_EQ(text, CString(c.text)) << c.form << " " << c.snapFlags;
    }
}

// The kind decides the conversion to a point, and for kinds 3 and 4 the snap nibble can redirect
// it. With 0x40000000 the vertex id is the sub id 7, not the entity 5; with 0x10000000 the ids are
// ignored and the stored position is written.
TEST(ElementRefText, PointTexts)
{
    struct Case {
        int kind;
        unsigned nibble;
        const char* text;
    };
    const Case cases[] = {
        {1, 0, "#F{FID[1,3]} $F2c"},
        {2, 0, "#B{BID[1,3]} $B2c"},
        {3, 0x10000000u, "#c{Coord[1.000000,2.000000,3.000000]}"},
        {3, 0x40000000u, "#V{VID[1,3,7]} $V2c"},
        {3, 0x30000000u, "#L{LID[1,3,5]} $L2c"},
        {5, 0, "#V{VID[1,3,5]} $V2c"},
        {8, 0, "#P{PID[1,3,5]} $P2c"},
        {35, 0, "#L{LID[1,3,5]} $L2S1 $S2c"},
        {0, 0, "#c{Coord[1.000000,2.000000,3.000000]}"},
        {4, 0x10000000u, "#c{Coord[1.000000,2.000000,3.000000]}"},
        {4, 0x40000000u, "#V{VID[1,3,7]} $V2c"},
    };
    for (const Case& c : cases) {
        CElementRef item = Item(c.kind, 1, 3, 5, 7, 1, int(c.nibble));
        item.m_position = CCoord(1, 2, 3);
        CString text;
        item.GetPointText(text);
        EXPECT_EQ(text, CString(c.text)) << c.kind;
    }
    // An offset is added after the point as a vector and summed by $cv2c.
    CElementRef body = Item(2, 1, 3, 0, 0, 4);
    body.m_offset = CCoord(0, 0, 10);
    CString text;
    body.GetPointText(text);
    EXPECT_EQ(text, CString("#B{BID[1,3]} $B2c #v{Coord[0.000000,0.000000,10.000000]} $cv2c"));
    // An offset this small counts as none. Reusing the string also shows that the earlier, longer
    // text is replaced.
    body.m_offset = CCoord(0, 0, 1e-12);
    body.GetPointText(text);
    EXPECT_EQ(text, CString("#B{BID[1,3]} $B2c"));
}

TEST(ElementRefText, CurvePointOfAFreePointAndListBrackets)
{
    // A curve point is two-dimensional, so only x and y are written and the z of 3 is dropped.
    CElementRef free(CCoord(1, 2, 3), nullptr);
    CString text;
    free.GetConversion(kFormCurvePoint, "", text);
    EXPECT_EQ(text, CString("#t{XY[[1.000000,2.000000]]}"));

    CElementRefList list;
    list.Append(CElementRef(CCoord(1, 0, 0), nullptr));
    list.Append(CElementRef(CCoord(2, 0, 0), nullptr));
    // Each item is followed by one space, including the last. With the second argument set to 1,
    // the same run is put between "[ " and "]", so that trailing space separates the last item
    // from the bracket.
    list.GetText(kFormPoint, 0, text);
    EXPECT_EQ(text, CString("#c{Coord[1.000000,0.000000,0.000000]} #c{Coord[2.000000,0.000000,0.000000]} "));
    list.GetText(kFormPoint, 1, text);
    EXPECT_EQ(text, CString("[ #c{Coord[1.000000,0.000000,0.000000]} #c{Coord[2.000000,0.000000,0.000000]} ]"));

    // A chain form converts the list as a whole: items stay bare literals, and one conversion
    // follows the closing bracket.
    CElementRefList chain;
    chain.Append(Item(3, 1, 2, 5, 0, 13));
    chain.Append(Item(3, 1, 2, 6, 0, 13));
    chain.GetText(kFormFaceChain, 1, text);
    EXPECT_EQ(text, CString("[ #L{LID[1,2,5]} #L{LID[1,2,6]} ] $L2fs"));
    CElementRefList edges;
    edges.Append(Item(4, 1, 2, 7, 0, 11));
    // The sub id is part of a J literal, so 3 must appear here while the edge before it prints 0.
    edges.Append(Item(4, 1, 2, 8, 3, 11));
    edges.GetText(kFormEdgeChain, 1, text);
    EXPECT_EQ(text, CString("[ #J{JID[1,2,7,0]} #J{JID[1,2,8,3]} ] #m{2} $J2es"));
    // An item without a literal gives an empty one, also after one that had one.
    CElementRefList mixed;
    mixed.Append(Item(2, 1, 2, 0, 0, 4));
    mixed.Append(Item(2, 1, 2, 0, 0, 0));
    mixed.GetText(32897, 0, text);
    // Two spaces end the text because the item without a literal still contributes its separator.
    EXPECT_EQ(text, CString("#B{BID[1,2]}  "));
}

// ReplaceEqual looks for an entry equal to its argument and overwrites it. Since equality leaves
// out the position, this is how a stored pick gets a new position while its ids stay the same.
TEST(ElementRefList, EqualityCopiesAndReplacement)
{
    CElementRefList a;
    a.Append(Item(2, 1, 2, 0, 0, 4));
    CElementRefList b(a);
    EXPECT_TRUE(a == b);
    CElementRef moved = Item(2, 1, 2, 0, 0, 4);
    moved.m_position = CCoord(5, 5, 5);
    EXPECT_TRUE(a.ReplaceEqual(moved));
    EXPECT_EQ(a.Find(0)->m_position.x, 5.0);
    EXPECT_TRUE(a == b);   // positions are not compared
    // Body 3 matches no entry, so the call reports false and adds nothing.
    EXPECT_FALSE(a.ReplaceEqual(Item(2, 1, 3, 0, 0, 4)));
    // Asking for an index past the end extends the list: one entry and index 3 give four entries,
    // which is why the lists stop being equal.
    b.ElementAt(3);
    EXPECT_EQ(b.GetCount(), 4);
    EXPECT_FALSE(a == b);
    // The result tells whether there was something to remove, so a second call gives false.
    EXPECT_TRUE(b.Clear());
    EXPECT_FALSE(b.Clear());
}

// Kind and sub kind together fix what may be picked, how it is written and how many picks are
// taken. For kind 10, sub kind 2 takes two points and sub kind 3 one; for kind 2, sub kind 6 takes
// three. The last row gets the same type, form and count as kind 0.
TEST(PickArgumentRecord, KindsGiveTypesFormsAndCounts)
{
    struct Case {
        int kind;
        int subKind;
        int type;
        int form;
        int maximum;
    };
    const Case cases[] = {
        {0, 0, 0, 65536, 1},        {1, 1, 3, 33217, 1},  {1, 4, 6, 33217, 1},  {1, 6, 15, 33217, 1},
        {1, 7, 1, 33027, 2},        {2, 5, 10, 33218, 1}, {2, 6, 1, 33027, 3},  {3, 6, 1, 33027, 1},
        {4, 1, 1, 33027, 2},        {4, 2, 0, 33026, 1},  {5, 3, 17, 33157, 1}, {5, 4, 1, 33027, 2},
        {6, 2, 7, 33161, 1},        {7, 2, 1, 33027, 3},  {8, 0, 0, 33092, 1},  {9, 0, 18, 33029, 1},
        {10, 2, 1, 33027, 2},       {10, 3, 1, 33027, 1}, {0x10000005, 0, 6, 32963, 1},
        {0x1000000b, 0, 13, 33283, 1}, {0x1000000c, 0, 11, 33282, 1}, {0x10000012, 0, 19, 65536, 1},
        {0x10000011, 0, 0, 65536, 1},
    };
    for (const Case& c : cases) {
        CPickArgument argument;
        argument.SetKind(c.kind, c.subKind, 0);
        argument.SetSubKind(c.subKind);
        EXPECT_EQ(argument.GetPickType(), c.type) << c.kind << "/" << c.subKind;
        EXPECT_EQ(argument.GetPickForm(), c.form) << c.kind << "/" << c.subKind;
        EXPECT_EQ(argument.GetMaximumCount(), c.maximum) << c.kind << "/" << c.subKind;
    }
}

TEST(PickArgumentRecord, CountsFiltersAndSubKindBit)
{
    CPickArgument argument;
    // The maximum comes first and the minimum second. A maximum of 0 is raised to 1, while a
    // minimum of 0 stays, so an argument without picks already has enough.
    argument.SetCountRange(0, 0);
    EXPECT_EQ(argument.GetMinimumCount(), 0);
    EXPECT_EQ(argument.GetMaximumCount(), 1);
    EXPECT_TRUE(argument.HasEnoughPicks());
    argument.SetCountRange(3, 2);
    EXPECT_EQ(argument.GetMaximumCount(), 3);
    EXPECT_EQ(argument.GetMinimumCount(), 2);

    // The top bit is not part of the sub kind: 0x80000003 reads back as 3.
    argument.SetKind(10, int(0x80000003u), 0);
    EXPECT_EQ(argument.GetSubKind(), 3);
    EXPECT_EQ(argument.m_nPickMethod, 0);

    argument.SetFlags(0xFF);
    // Masked bits are removed from flags set before and after the mask: 0xFF with mask 0x0F leaves
    // 0xF0 both times.
    argument.SetMask(0x0F);
    EXPECT_EQ(argument.GetFlags(), 0xF0);
    argument.SetFlags(0xFF);
    EXPECT_EQ(argument.GetFlags(), 0xF0);

    // For a face chain the third argument of SetKind is kept as the manual continuity.
    argument.SetKind(kFaceChainKind, 0, 1);
    EXPECT_EQ(argument.m_nManualContinuity, 1);
}

TEST(PickArgumentRecord, PointsAndOffsets)
{
    CPickArgument argument;
    argument.SetKind(10, 1, 0);
    argument.AddPoint(CCoord(1, 1, 1));
    argument.AddPoint(CCoord(2, 2, 2));
    // Writing index 5 after two points fills the gap, giving six picks. Entries 2 to 4 hold no ids
    // and read as zero, and index -1 reads the last entry.
    argument.SetPointAt(5, CCoord(5, 5, 5));
    EXPECT_EQ(argument.GetPickCount(), 6);
    EXPECT_EQ(argument.GetIdCountAt(3), 0);
    EXPECT_EQ(argument.GetValue(3).x, 0.0);
    EXPECT_EQ(argument.GetValue(-1).x, 5.0);
    EXPECT_EQ(argument.GetPick(5).m_nPickType, 1);

    // The picked point stays at z 1 and the offset is kept apart from it, so the value is 1 + 2 =
    // 3; adding both offsets would give 4.
    argument.SetOffsetAt(0, CCoord(0, 0, 1));
    argument.SetOffsetAt(0, CCoord(0, 0, 2));
    EXPECT_EQ(argument.GetValue(0).z, 3.0);   // the second replaces the first

    CElementRef frame(CId(1, 1, 1, 0, 0), CCoord(0, 0, 0), nullptr);
    argument.AddPick(frame);
    const int last = argument.GetPickCount() - 1;
    argument.SetOffsetAt(last, CCoord(1, 0, 0));
    argument.SetOffsetAt(last, CCoord(1, 0, 0));
    EXPECT_EQ(argument.GetValue(last).x, 2.0);   // frames add
    // An index beyond the picks yields a zero point.
    EXPECT_EQ(argument.GetValue(99).x, 0.0);

    argument.RemoveLast();
    EXPECT_EQ(argument.GetInputState(), 0);
    EXPECT_EQ(argument.GetPickCount(), 6);
}

// GetCommandText joins the picks as a bracketed list and ends with the conversion for the kind.
// GetFrameText builds the same sort of text from an axis index, with a space at both ends.
TEST(PickArgumentRecord, CommandAndFrameTexts)
{
    CPickArgument points;
    points.SetKind(10, 4, 0);
    points.AddPoint(CCoord(1, 0, 0));
    points.AddPoint(CCoord(2, 0, 0));
    CString text;
    points.GetCommandText(text);
    EXPECT_EQ(text,
              CString("[ #c{Coord[1.000000,0.000000,0.000000]} #c{Coord[2.000000,0.000000,0.000000]} ] $cxn2c"));

    CPickArgument plane;
    plane.SetKind(2, 1, 0);
    // The first argument is an axis from 0, shifted for planes as in the conversions: 0 gives
    // index 2 and 1 gives index 0. A nonzero third argument appends a further step, $h2h for
    // planes and $d2d for directions.
    EXPECT_EQ(plane.GetFrameText(0, 0, 1), CString(" $getfrm2 #m{2} $F2h #m{1} #m{0} $h2h "));
    EXPECT_EQ(plane.GetFrameText(1, 0, 0), CString(" $getfrm2 #m{0} $F2h "));
    CPickArgument direction;
    direction.SetKind(1, 1, 0);
    EXPECT_EQ(direction.GetFrameText(2, 0, 1), CString(" $getfrm2 #m{2} $F2d $d2d "));
    // This flag is static and so shared by every argument. It is set back to 1 below, or later
    // frame texts would name the frame by literal instead of using $getfrm2.
    CPickArgument::SetFrameWordFlag(0);
    EXPECT_EQ(direction.GetFrameText(0, 0, 0), CString(" #{FID[1]} #m{0} $F2d "));
    CPickArgument::SetFrameWordFlag(1);
}

TEST(PickResolution, GridSnapAndContinuityLevels)
{
    struct Case {
        CCoord in;
        CCoord out;
    };
    // Values go to the nearest multiple of 10, and exact halves go towards zero: 25.0 becomes 20
    // and -5.0 becomes 0, while 5.1 becomes 10 and -25.1 becomes -30.
    const Case cases[] = {
        {CCoord(14.9, -5.0, 25.0), CCoord(10, 0, 20)},
        {CCoord(15.1, 5.1, -25.1), CCoord(20, 10, -30)},
        {CCoord(0, 0, 0), CCoord(0, 0, 0)},
    };
    for (const Case& c : cases) {
        const CCoord snapped = CPickArgument::SnapToGrid(c.in, 10, 10);
        EXPECT_DOUBLE_EQ(snapped.x, c.out.x);
        EXPECT_DOUBLE_EQ(snapped.y, c.out.y);
        EXPECT_DOUBLE_EQ(snapped.z, c.out.z);
    }
    struct Level {
        int continuity;
        int level;
        bool pass;
    };
    // The passing rows pair continuity 0, 1 and 2 with levels 1, 2 and 4, doubling each time.
    // Continuity 2 fails at level 3, so levels cannot be read as plain continuity numbers.
    const Level levels[] = {{0, 1, true}, {0, 2, false}, {1, 2, true}, {1, 4, false}, {2, 4, true}, {2, 3, false}};
    for (const Level& l : levels)
        EXPECT_EQ(CPickArgument::PassesContinuity(l.continuity, l.level), l.pass) << l.continuity << l.level;
}

// The texts run through the kit's interpreter on a real model.
class PickTextKernelTest : public CommandFixture {};

// Executes the texts as well as comparing them, because a well-spelled text still fails if its ids
// name nothing in the model. Each run ends with $pop to take the result off the interpreter's
// stack.
TEST_F(PickTextKernelTest, TextsOfRealElementsRun)
{
    const int b1 = AddStone(0);
    const int b2 = AddStone(1000);
    const int b3 = AddStone(2000);
    ASSERT_TRUE(b1 && b2 && b3);
    const int model = m_document->GetKernelModel();

    CElementRef body(CId(2, model, b3, 0, 0), m_document);
    body.m_nPickType = 4;
    CString text;
    body.GetPointText(text);
    CString expected;
    expected.Format("#B{BID[%d,%d]} $B2c", model, b3);
    EXPECT_EQ(text, expected);
    EXPECT_TRUE(m_document->ExecuteCommand(text + " $pop;", 0, 0)) << text;
    body.m_offset = CCoord(0, 0, 10);
    body.GetPointText(text);
    EXPECT_TRUE(m_document->ExecuteCommand(text + " $pop;", 0, 0)) << text;

    // Two loops of the block that share an edge, as a face chain.
    int count = 0;
    int* pairs = rbLEdgeVertex(b1, 0, &count);
    if (pairs) db_Free(pairs);
    int loops = 0;
    int* shellList = rbBShell(b1, &loops);
    ASSERT_NE(shellList, nullptr);
    int loopCount = 0;
    int* shellLoops = rbShLoop(b1, shellList[0], &loopCount);
    // The kit's arrays belong to the caller. This one is freed before the next assertion, since a
    // failing ASSERT returns from the test at once.
    db_Free(shellList);
    ASSERT_NE(shellLoops, nullptr);
    ASSERT_GE(loopCount, 2);
    const int first = shellLoops[0];
    int* edges = rbLEdgeVertex(b1, first, &count);
    ASSERT_NE(edges, nullptr);
    // An edge of the block lies between two loops, reported in no assumed order, so the neighbour
    // is whichever of the two is not the starting loop.
    int l1 = 0, l2 = 0;
    rbELoop(b1, edges[0], &l1, &l2);
    db_Free(edges);
    db_Free(shellLoops);
    const int second = l1 == first ? l2 : l1;

    CPickArgument chain;
    chain.SetView(m_view);
    chain.SetKind(kFaceChainKind, 0, 1);
    for (int loop : {first, second}) {
        CElementRef item(CId(3, model, b1, loop, 0), m_document);
        item.m_nPickType = 13;
        chain.AddPick(item);
    }
    chain.GetCommandText(text);
    expected.Format("[ #L{LID[%d,%d,%d]} #L{LID[%d,%d,%d]} ] $L2fs", model, b1, first, model, b1, second);
    EXPECT_EQ(text, expected);
    EXPECT_TRUE(m_document->ExecuteCommand(text + " $pop;", 0, 0)) << text;

    // A plane through a face by its centre.
    CElementRef face(CId(3, model, b1, first, 0), m_document);
    face.m_nPickType = 6;
    // Value 4 without a top nibble takes the face's own centre, so no stored position is needed
    // here.
    face.m_nSnapFlags = 4;
    CString literal;
    face.GetLiteral(literal);
    face.GetConversion(kFormPlane, literal, text);
    expected.Format("#L{LID[%d,%d,%d]} $dup $L2c $Lc2uc $cu2h", model, b1, first);
    EXPECT_EQ(text, expected);
    EXPECT_TRUE(m_document->ExecuteCommand(text + " $pop;", 0, 0)) << text;

    // A vertex of that face as a point.
    int pairCount = 0;
    int* corners = rbLEdgeVertex(b1, first, &pairCount);
    ASSERT_NE(corners, nullptr);
    // The array holds pairs of edge and vertex: index 0 is the first edge, and index 1 its vertex.
    const int vertex = corners[1];
    db_Free(corners);
    CElementRef corner(CId(5, model, b1, vertex, 0), m_document);
    corner.m_nPickType = 8;
    corner.GetPointText(text);
    expected.Format("#V{VID[%d,%d,%d]} $V2c", model, b1, vertex);
    EXPECT_EQ(text, expected);
    EXPECT_TRUE(m_document->ExecuteCommand(text + " $pop;", 0, 0)) << text;

    // The kit's continuity of two faces of a block: they meet at a right angle.
    EXPECT_EQ(raESfCont(b1, [&] {
                  int n = 0;
                  int* e = rbLEdgeVertex(b1, first, &n);
                  // The id is copied out before the array is freed.
                  const int edge = e[0];
                  db_Free(e);
                  return edge;
              }()),
              0);
    FaceSet set{};
    // The callback accepts every neighbour, so the set grows from one face across the whole block
    // and its count must equal the number of loops in the shell.
    EXPECT_EQ(raLFcset(b1, first, [](int, int, int, int) { return 1; }, &set), 1);
    EXPECT_EQ(set.count, loopCount);
    // The set owns memory allocated by the kit and has its own release call.
    rb_FreeFcset(&set);
}

}  // namespace
