// The view's picture written by the image commands: the file each format gives as an independent reader
// sees it, the failures that leave the target alone, the clipboard, the options panel, and the command that
// writes BMP or PNG at the view's size or twice it.
#include "Clipboard.h"
#include "CommandFixture.h"
#include "DialogResponder.h"
#include "FrameWnd.h"
#include "panels/DlgSaveImageOptions.h"
#include "FileDialog.h"
#include "Lib/GLRender.h"
#include "Lib/GLViewport.h"
#include "LwRender/LwRender.h"
#include "IdentifiedPicture.h"
#include "ImageCodecs.h"
#include "ImageFiles.h"
#include "plugins/PlugInManager.h"
#include "Registry.h"
#include "LwRender/RenderMessages.h"
#include "ResourceIds.h"
#include "SaveImageCommand.h"
#include "shell/SystemSettings.h"
#include "shell/ToolbarManagerEx.h"
#include "ViewImageFiles.h"

#include <cstdio>
#include <filesystem>
#include <sys/stat.h>

namespace {

constexpr int kViewWidth = 640;
constexpr int kViewHeight = 480;
constexpr const char* kSaveImageKey = "Tools\\Command-7574";

// The file's picture through the decoder of its format.
DecodedImage Decode(const std::string& path, const std::string& format)
{
    const std::vector<BYTE> bytes = ReadFileBytes(path);
    DecodedImage image;
    if (format == "BMP3") DecodeBmpImage(bytes.data(), bytes.size(), image);
    if (format == "TIFF") DecodeTiffImage(bytes.data(), bytes.size(), image);
    if (format == "JPEG") DecodeJpegImage(bytes.data(), bytes.size(), image);
    if (format == "PNG") DecodePngImage(bytes.data(), bytes.size(), image);
    return image;
}

// The shaded stone fills the middle: a grey pixel there, unlike the corner's background.
void ExpectStoneInTheMiddle(const DecodedImage& image)
{
    ASSERT_GT(image.width, 4);
    const auto at = [&](int x, int y) { return image.pixels.data() + image.RowBytes() * y + x * image.channels; };
    const BYTE* middle = at(image.width / 2, image.height / 2);
    EXPECT_GT(middle[0], 60);
    EXPECT_NEAR(middle[0], middle[1], 3);
    EXPECT_NEAR(middle[1], middle[2], 3);
    const BYTE* corner = at(2, 2);
    EXPECT_GT(std::abs(corner[0] - middle[0]) + std::abs(corner[2] - middle[2]), 20) << "the corner is background";
}

class ImageCommandTest : public CommandFixture {
protected:
    void SetUp() override
    {
        CommandFixture::SetUp();
        ASSERT_GT(AddStone(0), 0);
        // The document window sized so that its view is 640 × 480.
        CFrameWnd* frame = m_view->GetParentFrame();
        frame->ShowWindow(SW_RESTORE);
        CRect outside;
        frame->GetWindowRect(&outside);
        CRect client;
        m_view->GetClientRect(&client);
        frame->MoveWindow(0, 0, outside.Width() + kViewWidth - client.Width(),
                          outside.Height() + kViewHeight - client.Height());
        m_view->SetViewMode(4);
        m_view->FitToModel();
        int width = 0;
        int height = 0;
        m_view->GetViewport()->GetSize(width, height);
        ASSERT_EQ(width, kViewWidth);
        ASSERT_EQ(height, kViewHeight);
        m_glSetting = GetGLSettingValue(0);
        m_options = CModelerView::CaptureOptions();
    }

    void TearDown() override
    {
        SetGLSettingValue(0, m_glSetting);
        CModelerView::CaptureOptions() = m_options;
        m_view->SetViewMode(4);
        CommandFixture::TearDown();
    }

    static UINT Prompt() { return g_pActiveToolbarManager->GetPromptId(); }

    // Answers the save dialog with the name typed in the test's folder; an empty name cancels it.
    void AnswerSave(CDialogResponder& responder, const char* typed)
    {
        responder.Then(IDD_FILE_SAVE, [this, typed](CDialogDriver& d) {
            m_filterShown = d.Text(IDC_FILE_TYPE);
            m_captionShown = d.Caption();
            m_promptInSave = Prompt();
            if (!*typed) return d.Click(IDCANCEL);
            d.Type(IDC_FILE_NAME, PathOf(typed).c_str());
            d.Click(IDOK);
        });
    }

