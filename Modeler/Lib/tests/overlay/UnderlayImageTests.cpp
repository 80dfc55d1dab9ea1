// The underlay picture of a work frame: its texture size, its corners by anchor and rotation, what it
// draws (brightness, hidden, from behind) and its property sheet's pages.
#include "DialogResponder.h"
#include "Lib/Frame.h"
#include "ImageBitmap.h"
#include "PrimitiveFixture.h"
#include "PropertySheet.h"
#include "Lib/UnderlayImage.h"

#include <cstdlib>
#include <filesystem>
#include <functional>

namespace {

class UnderlayTest : public PrimitiveTest {
protected:
    void SetUp() override
    {
        // The base class is set up first and torn down last, so its drawing view is there for the
        // whole life of the test's folder.
        PrimitiveTest::SetUp();
        // mkdtemp writes the name it picks over the X characters, so the pattern has to be a
        // writable array and not a pointer to a literal.
        char pattern[] = "/tmp/kiravel-underlay-XXXXXX";
        m_folder = mkdtemp(pattern);
    }
    void TearDown() override
    {
        std::filesystem::remove_all(m_folder);
        PrimitiveTest::TearDown();
    }

    // A BMP picture of one grey level.
    std::string Picture(int width, int height, unsigned char level = 255)
    {
        CImageBitmap image;
        // Rows of a DIB are padded to a multiple of 4 bytes: a width of 300 needs 900 and no
        // padding, a width of 5 would need 15 and take 16.
        const int stride = (width * 3 + 3) / 4 * 4;
        EXPECT_TRUE(image.SetDib(width, height, std::vector<BYTE>(std::size_t(stride) * height, level)));
        // The name holds the size but not the level, so a second picture of the same size
        // overwrites the first one's file.
        const std::string path = (m_folder / ("p" + std::to_string(width) + "x" + std::to_string(height) + ".bmp")).string();
        EXPECT_TRUE(image.SaveBmp(path.c_str()));
        return path;
    }

    // The red level of the window pixel at model (x, y) after the underlay alone was drawn.
    int RedAt(CUnderlayImage& underlay, int x, int y)
    {
        // Colour and depth are cleared first, so that a level above 0 can come from this draw
        // alone. The model origin lies at the window's centre with one unit to a pixel, hence the
        // kSize / 2 added to both coordinates.
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        underlay.Draw(&view);
        unsigned char rgb[3] = {};
        glReadPixels(kSize / 2 + x, kSize / 2 + y, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, rgb);
        return rgb[0];
    }

    std::filesystem::path m_folder;
    CFrame frame{2};
};

bool Near(const CCoord& a, double x, double y)
{
    return std::abs(a.x - x) < 1e-9 && std::abs(a.y - y) < 1e-9 && a.z == 0;
}

}  // namespace

TEST_F(UnderlayTest, TheTextureTakesPowersOfTwoWithinTheLimitAndTheDisplayKeepsThePicturesSize)
{
    // Each side goes up to the next power of two, 300 to 512 and 200 to 256, but not past the
    // largest one within the limit: a limit of 1000 allows 512, so 2000 becomes 512. A side of 1
    // stays 1.
    const struct {
        int width, height, limit, textureWidth, textureHeight;
    } kCases[] = {
        {300, 200, 1024, 512, 256},
        {300, 200, 256, 256, 256},
        {64, 1, 1024, 64, 1},
        {2000, 100, 1000, 512, 128},
    };
    for (const auto& c : kCases) {
        CUnderlayImage underlay(&frame);
        ASSERT_EQ(underlay.Load(Picture(c.width, c.height), c.limit), 1);
        EXPECT_EQ(underlay.textureWidth, c.textureWidth) << c.width << " on " << c.limit;
        EXPECT_EQ(underlay.textureHeight, c.textureHeight) << c.height << " on " << c.limit;
        EXPECT_EQ(underlay.displayWidth, c.width);
        EXPECT_EQ(underlay.displayHeight, c.height);
        EXPECT_EQ(underlay.pixels.size(), std::size_t(c.textureWidth) * c.textureHeight * 3);
    }
    EXPECT_GE(view.MaxTextureSize(), 64);

    CUnderlayImage underlay(&frame);
    ASSERT_EQ(underlay.Load(Picture(300, 200), &view), 1);
    // Hidden before the failing load, so that a load which reset the flag before reading the file
    // would be noticed.
    underlay.visible = 0;
    EXPECT_EQ(underlay.Load((m_folder / "missing.bmp").string(), &view), 0);
    EXPECT_EQ(underlay.displayWidth, 300) << "a file that cannot be read changes nothing";
    EXPECT_TRUE(underlay.HasPicture());
    EXPECT_EQ(underlay.visible, 0);
}

