// Pictures of a known model drawn through the whole chain (kit, mirror, viewport) into memory and read back: a
// block with a hole through it and a boss on its top, in the four display modes. What is checked is what the eye
// sees: face brightness under the head light, edges present and whole, hidden edges hidden, the silhouettes of the
// boss, and the same picture from viewports that share no display lists.
#include "Lib/DisplayTables.h"
#include "Formcore.h"
#include "Lib/GLRender.h"
#include "Lib/GLViewport.h"
#include "ImageFiles.h"
#include "KitCore.h"
#include "KitLanguage.h"
#include "Meshlane.h"
#include "Lib/MirrorBody.h"
#include "Lib/MirrorModel.h"
#include "MirrorUpdate.h"
#include "Lib/Edge.h"
#include "Lib/Loop.h"
#include "Lib/Shell.h"
#include "PolylineDivision.h"
#include "Lib/PrimitivePoint.h"
#include "Lib/Vertex.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kSize = 200;
constexpr float kGrey = 0.8f;

// A picture read back from a viewport, with the viewport's mapping of model points to its pixels.
class Picture {
public:
    explicit Picture(CGLViewport& view) : m_view(view), m_dib(std::size_t(view.GetImageSize()))
    {
        view.ReadImage(m_dib.data());
    }

    // The mean of red, green and blue (0 to 255) at a pixel, y downward; -1 outside the picture.
    int Brightness(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= kSize || y >= kSize)
            return -1;
        const BYTE* p = m_dib.data() + std::size_t(kSize - 1 - y) * DibStride(kSize) + std::size_t(x) * 3;
        return (p[0] + p[1] + p[2]) / 3;
    }
    int Brightness(const CCoord& point) const
    {
        const CPoint pixel = m_view.ModelToScreen(point);
        return Brightness(int(pixel.x), int(pixel.y));
    }
    // Of points evenly spaced from a to b (ends left out), those with no pixel of at least the brightness within a
    // pixel of them.
    int PointsWithoutLine(const CCoord& a, const CCoord& b, int brightness) const
    {
        constexpr int kSteps = 60;
        int missing = 0;
        for (int i = 3; i <= kSteps - 3; ++i) {
            const double t = double(i) / kSteps;
            const CPoint pixel = m_view.ModelToScreen(CCoord(a.x + t * (b.x - a.x), a.y + t * (b.y - a.y),
                                                             a.z + t * (b.z - a.z)));
            bool found = false;
            for (int dy = -1; dy <= 1 && !found; ++dy)
                for (int dx = -1; dx <= 1 && !found; ++dx)
                    found = Brightness(int(pixel.x) + dx, int(pixel.y) + dy) >= brightness;
            missing += !found;
        }
        return missing;
    }
    bool operator==(const Picture& other) const { return m_dib == other.m_dib; }

private:
    CGLViewport& m_view;
    std::vector<BYTE> m_dib;
};

// Looking at the model's middle from the front (-y), 30 degrees above the horizon's normal to the top face, in a
// parallel projection of one model unit to the pixel.
void AimAtTheModel(CGLViewport& view)
{
    CCamera camera = view.GetCamera();
    camera.target = CCoord(0, 0, 20);
    camera.eye = CCoord(0, -500 * std::sin(M_PI / 6), 20 + 500 * std::cos(M_PI / 6));
    camera.up = CCoord(0, 0, 1);
    camera.projection = 0;
    camera.viewSize = 100;
    camera.zoom = 0.5;
    camera.nearClip = 1;
    camera.farClip = 2000;
    view.SetCamera(camera);
}

// The drawing settings (share lists, vertex arrays, strips, culling and the others the display code reads) at their
// defaults for the test, put back afterwards.
class DefaultGLSettings {
public:
    static constexpr int kCount = 8;

    DefaultGLSettings()
    {
        const int defaults[kCount] = {0, 1, 1, 1, 0, 0, 0, 1};
        for (int i = 0; i < kCount; ++i) {
            m_saved[i] = GetGLSetting(i);
            SetGLSetting(i, defaults[i]);
        }
    }
    ~DefaultGLSettings()
    {
        for (int i = 0; i < kCount; ++i)
            SetGLSetting(i, m_saved[i]);
    }
    DefaultGLSettings(const DefaultGLSettings&) = delete;
    DefaultGLSettings& operator=(const DefaultGLSettings&) = delete;

private:
    int m_saved[kCount] = {};
};

