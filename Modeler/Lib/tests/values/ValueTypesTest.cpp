/*
 * Covers three small value types: colour conversion to and from bytes, the attribute's line codes
 * and the camera's view angles. The colour tests fix clamping and truncation, the attribute test
 * the meaning of -1, and the camera test which angles and pending turns each mode changes.
 */
#include "Lib/Attribute.h"
#include "Lib/Camera.h"
#include "Lib/Color.h"

#include <gtest/gtest.h>

TEST(Color, ToColorRefClampsEachChannel)
{
    // Channels are scaled by 255 and cut off: 0.5 gives 127.5 and so 127, 0.25 gives 63.75 and so
    // 63, and 0.0039 gives 0.99 and so 0.
    struct Case {
        float r, g, b;
        COLORREF expected;
    } cases[] = {
        {1.0f, 0.5f, 0.0f, RGB(255, 127, 0)},
        {1.2f, 0.0f, 0.0f, RGB(255, 0, 0)},      // above 1 does not wrap to 50
        {-0.5f, 2.0f, 0.25f, RGB(0, 255, 63)},   // below 0 and above 1 clamp
        {0.999f, 0.0039f, 0.0f, RGB(254, 0, 0)}, // truncated, not rounded
    };
    for (const Case& c : cases) {
        CColor color;
        color.r = c.r;
        color.g = c.g;
        color.b = c.b;
        EXPECT_EQ(color.ToColorRef(), c.expected) << c.r << " " << c.g << " " << c.b;
    }
}

TEST(Color, EveryByteSurvivesTheFloatForm)
{
    // Because the way back truncates, a float even slightly too small would lose one step, so all
    // 256 values are tried. The three channels differ in nearly every pass, which exposes swapped
    // ones.
    for (int value = 0; value < 256; ++value) {
        CColor color;
        color.FromColorRef(RGB(value, 255 - value, value / 2));
        EXPECT_EQ(color.ToColorRef(), RGB(value, 255 - value, value / 2)) << value;
        EXPECT_EQ(color.a, 1.0f);
        EXPECT_EQ(CColor(value, 0, 0, 255).ToColorRef(), RGB(value, 0, 0)) << value;
    }
}

TEST(Attribute, MinusOneKeepsTheCode)
{
    CAttribute attribute(CColor(0, 255, 0, 128), 3, 2, 0);
    EXPECT_EQ(attribute.material.color.ToColorRef(), RGB(0, 255, 0));
    EXPECT_EQ(attribute.isLine, 0);

    attribute.SetLineStyle(-1);
    // The return value is the argument and not the width in force, hence -1 here while lineWidth
    // stays 2.
    EXPECT_EQ(attribute.SetLineWidth(-1), -1);
    EXPECT_EQ(attribute.lineStyle, 3);
    EXPECT_EQ(attribute.lineWidth, 2);

    attribute.SetLineStyle(4);
    EXPECT_EQ(attribute.SetLineWidth(5), 5);
    EXPECT_EQ(attribute.lineStyle, 4);
    EXPECT_EQ(attribute.lineWidth, 5);

    CAttribute copy = attribute;
    EXPECT_EQ(copy.lineStyle, 4);
    EXPECT_EQ(copy.material.color.g, attribute.material.color.g);
}

TEST(Camera, ViewAnglesFollowThePolarFlag)
{
    CCamera camera;
    double h = 0, v = 0, width = 0;
    camera.GetViewAngles(h, v, width);
    EXPECT_EQ(h, -60.0);
    EXPECT_EQ(v, 30.0);
    EXPECT_EQ(width, 1000.0);

    // Orbit mode stores the pair and leaves no pending turns.
    camera.SetViewAngles(10.0, 20.0, 500.0);
    EXPECT_EQ(camera.orbitAzimuth, 10.0);
    EXPECT_EQ(camera.azimuth, 0.0);
    EXPECT_EQ(camera.pitchDelta, 0.0);
    EXPECT_EQ(camera.GetViewWidth(), 500.0);

    // Free mode keeps the differences to the previous angles; a second set replaces them.
    camera.orbitMode = 0;
    // The second call works from the first one's angles: yaw is 45 - 40 = 5, and pitch is old
    // minus new, 25 - 35 = -10.
    camera.SetViewAngles(40.0, 25.0, 600.0);
    camera.SetViewAngles(45.0, 35.0, 600.0);
    EXPECT_EQ(camera.yawDelta, 5.0);
    EXPECT_EQ(camera.pitchDelta, -10.0);
    camera.GetViewAngles(h, v, width);
    EXPECT_EQ(h, 45.0);
    EXPECT_EQ(v, 35.0);
    // Free mode must leave the orbit angle from the earlier call alone.
    EXPECT_EQ(camera.orbitAzimuth, 10.0);
}
