// The material sample window: its projection follows the window's shape, a window of no height keeps the last
// one, and left clicks reach the parent.
#include "Lib/GLPreview.h"

#include "Lib/GLRender.h"
#include "WinApp.h"
#include "Wnd.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

// Without a usable context the matrix comes back all zeros, which ExpectMatrix then reports as a
// mismatch. The previous context is put back before returning.
std::array<double, 16> ProjectionOf(const CGLPreview& preview)
{
    std::array<double, 16> m{};
    CGLRender* render = preview.GetRender();
    if (!render || !render->MakeCurrent()) return m;
    glGetDoublev(GL_PROJECTION_MATRIX, m.data());
    render->RestorePrevious();
    return m;
}

// gluPerspective's matrix, column by column.
std::array<double, 16> Perspective(double fovy, double aspect, double zNear, double zFar)
{
    // fovy / 2 in radians is fovy * pi / 360. For 30 degrees f is about 3.732, so an aspect of 2
    // gives m[0] of about 1.866 while m[5] stays 3.732.
    const double f = 1.0 / std::tan(fovy * kPi / 360.0);
    std::array<double, 16> m{};
    m[0] = f / aspect;
    m[5] = f;
    m[10] = (zFar + zNear) / (zNear - zFar);
    m[11] = -1.0;
    m[14] = 2.0 * zFar * zNear / (zNear - zFar);
    return m;
}

void ExpectMatrix(const std::array<double, 16>& actual, const std::array<double, 16>& expected, const char* what)
{
    // The tolerance allows for a GL that keeps its matrices in single precision.
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(actual[std::size_t(i)], expected[std::size_t(i)], 1e-5) << what << " [" << i << "]";
}

// A parent that counts the left clicks it is sent.
class ClickCounter : public CWnd {
public:
    int clicks = 0;
    CPoint last;

protected:
    void OnLButtonDown(UINT, CPoint point)
    {
        ++clicks;
        last = point;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ClickCounter, CWnd)
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

}  // namespace

TEST(GLPreview, ProjectionFollowsTheWindowAndANoHeightWindowKeepsTheLast)
{
    ASSERT_TRUE(AfxWinInit());
    CWnd parent;
    ASSERT_TRUE(parent.CreateTopLevel("sample", RECT{0, 0, 100, 50}));
    parent.ShowWindow(SW_SHOW);
    CGLPreview preview(&parent);
    ASSERT_TRUE(preview.GetSafeHwnd());
    ASSERT_NE(preview.GetRender(), nullptr);
    CRect client;
    preview.GetClientRect(&client);
    // The preview was given no size of its own: it takes up the parent's whole client area.
    EXPECT_EQ(client.Width(), 100);
    EXPECT_EQ(client.Height(), 50);
    ExpectMatrix(ProjectionOf(preview), Perspective(30, 2, 1, 10), "100 x 50");

    struct Case {
        int width, height;
        double aspect;   // of the projection afterwards
    };
    // The order matters: 80 x 0 has no aspect to compute and must keep the 1.0 left by 60 x 60.
    // The last case shows that resizing still works after it.
    for (const Case& c : {Case{60, 60, 1.0}, Case{80, 0, 1.0}, Case{50, 100, 0.5}}) {
        preview.MoveWindow(0, 0, c.width, c.height);
        ExpectMatrix(ProjectionOf(preview), Perspective(30, c.aspect, 1, 10), "after a resize");
    }
}

TEST(GLPreview, LeftClicksGoOnToTheParent)
{
    ASSERT_TRUE(AfxWinInit());
    ClickCounter parent;
    ASSERT_TRUE(parent.CreateTopLevel("sample", RECT{0, 0, 80, 40}));
    CGLPreview preview(&parent);
    preview.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(12, 7));
    // The parent's count is checked only after posted messages have been delivered, and the point
    // must arrive unchanged.
    AfxDeliverPostedMessages();
    EXPECT_EQ(parent.clicks, 1);
    EXPECT_EQ(parent.last, CPoint(12, 7));
}
