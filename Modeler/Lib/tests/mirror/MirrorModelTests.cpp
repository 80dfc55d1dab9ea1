// The mirror of whole kernel models: the tree with its names, flags and colours, drawing orders
// (current body last, transparent faces last and farthest first), the VRML output and the list of
// 3D dimensions.
#include "MirrorFixture.h"

#include "Lib/Dimension3D.h"

#include "Lib/Edge.h"
#include "Lib/Frame.h"
#include "Lib/GuideSeam.h"
#include "Lib/Loop.h"
#include "Role.h"
#include "Lib/Shell.h"
#include "Lib/Site.h"
#include "Lib/Vertex.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <regex>
#include <set>
#include <sstream>

namespace {

// The helpers turn the model's output into values that can be compared: VRML as a string, and
// drawing as the list of polygon colours that GL reports in feedback mode.
class MirrorModelTest : public ModelMirrorTest {
protected:
    // The VRML block of the model as text.
    std::string vrml()
    {
        char* data = nullptr;
        size_t size = 0;
        FILE* file = open_memstream(&data, &size);
        EXPECT_EQ(model->WriteVrml(&tables, file), 1);
        // The stream sets data and size reliably once it is closed, so the string is made after
        // this call. The buffer was allocated by the stream and is the caller's to free.
        std::fclose(file);
        std::string text(data, size);
        std::free(data);
        return text;
    }

    // The colours of the polygons GL is sent while draw runs, in order, runs of one colour merged.
    static std::vector<std::array<int, 3>> PolygonColours(const std::function<void()>& draw)
    {
        std::vector<GLfloat> buffer(1 << 20);
        // GL needs the buffer before it enters feedback mode. While that mode lasts, primitives
        // are written here as numbers and no pixels are drawn.
        glFeedbackBuffer(GLsizei(buffer.size()), GL_3D_COLOR, buffer.data());
        glRenderMode(GL_FEEDBACK);
        draw();
        // Leaving feedback mode returns how many values were written, or a negative number if the
        // buffer was too small; the loop below then doesn't run and the list stays empty.
        const int size = glRenderMode(GL_RENDER);
        std::vector<std::array<int, 3>> colours;
        constexpr int kVertex = 7;   // x, y, z, r, g, b, a
        for (int i = 0; i < size;) {
            const int token = int(buffer[i++]);
            if (token == GL_POLYGON_TOKEN) {
                // A polygon token is followed by its number of vertices and then the vertices, so
                // from here i stands at the first vertex and its red value is at i + 3.
                const int n = int(buffer[i++]);
                std::array<int, 3> rgb;
                // The first vertex speaks for the whole polygon. Tenths as whole numbers avoid
                // comparing floats: 0.5 becomes 5.
                for (int k = 0; k < 3; ++k)
                    rgb[k] = int(std::lround(buffer[i + 3 + k] * 10));
                if (colours.empty() || colours.back() != rgb)
                    colours.push_back(rgb);
                // Steps over all vertices to the next token; a triangle takes 3 * 7 = 21 values.
                i += n * kVertex;
            } else if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
                i += 2 * kVertex;
            } else if (token == GL_POINT_TOKEN || token == GL_BITMAP_TOKEN || token == GL_DRAW_PIXEL_TOKEN ||
                       token == GL_COPY_PIXEL_TOKEN) {
                i += kVertex;
            } else {
                i += 1;
            }
        }
        return colours;
    }

    // A layer of that number and colour (tenths), transparent or not.
    void addLayer(int number, std::array<int, 3> rgb, float transparency)
    {
        // The colour keeps an alpha of 1, since transparency is a separate value of the material.
        CLayer layer;
        layer.number = number;
        layer.name = "L" + std::to_string(number);
        layer.attribute.material.color = CColor(rgb[0] / 10.0f, rgb[1] / 10.0f, rgb[2] / 10.0f, 1.0f);
        layer.attribute.material.transparency = transparency;
        tables.layers.AddCopy(layer);
    }

