// Material previews: the shapes by material, renders into the window, into files and into memory, the
// out-of-date state and picture files copied in.
#include "BridgeFixture.h"

#include "ImageBitmap.h"
#include "ImageFiles.h"
#include "LwRender/LwRender.h"
#include "renderdata/RenderEnvironmentList.h"
#include "renderdata/RenderMaterialPropertyColor.h"
#include "renderdata/RenderMaterialPropertyList.h"
#include "renderdata/RenderMaterialPropertyTextureSpace.h"
#include "LwRender/RenderPreviewMaterialWnd.h"
#include "renderdata/RenderTreeProperty.h"
#include "WindowDC.h"

namespace {

// The page a preview belongs to: its document's lists and, for tree pages, a template.
class PreviewOwner : public CRenderPreviewOwner {
public:
    // Both lists are handed out as addresses of members, so the owner has to outlive the preview
    // and the material that point at them.
    CRenderMaterialPropertyList* GetMaterialList() override { return &materials; }
    CRenderEnvironmentList* GetEnvironmentList() override { return &environments; }
    CRenderTreeCatalogEntry* GetCurrentTreeEntry() override { return tree; }
    void StoreValues() override { ++stored; }

    CRenderMaterialPropertyList materials;
    CRenderEnvironmentList environments;
    CRenderTreeCatalogEntry* tree = nullptr;
    // Counts the StoreValues calls, which lets a test tell whether a render asked the page for its
    // values.
    int stored = 0;
};

// Fixture with a 40 by 40 preview inside BridgeTest's window. The renderer and the material share
// one owner, but SetUp leaves currentMaterial unset: a test that renders a material has to assign
// it first.
class RenderPreview : public BridgeTest {
protected:
    void SetUp() override
    {
        // The base class goes first because Create needs its window as the parent. If the ASSERT
        // below fails, the test body is skipped but TearDown still runs.
        BridgeTest::SetUp();
        owner.environments.Reset();
        ASSERT_TRUE(preview.Create(nullptr, "", WS_CHILD | WS_VISIBLE, RECT {0, 0, 40, 40}, &window, 1));
        preview.renderer.owner = &owner;
        material.owner = &owner.materials;
    }

    void TearDown() override
    {
        // Undone in the reverse order of SetUp: the preview's window and the material's shader go
        // before the base class does its own teardown.
        preview.DestroyWindow();
        material.DestroyShader();
        BridgeTest::TearDown();
    }

    // The material shows a plain colour.
    void Colour(float red, float green, float blue)
    {
        CRenderMaterialPropertyColor colour;
        colour.colour = CColor(red, green, blue, 1.0f);
        material.ChangeColorProperty(colour);
    }

    // The material's images are mapped by the type.
    void Mapping(int type)
    {
        CRenderMaterialPropertyTextureSpace space;
        space.m_nType = type;
        material.ChangeTextureSpaceProperty(space);
        // Shape 2 makes the sample follow the mapping. With shape 0 the plain cone is drawn, even
        // if a mapping is still set on the material.
        material.previewShape = 2;
    }

    // The primitives of the render's scene: the calls that made the shapes, by function name.
    static std::vector<std::string> ShapeCalls()
    {
        std::vector<std::string> names;
        for (const std::string& call : LiRecorderCalls()) {
            // The name is the text before the first bracket. The rfind from position 0 is a
            // starts-with test, so calls that create no primitive are dropped, while order and
            // duplicates are kept.
            const std::string name = call.substr(0, call.find('('));
            if (name.rfind("LiPrimitiveCreate", 0) == 0 || name == "LiPrimitiveCreateSimpleTree") names.push_back(name);
        }
        return names;
    }

