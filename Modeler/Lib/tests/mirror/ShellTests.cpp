// The shell mirror on real kernel models: what it gathers from its body, its name and layer from the loops'
// attributes, what reaches its loops, edges and vertices, drawing and picking by display mode and pick
// filter, its kernel display flags, the VRML block and the renderer's primitives.
#include "LoopFixture.h"

#include "Lib/Edge.h"
#include "Lib/MirrorBody.h"
#include "Lib/Shell.h"
#include "Lib/Vertex.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// Builds a CShell by hand from a live kernel block, with no model in between, and checks what it
// hands on to its parts, draws, reports to a pick, saves and writes out. mirrorBlock() makes the
// block, fills a CBody with built loops, edges and vertices, and only then builds the shell, which
// looks its parts up in that body. Tests that change attributes or the mark afterwards call
// rebuild() to have the shell read them. The numbers m_body and m_shell address the kernel side,
// body and shell the mirror side, and both must belong to the same block.
class ShellTest : public MirrorTest {
protected:
    // A block of 40 × 20 × 10 mirrored into a body whose maps hold every loop (but skip), edge and vertex.
    void mirrorBlock(int skipLoop = 0)
    {
        m_body = makeBlock(40, 20, 10);
        // at(0) throws when the kernel lists no shell, so the test fails here and not later on a
        // wrong number.
        m_shell = shells().at(0);
        body = std::make_unique<CBody>(m_body);
        for (int n = 1; n <= rbBLoopNumber(m_body); ++n) {
            // Numbers may have gaps, and a status of 1 marks a live loop. The default skipLoop of
            // 0 skips none, since the numbering starts at 1.
            if (rbLStatus(m_body, n) != 1 || n == skipLoop)
                continue;
            auto* loop = new CLoop(m_body, n);
            loop->Build(&tables, body.get(), 1);
            body->loops.Store(loop);
        }
        for (int n = 1; n <= rbBEdgeNumber(m_body); ++n) {
            if (rbEStatus(m_body, n) != 1)
                continue;
            auto* edge = new CEdge(m_body, n);
            edge->Build(&tables, body.get(), 1);
            body->edges.Store(edge);
        }
        for (int n = 1; n <= rbBVertexNumber(m_body); ++n) {
            if (rbVStatus(m_body, n) != 1)
                continue;
            auto* vertex = new CVertex(m_body, n);
            vertex->Build(&tables, body.get(), 1);
            body->vertices.Store(vertex);
        }
        // Comes after the three loops above: a shell built earlier would find the body's maps
        // empty and gather nothing.
        shell = std::make_unique<CShell>(m_body, m_shell);
        rebuild();
    }

    void rebuild()
    {
        // Both steps run in mode 1 even on a shell that is already built, so a test can repeat
        // them after changing attributes.
        shell->Build(&tables, body.get(), 1);
        shell->BuildPrimitives(&tables, body.get(), 1);
    }

    std::vector<int> shells() const
    {
        int n = 0;
        int* list = rbBShell(m_body, &n);
        // The kernel's list is the caller's to release, so it is copied first and then given back
        // with db_Free.
        std::vector<int> out(list, list + n);
        db_Free(list);
        return out;
    }

    std::vector<int> kernelLoops() const
    {
        // Asks the kernel and not the mirror, so that the result can serve as the reference for
        // LoopAt().
        int n = 0;
        int* list = rbShLoop(m_body, m_shell, &n);
        std::vector<int> out(list, list + n);
        db_Free(list);
        return out;
    }

    // The name stacks of the hits of a pick round the viewport's centre.
    std::vector<std::vector<unsigned>> pick(const std::function<void()>& draw)
    {
        return PickedNameStacks(view, 100, 100, draw);
    }

    std::string vrml()
    {
        char* buffer = nullptr;
        size_t size = 0;
        FILE* file = open_memstream(&buffer, &size);
        // A hidden shell must return 1 as well, although it writes nothing.
        EXPECT_EQ(shell->WriteVrml(&tables, file), 1);
        // open_memstream brings buffer and size up to date on a flush or close, so they are read
        // only after this; the buffer is then the caller's to free.
        std::fclose(file);
        std::string text(buffer, size);
        std::free(buffer);
        return text;
    }

