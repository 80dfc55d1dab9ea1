// The editor's windows: the toolbars, the status line's prompts, the font bar feeding the selected
// frames, the picture window's zoom with its checker, and printing the picture on one page.
#include "AfxRes.h"
#include "ColorDialog.h"
#include "EditorFixture.h"
#include "Font.h"
#include "Gdi.h"
#include "Printing.h"
#include "TextFrame.h"
#include "WinMessages.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// Pure red differs clearly from the white of paper and new pictures and from the checker's grey,
// so a single pixel tells them apart.
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kCheckerDark = RGB(192, 192, 192);

// The printed page's colours pass through the PDF's colour handling: a unit or two off.
bool Near(COLORREF a, COLORREF b)
{
    // Each channel may be off by 3: (252, 3, 0) still counts as red, (251, 0, 0) does not. The
    // values are widened to int before subtracting, so a negative difference is handled by abs.
    return std::abs(GetRValue(a) - GetRValue(b)) <= 3 && std::abs(GetGValue(a) - GetGValue(b)) <= 3 &&
           std::abs(GetBValue(a) - GetBValue(b)) <= 3;
}

// What an update handler sets.
struct ItemState : CCmdUI {
    // The overrides note the values in place of changing a menu item or button.
    void Enable(BOOL bOn) override { enabled = bOn; }
    void SetCheck(int nCheck) override { checked = nCheck; }
    // -1 means that nothing was set, which differs from both FALSE (0) and TRUE (1). A handler
    // that did not run can't pass for one that switched the item off.
    BOOL enabled = -1;
    int checked = -1;
};

ItemState UpdateOf(CCmdTarget* target, UINT id)
{
    ItemState state;
    state.m_nID = id;
    // With TRUE, DoUpdate disables an item that has no handler on the route. An enabled result
    // therefore also shows that the command reaches someone.
    state.DoUpdate(target, TRUE);
    return state;
}

class FramesTest : public EditorTest {
protected:
    static CMainFrame& MainFrame() { return *static_cast<CMainFrame*>(GlyphForgeApp().m_pMainWnd); }

    static CChildFrame* ChildOf(CGlyphForgeView* view) { return static_cast<CChildFrame*>(view->GetParentFrame()); }

    // The view drawn into a picture of width × height.
    static std::unique_ptr<CDC> Drawn(CGlyphForgeView* view, int width, int height)
    {
        // The drawing goes to memory, so its size is free of the window's. The tests pass 600 by
        // 600 to see what lies beside a picture of 480. The caller owns the returned context.
        auto dc = std::make_unique<CDC>();
        dc->CreateMemoryDC(width, height);
        view->OnDraw(dc.get());
        return dc;
    }

    static void ChooseZoom(CGlyphForgeView* view, const char* entry)
    {
        // The entry must match the list's text in full. SetCurSel does not notify the parent, so
        // the message that a user's choice would cause is sent by hand, after the new entry is in
        // place.
        CChildFrame* child = ChildOf(view);
        child->m_zoomList.SetCurSel(child->m_zoomList.FindStringExact(-1, entry));
        child->m_wndZoomBar.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_ZOOM, CBN_SELCHANGE),
                                        reinterpret_cast<LPARAM>(child->m_zoomList.m_hWnd));
    }

    // A font bar check clicked as the user would: the bar hands the click to the frame.
    static void ClickCheck(CButton& check, UINT id, BOOL checked)
    {
        // SetCheck changes the box without a click message. It comes first, so that a handler
        // which reads the box finds the new state.
        check.SetCheck(checked);
        MainFrame().m_wndFontBar.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                                             reinterpret_cast<LPARAM>(check.m_hWnd));
    }
};

