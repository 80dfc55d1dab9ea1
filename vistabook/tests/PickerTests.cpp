// The image picker: its start folder and kinds by mode, the folder list, the choice handed back on OK
// and kept on Close; drives and their state.
#include "DialogResponder.h"
#include "Drives.h"
#include "ImageCodecs.h"
#include "ImagePicker.h"
#include "VistabookFixture.h"
#include "WinApp.h"

#include <unistd.h>

namespace {

// Opens the modal CImagePicker on one project folder and checks what it lists and what it leaves
// behind. Input and result both travel through AppState(): Run stores the mode in DialogParameter
// and the path in CurrentFilePath, and the choice is read from CurrentFilePath afterwards. The
// checks on the open dialog run in a lambda while DoModal is active, and that lambda must also
// close the dialog, or DoModal would not return.
class PickerTests : public VistabookFixture {
protected:
    void SetUp() override
    {
        VistabookFixture::SetUp();
        ASSERT_TRUE(AfxWinInit());
        MakeProject("山田家", "山田家.wjl,山田,,,,,,,,,,,,,,");
        m_folder = Root() / "山田家";
        std::vector<BYTE> rgb(8 * 8 * 3, 90), bmp;
        ASSERT_TRUE(EncodeBmpImage(rgb.data(), 8, 8, bmp));
        for (const char* name : {"A.WJB", "photo.bmp", "B.WJB"})
            WriteFile(m_folder / name, std::string(bmp.begin(), bmp.end()));
        for (const char* name : {"A.WJL", "d.qdw", "memo.txt"}) WriteFile(m_folder / name, "x");
        std::filesystem::create_directories(m_folder / "sub");
        // Relative to the search root; a picker in mode 1 without a path starts in this folder.
        AppState().CurrentProjectFolder = "山田家";
        AppState().UserFolder = m_base.string() + "/";
    }

    // Runs the picker in the mode with the path passed in; answer acts on it.
    void Run(int mode, const CString& passed, const std::function<void(CImagePicker&, CDialogDriver&)>& answer)
    {
        AppState().DialogParameter = BYTE(mode);
        AppState().CurrentFilePath = passed;
        CDialogResponder responder;
        // The cast holds because the only dialog opened under this id is the CImagePicker created
        // just below.
        responder.Then(IDD_TUMB, [&](CDialogDriver& d) { answer(static_cast<CImagePicker&>(d.Dialog()), d); });
        CImagePicker picker(nullptr);
        picker.DoModal();
        // Shows that the answer really ran. Otherwise its expectations would be skipped and the
        // test would pass unnoticed.
        EXPECT_EQ(responder.Pending(), 0);
    }

    static std::vector<CString> Listed(CImagePicker& picker)
    {
        std::vector<CString> names;
        for (int k = 0; k < picker.Sheet().GetCount(); ++k) names.push_back(picker.Sheet().GetThumb(k).caption);
        return names;
    }

    std::filesystem::path m_folder;
};

TEST_F(PickerTests, ModesListTheirKinds)
{
    struct Case {
        int mode;
        std::vector<CString> listed;
    };
    // Modes 1 and 2 each list one document kind besides the ordinary picture. The .WJB previews,
    // the text file and the sub-folder appear in neither, and mode 5 lists nothing from the same
    // folder.
    const Case cases[] = {
        {1, {"A.WJL", "photo.bmp"}},
        {2, {"d.qdw", "photo.bmp"}},
        {5, {}},
    };
    const std::string folder = m_folder.string() + "/";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Run(c.mode, (folder + "photo.bmp").c_str(), [&](CImagePicker& picker, CDialogDriver& d) {
            EXPECT_EQ(picker.Folder(), folder);
            EXPECT_EQ(d.Text(IDC_PICK_FILE), folder + "photo.bmp");
            EXPECT_EQ(Listed(picker), c.listed);
            d.Click(IDCANCEL);
        });
    }
}

