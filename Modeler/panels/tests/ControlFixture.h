// What the control tests share: a window of 400 × 300 to hold the control under test.
#pragma once

#include "FrameWnd.h"
#include "PanelFixture.h"

class ControlTest : public PanelTest {
protected:
    void SetUp() override
    {
        PanelTest::SetUp();
        parent = new CFrameWnd;
        ASSERT_TRUE(parent->CreateEx(0, nullptr, "control", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300), nullptr, 0));
    }
    void TearDown() override
    {
        parent->DestroyWindow();
        PanelTest::TearDown();
    }

    CFrameWnd* parent = nullptr;   // destroys itself with its window
};