    int m_body = 0;
    int m_shell = 0;
    // Declared before shell and therefore destroyed after it, so the shell never outlives the body
    // it gathered from when the fixture ends.
    std::unique_ptr<CBody> body;
    std::unique_ptr<CShell> shell;
};

TEST_F(ShellTest, GathersWhatItsBodyMirrorsAndSkipsTheRest)
{
    mirrorBlock();
    EXPECT_EQ(shell->name, "シェル " + std::to_string(m_body) + "-" + std::to_string(m_shell));
    CId id;
    shell->GetId(id);
    // 35 is the kind number of a shell; the pick test finds it again as the last name of a hit on
    // the whole shell.
    EXPECT_TRUE(id.IsEqual(CId(35, 0, m_body, m_shell, 0)));
    EXPECT_EQ(shell->LoopCount(), 6);
    EXPECT_EQ(shell->EdgeCount(), 12);
    EXPECT_EQ(shell->VertexCount(), 8);
    EXPECT_EQ(shell->shellType, 3);
    // The block is centred in x and y and stands on z = 0, so 40 × 20 × 10 spans -20 to 20, -10 to
    // 10 and 0 to 10.
    EXPECT_TRUE(shell->boxMin.IsEqual(CCoord(-20, -10, 0)));
    EXPECT_TRUE(shell->boxMax.IsEqual(CCoord(20, 10, 10)));
    for (int i = 0; i < shell->LoopCount(); ++i)
        EXPECT_EQ(shell->LoopAt(i)->number, kernelLoops()[i]) << "kernel order";

    // A loop the body has not mirrored is left out without error.
    mirrorBlock(kernelLoops()[2]);
    // The number to skip was read from the first block before the second replaced it. Both blocks
    // number their loops alike, so one of the six is missing.
    EXPECT_EQ(shell->LoopCount(), 5);
    EXPECT_EQ(dbErrCode, 0);
}

TEST_F(ShellTest, NameAndLayerComeFromTheFirstLoopsThatCarryThem)
{
    mirrorBlock();
    body->SetLayer(4);
    const std::vector<int> loops = kernelLoops();
    // Without "SHLAYER" the shell takes its body's layer, and so do its loops without a layer.
    rebuild();
    EXPECT_EQ(shell->GetLayer(), 4);
    EXPECT_EQ(shell->LoopAt(0)->GetLayer(), 4);

    const int layer = 9, otherLayer = 2, loopLayer = 5;
    // The first value in kernel order wins: 9 from the second loop over 2 from the fourth, and
    // likewise the name on the third loop over that on the fifth.
    atSet(m_body, loops[1], 3, "SHLAYER", 4, &layer);
    atSet(m_body, loops[3], 3, "SHLAYER", 4, &otherLayer);
    atSet(m_body, loops[0], 3, "LAYER", 4, &loopLayer);
    const char first[] = "台石", second[] = "竿石";
    // sizeof counts the closing zero byte, so the stored name is a complete C string.
    atSet(m_body, loops[2], 3, "SHNAME", sizeof first, first);
    atSet(m_body, loops[4], 3, "SHNAME", sizeof second, second);
    rebuild();
    EXPECT_EQ(shell->GetLayer(), 9);
    EXPECT_EQ(shell->name, "台石");
    EXPECT_EQ(shell->LoopAt(0)->GetLayer(), 5) << "a loop's own layer stays";
    EXPECT_EQ(shell->LoopAt(1)->GetLayer(), 9);
    // Edges and vertices get the shell's 9, including those that border the loop with its own
    // layer 5.
    for (int i = 0; i < shell->EdgeCount(); ++i)
        EXPECT_EQ(shell->EdgeAt(i)->GetLayer(), 9);
    for (int i = 0; i < shell->VertexCount(); ++i)
        EXPECT_EQ(shell->VertexAt(i)->GetLayer(), 9);

    // Without a name the default comes back only for a shell the synchronisation touched.
    atDelete(m_body, loops[2], 3, "SHNAME");
    // Both names must go; with only the first deleted, the fifth loop's name would be the next one
    // found.
    atDelete(m_body, loops[4], 3, "SHNAME");
    shell->SetName("x");
    rebuild();
    EXPECT_EQ(shell->name, "x");
    // Set by hand in place of a synchronisation; the same rebuild that kept "x" before now puts
    // the default name back.
    shell->syncMark = 1;
    rebuild();
    EXPECT_EQ(shell->name, "シェル " + std::to_string(m_body) + "-" + std::to_string(m_shell));
}