    // The loop of the body whose box lies at the given height (a top or bottom face of a block).
    static int loopAtHeight(int body, double z)
    {
        // The box holds the lowest corner in its first three values and the highest in the last
        // three. A side face reaches from bottom to top, so it fails one of the two comparisons.
        // Loops count from 1, which leaves 0 free to mean that none was found.
        for (int l = 1; l <= rbBLoopNumber(body); ++l) {
            double box[6];
            raLBoundBox(body, l, box);
            if (std::abs(box[2] - z) < 1e-6 && std::abs(box[5] - z) < 1e-6)
                return l;
        }
        return 0;
    }
};

// Two blocks, one cut through by a cylinder, the length roles of "$block", a guide line, a coloured
// body and a hidden one, frame 1 as the site.
TEST_F(MirrorModelTest, AKernelModelMirrorsWithItsTreeNamesFlagsAndColours)
{
    const int first = newBody();
    run("#c{Coord[0,0,0]} #l{40} #l{20} #l{10} $block;");
    run("#t{XY[[-20,-15]]} #t{XY[[20,-15]]} #m{0} $axlnX1;");
    const int second = newBody();
    block(100, 0, 0, 40, 20, 30);
    const int tool = newBody();
    // The cylinder starts 5 below the block and is 40 long against the block's height of 30, so
    // the cut goes right through and leaves an inner loop in the faces it pierces.
    run("#c{Coord[100,0,-5]} #r{5} #l{40} #j{4} $Cylind;");
    // The cut uses up the tool body, so the number in tool stands for no body afterwards; the
    // lookups at the end rely on that.
    run("#B{BID[" + std::to_string(second) + "]} #B{BID[" + std::to_string(tool) + "]} $differ2 $pop;");
    ColorRec granite{};
    std::strcpy(granite.name, "GRANITE");
    // The three channels differ, so a mix-up would show, and each value is exact in binary.
    granite.diffuse[0] = 0.5;
    granite.diffuse[1] = 0.25;
    granite.diffuse[2] = 0.125;
    ASSERT_EQ(enRegColor(&granite), 0);
    ASSERT_EQ(enSetBodyColor(first, &granite), 0);
    const int hidden = 0, locked = 1;
    // The flags are written straight into the kernel, so the mirror can learn of them by reading
    // the attributes and in no other way.
    atFSet(second, 0, ELEM_BODY, "DISP", 4, &hidden);
    atFSet(second, 0, ELEM_BODY, "LOCK", 4, &locked);

    // The mirror has to exist first: loading the display attributes sets flags on elements that
    // attach() has made.
    ASSERT_EQ(attach(), 1);
    ASSERT_EQ(model->LoadDisplayAttributes(), 1);

    // Frames: the site and the two bodies' frames (the cylinder's went with its body).
    EXPECT_EQ(keys(model->frames), (std::vector<int>{1, 2, 3}));
    EXPECT_NE(dynamic_cast<CSite*>(model->FindFrame(1)), nullptr);
    EXPECT_EQ(model->FindFrame(1)->GetName(), "敷地");

    // Bodies: the cylinder's went into the cut.
    ASSERT_EQ(keys(model->bodies), (std::vector<int>{first, second}));
    CBody* a = model->FindBody(first);
    CBody* b = model->FindBody(second);
    EXPECT_EQ(a->GetName(), "グループ 1");
    EXPECT_EQ(b->GetName(), "グループ 2");
    EXPECT_EQ(a->GetOwner(), model.get());
    CId id;
    a->GetId(id);
    EXPECT_EQ((std::vector<int>{id.kind, id.body, id.entity}), (std::vector<int>{ELEM_BODY, first, 0}));

    // What the first body holds: one shell, six faces, twelve edges, eight corners, three roles and
    // the guide line.
    EXPECT_EQ(keys(a->shells), (std::vector<int>{1}));
    EXPECT_EQ(a->loops.GetCount(), 6);
    EXPECT_EQ(a->edges.GetCount(), 12);
    EXPECT_EQ(a->vertices.GetCount(), 8);
    EXPECT_EQ(keys(a->roles), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(a->FindShell(1)->GetName(), "シェル 1-1");
    EXPECT_EQ(a->FindLoop(2)->GetName(), "ループ 1-2");
    EXPECT_EQ(a->FindEdge(3)->GetName(), "稜線 1-3");
    EXPECT_EQ(a->FindVertex(4)->GetName(), "頂点 1-4");
    EXPECT_EQ(a->FindRole(1)->GetName(), "R1");
    EXPECT_EQ(a->FindRole(1)->dimension.kind, CRole::LENGTH);
    EXPECT_EQ(a->FindEdge(3)->GetOwner(), a);
    EXPECT_EQ(keys(a->guideSeams), (std::vector<int>{1}));
    EXPECT_EQ(a->FindGuideSeam(1)->GetName(), "補助線 1-1");
    EXPECT_EQ(a->FindGuideSeam(1)->is2D, 1);
    EXPECT_EQ(a->FindGuideSeam(1)->GetLayer(), 1) << "guides start on layer 1";
    EXPECT_EQ(a->FindShell(1)->LoopCount(), 6);
    EXPECT_EQ(a->FindShell(1)->EdgeCount(), 12);
    EXPECT_NEAR(a->boxMax.x - a->boxMin.x, 40, 1e-6);

    // The cut body: the hole's faces and inner loops; a hidden and locked body.
    int liveLoops = 0;
    // Loop numbers may have gaps after a cut, so the loops with status 1 are counted instead of
    // taking the highest number as the count.
    for (int l = 1; l <= rbBLoopNumber(second); ++l)
        liveLoops += rbLStatus(second, l) == 1;
    EXPECT_EQ(b->loops.GetCount(), liveLoops);
    EXPECT_GT(liveLoops, 6);
    EXPECT_EQ(b->innerLoops, 1);
    EXPECT_EQ(a->innerLoops, 0);
    EXPECT_EQ(b->visible, 0);
    EXPECT_EQ(b->GetLock(), 1);
    EXPECT_EQ(a->visible, 1);
    EXPECT_EQ(a->GetLock(), 0);

    // Colours: the kernel colour of the first body became a layer of that name while loading; its
    // faces share it; the second body lies on layer 0.
    const CLayer* layer = tables.GetLayer(a->GetLayer());
    // Layer 0 is there from the start, so a layer other than 0 must have been made for the colour.
    ASSERT_NE(a->GetLayer(), 0);
    EXPECT_EQ(layer->name, "GRANITE");
    EXPECT_FLOAT_EQ(layer->attribute.material.color.g, 0.25f);
    EXPECT_EQ(a->FindLoop(1)->GetLayer(), a->GetLayer());
    EXPECT_EQ(b->GetLayer(), 0);
    // Layer 0 and GRANITE: six faces and their body share one colour layer.
    EXPECT_EQ(tables.layers.GetCount(), 2);

    // Lookups through the model.
    EXPECT_EQ(model->FindEdge(first, 3), a->FindEdge(3));
    // A lookup inside a body that is gone gives null, as does a role number beyond the three that
    // the first body has.
    EXPECT_EQ(model->FindLoop(tool, 1), nullptr);
    EXPECT_EQ(model->FindRole(first, 9), nullptr);
    EXPECT_EQ(tables.FindElement(ELEM_EDGE, first, 3), a->FindEdge(3));
    EXPECT_EQ(model->GetCurrentBody(), model->FindBody(rbBCurrent()));
    EXPECT_EQ(model->GetCurrentFrame(), model->FindFrame(rbFCurrent()));
}

// Opaque faces first, then the transparent ones farthest from the eye (0, 0, 100) first; of two at
// one distance the one met first. The top faces of three cubes are transparent: A at (10, 0, 50),
// B at (0, 0, 10), C at (-10, 0, 50), so B is farthest and A and C tie.
TEST_F(MirrorModelTest, SortedTransparencyDrawsTransparentLoopsLastFarthestFirst)
{
    const std::array<int, 3> grey = {5, 5, 5}, red = {10, 0, 0}, green = {0, 10, 0}, blue = {0, 0, 10};
    tables.GetLayer(0)->attribute.material.color = CColor(0.5f, 0.5f, 0.5f, 1.0f);
    addLayer(1, red, 0.5f);
    addLayer(2, green, 0.5f);
    addLayer(3, blue, 0.5f);
    // Each cube is 2 high, so its top lies 2 above the base given here, at 50, 10 and 50. From the
    // eye that makes about 51 for A and C (the root of 10 * 10 + 50 * 50) and 90 for B.
    const double bases[3][3] = {{10, 0, 48}, {0, 0, 8}, {-10, 0, 48}};
    for (int i = 0; i < 3; ++i) {
        const int body = newBody();
        block(bases[i][0], bases[i][1], bases[i][2], 2, 2, 2);
        const int top = loopAtHeight(body, bases[i][2] + 2);
        ASSERT_NE(top, 0);
        const int layerNumber = i + 1;
        // The top alone gets a layer of its own; the other five faces stay on layer 0 and are
        // drawn in opaque grey.
        atSet(body, top, ELEM_LOOP, "LAYER", 4, &layerNumber);
    }
    ASSERT_EQ(update(), 1);
    view.SetDisplayMode(4);

    const struct {
        const char* name;
        int mode;
        int sorted;
        int hiddenLayer;
        std::vector<std::array<int, 3>> expected;
    } cases[] = {
        {"shaded with sorting", 4, 1, -1, {grey, green, red, blue}},
        {"a hidden layer's loop is left out", 4, 1, 2, {grey, red, blue}},
        {"shaded without sorting: body by body", 4, 0, -1, {grey, red, grey, green, grey, blue}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        view.SetDisplayMode(c.mode);
        view.m_bSortedTransparency = c.sorted;
        // Sets all three layers in every case, which also undoes what the case before has hidden;
        // -1 matches no layer and hides none.
        for (int n = 1; n <= 3; ++n)
            tables.layers.FindByNumber(n)->visible = n == c.hiddenLayer ? 0 : 1;
        const auto colours = PolygonColours([&] { model->Draw(&tables, &view); });
        if (c.sorted) {
            // All opaque faces come in one run, so the three cubes leave a single grey entry ahead
            // of the transparent colours.
            EXPECT_EQ(colours, c.expected);
        } else {
            // Without sorting every face comes with its body; the current body (the last) comes last.
            std::vector<std::array<int, 3>> coloured;
            // The place of grey depends on where the top comes among the faces of its body, so
            // grey is dropped and the order of the bodies is compared by their top colours.
            for (const auto& rgb : colours)
                if (rgb != grey)
                    coloured.push_back(rgb);
            EXPECT_EQ(coloured, (std::vector<std::array<int, 3>>{red, green, blue}));
        }
    }
}

TEST_F(MirrorModelTest, DisplayModesWithoutAPassDrawNothing)
{
    newBody();
    block(0, 0, 0, 10, 10, 10);
    ASSERT_EQ(update(), 1);
    for (int mode : {16, 32, 3}) {
        SCOPED_TRACE(mode);
        view.SetDisplayMode(mode);
        EXPECT_TRUE(PolygonColours([&] { model->Draw(&tables, &view); }).empty());
    }
    // The same model does send polygons in mode 4, so the empty results above are due to the modes
    // and not to an empty scene.
    view.SetDisplayMode(4);
    EXPECT_FALSE(PolygonColours([&] { model->Draw(&tables, &view); }).empty());
    // The display mode stays at 4, so it is the state of the model that keeps the polygons away.
    model->SetState(STATE_SELECT);
    EXPECT_TRUE(PolygonColours([&] { model->Draw(&tables, &view); }).empty()) << "a model in a state colour";
}

// The work-plane view re-reads which entities lie in the work plane only after frames changed.
TEST_F(MirrorModelTest, TheWorkPlaneViewRefreshesPlaneStatesAfterFramesChange)
{
    const int body = newBody();
    run("#t{XY[[0,0]]} #t{XY[[10,0]]} #m{0} $axlnX1;");
    ASSERT_EQ(update(), 1);
    CGuideSeam* seam = model->FindGuideSeam(body, 1);
    ASSERT_NE(seam, nullptr);
    // The first update has brought in new frames, so the plane states start out stale.
    EXPECT_EQ(model->planeStatesStale, 1);
    view.SetDisplayMode(2);
    // A wrong value is planted by hand. If it is 1 again after drawing, the state was re-read.
    seam->is2D = 0;
    model->Draw(&tables, &view);
    EXPECT_EQ(model->planeStatesStale, 0);
    EXPECT_EQ(seam->is2D, 1) << "re-read on the first work-plane drawing";

    // The same trick the other way round: the planted 0 survives because nothing is stale.
    seam->is2D = 0;
    model->Draw(&tables, &view);
    EXPECT_EQ(seam->is2D, 0) << "not again while the frames stay";
    // Shifting the current frame by 1 along z is enough of a change for the next update to mark
    // the states stale again.
    double up[3] = {0, 0, 1};
    gmMoveFrame(rbFCurrent(), up);
    EXPECT_EQ(update(), 1);
    EXPECT_EQ(model->planeStatesStale, 1);
}

// The VRML block of a cube: the nesting and material lines as laid down, each face one surface of
// two triangles over four of the cube's corners.
TEST_F(MirrorModelTest, TheVrmlOfACubeFollowsTheLayout)
{
    // The factors multiply the colour in the output: ambient 0.5 * (0.8, 0.6, 0.4) gives 0.4, 0.3,
    // 0.2, specular 0.25 gives 0.2, 0.15, 0.1, and diffuse 1 leaves the colour as it is.
    CMaterial& material = tables.GetLayer(0)->attribute.material;
    material.color = CColor(0.8f, 0.6f, 0.4f, 1.0f);
    material.ambient = 0.5f;
    material.diffuse = 1.0f;
    material.specular = 0.25f;
    const int body = newBody();
    block(0, 0, 0, 10, 10, 10);
    ASSERT_EQ(update(), 1);
    const CShell* shell = model->FindShell(body, 1);
    ASSERT_NE(shell, nullptr);
    ASSERT_EQ(shell->LoopCount(), 6);

    std::string text = vrml();
    const std::string number = "-?[0-9]+\\.[0-9]{2}";
    const std::string point = "\t{7}" + number + " " + number + " " + number;
    // The group in brackets captures all points of a block. The comma is optional because it
    // stands between points and may be missing after the last.
    const std::regex points("\t\t\t\t\t\tpoint \\[\n((?:" + point + "(?:,\n)?)*)\\]\n");
    const std::regex indices("\t\t\t\t\t\tcoordIndex \\[\n\t{7}([-0-9, \n\t]*)\\]\n");
    std::vector<std::string> pointBlocks, indexBlocks;
    for (std::sregex_iterator it(text.begin(), text.end(), points), end; it != end; ++it)
        pointBlocks.push_back((*it)[1]);
    for (std::sregex_iterator it(text.begin(), text.end(), indices), end; it != end; ++it)
        indexBlocks.push_back((*it)[1]);
    // The blocks are replaced after both loops, because the regex iterators point into text and
    // would be invalid once it changed. With placeholders in their stead, the rest can be compared
    // letter by letter, while the geometry is checked apart, free of the order of the corners.
    text = std::regex_replace(text, points, "<points>\n");
    text = std::regex_replace(text, indices, "<indices>\n");

    std::string expected = "\tSeparator {\t#Model 1\n"
                           "\t\tSeparator {\t#Body 1\n"
                           "\t\tSeparator {\t#Shell 1\n";
    // The expected text takes the loops in the order of the shell's list, so the output must
    // follow that order too.
    for (int i = 0; i < shell->LoopCount(); ++i) {
        const int loop = shell->LoopAt(i)->number;
        expected += "\t\t\tSeparator {\t#Loop " + std::to_string(loop) +
                    "\n"
                    "\t\t\t\tMaterial {\n"
                    "\t\t\t\t\tambientColor 0.400000 0.300000 0.200000\n"
                    "\t\t\t\t\tdiffuseColor 0.800000 0.600000 0.400000\n"
                    "\t\t\t\t\tspecularColor 0.200000 0.150000 0.100000\n"
                    "\t\t\t\t}\n"
                    "\t\t\t\tSeparator {\t#Surface 0\n"
                    "\t\t\t\t\tCoordinate3 {\n"
                    "<points>\n"
                    "\t\t\t\t\t}\t#Coordinate3\n"
                    "\t\t\t\t\tIndexedFaceSet {\n"
                    "<indices>\n"
                    "\t\t\t\t\t}\t#IndexedFaceset\n"
                    "\t\t\t\t}\t#Surface 0\n"
                    "\t\t\t}\t#Loop " +
                    std::to_string(loop) + "\n";
    }
    expected += "\t\t}\t#Shell 1\n"
                "\t\t}\t#Body 1\n"
                "\t}\t#Model 1\n";
    EXPECT_EQ(text, expected);

    ASSERT_EQ(pointBlocks.size(), 6u);
    ASSERT_EQ(indexBlocks.size(), 6u);
    std::set<std::string> faces;
    for (size_t f = 0; f < 6; ++f) {
        SCOPED_TRACE(f);
        // Commas become spaces, so that the stream can read plain numbers, three to a corner.
        std::istringstream in(std::regex_replace(pointBlocks[f], std::regex(","), " "));
        std::vector<std::array<double, 3>> corners;
        std::array<double, 3> p;
        while (in >> p[0] >> p[1] >> p[2])
            corners.push_back(p);
        ASSERT_EQ(corners.size(), 4u);
        std::set<std::array<double, 3>> distinct(corners.begin(), corners.end());
        EXPECT_EQ(distinct.size(), 4u);
        // A face of the cube: one coordinate at a bound for all four corners.
        for (int axis = 0; axis < 3; ++axis) {
            // A face lies flat on one axis and gives one entry, such as "2:10.000000" for the top.
            // Three axes with two bounds each make the six entries expected at the end, so a face
            // written twice in place of another would leave the set short. Exact comparison works,
            // since equal coordinates were printed as equal text.
            const double bound = corners[0][axis];
            if (std::all_of(corners.begin(), corners.end(), [&](const auto& c) { return c[axis] == bound; }))
                faces.insert(std::to_string(axis) + ":" + std::to_string(bound));
        }
        for (const auto& c : corners) {
            // The cube is centred on its base point in x and y and stands on it in z.
            EXPECT_TRUE(c[0] == -5 || c[0] == 5);
            EXPECT_TRUE(c[1] == -5 || c[1] == 5);
            EXPECT_TRUE(c[2] == 0 || c[2] == 10);
        }
        std::istringstream runs(std::regex_replace(indexBlocks[f], std::regex(","), " "));
        std::vector<int> run;
        int triangles = 0, index;
        while (runs >> index) {
            // -1 closes a triangle. The last one needs it too, or it would not be counted.
            if (index == -1) {
                EXPECT_EQ(run.size(), 3u);
                ++triangles;
                run.clear();
            } else {
                // Indices count from 0 within the face's own four points, not through the whole
                // shell.
                EXPECT_TRUE(index >= 0 && index < 4) << index;
                run.push_back(index);
            }
        }
        EXPECT_EQ(triangles, 2);
    }
    EXPECT_EQ(faces.size(), 6u) << "every face of the cube once";
}

TEST_F(MirrorModelTest, VrmlLeavesOutHiddenBodiesAndKeepsItsBracesBalanced)
{
    const int shown = newBody();
    block(0, 0, 0, 10, 10, 10);
    run("#c{Coord[0,0,-5]} #r{2} #l{20} #j{4} $Cylind;");
    const int hidden = newBody();
    block(50, 0, 0, 10, 10, 10);
    ASSERT_EQ(update(), 1);
    // The flag of the body alone is enough to keep it out; its shell and loops are still visible.
    model->FindBody(hidden)->SetVisible(0, 0);

    const std::string text = vrml();
    // The line end belongs to the text searched for, so that "#Body 1" is not found in "#Body 10".
    EXPECT_NE(text.find("#Body " + std::to_string(shown) + "\n"), std::string::npos);
    EXPECT_EQ(text.find("#Body " + std::to_string(hidden) + "\n"), std::string::npos);
    EXPECT_EQ(std::count(text.begin(), text.end(), '{'), std::count(text.begin(), text.end(), '}'));
    // Equal counts would also accept a closing brace ahead of its opening one; the running depth
    // must not fall below 0 at any point.
    int depth = 0;
    for (char ch : text) {
        depth += ch == '{' ? 1 : ch == '}' ? -1 : 0;
        ASSERT_GE(depth, 0);
    }
}

Bytes AttributeBytes(CAttribute& attribute)
{
    // Attributes are compared by the bytes they store, which covers whatever Serialize writes
    // without naming the fields here.
    return Stored([&](CArchive& ar) { attribute.Serialize(ar); });
}

Bytes DimensionBytes(CDimension3D& dimension)
{
    return Stored([&](CArchive& ar) { dimension.Serialize(ar); });
}

CDimension3D Measured(int kind, double value)
{
    // The dimension is not registered with any model, so its kind and number keep their defaults.
    // The text follows from the value: 10 gives "R10".
    CDimension3D dimension;
    dimension.m_nKind = kind;
    dimension.m_dValue = value;
    dimension.m_text.text = "R" + std::to_string(int(value));
    return dimension;
}

TEST_F(MirrorModelTest, DimensionsAreAddedAsRegisteredCopiesFoundByPositionAndRemoved)
{
    tables.dimensionAttribute = CAttribute(CColor(0.0f, 1.0f, 0.0f, 1.0f), 3, 2, 1);
    CDimension3D made = Measured(1, 10);
    CDimension3D* first = model->AddDimensionFor(&tables, &made);
    const CDimension3D other = Measured(4, 20);
    CDimension3D* second = model->AddDimensionFor(&tables, &other);

    ASSERT_NE(first, &made);
    EXPECT_EQ(first->m_dValue, 10);
    EXPECT_EQ(first->m_text.text, "R10");
    EXPECT_EQ(second->m_nKind, 4);
    EXPECT_EQ(first->kind, 112);
    EXPECT_EQ(first->number, 1);
    EXPECT_EQ(second->number, 2);
    EXPECT_EQ(first->ownAttribute, 1);
    EXPECT_EQ(AttributeBytes(first->attribute), AttributeBytes(tables.dimensionAttribute));
    EXPECT_EQ(made.kind, 0);   // the command's own dimension stays as it was
    EXPECT_EQ(made.number, 0);
    EXPECT_EQ(made.ownAttribute, 0);
    using Registered = std::vector<CPrimitive*>;
    // The display's list points at the model's own copies, in the order in which they were added.
    EXPECT_EQ(tables.annotations, (Registered{first, second}));

    // The positions on either side of the list, -1 and 2, must give null.
    const struct {
        int index;
        CDimension3D* found;
    } lookups[] = {{-1, nullptr}, {0, first}, {1, second}, {2, nullptr}};
    for (const auto& lookup : lookups)
        EXPECT_EQ(model->FindItem(lookup.index), lookup.found) << lookup.index;

    // The source of the first copy has the same content but is not in the list. Removal goes by
    // address, so it is refused and both lists stay whole.
    EXPECT_EQ(model->RemoveItem(&tables, &made), 0);
    EXPECT_EQ(model->dimensions.size(), 2u);
    EXPECT_EQ(tables.annotations.size(), 2u);

    // Removal takes the dimension out of the model and the display, and those behind it move up
    // one position. The pointer first is not used after this.
    EXPECT_EQ(model->RemoveItem(&tables, first), 1);
    EXPECT_EQ(model->FindItem(0), second);
    EXPECT_EQ(model->FindItem(1), nullptr);
    EXPECT_EQ(tables.annotations, (Registered{second}));
    // A later dimension takes a new number, not the freed one.
    EXPECT_EQ(model->AddDimensionFor(&tables, &made)->number, 3);
}

TEST_F(MirrorModelTest, AStoredDimensionCountBeyondTheBytesLeftRefusesTheList)
{
    // Display tables of its own, so that saving doesn't register anything with the fixture's
    // tables.
    CDisplayTables session;
    CModel saved(1);
    CDimension3D length = Measured(1, 10);
    saved.AddDimensionFor(&session, &length);
    const Bytes one = DimensionBytes(*saved.FindItem(0));
    // A count is stored in 16 bits, low byte first; 0xFFFF there announces a 32-bit count after
    // it, here 0x7FFFFFFF. One dimension follows in each case, so a count of 1 fits and the other
    // two ask for more than the bytes can hold.
    for (const auto& [count, refused] : {std::pair{Bytes({1, 0}), false}, std::pair{Bytes({100, 0}), true},
                                         std::pair{Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}), true}}) {
        CModel loaded(1);
        const int failure = LoadFailure(count + one, [&](CArchive& ar) { loaded.SerializeDimensions(ar); });
        // LoadFailure gives -1 for a load that goes through.
        EXPECT_EQ(failure, refused ? int(CArchiveException::badIndex) : -1);
    }
}

