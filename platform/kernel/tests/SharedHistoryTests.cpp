// Versions that share their state: the persistent tables under the history, and the shape index the renumbering
// keeps up to date instead of building it again.
#include <functional>
#include <malloc.h>
#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "BodyMeasures.h"
#include "KitFixture.h"
#include "Lookup.h"
#include "Model.h"
#include "PersistentVector.h"
#include "WordTextFixture.h"

namespace {

using kit::PersistentVector;

// An entry large enough to get leaves of 2 entries instead of 8.
struct Wide {
    int value = 0;
    char padding[200] = {};

    Wide() = default;
    Wide(int v) : value(v) {}
    operator int() const { return value; }
};

// Zero reads as the blank entry: a vector keeps nothing for it.
struct Zero {
    bool operator()(int value) const { return value == 0; }
};

template <class T, class Blank>
std::vector<int> valuesOf(const PersistentVector<T, Blank>& v)
{
    std::vector<int> values(v.begin(), v.end());
    for (size_t i = 0; i < v.size(); ++i)
        if (int(v[i]) != values[i])
            ADD_FAILURE() << "entry " << i << " reads " << int(v[i]) << " but the walk gives " << values[i];
    std::vector<int> visited;
    v.forEach([&](const T& value) { visited.push_back(int(value)); });
    EXPECT_EQ(visited, values) << "the walk leaf by leaf";
    return values;
}

template <class Blank = kit::KeepAllEntries>
std::set<size_t> differences(const PersistentVector<int, Blank>& a, const PersistentVector<int, Blank>& b)
{
    std::set<size_t> found;
    PersistentVector<int, Blank>::forEachDifference(a, b, [&](size_t i) { found.insert(i); });
    return found;
}

// Sizes around the places where a tree grows a level: leaves of 2 or 8 entries, branches of 16. The entries
// include zeros, which a vector with blanks keeps nothing for.
template <class T, class Blank = kit::KeepAllEntries>
void expectCopiesStayApart()
{
    for (const int size : {1, 2, 3, 7, 8, 9, 31, 32, 33, 127, 128, 129, 255, 256, 257, 511, 512, 513, 1023, 1024, 1025,
                           2047, 2048, 2049, 8191, 8192, 8193, 32767, 32768, 32769, 40000}) {
        PersistentVector<T, Blank> original;
        std::vector<int> expected;
        for (int i = 0; i < size; ++i) {
            original.push_back(T(i));
            expected.push_back(i);
        }
        PersistentVector<T, Blank> copy = original;
        copy.set(size / 2, T(-1));
        copy.push_back(T(size));
        copy.edit(0) = T(int(copy[0]) + 1000);
        EXPECT_EQ(valuesOf(original), expected) << size;

        std::vector<int> changed = expected;
        changed[size / 2] = -1;
        changed[0] += 1000;
        changed.push_back(size);
        EXPECT_EQ(valuesOf(copy), changed) << size;

        copy.resize(size / 3);
        changed.resize(size / 3);
        EXPECT_EQ(valuesOf(copy), changed) << size;
        EXPECT_EQ(valuesOf(original), expected) << size;

        // A shrunk tree grows again through the levels it gave up.
        for (int i = 0; i < size; ++i) {
            copy.push_back(T(-i));
            changed.push_back(-i);
        }
        EXPECT_EQ(valuesOf(copy), changed) << size;
        EXPECT_EQ(valuesOf(original), expected) << size;
    }
}

}  // namespace

TEST(PersistentVectorTest, CopiesStayApartWhateverChangesAfterwards)
{
    expectCopiesStayApart<int>();
    expectCopiesStayApart<Wide>();
    expectCopiesStayApart<int, Zero>();
    expectCopiesStayApart<Wide, Zero>();
}