// The model: a 120 x 80 x 40 block standing on the origin, a hole of radius 15 through it at x = -25 and a boss of
// radius 15 and height 40 on its top at x = 25; faces of a matt grey (no ambient or specular part), edges and
// hidden-line wires white on black.
class ModelPictureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(formcore.Initialize(), 1);
        ASSERT_EQ(meshlane.Initialize(nullptr, nullptr), 1);
        dbErrCode = 0;
        const int block = NewBody("[[0,0,0],[0,0,1],[1,0,0]]", "#c{Coord[0,0,0]} #l{120} #l{80} #l{40} $Block");
        // The seams of the cylinders lie at 45 degrees, away from the boss's silhouettes.
        const int hole = NewBody("[[-25,0,-10],[0,0,1],[1,1,0]]", "#c{Coord[0,0,0]} #r{15} #l{60} #j{1} $Cylind");
        Run("#B{BID[" + std::to_string(block) + "]} #B{BID[" + std::to_string(hole) + "]} $differ2 $pop;");
        const int boss = NewBody("[[25,0,40],[0,0,1],[1,1,0]]", "#c{Coord[0,0,0]} #r{15} #l{40} #j{1} $Cylind");
        Run("#B{BID[" + std::to_string(block) + "]} #B{BID[" + std::to_string(boss) + "]} $union2 $pop;");

        CAttribute& faces = tables.GetLayer(0)->attribute;
        faces.material.color = CColor(kGrey, kGrey, kGrey, 1.0f);
        faces.material.ambient = 0.0f;
        faces.material.specular = 0.0f;
        tables.Attribute(DA_HIDDWIRE).material.color = CColor(1.0f, 1.0f, 1.0f, 1.0f);
        tables.Attribute(DA_BACKGROUND).material.color = CColor(0.0f, 0.0f, 0.0f, 1.0f);
        tables.model = model.get();
        ASSERT_EQ(UpdateMirror(*model, tables), 1);
    }

    void TearDown() override
    {
        tables.model = nullptr;
        model.reset();
        ioInputObject(";!");
        meshlane.Terminate();
        formcore.Terminate();
        dbErrCode = 0;
    }

    void Run(const std::string& text)
    {
        const ioCiStat* stat = ioInputObject(text.c_str());
        ASSERT_TRUE(stat && stat->status == 0) << text << " -> " << (stat ? stat->code : -1);
    }

    // A body on a new current frame of the plane, holding what the word makes; its number.
    int NewBody(const std::string& plane, const std::string& make)
    {
        Run("#h{Plane" + plane + "} $deffrm1 $selfrm $pop $defbd $bndfrm;");
        const int body = rbBCurrent();
        Run(make + " $pop;");
        return body;
    }

    // The model drawn in the display mode (with option 1 for shaded faces with edges) and read back.
    Picture Draw(CGLViewport& view, int mode, int option1 = 0)
    {
        AimAtTheModel(view);
        return DrawAsAimed(view, mode, option1);
    }
    // The same from where the view looks now.
    Picture DrawAsAimed(CGLViewport& view, int mode, int option1 = 0)
    {
        view.SetDisplayMode(mode);
        view.SetOption(1, option1);
        EXPECT_EQ(view.BeginFrame(), 1);
        model->Draw(&tables, &view);
        Picture picture(view);
        view.EndFrame();
        return picture;
    }

    DefaultGLSettings settings;
    Division division;
    CFormcore formcore;
    CMeshlane meshlane;
    CDisplayTables tables;
    std::unique_ptr<CModel> model = std::make_unique<CModel>(1);
    CGLViewport view {kSize, kSize, FALSE};
};

// The grey of a face whose normal makes the angle with the direction to the viewer, under the head light.
int Shade(double degrees)
{
    return int(std::lround(255 * kGrey * std::cos(degrees * M_PI / 180)));
}

// Model points: on the faces the viewer sees, and on edges.
const CCoord kTopFace(50, -25, 40);
const CCoord kFrontFace(-5, -40, 20);
const CCoord kBossTop(25, 0, 80);
const CCoord kBossFront(25, -15, 60);
const CCoord kTopFrontEdge[2] = {CCoord(-60, -40, 40), CCoord(60, -40, 40)};
const CCoord kTopBackEdge[2] = {CCoord(-60, 40, 40), CCoord(60, 40, 40)};
const CCoord kBottomBackEdge[2] = {CCoord(-60, 40, 0), CCoord(60, 40, 0)};
// Where the boss's side turns away from the viewer: its left and right outline.
const CCoord kBossOutlines[2][2] = {{CCoord(10, 0, 50), CCoord(10, 0, 70)}, {CCoord(40, 0, 50), CCoord(40, 0, 70)}};

} // namespace

