// The editor's road: a new picture from the image-size dialog, a text frame placed by a click, the
// picture saved and read back, frames burnt in, and closing a modified picture.
#include "AboutDlg.h"
#include "AfxRes.h"
#include "EditorFixture.h"
#include "PictureFiles.h"
#include "ShellOpen.h"
#include "TextFrame.h"
#include "testing/FileSizeLimit.h"

namespace {

// The steps build on each other. The frame placed here gives rect, the x.bmp written in the save
// loop is compared with what the view composes, and the same file is then opened as a document.
// Moving the save or changing the frame in between breaks the later comparisons.
TEST_F(EditorTest, ATextPlacedOnANewPictureIsSavedWithItsPixels)
{
    CGlyphForgeDoc* document = NewPicture();
    ASSERT_NE(document, nullptr);
    CGlyphForgeView* view = ViewOf(document);
    EXPECT_EQ(document->m_image.GetWidth(), 480);
    EXPECT_EQ(PixelAt(document->m_image, 240, 240), kWhite) << "a new picture is white";

    PlaceFrame(view, "山田家之墓", CPoint(100, 50));
    ASSERT_EQ(view->Frames().size(), 1u);
    // After the placing click the view is back in mode 0 with no frame waiting, so a later click
    // selects instead of placing the frame again.
    EXPECT_EQ(view->Mode(), 0);
    EXPECT_EQ(view->PendingFrame(), nullptr);
    const CRect rect = view->Frames().front()->GetFrameRect();
    EXPECT_EQ(rect.TopLeft(), CPoint(100, 50));
    // The size is bounded from below and not compared exactly, so the test does not hang on the
    // measures of one font.
    EXPECT_GE(rect.Width(), 16);
    EXPECT_GE(rect.Height(), 16);
    EXPECT_TRUE(document->IsModified());

    // The extension picks the format and its case does not matter: x.JPG is written. A refused
    // extension must give one message, return FALSE and leave the document modified.
    const struct {
        const char* name;
        bool saved;
        const char* message;
    } cases[] = {
        {"x.bmp", true, nullptr},
        {"x.JPG", true, nullptr},
        {"x.png", false, "対応していないファイル形式です。"},
    };
    for (const auto& c : cases) {
        // A successful save clears the flag, so it is set again for each case. Otherwise x.JPG
        // would leave it clear and the x.png case, which expects it still set, would fail.
        document->SetModifiedFlag(TRUE);
        messages.Clear();
        EXPECT_EQ(bool(document->OnSaveDocument(Path(c.name).c_str())), c.saved) << c.name;
        EXPECT_EQ(bool(document->IsModified()), !c.saved) << c.name;
        if (c.message) EXPECT_EQ(messages.Texts(), std::vector<CString>{c.message});
    }
    CImageBitmap saved;
    ASSERT_TRUE(LoadPicture(Path("x.bmp").c_str(), saved));
    // The bitmap is compared and not the JPEG, because JPEG loses detail while a bitmap keeps each
    // pixel. The frame has not changed since the first case wrote x.bmp, so both sides show the
    // same text.
    const CImageBitmap composed = view->ComposeFramesBitmap();
    EXPECT_EQ(saved.DibBits(), composed.DibBits()) << "the file holds the view's composed picture";
    // The search stays inside rect and stops at the first pixel that is not white; the flag stands
    // in both loop conditions because a break would leave just the inner loop.
    bool inked = false;
    for (int y = rect.top; y < rect.bottom && !inked; ++y)
        for (int x = rect.left; x < rect.right && !inked; ++x) inked = PixelAt(saved, x, y) != kWhite;
    EXPECT_TRUE(inked);
    // (10, 10) lies above and to the left of the frame at (100, 50), so white here shows that the
    // ink did not spill over the whole picture.
    EXPECT_EQ(PixelAt(saved, 10, 10), kWhite);

    // Reopened, the picture has no frames.
    CDocument* reopened = GlyphForgeApp().OpenDocumentFile(Path("x.bmp").c_str());
    // Saving writes the text as pixels and keeps no frame data, so the document opened from the
    // file starts with an empty frame list even though the text is visible in it.
    ASSERT_NE(reopened, nullptr);
    EXPECT_TRUE(ViewOf(static_cast<CGlyphForgeDoc*>(reopened))->Frames().empty());
}

// No WM_MOUSEMOVE is sent, so the position has to come from the button message itself. A view that
// relied on the last reported move would put the frame somewhere else.
TEST_F(EditorTest, ANewFrameLandsWhereItIsClickedThoughTheMouseDidNotMoveBefore)
{
    CGlyphForgeDoc* document = NewPicture();
    ASSERT_NE(document, nullptr);
    CGlyphForgeView* view = ViewOf(document);
    // The answer is queued before OnAddFrame because the text dialog runs inside that call.
    responder.Then(IDD_TEXT_SETUP, [](CDialogDriver& d) {
        d.Type(IDC_TEXT_TEXT, "山田家之墓");
        d.Click(IDOK);
    });
    // The command is chosen on the bar, far from the picture; the click follows with no move reported.
    view->OnAddFrame();
    const CPoint at(150, 100);
    view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
    view->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
    ASSERT_EQ(view->Frames().size(), 1u);
    const CRect rect = view->Frames().front()->GetFrameRect();
    // The expected corner goes through ImagePoint and is not written as (150, 100), since the
    // click is in window coordinates and the frame is kept in picture coordinates.
    EXPECT_EQ(rect.TopLeft(), view->ImagePoint(at));
    const CImageBitmap composed = view->ComposeFramesBitmap();
    bool inked = false;
    for (int y = rect.top; y < rect.bottom && !inked; ++y)
        for (int x = rect.left; x < rect.right && !inked; ++x) inked = PixelAt(composed, x, y) != kWhite;
    EXPECT_TRUE(inked) << "the glyphs are drawn in the frame";
}

TEST_F(EditorTest, OtherKindsOfFileAreNotOpened)
{
    // The temporary stream is closed at the end of this statement, so the file is complete on disk
    // before the editor is asked to open it.
    std::ofstream(Path("x.png")) << "not opened";
    EXPECT_EQ(GlyphForgeApp().OpenDocumentFile(Path("x.png").c_str()), nullptr);
    // This message spells the word for file in half-width katakana, while the one for a refused
    // save uses full-width letters. The texts are compared exactly, so the two cannot share one
    // constant.
    EXPECT_EQ(messages.Texts(), std::vector<CString>{"対応していないﾌｧｲﾙ形式です。"});
    EXPECT_TRUE(Documents().empty());
}

TEST_F(EditorTest, BurningFramesChangesThePictureAndMarksItModified)
{
    CGlyphForgeDoc* document = NewPicture();
    ASSERT_NE(document, nullptr);
    CGlyphForgeView* view = ViewOf(document);
    PlaceFrame(view, "山田", CPoint(20, 20));
    // The save clears the modified flag that placing the frame had set. The flag found set further
    // down is therefore the work of OnBurnFrames.
    ASSERT_TRUE(document->OnSaveDocument(Path("burn.bmp").c_str()));
    // Composed before burning, because the frames are gone afterwards. Burning must move exactly
    // these pixels into m_image, so what the user sees does not change.
    const CImageBitmap before = view->ComposeFramesBitmap();

    // OnBurnFrames asks before it changes anything, so the Yes has to be waiting when it is
    // called.
    messages.QueueAnswer(IDYES);
    view->OnBurnFrames();
    EXPECT_EQ(messages.Texts(), std::vector<CString>{"文字枠を画像に書き込み、文字枠をすべて削除します。"});
    EXPECT_TRUE(view->Frames().empty());
    EXPECT_TRUE(view->Selection().empty());
    EXPECT_TRUE(document->IsModified());
    EXPECT_EQ(document->m_image.DibBits(), before.DibBits()) << "the frames' pixels are now the picture's";

    // With the frames burnt in, a second call has nothing to do. It tells so with another text,
    // and no answer is queued for it.
    messages.Clear();
    view->OnBurnFrames();
    EXPECT_EQ(messages.Texts(), std::vector<CString>{"文字枠がありません。"});

    // Cleared again so that the check after FillBackground shows the fill's own mark and not the
    // one left by burning.
    document->SetModifiedFlag(FALSE);
    view->FillBackground(RGB(0, 0, 255));
    EXPECT_EQ(PixelAt(document->m_image, 30, 30), RGB(0, 0, 255));
    EXPECT_TRUE(document->IsModified());

    // The 40000 row is left through Cancel, so the typed width is dropped: the picture stays 480
    // wide and unmodified. The 240 row is confirmed, which resizes the picture and marks it.
    const struct {
        const char* width;
        bool resized;
    } sizes[] = {{"40000", false}, {"240", true}};
    for (const auto& c : sizes) {
        document->SetModifiedFlag(FALSE);
        // The row is captured by reference. That holds because the dialog runs inside OnImageSize,
        // within the same turn of the loop.
        responder.Then(IDD_IMAGE_SIZE, [&c](CDialogDriver& d) {
            d.Type(IDC_IMAGE_WIDTH, c.width);
            d.Click(c.resized ? IDOK : IDCANCEL);
        });
        view->OnImageSize();
        EXPECT_EQ(document->m_image.GetWidth(), c.resized ? 240 : 480) << c.width;
        // The document keeps its width twice, in m_nWidth and in the bitmap. The two must agree
        // whether the dialog was confirmed or cancelled.
        EXPECT_EQ(document->m_nWidth, document->m_image.GetWidth()) << c.width;
        EXPECT_EQ(bool(document->IsModified()), c.resized) << c.width;
    }
}

TEST_F(EditorTest, ClosingAModifiedPictureAsksAndKeepsItWhenTheSaveFails)
{
    CGlyphForgeDoc* document = NewPicture();
    ASSERT_NE(document, nullptr);
    PlaceFrame(ViewOf(document), "山田", CPoint(20, 20));
    ASSERT_TRUE(document->OnSaveDocument(Path("kept.bmp").c_str()));
    const std::string before = ReadFile(Path("kept.bmp"));
    // This second frame is not in kept.bmp, so a save that went through would change the file's
    // bytes. Equal bytes therefore mean that nothing was written.
    PlaceFrame(ViewOf(document), "家", CPoint(200, 200));

    // No row changes the file: Cancel stops the closing, the failed save must leave the old file
    // whole, and No closes without writing. A save that emptied kept.bmp before writing would be
    // caught by the second row.
    const struct {
        int answer;
        bool writable;
        BOOL closes;
        bool fileChanged;
    } cases[] = {
        {IDCANCEL, true, FALSE, false},
        {IDYES, false, FALSE, false},
        {IDNO, true, TRUE, false},
    };
    for (const auto& c : cases) {
        document->SetModifiedFlag(TRUE);
        messages.Clear();
        messages.QueueAnswer(c.answer);
        BOOL closes = FALSE;
        // A 480 by 480 picture at 24 bits takes 480 rows of 1440 bytes, 691200 in all, so it
        // cannot be written under a limit of 64. That makes the save fail partway, after the user
        // has said Yes.
        if (c.writable)
            closes = document->SaveModified();
        else
            WithFileSizeLimit(64, [&] { closes = document->SaveModified(); });
        EXPECT_EQ(closes, c.closes) << c.answer;
        // front() and back() on an empty vector are undefined, so the test stops here if no
        // message was shown.
        ASSERT_FALSE(messages.Texts().empty());
        EXPECT_EQ(messages.Texts().front(), "画像が変更されています。保存しますか？");
        // The failure is told after the question, hence back() here and front() for the question.
        if (!c.writable) EXPECT_EQ(messages.Texts().back(), "ﾌｧｲﾙの保存に失敗しました。");
        EXPECT_EQ(ReadFile(Path("kept.bmp")) != before, c.fileChanged) << c.answer;
    }
    // An unmodified document has nothing to ask when it is closed after the test.
    document->SetModifiedFlag(FALSE);
}

TEST_F(EditorTest, ClicksSelectAndMoveFrames)
{
    CGlyphForgeDoc* document = NewPicture();
    ASSERT_NE(document, nullptr);
    CGlyphForgeView* view = ViewOf(document);
    PlaceFrame(view, "山", CPoint(20, 20));
    PlaceFrame(view, "田", CPoint(200, 200));
    // Plain pointers to frames that the view owns. They stay good while the frames exist; once
    // Delete has removed the first one, just second may still be used.
    CTextFrame* first = view->Frames()[0].get();
    CTextFrame* second = view->Frames()[1].get();
    // A press and release at one point, with no move between. The release carries the modifier
    // without MK_LBUTTON, as the button is up by then.
    auto press = [view](UINT flags, int x, int y) {
        view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON | flags, MAKELPARAM(x, y));
        view->SendMessage(WM_LBUTTONUP, flags, MAKELPARAM(x, y));
    };
    // Each step starts from the selection the step before left, so their order matters: Ctrl at
    // (205, 205) gives both frames because the first click had chosen the first one. The
    // comparison also covers the order in the list, and a repeated Ctrl click must neither drop a
    // frame nor list it twice.
    const struct {
        const char* what;
        UINT flags;
        CPoint at;
        std::vector<CTextFrame*> selected;
    } steps[] = {
        {"a click selects the frame", 0, {25, 25}, {first}},
        {"Ctrl adds another", MK_CONTROL, {205, 205}, {first, second}},
        {"Ctrl on a selected frame keeps it", MK_CONTROL, {25, 25}, {first, second}},
        {"Ctrl on empty picture empties the selection", MK_CONTROL, {400, 20}, {}},
        {"a click selects one again", 0, {205, 205}, {second}},
        {"a click on empty picture empties it", 0, {400, 20}, {}},
    };
    for (const auto& step : steps) {
        press(step.flags, step.at.x, step.at.y);
        EXPECT_EQ(view->Selection(), step.selected) << step.what;
    }