TEST(PersistentVectorTest, DifferencesCoverWhatChangedAndSkipWhatIsShared)
{
    PersistentVector<int> before;
    for (int i = 0; i < 5000; ++i)
        before.push_back(i);

    struct Case {
        const char* name;
        std::function<void(PersistentVector<int>&)> change;
        std::set<size_t> changed;
        size_t mostReported;
    };
    const std::vector<Case> cases = {
        {"nothing", [](PersistentVector<int>&) {}, {}, 0},
        {"one entry", [](PersistentVector<int>& v) { v.set(4000, 7); }, {4000}, 8},
        {"two far apart", [](PersistentVector<int>& v) { v.set(3, 7), v.set(4999, 7); }, {3, 4999}, 16},
        {"appended past a level", [](PersistentVector<int>& v) {
             for (int i = 0; i < 40000; ++i)
                 v.push_back(i);
         },
         {5000, 44999}, 40008},
        {"shortened", [](PersistentVector<int>& v) { v.resize(4990); }, {4990, 4999}, 5000},
    };
    for (const Case& c : cases) {
        PersistentVector<int> after = before;
        c.change(after);
        const std::set<size_t> reported = differences(before, after);
        for (size_t i : c.changed)
            EXPECT_TRUE(reported.count(i)) << c.name << " misses " << i;
        EXPECT_LE(reported.size(), c.mostReported) << c.name;
        EXPECT_EQ(differences(after, before), reported) << c.name;
    }
}

namespace {

// Clears the entries in [first, last) of the vector, then checks that every entry reads as cleared or kept, that the
// copy taken before stays as it was, and that entries written afterwards stay in the vector written to.
template <class T>
void expectClearedEntriesRead(int size, int first, int last, const char* name)
{
    SCOPED_TRACE(name);
    PersistentVector<T, Zero> original;
    std::vector<int> expected;
    for (int i = 0; i < size; ++i) {
        original.push_back(T(i + 1));
        expected.push_back(i + 1);
    }
    PersistentVector<T, Zero> cleared = original;
    PersistentVector<T, Zero> other = original;
    std::vector<int> changed = expected;
    for (int i = first; i < last; ++i) {
        cleared.reset(i);
        other.reset(i);
        changed[i] = 0;
    }
    EXPECT_EQ(valuesOf(cleared), changed);
    EXPECT_EQ(valuesOf(original), expected);

    // Writing into a cleared stretch that another vector also cleared leaves the other one cleared.
    if (first < last) {
        cleared.set(first, T(-5));
        changed[first] = -5;
    }
    cleared.push_back(T(-6));
    changed.push_back(-6);
    EXPECT_EQ(valuesOf(cleared), changed);
    std::vector<int> otherChanged = changed;
    if (first < last)
        otherChanged[first] = 0;
    otherChanged.pop_back();
    EXPECT_EQ(valuesOf(other), otherChanged);
    EXPECT_EQ(valuesOf(original), expected);
}

}  // namespace

TEST(PersistentVectorTest, ClearedEntriesReadAsClearedInTheVectorClearedOnly)
{
    const struct {
        const char* name;
        int size, first, last;
    } cases[] = {
        {"nothing cleared", 100, 0, 0},
        {"one entry", 100, 40, 41},
        {"a leaf and a half", 100, 30, 80},
        {"everything of one leaf", 8, 0, 8},
        {"everything past a level", 1000, 0, 1000},
        {"all but the last leaf", 1000, 0, 992},
        {"a whole branch in the middle", 2000, 128, 256},
    };
    for (const auto& c : cases) {
        expectClearedEntriesRead<int>(c.size, c.first, c.last, c.name);
        expectClearedEntriesRead<Wide>(c.size, c.first, c.last, c.name);
    }

    // Clearing entries of a leaf the vector owns leaves the entries beside them where they were.
    PersistentVector<int, Zero> v;
    for (int i = 0; i < 40; ++i)
        v.push_back(i + 1);
    const int* last = &v[31];
    for (int i = 0; i < 31; ++i)
        v.reset(i);
    EXPECT_EQ(&v[31], last);
    EXPECT_EQ(v[31], 32);
}

