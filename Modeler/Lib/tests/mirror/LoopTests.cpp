// The loop mirror on real kernel models: what it reads at building, lazy tessellation, layers and
// materials from the kernel attributes, drawing by display mode and GL option, transparency support for
// the model's sorted pass, the renderer's primitive, and the VRML block.
#include "LoopFixture.h"

#include "PickContext.h"
#include "CountedMaterials.h"
#include "Registry.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

class LoopTest : public MirrorTest {
protected:
    // Area of the triangles a polygon's kind-1 runs draw, strips unrolled.
    static double drawnArea(const dbPolygon& p)
    {
        double area = 0.0;
        for (const dbPolyRun* run = p.runs; run; run = run->next) {
            if (run->kind != 1)
                continue;
            for (int k = 0; k + 2 < run->count; ++k)
                area += triangleArea(p.points[run->indices[k]], p.points[run->indices[k + 1]],
                                     p.points[run->indices[k + 2]]);
        }
        return area;
    }

    template <class T>
    static double triangleArea(const T* a, const T* b, const T* c)
    {
        const double u[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]}, v[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
        const double x = u[1] * v[2] - u[2] * v[1], y = u[2] * v[0] - u[0] * v[2], z = u[0] * v[1] - u[1] * v[0];
        return 0.5 * std::sqrt(x * x + y * y + z * z);
    }

    // Area of the triangles of a recorded render instance.
    static double renderedArea(LtPrimitive instance)
    {
        double area = 0.0;
        for (LtPrimitive part : LiRecorderPrimitive(instance)->parts) {
            const std::vector<float>& p = LiRecorderPrimitive(part)->positions;
            for (size_t k = 0; k + 2 < p.size() / 3; ++k)
                area += triangleArea(&p[3 * k], &p[3 * k + 3], &p[3 * k + 6]);
        }
        return area;
    }

    // A block of 40 × 20 × 10 and the mirror of its top face (z = 10, seen from the viewport as a
    // 40 × 20 rectangle) on layer 1, red.
    std::unique_ptr<CLoop> topOfBlock()
    {
        addLayer(1, CColor(1.0f, 0.0f, 0.0f, 1.0f));
        m_body = makeBlock(40, 20, 10);
        const int top = loopNear(m_body, 0, 0, 10);
        const int one = 1;
        atSet(m_body, top, 3, "LAYER", 4, &one);
        return mirrorLoop(m_body, top);
    }