    int m_glSetting = 0;
    ImageCaptureOptions m_options;
    CString m_filterShown;
    CString m_captionShown;
    UINT m_promptInSave = 0;
};

TEST_F(ImageCommandTest, EachOutputCommandWritesTheViewInItsFormat)
{
    const struct {
        UINT id;
        const char* name;
        const char* format;
        int quality;   // 0: not looked at
        const char* title;
    } cases[] = {{30058, "view.bmp", "BMP3", 0, "BMP ファイルの出力"},
                 {30059, "view.tif", "TIFF", 0, "TIFF ファイルの出力"},
                 {30060, "view.jpg", "JPEG", 95, "JPEG ファイルの出力"},
                 {30066, "view.png", "PNG", 0, "PNG ファイルの出力"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        g_cSystemSettings.m_strImageFolder = (m_root / "temp").string() + "/";
        CDialogResponder responder;
        AnswerSave(responder, c.name);
        EXPECT_EQ(CCommandManager::Execute(c.id), 1);
        EXPECT_EQ(responder.Pending(), 0);
        EXPECT_EQ(m_promptInSave, 20844u);
        EXPECT_EQ(m_captionShown, CString(c.title));
        EXPECT_EQ(CCommandManager::GetCurrentId(), 0u) << "ended itself";
        EXPECT_TRUE(std::filesystem::equivalent(g_cSystemSettings.m_strImageFolder.c_str(), Files()))
            << "the image folder is where the dialog ended";
        const Identified identified = Identify(PathOf(c.name));
        EXPECT_EQ(identified.format, c.format);
        EXPECT_EQ(identified.width, kViewWidth);
        EXPECT_EQ(identified.height, kViewHeight);
        if (c.quality) {
            EXPECT_EQ(identified.quality, c.quality);
        }
        ExpectStoneInTheMiddle(Decode(PathOf(c.name), c.format));
    }
}

// A target that cannot be replaced (here a pipe, not a file) gets the format's message and stays as it was;
// a cancelled dialog writes nothing.
TEST_F(ImageCommandTest, AFailedWriteIsToldAndLeavesTheTargetAlone)
{
    const struct {
        UINT id;
        const char* name;
        const char* message;   // null: cancelled
    } cases[] = {
        {30058, "blocked.bmp", "BMPファイルへの書き出しが失敗しました。ディスク容量をチェックしてください"},
        {30059, "blocked.tif", "TIFFファイルへの書き出しが失敗しました。ディスク容量をチェックしてください"},
        {30060, "blocked.jpg", "JPEGファイルへの書き出しが失敗しました。ディスク容量をチェックしてください"},
        {30066, "blocked.png", "PNGファイルへの書き出しが失敗しました。ディスク容量をチェックしてください"},
        {30066, "", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        std::filesystem::remove_all(Files());
        std::filesystem::create_directories(Files());
        if (*c.name) {
            ASSERT_EQ(mkfifo(PathOf(c.name).c_str(), 0644), 0);
        }
        m_messages.Clear();
        m_messages.QueueAnswer(IDYES);   // replace the existing name
        CDialogResponder responder;
        AnswerSave(responder, c.name);
        EXPECT_EQ(CCommandManager::Execute(c.id), 1);
        EXPECT_EQ(responder.Pending(), 0);
        const std::vector<CString> texts = m_messages.Texts();
        if (c.message) {
            ASSERT_FALSE(texts.empty());
            EXPECT_EQ(texts.back(), CString(c.message));
            EXPECT_TRUE(std::filesystem::is_fifo(PathOf(c.name)));
        } else {
            EXPECT_TRUE(texts.empty());
        }
        const auto entries = std::distance(std::filesystem::directory_iterator(Files()), {});
        EXPECT_EQ(entries, *c.name ? 1 : 0) << "no other file left behind";
        EXPECT_EQ(CCommandManager::GetCurrentId(), 0u);
    }
}

// In an image display mode the picture the view shows is what the commands write.
TEST_F(ImageCommandTest, AnImageModeWritesThePictureShown)
{
    const std::shared_ptr<const PackedImage> shown = m_view->CaptureImage(TRUE);
    m_view->SetViewMode(16);
    const CImageBitmap expected = BitmapOfPicture(shown.get());
    const struct {
        UINT id;
        const char* name;
    } cases[] = {{30066, "shown.png"}, {30068, "kept.png"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        CDialogResponder responder;
        AnswerSave(responder, c.name);
        if (c.id == 30068) responder.Then(IDD_SAVE_IMAGE_OPTIONS, [](CDialogDriver& d) { d.Click(IDOK); });
        CModelerView::CaptureOptions().twiceSize = 0;
        EXPECT_EQ(CCommandManager::Execute(c.id), 1);
        EXPECT_EQ(responder.Pending(), 0);
        CImageBitmap written;
        ASSERT_TRUE(written.LoadPng(PathOf(c.name).c_str()));
        EXPECT_EQ(written.GetWidth(), expected.GetWidth());
        EXPECT_EQ(written.GetHeight(), expected.GetHeight());
        EXPECT_TRUE(written.DibBits() == expected.DibBits()) << "the kept picture, pixel for pixel";
    }
}

TEST_F(ImageCommandTest, CopyPutsTheViewsPictureOnTheClipboard)
{
    const std::vector<BYTE> white(3 * 4 * 4, 255);
    ASSERT_TRUE(AfxSetClipboardImage(white.data(), 4, 4));
    EXPECT_EQ(CCommandManager::Execute(30067), 1);
    EXPECT_EQ(CCommandManager::GetCurrentId(), 0u);
    DecodedImage copied;
    ASSERT_TRUE(AfxGetClipboardImage(copied.pixels, copied.width, copied.height));
    EXPECT_EQ(copied.width, kViewWidth);
    EXPECT_EQ(copied.height, kViewHeight);
    ExpectStoneInTheMiddle(copied);
}

// The movie asks first: No ends without a dialog; Yes runs the save dialog and renders the movie.
TEST_F(ImageCommandTest, TheMovieAsksBeforeItRenders)
{
    const struct {
        int answer;
        const char* typed;   // null: no dialog; "": cancelled
        bool written;
    } cases[] = {{IDNO, nullptr, false}, {IDYES, "", false}, {IDYES, "turn.mov", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        std::filesystem::remove_all(Files());
        std::filesystem::create_directories(Files());
        m_messages.Clear();
        m_messages.QueueAnswer(c.answer);
        CDialogResponder responder;
        if (c.typed) AnswerSave(responder, c.typed);
        EXPECT_EQ(CCommandManager::Execute(30061), 1);
        EXPECT_EQ(responder.Pending(), 0);
        ASSERT_FALSE(m_messages.Messages().empty());
        const RecordedMessage& question = m_messages.Messages().front();
        EXPECT_EQ(question.text, CString("このコマンドを実行すると数時間かかる場合があります。\n実行しますか？"));
        EXPECT_EQ(question.type & (MB_YESNO | MB_DEFBUTTON2), UINT(MB_YESNO | MB_DEFBUTTON2)) << "No the default";
        EXPECT_EQ(responder.Runs().size(), c.typed ? 1u : 0u);
        const auto entries = std::distance(std::filesystem::directory_iterator(Files()), {});
        EXPECT_EQ(entries, c.written ? 1 : 0);
        if (c.written) {
            EXPECT_GT(std::filesystem::file_size(PathOf(c.typed)), 1000u);
        }
        EXPECT_EQ(CCommandManager::GetCurrentId(), 0u);
    }
}

// The save image command: its dialog opens on the filter of the last extension, the typed extension decides
// the format, the panel's size choice gives the view's size or twice it unless GL setting 0 is set, and a
// cancel anywhere writes nothing and keeps the settings.
TEST_F(ImageCommandTest, SaveImageWritesBmpOrPngAtTheChosenSize)
{
    enum Panel { kNoPanel, kOk, kCancel };
    const struct {
        const char* what;
        const char* lastExt;
        const char* filterShown;   // the start of the filter the dialog opens on
        const char* typed;         // "" cancels the dialog
        int chosenSize;            // the size radio the panel is left on (4405 + chosenSize)
        int glSetting0;
        Panel panel;
        const char* format;        // what is written; null: nothing
        int scale;
        const char* lastExtAfter;
    } cases[] = {
        {"last PNG in capitals", "PNG", "PNG", "a.png", 0, 0, kOk, "PNG", 1, "png"},
        {"last bmp", "bmp", "BMP", "b.bmp", 0, 0, kOk, "BMP3", 1, "bmp"},
        {"a png name under the BMP filter", "jpg", "BMP", "c.png", 0, 0, kOk, "PNG", 1, "png"},
        {"a bmp name under the PNG filter", "png", "PNG", "d.bmp", 0, 0, kOk, "BMP3", 1, "bmp"},
        {"twice the size", "png", "PNG", "e.png", 1, 0, kOk, "PNG", 2, "png"},
        {"twice refused by GL setting 0", "png", "PNG", "f.png", 1, 1, kOk, "PNG", 1, "png"},
        {"panel cancelled", "png", "PNG", "g.png", 1, 0, kCancel, nullptr, 0, "png"},
        {"dialog cancelled", "bmp", "BMP", "", 0, 0, kNoPanel, nullptr, 0, "bmp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CRegistry().WriteString(kSaveImageKey, "Last ext", c.lastExt);
        SetGLSettingValue(0, c.glSetting0);
        CModelerView::CaptureOptions().twiceSize = 1;
        CDialogResponder responder;
        AnswerSave(responder, c.typed);
        UINT promptInPanel = 0;
        bool twiceEnabled = false;
        int sizeShown = -1;
        if (c.panel != kNoPanel) {
            responder.Then(IDD_SAVE_IMAGE_OPTIONS, [&](CDialogDriver& d) {
                promptInPanel = Prompt();
                twiceEnabled = d.IsEnabled(4406);
                sizeShown = d.Check(4406) ? 1 : 0;
                d.Click(4405 + c.chosenSize);
                d.Click(c.panel == kOk ? IDOK : IDCANCEL);
            });
        }
        EXPECT_EQ(CCommandManager::Execute(30068), 1);
        EXPECT_EQ(responder.Pending(), 0);
        EXPECT_EQ(CCommandManager::GetCurrentId(), 0u) << "ended itself";
        EXPECT_EQ(m_filterShown.Left(3), CString(c.filterShown));
        EXPECT_EQ(m_promptInSave, 20844u);
        if (c.panel != kNoPanel) {
            EXPECT_EQ(promptInPanel, 20843u);
            EXPECT_EQ(twiceEnabled, c.glSetting0 == 0);
            EXPECT_EQ(sizeShown, c.glSetting0 == 0 ? 1 : 0) << "the stored choice, or one capture";
        }
        CString lastExt;
        CRegistry().ReadString(kSaveImageKey, "Last ext", &lastExt);
        EXPECT_EQ(lastExt, CString(c.lastExtAfter));
        const std::string path = *c.typed ? PathOf(c.typed) : std::string();
        if (!c.format) {
            EXPECT_FALSE(!path.empty() && std::filesystem::exists(path));
            continue;
        }
        const Identified identified = Identify(path);
        EXPECT_EQ(identified.format, c.format);
        EXPECT_EQ(identified.width, kViewWidth * c.scale);
        EXPECT_EQ(identified.height, kViewHeight * c.scale);
        ExpectStoneInTheMiddle(Decode(path, c.format));
    }
}

// The panel is 191 pixels high with "Zoom" off, showing only the first capture style, and 257 with it on.
TEST_F(ImageCommandTest, TheOptionsPanelUnfoldsWithZoom)
{
    const struct {
        int zoomAtStart;
        int heightAtStart;
        int heightAfterClick;
    } cases[] = {{0, 191, 257}, {1, 257, 191}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zoomAtStart);
        CDlgSaveImageOptions panel;
        panel.m_bZoom = c.zoomAtStart;
        CDialogResponder responder;
        std::vector<int> heights;
        std::vector<bool> lowerShown;
        responder.Then(IDD_SAVE_IMAGE_OPTIONS, [&](CDialogDriver& d) {
            for (int step = 0; step < 2; ++step) {
                CRect window;
                d.Dialog().GetWindowRect(&window);
                heights.push_back(window.Height());
                lowerShown.push_back(d.IsVisible(4402) && d.IsVisible(4404) && d.IsVisible(4302));
                EXPECT_TRUE(d.IsVisible(4401));
                if (step == 0) d.Click(4303);
            }
            d.Click(IDOK);
        });
        ASSERT_EQ(panel.DoModal(), IDOK);
        EXPECT_EQ(heights, (std::vector<int>{c.heightAtStart, c.heightAfterClick}));
        EXPECT_EQ(lowerShown, (std::vector<bool>{c.zoomAtStart == 1, c.zoomAtStart == 0}));
        EXPECT_EQ(panel.m_bZoom, 1 - c.zoomAtStart);
    }
}

// A picture drawn at twice the size is cut into quarters and joined again: an odd width or height loses its
// middle column or row, so that the quarters match.
TEST(JoinQuarters, DropsTheMiddleColumnAndRowOfOddSizes)
{
    const struct {
        int width, height;
        bool joined;
        int joinedWidth, joinedHeight;
    } cases[] = {{801, 601, true, 800, 600}, {800, 600, true, 800, 600}, {3, 2, true, 2, 2}, {1, 5, false, 1, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        // Each pixel tells where it was: blue and green the column, red the row.
        std::vector<BYTE> dib(DibStride(c.width) * c.height);
        const auto pixel = [](std::vector<BYTE>& bits, int stride, int rows, int x, int y) {
            return bits.data() + std::size_t(rows - 1 - y) * stride + x * 3;
        };
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) {
                BYTE* p = pixel(dib, int(DibStride(c.width)), c.height, x, y);
                p[0] = BYTE(x % 256);
                p[1] = BYTE(x / 256);
                p[2] = BYTE(y % 256);
            }
        CImageBitmap capture;
        ASSERT_TRUE(capture.SetDib(c.width, c.height, dib));
        EXPECT_EQ(bool(JoinQuarters(capture)), c.joined);
        ASSERT_EQ(capture.GetWidth(), c.joinedWidth);
        ASSERT_EQ(capture.GetHeight(), c.joinedHeight);
        std::vector<BYTE> joined = capture.DibBits();
        const int halfWidth = c.joinedWidth / 2;
        const int halfHeight = c.joinedHeight / 2;
        for (int y = 0; y < c.joinedHeight; y += 7)
            for (int x = 0; x < c.joinedWidth; x += 5) {
                const int fromX = c.joined && x >= halfWidth ? x + c.width % 2 : x;
                const int fromY = c.joined && y >= halfHeight ? y + c.height % 2 : y;
                const BYTE* p = pixel(joined, int(DibStride(c.joinedWidth)), c.joinedHeight, x, y);
                ASSERT_EQ(p[0] + 256 * p[1], fromX) << x << "," << y;
                ASSERT_EQ(p[2], fromY % 256) << x << "," << y;
            }
    }
}

}  // namespace

namespace {

// A shown render picture: the render-size library's dialog decides; the view's size writes the picture shown,
// another size renders the view anew at that size into the file alone, Cancel writes nothing.
TEST_F(ImageCommandTest, TheRenderSizeDialogDecidesTheSizeOfARenderedPicture)
{
    g_pPlugInManager->LoadAll(KIRAVEL_PLUGIN_DIR);
    ASSERT_TRUE(g_pPlugInManager->GetRender()->HasDecideDialog());
    // The stone rendered into the view, as the render command has it done.
    m_view->SetViewMode(16);
    m_view->SendMessage(g_nRenderDoExecute, 0, 0);
    const std::shared_ptr<const PackedImage> shown = m_view->CaptureImage(FALSE);
    const CImageBitmap expected = BitmapOfPicture(shown.get());
    ASSERT_EQ(expected.GetWidth(), kViewWidth);
    constexpr UINT kRenderSizeDialog = 7901;
    const struct {
        const char* name;
        const char* width;   // typed, null: the view's size as preset
        const char* height;
        int button;
        int expectedWidth;   // 0: nothing written
        int expectedHeight;
    } cases[] = {
        {"view.bmp", nullptr, nullptr, IDOK, expected.GetWidth(), expected.GetHeight()},
        {"cancelled.bmp", nullptr, nullptr, IDCANCEL, 0, 0},
        {"small.bmp", "64", "48", IDOK, 64, 48},
        // The render at another size went into its file alone: the view still shows its picture.
        {"view-again.bmp", nullptr, nullptr, IDOK, expected.GetWidth(), expected.GetHeight()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CDialogResponder responder;
        AnswerSave(responder, c.name);
        responder.Then(kRenderSizeDialog, [&c](CDialogDriver& d) {
            if (c.width) {
                d.Click(1003);   // the view's aspect no longer kept
                d.Type(1001, c.width);
                d.Type(1002, c.height);
            }
            d.Click(c.button);
        });
        CCommandManager::Execute(30058);
        EXPECT_EQ(responder.Pending(), 0);
        CImageBitmap written;
        EXPECT_EQ(written.LoadBmp(PathOf(c.name).c_str()) != FALSE, c.expectedWidth > 0);
        EXPECT_EQ(written.GetWidth(), c.expectedWidth);
        EXPECT_EQ(written.GetHeight(), c.expectedHeight);
        if (!c.width && c.button == IDOK) EXPECT_TRUE(written.DibBits() == expected.DibBits()) << "the picture shown";
    }
}

}  // namespace

namespace {

// The render-size list shows the entry of the size typed, or none when no entry has that size.
TEST_F(ImageCommandTest, TheRenderSizeListShowsTheEntryOfTheTypedSize)
{
    g_pPlugInManager->LoadAll(KIRAVEL_PLUGIN_DIR);
    m_view->SetViewMode(16);
    m_view->SendMessage(g_nRenderDoExecute, 0, 0);
    const std::string viewEntry = "ビューのサイズ (640 x 480)";
    std::vector<std::pair<std::string, std::string>> shown;   // what was typed or chosen, the entry shown
    CDialogResponder responder;
    AnswerSave(responder, "unused.bmp");
    responder.Then(7901, [&shown](CDialogDriver& d) {
        const auto note = [&](const char* step) { shown.emplace_back(step, d.Text(1004).c_str()); };
        note("opened");
        d.Choose(1004, 1);
        note("A5 chosen");
        d.Type(1001, "700");
        note("width 700");
        d.Type(1001, "1748");
        note("width 1748");
        d.Click(1003);   // the view's aspect kept again
        d.Type(1001, "640");
        note("width 640 in the view's aspect");
        d.Click(IDCANCEL);
    });
    CCommandManager::Execute(30058);
    EXPECT_EQ(responder.Pending(), 0);
    EXPECT_EQ(shown, (std::vector<std::pair<std::string, std::string>> {{"opened", viewEntry},
                                                                          {"A5 chosen", "A5 (300dpi)"},
                                                                          {"width 700", ""},
                                                                          {"width 1748", "A5 (300dpi)"},
                                                                          {"width 640 in the view's aspect", viewEntry}}));
}

}  // namespace

namespace {

// A view showing a render: BMP, TIFF and JPEG take the document's last render file as it stands, unless the
// render style keeps its picture elsewhere (80, 112) or no render filled the file; then the render-size
// dialog is asked as for any render. A conversion that fails is told in the format's words.
TEST_F(ImageCommandTest, ARenderedViewWritesTheLastRenderFile)
{
    g_pPlugInManager->LoadAll(KIRAVEL_PLUGIN_DIR);
    CLwRender* bridge = m_view->GetLwRender();
    ASSERT_NE(bridge, nullptr);
    const CString renderFile = m_document->GetPictureFile();
    ASSERT_FALSE(renderFile.IsEmpty());
    // The last render: 50 × 40, unlike the view's 640 × 480, one colour a column.
    std::vector<BYTE> dib(DibStride(50) * 40);
    for (std::size_t i = 0; i < dib.size(); ++i) dib[i] = BYTE(i % DibStride(50) * 5);
    CImageBitmap render;
    ASSERT_TRUE(render.SetDib(50, 40, dib));
    ASSERT_TRUE(render.SaveBmp(renderFile.c_str()));
    const std::vector<BYTE> renderBytes = ReadFileBytes(renderFile.c_str());
    m_view->SetViewMode(16);
    constexpr UINT kRenderSizeDialog = 7901;
    const struct {
        const char* what;
        UINT id;
        int style;
        const char* renderContent;   // null: the render above; "": emptied as the document made it
        const char* name;
        bool fifo;                   // the target is a pipe that cannot be replaced
        const char* format;          // what is written; null: the render-size dialog asked, then cancelled
        const char* message;         // null: none
    } cases[] = {
        {"BMP copies the file", 30058, 16, nullptr, "copy.bmp", false, "BMP3", nullptr},
        {"JPEG converts it", 30060, 16, nullptr, "convert.jpg", false, "JPEG", nullptr},
        {"TIFF converts it", 30059, 16, nullptr, "convert.tif", false, "TIFF", nullptr},
        {"style 96 also keeps it", 30060, 96, nullptr, "photo.jpg", false, "JPEG", nullptr},
        {"style 80 asks and renders", 30058, 80, nullptr, "style80.bmp", false, nullptr, nullptr},
        {"style 112 asks and renders", 30060, 112, nullptr, "style112.jpg", false, nullptr, nullptr},
        {"no render in the file", 30058, 16, "", "none.bmp", false, nullptr, nullptr},
        {"JPEG into a pipe", 30060, 16, nullptr, "blocked.jpg", true, nullptr,
         "JPEGファイルへの書き出しが失敗しました。ディスク容量をチェックしてください"},
        {"TIFF of a damaged file", 30059, 16, "not a bitmap", "damaged.tif", false, nullptr,
         "TIFFファイルへの書き出しが失敗しました。ディスク容量をチェックしてください"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.renderContent) {
            std::FILE* file = std::fopen(renderFile.c_str(), "wb");
            ASSERT_NE(file, nullptr);
            std::fputs(c.renderContent, file);
            std::fclose(file);
        } else {
            ASSERT_TRUE(render.SaveBmp(renderFile.c_str()));
        }
        if (c.fifo) {
            ASSERT_EQ(mkfifo(PathOf(c.name).c_str(), 0644), 0);
        }
        bridge->SetDispMode(c.style);
        m_messages.Clear();
        if (c.fifo) m_messages.QueueAnswer(IDYES);   // replace the existing name
        CDialogResponder responder;
        AnswerSave(responder, c.name);
        const bool asks = !c.format && !c.message;
        if (asks) responder.Then(kRenderSizeDialog, [](CDialogDriver& d) { d.Click(IDCANCEL); });
        EXPECT_EQ(CCommandManager::Execute(c.id), 1);
        EXPECT_EQ(responder.Pending(), 0) << "the dialogs expected were shown";
        EXPECT_EQ(responder.Runs().size(), asks ? 2u : 1u);
        EXPECT_EQ(CCommandManager::GetCurrentId(), 0u);
        const std::vector<CString> texts = m_messages.Texts();
        if (c.message) {
            ASSERT_FALSE(texts.empty());
            EXPECT_EQ(texts.back(), CString(c.message));
        } else {
            EXPECT_TRUE(texts.empty());
        }
        if (!c.format) {
            EXPECT_TRUE(!std::filesystem::exists(PathOf(c.name)) || std::filesystem::is_fifo(PathOf(c.name)));
            continue;
        }
        const Identified identified = Identify(PathOf(c.name));
        EXPECT_EQ(identified.format, c.format);
        EXPECT_EQ(identified.width, 50);
        EXPECT_EQ(identified.height, 40);
        if (c.id == 30058) {
            EXPECT_EQ(ReadFileBytes(PathOf(c.name)), renderBytes) << "the file's bytes as they were";
        }
        if (c.id == 30060) {
            EXPECT_EQ(identified.quality, kJpegQuality);
        }
        if (c.id != 30058) {
            const DecodedImage decoded = Decode(PathOf(c.name), c.format);
            EXPECT_EQ(decoded.width, 50);
            EXPECT_EQ(decoded.height, 40);
        }
    }
    bridge->SetDispMode(kRenderDispModeSaved);
}

}  // namespace