TEST_F(ModelPictureTest, ShadedFacesAreLitByTheirNormals)
{
    for (int option1 : {0, 1}) {
        SCOPED_TRACE(option1 ? "shaded with edges" : "shaded");
        const Picture picture = option1 ? Draw(view, 1, 1) : Draw(view, 4);
        EXPECT_NEAR(picture.Brightness(kTopFace), Shade(30), 6);
        EXPECT_NEAR(picture.Brightness(kBossTop), Shade(30), 6) << "the boss stands in front of the block";
        EXPECT_NEAR(picture.Brightness(kFrontFace), Shade(60), 6);
        EXPECT_NEAR(picture.Brightness(kBossFront), Shade(60), 10) << "the boss's tessellated side";
        EXPECT_EQ(picture.Brightness(2, 2), 0) << "the background";
    }
}

TEST_F(ModelPictureTest, WiresShowEveryEdgeAndNoFace)
{
    const Picture picture = Draw(view, 1);
    EXPECT_EQ(picture.Brightness(kTopFace), 0);
    for (const CCoord* edge : {kTopFrontEdge, kTopBackEdge, kBottomBackEdge})
        EXPECT_EQ(picture.PointsWithoutLine(edge[0], edge[1], 150), 0);
}

TEST_F(ModelPictureTest, ShadedFacesWithEdgesShowTheVisibleEdgesWhole)
{
    const Picture picture = Draw(view, 1, 1);
    for (const CCoord* edge : {kTopFrontEdge, kTopBackEdge})
        EXPECT_EQ(picture.PointsWithoutLine(edge[0], edge[1], Shade(30) + 15), 0);
}

