// The in-place frame's update handlers of the command's name, prompt and coordinates, and the size
// a 3D document reports as an embedded item.
#include "AppFixture.h"
#include "InPlaceFrame.h"
#include "shell/ModelerDoc.h"
#include "shell/ModelerSrvrItem.h"
#include "ToolbarManagerIp.h"

namespace {

// What an update handler shows.
class TextCmdUI : public CCmdUI {
public:
    CString text;
    BOOL enabled = FALSE;
    void Enable(BOOL bOn) override
    {
        enabled = bOn;
        // The base Enable acts on a menu or a control, and this object has neither, so the
        // override just records. It sets this flag itself because the base normally does.
        m_bEnableChanged = TRUE;
    }
    void SetText(const char* value) override { text = value; }
};

// The state is fresh on each call, so a command without a handler leaves enabled FALSE and fails
// here as well as in the caller's text comparison.
CString Shown(CInPlaceFrame& frame, UINT id)
{
    TextCmdUI state;
    state.m_nID = id;
    frame.OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &state, nullptr);
    EXPECT_TRUE(state.enabled) << id;
    return state.text;
}

TEST_F(AppFixture, TheInPlaceFrameShowsTheCommandsNamePromptAndCoordinates)
{
    const AfxStringTableRegistration strings("InPlaceFrameTests", {{21000, "点を指示"}});
    CInPlaceFrame frame;
    CToolbarManagerIp& manager = *frame.GetToolbarManager();
    EXPECT_EQ(Shown(frame, 40001), "");
    manager.SetCommandName(31010);
    manager.SetPromptId(21000);
    EXPECT_EQ(Shown(frame, 40001), "移動");   // the name, without the description
    EXPECT_EQ(Shown(frame, 40002), "点を指示");
    g_cSystemSettings.SetUnit(2);
    g_cSystemSettings.m_nDisplayPrecision = 3;
    // Unit 2 shows a tenth of the stored value: 10 becomes 1.000, -25 becomes -2.500 and 7 becomes
    // 0.700.
    manager.SetCursorCoord(CCoord(10, -25, 7));
    EXPECT_EQ(Shown(frame, 40003), "X=1.000");
    EXPECT_EQ(Shown(frame, 40004), "Y=-2.500");
    EXPECT_EQ(Shown(frame, 40005), "Z=0.700");
    // The settings are global, so unit 2 left in force would change the numbers later tests read.
    g_cSystemSettings.SetUnit(1);
    g_cSystemSettings.m_nDisplayPrecision = 2;
}

TEST(ModelerSrvrItem, TheItemSizeInHundredthsOfAnInchBecomesHimetricThroughTheScreen)
{
    struct Case {
        CSize hundredths;
        int dpi;
        CSize himetric;
    };
    // The sizes pass through whole pixels: 256 at 96 dpi is 245.76, rounded to 246, and 246 * 2540
    // / 96 gives 6509. A direct conversion would give 6502.
    const Case cases[] = {
        {{256, 192}, 96, {6509, 4868}},   // a new document's picture
        {{100, 100}, 96, {2540, 2540}},
        {{100, 50}, 120, {2540, 1270}},
        {{0, 0}, 96, {0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CModelerSrvrItem::HundredthsInchToHimetric(c.hundredths, c.dpi, c.dpi), c.himetric) << c.hundredths.cx;

    CModelerDoc document;
    CModelerSrvrItem item(&document);
    CSize extent;
    ASSERT_TRUE(item.OnGetExtent(DVASPECT_CONTENT, extent));
    EXPECT_EQ(extent, CSize(6509, 4868));
    EXPECT_EQ(item.m_sizeExtent, extent);
    EXPECT_FALSE(item.OnGetExtent(DVASPECT_CONTENT + 1, extent));
}

}  // namespace
