// What a render takes from the scene: references appended to the set list, triangles kept while the
// list is unchanged, materials of groups, one-sided surfaces and glass.
#include "KitFixture.h"

#include "core/Kit.h"
#include "testing/AddressSpaceLimit.h"

#include <chrono>

using namespace kittest;

namespace {

// Checks how the scene set by the caller becomes the triangles that are rendered. Most tests put
// squares in front of a small parallel view and read single pixels from RenderToCallbacks, where
// ambient light of 1 makes a matte surface show its plain colour exactly. The others watch the
// kit's stored geometry to see when it is built again, and set up lists that contain themselves or
// grow without reasonable bound, which must be refused with the caller's lists intact or with a
// trace.
class SceneTest : public KitTest {
protected:
    // A 21 x 21 parallel view 1 mm a pixel looking along +y, lit by an ambient light of 1.
    void FrontView()
    {
        SetView(21, 21, {0, -1000, 0}, {0, 0, 0}, 1, 21);
        SetLights({AmbientLight(1)});
    }
    // The corners run anticlockwise as the camera sees them, so the front faces it. At 100 mm wide
    // the square fills the 21 mm view, and a smaller y brings it nearer to the camera.
    static LtPrimitive FrontSquare(float y = 0)
    {
        return Quad({-50, y, -50}, {50, y, -50}, {50, y, 50}, {-50, y, 50});
    }
};

}  // namespace

TEST_F(SceneTest, ReferencesAppendedToTheSetListAreRenderedAndTheTrianglesKeptOtherwise)
{
    FrontView();
    const LtMaterial red = MakeMaterial(PlainColour(1, 0, 0), Matte(1, 0));
    // The sphere lies at x = 300, far outside a view that ends at about 10.5, so the first render
    // has triangles to build but shows nothing.
    LtPrimRef list = LiPrimitiveReferenceCreate(LiPrimitiveCreateSphere(std::array<float, 3> {300, 0, 0}.data(), 1));
    ASSERT_EQ(LiPrimitiveListSet(list), 0);
    EXPECT_EQ(RenderToCallbacks(LI_STYLE_PHOTO).At(10, 10)[3], 0.0f);
    // This is kept to tell later whether the triangles were built again.
    const auto firstBuild = lw::TheKit().geometry;

    // Nothing changed: the same triangles and BVH.
    RenderToCallbacks(LI_STYLE_PHOTO);
    EXPECT_EQ(lw::TheKit().geometry, firstBuild);

    // A reference appended after the list was set (as trees are) is part of the next render.
    const LtPrimitive square = FrontSquare();
    LiPrimitiveSetMaterial(square, red);
    // LiPrimitiveListSet is not called again, so the render itself has to notice that the list has
    // grown.
    list = LiPrimitiveReferenceAppend(list, LiPrimitiveReferenceCreate(square));
    const Delivery& d = RenderToCallbacks(LI_STYLE_PHOTO);
    EXPECT_EQ(d.At(10, 10), (std::array<float, 4> {1, 0, 0, 1}));
    EXPECT_NE(lw::TheKit().geometry, firstBuild);
}

TEST_F(SceneTest, GroupMaterialsFillInForPartsWithoutOne)
{
    FrontView();
    // The second square lies 10 mm nearer to the camera and covers the upper half of the view, so
    // it hides the first one there.
    const LtPrimitive plain = FrontSquare(), own = Quad({-50, -10, 0}, {50, -10, 0}, {50, -10, 50}, {-50, -10, 50});
    LiPrimitiveSetMaterial(own, MakeMaterial(PlainColour(0, 0, 1), Matte(1, 0)));
    const LtPrimitive parts[2] = {plain, own};
    const LtPrimitive group = LiPrimitiveCreateGroup(LiPrimitiveListCreate(2, parts));
    AddToScene(group, MakeMaterial(PlainColour(0, 1, 0), Matte(1, 0)), nullptr, 1);
    const Delivery& d = RenderToCallbacks(LI_STYLE_PHOTO);
    // Row 10 is the middle, so row 15 looks at z = -5, where the first square is seen, and row 5
    // at z = 5, where the nearer one is.
    EXPECT_EQ(d.At(10, 15), (std::array<float, 4> {0, 1, 0, 1})) << "the group's material on the lower square";
    EXPECT_EQ(d.At(10, 5), (std::array<float, 4> {0, 0, 1, 1})) << "the part's own material";
}