TEST_F(FramesTest, BarsShowTheEditorsCommandsAndTheStatusLineTheirPrompts)
{
    CMainFrame& frame = MainFrame();
    // A 0 in the list stands for a separator between groups of buttons.
    const std::vector<UINT> tools = {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, 0, ID_FILE_PRINT, 0, ID_APP_ABOUT};
    EXPECT_EQ(frame.m_wndToolBar.GetButtonCommands(), tools);
    EXPECT_EQ(frame.m_wndToolBar.GetButtonToolTip(ID_FILE_SAVE), "上書き保存");
    const struct {
        UINT id;
        const char* label;
    } labels[] = {{ID_SELECT_MODE, "選択"}, {ID_FRAME_ADD, "文字枠追加"}, {ID_FRAME_DELETE, "削除"},
                  {ID_FRAME_FONT, "ﾌｫﾝﾄ設定"}, {ID_FRAME_FORMAT, "書式設定"}};
    for (const auto& each : labels) EXPECT_EQ(frame.m_wndFrameBar.GetButtonText(each.id), each.label);

    EXPECT_EQ(frame.m_wndStatusBar.GetPaneText(0), "ﾚﾃﾞｨ");
    frame.SendMessage(WM_SETMESSAGESTRING, ID_FRAME_ADD);
    EXPECT_EQ(frame.m_wndStatusBar.GetPaneText(0), "文字枠を追加します。") << "the prompt is the string's first line";
    frame.SendMessage(WM_POPMESSAGESTRING);
    EXPECT_EQ(frame.m_wndStatusBar.GetPaneText(0), "ﾚﾃﾞｨ");

    // Each bar toggle hides its bar and shows it again.
    const struct {
        UINT command;
        // A reference to the frame's own bar, so IsVisible shows the state after each command and
        // not that of a copy.
        CControlBar& bar;
    } toggles[] = {{ID_VIEW_TOOLBAR, frame.m_wndToolBar}, {ID_VIEW_STATUS_BAR, frame.m_wndStatusBar},
                   {ID_VIEW_FONT_BAR, frame.m_wndFontBar}, {ID_VIEW_FRAME_BAR, frame.m_wndFrameBar}};
    for (const auto& toggle : toggles) {
        // Hide and show can be told apart just from a known start. Each round ends with the bar
        // shown, so the second loop may count on the same start.
        ASSERT_TRUE(toggle.bar.IsVisible()) << toggle.command;
        frame.SendMessage(WM_COMMAND, toggle.command);
        EXPECT_FALSE(toggle.bar.IsVisible()) << toggle.command;
        frame.SendMessage(WM_COMMAND, toggle.command);
        EXPECT_TRUE(toggle.bar.IsVisible()) << toggle.command;
    }

    // With a picture open the main window's route asks the picture's window first, as its menu does; the toggles
    // still reach the main window's bars.
    ASSERT_NE(NewPicture(), nullptr);
    for (const auto& toggle : toggles) {
        // The check mark has to follow the bar: 1 while it is shown, 0 right after the command has
        // hidden it.
        const ItemState shown = UpdateOf(&frame, toggle.command);
        EXPECT_EQ(shown.enabled, TRUE) << toggle.command;
        EXPECT_EQ(shown.checked, 1) << toggle.command;
        frame.SendMessage(WM_COMMAND, toggle.command);
        EXPECT_FALSE(toggle.bar.IsVisible()) << toggle.command;
        EXPECT_EQ(UpdateOf(&frame, toggle.command).checked, 0) << toggle.command;
        frame.SendMessage(WM_COMMAND, toggle.command);
        EXPECT_TRUE(toggle.bar.IsVisible()) << toggle.command;
    }
}