TEST_F(ShellTest, VisibilityAndDisplayStyleReachTheParts)
{
    mirrorBlock();
    // The return value is the style held before: 0 here, and 2 when the style is reset below.
    EXPECT_EQ(shell->SetDisplayStyle(2), 0);
    for (int i = 0; i < shell->LoopCount(); ++i)
        EXPECT_EQ(shell->LoopAt(i)->GetDisplayStyle(), 2);
    EXPECT_EQ(shell->SetDisplayStyle(0), 2);

    openView(1);
    // The second argument decides whether the parts follow. With 0 the loops stay visible, yet
    // nothing is drawn, because the shell's own flag is enough to stop Draw().
    EXPECT_EQ(shell->SetVisible(0, 0), 1);
    EXPECT_EQ(shell->LoopAt(0)->visible, 1) << "not recursive";
    const Sent hidden = feedback([&] { shell->Draw(&tables, &view); });
    EXPECT_EQ(hidden.lines + hidden.polygons, 0);

    shell->SetVisible(0, 1);
    for (int i = 0; i < shell->LoopCount(); ++i)
        EXPECT_EQ(shell->LoopAt(i)->visible, 0);
    for (int i = 0; i < shell->EdgeCount(); ++i)
        EXPECT_EQ(shell->EdgeAt(i)->visible, 0);
    for (int i = 0; i < shell->VertexCount(); ++i)
        EXPECT_EQ(shell->VertexAt(i)->visible, 0);
    shell->SetVisible(1, 1);
    EXPECT_GT(feedback([&] { shell->Draw(&tables, &view); }).lines, 0);
}

TEST_F(ShellTest, WhatEachDisplayModeDraws)
{
    mirrorBlock();
    openView(1);
    const struct {
        int mode, option1;
        bool polygons, lines;
    } cases[] = {
        {1, 0, false, true},   // wire: edges
        {1, 1, true, true},    // shaded with edges
        {2, 0, false, true},   // work plane: wire
        {4, 0, true, false},   // shaded: loops only, no edges
        {8, 0, true, false},   // hidden line: faces; the loops find their edges through a model, none here
        {16, 0, false, false},
    };
    for (const auto& c : cases) {
        view.SetDisplayMode(c.mode);
        // Set for each row, or a row would inherit the option from the one before it.
        view.SetOption(1, c.option1);
        const Sent sent = feedback([&] { shell->Draw(&tables, &view); });
        EXPECT_EQ(sent.polygons > 0, c.polygons) << c.mode << "/" << c.option1;
        EXPECT_EQ(sent.lines > 0, c.lines) << c.mode << "/" << c.option1;
    }
}

