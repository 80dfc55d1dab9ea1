// The mirror's synchronisation with the kernel's change flags: bodies made and deleted, changed
// bodies rebuilt in part, shells kept, renumbered and deleted, frames and entities without mirrors.
#include "MirrorFixture.h"

#include "Lib/Edge.h"
#include "Lib/Frame.h"
#include "Lib/Loop.h"
#include "Lib/Shell.h"
#include "Lib/Site.h"

#include <algorithm>
#include <functional>
#include <map>

namespace {

// Changes a kernel model through calls or command strings, synchronises the mirror with update(),
// and compares the mirror's objects and marks with the kernel's change codes. Here 0 stands for
// untouched, 1 for new, 2 for deleted, 3 for attributes only and 4 for changed. update() returns 1
// when there is something to redraw and 0 after attribute changes or a deleted frame alone. It
// also clears the codes, so a test that needs them reads them between the change and the update.
// Table cases either begin with restart() or run on in one model, where their order matters.
class MirrorSyncTest : public ModelMirrorTest {};

TEST_F(MirrorSyncTest, NewAndDeletedBodiesLeaveTheLiveOnesWithClearedFlags)
{
    const struct {
        const char* name;
        bool mirroredBeforeDeletion;
        // Body 1 counts as new (1) when the checked update is the first to mirror it, and as
        // untouched (0) when an earlier update already did.
        int markOfBody1;
    } cases[] = {
        {"all in one update", false, 1},
        {"body 2 mirrored first", true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        const int b1 = newBody();
        block(0, 0, 0, 10, 10, 10);
        const int b2 = newBody();
        block(20, 0, 0, 10, 10, 10);
        // The earlier update gives the later one a mirror of body 2 to remove; without it body 2
        // comes and goes before the mirror sees it.
        if (c.mirroredBeforeDeletion) {
            EXPECT_EQ(update(), 1);
            ASSERT_NE(model->FindBody(b2), nullptr);
        }
        gmDelBody(b2, 0);
        const int b3 = newBody();
        block(40, 0, 0, 10, 10, 10);
        // Deleting body 2 does not free its number: the third body gets 3, hence the keys 1 and 3
        // expected below.
        ASSERT_EQ((std::vector<int>{b1, b2, b3}), (std::vector<int>{1, 2, 3}));

        EXPECT_EQ(update(), 1);
        EXPECT_EQ(keys(model->bodies), (std::vector<int>{1, 3}));
        EXPECT_EQ(model->FindBody(1)->syncMark, c.markOfBody1);
        EXPECT_EQ(model->FindBody(3)->syncMark, 1);
        // Paired with the pop below; the checks in between are EXPECT, which do not leave the test
        // and so cannot skip the pop.
        g_pcFormcore->prPushModel(1);
        for (int b : {1, 3}) {
            EXPECT_EQ(rbBExtAccess(b), 0) << b;
            // Loops and edges carry codes of their own, so a zero on the body alone would not show
            // that the update cleared everything.
            for (int l = 1; l <= rbBLoopNumber(b); ++l)
                EXPECT_EQ(rbLAccess(b, l), 0) << b << "-" << l;
            for (int e = 1; e <= rbBEdgeNumber(b); ++e)
                EXPECT_EQ(rbEAccess(b, e), 0) << b << "-" << e;
        }
        g_pcFormcore->prPopModel();
    }
}

// Loop rebuilt flags and element identities tell what a synchronisation touched.
TEST_F(MirrorSyncTest, AChangedBodyRebuildsOnlyWhatChanged)
{
    const int stone = newBody();
    block(0, 0, 0, 40, 20, 30);
    const int untouched = newBody();
    block(100, 0, 0, 10, 10, 10);
    const int tool = newBody();
    // The cylinder starts at z = -5 and, 40 long, ends at 35, while the block stands from 0 to 30,
    // so the cut goes right through.
    run("#c{Coord[0,0,-5]} #r{5} #l{40} #j{4} $Cylind;");
    ASSERT_EQ(attach(), 1);

    // Both cases work on one model without a restart: the first only sets an attribute, so the
    // second still finds the uncut block, with the codes cleared by the first update.
    const struct {
        const char* name;
        std::function<void()> change;
        int expectChanged;
        int stoneMark;
    } cases[] = {
        // Code 3: the body's own primitives only, no entity is looked at.
        {"an attribute of the body", [&] { const int v = 7; atSet(stone, 0, 2, "NOTE", 4, &v); }, 0, 3},
        {"a hole cut by the cylinder",
         [&] { run("#B{BID[" + std::to_string(stone) + "]} #B{BID[" + std::to_string(tool) + "]} $differ2 $pop;"); }, 1,
         4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::map<int, CElement*> loopsBefore, edgesBefore;
        for (CBody* body : {model->FindBody(stone), model->FindBody(untouched)})
            for (CElement* e : body->loops.Elements()) {
                // Reset by hand so that a 1 found after the update comes from that update and not
                // from an earlier build.
                static_cast<CLoop*>(e)->rebuilt = 0;
                // Body number times 1000 plus loop number keeps the loops of both bodies apart in
                // one map: loop 2 of body 1 gets 1002. This holds while loop numbers stay below
                // 1000.
                loopsBefore[body->number * 1000 + e->number] = e;
            }
        for (CElement* e : model->FindBody(stone)->edges.Elements())
            edgesBefore[e->number] = e;
        CElement* untouchedBody = model->FindBody(untouched);

        c.change();
        // Taken before update(); afterwards the loops and edges would read 0 and the expectations
        // below would have nothing to go by.
        std::map<int, int> loopCodes, edgeCodes;
        for (int l = 1; l <= rbBLoopNumber(stone); ++l)
            loopCodes[l] = rbLAccess(stone, l);
        for (int e = 1; e <= rbBEdgeNumber(stone); ++e)
            edgeCodes[e] = rbEAccess(stone, e);

        // The cut must yield both untouched and new loops, or the checks for kept objects or for
        // rebuilt ones would run on nothing.
        if (c.expectChanged) {
            const auto hasCode = [&](int code) {
                return std::any_of(loopCodes.begin(), loopCodes.end(), [&](const auto& p) { return p.second == code; });
            };
            ASSERT_TRUE(hasCode(0) && hasCode(1)) << "the cut keeps some faces and makes others";
        }
        EXPECT_EQ(update(), c.expectChanged);
        CBody* body = model->FindBody(stone);
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->syncMark, c.stoneMark);
        // The same address and a mark of 0 together show that the update left this body's mirror
        // alone.
        EXPECT_EQ(model->FindBody(untouched), untouchedBody);
        EXPECT_EQ(untouchedBody->syncMark, 0);
        for (CElement* e : model->FindBody(untouched)->loops.Elements())
            EXPECT_EQ(static_cast<CLoop*>(e)->rebuilt, 0) << "untouched loop " << e->number;
        for (const auto& [n, code] : loopCodes) {
            CLoop* loop = body->FindLoop(n);
            // A code of 2 means the number no longer names a live loop, so the body must have
            // dropped its mirror.
            if (code == 2) {
                EXPECT_EQ(loop, nullptr) << "loop " << n;
                continue;
            }
            ASSERT_NE(loop, nullptr) << "loop " << n;
            // With body code 3 the update does not visit the loops, so their marks are not
            // compared; the rebuilt flags below still are.
            if (c.stoneMark != 3) {
                EXPECT_EQ(loop->syncMark, code) << "loop " << n;
            }
            EXPECT_EQ(loop->rebuilt, code != 0 ? 1 : 0) << "loop " << n;
            if (code == 0) {
                // The map gives null for a number that had no mirror before, so an untouched loop
                // that was made anew or had no earlier mirror fails here.
                EXPECT_EQ(loop, loopsBefore[stone * 1000 + n]) << "loop " << n;
            }
        }
        for (const auto& [n, code] : edgeCodes) {
            CEdge* edge = body->FindEdge(n);
            EXPECT_EQ(edge != nullptr, code != 2) << "edge " << n;
            if (code == 0) {
                EXPECT_EQ(edge, edgesBefore[n]) << "edge " << n;
            }
        }
    }
    EXPECT_EQ(model->FindBody(tool), nullptr) << "the boolean used up the cylinder's body";
}

TEST_F(MirrorSyncTest, AnAttributeChangeReachesTheShellsOfTheLoopsItTouched)
{
    const int stone = newBody();
    block(0, 0, 0, 40, 20, 30);
    // No newBody() comes before it, so this block goes into the same body and gives it a second
    // shell.
    block(100, 0, 0, 10, 10, 10);
    ASSERT_EQ(attach(), 1);
    const std::vector<int> shells = shellsOf(stone);
    ASSERT_EQ(shells.size(), 2u);
    CBody* body = model->FindBody(stone);
    // Looks the shell up afresh at each call, so the loops are those it holds after the last
    // update. A shell without a mirror gives an empty list.
    const auto loopsOf = [&](int shell) {
        std::vector<CLoop*> loops;
        const CShell* mirror = body->FindShell(shell);
        for (int i = 0; mirror && i < mirror->LoopCount(); ++i) loops.push_back(mirror->LoopAt(i));
        return loops;
    };
    // front() needs a non-empty list, so this line must follow attach(), which makes the mirror.
    const int firstLoop = loopsOf(shells[0]).front()->number;
    const int edge = 1;
    // A layer the kernel never gave: a loop whose attributes are taken again loses it.
    constexpr int kMark = 99;
    // The cases run on in one model: layer 5, given to one loop in the second, is still there
    // after the third has set the body's layer to 6, and the last two checks rely on it.
    const struct {
        const char* name;
        std::function<void()> change;
        // Whether the update takes the attributes of this shell's loops again. One changed loop
        // brings in all the loops of its shell but none of the other's; the body's layer reaches
        // both shells.
        bool firstShellRead;
        bool secondShellRead;
    } cases[] = {
        {"round data on an edge", [&] { const int v = 20; atSet(stone, edge, 4, "NOTE", 4, &v); }, false, false},
        {"a layer on a loop of the first shell", [&] { const int v = 5; atSet(stone, firstLoop, 3, "LAYER", 4, &v); },
         true, false},
        {"the body's layer", [&] { const int v = 6; atSet(stone, 0, 2, "LAYER", 4, &v); }, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Put on again for each case, since the previous update may have replaced it on the loops
        // it read.
        for (int shell : shells)
            for (CLoop* loop : loopsOf(shell)) loop->SetLayer(kMark);
        c.change();
        // Code 3 shows that the case changed attributes only; with a 4 the update would also look
        // at single entities and blur what the attribute path does.
        ASSERT_EQ(rbBExtAccess(stone), 3);
        EXPECT_EQ(update(), 0);
        for (std::size_t i = 0; i < shells.size(); ++i)
            for (CLoop* loop : loopsOf(shells[i]))
                EXPECT_EQ(loop->GetLayer() != kMark, i == 0 ? c.firstShellRead : c.secondShellRead)
                    << "shell " << shells[i] << " loop " << loop->number;
    }
    EXPECT_EQ(body->FindLoop(firstLoop)->GetLayer(), 5) << "the loop's own layer arrived";
    EXPECT_EQ(body->GetLayer(), 6);
}

// After prCompact the kernel names the remaining shell anew. A pending number carried by its mirror
// keeps the mirror object (and its flags); without one the mirror is made afresh.
TEST_F(MirrorSyncTest, ShellsAreKeptRenumberedOrDeleted)
{
    const struct {
        const char* name;
        // Written to the mirror of shell 7 before the compaction turns that shell into shell 1, so
        // only a pending 1 matches. 0 stands for none, and 5 names a shell the kernel does not
        // have.
        int pending;
        bool sameObject;
        int mark;
    } cases[] = {
        {"no pending number: a new mirror", 0, false, 1},
        {"pending the kernel's new number: renumbered", 1, true, 4},
        {"pending a number the kernel does not list: deleted", 5, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        const int body = newBody();
        block(0, 0, 0, 10, 10, 10);
        block(30, 0, 0, 10, 10, 10);
        // The first block takes six loops, and the second block's shell is numbered after them,
        // hence 7.
        ASSERT_EQ(shellsOf(body), (std::vector<int>{1, 7}));
        ASSERT_EQ(update(), 1);
        CBody* mirror = model->FindBody(body);
        CShell* first = mirror->FindShell(1);
        CShell* second = mirror->FindShell(7);
        ASSERT_TRUE(first && second);

        // A shell still listed keeps its mirror; a shell no longer listed loses it.
        const int loop = 1;
        // The shell to delete is named by one of its loops, here loop 1 of the first block.
        gmDelShell(body, &loop, 1, 0);
        EXPECT_EQ(update(), 1);
        EXPECT_EQ(keys(mirror->shells), (std::vector<int>{7}));
        EXPECT_EQ(mirror->FindShell(7), second);
        EXPECT_EQ(second->syncMark, 4);

        // Serves as a witness: a kept mirror still has 0 after the update, while a new one starts
        // with 1.
        second->visible = 0;
        second->pendingNumber = c.pending;
        // Closes the gap left by the deleted shell, so that shell 7 becomes shell 1 although its
        // shape stays the same.
        prCompact(body);
        ASSERT_EQ(shellsOf(body), (std::vector<int>{1}));
        EXPECT_EQ(update(), 1);
        EXPECT_EQ(keys(mirror->shells), (std::vector<int>{1}));
        CShell* now = mirror->FindShell(1);
        EXPECT_EQ(now == second, c.sameObject);
        EXPECT_EQ(now->syncMark, c.mark);
        // The kept mirror was stored under 7, so its key must have moved to 1 along with its place
        // in the map, and the pending number must be used up.
        EXPECT_EQ(now->key, 1);
        EXPECT_EQ(now->pendingNumber, 0);
        EXPECT_EQ(now->visible, c.sameObject ? 0 : 1);
        EXPECT_EQ(now->LoopCount(), 6);
        EXPECT_EQ(now->LoopAt(0), mirror->FindLoop(now->LoopAt(0)->number)) << "loops refilled from the body";
    }
}

// A synchronisation visits only what the kit noted, yet no other body or frame keeps a mark: those the last one
// left and those given outside a synchronisation (the topology view's mark command) go.
TEST_F(MirrorSyncTest, MarksLastOnlyUntilTheNextSynchronisation)
{
    const int named = newBody();
    block(0, 0, 0, 10, 10, 10);
    const int other = newBody();
    block(20, 0, 0, 10, 10, 10);
    ASSERT_EQ(attach(), 1);
    // The order is body named, body other, frame 2, frame 3; the expected lists below follow it.
    const auto marks = [&] {
        return std::vector<int>{model->FindBody(named)->syncMark, model->FindBody(other)->syncMark,
                                model->FindFrame(2)->syncMark, model->FindFrame(3)->syncMark};
    };
    EXPECT_EQ(marks(), (std::vector<int>{1, 1, 1, 1}));

    const struct {
        const char* name;
        std::function<void()> markByHand;
    } cases[] = {
        {"marks of the last synchronisation", [] {}},
        {"marks given by hand",
         [&] {
             // Neither this body nor frame 3 changes in the kernel here, so the update gets no
             // notice of them and still has to wipe both marks.
             model->SetMark(*model->FindBody(other), 2);
             model->SetMark(*model->FindFrame(3), 2);
         }},
    };
    int note = 7;   // a new value each time: setting the value a body holds changes nothing
    // In the first case the marks to go are the 1s checked above, in the second the 2s set by
    // hand; body named ends with 3 both times because its attribute changes.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.markByHand();
        ++note;
        atSet(named, 0, 2, "NOTE", 4, &note);
        update();
        EXPECT_EQ(marks(), (std::vector<int>{3, 0, 0, 0}));
    }
}

TEST_F(MirrorSyncTest, FrameOneIsTheSiteAndOtherFramesArePlainFrames)
{
    newBody();
    // Adds the frame that gets number 3; frames 1 and 2 are there without it, as the deletion
    // below shows.
    run("#h{Plane[[0,0,50],[0,0,1],[1,0,0]]} $deffrm1 $pop;");
    ASSERT_EQ(attach(), 1);
    EXPECT_EQ(keys(model->frames), (std::vector<int>{1, 2, 3}));
    // The cast tells the classes apart: frame 1 is mirrored by a CSite and frame 2 is not, though
    // both sit in the same map.
    EXPECT_NE(dynamic_cast<CSite*>(model->FindFrame(1)), nullptr);
    EXPECT_EQ(dynamic_cast<CSite*>(model->FindFrame(2)), nullptr);
    EXPECT_EQ(model->FindFrame(2)->GetName(), "作業平面 2");

    run("#F{FID[3]} $delfrm;");
    EXPECT_EQ(update(), 0) << "a deleted frame alone changes nothing to redraw";
    EXPECT_EQ(keys(model->frames), (std::vector<int>{1, 2}));
}

// An entity flagged 3 (attributes) that has no mirror is made and read in full once its body is
// synchronised (the body itself changed: a second block).
TEST_F(MirrorSyncTest, AnEntityFlaggedChangedWithoutAMirrorIsMadeAndRead)
{
    const int body = newBody();
    block(0, 0, 0, 10, 10, 10);
    ASSERT_EQ(attach(), 1);
    CBody* mirror = model->FindBody(body);
    // Only the mirrors go; the kernel still has edge 3 and loop 2, which is how a flagged entity
    // comes to have no mirror.
    mirror->edges.Remove(3);
    mirror->loops.Remove(2);
    const int v = 1;
    atSet(body, 3, ELEM_EDGE, "NOTE", 4, &v);
    atSet(body, 2, ELEM_LOOP, "NOTE", 4, &v);
    // Raises the body's code from 3 to 4. At 3 the update would not look at single entities, and
    // edge 3 and loop 2 would stay without mirrors.
    block(30, 0, 0, 10, 10, 10);
    // The added block must leave the edge's own code at 3, or the situation under test would not
    // arise.
    ASSERT_EQ(rbEAccess(body, 3), 3);
    ASSERT_EQ(rbBExtAccess(body), 4);

    EXPECT_EQ(update(), 1);
    ASSERT_NE(mirror->FindEdge(3), nullptr);
    EXPECT_GT(mirror->FindEdge(3)->curve.GetCount(), 0) << "built with mode 1, not 3";
    ASSERT_NE(mirror->FindLoop(2), nullptr);
    EXPECT_EQ(mirror->FindLoop(2)->loopType, LOOP_FACE);
    // The mark keeps the kernel's code 3 although the loop was built as if it were new.
    EXPECT_EQ(mirror->FindLoop(2)->syncMark, 3);
    // Loop 2 stands second in shell 1. The shell must fetch its loops again, or it would still
    // point to the mirror removed above.
    EXPECT_EQ(mirror->FindShell(1)->LoopAt(1), mirror->FindLoop(2)) << "the shell holds the new mirror";
}

// Adding a solid meshes only its faces: the faces of a shell the kernel left alone keep their polygons through
// the update and the next drawing; a moved or cut shell is meshed again where it changed, at its new place.
TEST_F(MirrorSyncTest, OnlyTheFacesTheKernelChangedAreMeshedAgain)
{
    const struct {
        const char* name;
        // Receives the body under test and the cylinder's body; only the last case uses the
        // second.
        std::function<void(int body, int tool)> change;
        double risesBy;   // how far the first block's faces move up
        bool firstShellChanges;
    } cases[] = {
        {"a second block in the body", [&](int, int) { block(30, 0, 0, 10, 10, 10); }, 0, false},
        {"the first block moved up",
         [&](int body, int) {
             double up[3] = {0, 0, 5};
             prMove(body, 1, up);
         },
         5, true},
        {"the first block cut by a cylinder",
         [&](int body, int tool) {
             run("#B{BID[" + std::to_string(body) + "]} #B{BID[" + std::to_string(tool) + "]} $differ2 $pop;");
         },
         0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        // The tool comes first because block() adds to the body made last: the second block of the
        // first case must go into body, not into tool.
        const int tool = newBody();
        run("#c{Coord[0,0,-5]} #r{2} #l{20} #j{4} $Cylind;");
        const int body = newBody();
        block(0, 0, 0, 10, 10, 10);
        ASSERT_EQ(attach(), 1);
        CBody* mirror = model->FindBody(body);
        std::map<CLoop*, const void*> polygonsBefore;
        std::map<CLoop*, double> lowestBefore;
        for (CElement* e : mirror->loops.Elements()) {
            auto* loop = static_cast<CLoop*>(e);
            // Meshing is done on demand, so without this call there might be no polygons to
            // compare after the update.
            loop->EnsureTessellation();
            ASSERT_GT(loop->PolygonCount(), 0);
            // The address of the point array serves as the mesh's identity: a kept mesh still has
            // it.
            polygonsBefore[loop] = loop->PolygonAt(0).points;
            lowestBefore[loop] = loop->boxMin.z;
        }

        c.change(body, tool);
        std::map<int, int> codes;
        for (int l = 1; l <= rbBLoopNumber(body); ++l)
            codes[l] = rbLAccess(body, l);
        EXPECT_EQ(update(), 1);

        int meshed = 0, kept = 0;
        for (const auto& [n, code] : codes) {
            CLoop* loop = mirror->FindLoop(n);
            if (code == 2)
                continue;
            ASSERT_NE(loop, nullptr) << "loop " << n;
            // False for a loop whose mirror was made in this update, such as the six faces of the
            // second block.
            const bool before = polygonsBefore.count(loop) != 0;
            // Looked at before EnsureTessellation(), which would hide the difference. The && binds
            // before the ?:, so 1 is expected only for a loop that was there before and has code
            // 0.
            EXPECT_EQ(loop->tessellated, before && code == 0 ? 1 : 0) << "loop " << n << " code " << code;
            // Adds 1 for a face that had to be meshed and 0 for one that still had its polygons;
            // the counts below rest on this.
            meshed += loop->EnsureTessellation();
            if (loop->loopType == LOOP_INNER)
                continue;
            ASSERT_GT(loop->PolygonCount(), 0) << "loop " << n;
            if (!before || code != 0)
                continue;
            ++kept;
            EXPECT_EQ(loop->PolygonAt(0).points, polygonsBefore[loop]) << "loop " << n << " kept its polygons";
        }
        if (c.firstShellChanges) {
            EXPECT_GT(meshed, 0);
        } else {
            // Of twelve faces, the six of the first block are kept and the six of the second are
            // meshed.
            EXPECT_EQ(kept, 6);
            EXPECT_EQ(meshed, 6) << "the new block's faces only";
        }
        // The pictures stand where the faces are now.
        for (const auto& [loop, lowest] : lowestBefore) {
            if (!mirror->FindLoop(loop->number) || mirror->FindLoop(loop->number) != loop)
                continue;
            // The lowest vertex is searched in the mesh itself, apart from the box: after the move
            // by 5 the bottom face must go from 0 to 5 and the top face from 10 to 15 in both.
            double lowestPoint = 1e300;
            for (int p = 0; p < loop->PolygonCount(); ++p)
                for (int v = 0; v < loop->PolygonAt(p).count; ++v)
                    lowestPoint = std::min(lowestPoint, loop->PolygonAt(p).points[v][2]);
            EXPECT_NEAR(loop->boxMin.z, lowest + c.risesBy, 1e-6) << "loop " << loop->number;
            EXPECT_NEAR(lowestPoint, lowest + c.risesBy, 1e-6) << "loop " << loop->number;
        }
        // Each shell's box is the union of its faces' boxes where they are now.
        const int oldMode = rbSetMcMode(1);
        mirror->shells.ForEach([&](CElement* e) {
            auto* shell = static_cast<CShell*>(e);
            // Starts inverted, so the first face's box replaces both corners.
            double low[3] = {1e300, 1e300, 1e300}, high[3] = {-1e300, -1e300, -1e300};
            for (int i = 0; i < shell->LoopCount(); ++i) {
                double box[6] = {};
                raLBoundBox(body, shell->LoopAt(i)->number, box);
                // box holds the low corner in 0 to 2 and the high corner in 3 to 5, hence k + 3.
                for (int k = 0; k < 3; ++k) {
                    low[k] = std::min(low[k], box[k]);
                    high[k] = std::max(high[k], box[k + 3]);
                }
            }
            EXPECT_TRUE(shell->boxMin.IsEqual(CCoord(low[0], low[1], low[2]))) << "shell " << shell->number;
            EXPECT_TRUE(shell->boxMax.IsEqual(CCoord(high[0], high[1], high[2]))) << "shell " << shell->number;
        });
        rbSetMcMode(oldMode);
    }
}

TEST_F(MirrorSyncTest, ABodyWithoutTopologyHasAnEmptyBox)
{
    // Nothing is built in this body; its box must read as zeros and not as an inverted start box.
    const int empty = newBody();
    const int full = newBody();
    block(0, 0, 0, 10, 20, 30);
    ASSERT_EQ(attach(), 1);
    const CBody* e = model->FindBody(empty);
    for (double v : {e->boxMin.x, e->boxMin.y, e->boxMin.z, e->boxMax.x, e->boxMax.y, e->boxMax.z})
        EXPECT_EQ(v, 0.0);
    const CBody* f = model->FindBody(full);
    // A block is centred on its point in x and y and rises from it in z, so 10 × 20 × 30 at the
    // origin spans -5 to 5, -10 to 10 and 0 to 30.
    EXPECT_NEAR(f->boxMin.x, -5, 1e-6);
    EXPECT_NEAR(f->boxMax.y, 10, 1e-6);
    EXPECT_NEAR(f->boxMax.z, 30, 1e-6);
}

}  // namespace