TEST_F(FramesTest, TheFontBarListsTrueTypeFacesAndGivesItsChangesToTheSelectedFrames)
{
    // Replaces the machine's own fonts by these two, so that the count below does not depend on
    // what is installed. It has to be alive when FillFaceNames runs.
    const AfxFontFamilyListOverride families({{"IPAmjMincho", TRUE, TRUE}, {"Fixed", FALSE, FALSE}});
    CMainFrame& frame = MainFrame();
    frame.FillFaceNames();
    ASSERT_EQ(frame.m_faceNames.GetCount(), 1) << "neither the bitmap font nor the vertical form is listed";
    CString face;
    frame.m_faceNames.GetLBText(0, face);
    EXPECT_EQ(face, "IPAmjMincho");

    CGlyphForgeDoc* document = NewPicture();
    ASSERT_NE(document, nullptr);
    CGlyphForgeView* view = ViewOf(document);
    PlaceFrame(view, "山田家之墓", CPoint(100, 50));
    ASSERT_EQ(view->Frames().size(), 1u);
    CTextFrame* placed = view->Frames().front().get();
    const CRect outer = placed->GetFrameRect();
    // Two pixels in from the frame's corner, which is inside whatever size the text gave it.
    // Selecting the frame makes it the target of the font bar.
    view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(outer.left + 2, outer.top + 2));
    view->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(outer.left + 2, outer.top + 2));
    ASSERT_EQ(view->Selection().size(), 1u);
    EXPECT_FALSE(frame.m_bold.GetCheck()) << "the selected frame's font shows on the bar";
    // Placing the frame had marked the document. With the flag cleared, the later check shows that
    // a change on the bar marks it by itself.
    document->SetModifiedFlag(FALSE);

    ClickCheck(frame.m_bold, IDC_BOLD, TRUE);
    tagFontSetup font;
    // The font is filled in at the moment of this call, so it has to be fetched again after each
    // click before it is checked.
    placed->GetFontData(&font);
    EXPECT_EQ(font.lf.lfWeight, FW_BOLD);
    EXPECT_TRUE(document->IsModified());
    ClickCheck(frame.m_bold, IDC_BOLD, FALSE);
    placed->GetFontData(&font);
    EXPECT_EQ(font.lf.lfWeight, FW_NORMAL);

    ClickCheck(frame.m_shadow, IDC_SHADOW, TRUE);
    placed->GetFontData(&font);
    EXPECT_EQ(font.Shadow, 1);
    // The bar writes to two places, the selected frame and the view's own m_fontSetup.
    EXPECT_EQ(view->m_fontSetup.Shadow, 1) << "new frames take the bar's font too";

    // A cancelled colour dialog changes nothing; OK gives the colour to the frame.
    responder.Then(IDD_CHOOSE_COLOR, [](CDialogDriver& d) { d.Click(IDCANCEL); });
    frame.m_wndFontBar.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TEXT_COLOR, BN_CLICKED),
                                   reinterpret_cast<LPARAM>(frame.m_textColor.m_hWnd));
    placed->GetFontData(&font);
    EXPECT_EQ(font.Color, RGB(0, 0, 0));
    // All three channels are typed, so the result does not depend on the colour the dialog opens
    // with.
    responder.Then(IDD_CHOOSE_COLOR, [](CDialogDriver& d) {
        d.Type(IDC_COLOR_RED, "200");
        d.Type(IDC_COLOR_GREEN, "0");
        d.Type(IDC_COLOR_BLUE, "0");
        d.Click(IDOK);
    });
    frame.m_wndFontBar.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TEXT_COLOR, BN_CLICKED),
                                   reinterpret_cast<LPARAM>(frame.m_textColor.m_hWnd));
    placed->GetFontData(&font);
    EXPECT_EQ(font.Color, RGB(200, 0, 0));
    // The button on the bar keeps the chosen colour as well, next to the frame's copy.
    EXPECT_EQ(frame.m_textColor.m_color, RGB(200, 0, 0));
}

TEST_F(FramesTest, TheZoomScalesThePictureAndTheMouseOverTheCheckerOutsideIt)
{
    CGlyphForgeDoc* document = NewPicture();
    ASSERT_NE(document, nullptr);
    CGlyphForgeView* view = ViewOf(document);
    view->FillBackground(kRed);
    const auto full = Drawn(view, 600, 600);
    EXPECT_EQ(full->GetPixel(470, 470), kRed) << "at 100% the picture is 480 pixels";

    ChooseZoom(view, "50%");
    EXPECT_EQ(view->GetZoom(), 50);
    // The scale counts picture pixels for each shown pixel: 100 / 50 = 2.0. So the window point
    // (60, 40) is (120, 80) in the picture, and 480 pixels are shown as 240.
    EXPECT_DOUBLE_EQ(view->GetScale(), 2.0);
    EXPECT_EQ(view->ImagePoint(CPoint(60, 40)), CPoint(120, 80));
    EXPECT_EQ(view->GetTotalSize(), CSize(240, 240));
    const auto half = Drawn(view, 600, 600);
    EXPECT_EQ(half->GetPixel(230, 230), kRed);
    // Beside the picture the checker's 4-pixel squares alternate white and light grey.
    const COLORREF a = half->GetPixel(401, 401);
    // Four pixels further along the same row is one square further, so the two colours differ
    // wherever the pattern begins. Which of them is the grey one is left open below.
    const COLORREF b = half->GetPixel(405, 401);
    EXPECT_NE(a, kRed);
    EXPECT_NE(a, b);
    EXPECT_TRUE(a == kCheckerDark || b == kCheckerDark);

    // A frame placed at zoom 50 lies at the picture point under the click, and keeps it at 100%.
    PlaceFrame(view, "山田", CPoint(50, 25));
    ASSERT_EQ(view->Frames().size(), 1u);
    EXPECT_EQ(view->Frames().front()->GetFrameRect().TopLeft(), CPoint(100, 50));
    ChooseZoom(view, "100%");
    EXPECT_EQ(view->Frames().front()->GetFrameRect().TopLeft(), CPoint(100, 50));

    // Fit: the picture fills the client's shorter side.
    ChooseZoom(view, "ﾌｨｯﾄ");
    // Zoom 0 stands for fitting to the window, so it must not be used as a percentage; the shown
    // size then follows the client area.
    EXPECT_EQ(view->GetZoom(), 0);
    CRect client;
    view->GetClientRect(&client);
    const CSize shown = view->ShownSize();
    // Up to the truncation of the shown size.
    EXPECT_NEAR(std::min(client.Width(), client.Height()), shown.cx, 1);
    // The picture is square, so both shown sides must come out alike, give or take the same
    // rounding.
    EXPECT_NEAR(shown.cx, shown.cy, 1);
}

