// Print part: the print scale that fits a rectangle on the page, the command's corners, the region and scale it
// leaves in the view and gives back.
#include "2D/CChildFrame2D.h"
#include "2D/CDR2D_Kernel.h"
#include "2D/CDr2dDoc.h"
#include "2D/CDr2dObj.h"
#include "2D/CDr2dView.h"
#include "CReg_PrintPart.h"
#include "2D/CValueInputWnd2D.h"
#include "DialogResponder.h"
#include "DrawingViewFixture.h"
#include "shell/MainFrame.h"

#include <gtest/gtest.h>

namespace {

// The scale formula is checked alone on a table, then the whole command is driven through
// g_cDr2dObj. RouteCommand starts it, Type enters each corner, and an accepted second corner opens
// print dialog 1349, which a script queued beforehand answers. The fitted scale travels in the
// view's print settings, where the test reads it while the command runs and again after
// CancelCommand.
TEST(PrintPartScale, FitsTheSmallerDirectionToSixDigits)
{
    struct Case {
        const char* what;
        double pageWidth, pageHeight, offsetX, offsetY, drawingScale, width, height;
        // The smaller quotient wins: 199 / 100 = 1.99 against 286 / 50 = 5.72 gives 1.99. An
        // offset of 10 on a 209 page leaves the same 199, and a drawing scale of 50 makes it 99.5.
        // The last row needs the rounding itself, since 200 / 300 unrounded would fail the
        // comparison with 0.666667.
        double scale;
    } cases[] = {
        {"100 x 50 at 1:1 on 199 x 286: by the width", 199, 286, 0, 0, 1, 100, 50, 1.99},
        {"a wide page: by the height", 400, 100, 0, 0, 1, 100, 50, 2.0},
        {"offsets come off the page", 209, 286, 10, 0, 1, 100, 50, 1.99},
        {"the drawing scale multiplies", 199, 286, 0, 0, 50, 100, 50, 99.5},
        {"six significant digits", 200, 286, 0, 0, 1, 300, 50, 0.666667},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(PrintPartScale(c.pageWidth, c.pageHeight, c.offsetX, c.offsetY, c.drawingScale, c.width,
                                        c.height, 2),
                         c.scale)
            << c.what;
}

class PrintPartTest : public DrawingViewFixture {
protected:
    void SetUp() override
    {
        DrawingViewFixture::SetUp();
        m_unit = g_cDr2dObj.GetInputUnit();
        g_cDr2dObj.SetInputUnit(0);
        // Scale 1:1 and a 199 x 286 page are those of the table's first row, so a 100 x 50
        // rectangle must again give 1.99.
        CDR2D_Kernel& kernel = m_view->GetDocument()->GetKernel();
        kernel.SetScale(1, 1);
        kernel.SetPaperWidth(199);
        kernel.SetPaperHeight(286);
        m_view->GetDisplayList().SetGridOrigin(0, 0);
    }
    void TearDown() override
    {
        // The command is ended while the view still exists; the base class's TearDown comes last.
        g_cDr2dObj.CancelCommand();
        if (g_wndValueInput2D.m_hWnd) g_wndValueInput2D.DestroyWindow();
        g_cDr2dObj.SetInputUnit(m_unit);
        DrawingViewFixture::TearDown();
    }
    // Gives 0 when the current command is not waiting as a CComArgment, or when there is none.
    int Prompt() const
    {
        const auto* pArgument = dynamic_cast<const CComArgment*>(g_cDr2dObj.GetCurrent());
        return pArgument ? pArgument->m_nPromptId : 0;
    }
    // Needs a running command to receive the input. SetWindowText replaces whatever the earlier
    // keys left in the entry box, so the text passed is the whole entry.
    void Type(const char* text)
    {
        g_cDr2dObj.GetCurrent()->OnCharInput(0);
        g_wndValueInput2D.OnKeyChar('=', 1, 0);
        if (CWnd* box = g_wndValueInput2D.GetDlgItem(CValueEntryWnd::kEntryBox)) box->SetWindowText(text);
        g_wndValueInput2D.SendMessage(WM_COMMAND, IDOK, 0);
    }

    CDialogResponder m_responder;
    int m_unit = 0;
};

TEST_F(PrintPartTest, TheRectangleSetsRegionAndScaleUntilTheCommandEnds)
{
    Dr2dPrintSettings settings = m_view->GetPrintSettings();
    // Differs from the fitted 1.99, so the return to the old scale can be seen at the end.
    settings.scale = 0.5;
    m_view->SetPrintSettings(settings);

    ASSERT_TRUE(g_cDr2dObj.RouteCommand(37637));
    EXPECT_EQ(Prompt(), 51079);
    Type("100,50");
    EXPECT_EQ(Prompt(), 51080);
    // Both corners on y = 50 would make a rectangle without height, so the prompt stays at the
    // second corner.
    Type("0,50");
    EXPECT_EQ(Prompt(), 51080) << "a corner on the first one's y is asked again";
    // Declared outside the script, which fills it during the later Type call.
    CString offered;
    m_responder.Then(1349, [&offered](CDialogDriver& d) {
        offered = d.Text(7080);
        d.Click(IDCANCEL);
    });
    // The rectangle is now 100 x 50. Cancelling the print dialog does not undo the fitted scale;
    // only the end of the command does.
    Type("0,0");
    EXPECT_EQ(offered, "199") << "the print dialog offers the fitted scale in percent";
    EXPECT_DOUBLE_EQ(m_view->GetPrintSettings().scale, 1.99);
    EXPECT_EQ(Prompt(), 51079) << "the command starts again";

    g_cDr2dObj.CancelCommand();
    EXPECT_DOUBLE_EQ(m_view->GetPrintSettings().scale, 0.5) << "the command's end gives the scale back";
}

}  // namespace
