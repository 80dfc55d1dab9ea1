// The image load: a picture file opened as a picture window of its own with the file's pixels, the
// dialog starting on the kind of the last picture, the standard-size flag of sheet-sized pictures, and
// files that do not open or read told with their path.
#include "CommandFixture.h"
#include "DialogResponder.h"
#include "DocTemplate.h"
#include "FileDialog.h"
#include "shell/FilePreviewImageDialog.h"
#include "shell/FilePreviewOpenDialog.h"
#include "ImageFiles.h"
#include "LwRender/LwRender.h"
#include "korven/ModelerApp.h"
#include "shell/PreviewButton.h"
#include "Registry.h"
#include "LwRender/perspective/RenderScrollDoc.h"
#include "LwRender/perspective/RenderScrollView.h"
#include "ResourceIds.h"

#include <filesystem>
#include <fstream>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Load plants "Last ext" under this key and LastExt reads it back, so both must use the same one.
constexpr const char* kLoadImageKey = "Tools\\Command-7589";

// A picture whose every pixel differs: blue x * 40, green y * 60, red 200 - x * 10.
CImageBitmap Gradient(int width, int height)
{
    // Rows of a DIB are padded to four bytes: 5 pixels take 15 bytes in a row of 16. Filling with
    // zeros gives the padding a fixed value, so whole buffers can be compared.
    std::vector<BYTE> bits(DibStride(width) * height, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            BYTE* pixel = bits.data() + y * DibStride(width) + x * 3;
            // The casts wrap at 256: x = 7 gives 280, stored as 24, so colours repeat across a
            // sheet-sized picture. The 5 x 3 picture used for comparing pixels stays in range,
            // with blue up to 160, green up to 120 and red down to 160.
            pixel[0] = BYTE(x * 40);
            pixel[1] = BYTE(y * 60);
            pixel[2] = BYTE(200 - x * 10);
        }
    CImageBitmap picture;
    picture.SetDib(width, height, std::move(bits));
    return picture;
}

class LoadImageTest : public CommandFixture {
protected:
    void SetUp() override
    {
        CommandFixture::SetUp();
        std::filesystem::create_directories(Files());
    }

    void TearDown() override
    {
        // Picture documents belong to the application's template and would stay open into the next
        // test, where checks for an empty list would fail. The loop runs over a copied list, so
        // closing a document does not disturb it.
        for (CRenderScrollDoc* document : PictureDocuments()) document->OnCloseDocument();
        CommandFixture::TearDown();
    }

    // Lists the open documents of the picture template in the template's order; the tests take the
    // last one as the newest. GetNextDoc moves the position on and leaves it null after the last
    // document.
    static std::vector<CRenderScrollDoc*> PictureDocuments()
    {
        std::vector<CRenderScrollDoc*> documents;
        CDocTemplate* pictures = GetModelerApp()->m_pTemplateImage;
        for (POSITION position = pictures->GetFirstDocPosition(); position;)
            documents.push_back(dynamic_cast<CRenderScrollDoc*>(pictures->GetNextDoc(position)));
        return documents;
    }

    // Gives the document's first view, or null when it has no view or one of another class.
    static CRenderScrollView* ViewOf(CRenderScrollDoc* document)
    {
        POSITION position = document->GetFirstViewPosition();
        return position ? dynamic_cast<CRenderScrollView*>(document->GetNextView(position)) : nullptr;
    }

    // Runs 30089 with "Last ext" set, noting the filter the dialog opens on; a null path cancels it.
    void Load(const char* lastExt, const char* path)
    {
        // Has to be written before Execute, because the dialog chooses its filter from it when it
        // opens.
        CRegistry().WriteString(kLoadImageKey, "Last ext", lastExt);
        m_messages.Clear();
        CDialogResponder responder;
        responder.Then(IDD_FILE_OPEN, [&](CDialogDriver& d) {
            m_filterShown = d.Text(IDC_FILE_TYPE);
            m_promptInDialog = g_pActiveToolbarManager->GetPromptId();
            // Filter and prompt are noted before this, so they are valid for a cancelled dialog
            // too, while m_previewShown keeps its earlier value.
            if (!path) return d.Click(IDCANCEL);
            EXPECT_NE(dynamic_cast<CFilePreviewImageDialog*>(&d.Dialog()), nullptr);
            static_cast<CFileDialog&>(d.Dialog()).SelectFile(path);
            // The selection has to be handled before the preview is read, and the preview has to
            // be read before IDOK ends the dialog.
            d.Pump();
            m_previewShown = PreviewBits(d);
            d.Type(IDC_FILE_NAME, path);
            d.Click(IDOK);
        });
        EXPECT_EQ(CCommandManager::Execute(30089), 1);
        EXPECT_EQ(responder.Pending(), 0);
        EXPECT_EQ(CCommandManager::GetCurrentId(), 0u) << "ended itself";
    }