TEST_F(FramesTest, PrintingPutsThePictureFittedAndCentredOnOnePage)
{
    CGlyphForgeDoc* document = NewPicture();
    ASSERT_NE(document, nullptr);
    CGlyphForgeView* view = ViewOf(document);
    // The picture is made twice as wide as high, so that it meets the page's sides first and
    // leaves white bands above and below to measure.
    responder.Then(IDD_IMAGE_SIZE, [](CDialogDriver& d) {
        d.Type(IDC_IMAGE_WIDTH, "480");
        d.Type(IDC_IMAGE_HEIGHT, "240");
        d.Click(IDOK);
    });
    view->OnImageSize();
    view->FillBackground(kRed);
    const std::string pdf = Path("picture.pdf");
    // The path has to be set before the print command is sent, since the command writes its PDF
    // there.
    AfxSetPrintOutputFile(pdf.c_str());
    view->SendMessage(WM_COMMAND, ID_FILE_PRINT);
    AfxSetPrintOutputFile("");

    // The shell returns the status of grep, the last command in the pipe. It is 0 just when a page
    // count was found, so a PDF that cannot be read fails here too.
    const std::string info = "pdfinfo '" + pdf + "' | grep '^Pages:' > '" + Path("pages.txt") + "'";
    ASSERT_EQ(std::system(info.c_str()), 0);
    EXPECT_NE(ReadFile(m_base / "pages.txt").find("1"), std::string::npos);
    // -singlefile writes page.png without a page number in its name, which the load below relies
    // on. At 20 dots an inch the page is small, and a row of it is coarse.
    const std::string render = "pdftoppm -r 20 -png -singlefile '" + pdf + "' '" + Path("page") + "'";
    ASSERT_EQ(std::system(render.c_str()), 0);
    CImageBitmap page;
    ASSERT_TRUE(page.LoadPng(Path("page.png").c_str()));
    const int w = page.GetWidth();
    const int h = page.GetHeight();
    EXPECT_TRUE(Near(PixelAt(page, w / 2, h / 2), kRed));
    EXPECT_TRUE(Near(PixelAt(page, w / 2, 2), kWhite)) << "a wide picture leaves the page's top and bottom";
    // Rows run from 0 to h - 1, so h - 3 is as far from the bottom edge as row 2 is from the top.
    EXPECT_TRUE(Near(PixelAt(page, w / 2, h - 3), kWhite));
    // Centred: as many red rows above the middle as below.
    int top = h / 2;
    while (top > 0 && Near(PixelAt(page, w / 2, top - 1), kRed)) --top;
    // Both walks start at the middle, found red above, and stop at the page's edge or at the first
    // row of another colour. They end on the first and the last red row.
    int bottom = h / 2;
    while (bottom < h - 1 && Near(PixelAt(page, w / 2, bottom + 1), kRed)) ++bottom;
    // top rows lie above the red band and h - 1 - bottom below it. With 220 rows and red from 70
    // to 149 that is 70 and 70. Two rows are allowed for rounding.
    EXPECT_NEAR(top, h - 1 - bottom, 2);
}

}  // namespace