TEST_F(UnderlayTest, TheAnchorPutsItsCornerOnThePositionAfterTheTurn)
{
    // Corners in the order upper right, upper left, lower right, lower left of the unturned picture.
    const struct {
        // Positive rotations turn clockwise about the anchor. At 90 with the lower left corner on
        // the origin, (x, y) goes to (y, -x), so the upper right corner moves from (300, 200) to
        // (200, -300).
        int anchor, rotation;
        float x, y;
        double corners[4][2];
    } kCases[] = {
        {CUnderlayImage::kLowerLeft, 0, 0, 0, {{300, 200}, {0, 200}, {300, 0}, {0, 0}}},
        {CUnderlayImage::kLowerLeft, 90, 0, 0, {{200, -300}, {200, 0}, {0, -300}, {0, 0}}},
        {CUnderlayImage::kCentre, 0, 10, 20, {{160, 120}, {-140, 120}, {160, -80}, {-140, -80}}},
        {CUnderlayImage::kUpperRight, 180, 5, 5, {{5, 5}, {305, 5}, {5, 205}, {305, 205}}},
        {CUnderlayImage::kUpperLeft, 270, 0, 0, {{0, 300}, {0, 0}, {200, 300}, {200, 0}}},
    };
    for (const auto& c : kCases) {
        CUnderlayImage underlay(&frame);
        // The display size is set by hand and no picture is loaded: the corners follow from size,
        // anchor, rotation and position alone.
        underlay.displayWidth = 300;
        underlay.displayHeight = 200;
        underlay.anchor = c.anchor;
        underlay.rotation = c.rotation;
        underlay.positionX = c.x;
        underlay.positionY = c.y;
        const auto corners = underlay.GetCorners();
        for (int i = 0; i < 4; ++i)
            EXPECT_TRUE(Near(corners[i], c.corners[i][0], c.corners[i][1]))
                << "anchor " << c.anchor << ", " << c.rotation << "°, corner " << i << ": " << corners[i].x << ", "
                << corners[i].y;
    }
}

TEST_F(UnderlayTest, ItDrawsDimmedFromItsFrontOrBothSidesWhileVisible)
{
    CUnderlayImage underlay(&frame);
    ASSERT_EQ(underlay.Load(Picture(64, 64), &view), 1);
    EXPECT_EQ(RedAt(underlay, 0, 0), 255);
    // The picture reaches 32 units to each side of the origin, so x = 40 shows the cleared
    // background.
    EXPECT_EQ(RedAt(underlay, 40, 0), 0) << "outside the 64 × 64 picture centred on the origin";
    underlay.brightness = 0.5f;
    EXPECT_NEAR(RedAt(underlay, 0, 0), 128, 2);
    EXPECT_EQ(underlay.pixels[0], 255) << "the texture keeps its bytes";
    EXPECT_EQ(underlay.ToggleVisible(), 0);
    EXPECT_EQ(RedAt(underlay, 0, 0), 0);
    EXPECT_EQ(underlay.ToggleVisible(), 1);

    // From below the frame, mirrored in x.
    view.EndFrame();
    CCamera camera = view.GetCamera();
    // The eye moves to the other side of the frame between EndFrame and BeginFrame, so the new
    // frame starts with it. The probe stays at the origin, where the mirroring makes no
    // difference.
    camera.eye = CCoord(0, 0, -100);
    view.SetCamera(camera);
    ASSERT_TRUE(view.BeginFrame());
    glDisable(GL_LIGHTING);
    EXPECT_EQ(RedAt(underlay, 0, 0), 0) << "one-sided: unseen from behind";
    underlay.twoSided = 1;
    EXPECT_NEAR(RedAt(underlay, 0, 0), 128, 2);
}