TEST_F(PickerTests, StartFoldersWithoutAPathPassedIn)
{
    const std::filesystem::path catalogue = m_base / "LIBRARY" / "CATALOG" / "模様・色" / "石材";
    Run(1, "", [&](CImagePicker& picker, CDialogDriver& d) {
        EXPECT_EQ(picker.Folder(), m_folder.string() + "/");
        d.Click(IDCANCEL);
    });
    // Without the catalogue the program's current folder is shown.
    ASSERT_EQ(chdir(m_base.c_str()), 0);
    char current[4096];
    // Asked back from the system and not taken from m_base, since the two can differ where the
    // path holds a link.
    ASSERT_TRUE(getcwd(current, sizeof current));
    Run(0, "", [&](CImagePicker& picker, CDialogDriver& d) {
        EXPECT_EQ(picker.Folder(), std::string(current) + "/");
        d.Click(IDCANCEL);
    });
    // Created only now, because the run before needs the catalogue to be absent.
    std::filesystem::create_directories(catalogue);
    Run(0, "", [&](CImagePicker& picker, CDialogDriver& d) {
        EXPECT_EQ(picker.Folder(), catalogue.string() + "/");
        d.Click(IDCANCEL);
    });
}

TEST_F(PickerTests, ChoiceHandedBackOnOkOnly)
{
    const std::string folder = m_folder.string() + "/";
    // A click and Close keep the path passed in.
    Run(1, (folder + "A.WJL").c_str(), [&](CImagePicker& picker, CDialogDriver& d) {
        // Index 1 is photo.bmp, after A.WJL. The selection changes the file text but must not
        // reach CurrentFilePath.
        picker.Sheet().Select(1);
        EXPECT_EQ(d.Text(IDC_PICK_FILE), folder + "photo.bmp");
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(AppState().CurrentFilePath, folder + "A.WJL");
    // A double click takes the thumbnail at once.
    Run(1, "", [&](CImagePicker& picker, CDialogDriver&) { picker.Sheet().OnOpen(0); });
    EXPECT_EQ(AppState().CurrentFilePath, folder + "A.WJL");
    // The folder list goes down into a sub-folder and up to the project root.
    Run(1, "", [&](CImagePicker& picker, CDialogDriver& d) {
        auto* list = static_cast<CListBox*>(d.Dialog().GetDlgItem(IDC_PICK_FOLDER));
        d.Choose(IDC_PICK_FOLDER, list->GetCount() - 1);
        EXPECT_EQ(picker.Folder(), folder + "sub/");
        EXPECT_EQ(picker.Sheet().GetCount(), 0);
        // Entering "sub" rebuilds the list, so the position is read afresh; the entry above the
        // current folder is its parent.
        d.Choose(IDC_PICK_FOLDER, list->GetCurSel() - 1);
        EXPECT_EQ(picker.Folder(), folder);
        // This names no existing file: OK hands the text back without looking for it.
        d.Type(IDC_PICK_FILE, "typed/as it stands");
        d.Click(IDOK);
    });
    EXPECT_EQ(AppState().CurrentFilePath, "typed/as it stands");
}

TEST_F(PickerTests, DrivesAndTheirState)
{
    const std::vector<CString> drives{"/", "/home/", "/home/user/", "/media/usb/"};
    // The longest matching drive wins: "/home/user/a/b" lies under three of them and gets
    // "/home/user/". "/media/usb" matches its drive although the closing slash is absent.
    const std::pair<const char*, const char*> paths[] = {
        {"/home/user/a/b", "/home/user/"}, {"/home/other", "/home/"}, {"/media/usb", "/media/usb/"}, {"/tmp/x", "/"}};
    for (const auto& [path, drive] : paths) EXPECT_EQ(DriveOfPath(path, drives), drive) << path;
    EXPECT_EQ(GetDriveStatusText("/"), "");
    EXPECT_EQ(GetDriveStatusText((m_base / "gone").string() + "/"), "ドライブが存在しません。");
    EXPECT_EQ(ListDrives().front(), "/");
}

}  // namespace
