// The editor as the main program starts it, with "/3DCAD": the start asks for the size of a new picture, a
// vertical text goes onto it, and saving it offers bitmaps only; the written bitmap holds what the view
// composes, as another reader sees it.
#include "AfxRes.h"
#include "Controls.h"
#include "EditorFixture.h"
#include "FileDialog.h"
#include "PictureFiles.h"
#include "TextFrame.h"
#include "testing/IndependentReaders.h"

namespace {

class MainProgramStartTest : public GlyphForgeTest {
protected:
    void TearDown() override
    {
        CGlyphForgeApp& app = GlyphForgeApp();
        app.CloseAllDocuments(TRUE);
        if (app.m_pMainWnd) app.m_pMainWnd->DestroyWindow();
        app.m_pMainWnd = nullptr;
        app.m_arguments.clear();
        GlyphForgeTest::TearDown();
    }
};

TEST_F(MainProgramStartTest, AVerticalTextOnTheNewPictureIsSavedAsABitmap)
{
    CGlyphForgeApp& app = GlyphForgeApp();
    app.m_arguments = {"/3DCAD"};
    responder.Then(IDD_IMAGE_SIZE, [](CDialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_IMAGE_WIDTH), "480.0");
        EXPECT_EQ(d.Text(IDC_IMAGE_HEIGHT), "480.0");
        d.Click(IDOK);
    });
    ASSERT_TRUE(app.InitInstance());
    EXPECT_EQ(responder.Pending(), 0) << "the size of the new picture is asked first";
    EXPECT_TRUE(app.m_bBitmapsOnly);
    auto* frame = dynamic_cast<CFrameWnd*>(app.m_pMainWnd);
    ASSERT_NE(frame, nullptr);
    CFrameWnd* child = frame->GetActiveFrame();
    ASSERT_NE(child, nullptr);
    auto* view = dynamic_cast<CGlyphForgeView*>(child->GetActiveView());
    ASSERT_NE(view, nullptr);
    CGlyphForgeDoc* document = view->GetDocument();
    EXPECT_EQ(document->m_image.GetWidth(), 480);
    EXPECT_EQ(document->m_image.GetHeight(), 480);

    // The text through the frame command, written vertically as new frames are, placed by a click.
    bool vertical = false;
    responder.Then(IDD_TEXT_SETUP, [&vertical](CDialogDriver& d) {
        vertical = d.Dialog().IsDlgButtonChecked(IDC_TEXT_WRITING_LAST) == 1;
        d.Type(IDC_TEXT_TEXT, "山田家之墓");
        d.Click(IDOK);
    });
    frame->SendMessage(WM_COMMAND, ID_FRAME_ADD);
    EXPECT_TRUE(vertical);
    const CPoint at(200, 40);
    const CPoint image = view->ImagePoint(at);
    view->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
    view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
    view->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
    ASSERT_EQ(view->Frames().size(), 1u);
    EXPECT_EQ(view->Frames().front()->GetFrameRect().TopLeft(), image);

    // Saved: the dialog offers bitmaps alone.
    const std::string path = Path("x.bmp");
    std::vector<CString> types;
    responder.Then(IDD_FILE_SAVE, [&](CDialogDriver& d) {
        auto* box = static_cast<CComboBox*>(d.Dialog().GetDescendantWindow(IDC_FILE_TYPE));
        for (int i = 0; i < box->GetCount(); ++i) {
            CString type;
            box->GetLBText(i, type);
            types.push_back(type);
        }
        d.Type(IDC_FILE_NAME, path.c_str());
        d.Click(IDOK);
    });
    frame->SendMessage(WM_COMMAND, ID_FILE_SAVE);
    EXPECT_EQ(responder.Pending(), 0);
    EXPECT_EQ(types, std::vector<CString>{"Bitmap Files (*.bmp)"});
    EXPECT_FALSE(document->IsModified());

    // ImageMagick sees a 24-bit picture of 480 x 480; its pixels are those the view composes.
    ReaderRun identified;
    RunReaderProgram({"identify", "-format", "%m %w %h %z", path}, identified);
    ASSERT_TRUE(identified.ran);
    EXPECT_EQ(identified.output, "BMP3 480 480 8") << "three channels of 8 bits";
    CImageBitmap saved;
    ASSERT_TRUE(LoadPicture(path.c_str(), saved));
    EXPECT_EQ(saved.DibBits(), view->ComposeFramesBitmap().DibBits());
    // The text's ink stands in a tall, narrow band from the click down.
    CRect ink(480, 480, 0, 0);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 480; ++x)
            if (PixelAt(saved, x, y) != kWhite)
                ink = CRect(std::min<int>(ink.left, x), std::min<int>(ink.top, y), std::max<int>(ink.right, x + 1),
                            std::max<int>(ink.bottom, y + 1));
    ASSERT_LT(ink.left, ink.right) << "the text is in the picture";
    EXPECT_GE(ink.left, image.x);
    EXPECT_GE(ink.top, image.y);
    EXPECT_GE(ink.Height(), 4 * ink.Width()) << ink.Width() << " x " << ink.Height();
}

}  // namespace
