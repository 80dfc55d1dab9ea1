// The enlarged preview: the size, time and length texts, the record in the chosen unit, the picture,
// the open buttons by kind and the main program started on the document, a stand-in and the real one.
#include "DialogResponder.h"
#include "FileAttributes.h"
#include "FileFacts.h"
#include "ImageCodecs.h"
#include "MagnifyForm.h"
#include "MessageService.h"
#include "ShellOpen.h"
#include "VistabookFixture.h"
#include "WinApp.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>

namespace {

// Checks the text helpers behind the enlarged preview, then the form that shows them. The form
// takes its input from AppState(), so the project folder, file path and unit must be set before it
// is created; Open does this for the last two. The cases then read the controls and press the open
// buttons, while recorders catch messages and opened files. Starting the main program is tried
// with a small script and then with the program in VISTABOOK_PROGRAM_DIR, whose output files the
// test waits for.
TEST(FileFactTests, SizesLengthsAndTimes)
{
    // Exactly 1,048,576 bytes still count as KB; one byte more switches to MB with one decimal.
    // Halves go to the even number: 1536 bytes are 1.5 KB and show as 2, 2560 bytes are 2.5 KB and
    // show as 2 as well.
    const std::pair<uint64_t, const char*> sizes[] = {
        {0, "0KB (0バイト)"},
        {1048576, "1,024KB (1,048,576バイト)"},
        {1048577, "1.0MB (1,048,577バイト)"},
        {1536, "2KB (1,536バイト)"},
        {2560, "2KB (2,560バイト)"},
        {5000000000ull, "4,768.4MB (5,000,000,000バイト)"},
    };
    for (const auto& [bytes, text] : sizes) EXPECT_EQ(FormatSizeText(bytes), text) << bytes;

    // Unit 0 divides the millimetres by 303, so 1818 gives 6 and 1800 gives 5.940594. Unit 1
    // divides by 30.3 and shows more digits, unit 3 gives metres, and unit 5 leaves millimetres.
    const std::tuple<double, int, const char*> lengths[] = {
        {1800, 0, "5.940594"}, {1800, 1, "59.4059405940594"}, {1800, 5, "1800"}, {1800, 3, "1.8"}, {1818, 0, "6"},
    };
    for (const auto& [mm, unit, text] : lengths) EXPECT_EQ(FormatLength(mm, unit), text) << unit;
    EXPECT_EQ(FormatFileTime(std::nullopt), "情報がありません。");
    EXPECT_EQ(UnitHeadings(4), "施主名,霊園名,所在地,,間口(cm),奥行(cm),墓石タイプ,色・材質,見積価格,施工日,改修日");
}

class PreviewTests : public VistabookFixture {
protected:
    void SetUp() override
    {
        VistabookFixture::SetUp();
        ASSERT_TRUE(AfxWinInit());
        MakeProject("山田家", "山田家.wjl,山田 太郎,青山霊園,東京,1800,2424,和型,白御影,120万,2009,3,7,,,,");
        m_folder = Root() / "山田家";
        AppState().CurrentProjectFolder = "山田家";
    }

    // The form is not modal, so it is still open on return and the caller has to destroy it.
    // EXPECT is used because ASSERT cannot stand in a function that returns a value.
    CMagnifyForm* Open(const std::filesystem::path& file, int unit)
    {
        AppState().CurrentFilePath = file.string();
        AppState().DialogParameter = BYTE(unit);
        auto* form = new CMagnifyForm(nullptr);
        EXPECT_TRUE(form->CreateForm());
        return form;
    }