TEST_F(SceneTest, OneSidedSurfacesAreSeenFromTheirFrontOnly)
{
    FrontView();
    ASSERT_EQ(LiBackgroundSet(PlainBackground(0, 1, 0)), 0);
    // Anticlockwise seen from -y: its front faces the camera. Turned round: its back does.
    const LtMaterial white = MakeMaterial(PlainColour(1, 1, 1), Matte(1, 0));
    // Sides of 0 shows a surface from its front and 1 from both sides. Swapping the upper and
    // lower corners turns the square round without moving it. Red is 1 where the white square is
    // seen and 0 where the green background shows instead.
    const struct {
        const char* what;
        std::array<std::array<float, 3>, 4> corners;
        int sides;
        float red;
    } cases[] = {
        {"front, one-sided", {{{-50, 0, -50}, {50, 0, -50}, {50, 0, 50}, {-50, 0, 50}}}, 0, 1},
        {"back, one-sided", {{{-50, 0, 50}, {50, 0, 50}, {50, 0, -50}, {-50, 0, -50}}}, 0, 0},
        {"back, two-sided", {{{-50, 0, 50}, {50, 0, 50}, {50, 0, -50}, {-50, 0, -50}}}, 1, 1},
    };
    for (const auto& c : cases) {
        const LtPrimitive square = Quad(c.corners[0], c.corners[1], c.corners[2], c.corners[3]);
        LiPrimitiveSetMaterial(square, white);
        LiPrimitiveSetSidedness(square, c.sides);
        const LtPrimRef list = LiPrimitiveReferenceCreate(square);
        LiPrimitiveListSet(list);
        EXPECT_EQ(RenderToCallbacks(LI_STYLE_PHOTO).At(10, 10)[0], c.red) << c.what;
        LiPrimitiveReferenceDestroy(list, 0);
    }
}

TEST_F(SceneTest, ClearGlassOfIndexOneShowsTheRefractedBackground)
{
    FrontView();
    // Green is given to refracted rays alone, so finding it proves that the ray passed through the
    // glass and was not treated as a camera ray that missed.
    const LtShader refracted = MakeShader(LI_CLASS_BACKGROUND, "plain", {{"colour", Colour(0, 1, 0)}});
    const LtShader other = MakeShader(LI_CLASS_BACKGROUND, "plain", {{"colour", Colour(1, 0, 0)}});
    ASSERT_EQ(LiBackgroundSet(MakeShader(LI_CLASS_BACKGROUND, "ray cube",
                                         {{"primary shader", ShaderValue(other)},
                                          {"refracted shader", ShaderValue(refracted)},
                                          {"reflected shader", ShaderValue(other)},
                                          {"secondary shader", ShaderValue(other)}})),
              0);
    // At an index of 1 the ray is not bent, and the reflected share ((1 - 1) / (1 + 1)) squared is
    // zero, so the background arrives undimmed and can be compared exactly.
    const LtShader glass = MakeShader(LI_CLASS_REFLECTANCE, "dielectric",
                                      {{"mirror factor", Real(0)},
                                       {"specular factor", Real(0)},
                                       {"transmission factor", Real(1)},
                                       {"refraction", Real(1)}});
    AddToScene(Quad({-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}), MakeMaterial(PlainColour(1, 1, 1), glass), nullptr, 1);
    const Delivery& d = RenderToCallbacks(LI_STYLE_PHOTO);
    EXPECT_EQ(d.At(10, 10), (std::array<float, 4> {0, 1, 0, 1})) << "through the glass: the refracted rays' shader";
    // The glass reaches 5 mm from the centre and this pixel looks about 10 mm out. Its alpha is 0
    // as no surface was hit, while through the glass it is 1.
    EXPECT_EQ(d.At(0, 0), (std::array<float, 4> {1, 0, 0, 0})) << "beside it: the camera rays'";
}