    // Members are destroyed in reverse order, so the preview, whose renderer points at the owner
    // and the material, goes before both.
    PreviewOwner owner;
    CRenderMaterialProperty material;
    CRenderPreviewMaterialWnd preview;
};

// Renders one material through a table of settings and compares the creation calls in order, so a
// changed build order fails as well as a wrong shape.
TEST_F(RenderPreview, TheSampleShapeFollowsTheMaterialsMapping)
{
    using Space = CRenderMaterialPropertyTextureSpace;
    struct Case {
        const char* what;
        int mapping;      // -1: a plain material
        float previewSize;
        // The creation calls expected for the sample alone, in the order they are made; the loop
        // adds the floor.
        std::vector<std::string> sample;
    };
    const std::string polygon = "LiPrimitiveCreatePolygon";
    const std::string group = "LiPrimitiveCreateGroup";
    const std::vector<Case> cases = {
        {"plain: a closed cone", -1, 1.0f, {"LiPrimitiveCreateCone", "LiPrimitiveCreateDisk", group}},
        {"auto axis: a cube", Space::kAutoAxis, 1.0f, {polygon, polygon, polygon, polygon, polygon, polygon, group}},
        {"plane: a cube", Space::kArbitraryPlane, 1.0f, {polygon, polygon, polygon, polygon, polygon, polygon, group}},
        {"cylindrical: a closed cylinder", Space::kCylindrical, 1.0f,
         {"LiPrimitiveCreateDisk", "LiPrimitiveCreateCylinder", group}},
        {"spherical: a sphere", Space::kSpherical, 1.0f, {"LiPrimitiveCreateSphere"}},
        {"plain of another size: the cone", -1, 3.0f, {"LiPrimitiveCreateCone", "LiPrimitiveCreateDisk", group}},
    };
    for (const Case& c : cases) {
        // The material is shared by all rows, so a mapping set by one row is still there in the
        // next. Going back to shape 0 is what gives the last row its cone after the spherical one.
        material.previewShape = 0;
        material.previewSize = c.previewSize;
        if (c.mapping >= 0) Mapping(c.mapping);
        preview.renderer.currentMaterial = &material;
        // Without this the shapes of the previous row would be counted again.
        LiRecorderClearCalls();
        ASSERT_TRUE(preview.renderer.RenderScene(nullptr, Path("shape.bmp").c_str(), 0, 0)) << c.what;
        std::vector<std::string> expected = c.sample;
        expected.push_back(polygon);   // the floor
        // For a cube that is six polygons and their group, then the floor's polygon as the eighth
        // call.
        EXPECT_EQ(ShapeCalls(), expected) << c.what;
        // A grouped sample counts as one listed primitive however many parts it has, so sample and
        // floor make two.
        EXPECT_EQ(LiRecorderListed(preview.renderer.GetBridge()->PrimitiveReference()).size(), 2u) << c.what;
        if (c.previewSize != 1.0f) EXPECT_EQ(preview.renderer.shape0.size, c.previewSize) << c.what;
        // Comes after the checks, which still read the renderer's bridge, and before the next row
        // renders.
        preview.renderer.Finish();
    }
}

// The file's size does not depend on the window: the preview is 40 pixels wide here, the file 100.
TEST_F(RenderPreview, AFileRenderIsAHundredPixelsSquareInTheMaterialsColour)
{
    Colour(1.0f, 0.0f, 0.0f);
    preview.renderer.currentMaterial = &material;
    const std::string path = Path("red.bmp");
    EXPECT_EQ(preview.RenderToFile(path.c_str()), 1);
    EXPECT_EQ(owner.stored, 1) << "the page's values are stored first";
    EXPECT_TRUE(preview.imagePath.IsEmpty()) << "the image path stays";
    BmpFileImage file;
    ASSERT_TRUE(ReadBmpFile(path.c_str(), file));
    EXPECT_EQ(file.width, 100);
    EXPECT_EQ(file.height, 100);
    // The cone's middle, a little below the picture's centre, shows the material; rows are bottom-up.
    BYTE rgb[100 * 3];
    // Counted from the bottom, row 45 lies five rows under the middle of a 100-row picture.
    BmpRowToRgb(file, 45, rgb);
    // Three bytes per pixel, red first: column 50 starts at byte 150 of the row.
    const BYTE* middle = rgb + 50 * 3;
    // The ratio tests the hue whatever the shading: with a green of 20, red has to be above 60.
    // The fixed bound after it keeps a nearly black pixel such as 4, 1 from passing.
    EXPECT_GT(middle[0], 3 * middle[1]) << int(middle[0]) << " " << int(middle[1]);
    EXPECT_GT(middle[0], 60);
    EXPECT_FALSE(IsRenderOutputOpen());
}

// Renders the same settings twice, once through a file and once straight into a bitmap, and
// expects identical pixels. After the table it checks that a bitmap render is refused while
// another output is open.
TEST_F(RenderPreview, APictureRenderHoldsThePixelsOfTheFileRenderWithoutAFile)
{
    const struct {
        const char* what;
        float red, green, blue;
        int mapping;   // -1: none
        float previewSize;
    } cases[] = {
        {"plain red cone", 1.0f, 0.0f, 0.0f, -1, 1.0f},
        {"grey-green cone of another size", 0.45f, 0.6f, 0.35f, -1, 3.0f},
        {"cylindrical sample", 0.2f, 0.3f, 0.9f, CRenderMaterialPropertyTextureSpace::kCylindrical, 1.0f},
    };
    const std::string path = Path("file.bmp");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Colour(c.red, c.green, c.blue);
        material.previewShape = 0;
        material.previewSize = c.previewSize;
        if (c.mapping >= 0) Mapping(c.mapping);
        preview.renderer.currentMaterial = &material;
        ASSERT_EQ(preview.RenderToFile(path.c_str()), 1);
        CImageBitmap file;
        ASSERT_TRUE(file.LoadBitmapFile(path.c_str(), 0, 0));
        // The file is removed before the second render, so if it exists afterwards, RenderPicture
        // must have written it.
        std::filesystem::remove(path);
        CImageBitmap picture;
        ASSERT_TRUE(preview.renderer.RenderPicture(picture));
        EXPECT_EQ(picture.GetWidth(), 100);
        EXPECT_EQ(picture.GetHeight(), 100);
        // Compares the whole pixel buffers, so size, row layout and each colour byte have to
        // agree.
        EXPECT_EQ(picture.DibBits(), file.DibBits());
        EXPECT_FALSE(std::filesystem::exists(path)) << "no file is written";
        EXPECT_FALSE(IsRenderOutputOpen());
    }
    // Holds an output open on purpose. It has to be closed again below, since an open output makes
    // later renders fail.
    ASSERT_EQ(OpenRenderOutput(kRenderOutputWindow, window.GetSafeHwnd(), 4, 4, nullptr, FALSE, nullptr), 1);
    CImageBitmap refused;
    EXPECT_FALSE(preview.renderer.RenderPicture(refused)) << "while another output is open";
    CloseRenderOutput();
    EXPECT_TRUE(refused.IsEmpty());
}

