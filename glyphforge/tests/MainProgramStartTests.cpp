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
#include "testing/WaitingPipe.h"

namespace {

// Built on the plain fixture, because the tests here call InitInstance themselves. TearDown
// therefore has to undo the start: documents, main window and arguments.
class MainProgramStartTest : public GlyphForgeTest {
protected:
    void SetUp() override
    {
        m_folder = std::filesystem::current_path();
        GlyphForgeTest::SetUp();
    }

    // The type list of the file dialog the command runs, which is then cancelled.
    std::vector<CString> FileTypesOf(UINT command, UINT dialog)
    {
        std::vector<CString> types;
        // The list is captured by reference and filled while the dialog is up. The command returns
        // after the dialog has closed, so types is complete by the return.
        responder.Then(dialog, [&types](CDialogDriver& d) {
            types = TypesOf(d);
            d.Click(IDCANCEL);
        });
        GlyphForgeApp().m_pMainWnd->SendMessage(WM_COMMAND, command);
        return types;
    }

    static std::vector<CString> TypesOf(CDialogDriver& d)
    {
        auto* box = static_cast<CComboBox*>(d.Dialog().GetDescendantWindow(IDC_FILE_TYPE));
        std::vector<CString> types;
        for (int i = 0; i < box->GetCount(); ++i) {
            CString type;
            box->GetLBText(i, type);
            types.push_back(type);
        }
        return types;
    }

    void TearDown() override
    {
        CGlyphForgeApp& app = GlyphForgeApp();
        app.CloseAllDocuments(TRUE);
        // A test may have destroyed the window and cleared the pointer itself, hence the check.
        if (app.m_pMainWnd) app.m_pMainWnd->DestroyWindow();
        app.m_pMainWnd = nullptr;
        app.m_arguments.clear();
        // The file dialogs made the picture's folder current.
        std::filesystem::current_path(m_folder);
        // The scratch folder is removed in here, so the old folder must be current again before.
        // Standing in a removed folder, the next current_path call would fail.
        GlyphForgeTest::TearDown();
    }

    std::filesystem::path m_folder;
};

TEST_F(MainProgramStartTest, AVerticalTextOnTheNewPictureIsSavedAsABitmap)
{
    CGlyphForgeApp& app = GlyphForgeApp();
    // The arguments must be in place before InitInstance, which acts on them. The fixture has set
    // m_bBitmapsOnly to FALSE, so TRUE further down comes from this start.
    app.m_arguments = {"/3DCAD"};
    responder.Then(IDD_IMAGE_SIZE, [](CDialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_IMAGE_WIDTH), "480.0");
        EXPECT_EQ(d.Text(IDC_IMAGE_HEIGHT), "480.0");
        d.Click(IDOK);
    });
    ASSERT_TRUE(app.InitInstance());
    EXPECT_EQ(responder.Pending(), 0) << "the size of the new picture is asked first";
    EXPECT_TRUE(app.m_bBitmapsOnly);
    // dynamic_cast gives null for a window of another class, and the assertion then stops the test
    // before the pointer is used.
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
    // The click in picture coordinates, used for the frame's corner here and for the limits of the
    // ink in the saved file later.
    const CPoint image = view->ImagePoint(at);
    view->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
    view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
    view->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
    ASSERT_EQ(view->Frames().size(), 1u);
    EXPECT_EQ(view->Frames().front()->GetFrameRect().TopLeft(), image);

    // Saved: the dialog offers bitmaps alone.
    const std::string path = Path("x.bmp");
    std::vector<CString> types;
    // The new picture has no path yet, so the plain save command asks for a name.
    responder.Then(IDD_FILE_SAVE, [&](CDialogDriver& d) {
        types = TypesOf(d);
        d.Type(IDC_FILE_NAME, path.c_str());
        d.Click(IDOK);
    });
    frame->SendMessage(WM_COMMAND, ID_FILE_SAVE);
    EXPECT_EQ(responder.Pending(), 0);
    const std::vector<CString> bitmaps{"Bitmap Files (*.bmp)"};
    EXPECT_EQ(types, bitmaps);
    EXPECT_FALSE(document->IsModified());
    EXPECT_EQ(FileTypesOf(ID_FILE_OPEN, IDD_FILE_OPEN), bitmaps);

    // ImageMagick sees a 24-bit picture of 480 x 480; its pixels are those the view composes.
    ReaderRun identified;
    // Another program reads the file as well, so a mistake shared by the editor's own writer and
    // reader would still show.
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
    // Five characters one below the other make the band tall: ink 20 wide has to be at least 80
    // high. The same text written across would be wider than high.
    EXPECT_GE(ink.Height(), 4 * ink.Width()) << ink.Width() << " x " << ink.Height();

    // Saved as onto itself after a second frame: the dialog offers the file's name and asks before writing.
    responder.Then(IDD_TEXT_SETUP, [](CDialogDriver& d) {
        d.Type(IDC_TEXT_TEXT, "家");
        d.Click(IDOK);
    });
    frame->SendMessage(WM_COMMAND, ID_FRAME_ADD);
    for (const UINT message : {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP})
        view->SendMessage(message, message == WM_LBUTTONDOWN ? MK_LBUTTON : 0, MAKELPARAM(60, 300));
    ASSERT_EQ(view->Frames().size(), 2u);
    // The file holds the first frame alone, so writing the second one is sure to change it.
    const std::string before = ReadFile(path);
    // No comes first: it leaves the file as it was and the document modified, so the Yes that
    // follows still has something to write. In the other order the file would already differ when
    // No is checked.
    for (const int answer : {IDNO, IDYES}) {
        CString offered;
        responder.Then(IDD_FILE_SAVE, [&offered](CDialogDriver& d) {
            offered = d.Text(IDC_FILE_NAME);
            d.Click(IDOK);
        });
        messages.Clear();
        messages.QueueAnswer(answer);
        frame->SendMessage(WM_COMMAND, ID_FILE_SAVE_AS);
        // The dialog offers the name without its extension: x for x.bmp.
        EXPECT_EQ(offered, "x");
        EXPECT_EQ(messages.Texts(), std::vector<CString>{"上書きしてもよろしいですか？"});
        EXPECT_EQ(ReadFile(path) == before, answer == IDNO) << answer;
        EXPECT_EQ(bool(document->IsModified()), answer == IDNO) << answer;
    }
}

