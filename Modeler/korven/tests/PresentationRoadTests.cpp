// A project from the running program to the customer's presentation: a block saved and given its project
// (the folder with its record, the document and its preview bitmap), then the presentation tool started
// beside it finds the project by its donor, shows its files as thumbnails and builds the workbook of it,
// which LibreOffice prints to a PDF that poppler's tools read back.
#include "AppState.h"
#include "CommandIds.h"
#include "Cp932.h"
#include "FileDialog.h"
#include "FileRoutines.h"
#include "MainForm.h"
#include "MessageService.h"
#include "PresentationWizard.h"
#include "Startup.h"
#include "StoneRoad.h"
#include "TemplateSheet.h"
#include "VistabookResource.h"
#include "WindowPicture.h"
#include "testing/IndependentReaders.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

constexpr UINT kProjectPanel = 1523;

class PresentationRoad : public StoneRoad {
protected:
    // What the program writes to its standard output, empty when it fails.
    static std::string Output(const std::vector<std::string>& arguments)
    {
        ReaderRun run;
        RunReaderProgram(arguments, run);
        return run.ran ? run.output : std::string();
    }

    static std::vector<CString> TreeTexts(CTreeCtrl& tree)
    {
        std::vector<CString> texts;
        for (HTREEITEM item = tree.GetRootItem(); item; item = tree.GetNextSiblingItem(item))
            texts.push_back(tree.GetItemText(item));
        return texts;
    }
};