TEST_F(RenderPreview, AClickRendersIntoTheWindowAndItsImageFile)
{
    Colour(0.0f, 0.0f, 1.0f);
    preview.renderer.currentMaterial = &material;
    preview.imagePath = Path("_Material.tmp").c_str();
    // SendMessage returns after the window has handled the click, so the results can be checked at
    // once.
    preview.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(owner.stored, 1);
    EXPECT_EQ(preview.upToDate, 1);
    EXPECT_EQ(preview.hasImage, 1);
    BmpFileImage file;
    ASSERT_TRUE(ReadBmpFile(Path("_Material.tmp").c_str(), file)) << "the picture also went to the image file";
    // A render into the window takes the window's width, 40, not the 100 of a file render.
    EXPECT_EQ(file.width, 40);

    // Up to date, a click does nothing.
    preview.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(owner.stored, 1);
    // While another output is open the render fails and the preview stays out of date.
    preview.upToDate = 0;
    ASSERT_EQ(OpenRenderOutput(kRenderOutputWindow, window.GetSafeHwnd(), 4, 4, nullptr, FALSE, nullptr), 1);
    EXPECT_EQ(preview.Render(0), 0);
    CloseRenderOutput();
    EXPECT_EQ(preview.upToDate, 0);
    // The other output is closed and the preview is out of date, so the cleared enabled flag is
    // all that can hold this click back.
    preview.enabled = 0;
    preview.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(preview.upToDate, 0) << "a disabled preview does not render";
}