    // The last step left nothing selected, so this one press both selects the frame and starts the
    // drag. From (25, 25) to (45, 35) is (20, 10), which takes the frame from (20, 20) to (40,
    // 30); the corner does not jump to the mouse.
    view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(25, 25));
    view->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(45, 35));
    view->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(45, 35));
    EXPECT_EQ(first->GetFramePos(), CPoint(40, 30)) << "dragged by (20, 10)";

    auto dragBy = [view](CPoint from, int dx, int dy) {
        view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.x, from.y));
        view->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(from.x + dx, from.y + dy));
        view->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(from.x + dx, from.y + dy));
    };
    // Taken after the move, with the first frame still selected, since the presses below aim at
    // the handles of a selected frame.
    const CRect before = first->GetFrameRect();
    dragBy(CPoint((before.left + before.right) / 2, (before.top + before.bottom) / 2), 20, 10);
    EXPECT_EQ(first->GetFrameRect(), before) << "the centre handle changes nothing";
    // The right and bottom of a CRect lie just past the last pixel inside it, and the corner
    // handle has to catch a press there too. The left and top edges stay where they are.
    dragBy(CPoint(before.right, before.bottom), 20, 10);
    EXPECT_EQ(first->GetFrameRect(), CRect(before.left, before.top, before.right + 20, before.bottom + 10));

    // The first frame is still selected from the drags, so Delete takes that one and leaves the
    // second.
    view->SendMessage(WM_KEYDOWN, VK_DELETE, 0);
    ASSERT_EQ(view->Frames().size(), 1u);
    EXPECT_EQ(view->Frames().front().get(), second);
}