// The silhouettes and edges are exact and the faces that hide what lies behind them a mesh, which strays from the
// surfaces by up to the division's chord tolerance: the coarse mesh of the program's default division must not
// cover the lines on its own surfaces either, on the screen or on paper.
TEST_F(ModelPictureTest, HiddenLinesShowVisibleEdgesWholeAndTheBossOutline)
{
    const struct {
        const char* name;
        int count;
        double tolerance;
        int printing;
    } cases[] = {{"fine", 10, 0.1, 0}, {"the program's default", 8, 3.03, 0}, {"printed", 8, 3.03, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Division division(c.count, c.tolerance);
        model->bodies.ForEach([](CElement* body) { static_cast<CBody*>(body)->RefreshGeometry(); });
        view.m_bPrinting = c.printing;
        const Picture picture = Draw(view, 8);
        view.m_bPrinting = 0;
        EXPECT_EQ(picture.Brightness(kTopFace), 0) << "faces in the background colour";
        for (const CCoord* edge : {kTopFrontEdge, kTopBackEdge})
            EXPECT_EQ(picture.PointsWithoutLine(edge[0], edge[1], 200), 0) << "an edge broken by the faces";
        EXPECT_GT(picture.PointsWithoutLine(kBottomBackEdge[0], kBottomBackEdge[1], 100), 40) << "a hidden edge";
        for (int side = 0; side < 2; ++side)
            EXPECT_EQ(picture.PointsWithoutLine(kBossOutlines[side][0], kBossOutlines[side][1], 200), 0)
                << "silhouette " << side << " of the boss";
    }

    const Picture wires = Draw(view, 1);
    for (const auto& outline : kBossOutlines)
        EXPECT_GT(wires.PointsWithoutLine(outline[0], outline[1], 100), 30) << "wires have no silhouettes";
}

// The batched hidden lines draw as the faces' lines drawn one by one, each before its face, on every background:
// the faces cover what lies behind them in their own colour, also where the depth test lets a tie pass (the
// gradient background sets it so).
TEST_F(ModelPictureTest, HiddenLinesDrawAsOneByOneOnEveryBackground)
{
    const struct {
        const char* name;
        std::function<void(CGLViewport&)> set;
    } cases[] = {
        {"plain", [](CGLViewport&) {}},
        {"white", [](CGLViewport& v) { v.m_bWhiteBackground = 1; }},
        {"gradient",
         [](CGLViewport& v) {
             v.m_bGradient = 1;
             v.SetGradientColors(CColor(250, 234, 160, 255), CColor(207, 134, 24, 255));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetGLSetting(kGLShareList, 0);
        CGLViewport direct(kSize, kSize, FALSE);
        c.set(direct);
        const Picture expected = Draw(direct, 8);
        SetGLSetting(kGLShareList, 1);
        CGLViewport batched(kSize, kSize, FALSE);
        c.set(batched);
        Draw(batched, 8);
        const Picture kept = Draw(batched, 8);
        EXPECT_TRUE(kept == expected);
        EXPECT_EQ(kept.Brightness(kTopFace), 0) << "faces in the background colour";
        for (const CCoord* edge : {kTopFrontEdge, kTopBackEdge})
            EXPECT_EQ(kept.PointsWithoutLine(edge[0], edge[1], 200), 0) << "an edge broken by the faces";
        EXPECT_GT(kept.PointsWithoutLine(kBottomBackEdge[0], kBottomBackEdge[1], 100), 40) << "a hidden edge";
    }
}

// Display lists belong to the contexts that share them: a memory viewport of its own, made for printing or a
// preview while the model is shown elsewhere, draws what drawing without lists draws, before and after the first
// viewport goes.
TEST_F(ModelPictureTest, ViewportsThatShareNoListsDrawTheSamePicture)
{
    for (const auto& [mode, option1] : {std::pair {4, 0}, std::pair {1, 1}, std::pair {1, 0}, std::pair {8, 0}}) {
        SCOPED_TRACE(mode * 10 + option1);
        SetGLSetting(kGLShareList, 0);
        CGLViewport direct(kSize, kSize, FALSE);
        const Picture expected = Draw(direct, mode, option1);
        SetGLSetting(kGLShareList, 1);

        auto shown = std::make_unique<CGLViewport>(kSize, kSize, FALSE);
        EXPECT_TRUE(Draw(*shown, mode, option1) == expected);
        CGLViewport printing(kSize, kSize, FALSE);
        EXPECT_TRUE(Draw(printing, mode, option1) == expected);
        shown.reset();
        CGLViewport preview(kSize, kSize, FALSE);
        EXPECT_TRUE(Draw(preview, mode, option1) == expected);
        EXPECT_TRUE(Draw(printing, mode, option1) == expected);
    }
}

namespace {

// The model's first body's loops and edges, for the cases below.
CBody* FirstBody(CModel& model)
{
    CBody* first = nullptr;
    model.bodies.ForEach([&](CElement* e) {
        if (!first)
            first = static_cast<CBody*>(e);
    });
    return first;
}

// The loop of the block's top face and the edge along its top front.
CLoop* TopFace(CBody& body)
{
    CLoop* top = nullptr;
    body.loops.ForEach([&](CElement* e) {
        if (e->boxMin.z > 39.9 && e->boxMax.z < 40.1 && e->boxMax.x - e->boxMin.x > 100)
            top = static_cast<CLoop*>(e);
    });
    return top;
}

CEdge* TopFrontEdge(CBody& body)
{
    CEdge* found = nullptr;
    body.edges.ForEach([&](CElement* e) {
        const CPolyline& curve = static_cast<CEdge*>(e)->curve;
        bool along = curve.GetCount() > 1;
        for (int i = 0; i < curve.GetCount(); ++i)
            along = along && std::fabs(curve.Points()[i][1] + 40) < 0.1 && std::fabs(curve.Points()[i][2] - 40) < 0.1;
        if (along)
            found = static_cast<CEdge*>(e);
    });
    return found;
}

int BatchBuilds(CBody& body)
{
    int builds = 0;
    body.shells.ForEach([&](CElement* e) { builds += static_cast<CShell*>(e)->BatchBuilds(); });
    return builds;
}

}  // namespace

// Shells draw their faces, edges and hidden lines from lists compiled per run of one colour: a loop or edge in a
// state colour, on a layer of another colour, or hidden must look as it does drawn element by element, also when
// the change comes after the lists were compiled.
TEST_F(ModelPictureTest, BatchedDrawingShowsStatesLayersAndHiddenElementsAsDrawnOneByOne)
{
    CLayer red;
    red.number = tables.layers.GetCount();
    red.name = "red";
    red.visible = 1;
    red.attribute = tables.GetLayer(0)->attribute;
    red.attribute.material.color = CColor(0.9f, 0.1f, 0.1f, 1.0f);
    const int redLayer = red.number;
    tables.layers.AddCopy(red);
    CBody& body = *FirstBody(*model);
    CLoop* top = TopFace(body);
    CEdge* edge = TopFrontEdge(body);
    ASSERT_TRUE(top && edge);

    // Whether the change shows in shaded, shaded with edges, wire and hidden-line drawing: faces draw only where
    // they are shaded or hide lines, an edge in a state colour waits for the state pass, and hidden lines take
    // neither the faces' colours nor the edges' flags.
    const struct {
        const char* name;
        std::function<void(int)> set;   // 1 makes the change, 0 takes it back
        bool shows[4];
    } cases[] = {
        {"a selected face", [&](int on) { on ? top->SetState(STATE_SELECT) : top->ClearState(STATE_SELECT); },
         {true, true, false, false}},
        {"a targeted edge", [&](int on) { on ? edge->SetState(STATE_TARGET) : edge->ClearState(STATE_TARGET); },
         {false, true, true, true}},
        {"a face and an edge on a red layer",
         [&](int on) {
             top->SetLayer(on ? redLayer : 0);
             edge->SetLayer(on ? redLayer : 0);
         },
         {true, true, true, false}},
        {"a hidden face and edge",
         [&](int on) {
             top->visible = !on;
             edge->visible = !on;
         },
         {true, true, true, true}},
    };
    const std::pair<int, int> modes[4] = {{4, 0}, {1, 1}, {1, 0}, {8, 0}};
    for (const auto& c : cases) {
        for (int m = 0; m < 4; ++m) {
            const auto [mode, option1] = modes[m];
            SCOPED_TRACE(std::string(c.name) + " in mode " + std::to_string(mode * 10 + option1));
            const Picture before = Draw(view, mode, option1);
            c.set(1);
            SetGLSetting(kGLShareList, 0);
            CGLViewport direct(kSize, kSize, FALSE);
            const Picture expected = Draw(direct, mode, option1);
            SetGLSetting(kGLShareList, 1);
            const Picture batched = Draw(view, mode, option1);
            c.set(0);
            EXPECT_TRUE(batched == expected);
            EXPECT_EQ(!(batched == before), c.shows[m]) << "whether the change shows";
            EXPECT_TRUE(Draw(view, mode, option1) == before) << "and goes again";
        }
    }
}

// A body's lists are compiled again only when its mirror changes (or, for hidden lines, when the view turns), not
// when another body is edited or the same view is drawn again.
TEST_F(ModelPictureTest, BatchListsAreCompiledAgainOnlyForTheBodyThatChanged)
{
    const int other = NewBody("[[200,0,0],[0,0,1],[1,0,0]]", "#c{Coord[0,0,0]} #l{50} #l{50} #l{50} $Block");
    ASSERT_EQ(UpdateMirror(*model, tables), 1);
    CBody& first = *FirstBody(*model);

    int cuts = 0;
    for (const auto& [mode, option1] : {std::pair {4, 0}, std::pair {1, 1}, std::pair {8, 0}}) {
        SCOPED_TRACE(mode * 10 + option1);
        Draw(view, mode, option1);
        const int firstBuilds = BatchBuilds(first), allBuilds = CDrawBatch::AllBuilds();
        Draw(view, mode, option1);
        EXPECT_EQ(CDrawBatch::AllBuilds(), allBuilds) << "the same frame again";

        const std::string x = std::to_string(205 + 7 * cuts++);
        const int tool = NewBody("[[" + x + ",0,-10],[0,0,1],[1,0,0]]", "#c{Coord[0,0,0]} #r{3} #l{70} #j{1} $Cylind");
        Run("#B{BID[" + std::to_string(other) + "]} #B{BID[" + std::to_string(tool) + "]} $differ2 $pop;");
        ASSERT_NE(UpdateMirror(*model, tables), -1);
        model->FindBody(other)->RefreshGeometry();
        Draw(view, mode, option1);
        EXPECT_EQ(BatchBuilds(first), firstBuilds) << "another body edited and its geometry read again";
        EXPECT_GT(CDrawBatch::AllBuilds(), allBuilds) << "the other body";
    }

    Draw(view, 8);
    const int builds = BatchBuilds(first);
    CCamera camera = view.GetCamera();
    camera.eye = CCoord(300, -250, 433);
    view.SetCamera(camera);
    ASSERT_EQ(view.BeginFrame(), 1);
    model->Draw(&tables, &view);
    view.EndFrame();
    EXPECT_GT(BatchBuilds(first), builds) << "hidden lines after the view turned";
}

int BatchWalks(CBody& body)
{
    int walks = 0;
    body.shells.ForEach([&](CElement* e) { walks += static_cast<CShell*>(e)->BatchWalks(); });
    return walks;
}

// A frame in which nothing changed draws what the last one kept without walking a body; a change walks again only
// the body it was made to, and a change of the tables or of the view walks them all.
TEST_F(ModelPictureTest, AFrameWalksOnlyTheBodiesThatChangedSinceTheLast)
{
    const int other = NewBody("[[200,0,0],[0,0,1],[1,0,0]]", "#c{Coord[0,0,0]} #l{50} #l{50} #l{50} $Block");
    ASSERT_EQ(UpdateMirror(*model, tables), 1);
    CBody& first = *FirstBody(*model);
    CBody& second = *model->FindBody(other);
    CLoop* top = TopFace(first);
    ASSERT_TRUE(top);

    CColor& colour = tables.GetLayer(0)->attribute.material.color;
    int cuts = 0;
    // The cut makes the second body's shells anew: their walks start again, so they are not counted there.
    const struct {
        const char* name;
        std::function<void()> change;
        bool firstWalks;
        std::optional<bool> secondWalks;
    } cases[] = {
        {"nothing", [] {}, false, false},
        {"a face of the first body selected", [&] { top->SetState(STATE_SELECT); }, true, false},
        {"the same state written again", [&] { top->state = top->state; }, false, false},
        {"the face's state cleared", [&] { top->ClearState(STATE_SELECT); }, true, false},
        {"the second body cut",
         [&] {
             // Each through fresh material.
             const std::string x = std::to_string(205 + 7 * cuts++);
             const int tool =
                 NewBody("[[" + x + ",0,-10],[0,0,1],[1,0,0]]", "#c{Coord[0,0,0]} #r{3} #l{70} #j{1} $Cylind");
             Run("#B{BID[" + std::to_string(other) + "]} #B{BID[" + std::to_string(tool) + "]} $differ2 $pop;");
             ASSERT_NE(UpdateMirror(*model, tables), -1);
         },
         false, std::nullopt},
        {"the second body's geometry read again", [&] { second.RefreshGeometry(); }, false, true},
        {"the layer's colour", [&] { colour.r = colour.r > 0.5f ? 0.2f : 0.8f; }, true, true},
        {"the same colour written again", [&] { colour.r = float(colour.r); }, false, false},
    };
    for (const auto& [mode, option1] : {std::pair {4, 0}, std::pair {1, 1}, std::pair {8, 0}}) {
        Draw(view, mode, option1);
        Draw(view, mode, option1);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " in mode " + std::to_string(mode * 10 + option1));
            const int firstWalks = BatchWalks(first), secondWalks = BatchWalks(second);
            const int replays = model->SequenceReplays();
            c.change();
            Draw(view, mode, option1);
            EXPECT_EQ(BatchWalks(first) > firstWalks, c.firstWalks) << "the first body walked";
            if (c.secondWalks)
                EXPECT_EQ(BatchWalks(second) > secondWalks, *c.secondWalks) << "the second body walked";
            EXPECT_EQ(model->SequenceReplays() > replays, !c.firstWalks && c.secondWalks == false)
                << "the kept sequence drawn again";
        }
    }
}

// What a frame draws from what it kept is what drawing element by element shows after changes that reach no
// element: layers and attributes of the tables, the view's switches and direction, a body hidden as a whole.
TEST_F(ModelPictureTest, KeptDrawingShowsChangesOfTheTablesAndTheViewInTheNextFrame)
{
    CBody& body = *FirstBody(*model);
    CLoop* top = TopFace(body);
    ASSERT_TRUE(top);
    const struct {
        const char* name;
        std::function<void(int)> set;   // 1 makes the change, 0 takes it back
    } cases[] = {
        {"the layer's colour",
         [&](int on) { tables.GetLayer(0)->attribute.material.color = on ? CColor(0.9f, 0.1f, 0.1f, 1.0f)
                                                                          : CColor(kGrey, kGrey, kGrey, 1.0f); }},
        {"the layer hidden", [&](int on) { tables.GetLayer(0)->visible = !on; }},
        {"the selection colour of a selected face",
         [&](int on) {
             top->SetState(STATE_SELECT);
             tables.Attribute(DA_SELECT).material.color = on ? CColor(0.1f, 0.9f, 0.1f, 1.0f)
                                                             : CColor(0.1f, 0.1f, 0.9f, 1.0f);
         }},
        {"the hidden-line wire colour",
         [&](int on) { tables.Attribute(DA_HIDDWIRE).material.color = CColor(1.0f, on ? 0.0f : 1.0f, 1.0f, 1.0f); }},
        {"the body hidden", [&](int on) { body.SetVisible(!on, 0); }},
        {"the view turned",
         [&](int on) {
             CCamera camera = view.GetCamera();
             camera.eye = on ? CCoord(300, -250, 433) : CCoord(-300, -250, 433);
             view.SetCamera(camera);
         }},
    };
    for (const auto& [mode, option1] : {std::pair {4, 0}, std::pair {1, 1}, std::pair {8, 0}}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " in mode " + std::to_string(mode * 10 + option1));
            AimAtTheModel(view);
            c.set(0);
            const Picture before = DrawAsAimed(view, mode, option1);
            DrawAsAimed(view, mode, option1);
            c.set(1);
            const Picture kept = DrawAsAimed(view, mode, option1);
            SetGLSetting(kGLShareList, 0);
            CGLViewport direct(kSize, kSize, FALSE);
            direct.SetCamera(view.GetCamera());
            const Picture expected = DrawAsAimed(direct, mode, option1);
            SetGLSetting(kGLShareList, 1);
            EXPECT_TRUE(kept == expected);
            c.set(0);
            EXPECT_TRUE(DrawAsAimed(view, mode, option1) == before) << "and goes again";
        }
        top->ClearState(STATE_SELECT);
    }
}