TEST_F(RenderPreview, AClickedPreviewKeepsShowingItsPictureOnceTheRenderIsOver)
{
    window.ShowWindow(SW_SHOW);
    Colour(0.0f, 0.0f, 1.0f);
    preview.renderer.currentMaterial = &material;
    preview.imagePath = Path("_Material.tmp").c_str();
    // Reads the pixels now on screen, which lets the test compare three moments: marked, just
    // rendered and repainted.
    const auto shown = [&] {
        int width = 0;
        int height = 0;
        return AfxGrabWindowPixels(preview.GetSafeHwnd(), &width, &height);
    };
    // Out of date: the pattern lies over the window.
    preview.hasImage = 1;
    preview.upToDate = 1;
    preview.MarkOutOfDate();
    const std::vector<COLORREF> marked = shown();
    preview.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(5, 5));
    ASSERT_EQ(preview.upToDate, 1);
    // Taken before any forced repaint, so it holds what the click itself left in the window.
    const std::vector<COLORREF> rendered = shown();
    EXPECT_NE(rendered, marked) << "the pattern is gone";
    preview.Invalidate();
    // UpdateWindow paints at once. Without it the next grab could still see the pixels from before
    // the repaint.
    preview.UpdateWindow();
    EXPECT_EQ(rendered, shown()) << "the window shows the picture it paints from its image file";
}

// With a tree entry set, the entry decides what stands on the floor; no current material is
// assigned in this test.
TEST_F(RenderPreview, ATreeTemplateOfAnotherTypeShowsOnlyTheFloor)
{
    CRenderTreeCatalogEntry entry;
    entry.words[0] = 0;
    owner.tree = &entry;
    LiRecorderClearCalls();
    ASSERT_TRUE(preview.renderer.RenderScene(nullptr, Path("tree.bmp").c_str(), 0, 0));
    EXPECT_EQ(ShapeCalls(), (std::vector<std::string> {"LiPrimitiveCreatePolygon"}));
    // The floor alone is listed, where a material sample would make it two.
    EXPECT_EQ(LiRecorderListed(preview.renderer.GetBridge()->PrimitiveReference()).size(), 1u);
    preview.renderer.Finish();

    // A template of type 1 stands its tree on the floor.
    const std::string picture = Path("cedar.bmp");
    // Rows of a 24-bit bitmap are padded to four bytes: two pixels take 6 bytes, padded to 8, and
    // two rows make the 16 bytes given here.
    WriteBytes(picture, BmpBytes(2, 2, 24, {}, std::vector<BYTE>(16, 90)));
    entry.words[0] = 1;
    entry.name = "cedar";
    entry.picture.SetFullPath(picture.c_str());
    LiRecorderClearCalls();
    ASSERT_TRUE(preview.renderer.RenderScene(nullptr, Path("tree.bmp").c_str(), 0, 0));
    // The tree is created before the floor, the same order as with the material samples.
    EXPECT_EQ(ShapeCalls(), (std::vector<std::string> {"LiPrimitiveCreateSimpleTree", "LiPrimitiveCreatePolygon"}));
    preview.renderer.Finish();
}

