// The save dialog of 3D documents: its live view shows the model and turns with a right drag, the picture it
// shows when the name is taken becomes the saved file's preview, the history box follows the settings and
// decides whether the history is written, and another open document's name is refused.
#include "DocumentFixture.h"

#include "DialogResponder.h"
#include "Lib/GLViewport.h"
#include "shell/FilePreviewDialog.h"
#include "shell/FilePreviewOpenDialog.h"
#include "shell/FilePreviews.h"
#include "shell/GLElementWnd.h"
#include "PreviewPictures.h"
#include "shell/SystemSettings.h"

#include <filesystem>

namespace {

Picture PictureOf(const PackedImage& image)
{
    return PictureOfRows(PackedImageWidth(image), PackedImageHeight(image), PackedImagePixels(image));
}

void RightDrag(CWnd* view, UINT keys, CPoint from, CPoint to)
{
    view->SendMessage(WM_RBUTTONDOWN, MK_RBUTTON | keys, MAKELPARAM(from.x, from.y));
    view->SendMessage(WM_MOUSEMOVE, MK_RBUTTON | keys, MAKELPARAM(to.x, to.y));
    view->SendMessage(WM_RBUTTONUP, keys, MAKELPARAM(to.x, to.y));
}

class FilePreviewSaveDialog : public DocumentFixture {};

}  // namespace

TEST_F(FilePreviewSaveDialog, TheViewShowsTheModelAndThePictureTakenWithTheNameIsStored)
{
    ASSERT_GT(AddStone(0), 0);
    const Picture drawn = PictureOf(m_document->RenderPreviewImage(96, 96));
    const std::string path = PathOf("turned.wjl");
    Picture opening;
    Picture turned;
    PackedImage dib;
    CDialogResponder responder;
    responder.Then(IDD_FILE_SAVE, [&](CDialogDriver& d) {
        EXPECT_NE(dynamic_cast<CFilePreviewDialog*>(&d.Dialog()), nullptr);
        opening = Shown(d);
        auto* view = dynamic_cast<CGLElementWnd*>(d.Dialog().GetDlgItem(IDC_PREVIEW_PICTURE));
        ASSERT_NE(view, nullptr);
        dib = view->RenderToDib();
        RightDrag(view, 0, CPoint(20, 48), CPoint(60, 30));
        d.Pump();
        turned = Shown(d);
        d.Type(IDC_FILE_NAME, path.c_str());
        d.Click(IDOK);
    });
    ASSERT_TRUE(m_document->DoSave(nullptr, TRUE));
    EXPECT_EQ(responder.Pending(), 0);
    EXPECT_EQ(opening, drawn) << "the model as the document's previews frame it";
    EXPECT_NE(std::count(opening.begin(), opening.end(), opening.front()), std::ptrdiff_t(opening.size()))
        << "the stone is seen";
    EXPECT_NE(turned, opening) << "the right drag turned the camera";
    // The packed picture: 58 bytes before the rows, a file size of the two headers and the rows.
    ASSERT_EQ(dib.size(), 58u + 27648u);
    EXPECT_EQ(dib[2] | dib[3] << 8 | dib[4] << 16, 27702);
    // What the view showed when the name was taken is the file's preview.
    const PackedImage stored = ReadDocumentPreview(path.c_str());
    ASSERT_EQ(PackedImageWidth(stored), 96);
    EXPECT_EQ(PictureOf(stored), turned);
    EXPECT_EQ(PictureOf(m_document->GetPreviewImage()), turned);
}