// The shells of all bodies draw from one buffer filled again when one of them changes: after a body is cut, made,
// deleted or replaced, the next frame shows it as drawing element by element does, the bodies that did not change
// taking their runs of the frame before.
TEST_F(ModelPictureTest, AChangedBodyShowsInTheNextFrameAsDrawnOneByOne)
{
    const int other = NewBody("[[-82,0,0],[0,0,1],[1,0,0]]", "#c{Coord[0,0,0]} #l{20} #l{20} #l{20} $Block");
    ASSERT_EQ(UpdateMirror(*model, tables), 1);
    int cuts = 0, added = 0;
    const struct {
        const char* name;
        std::function<void()> change;
    } cases[] = {
        {"a body cut",
         [&] {
             const std::string x = std::to_string(-87 + 5 * cuts++);
             const int tool =
                 NewBody("[[" + x + ",0,-10],[0,0,1],[1,0,0]]", "#c{Coord[0,0,0]} #r{2} #l{40} #j{1} $Cylind");
             Run("#B{BID[" + std::to_string(other) + "]} #B{BID[" + std::to_string(tool) + "]} $differ2 $pop;");
             ASSERT_NE(UpdateMirror(*model, tables), -1);
             model->FindBody(other)->RefreshGeometry();
         }},
        {"a body made",
         [&] {
             added = NewBody("[[-60,-30,0],[0,0,1],[1,0,0]]", "#c{Coord[0,0,0]} #l{15} #l{15} #l{15} $Block");
             ASSERT_EQ(UpdateMirror(*model, tables), 1);
         }},
        {"a body deleted and another made as it goes",
         [&] {
             gmDelBody(added, 1);
             added = NewBody("[[-60,-30,0],[0,0,1],[1,0,0]]", "#c{Coord[0,0,0]} #l{25} #l{10} #l{5} $Block");
             ASSERT_NE(UpdateMirror(*model, tables), -1);
         }},
        {"a body deleted",
         [&] {
             gmDelBody(added, 1);
             ASSERT_NE(UpdateMirror(*model, tables), -1);
         }},
    };
    for (const auto& [mode, option1] : {std::pair {4, 0}, std::pair {1, 1}, std::pair {8, 0}}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " in mode " + std::to_string(mode * 10 + option1));
            const Picture before = Draw(view, mode, option1);
            const int rejoins = model->BodyRejoins();
            c.change();
            const Picture batched = Draw(view, mode, option1);
            EXPECT_GT(model->BodyRejoins(), rejoins) << "the unchanged body's runs taken again";
            SetGLSetting(kGLShareList, 0);
            CGLViewport direct(kSize, kSize, FALSE);
            const Picture expected = Draw(direct, mode, option1);
            SetGLSetting(kGLShareList, 1);
            EXPECT_TRUE(batched == expected);
            EXPECT_FALSE(batched == before) << "the change shows";
            EXPECT_TRUE(Draw(view, mode, option1) == batched) << "and the same frame again";
        }
    }
}

