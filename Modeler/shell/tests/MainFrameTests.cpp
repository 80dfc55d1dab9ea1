// The main frame: its timer.
#include "AppFixture.h"
#include "MainFrame.h"

namespace {

TEST_F(AppFixture, TheMainFramesTimerOneTicksEveryTenSeconds)
{
    ASSERT_TRUE(Start());
    ASSERT_NE(g_pMainFrame, nullptr);
    EXPECT_EQ(AfxGetTimerElapse(g_pMainFrame->m_hWnd, 1), 10000u);
}

}  // namespace