TEST_F(FilePreviewSaveDialog, TheHistoryBoxFollowsTheSettingsAndDecidesTheHistoryWritten)
{
    ASSERT_GT(AddStone(0), 0);
    ASSERT_GT(AddStone(1000), 0);
    struct Case {
        int saveHistory;
        bool tick;
        const char* name;
        int shownChecked;
    };
    const Case cases[] = {
        {1, false, "kept.wjl", 0},
        {1, true, "dropped.wjl", 0},
        {0, false, "off.wjl", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_cSystemSettings.m_bSaveHistory = c.saveHistory;
        int checked = -1;
        CDialogResponder responder;
        responder.Then(IDD_FILE_SAVE, [&](CDialogDriver& d) {
            auto* box = static_cast<CButton*>(d.Dialog().GetDlgItem(IDC_NO_HISTORY));
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(d.Text(IDC_NO_HISTORY), "履歴を保存しない");
            EXPECT_TRUE(box->IsWindowEnabled());
            checked = box->GetCheck();
            if (c.tick) d.Click(IDC_NO_HISTORY);
            d.Type(IDC_FILE_NAME, PathOf(c.name).c_str());
            d.Click(IDOK);
        });
        ASSERT_TRUE(m_document->DoSave(nullptr, TRUE));
        EXPECT_EQ(checked, c.shownChecked);
    }
    // The history makes the kept file's kernel part larger than the others, which hold the model alone.
    const auto size = [&](const char* name) { return std::filesystem::file_size(PathOf(name)); };
    EXPECT_GT(size("kept.wjl"), size("dropped.wjl"));
    EXPECT_GT(size("kept.wjl"), size("off.wjl"));
}

TEST_F(FilePreviewSaveDialog, AChangedTypeGivesTheNameThatTypesExtension)
{
    ASSERT_GT(AddStone(0), 0);
    struct Case {
        const char* typed;   // before the type is chosen
        int type;
        const char* shown;   // in the name box afterwards
        const char* saved;
    };
    const Case kCases[] = {
        {"plain", 0, "plain", "plain.wjl"},
        {"kernel.wjl", 1, "kernel", "kernel.d"},
        {"back.d", 0, "back", "back.wjl"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.typed);
        CDialogResponder responder;
        responder.Then(IDD_FILE_SAVE, [&](CDialogDriver& d) {
            d.Type(IDC_FILE_NAME, PathOf(c.typed).c_str());
            d.Choose(IDC_FILE_TYPE, c.type);
            EXPECT_EQ(d.Text(IDC_FILE_NAME), PathOf(c.shown));
            d.Click(IDOK);
        });
        ASSERT_TRUE(m_document->DoSave(nullptr, FALSE));
        EXPECT_EQ(responder.Pending(), 0);
        EXPECT_TRUE(std::filesystem::exists(PathOf(c.saved)));
    }
}

TEST_F(FilePreviewSaveDialog, AnotherOpenDocumentsNameIsRefusedAndTheDialogStays)
{
    const std::string other = PathOf("Other.wjl");
    ASSERT_TRUE(m_document->DoSave(other.c_str(), TRUE));
    std::filesystem::copy_file(other, PathOf("mine.wjl"));
    CDocument* mine = m_app->OpenDocumentFile(PathOf("mine.wjl").c_str());
    ASSERT_NE(mine, nullptr);
    ASSERT_NE(mine, m_document);
    auto* second = dynamic_cast<CModelerDoc*>(mine);
    ASSERT_NE(second, nullptr);

    const std::string otherInAnotherCase = PathOf("OTHER.WJL");
    int refusedShown = 0;
    CDialogResponder responder;
    responder.Then(IDD_FILE_SAVE, [&](CDialogDriver& d) {
        d.Type(IDC_FILE_NAME, otherInAnotherCase.c_str());
        d.Click(IDOK);
        refusedShown = d.Dialog().m_hWnd && d.Dialog().IsWindowVisible();
        d.Type(IDC_FILE_NAME, PathOf("mine.wjl").c_str());   // its own name
        d.Click(IDOK);
    });
    m_messages.Clear();
    ASSERT_TRUE(second->DoSave(nullptr, TRUE));
    EXPECT_EQ(responder.Pending(), 0);
    EXPECT_EQ(refusedShown, 1) << "the dialog stayed open";
    // The refusal, then the question before the own file is replaced.
    ASSERT_EQ(m_messages.Texts().size(), 2u);
    EXPECT_NE(m_messages.Texts().back().find("上書きしますか"), CString::npos);
    EXPECT_EQ(m_messages.Texts().front(),
              CString("開いているモデルデータと同じ名前を指定することはできません。\n保存するモデルデータに異なる名前をつけてください。\n(") +
                  otherInAnotherCase + ")");
    EXPECT_EQ(second->GetPathName(), PathOf("mine.wjl"));
}

TEST_F(FilePreviewSaveDialog, APreviewDrawnAgainFramesTheModelAsItIsNow)
{
    ASSERT_GT(AddStone(0), 0);
    const Picture first = PictureOf(m_document->RenderPreviewImage(96, 96));
    ASSERT_GT(AddStone(3000), 0);
    const Picture again = PictureOf(m_document->RenderPreviewImage(96, 96));
    std::unique_ptr<CGLViewport> fresh = m_document->MakePreviewViewport(96, 96);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(again, PictureOf(m_document->DrawPreviewImage(*fresh))) << "as a new viewport draws it";
    EXPECT_NE(again, first) << "the second stone is in the picture";
    EXPECT_EQ(PackedImageWidth(m_document->RenderPreviewImage(64, 48)), 64) << "another size has its own viewport";
}