    static std::string readFile(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    static std::string vrmlOf(CLoop& loop, CDisplayTables& tables, int* result = nullptr)
    {
        char* buffer = nullptr;
        size_t size = 0;
        FILE* file = open_memstream(&buffer, &size);
        const int written = loop.WriteVrml(&tables, file);
        std::fclose(file);
        std::string text(buffer, size);
        std::free(buffer);
        if (result)
            *result = written;
        return text;
    }

    int m_body = 0;
};

TEST_F(LoopTest, BuildingReadsTheFaceAndLeavesTessellationForTheFirstDrawing)
{
    const std::unique_ptr<CLoop> loop = topOfBlock();
    EXPECT_EQ(loop->name, "ループ " + std::to_string(m_body) + "-" + std::to_string(loop->number));
    EXPECT_EQ(loop->loopType, LOOP_FACE);
    EXPECT_NE(loop->surfaceType, 0);
    EXPECT_EQ(loop->innerLoops, 0);
    EXPECT_EQ(loop->edges.GetSize(), 4);
    for (int i = 0; i < loop->edges.GetSize(); ++i) {
        EXPECT_EQ(loop->edges.GetAt(i).kind, 4);
        EXPECT_EQ(loop->edges.GetAt(i).body, m_body);
    }
    EXPECT_NEAR(loop->boxMin.x, -20, 1e-6);
    EXPECT_NEAR(loop->boxMax.y, 10, 1e-6);
    EXPECT_NEAR(loop->boxMin.z, 10, 1e-6);
    CId id;
    loop->GetId(id);
    EXPECT_TRUE(id.IsEqual(CId(3, 0, m_body, loop->number, 0)));

    // Lazy: nothing until asked, then once.
    EXPECT_EQ(loop->PolygonCount(), 0);
    EXPECT_EQ(loop->EnsureTessellation(), 1);
    ASSERT_EQ(loop->PolygonCount(), 1);
    EXPECT_NEAR(drawnArea(loop->PolygonAt(0)), 800.0, 1e-6);
    EXPECT_EQ(loop->EnsureTessellation(), 0);

    // Mode 3 rebuilds primitives only; a kernel change makes the next drawing tessellate again.
    loop->Build(&tables, nullptr, 3);
    EXPECT_EQ(loop->EnsureTessellation(), 0);
    loop->Build(&tables, nullptr, 1);
    EXPECT_EQ(loop->EnsureTessellation(), 1);
    EXPECT_EQ(loop->PolygonCount(), 1);
    EXPECT_EQ(dbErrCode, 0);
}

// A rebuilt face whose surfaces the kit cannot list (an error of level 2 stands after the query) draws
// nothing, not the faces compiled before the rebuild, and is asked again at the next drawing.

TEST_F(LoopTest, AFaceWhoseSurfacesCannotBeListedDrawsNothingUntilTheyCanBe)
{
    const std::unique_ptr<CLoop> loop = topOfBlock();
    SetGLSetting(1, 1);   // share lists: the faces stay compiled between drawings
    openView(4);
    ASSERT_GT(feedback([&] { loop->Draw(&tables, &view); }).polygons, 0);

    loop->Build(&tables, nullptr, 1);
    dbErrCode = 2;
    EXPECT_EQ(feedback([&] { loop->Draw(&tables, &view); }).polygons, 0);
    EXPECT_EQ(dbErrCode, 0);
    EXPECT_EQ(loop->tessellated, 0);
    EXPECT_GT(feedback([&] { loop->Draw(&tables, &view); }).polygons, 0);
}

TEST_F(LoopTest, InnerLoopsNeverTessellateAndTakeTheirParentsAttributes)
{
    // A block holed through along y by a cylinder: its faces at y = ±75 carry inner loops.
    const int block = makeBlock(600, 150, 900);
    makeBody("#c{Coord[0,0,0]} #r{100} #l{200} #j{1} $Cylind $pop;", "#h{Plane[[0,100,450],[0,-1,0],[1,0,0]]}");
    ASSERT_EQ(run("#B{BID[1]} #B{BID[2]} $differ2 $pop;"), 0);
    const int front = loopNear(block, 0, -75, 450);
    int count = 0;
    int* inner = rbLCloop(block, front, &count);
    ASSERT_EQ(count, 1);
    const int hole = inner[0];
    db_Free(inner);
    const int seven = 7;
    atSet(block, front, 3, "LAYER", 4, &seven);

    const std::unique_ptr<CLoop> face = mirrorLoop(block, front), holeLoop = mirrorLoop(block, hole);
    EXPECT_EQ(face->innerLoops, 1);
    EXPECT_EQ(holeLoop->loopType, LOOP_INNER);
    EXPECT_EQ(holeLoop->innerLoops, 1);
    EXPECT_EQ(holeLoop->GetLayer(), 7) << "the parent loop's LAYER";
    holeLoop->EnsureTessellation();
    EXPECT_EQ(holeLoop->PolygonCount(), 0);
    int written = -1;
    EXPECT_EQ(vrmlOf(*holeLoop, tables, &written), "");
    EXPECT_EQ(written, 0);

    face->EnsureTessellation();
    ASSERT_EQ(face->PolygonCount(), 1);
    EXPECT_NEAR(drawnArea(face->PolygonAt(0)), 600.0 * 900 - M_PI * 100 * 100, 0.01 * M_PI * 100 * 100);
}

TEST_F(LoopTest, LayerAndMaterialNumbersComeFromTheLoopOrItsBody)
{
    CountedMaterials materials;
    tables.renderMaterials = &materials;
    const int body = makeBlock(10, 10, 10);
    const int loop = loopNear(body, 0, 0, 10);
    const int bodyMaterial = 4, bodyTexture = 9;
    const double bodyScale = 2.5;
    atSet(body, 0, 2, "MAT", 4, &bodyMaterial);
    atSet(body, 0, 2, "TEX", 4, &bodyTexture);
    atSet(body, 0, 2, "TEX_S", 8, &bodyScale);

    // Without "MAT" the loop keeps none, but it takes the body's texture and scale.
    std::unique_ptr<CLoop> mirror = mirrorLoop(body, loop);
    EXPECT_EQ(mirror->materialNumber, -1);
    EXPECT_EQ(mirror->textureNumber, 9);
    EXPECT_EQ(mirror->textureScale, 2.5);
    EXPECT_EQ(mirror->GetLayer(), -1) << "no LAYER outside loading";

    // Its own attributes win, and the material reference follows the number.
    const int loopMaterial = 6, loopTexture = 3, layer = 2;
    const double loopScale = 0.5;
    atSet(body, loop, 3, "MAT", 4, &loopMaterial);
    atSet(body, loop, 3, "TEX", 4, &loopTexture);
    atSet(body, loop, 3, "TEX_S", 8, &loopScale);
    atSet(body, loop, 3, "LAYER", 4, &layer);
    mirror->BuildPrimitives(&tables, nullptr, 1);
    EXPECT_EQ(mirror->materialNumber, 6);
    EXPECT_EQ(mirror->textureNumber, 3);
    EXPECT_EQ(mirror->textureScale, 0.5);
    EXPECT_EQ(mirror->GetLayer(), 2);
    EXPECT_EQ(materials.Count(6), 1);
    mirror->ReleaseMaterialRef(&tables);
    EXPECT_EQ(mirror->materialNumber, -1);
    EXPECT_EQ(materials.Count(6), 0);
    EXPECT_EQ(dbErrCode, 0);
}

TEST_F(LoopTest, WhileLoadingAKernelColourBecomesALayer)
{
    const int body = makeBlock(10, 10, 10);
    const int loop = loopNear(body, 0, 0, 10);
    ColorRec green{};
    std::strcpy(green.name, "GREEN");
    green.diffuse[1] = 1.0;
    enRegColor(&green);
    enSetLoopColor(body, loop, "GREEN");
    tables.loading = 1;
    const std::unique_ptr<CLoop> mirror = mirrorLoop(body, loop);
    const CLayer* layer = tables.layers.FindByNumber(mirror->GetLayer());
    ASSERT_NE(layer, nullptr);
    EXPECT_NE(mirror->GetLayer(), 0);
    EXPECT_EQ(layer->name, "GREEN");
    EXPECT_EQ(layer->attribute.material.color.g, 1.0f);

    // A second loop of the same colour shares the layer.
    const std::unique_ptr<CLoop> other = mirrorLoop(body, loopNear(body, 0, 0, 0));
    enSetLoopColor(body, other->number, "GREEN");
    other->BuildPrimitives(&tables, nullptr, 1);
    EXPECT_EQ(other->GetLayer(), mirror->GetLayer());
}

TEST_F(LoopTest, ShadedFacesCoverTheSameGroundUnderEveryGLOption)
{
    const std::unique_ptr<CLoop> loop = topOfBlock();
    openView(4);
    for (int options = 0; options < 8; ++options) {
        SetGLSetting(1, options & 1);   // share lists
        SetGLSetting(2, options & 2);   // vertex arrays
        SetGLSetting(3, options & 4);   // triangle strips
        loop->Retessellate();
        for (int pass = 0; pass < 2; ++pass) {   // the second pass calls the compiled list
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            loop->Draw(&tables, &view);
            EXPECT_NEAR(countPixels(255, 0, 0), 800, 60) << "options " << options << " pass " << pass;
        }
    }
}

TEST_F(LoopTest, WhatEachDisplayModeDraws)
{
    const std::unique_ptr<CLoop> loop = topOfBlock();
    openView(1);
    const struct Case {
        const char* name;
        int mode, option1, style, lineImage, isoWires;
        bool polygons, lines;
        int white;   // pixels in white, or -1 when not looked at
    } cases[] = {
        {"shaded", 4, 0, 0, 0, 0, true, false, 0},
        {"wire with shaded faces", 1, 1, 0, 0, 0, true, false, 0},
        {"line image: white faces", 4, 0, 0, 1, 0, true, false, 800},
        {"wire", 1, 0, 0, 0, 0, false, false, -1},
        {"wire, iso wires", 1, 0, 0, 0, 1, false, true, -1},
        {"wire, lit faces", 1, 0, 2, 0, 0, true, false, -1},
        {"wire, face outlines", 1, 0, 4, 0, 0, false, true, -1},
        {"work plane", 2, 0, 0, 0, 0, false, false, -1},
        {"shaded, iso wires switched on", 4, 0, 0, 0, 1, true, false, -1},
    };
    for (const Case& c : cases) {
        view.SetDisplayMode(c.mode);
        view.SetOption(1, c.option1);
        view.m_bLineImage = c.lineImage;
        view.m_displaySwitches[15] = c.isoWires;
        loop->SetDisplayStyle(c.style);
        const Sent sent = feedback([&] { loop->Draw(&tables, &view); });
        EXPECT_EQ(sent.polygons > 0, c.polygons) << c.name;
        EXPECT_EQ(sent.lines > 0, c.lines) << c.name;
        if (c.white >= 0) {
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            loop->Draw(&tables, &view);
            EXPECT_NEAR(countPixels(255, 255, 255), c.white, 60) << c.name;
        }
    }
}

TEST_F(LoopTest, HiddenLoopsAndLayersDrawNothing)
{
    const std::unique_ptr<CLoop> loop = topOfBlock();
    openView(4);
    loop->SetVisible(0, 0);
    EXPECT_EQ(feedback([&] { loop->Draw(&tables, &view); }).polygons, 0);
    loop->SetVisible(1, 0);
    tables.layers.FindByNumber(1)->visible = 0;
    EXPECT_EQ(feedback([&] { loop->Draw(&tables, &view); }).polygons, 0);
    tables.layers.FindByNumber(1)->visible = 1;
    EXPECT_GT(feedback([&] { loop->Draw(&tables, &view); }).polygons, 0);
}

TEST_F(LoopTest, FilteredPickingLeavesFacesWhoseBoxThePickLineMisses)
{
    const std::unique_ptr<CLoop> loop = topOfBlock();
    openView(4);
    loop->Draw(&tables, &view);
    const struct {
        const char* name;
        CPickContext line;
        size_t hits;
    } cases[] = {
        {"down through the face", {{0, 0, 100, 0, 0, -100}}, 1},
        {"beside it", {{100, 100, 100, 100, 100, -100}}, 0},
    };
    for (const auto& c : cases) {
        std::vector<unsigned> buffer(256);
        view.BeginPick(97, 97, 103, 103, int(buffer.size()), buffer.data());
        CPickContext pick = c.line;
        loop->DrawPickFiltered(&tables, &view, &pick, 0);
        const int hits = view.EndPick();
        view.BeginGL();
        ASSERT_EQ(size_t(hits), c.hits) << c.name;
        if (hits) {
            EXPECT_EQ(buffer[0], 2u);
            EXPECT_EQ(buffer[3], unsigned(loop->number));
            EXPECT_EQ(buffer[4], 3u);
        }
    }
    // Locked loops, and loops on locked layers, are not picked.
    CPickContext through{{0, 0, 100, 0, 0, -100}};
    for (int step = 0; step < 2; ++step) {
        if (step == 0)
            loop->SetLock(1);
        else
            loop->SetLock(0), tables.layers.FindByNumber(1)->locked = 1;
        std::vector<unsigned> buffer(256);
        view.BeginPick(97, 97, 103, 103, int(buffer.size()), buffer.data());
        loop->DrawPickFiltered(&tables, &view, &through, 0);
        EXPECT_EQ(view.EndPick(), 0) << step;
        view.BeginGL();
    }
}

TEST_F(LoopTest, HiddenLineFillsTheFaceWithTheBackgroundColour)
{
    const std::unique_ptr<CLoop> loop = topOfBlock();
    tables.Attribute(DA_BACKGROUND).material.color = CColor(0.0f, 0.0f, 1.0f, 1.0f);
    openView(8);
    loop->Draw(&tables, &view);
    EXPECT_NEAR(countPixels(0, 0, 255), 800, 60);
}

TEST_F(LoopTest, TransparencyAndBoxCentreForTheSortedPass)
{
    const std::unique_ptr<CLoop> loop = topOfBlock();
    const CCoord centre = loop->GetBoxCentre();
    EXPECT_TRUE(centre.IsEqual(CCoord(0, 0, 10)));
    const struct {
        float transparency;
        int transparent;
    } cases[] = {{0.0f, 0}, {0.5f, 1}, {-0.5f, 1}, {1e-9f, 0}};
    for (const auto& c : cases) {
        tables.layers.FindByNumber(1)->attribute.material.transparency = c.transparency;
        EXPECT_EQ(loop->IsTransparent(&tables), c.transparent) << c.transparency;
    }
}

TEST_F(LoopTest, RenderPrimitiveIsOneInstanceOfTheFacesPolygonsWithItsMaterial)
{
    const std::unique_ptr<CLoop> loop = topOfBlock();
    CountedMaterials byLayer, byNumber;
    const LtMaterial layerMaterial = LiMaterialCreate(), numberMaterial = LiMaterialCreate();
    const LtShader layerSpace = LiShaderCreate(LI_CLASS_TEXTURE_SPACE, "auto axis");
    byLayer.handles[1] = {layerMaterial, layerSpace};
    byNumber.handles[5] = {numberMaterial, nullptr};
    tables.layerRenderMaterials = &byLayer;
    tables.renderMaterials = &byNumber;

    for (int strips : {0, 1}) {
        SetGLSetting(3, strips);
        loop->Build(&tables, nullptr, 1);
        LiRecorderClearCalls();
        LtPrimRef list = nullptr;
        loop->AppendRenderPrimitive(&tables, list);
        ASSERT_NE(loop->renderPrimitive, nullptr) << strips;
        EXPECT_EQ(LiRecorderListed(list), std::vector<LtPrimitive>{loop->renderPrimitive});
        const LiRecordedPrimitive* instance = LiRecorderPrimitive(loop->renderPrimitive);
        EXPECT_NEAR(renderedArea(loop->renderPrimitive), 800.0, 1e-3);
        EXPECT_EQ(instance->material, layerMaterial);
        EXPECT_EQ(instance->textureSpace, layerSpace);
        EXPECT_EQ(instance->sides, 1);
        for (LtPrimitive part : instance->parts) {
            const LiRecordedPrimitive* p = LiRecorderPrimitive(part);
            EXPECT_EQ(p->kind, p->positions.size() == 9 ? 1 : 2);
            for (size_t k = 2; k < p->normals.size(); k += 3)
                EXPECT_EQ(p->normals[k], 1.0f) << "normals up, out of the top face";
        }
        // The order of the calls after the polygonal parts.
        const std::vector<std::string>& calls = LiRecorderCalls();
        const auto created = std::find_if(calls.begin(), calls.end(), [](const std::string& call) {
            return call.rfind("LiPrimitiveCreateInstance", 0) == 0;
        });
        ASSERT_NE(created, calls.end());
        const std::vector<std::string> tail(created + 1, calls.end());
        ASSERT_EQ(tail.size(), 5u);
        EXPECT_EQ(tail[0].substr(0, 22), "LiPrimitiveSetMaterial");
        EXPECT_EQ(tail[1].substr(0, 26), "LiPrimitiveSetTextureSpace");
        EXPECT_EQ(tail[2].substr(0, 23), "LiPrimitiveSetSidedness");
        EXPECT_EQ(tail[3].substr(0, 26), "LiPrimitiveReferenceCreate");
        EXPECT_EQ(tail[4].substr(0, 26), "LiPrimitiveReferenceAppend");
    }

    // A second append reuses the primitive; a material number takes the document's list; a rebuild
    // destroys the old primitive.
    const LtPrimitive first = loop->renderPrimitive;
    const int five = 5;
    atSet(m_body, loop->number, 3, "MAT", 4, &five);
    loop->BuildPrimitives(&tables, nullptr, 1);
    loop->ResetTessellation(&tables);
    LiRecorderClearCalls();
    LtPrimRef list = nullptr;
    loop->AppendRenderPrimitive(&tables, list);
    EXPECT_EQ(loop->renderPrimitive, first);
    EXPECT_EQ(LiRecorderCallsStartingWith("LiPrimitiveBeginPolygonal").size(), 0u);
    EXPECT_EQ(loop->renderMaterial, numberMaterial);
    EXPECT_EQ(LiRecorderCallsStartingWith("LiPrimitiveSetTextureSpace").size(), 0u) << "none for number 5";

    loop->Build(&tables, nullptr, 1);
    loop->AppendRenderPrimitive(&tables, list);
    EXPECT_NE(loop->renderPrimitive, first);
    EXPECT_EQ(LiRecorderCallsStartingWith("LiPrimitiveDestroy").size(), 1u);

    // Hidden loops hand nothing over; a deleted loop destroys its primitive, and with it the polygonal
    // parts nothing else refers to.
    loop->SetVisible(0, 0);
    LtPrimRef none = nullptr;
    loop->AppendRenderPrimitive(&tables, none);
    EXPECT_EQ(none, nullptr);
    const int live = LiRecorderLivePrimitiveCount();
    const int parts = int(LiRecorderPrimitive(loop->renderPrimitive)->parts.size());
    const_cast<std::unique_ptr<CLoop>&>(loop).reset();
    EXPECT_EQ(LiRecorderLivePrimitiveCount(), live - 1 - parts);
}

TEST_F(LoopTest, FailedRenderPiecesAreTracedAndLeftOut)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "kiravel-loop-trace";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    SetLogFolder((folder.string() + "/").c_str());