TEST_F(UnderlayTest, ThePropertySheetSizesWithTheAspectKeptAndTakesEveryPage)
{
    CUnderlayImage underlay(&frame);
    EXPECT_EQ(underlay.EditProperties(), 0) << "no picture, no sheet";
    ASSERT_EQ(underlay.Load(Picture(300, 200), &view), 1);

    // The pages share control ids: each is driven on its own once the sheet shows it.
    const auto page = [](CDialogDriver& d, int index, const std::function<void(CDialogDriver&)>& act) {
        auto& sheet = static_cast<CPropertySheet&>(d.Dialog());
        sheet.SetActivePage(index);
        d.Pump();
        CDialogDriver driver(*sheet.GetActivePage());
        act(driver);
    };
    CDialogResponder responder;
    // The steps are queued before EditProperties is called, since that call returns only once the
    // sheet is closed; the lambda runs while it waits.
    responder.Then(0, [&](CDialogDriver& d) {
        page(d, 0, [&](CDialogDriver& p) {
            EXPECT_EQ(p.Text(8063), CString(underlay.path.c_str()));
            p.Slide(8089, 128);
        });
        page(d, 1, [](CDialogDriver& p) {
            // The other side follows the aspect of 300 × 200: 150 · 200 / 300 = 100. Field 8078,
            // where a height is typed further down, stays disabled until 8066 is clicked.
            p.Type(8071, "150");
            EXPECT_EQ(p.Text(8068), "100");
            EXPECT_EQ(p.Text(8075), "150");
            EXPECT_FALSE(p.IsEnabled(8078));
        });
        page(d, 2, [](CDialogDriver& p) {
            p.Click(8066);
            EXPECT_FALSE(p.IsEnabled(8090));
            EXPECT_TRUE(p.IsEnabled(8092));
            EXPECT_EQ(p.Text(8093), "0.000");
            p.Type(8092, "12.5");
            p.Type(8093, "-4");
        });
        page(d, 3, [](CDialogDriver& p) { p.Click(8066); });
        page(d, 4, [](CDialogDriver& p) { p.Click(8097); });
        d.Click(IDOK);
    });
    ASSERT_EQ(underlay.EditProperties(), 1);
    // The slider runs to 255, so position 128 becomes a brightness of 128 / 255, about 0.502.
    EXPECT_NEAR(underlay.brightness, 128 / 255.0, 1e-6);
    EXPECT_EQ(underlay.displayWidth, 150);
    EXPECT_EQ(underlay.displayHeight, 100);
    EXPECT_EQ(underlay.anchor, CUnderlayImage::kLowerLeft);
    EXPECT_FLOAT_EQ(underlay.positionX, 12.5f);
    EXPECT_FLOAT_EQ(underlay.positionY, -4.0f);
    EXPECT_EQ(underlay.rotation, 90);
    EXPECT_EQ(underlay.twoSided, 1);

    // A height of 0 changes no edit, and OK keeps the size the sheet opened with.
    responder.Then(0, [&](CDialogDriver& d) {
        page(d, 1, [](CDialogDriver& p) {
            p.Click(8066);
            // A height of 0 has no width to go with it under a fixed aspect, so the fields must
            // stay at 150 and 100, the size taken over from the first sheet.
            p.Type(8078, "0");
            EXPECT_EQ(p.Text(8071), "150");
            EXPECT_EQ(p.Text(8068), "100");
        });
        d.Click(IDOK);
    });
    ASSERT_EQ(underlay.EditProperties(), 1);
    EXPECT_EQ(underlay.displayWidth, 150);
    EXPECT_EQ(underlay.displayHeight, 100);

    responder.Then(0, [](CDialogDriver& d) { d.Click(IDCANCEL); });
    EXPECT_EQ(underlay.EditProperties(), 0);
}