TEST_F(MirrorModelTest, TheStoredDimensionListLoadsIntoANewModelAndRegistersAgainOnAttach)
{
    CDisplayTables firstSession;
    CModel saved(1);
    CDimension3D length = Measured(1, 10), radius = Measured(4, 20);
    saved.AddDimensionFor(&firstSession, &length);
    saved.AddDimensionFor(&firstSession, &radius);
    const Bytes stored = Stored([&](CArchive& ar) { saved.SerializeDimensions(ar); });
    // The count comes first, in two bytes, then the dimensions in list order with nothing between
    // them.
    EXPECT_EQ(stored, Bytes({2, 0}) + DimensionBytes(*saved.FindItem(0)) + DimensionBytes(*saved.FindItem(1)));

    // Loading replaces what the model held.
    CDisplayTables elsewhere;
    // The model holds a dimension beforehand, so a load that appended would end up with three. It
    // is registered with other tables to keep the list checked below empty until attach().
    model->AddDimensionFor(&elsewhere, &length);
    Load(stored, [&](CArchive& ar) { model->SerializeDimensions(ar); });
    ASSERT_EQ(model->dimensions.size(), 2u);
    EXPECT_EQ(DimensionBytes(*model->FindItem(0)), DimensionBytes(*saved.FindItem(0)));
    EXPECT_EQ(DimensionBytes(*model->FindItem(1)), DimensionBytes(*saved.FindItem(1)));
    EXPECT_EQ(model->FindItem(1)->m_text.text, "R20");

    // The first build of the opened model numbers them anew and gives them this display's attribute.
    tables.lastAnnotation = 6;
    tables.dimensionAttribute = CAttribute(CColor(0.0f, 0.0f, 1.0f, 1.0f), 2, 3, 1);
    attach();
    for (int i = 0; i < 2; ++i) {
        CDimension3D* dimension = model->FindItem(i);
        EXPECT_EQ(dimension->number, 7 + i);
        EXPECT_EQ(dimension->kind, 112);
        EXPECT_EQ(AttributeBytes(dimension->attribute), AttributeBytes(tables.dimensionAttribute));
    }
    ASSERT_EQ(tables.annotations.size(), 2u);
    EXPECT_EQ(tables.annotations[1], model->FindItem(1));

    // Later updates leave the registration alone.
    newBody();
    update();
    EXPECT_EQ(tables.annotations.size(), 2u);
    EXPECT_EQ(model->FindItem(0)->number, 7);
}

}  // namespace
