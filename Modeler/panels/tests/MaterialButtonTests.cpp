// The material button: its preview window is made on the first draw and shows the material on a lit solid,
// each change at once.
#include "Lib/GLPreview.h"
#include "widgets/MaterialButton.h"
#include "PanelFixture.h"

#include "Controls.h"
#include "FrameWnd.h"

#include <algorithm>
#include <vector>

namespace {

// Draws a material button in a real frame and judges the picture by its pixels. MaterialOf makes
// the material, Draw hands the button a draw request directly instead of waiting for a paint, and
// GrabOf copies the window into a Grab for reading. The first Draw has to come before any grab or
// use of the preview, because GetPreview answers null until then. Later material changes need no
// further Draw.
struct Grab {
    std::vector<COLORREF> pixels;
    int width = 0;
    int height = 0;
    // Pixels are stored row by row from the top: in a grab 100 wide, (50, 50) is element 5050. The
    // point must lie inside the grab, as it is not checked.
    COLORREF At(int x, int y) const { return pixels[std::size_t(y * width + x)]; }
};

Grab GrabOf(CWnd& window)
{
    Grab grab;
    grab.pixels = AfxGrabWindowPixels(window.GetSafeHwnd(), &grab.width, &grab.height);
    return grab;
}

// The sum runs from 0 for black to 765 for white.
int Brightness(COLORREF c) { return GetRValue(c) + GetGValue(c) + GetBValue(c); }

CMaterial MaterialOf(float r, float g, float b)
{
    CMaterial material;
    material.color = CColor(r, g, b, 1.0f);
    material.ambient = 0.2f;
    material.diffuse = 0.8f;
    return material;
}

class MaterialButtonTest : public PanelTest {
protected:
    void SetUp() override
    {
        PanelTest::SetUp();
        m_frame = new CFrameWnd;
        ASSERT_TRUE(m_frame->CreateEx(0, nullptr, "material", WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 200), nullptr, 0));
        ASSERT_TRUE(AfxCreateControl(m_button, "BUTTON", "", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW,
                                     RECT{10, 10, 110, 90}, m_frame, 5093));
        m_frame->ShowWindow(SW_SHOW);
    }
    void TearDown() override
    {
        // Destroying the frame also destroys the button's window and deletes the frame object. The
        // button object itself is a member and stays until the fixture goes.
        m_frame->DestroyWindow();
        PanelTest::TearDown();
    }
    void Draw()
    {
        DRAWITEMSTRUCT draw{};
        draw.CtlType = ODT_BUTTON;
        draw.itemAction = ODA_DRAWENTIRE;
        // The rectangle is the button's own size, 110 - 10 by 90 - 10, and is what the preview
        // must cover.
        draw.rcItem = RECT{0, 0, 100, 80};
        m_button.DrawItem(&draw);
    }

    CFrameWnd* m_frame = nullptr;
    CMaterialButton m_button;
};

}  // namespace

TEST_F(MaterialButtonTest, ThePreviewIsMadeOnTheFirstDrawOverTheButton)
{
    m_button.SetMaterial(MaterialOf(1, 0, 0));
    EXPECT_EQ(m_button.GetPreview(), nullptr);
    Draw();
    CGLPreview* preview = m_button.GetPreview();
    ASSERT_NE(preview, nullptr);
    CRect client;
    preview->GetClientRect(&client);
    EXPECT_EQ(client, CRect(0, 0, 100, 80));
    Draw();
    // A second draw must reuse the window; the same pointer shows that no other preview was made.
    EXPECT_EQ(m_button.GetPreview(), preview);
}

TEST_F(MaterialButtonTest, TheSolidShowsTheMaterialsColourBrighterWhereItFacesTheLight)
{
    struct Case {
        const char* name;
        float r, g, b;
        int channel;   // 0 red, 1 green, 2 blue: the one that must lead
    };
    for (const Case& c : {Case{"red", 0.9f, 0.1f, 0.1f, 0}, Case{"green", 0.1f, 0.8f, 0.2f, 1},
                          Case{"blue", 0.1f, 0.2f, 0.9f, 2}}) {
        m_button.SetMaterial(MaterialOf(c.r, c.g, c.b));
        Draw();
        const Grab grab = GrabOf(m_button);
        ASSERT_EQ(grab.width, 100) << c.name;
        ASSERT_EQ(grab.height, 80) << c.name;
        // The corners are background; the solid covers the middle.
        EXPECT_EQ(grab.At(1, 1), RGB(0, 0, 0)) << c.name;
        // In a grab of 100 by 80 the last pixel is (99, 79), so this is one pixel in from the
        // corner, like (1, 1).
        EXPECT_EQ(grab.At(98, 78), RGB(0, 0, 0)) << c.name;
        int lit = 0;
        int brightest = 0;
        int brightestX = 0;
        const int row = 50;
        int left = -1;
        int right = -1;
        for (int y = 0; y < grab.height; ++y)
            for (int x = 0; x < grab.width; ++x) {
                const COLORREF p = grab.At(x, y);
                // Black is background, so every other pixel is taken as part of the solid.
                if (Brightness(p) == 0) continue;
                ++lit;
                const int channels[3] = {GetRValue(p), GetGValue(p), GetBValue(p)};
                const int lead = channels[c.channel];
                // The leading channel is among the compared ones, so this holds exactly when no
                // other channel is stronger; a tie passes.
                EXPECT_GE(lead, *std::max_element(channels, channels + 3)) << c.name << " at " << x << "," << y;
                // Only row 50 is measured for shading. left keeps the first lit pixel and right
                // the last, the two rims of the solid on that row.
                if (y == row) {
                    if (left < 0) left = x;
                    right = x;
                    if (Brightness(p) > brightest) {
                        brightest = Brightness(p);
                        brightestX = x;
                    }
                }
            }
        // The solid must cover more than an eighth of the button, 1000 of its 8000 pixels, so a
        // few stray pixels cannot pass.
        EXPECT_GT(lit, 100 * 80 / 8) << c.name;
        // The light comes from the eye: across the solid, the middle faces it and the rims turn away.
        ASSERT_LT(left + 10, right) << c.name;
        // The brightest pixel must lie more than 3 pixels inside both rims, and below it must
        // exceed each rim by more than 30 of 765. A flat, unlit fill would fail.
        EXPECT_GT(brightestX, left + 3) << c.name;
        EXPECT_LT(brightestX, right - 3) << c.name;
        EXPECT_GT(brightest, Brightness(grab.At(left, row)) + 30) << c.name;
        EXPECT_GT(brightest, Brightness(grab.At(right, row)) + 30) << c.name;
    }
}

TEST_F(MaterialButtonTest, AChangedMaterialShowsAtOnce)
{
    m_button.SetMaterial(MaterialOf(0.9f, 0.1f, 0.1f));
    Draw();
    const COLORREF before = GrabOf(m_button).At(50, 50);
    EXPECT_GT(GetRValue(before), GetBValue(before));
    m_button.SetMaterial(MaterialOf(0.1f, 0.1f, 0.9f));
    // There is no Draw between the change and this grab, so SetMaterial alone must have refreshed
    // the preview.
    const COLORREF after = GrabOf(m_button).At(50, 50);
    EXPECT_GT(GetBValue(after), GetRValue(after));
    // Exact comparison is right here: the preview has to hold the very float that was set, with no
    // calculation in between.
    EXPECT_EQ(m_button.GetPreview()->GetMaterial().color.b, 0.9f);
}