    static CString LastExt()
    {
        CString lastExt;
        CRegistry().ReadString(kLoadImageKey, "Last ext", &lastExt);
        return lastExt;
    }

    // The pixels of the picture the dialog's preview holds; empty without one.
    static std::vector<BYTE> PreviewBits(CDialogDriver& d)
    {
        // A cast of null gives null, so a missing control, one of another class and a button
        // without a bitmap all end in the empty result.
        const auto* preview = dynamic_cast<CPreviewButton*>(d.Dialog().GetDlgItem(IDC_PREVIEW_PICTURE));
        if (!preview || !preview->GetBitmap()) return {};
        BITMAP info{};
        preview->GetBitmap()->GetBitmap(&info);
        // Counts four bytes a pixel, so a 96 x 96 preview gives 36864 bytes.
        std::vector<BYTE> bits(std::size_t(info.bmWidth) * std::size_t(info.bmHeight) * 4);
        preview->GetBitmap()->GetBitmapBits(DWORD(bits.size()), bits.data());
        return bits;
    }

    CString m_filterShown;
    UINT m_promptInDialog = 0;
    std::vector<BYTE> m_previewShown;
};

TEST_F(LoadImageTest, APictureFileOpensAsAPictureWindowWithItsPixels)
{
    const CImageBitmap written = Gradient(5, 3);
    // One picture is saved through three member functions, so the same pixels are expected back
    // from each format.
    const struct {
        const char* name;
        BOOL (CImageBitmap::*save)(const char*) const;
    } cases[] = {
        {"a.bmp", &CImageBitmap::SaveBmp},
        {"b.png", &CImageBitmap::SavePng},
        {"c.tif", &CImageBitmap::SaveTiff},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = PathOf(c.name);
        ASSERT_TRUE((written.*c.save)(path.c_str()));
        // Pictures of earlier cases stay open until TearDown, so the count starts at 0, 1 and 2;
        // only the growth by one matters.
        const std::size_t before = PictureDocuments().size();
        // Plants "bmp" for each case, so the "png" and "tif" read back at the end must have been
        // stored by the load itself.
        Load("bmp", path.c_str());
        EXPECT_EQ(m_promptInDialog, 20844u);
        // The bitmap for "no preview" serves as the reference. The sizes are equal, so the
        // inequality below is about the content: the dialog must show something other than this
        // placeholder.
        CBitmap none;
        ASSERT_TRUE(none.LoadBitmap(IDB_NO_PREVIEW));
        std::vector<BYTE> noneBits(96 * 96 * 4);
        none.GetBitmapBits(DWORD(noneBits.size()), noneBits.data());
        EXPECT_EQ(m_previewShown.size(), noneBits.size()) << "a 96 × 96 preview of the picked file";
        EXPECT_NE(m_previewShown, noneBits);
        EXPECT_TRUE(m_messages.Texts().empty());
        const std::vector<CRenderScrollDoc*> documents = PictureDocuments();
        ASSERT_EQ(documents.size(), before + 1);
        CRenderScrollDoc* document = documents.back();
        EXPECT_EQ(document->GetTitle(), CString(c.name));
        EXPECT_EQ(m_document->GetRenderDoc(), nullptr) << "not the 3D document's colour perspective";
        CRenderScrollView* view = ViewOf(document);
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(view->IsImageReady());
        const CImageBitmap& shown = view->GetPicture();
        ASSERT_EQ(shown.GetWidth(), 5);
        ASSERT_EQ(shown.GetHeight(), 3);
        EXPECT_EQ(shown.DibBits(), written.DibBits()) << "the file's pixels, rows in their order";
        EXPECT_EQ(view->GetZoom(), 1.0);
        EXPECT_EQ(view->GetTotalSize(), CSize(5, 3)) << "scrolled over the picture's size";
        EXPECT_EQ(view->m_bDpi300, 0);
        EXPECT_EQ(view->GetLwRender()->GetDispMode(), 128) << "the style of the highest render quality";
        // extension() keeps the dot, so substr(1) turns ".png" into "png".
        EXPECT_EQ(LastExt(), CString(std::filesystem::path(c.name).extension().string().substr(1)));
    }
}