TEST_F(PresentationRoad, AProjectMadeHereIsFoundAndPresentedInAWorkbookAndItsPdf)
{
    // The user data folder a fresh start chose, its projects below "DATA".
    const fs::path user = g_cSystemSettings.m_strUserFolder.c_str();
    const fs::path data = user / "DATA";
    fs::create_directories(data);

    // The stone: a block typed into its panel, saved, then given its project.
    TypeBlockIntoPanel(CCoord(0, 0, 0), CCoord(600, 300, 900), [](CDialogDriver& d) { d.Click(IDOK); });
    m_view->SendMessage(WM_KEYDOWN, VK_ESCAPE, 0);
    Pump();
    ClickToolbarButton(kDisplayBar, ID_VIEW_FIT_ALL);
    ClickToolbarButton(kDisplayBar, ID_VIEW_SHADED);
    SaveIntoProject((data / "road.wjl").string(),
                    {{4101, "山田家"}, {4103, "山田 太郎"}, {4104, "青山霊園"}, {4113, "1818"}, {4114, "2424"}});
    // Saved in its project, the document gets its preview bitmap beside it.
    CDialogResponder responder;
    responder.Then(kProjectPanel, [](CDialogDriver& d) { d.Click(IDOK); });
    Command(ID_FILE_SAVE);
    EXPECT_EQ(responder.Pending(), 0);
    const fs::path project = data / "山田家";
    for (const char* name : {"山田家.csv", "road.wjl", "road.WJB"}) EXPECT_TRUE(fs::exists(project / name)) << name;
    // The customer's photo, put into the project folder by hand.
    {
        const int width = 400, height = 300;
        std::vector<BYTE> bits(size_t(width) * 3 * height);
        for (size_t i = 0; i < bits.size(); i += 3) bits[i] = 255;   // blue, as the bitmap's bytes run
        CImageBitmap photo;
        ASSERT_TRUE(photo.SetDib(width, height, std::move(bits)));
        ASSERT_TRUE(photo.SavePng((project / "photo.png").c_str()));
    }

    // The presentation tool in a folder of its own with the templates; the installation names the install
    // folder, the main program's first start named its user data folder.
    const fs::path tool = Files() / "vistabook";
    fs::create_directories(tool);
    for (const char* name : {"base.xlsx", "base1.BMP", "base2.BMP", "base3.BMP", "base4.BMP"})
        fs::copy_file(fs::path(KIRAVEL_PROGRAM_FOLDER) / name, tool / name);
    ASSERT_TRUE(AfxWriteSystemRegistryString("HKLM\\SOFTWARE\\VANTREL\\Kiravel\\5.0\\Install", "",
                                             KIRAVEL_PROGRAM_FOLDER));
    m_messages.Clear();
    ASSERT_TRUE(InitializeStartup((tool / "vistabook").string()));
    EXPECT_TRUE(m_messages.Texts().empty());
    EXPECT_EQ(AppState().SearchRoot, data.string() + "/");
    EXPECT_EQ(AppState().InstallFolder, std::string(KIRAVEL_PROGRAM_FOLDER) + "/");

    // Found by its donor; its node shows the project's files, the document by its preview.
    auto* form = new CMainForm;
    ASSERT_TRUE(form->CreateForm());
    form->ShowWindow(SW_SHOW);
    CMainPanel& panel = form->Panel();
    CDialogDriver browser(panel);
    browser.Type(IDC_CMB_REQUEST, "山田");
    browser.Click(IDC_BTN_SEARCH);
    ASSERT_EQ(TreeTexts(panel.Tree()), std::vector<CString>{"山田家"});
    panel.Tree().SelectItem(panel.Tree().GetRootItem());
    EXPECT_EQ(AppState().CurrentProjectFolder, "山田家");
    CThumbSheet& sheet = panel.Sheet();
    std::vector<CString> names;
    for (int k = 0; k < sheet.GetCount(); ++k) names.push_back(sheet.GetThumb(k).caption);
    EXPECT_EQ(names, (std::vector<CString>{"PHOTO.PNG", "ROAD.WJL"}));
    Pump();
    int width = 0, height = 0;
    const std::vector<COLORREF> pixels = AfxGrabWindowPixels(sheet.m_hWnd, &width, &height);
    ASSERT_FALSE(pixels.empty());
    const auto inCell = [&](int k, auto test) {
        const SheetCell& cell = sheet.GetArrangement().cells[size_t(k)];
        const int side = 1920 / kTwipsPerPixel;
        int count = 0;
        for (int y = 8; y < side - 8 && y < height; ++y)
            for (int x = cell.left / kTwipsPerPixel + 8; x < cell.left / kTwipsPerPixel + side - 8 && x < width; ++x)
                count += test(pixels[size_t(y) * size_t(width) + size_t(x)]) ? 1 : 0;
        return count;
    };
    EXPECT_GT(inCell(0, [](COLORREF c) { return c == RGB(0, 0, 255); }), 1000) << "the photo";
    EXPECT_GT(inCell(1, [](COLORREF c) { return GetRValue(c) != GetGValue(c) || GetGValue(c) != GetBValue(c) ||
                                                 (GetRValue(c) > 40 && GetRValue(c) < 230); }),
              100)
        << "the stone's preview";

    // The workbook: the project's texts, the document's preview in the first place, the photo in the second.
    CString proposed;
    responder.Then(IDD_WIZ2, [&](CDialogDriver& d) {
        d.Click(IDC_WIZ_NEXT);
        EXPECT_EQ(d.Text(IDC_TXT2), "山田家");
        EXPECT_EQ(d.Text(IDC_TXT21), "6.0");
        EXPECT_EQ(d.Text(IDC_TXT21 + 1), "8.0");
        d.Type(IDC_TXT2_VALUE, "120万");
        d.Click(IDC_WIZ_NEXT);
        d.Type(IDC_TXT_FILE, (project / "road.wjl").c_str());
        d.Type(IDC_TXT_FILE + 1, (project / "photo.png").c_str());
        d.Click(IDC_WIZ_NEXT);
        d.Type(IDC_TXT_CORP, "石材店");
        d.Type(IDC_TXT_CORP + 3, "03-1234");
        d.Click(IDC_WIZ_END);
    });
    responder.Then(IDD_FILE_SAVE, [&](CDialogDriver& d) {
        proposed = d.Text(IDC_FILE_NAME);
        d.Click(IDOK);
    });
    m_messages.QueueAnswer(IDNO);
    browser.Click(IDC_BTN_OUTPUT);
    EXPECT_EQ(responder.Pending(), 0);
    EXPECT_EQ(LastPathPart(proposed), "山田家.xlsx");
    form->DestroyWindow();
    const fs::path book = project / "山田家.xlsx";
    ASSERT_TRUE(fs::exists(book));
    const auto filled = ReadTemplateSheet(book.string(), "Sheet1");
    ASSERT_TRUE(filled);
    const auto field = [&](const char* name) {
        const CellRange range = filled->names.at(name);
        const auto cell = filled->cells.find({range.firstRow, range.firstColumn});
        return cell == filled->cells.end() ? std::string() : cell->second.text;
    };
    const std::pair<const char*, const char*> fields[] = {
        {"Title", "山田家"}, {"Cost", "120万円"}, {"Corp", "石材店"}, {"Tel", "TEL:03-1234"},
        {"Size", "間口6.0尺×奥行8.0尺"},
    };
    for (const auto& [name, value] : fields) EXPECT_EQ(field(name), value) << name;

    // LibreOffice prints it on one page with both pictures and the texts.
    const fs::path printed = Files() / "pdf";
    fs::create_directories(printed);
    ReaderRun converted;
    RunReaderProgram({"timeout", "--kill-after=10", "120", "soffice",
                      "-env:UserInstallation=file://" + (Files() / "office").string(), "--headless", "--convert-to",
                      "pdf", "--outdir", printed.string(), book.string()},
                     converted);
    ASSERT_TRUE(converted.ran);
    const fs::path pdf = printed / "山田家.pdf";
    ASSERT_TRUE(fs::exists(pdf));
    const std::string info = Output({"pdfinfo", pdf.string()});
    EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << info;
    std::istringstream images(Output({"pdfimages", "-list", pdf.string()}));
    std::vector<std::pair<int, int>> sizes;
    for (std::string line; std::getline(images, line);) {
        std::istringstream fields(line);
        int page = 0, number = 0, imageWidth = 0, imageHeight = 0;
        std::string type;
        if (fields >> page >> number >> type >> imageWidth >> imageHeight && type == "image")
            sizes.emplace_back(imageWidth, imageHeight);
    }
    ASSERT_EQ(sizes.size(), 2u) << "both pictures";
    EXPECT_EQ(sizes[1], std::make_pair(440, 340)) << "the photo with its margin";
    const std::string text = Output({"pdftotext", "-layout", pdf.string(), "-"});
    for (const char* seen : {"山田家", "120万円", "石材店", "TEL:03-1234", "間口6.0尺×奥行8.0尺"})
        EXPECT_NE(text.find(seen), std::string::npos) << seen << " in\n" << text;
}

}  // namespace