TEST_F(ShellTest, PickingFollowsThePickFilter)
{
    mirrorBlock();
    openView(4);
    shell->Draw(&tables, &view);   // the loops tessellate at their first drawing
    const struct {
        const char* name;
        int loops, edges, vertices;
        // Two faces lie under the viewport's centre, so picking loops gives two hits of kind 3,
        // while the shell as a whole gives a single hit.
        std::vector<unsigned> kinds;   // the last name of every hit, sorted
    } cases[] = {
        {"the shell as a whole", 0, 0, 0, {35}},
        {"loops", 1, 0, 0, {3, 3}},
    };
    for (const auto& c : cases) {
        tables.pickFilter[PF_LOOPS] = c.loops;
        tables.pickFilter[PF_EDGES] = c.edges;
        tables.pickFilter[PF_VERTICES] = c.vertices;
        std::vector<unsigned> kinds;
        for (const auto& names : pick([&] { shell->DrawPickFiltered(&tables, &view, nullptr, 0); })) {
            ASSERT_FALSE(names.empty()) << c.name;
            kinds.push_back(names.back());
            if (names.back() == 35) {
                // The shell's name stack is its number followed by its kind.
                EXPECT_EQ(names, (std::vector<unsigned>{unsigned(m_shell), 35u})) << c.name;
            }
        }
        std::sort(kinds.begin(), kinds.end());
        EXPECT_EQ(kinds, c.kinds) << c.name;
    }

    // A filter of vertices only reports vertices, without the shell's names.
    tables.pickFilter[PF_LOOPS] = 0;
    // The loop filter had to be switched off because the last case left it on; the edge filter is
    // already 0.
    tables.pickFilter[PF_VERTICES] = 1;
    for (const auto& names : pick([&] { shell->DrawPickFiltered(&tables, &view, nullptr, 0); }))
        EXPECT_EQ(names.back(), 5u);

    // The shell stays visible and the vertex filter on, yet a locked shell must report no hit.
    shell->SetLock(1);
    EXPECT_TRUE(pick([&] { shell->DrawPickFiltered(&tables, &view, nullptr, 0); }).empty());
}

TEST_F(ShellTest, DisplayFlagsLiveOnTheLoopThatCarriesTheShellNumber)
{
    mirrorBlock();
    shell->visible = 0;
    shell->lock = 1;
    EXPECT_EQ(shell->SaveDisplayAttributes(), 1);
    // Both start at -1, which is neither of the values saved here, so a read that wrote nothing
    // would show.
    int shown = -1, locked = -1;
    EXPECT_EQ(atFGet(m_body, m_shell, 3, "SHDISP", 4, &shown), 4);
    EXPECT_EQ(atFGet(m_body, m_shell, 3, "SHLOCK", 4, &locked), 4);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(locked, 1);

    // A second mirror of the same kernel shell must take its flags from the stored attributes, not
    // from the first mirror.
    CShell again(m_body, m_shell);
    again.Build(&tables, body.get(), 1);
    EXPECT_EQ(again.LoadDisplayAttributes(), 1);
    EXPECT_EQ(again.visible, 0);
    EXPECT_EQ(again.lock, 1);
}

TEST_F(ShellTest, VrmlBlockWrapsItsLoopsAndIsLeftOutWhileHidden)
{
    mirrorBlock();
    const std::string text = vrml();
    const std::string head = "\t\tSeparator {\t#Shell " + std::to_string(m_shell) + "\n";
    const std::string tail = "\t\t}\t#Shell " + std::to_string(m_shell) + "\n";
    // Also keeps the subtraction below from wrapping round, as size_t is unsigned.
    ASSERT_GT(text.size(), head.size() + tail.size());
    EXPECT_EQ(text.substr(0, head.size()), head);
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
    size_t loops = 0;
    // Moving on by one after a match lets the next search pass it; otherwise the same loop block
    // would be found for ever.
    for (size_t at = 0; (at = text.find("\t\t\tSeparator {\t#Loop ", at)) != std::string::npos; ++at)
        ++loops;
    EXPECT_EQ(loops, 6u);
    EXPECT_EQ(std::count(text.begin(), text.end(), '{'), std::count(text.begin(), text.end(), '}'));

    shell->SetVisible(0, 0);
    EXPECT_EQ(vrml(), "");
}

TEST_F(ShellTest, RenderPrimitivesOfTheLoopsWhileVisible)
{
    mirrorBlock();
    // Starts as null and has to be set by the call; six entries then mean one for each face.
    LtPrimRef list = nullptr;
    shell->AppendRenderPrimitives(&tables, list);
    EXPECT_EQ(LiRecorderListed(list).size(), 6u);
    EXPECT_EQ(shell->ResetLoopTessellation(&tables), 6);

    shell->SetVisible(0, 0);
    // A hidden shell must leave the list null and not begin an empty one.
    LtPrimRef none = nullptr;
    shell->AppendRenderPrimitives(&tables, none);
    EXPECT_EQ(none, nullptr);
}

}  // namespace