TEST_F(LoadImageTest, TheDialogStartsOnTheKindOfTheLastPicture)
{
    // "gif" and the empty text match none of the offered kinds and fall back to BMP.
    const struct {
        const char* lastExt;
        const char* filter;   // the start of the filter shown
    } cases[] = {
        {"bmp", "BMP"}, {"png", "PNG"}, {"jpg", "JPEG"}, {"tif", "TIFF"}, {"gif", "BMP"}, {"", "BMP"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lastExt);
        Load(c.lastExt, nullptr);
        EXPECT_EQ(m_filterShown.Left(int(std::strlen(c.filter))), CString(c.filter)) << m_filterShown.c_str();
        EXPECT_TRUE(PictureDocuments().empty()) << "Cancel opens nothing";
        // Cancel leaves the planted value as it was, even "gif", for which the dialog showed BMP.
        EXPECT_EQ(LastExt(), CString(c.lastExt));
    }
}

TEST_F(LoadImageTest, SheetSizedPicturesSetTheStandardSizeFlag)
{
    // Either orientation sets the flag, but both sides must match: 2480 x 3000 shares one side
    // with the first case and still gives 0.
    const struct {
        int width, height;
        int standard;
    } cases[] = {{2480, 3508, 1}, {3508, 2480, 1}, {2480, 3000, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        const std::string path = PathOf("sheet.png");
        ASSERT_TRUE(Gradient(c.width, c.height).SavePng(path.c_str()));
        Load("png", path.c_str());
        ASSERT_FALSE(PictureDocuments().empty());
        CRenderScrollView* view = ViewOf(PictureDocuments().back());
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->m_bDpi300, c.standard);
        // The same file name is written anew for each case. The width differs from the case
        // before, so this shows that the new file was loaded.
        EXPECT_EQ(view->GetPicture().GetWidth(), c.width);
    }
}

TEST_F(LoadImageTest, AFileThatDoesNotOpenOrReadIsToldAndOpensNothing)
{
    // This file opens but holds no picture, so it reaches the read error; the socket below already
    // fails at opening.
    const std::string unreadable = PathOf("broken.png");
    std::ofstream(unreadable) << "not a picture";
    // A socket exists but cannot be opened for reading, even by the superuser.
    const std::string unopenable = PathOf("socket.bmp");
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path is a fixed array, so the length is checked before strcpy; the strict comparison
    // leaves room for the closing zero.
    ASSERT_LT(unopenable.size(), sizeof(address.sun_path));
    std::strcpy(address.sun_path, unopenable.c_str());
    // Binding is what creates the socket's entry at the path.
    ASSERT_EQ(::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);

    const struct {
        const std::string& path;
        const char* message;
    } cases[] = {
        {unreadable, "ﾌｧｲﾙの読み込みに失敗しました。\n"},
        {unopenable, "ﾌｧｲﾙｵｰﾌﾟﾝに失敗しました。\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // "jpg" is the ending of neither file, so an update made in spite of the failure would
        // show in LastExt.
        Load("jpg", c.path.c_str());
        // Exactly one message is expected: the text with its line break, then the path.
        EXPECT_EQ(m_messages.Texts(), std::vector<CString>{CString(c.message) + c.path});
        EXPECT_TRUE(PictureDocuments().empty());
        EXPECT_EQ(LastExt(), CString("jpg")) << "kept";
    }
    ::close(socket);
}

}  // namespace