// A list that reached itself through a group could never be expanded to an end. The append that
// would close the circle is therefore refused, at whatever depth the list is found.
TEST_F(SceneTest, AGroupThatWouldShowItsOwnListIsRefused)
{
    FrontView();
    const LtMaterial red = MakeMaterial(PlainColour(1, 0, 0), Matte(1, 0));
    const struct {
        const char* what;
        // Makes, from the list, what is then appended to it.
        LtPrimitive (*wrap)(LtPrimRef list);
    } cases[] = {
        {"a group of the list", [](LtPrimRef list) { return LiPrimitiveCreateGroup(list); }},
        {"a group of a group of the list",
         [](LtPrimRef list) {
             const LtPrimitive inner = LiPrimitiveCreateGroup(list);
             return LiPrimitiveCreateGroup(LiPrimitiveListCreate(1, &inner));
         }},
        {"an instance holding a group of the list",
         [](LtPrimRef list) {
             const LtPrimitive inner = LiPrimitiveCreateGroup(list);
             return LiPrimitiveCreateInstance(LiPrimitiveListCreate(1, &inner));
         }},
    };
    for (const auto& c : cases) {
        const LtPrimitive square = FrontSquare();
        LiPrimitiveSetMaterial(square, red);
        const LtPrimRef list = LiPrimitiveReferenceCreate(square);
        // A group refers to its list without taking it over, so the list can still be appended to,
        // set and destroyed below. In the last case the instance takes over the inner list, not
        // this one.
        const LtPrimitive wrapped = c.wrap(list);
        ASSERT_NE(wrapped, nullptr) << c.what;
        // Two references are joined first, so that the refused append has a whole list to leave
        // untouched.
        const LtPrimRef twice = LiPrimitiveReferenceAppend(LiPrimitiveReferenceCreate(wrapped),
                                                           LiPrimitiveReferenceCreate(wrapped));
        EXPECT_EQ(LiPrimitiveReferenceAppend(list, twice), nullptr) << c.what;
        EXPECT_EQ(LiRecorderListed(list), (std::vector<LtPrimitive> {square})) << c.what << ": the list unchanged";
        EXPECT_EQ(LiRecorderListed(twice).size(), 2u) << c.what << ": the refused list still the caller's";
        ASSERT_EQ(LiPrimitiveListSet(list), 0);
        // The render must still end and show the square, which it could not do if part of the
        // refused list had been linked in.
        EXPECT_EQ(RenderToCallbacks(LI_STYLE_PHOTO).At(10, 10), (std::array<float, 4> {1, 0, 0, 1})) << c.what;
        // The list is taken out of the scene before it is destroyed.
        LiPrimitiveListSet(nullptr);
        LiPrimitiveReferenceDestroy(twice, 0);
        LiPrimitiveReferenceDestroy(list, 0);
    }
}

TEST_F(SceneTest, ListsThatBranchPastTheBoundAreRefusedQuicklyInLittleMemory)
{
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address sanitizer's allocator does not keep to an address-space limit";
#endif
    FrontView();
    // Each level's list holds the group of the level below twice: 2^40 spheres without a cycle.
    const float centre[3] = {0, 0, 0};
    LtPrimRef level = LiPrimitiveReferenceCreate(LiPrimitiveCreateSphere(centre, 5));
    // Each turn adds one group and two references but doubles the spheres that a full expansion
    // would reach. Forty turns need little memory here, yet stand for about a million million
    // spheres.
    for (int i = 0; i < 40; ++i) {
        const LtPrimitive group = LiPrimitiveCreateGroup(level);
        const LtPrimitive twice[2] = {group, group};
        level = LiPrimitiveListCreate(2, twice);
    }
    // Setting the list succeeds, because its size is first met when a render expands it.
    ASSERT_EQ(LiPrimitiveListSet(level), 0);

    // The traced and the rasterised style are both tried, since both must stop at the bound.
    for (const int32_t style : {LI_STYLE_PHOTO, LI_STYLE_FLAT}) {
        SCOPED_TRACE(style);
        const size_t tracesBefore = LiRecorderTraces().size();
        const auto start = std::chrono::steady_clock::now();
        // One GiB of address space makes an expansion that stores its references before counting
        // them fail here, instead of using up the machine.
        WithAddressSpaceLimit(1ull << 30, [&] { RenderToCallbacks(style, 0, false); });
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_LT(seconds, 3.0);
        // One new trace is expected per style. The test must stop here if there is none, because
        // the next line reads the last one.
        ASSERT_EQ(LiRecorderTraces().size(), tracesBefore + 1);
        // The bound is 2 to the power 22, which the doubling passes after about 22 of the 40
        // levels, so the rest need not be walked.
        EXPECT_NE(LiRecorderTraces().back().find("more than 4194304 references"), std::string::npos)
            << LiRecorderTraces().back();
    }
}