    SetGLSetting(3, 0);   // triangles, so the face has two pieces at least
    const std::unique_ptr<CLoop> loop = topOfBlock();
    loop->EnsureTessellation();
    int runs = 0;
    for (const dbPolyRun* run = loop->PolygonAt(0).runs; run; run = run->next)
        runs += run->kind == 1 && run->count >= 3;
    ASSERT_GE(runs, 2);
    LiRecorderFailCall("LiPrimitiveEndPolygonal", 1);
    loop->BuildRenderPrimitive();
    ASSERT_NE(loop->renderPrimitive, nullptr);
    EXPECT_EQ(LiRecorderPrimitive(loop->renderPrimitive)->parts.size(), size_t(runs - 1));

    const std::string log = readFile(folder / "log.txt");
    const std::string id = "CLoop[" + std::to_string(m_body) + "-" + std::to_string(loop->number) + "] ";
    // The log is a text file of the system, with CR LF line ends.
    for (const std::string& text : {id + "Can not create primitive\r\n", id + "Can not create primitive reference!\r\n",
                                    id + "Can not append primitive reference!\r\n"})
        EXPECT_NE(log.find(text), std::string::npos) << text;
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 3) << log;
    std::filesystem::remove_all(folder);
}

int Occurrences(const std::string& text, const std::string& part)
{
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// The loop block of the VRML output, written from its layout around the tessellation the kernel gives.
std::string ExpectedVrml(int loop, const CMaterial& m, const dbPolygon& p)
{
    auto line = [](const char* format, auto... values) {
        char text[256];
        std::snprintf(text, sizeof text, format, values...);
        return std::string(text);
    };
    const CColor a = m.color.Scaled(m.ambient), d = m.color.Scaled(m.diffuse), s = m.color.Scaled(m.specular);
    std::string text = line("\t\t\tSeparator {\t#Loop %d\n", loop) + "\t\t\t\tMaterial {\n" +
                       line("\t\t\t\t\tambientColor %f %f %f\n", a.r, a.g, a.b) +
                       line("\t\t\t\t\tdiffuseColor %f %f %f\n", d.r, d.g, d.b) +
                       line("\t\t\t\t\tspecularColor %f %f %f\n", s.r, s.g, s.b) + "\t\t\t\t}\n" +
                       "\t\t\t\tSeparator {\t#Surface 0\n" + "\t\t\t\t\tCoordinate3 {\n" + "\t\t\t\t\t\tpoint [\n";
    for (int i = 0; i < p.count; ++i)
        text += line("%s\t\t\t\t\t\t\t%.2f %.2f %.2f", i ? ",\n" : "", p.points[i][0], p.points[i][1], p.points[i][2]);
    text += "]\n\t\t\t\t\t}\t#Coordinate3\n\t\t\t\t\tIndexedFaceSet {\n\t\t\t\t\t\tcoordIndex [";
    bool first = true;
    for (const dbPolyRun* run = p.runs; run; run = run->next) {
        text += first ? "\n\t\t\t\t\t\t\t" : ",\n\t\t\t\t\t\t\t";
        first = false;
        for (int k = 0; k < run->count; ++k)
            text += line(k ? ", %d" : "%d", run->indices[k]);
        text += ", -1";
    }
    return text + "]\n\t\t\t\t\t}\t#IndexedFaceset\n\t\t\t\t}\t#Surface 0\n" + line("\t\t\t}\t#Loop %d\n", loop);
}

TEST_F(LoopTest, VrmlBlockOfACubeFace)
{
    addLayer(1, CColor(0.5f, 0.25f, 1.0f, 1.0f));
    tables.layers.FindByNumber(1)->attribute.material.specular = 0.5f;
    const int body = makeBlock(10, 10, 10);
    const int top = loopNear(body, 0, 0, 10), one = 1;
    atSet(body, top, 3, "LAYER", 4, &one);
    SetGLSetting(3, 1);   // strips on: VRML still takes triangles
    const std::unique_ptr<CLoop> loop = mirrorLoop(body, top);

    SurfSet set{};
    raLSurfSet(body, top, &set);
    dbPolygon triangles{};
    ASSERT_EQ(sfTessellate(&set.surfaces[0], 8, 3.03, 0x100, nullptr, &triangles), 1);
    int written = 0;
    EXPECT_EQ(vrmlOf(*loop, tables, &written),
              ExpectedVrml(top, tables.layers.FindByNumber(1)->attribute.material, triangles));
    EXPECT_EQ(written, 1);
    sfFreePoly(&triangles);
    sf_FreeSfset(&set);
}

TEST_F(LoopTest, VrmlLeavesOutASurfaceThatCannotBeTessellated)
{
    const std::unique_ptr<CLoop> loop = topOfBlock();
    CFormcore* const saved = g_pcFormcore;
    g_pcFormcore = nullptr;   // no tessellator at all
    int written = 0;
    const std::string text = vrmlOf(*loop, tables, &written);
    g_pcFormcore = saved;
    EXPECT_EQ(text.find("#Surface"), std::string::npos) << text;
    EXPECT_NE(text.find("\t\t\t\t}\n\t\t\t}\t#Loop "), std::string::npos) << "material, then the loop's end";
    EXPECT_EQ(written, 1);
}

TEST_F(LoopTest, VrmlSurfacesAreNumberedAmongThoseWritten)
{
    const int body = makeBlock(10, 10, 10);
    const int top = loopNear(body, 0, 0, 10);
    SurfSet sets[3] = {};
    dbSurface surfaces[3];
    for (int i = 0; i < 3; ++i) {
        raLSurfSet(body, top, &sets[i]);
        ASSERT_EQ(sets[i].count, 1);
        surfaces[i] = sets[i].surfaces[0];
    }
    int calls = 0;
    const auto secondFails = [&](dbSurface& surface, dbPolygon& polygon) {
        return ++calls != 2 && sfTessellate(&surface, 8, 3.03, 0x100, nullptr, &polygon) == 1;
    };
    char* buffer = nullptr;
    size_t size = 0;
    FILE* file = open_memstream(&buffer, &size);
    EXPECT_EQ(WriteVrmlSurfaces(file, surfaces, 3, secondFails), 2);
    std::fclose(file);
    const std::string text(buffer, size);
    std::free(buffer);
    for (const char* line : {"\t\t\t\tSeparator {\t#Surface 0\n", "\t\t\t\t}\t#Surface 0\n",
                             "\t\t\t\tSeparator {\t#Surface 1\n", "\t\t\t\t}\t#Surface 1\n"})
        EXPECT_EQ(Occurrences(text, line), 1) << line;
    EXPECT_EQ(text.find("#Surface 2"), std::string::npos);
    for (SurfSet& set : sets)
        sf_FreeSfset(&set);
}

TEST_F(LoopTest, DisplayFlagsRoundTripThroughTheKernelAndTheColourNameIsCut)
{
    const std::unique_ptr<CLoop> loop = topOfBlock();
    loop->SetVisible(0, 0);
    loop->SetLock(1);
    EXPECT_EQ(loop->SaveDisplayAttributes(), 1);
    const std::unique_ptr<CLoop> again = mirrorLoop(m_body, loop->number);
    EXPECT_EQ(again->LoadDisplayAttributes(), 1);
    EXPECT_EQ(again->visible, 0);
    EXPECT_EQ(again->lock, 1);

    tables.layers.FindByNumber(1)->name = "ABCDEFGHIJKLMNOPQRST";
    EXPECT_EQ(loop->WriteColourName(&tables), 1);
    char colour[16] = {};
    enGetLoopColor(m_body, loop->number, colour);
    EXPECT_STREQ(colour, "ABCDEFGHIJKLMNO");
}

}  // namespace