TEST_F(MainProgramStartTest, AJpegNamedBesideTheFlagStillOpens)
{
    const std::string jpeg = Path("photo.jpg");
    ReaderRun made;
    RunReaderProgram({"convert", "-size", "64x32", "xc:red", jpeg}, made);
    ASSERT_TRUE(made.ran);
    CGlyphForgeApp& app = GlyphForgeApp();
    // The flag limits the types the file dialogs list, not what a path on the command line may be:
    // the JPEG opens while m_bBitmapsOnly is TRUE.
    app.m_arguments = {"/3DCAD", jpeg};
    ASSERT_TRUE(app.InitInstance()) << "opened without asking for a size";
    EXPECT_TRUE(app.m_bBitmapsOnly);
    CFrameWnd* child = static_cast<CFrameWnd*>(app.m_pMainWnd)->GetActiveFrame();
    ASSERT_NE(child, nullptr);
    auto* document = dynamic_cast<CGlyphForgeDoc*>(child->GetActiveDocument());
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->m_image.GetWidth(), 64);
    EXPECT_EQ(document->GetPathName(), jpeg);
    EXPECT_TRUE(messages.Texts().empty());
}

// Whatever stands at the named path, the editor tells which file it could not read and stays open.
TEST_F(MainProgramStartTest, APictureThatDoesNotReadIsNamedAndTheEditorStaysOpen)
{
    ASSERT_EQ(SavePicture(SolidImage(16, 8, RGB(0, 0, 255)), Path("good.bmp").c_str()), SaveResult::saved);
    ASSERT_EQ(SavePicture(SolidImage(16, 8, RGB(0, 0, 255)), Path("good.jpg").c_str()), SaveResult::saved);
    const std::string bmp = ReadFile(Path("good.bmp")), jpeg = ReadFile(Path("good.jpg"));
    std::string badHeader = bmp;
    // The bits a pixel stand 14 bytes into the info header, which follows the file header of 14
    // bytes: 14 + 14 = 28. The low byte comes first, so the field now reads 7.
    badHeader[28] = 7;   // seven bits a pixel
    // The cut files begin like real pictures and end too early: 8 rows of 48 bytes make 384 bytes
    // of pixels, more than half of good.bmp can hold. The empty file and the random ones have no
    // usable header at all.
    const struct {
        const char* name;
        std::string bytes;
    } files[] = {
        {"empty.bmp", ""},
        {"cut.bmp", bmp.substr(0, bmp.size() / 2)},
        {"random.bmp", "v\x9c\x13\xe0\x55\x01\xaa\x7f\x00\x42"},
        {"header.bmp", badHeader},
        {"random.jpg", "v\x9c\x13\xe0\x55\x01\xaa\x7f\x00\x42"},
        {"cut.jpg", jpeg.substr(0, 20)},
    };
    for (const auto& f : files) std::ofstream(Path(f.name), std::ios::binary) << f.bytes;
    std::filesystem::create_directory(Path("folder.bmp"));
    // Together with the folder this gives picture names to things that are not regular files. It
    // is declared outside the loop, so it lasts until its turn comes.
    const CWaitingPipe pipe(Path("pipe.jpg"));

    CGlyphForgeApp& app = GlyphForgeApp();
    for (const char* name : {"empty.bmp", "cut.bmp", "random.bmp", "header.bmp", "random.jpg", "cut.jpg",
                             "folder.bmp", "pipe.jpg"}) {
        SCOPED_TRACE(name);
        messages.Clear();
        // InitInstance runs anew for each name, so the window of the turn before must be gone by
        // now; the end of the loop sees to that.
        app.m_arguments = {"/3DCAD", Path(name)};
        EXPECT_TRUE(app.InitInstance()) << "the editor stays open";
        ASSERT_NE(app.m_pMainWnd, nullptr);
        const std::vector<CString> told{"ファイル「" + Path(name) + "」を読み込めません。読める BMP または JPEG の画像ではありません。"};
        EXPECT_EQ(messages.Texts(), told);
        // With no picture window open, GetActiveFrame returns the main frame itself, so the
        // document can be asked for without a null check.
        EXPECT_EQ(static_cast<CFrameWnd*>(app.m_pMainWnd)->GetActiveFrame()->GetActiveDocument(), nullptr)
            << "no picture is open";
        // Documents are closed before the window that holds their views is destroyed, and the
        // pointer is cleared so that neither the next start nor TearDown uses the dead window.
        app.CloseAllDocuments(TRUE);
        app.m_pMainWnd->DestroyWindow();
        app.m_pMainWnd = nullptr;
    }
}

}  // namespace