    std::filesystem::path m_folder;
};

TEST_F(PreviewTests, FileAndRecordTexts)
{
    // The content is no real PNG despite the name, which is why the icon stands in for the picture
    // below. Its length is chosen for the size text.
    WriteFile(m_folder / "big.png", std::string(1048576, 'x'));
    // Set after writing, since the file is read-only from here on.
    SetFileAttributes((m_folder / "big.png").c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY);
    CMagnifyForm* form = Open(m_folder / "big.png", 0);
    CDialogDriver driver(*form);
    EXPECT_EQ(driver.Caption(), "Vistabook");
    EXPECT_EQ(driver.Text(IDC_TXT_NAME), "big.png");
    EXPECT_EQ(driver.Text(IDC_TXT_PLACE), AppState().SearchRoot + "山田家/");
    EXPECT_EQ(driver.Text(IDC_TXT_SIZE), "1,024KB (1,048,576バイト)");
    EXPECT_EQ(driver.Check(IDC_CHK_HIDDEN), 1);
    EXPECT_EQ(driver.Check(IDC_CHK_READ), 1);
    EXPECT_EQ(driver.Text(IDC_HEADING + 4), "間口(尺)");
    // Pairs of record row and text. Row 3 stays empty like its heading, the price gains 円, and the
    // three date columns are joined by slashes.
    const std::pair<int, const char*> record[] = {{0, "山田 太郎"}, {3, ""},        {4, "5.940594"},
                                                  {6, "和型"},      {8, "120万円"}, {9, "2009/3/7"}};
    for (const auto& [row, text] : record) EXPECT_EQ(driver.Text(IDC_LBL_RECORD + row), text) << row;
    EXPECT_TRUE(driver.IsEnabled(IDC_BTN_OPEN));
    EXPECT_FALSE(driver.IsEnabled(IDC_BTN_OPEN2));
    EXPECT_EQ(form->PictureBox().Picture().GetWidth(), 32);   // no picture: the icon of its type
    form->DestroyWindow();
}

TEST_F(PreviewTests, DocumentShowsItsPreviewAndStartsTheMainProgram)
{
    // Widths that divide evenly in unit 0: 1818 / 303 = 6 and 2424 / 303 = 8.
    MakeProject("田中家", "田中家.wjl,田中,,,1818,2424,,,,,,,,,,");
    AppState().CurrentProjectFolder = "田中家";
    const std::filesystem::path folder = Root() / "田中家";
    WriteFile(folder / "A.WJL", "doc");
    std::vector<BYTE> rgb;
    for (int i = 0; i < 40 * 20; ++i) rgb.insert(rgb.end(), {255, 0, 0});
    std::vector<BYTE> bmp;
    ASSERT_TRUE(EncodeBmpImage(rgb.data(), 40, 20, bmp));
    WriteFile(folder / "A.WJB", std::string(bmp.begin(), bmp.end()));

    // A stand-in main program writes the arguments it was given.
    const std::filesystem::path install = m_base / "install";
    std::filesystem::create_directories(install);
    // Writes each argument on a line of its own into args.txt beside the script, so a path split
    // in two would show as two lines.
    WriteFile(install / "korven", "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/args.txt\"\n");
    std::filesystem::permissions(install / "korven", std::filesystem::perms::owner_all);
    AppState().InstallFolder = install.string() + "/";

    CMagnifyForm* form = Open(folder / "A.WJL", 0);
    CDialogDriver driver(*form);
    EXPECT_FALSE(driver.IsEnabled(IDC_BTN_OPEN));
    EXPECT_TRUE(driver.IsEnabled(IDC_BTN_OPEN2));
    EXPECT_EQ(driver.Text(IDC_LBL_RECORD + 4), "6");
    EXPECT_EQ(driver.Text(IDC_LBL_RECORD + 5), "8");
    // The 40 by 20 preview is enlarged tenfold; the small bitmap is not shown at its own size.
    EXPECT_EQ(form->PictureBox().Picture().GetWidth(), 400);

    driver.Click(IDC_BTN_OPEN2);
    // The script runs on its own after the click, so the test polls for its file for up to 100 *
    // 20 ms = 2 seconds.
    for (int i = 0; i < 100 && !std::filesystem::exists(install / "args.txt"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // The shell creates the file before printf fills it; the short wait lets the text arrive.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(ReadFile(install / "args.txt"), (folder / "A.WJL").string() + "\n");

    // Without the main program the user is told.
    std::filesystem::remove(install / "korven");
    CMessageRecorder recorder;
    driver.Click(IDC_BTN_OPEN2);
    EXPECT_EQ(recorder.Texts(), std::vector<CString>{"Kiravelで開けませんでした。\r\nKiravelを正しくインストールしてからご利用ください。"});

    // The picture's double click opens the file with its handler, as the open button does.
    CShellOpenRecorder opened;
    form->SendMessage(WM_COMMAND, IDC_PIC_MAGNIFY);
    EXPECT_EQ(opened.Opened(), std::vector<CString>{(folder / "A.WJL").string()});
    form->DestroyWindow();
}

TEST_F(PreviewTests, TheInstalledMainProgramStartsOnTheDocumentWithItsPathWhole)
{
    // A folder name with a blank and quotes, which a command line would break.
    MakeProject("佐藤 \"本家\"", "佐藤.wjl,佐藤,,,1818,2424,,,,,,,,,,");
    AppState().CurrentProjectFolder = "佐藤 \"本家\"";
    const std::filesystem::path folder = Root() / "佐藤 \"本家\"";
    // Deliberately unreadable as a document, so that the program reports it and names the path it
    // was given.
    WriteFile(folder / "B.WJL", "not a model");
    AppState().InstallFolder = std::string(VISTABOOK_PROGRAM_DIR) + "/";
    CMagnifyForm* form = Open(folder / "B.WJL", 0);

    // The started program inherits these and the error output; all are back before this program's loop runs.
    const std::filesystem::path started = m_base / "started";
    std::filesystem::create_directories(started);
    const std::pair<const char*, std::string> inherited[] = {
        {"KIRAVEL_BATCH", "1"},
        {"KIRAVEL_TEST_GRAB", (started / "window.png").string()},
        {"XDG_CONFIG_HOME", (started / "config").string()},
        {"XDG_DATA_HOME", (started / "data").string()},
    };
    std::vector<std::pair<std::string, std::optional<std::string>>> kept;
    for (const auto& [name, value] : inherited) {
        const char* before = std::getenv(name);
        // An unset variable is kept as nullopt, apart from one set to an empty text, so that it
        // can be unset again and not left empty.
        kept.emplace_back(name, before ? std::optional<std::string>(before) : std::nullopt);
        setenv(name, value.c_str(), 1);
    }
    const std::filesystem::path log = started / "errors.txt";
    // Keeps a second descriptor on the error output, the only way back to it once number 2 points
    // at the log.
    const int errors = dup(2);
    const int logged = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(logged, 2);
    // Descriptor 2 now refers to the log itself, so the first one is no longer needed.
    close(logged);
    CMessageRecorder recorder;
    // The new process takes over the variables and the error output when it starts, so both can be
    // put back as soon as this returns.
    form->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_BTN_OPEN2, BN_CLICKED), 0);
    dup2(errors, 2);
    close(errors);
    for (const auto& [name, value] : kept) {
        if (value) setenv(name.c_str(), value->c_str(), 1);
        else unsetenv(name.c_str());
    }
    form->DestroyWindow();
    EXPECT_TRUE(recorder.Texts().empty()) << "started";

    // The main program showed its window, whose picture it writes once it is idle (then it closes), and it
    // was given the path whole, which it names in its message on the document it cannot read.
    const std::filesystem::path window = started / "window.png";
    // Waits up to 1200 * 50 ms = 60 seconds for a whole program to start, draw its window and
    // become idle.
    for (int i = 0; i < 1200 && !std::filesystem::exists(window); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(std::filesystem::exists(window));
    const std::string wanted = "ドキュメント「" + (folder / "B.WJL").string() + "」を開けません。";
    std::string text;
    // The log is read anew in each round because the message may not be complete yet; this gives
    // up after about 10 seconds.
    for (int i = 0; i < 200 && text.find(wanted) == std::string::npos; ++i) {
        text = ReadFile(log);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // The settings file under the redirected data folder shows that the variables reached the
    // started program.
    EXPECT_TRUE(std::filesystem::exists(started / "data" / "kiravel" / "Kiravel V5.1" / "korven.cfg"));
    EXPECT_NE(text.find(wanted), std::string::npos) << text;
}

}  // namespace