TEST_F(RenderPreview, OutOfDateAndCopiedPictures)
{
    // A hidden preview only clears the flag; a shown one is darkened by the pattern at once.
    window.ShowWindow(SW_SHOW);
    // Counts the pixels that are no longer white, leaving out a border of one pixel: 38 by 38, so
    // 1444 at most.
    const auto inkedPixels = [&] {
        CClientDC dc(&preview);
        int count = 0;
        for (int y = 1; y < 39; ++y)
            for (int x = 1; x < 39; ++x) count += dc.GetPixel(x, y) != RGB(255, 255, 255);
        return count;
    };
    {
        CClientDC dc(&preview);
        // Painted white by hand first, so that whatever is counted later was drawn by
        // MarkOutOfDate or by showing the window.
        dc.FillSolidRect(0, 0, 40, 40, RGB(255, 255, 255));
    }
    preview.upToDate = 1;
    preview.ShowWindow(SW_HIDE);
    preview.MarkOutOfDate();
    EXPECT_EQ(preview.upToDate, 0);
    EXPECT_EQ(inkedPixels(), 0);
    preview.ShowWindow(SW_SHOW);
    // Set again because the hidden case has just cleared it.
    preview.upToDate = 1;
    preview.MarkOutOfDate();
    EXPECT_EQ(preview.upToDate, 0);
    EXPECT_GT(inkedPixels(), 100) << "the pattern";

    // A copied picture makes the preview up to date; a copy that failed leaves it out of date.
    preview.imagePath = Path("_Catalog.tmp").c_str();
    // The source does not exist, so the copy fails and the preview is left without a picture.
    preview.SetImageFile(Path("missing.bmp").c_str());
    EXPECT_EQ(preview.upToDate, 0);
    EXPECT_EQ(preview.hasImage, 0);
    WriteBytes(Path("source.bmp"), BmpBytes(2, 2, 24, {}, std::vector<BYTE>(16, 40)));
    preview.SetImageFile(Path("source.bmp").c_str());
    EXPECT_EQ(preview.upToDate, 1);
    EXPECT_EQ(preview.hasImage, 1);
    // The copy is byte for byte: the 2 by 2 picture is not scaled to the window on its way into
    // the image file.
    EXPECT_EQ(ReadBytes(Path("_Catalog.tmp")), ReadBytes(Path("source.bmp")));
    // The failed copy above was silent too: no message was recorded.
    EXPECT_TRUE(messages.Messages().empty());
}

// A page object whose caption the preview draws.
class Caption : public CRenderPreviewCaptionSource {
public:
    CString GetCaptionText() const override { return "WW"; }
};

// Finds the caption by counting pixels. The picture's grey of 128 lies between the limits of 80
// and 200, so the picture itself adds to neither count.
TEST_F(RenderPreview, ThePictureShowsItsCaptionOutlinedInDarkGreyAndWhiteOnTop)
{
    window.ShowWindow(SW_SHOW);
    // A mid-grey picture: the outline is darker, the caption lighter.
    WriteBytes(Path("grey.bmp"), BmpBytes(40, 40, 24, {}, std::vector<BYTE>(120 * 40, 128)));
    // Path and flags are set directly, so the picture is painted without a render or a copy. It is
    // as large as the window, and its rows of 40 * 3 = 120 bytes need no padding.
    preview.imagePath = Path("grey.bmp").c_str();
    preview.hasImage = 1;
    preview.upToDate = 1;
    Caption caption;
    preview.captionSource = &caption;
    preview.Invalidate();
    // Forces the paint now, before the pixels are read back.
    preview.UpdateWindow();
    CClientDC dc(&preview);
    int dark = 0;
    int white = 0;
    // Starts below the last row and moves up to the highest light pixel. With no light pixel it
    // would stay at 40 and pass the position check, so the count of light pixels has to be checked
    // too.
    int top = 40;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            const COLORREF pixel = dc.GetPixel(x, y);
            // Text is smoothed at its edges: count clearly dark and clearly light pixels.
            dark += GetRValue(pixel) < 80 && GetGValue(pixel) < 80 && GetBValue(pixel) < 80;
            if (GetRValue(pixel) > 200 && GetGValue(pixel) > 200 && GetBValue(pixel) > 200) {
                ++white;
                top = std::min(top, y);
            }
        }
    EXPECT_GT(dark, 5) << "the outline";
    EXPECT_GT(white, 5) << "the caption";
    EXPECT_GT(top, 15) << "at the bottom of the picture";
    EXPECT_EQ(dc.GetPixel(20, 2), RGB(128, 128, 128)) << "the picture";

    // Without a caption only the picture shows.
    preview.noCaption = 1;
    preview.Invalidate();
    preview.UpdateWindow();
    CClientDC again(&preview);
    EXPECT_EQ(again.GetPixel(20, 36), RGB(128, 128, 128));
}

}  // namespace