TEST_F(EditorTest, FrameDialogsApplyToEverySelectedFrame)
{
    CGlyphForgeDoc* document = NewPicture();
    ASSERT_NE(document, nullptr);
    CGlyphForgeView* view = ViewOf(document);
    PlaceFrame(view, "山", CPoint(20, 20));
    PlaceFrame(view, "田", CPoint(200, 200));
    // The plain click drops any earlier selection and the Ctrl click adds the second frame. Both
    // points lie 5 pixels inside the corners where the frames were placed, so they still hit after
    // the frames have grown.
    auto selectBoth = [view] {
        view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(25, 25));
        view->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(25, 25));
        view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON | MK_CONTROL, MAKELPARAM(205, 205));
        view->SendMessage(WM_LBUTTONUP, MK_CONTROL, MAKELPARAM(205, 205));
    };

    selectBoth();
    responder.Then(IDD_FONT_SETUP, [](CDialogDriver& d) {
        d.Click(IDC_FONT_BOLD);
        d.Click(IDOK);
    });
    view->OnFrameFont();
    for (const auto& frame : view->Frames()) EXPECT_EQ(frame->m_fontSetup.lf.lfWeight, 700);
    // The command leaves nothing selected, which is why selectBoth runs again before the next
    // dialog.
    EXPECT_TRUE(view->Selection().empty());

    selectBoth();
    responder.Then(IDD_FRAMESIZE_SETUP, [](CDialogDriver& d) {
        d.Type(IDC_FRAMESIZE_WIDTH, "150");
        d.Click(IDOK);
    });
    view->OnFrameSize();
    for (const auto& frame : view->Frames()) EXPECT_EQ(frame->GetFrameSize().cx, 150);

    selectBoth();
    // Two answers for the two selected frames, while the text dialog itself is answered once for
    // both.
    messages.QueueAnswer(IDYES);
    messages.QueueAnswer(IDYES);
    responder.Then(IDD_TEXT_SETUP, [](CDialogDriver& d) {
        d.Type(IDC_TEXT_TEXT, "山田家之墓");
        d.Click(IDOK);
    });
    view->OnFrameFormat();
    for (const auto& frame : view->Frames()) {
        EXPECT_EQ(frame->GetText(), "山田家之墓");
        EXPECT_GT(frame->GetFrameSize().cy, 150) << "fitted to the longer text on Yes";
    }
    EXPECT_TRUE(document->IsModified());

    // Drops the questions recorded during OnFrameFormat, so that the exact comparison below sees
    // the deletion's question alone.
    messages.Clear();
    messages.QueueAnswer(IDYES);
    view->OnDeleteAllFrames();
    EXPECT_EQ(messages.Texts(), std::vector<CString>{"すべての文字枠を削除します。よろしいですか？"});
    EXPECT_TRUE(view->Frames().empty());
}