// Loops keep their silhouettes between frames: after the view turns they are found again, so the picture is the one
// drawn there after every loop was tessellated anew.
TEST_F(ModelPictureTest, HiddenLinesFollowTheViewWhenItTurns)
{
    const auto drawFrom = [&](const CCoord& eye) {
        AimAtTheModel(view);
        CCamera camera = view.GetCamera();
        camera.eye = eye;
        view.SetCamera(camera);
        view.SetDisplayMode(8);
        EXPECT_EQ(view.BeginFrame(), 1);
        model->Draw(&tables, &view);
        Picture picture(view);
        view.EndFrame();
        return picture;
    };
    const Picture first = Draw(view, 8);
    for (const CCoord& eye : {CCoord(400, -250, 300), CCoord(-300, -300, 100)}) {
        SCOPED_TRACE(eye.x);
        const Picture turned = drawFrom(eye);
        EXPECT_FALSE(turned == first);
        model->bodies.ForEach([](CElement* body) { static_cast<CBody*>(body)->RefreshGeometry(); });
        EXPECT_TRUE(turned == drawFrom(eye));
    }
}

// A shell's changed faces are tessellated together, meshed side by side: each loop ends with the polygons it makes
// alone, and a new geometry stamp.
TEST_F(ModelPictureTest, FacesTessellatedTogetherMatchThoseTessellatedAlone)
{
    std::vector<CLoop*> loops;
    FirstBody(*model)->loops.ForEach([&](CElement* e) { loops.push_back(static_cast<CLoop*>(e)); });
    std::vector<std::vector<double>> alone;
    std::vector<unsigned> stamps;
    for (CLoop* loop : loops) {
        loop->Retessellate();
        std::vector<double> values;
        for (int p = 0; p < loop->PolygonCount(); ++p)
            for (int i = 0; i < loop->PolygonAt(p).count; ++i)
                values.insert(values.end(), loop->PolygonAt(p).points[i], loop->PolygonAt(p).points[i] + 3);
        alone.push_back(values);
        stamps.push_back(loop->GeometryStamp());
        loop->tessellated = 0;
    }
    CLoop::EnsureTessellations(loops);
    int faces = 0;
    for (std::size_t k = 0; k < loops.size(); ++k) {
        CLoop* loop = loops[k];
        SCOPED_TRACE(loop->number);
        if (alone[k].empty()) {
            EXPECT_EQ(loop->tessellated, 0) << "not a face: left to draw alone";
            continue;
        }
        ++faces;
        EXPECT_EQ(loop->tessellated, 1);
        EXPECT_NE(loop->GeometryStamp(), stamps[k]);
        std::vector<double> values;
        for (int p = 0; p < loop->PolygonCount(); ++p)
            for (int i = 0; i < loop->PolygonAt(p).count; ++i)
                values.insert(values.end(), loop->PolygonAt(p).points[i], loop->PolygonAt(p).points[i] + 3);
        EXPECT_EQ(values, alone[k]);
    }
    EXPECT_GT(faces, 1);
}

