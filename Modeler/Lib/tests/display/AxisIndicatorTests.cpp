// The axis indicator: its size presets, the placement it takes from the work frame, and the arrows it
// draws into the lower left corner of a view.
#include "Lib/AxisIndicator.h"
#include "ImageFiles.h"
#include "PrimitiveFixture.h"

#include <cmath>
#include <vector>

namespace {

using AxisIndicatorTest = PrimitiveTest;

TEST(AxisIndicator, SizePresets)
{
    const struct {
        int preset;
        double shaftRadius, headRadius;
        int viewportSize;
    } cases[] = {{0, 0.1, 0.3, 100}, {1, 0.09, 0.25, 150}, {2, 0.075, 0.2, 200}, {3, 0.075, 0.2, 200}, {-1, 0.075, 0.2, 200}};
    CAxisIndicator axes;
    for (const auto& c : cases) {
        axes.ApplySizePreset(c.preset);
        EXPECT_EQ(axes.shaftRadius, c.shaftRadius) << c.preset;
        EXPECT_EQ(axes.headRadius, c.headRadius) << c.preset;
        EXPECT_EQ(axes.shaftLength, 1.0) << c.preset;
        EXPECT_EQ(axes.headLength, 0.6) << c.preset;
        EXPECT_EQ(axes.viewportSize, c.viewportSize) << c.preset;
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(axes.labels[i].text, std::string(1, char('X' + i)));
        EXPECT_EQ(axes.labels[i].useStrokeFont, 0);
        EXPECT_EQ(axes.labels[i].position.z, 1.8);
    }
}

TEST(AxisIndicator, TheFrameMatrixGivesOnlyItsOrientation)
{
    double values[16];
    for (int i = 0; i < 16; ++i)
        values[i] = i + 1;
    CAxisIndicator axes;
    EXPECT_EQ(axes.SetMatrix(CMatrix(values)), 1);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(axes.placement.m[i / 4][i % 4], i >= 12 && i <= 14 ? 0.0 : values[i]) << i;
}

TEST_F(AxisIndicatorTest, ArrowsInTheirColoursInTheLowerLeftCorner)
{
    CAxisIndicator axes;
    axes.Draw(&view);
    std::vector<BYTE> image(std::size_t(view.GetImageSize()));
    view.ReadImage(image.data());
    // GL row r is DIB row r; the indicator's origin lies at 2 / 5.2 of its 100-pixel square.
    const auto pixel = [&](int x, int y) {
        const BYTE* p = image.data() + std::size_t(y) * DibStride(kSize) + std::size_t(x) * 3;
        return std::vector<int>{p[2], p[1], p[0]};
    };
    const int origin = int(std::lround(100 * 2.0 / 5.2));
    EXPECT_EQ(pixel(origin + 15, origin), (std::vector<int>{255, 76, 76})) << "X to the right";
    EXPECT_EQ(pixel(origin, origin + 15), (std::vector<int>{76, 255, 76})) << "Y upward";
    EXPECT_EQ(pixel(origin, origin), (std::vector<int>{76, 76, 255})) << "Z towards the viewer";
    EXPECT_EQ(pixel(150, 150), (std::vector<int>{0, 0, 0})) << "nothing outside the corner";
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], kSize) << "the view's viewport is back";
}

}  // namespace