TEST_F(EditorTest, TheAboutBoxNamesTheProgram)
{
    // The texts can be read just while the box is open, so the checks sit in the scripted answer.
    // The click on OK ends the box and lets OnAppAbout return.
    responder.Then(IDD_ABOUTBOX, [](CDialogDriver& d) {
        EXPECT_EQ(d.Caption(), "GlyphForgeのﾊﾞｰｼﾞｮﾝ情報");
        EXPECT_EQ(d.Text(IDC_ABOUT_VERSION), "GlyphForge Version 1.0.0");
        d.Click(IDOK);
    });
    GlyphForgeApp().OnAppAbout();
}

TEST_F(EditorTest, HelpOpensTheHelpFileBesideTheProgram)
{
    // The help file is no part of the program; one is put beside it for the while.
    const std::filesystem::path help =
        std::filesystem::path(AfxGetModuleFileName().c_str()).parent_path() / "GlyphForge.chm";
    // Remembers whether the file was there already: an existing help file is neither overwritten
    // nor removed at the end.
    const bool made = !std::filesystem::exists(help);
    if (made) std::ofstream(help) << "help";
    // The recorder has to exist before the command is sent, as it notes what the command asks to
    // open.
    CShellOpenRecorder opened;
    GlyphForgeApp().m_pMainWnd->SendMessage(WM_COMMAND, ID_HELP);
    if (made) std::filesystem::remove(help);
    EXPECT_EQ(opened.Opened(), std::vector<CString>{help.string()});
}

}  // namespace