// The batched solid faces light only their fronts; what draws after them in the frame (an open sheet, a preview)
// still finds two-sided lighting.
TEST_F(ModelPictureTest, BatchedSolidFacesLeaveTheLightModelAsTheyFoundIt)
{
    AimAtTheModel(view);
    view.SetDisplayMode(4);
    ASSERT_EQ(view.BeginFrame(), 1);
    model->Draw(&tables, &view);
    GLint twoSided = 0;
    glGetIntegerv(GL_LIGHT_MODEL_TWO_SIDE, &twoSided);
    view.EndFrame();
    EXPECT_EQ(twoSided, GL_TRUE);
}
namespace {

// A wire whose end carries a marker (as a new wire's ends do) draws its vertex by itself, in the middle of its edges'
// unlit walk: the faces gathered before it are still lit.
TEST_F(ModelPictureTest, AMarkedWireEndLeavesTheFacesShadedWithEdgesLit)
{
    Run("#B{BID[1]} $PUCURBD;");
    Run("[ #c{Coord[-100,-60,60]} #c{Coord[-100,60,100]} ] #m{0} $polyln $pop;");
    ASSERT_EQ(UpdateMirror(*model, tables), 1);
    CVertex* end = nullptr;
    model->bodies.ForEach([&](CElement* b) {
        static_cast<CBody*>(b)->vertices.ForEach([&](CElement* v) {
            auto* vertex = static_cast<CVertex*>(v);
            if (!end && std::fabs(vertex->position.x + 100) < 1e-6)
                end = vertex;
        });
    });
    ASSERT_NE(end, nullptr);
    auto* marker = new CPointPrimitive;
    marker->point = end->position;
    end->AddPrimitive(marker);
    const Picture picture = Draw(view, 1, 1);
    EXPECT_NEAR(picture.Brightness(kTopFace), Shade(30), 6);
    EXPECT_NEAR(picture.Brightness(kFrontFace), Shade(60), 6);
}

}  // namespace