// Full leaves and branches left holding only cleared entries are shared, by one vector and by all of them: two
// tables cleared apart then hold the same nodes, and comparing them skips those nodes.
TEST(PersistentVectorTest, ClearedStretchesShareTheirNodes)
{
    // All entries from the first kept on are cleared.
    auto clearedVector = [](int size, int kept) {
        PersistentVector<int, Zero> v;
        for (int i = 0; i < size; ++i)
            v.push_back(i + 1);
        for (int i = kept; i < size; ++i)
            v.reset(i);
        return v;
    };
    constexpr int kLeaf = 8;                  // the entries of a leaf of ints
    constexpr int kFull = 40 * 16 * kLeaf;  // forty full branches of leaves
    std::set<size_t> firstLeaf;
    for (size_t i = 0; i < kLeaf; ++i)
        firstLeaf.insert(i);
    std::set<size_t> firstAndLastLeaf = firstLeaf;
    for (size_t i = kFull; i < kFull + 7; ++i)
        firstAndLastLeaf.insert(i);
    const struct {
        int size, kept;
        std::set<size_t> apart;  // what two such vectors do not share
    } cases[] = {
        {kFull, 1, firstLeaf},
        {kFull + 7, 1, firstAndLastLeaf},  // the last leaf, not full, is each vector's own
        {kFull, 0, {}},                    // a vector left holding nothing keeps no nodes
        {kFull + 7, 0, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(differences(clearedVector(c.size, c.kept), clearedVector(c.size, c.kept)), c.apart)
            << c.size << " entries from " << c.kept;
}

// A vector left holding nothing keeps only its size: it is one version with any other of blanks as long, reads,
// walks and compares as blanks, and takes entries again where they are written.
TEST(PersistentVectorTest, AVectorLeftHoldingNothingKeepsOnlyItsSize)
{
    for (const int size : {1, 31, 32, 33, 1000, 5000}) {
        SCOPED_TRACE(size);
        PersistentVector<int, Zero> original;
        std::vector<int> expected;
        for (int i = 0; i < size; ++i) {
            original.push_back(i + 1);
            expected.push_back(i + 1);
        }
        PersistentVector<int, Zero> blanks;
        blanks.resize(size);
        PersistentVector<int, Zero> cleared = original;
        for (int i = 0; i < size; ++i)
            cleared.reset(i);
        EXPECT_TRUE(cleared.sameVersion(blanks));
        EXPECT_EQ(valuesOf(cleared), std::vector<int>(size, 0));
        EXPECT_EQ(differences(cleared, blanks).size(), 0u);
        EXPECT_EQ(differences(cleared, original).size(), size_t(size));
        EXPECT_EQ(differences(original, cleared).size(), size_t(size));

        std::vector<int> changed(size, 0);
        cleared.set(size / 2, 7);
        cleared.push_back(8);
        changed[size / 2] = 7;
        changed.push_back(8);
        EXPECT_EQ(valuesOf(cleared), changed);
        EXPECT_EQ(valuesOf(original), expected);
        EXPECT_EQ(valuesOf(blanks), std::vector<int>(size, 0));

        // Dropping the last entries held lets go of the nodes again, by a shortening as by a clearing.
        cleared.pop_back();
        cleared.reset(size / 2);
        EXPECT_TRUE(cleared.sameVersion(blanks));
        int seen = 0;
        cleared.editAll([&](int& value) { value = seen++ == 0 ? 9 : 0; });
        EXPECT_EQ(cleared[0], 9);
        cleared.editAll([](int& value) { value = 0; });
        EXPECT_TRUE(cleared.sameVersion(blanks));
        blanks.pop_back();
        EXPECT_EQ(valuesOf(blanks), std::vector<int>(size - 1, 0));
    }
}

namespace {

// The index the renumbering kept up to date must be the one a build from the tables gives.
void expectIndexMatchesFreshBuild(int body, const std::string& step)
{
    SCOPED_TRACE(step);
    const kit::Body* live = kit::bodyIfLive(kit::currentModel(), body);
    ASSERT_TRUE(live);
    const kit::TopologyIndex& kept = live->index();
    kit::Body copy = *live;
    copy.dropIndex();
    const kit::TopologyIndex& fresh = copy.index();

    auto sameMap = [](const TopTools_DataMapOfShapeInteger& a, const TopTools_DataMapOfShapeInteger& b) {
        if (a.Extent() != b.Extent())
            return false;
        for (TopTools_DataMapOfShapeInteger::Iterator it(a); it.More(); it.Next()) {
            int n = 0;
            if (!b.Find(it.Key(), n) || n != it.Value())
                return false;
        }
        return true;
    };
    EXPECT_TRUE(sameMap(kept.faceLoops, fresh.faceLoops));
    EXPECT_TRUE(sameMap(kept.wireLoops, fresh.wireLoops));
    EXPECT_TRUE(sameMap(kept.edges, fresh.edges));
    EXPECT_TRUE(sameMap(kept.vertices, fresh.vertices));
    EXPECT_EQ(kept.loopShell, fresh.loopShell);
    EXPECT_EQ(kept.edgeShell, fresh.edgeShell);
    EXPECT_EQ(kept.vertexShell, fresh.vertexShell);
    EXPECT_EQ(kept.vertexEdges, fresh.vertexEdges);
    ASSERT_EQ(kept.edgeSides.size(), fresh.edgeSides.size());
    for (size_t e = 0; e < kept.edgeSides.size(); ++e) {
        ASSERT_EQ(kept.edgeSides[e].size(), fresh.edgeSides[e].size()) << "edge " << e + 1;
        for (size_t s = 0; s < kept.edgeSides[e].size(); ++s) {
            EXPECT_EQ(kept.edgeSides[e][s].loop, fresh.edgeSides[e][s].loop) << "edge " << e + 1;
            EXPECT_EQ(kept.edgeSides[e][s].forward, fresh.edgeSides[e][s].forward) << "edge " << e + 1;
        }
    }
    EXPECT_TRUE(kept.members == fresh.members);
    EXPECT_EQ(kept.sharedShapes, fresh.sharedShapes);
    EXPECT_EQ(kept.unplaced, fresh.unplaced);
}

}  // namespace

// Each step changes some shells of one body and leaves the others; the body's index follows every step.
TEST_F(KitTest, TheShapeIndexFollowsEveryOperationOnSomeShells)
{
    const int body = makeBox();
    int fence = 0;
    double at[3] = {0, 0, 0};
    auto block = [&](double x, double y, double z) {
        double centre[3] = {x, y, z};
        gmGenBlock(centre, 10, 10, 10);
    };
    auto newestShell = [&] { return shellsOf(body).back(); };

    struct Step {
        const char* name;
        std::function<void()> run;
    };
    const std::vector<Step> steps = {
        {"a second box apart", [&] { block(30, 0, 0); }},
        {"a third box overlapping the first", [&] { block(5, 5, 5); }},
        {"a cylinder with four side faces", [&] { at[0] = 60; gmGenCyli(at, 3, 10, 4); }},
        {"the first and third united", [&] {
             const std::vector<int> shells = shellsOf(body);
             int* result = nullptr;
             int n = 0;
             nsShellBoolean(body, shells[0], body, shells[2], 1, 1, &result, &n);
             db_Free(result);
         }},
        {"a fence marked", [&] { fence = trMarkFence(); }},
        {"the second moved", [&] {
             double v[3] = {0, 40, 0};
             prMove(body, shellsOf(body)[1], v);
         }},
        {"a face of the newest deleted, leaving a sheet", [&] { gmDelFace(body, loopsOf(body, newestShell())[0]); }},
        {"the first negated", [&] { prNegate(body, shellsOf(body)[0]); }},
        {"back to the fence", [&] { trUdGotoFence(fence); }},
        {"a box after going back", [&] { block(0, 80, 0); }},
        {"a shell deleted", [&] {
             const int shell = shellsOf(body)[1];
             gmDelShell(body, &shell, 1, 0);
         }},
        {"numbers compacted", [&] { prCompact(body); }},
        {"a box after compacting", [&] { block(0, -80, 0); }},
    };
    expectIndexMatchesFreshBuild(body, "the first box");
    for (const Step& step : steps) {
        step.run();
        ASSERT_EQ(dbErrCode, 0) << step.name;
        expectIndexMatchesFreshBuild(body, step.name);
    }
}

namespace {

// Entries two versions of a table may hold differently.
template <class Table>
size_t differingEntries(const Table& a, const Table& b)
{
    size_t count = 0;
    std::remove_cvref_t<decltype(a.entries())>::forEachDifference(a.entries(), b.entries(), [&](size_t) { ++count; });
    return count;
}

}  // namespace

// A history node keeps what its command changed and shares the rest with its parent, however long the history.
TEST_F(WordTextTest, ANodeHoldsWhatItsCommandChanged)
{
    const int body = bodyOnFrame();
    constexpr int kBoxes = 300;
    for (int i = 0; i < kBoxes; ++i)
        ASSERT_EQ(run("#c{Coord[" + std::to_string(20 * i) + ",0,0]} #l{10} #l{10} #l{10} $Block;"), 0) << code;
    for (int i = 0; i < kBoxes; ++i)
        ASSERT_EQ(run("#h{Plane[[" + std::to_string(i) + ",0,0],[0,0,1],[1,0,0]]} $deffrm1;"), 0) << code;

    const kit::HistoryTree& tree = kit::currentModel()->history;
    const kit::HistoryNode* frameNode = tree.current;
    const kit::HistoryNode* lastBox = tree.current;
    for (int i = 0; i < kBoxes; ++i)
        lastBox = lastBox->parent;
    const kit::ModelContent& boxes = *lastBox->snapshot;
    const kit::ModelContent& beforeBox = *lastBox->parent->snapshot;
    const kit::Body& after = *boxes.bodies[body - 1];
    const kit::Body& before = *beforeBox.bodies[body - 1];

    // The box brought 6 faces, 12 edges and 8 vertices; a table shares every leaf it did not touch.
    EXPECT_LE(differingEntries(before.loops, after.loops), 6u + 16u);
    EXPECT_LE(differingEntries(before.edges, after.edges), 12u + 16u);
    EXPECT_LE(differingEntries(before.vertices, after.vertices), 8u + 16u);
    size_t shells = 0;
    kit::PersistentVector<kit::Shell>::forEachDifference(before.shells, after.shells, [&](size_t) { ++shells; });
    EXPECT_LE(shells, 32u);  // the last leaf
    size_t frames = 0;
    kit::PersistentVector<kit::Frame>::forEachDifference(beforeBox.frames, boxes.frames, [&](size_t) { ++frames; });
    EXPECT_EQ(frames, 0u);

    // A frame definition leaves every body as it was.
    const kit::ModelContent& lastFrame = *frameNode->snapshot;
    const kit::ModelContent& beforeFrame = *frameNode->parent->snapshot;
    size_t bodies = 0;
    kit::PersistentVector<kit::BodyRef>::forEachDifference(
        beforeFrame.bodies, lastFrame.bodies, [&](size_t i) { bodies += beforeFrame.bodies[i] != lastFrame.bodies[i]; });
    EXPECT_EQ(bodies, 0u);
    EXPECT_TRUE(beforeFrame.attrs.sharedWith(lastFrame.attrs));
}

// The history grows by what each command changed, counted in the heap the process holds: stones moved to and fro,
// intersected with a block enclosing them (the stone comes back with new shapes), frames defined.
TEST_F(WordTextTest, AHistoryKeepsAFewKilobytesACommand)
{
    if (mallinfo2().uordblks == 0)
        GTEST_SKIP() << "the allocator keeps no counts";
    constexpr int kStones = 5;
    for (int i = 0; i < kStones; ++i)
        ASSERT_EQ(run("$defbd $pop #c{Coord[" + std::to_string(1000 * i) + ",0,0]} #l{600} #l{200} #l{800} $Block;"),
                  0)
            << code;
    ASSERT_EQ(run("$defbd $pop;"), 0) << code;
    auto command = [](int i) -> std::string {
        const int stone = 1 + (i / 3) % kStones;
        const std::string body = std::to_string(stone);
        switch (i % 3) {
        case 0:
            return "#B{BID[" + body + "]} #v{Coord[" + std::string((i / 3) % 2 ? "-0.5" : "0.5") + ",0,0]} $mvbd;";
        case 1:
            return "#S{SH[" + body + "," + std::to_string(shellsOf(stone).front()) + "]} #c{Coord[" +
                   std::to_string(1000 * (stone - 1)) + ",0,-1]} #l{602} #l{202} #l{802} $Block $inter4;";
        default:
            return "#h{Plane[[" + std::to_string(i) + ",0,1000],[0,0,1],[1,0,0]]} $deffrm1;";
        }
    };
    // The first round of every stone makes what a model builds once (indexes, tables' first levels).
    constexpr int kFirst = 6 * kStones;
    constexpr int kCommands = 300;
    for (int i = 0; i < kFirst; ++i)
        ASSERT_EQ(run(command(i)), 0) << command(i) << " " << code;
    const double before = double(mallinfo2().uordblks);
    for (int i = kFirst; i < kFirst + kCommands; ++i)
        ASSERT_EQ(run(command(i)), 0) << command(i) << " " << code;
    const double perCommand = (double(mallinfo2().uordblks) - before) / kCommands;
    EXPECT_LE(perCommand, 6.3 * 1024);
}

// Going back over a step that changed a body's records but not its shapes (a frame given to it, a name) hands the
// shape index on instead of building it again; over a step that changed its shapes, the index is that version's.
TEST_F(WordTextTest, GoingBackHandsTheShapeIndexOnOnlyOverStepsThatKeptTheShapes)
{
    const int body = bodyOnFrame();
    ASSERT_EQ(run("#c{Coord[0,0,0]} #l{10} #l{10} #l{10} $Block;"), 0) << code;
    const std::string id = std::to_string(body);
    const struct {
        const char* name;
        std::function<bool()> step;
        bool handedOn;
    } cases[] = {
        {"a frame given to the body",
         [&] { return run("#B{BID[" + id + "]} #h{Plane[[0,0,5],[0,0,1],[1,0,0]]} $deffrm3;") == 0; }, true},
        {"the body named",
         [&] {
             trOpen();
             atSet(body, 0, 2, "BDNAME", 6, "stone");
             trClose();
             return dbErrCode == 0;
         },
         true},
        {"a box added", [&] { return run("#c{Coord[30,0,0]} #l{10} #l{10} #l{10} $Block;") == 0; }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const kit::Body* before = kit::bodyIfLive(kit::currentModel(), body);
        ASSERT_TRUE(before);
        before->index();
        ASSERT_TRUE(c.step()) << code;
        kit::bodyIfLive(kit::currentModel(), body)->index();
        ASSERT_EQ(run("$undo;"), 0) << code;
        const kit::Body* back = kit::bodyIfLive(kit::currentModel(), body);
        ASSERT_EQ(back, before);
        EXPECT_EQ(back->hasIndex(), c.handedOn);
        expectIndexMatchesFreshBuild(body, c.name);
    }
}

// A body deleted, by $delbd or as the tool a boolean uses up, leaves its version in the history without a shape
// index: each kept cut would otherwise hold its tool's index. Undone, the body builds the index again.
TEST_F(WordTextTest, ADeletedBodyLeavesItsKeptVersionWithoutAShapeIndex)
{
    const int die = bodyOnFrame();
    ASSERT_EQ(run("#c{Coord[0,0,0]} #l{60} #l{20} #l{70} $Block;"), 0) << code;
    const std::string dieId = std::to_string(die);
    const struct {
        const char* name;
        std::function<std::string(const std::string&)> deletion;
    } cases[] = {
        {"deleted", [](const std::string& tool) { return "#B{BID[" + tool + "]} #m{0} $delbd;"; }},
        {"the tool of a cut",
         [&](const std::string& tool) { return "#B{BID[" + dieId + "]} #B{BID[" + tool + "]} $differ2 $pop;"; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int tool = bodyOnFrame("#h{Plane[[30,10,-5],[0,0,1],[1,0,0]]}");
        ASSERT_EQ(run("#c{Coord[0,0,0]} #r{4} #l{100} #j{4} $Cylind;"), 0) << code;
        const std::string toolId = std::to_string(tool);
        const std::shared_ptr<const kit::Body> kept = kit::currentModel()->content.bodies[size_t(tool - 1)].shared();
        kept->index();
        ASSERT_EQ(run(c.deletion(toolId)), 0) << code;
        ASSERT_EQ(kit::bodyIfLive(kit::currentModel(), tool), nullptr);
        EXPECT_FALSE(kept->hasIndex());
        ASSERT_EQ(run("$undo;"), 0) << code;
        ASSERT_EQ(kit::bodyIfLive(kit::currentModel(), tool), kept.get());
        expectIndexMatchesFreshBuild(tool, c.name);
        ASSERT_EQ(run("$redo;"), 0) << code;
    }
}

// Going back to the first command and forward to the last gives the same solids and numbers as before.
TEST_F(WordTextTest, UndoToTheFirstAndRedoToTheLastGiveBackVolumesAndNumbers)
{
    const int body = bodyOnFrame();
    constexpr int kBoxes = 200;
    // The states after boxes 1, 51, 101, 151 and 200.
    auto checked = [](int box) { return box % 50 == 1 || box == kBoxes; };
    std::map<int, BodyNumbers> states;
    for (int box = 1; box <= kBoxes; ++box) {
        ASSERT_EQ(run("#c{Coord[" + std::to_string(20 * box) + ",0,0]} #l{10} #l{10} #l{10} $Block;"), 0) << code;
        if (checked(box))
            states[box] = numbersOf(body);
    }
    for (int box = kBoxes - 1; box >= 1; --box) {
        ASSERT_EQ(run("$undo;"), 0) << code;
        if (checked(box)) {
            EXPECT_EQ(numbersOf(body), states[box]) << "after undoing to box " << box;
        }
    }
    for (int box = 2; box <= kBoxes; ++box) {
        ASSERT_EQ(run("$redo;"), 0) << code;
        if (checked(box)) {
            EXPECT_EQ(numbersOf(body), states[box]) << "after redoing to box " << box;
        }
    }
    EXPECT_NEAR(numbersOf(body).volume, 1000.0 * kBoxes, 1e-6);
}
