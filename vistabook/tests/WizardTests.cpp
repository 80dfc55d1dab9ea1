// The presentation wizard driven by control id: the type's steps, the project's texts in the chosen
// unit, materials copied into the notes, and the workbook built on Finish with its fields, pictures,
// settings and the offer to open it; a failed build keeps the wizard on its last step.
#include "DialogResponder.h"
#include "FileDialog.h"
#include "FileRoutines.h"
#include "ImageBitmap.h"
#include "IniFile.h"
#include "MainForm.h"
#include "MessageService.h"
#include "PresentationTypes.h"
#include "PresentationWizard.h"
#include "SettingsFile.h"
#include "ShellOpen.h"
#include "TemplateSheet.h"
#include "VistabookFixture.h"
#include "VistabookResource.h"
#include "WinApp.h"
#include "ZipEntries.h"
#include "testing/FileSizeLimit.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace {

class WizardTests : public VistabookFixture {
protected:
    void SetUp() override
    {
        VistabookFixture::SetUp();
        ASSERT_TRUE(AfxWinInit());
        // The real templates, as the wizard builds its workbooks from them.
        for (const char* name : {"base.xlsx", "base1.BMP", "base2.BMP", "base3.BMP", "base4.BMP"})
            std::filesystem::copy_file(std::filesystem::path(VISTABOOK_PROGRAM_DIR) / name, ProgramFolder() / name);
        // Needs the settings path set by the base class. Tests that want another template write
        // over these values afterwards.
        WriteStartupDefaults();
        // The values the steps show later: 1818 and 2424 are lengths in millimetres, 120万 the
        // cost, and 和型 ends up in the field Txt0.
        MakeProject("山田家", "山田家.wjl,山田 太郎,青山霊園,東京,1818,2424,和型,,120万,2009,3,7,,,,");
        AppState().CurrentProjectFolder = "山田家";
        m_folder = Root() / "山田家";
        // The photo is all blue and the drawing's preview all red, so the finished workbook shows
        // which picture went into which frame.
        SavePicture(m_folder / "photo.png", 400, 300, 0, 0, 255);
        WriteFile(m_folder / "図面.qdw", "drawing");
        SavePicture(m_folder / "図面.WJB", 200, 100, 255, 0, 0);
    }

    static void SavePicture(const std::filesystem::path& path, int width, int height, BYTE r, BYTE g, BYTE b)
    {
        // Each row of a DIB takes a multiple of 4 bytes: 5 pixels are 15 bytes and take 16, while
        // 200 pixels are 600 and need no padding.
        const size_t stride = (size_t(width) * 3 + 3) / 4 * 4;
        std::vector<BYTE> bits(stride * size_t(height));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                BYTE* p = bits.data() + stride * size_t(y) + size_t(x) * 3;
                // A 24-bit DIB stores blue first. With one colour all over, it does not matter
                // whether rows run up or down.
                p[0] = b, p[1] = g, p[2] = r;
            }
        CImageBitmap picture;
        ASSERT_TRUE(picture.SetDib(width, height, std::move(bits)));
        // Any extension but .png is written as a bitmap, which is how the .WJB preview is made.
        if (path.extension() == ".png") ASSERT_TRUE(picture.SavePng(path.c_str()));
        else ASSERT_TRUE(picture.SaveBmp(path.c_str()));
    }

    // Fills the steps as the user does; the answer of the save dialog is given by the caller.
    void FillSteps(CDialogDriver& d)
    {
        EXPECT_EQ(d.Caption(), "Vistabook  Step 1/4");
        EXPECT_EQ(d.Text(IDC_OPT_TYPE), "タイプ１");
        d.Click(IDC_WIZ_NEXT);
        EXPECT_EQ(d.Text(IDC_TXT2), "山田家");
        // The record's millimetres divided by 303: 1818 gives 6.0 and 2424 gives 8.0.
        EXPECT_EQ(d.Text(IDC_TXT21), "6.0");
        EXPECT_EQ(d.Text(IDC_TXT21 + 1), "8.0");
        EXPECT_EQ(d.Text(IDC_TXT2_VALUE), "120万円");
        // Next is off while the title is empty and comes back as soon as it is filled.
        d.Type(IDC_TXT2, "");
        EXPECT_FALSE(d.IsEnabled(IDC_WIZ_NEXT));
        d.Type(IDC_TXT2, "山田家");
        EXPECT_TRUE(d.IsEnabled(IDC_WIZ_NEXT));
        // Typed without 円; the workbook still shows 120万円.
        d.Type(IDC_TXT2_VALUE, "120万");
        d.Dialog().CheckDlgButton(IDC_CHK_TAX, 1);
        // The edit control's CR LF becomes a single line feed in the workbook's cell.
        d.Type(IDC_TXT2 + 3, "一行目\r\n二行目");
        d.Type(IDC_CMB2 + 1, "白御影");
        d.Click(IDC_WIZ_NEXT);
        EXPECT_EQ(d.Caption(), "Vistabook  Step 3/4");
        // The material's caption decides where its note goes. By default Cmb0 is 材質１, which is
        // also Cap2, so the first material appears at place 2, counted from 0.
        EXPECT_EQ(d.Text(IDC_TXT_ALT + 2), "白御影");
        d.Type(IDC_TXT_FILE, (m_folder / "photo.png").c_str());
        // The drawing itself is chosen here; the picture in the workbook comes from its .WJB
        // preview.
        d.Type(IDC_TXT_FILE + 1, (m_folder / "図面.qdw").c_str());
        d.Click(IDC_WIZ_NEXT);
        d.Type(IDC_TXT_CORP, "石材店");
        d.Type(IDC_TXT_CORP + 3, "03-1234");
        // An empty fax number leaves its field empty, without a prefix such as the phone's "TEL:".
        d.Type(IDC_TXT_CORP + 4, "");
        // Leaves the wizard on the last step with Finish enabled; the caller clicks it.
        EXPECT_TRUE(d.IsEnabled(IDC_WIZ_END));
    }

    // The text of a named range sits in its first cell, and a cell that is not in the sheet counts
    // as empty. A name the sheet lacks makes at() throw, which fails the test.
    std::string Field(const TemplateSheet& sheet, const char* name)
    {
        const CellRange range = sheet.names.at(name);
        const auto cell = sheet.cells.find({range.firstRow, range.firstColumn});
        return cell == sheet.cells.end() ? std::string() : cell->second.text;
    }

    std::filesystem::path m_folder;
};

TEST_F(WizardTests, WorkbookOfTheProject)
{
    // The plain name is taken, so the save dialog has to propose 山田家2.xlsx.
    WriteFile(m_folder / "山田家.xlsx", "an earlier one");
    CString proposed;
    CDialogResponder responder;
    // The handlers run inside DoModal, which returns only once the wizard is closed, so they and
    // the queued answers must be set up before it.
    responder.Then(IDD_WIZ2, [&](CDialogDriver& d) {
        FillSteps(d);
        d.Click(IDC_WIZ_END);
    });
    responder.Then(IDD_FILE_SAVE, [&](CDialogDriver& d) {
        // Kept for a check after the run, when the dialog no longer exists.
        proposed = d.Text(IDC_FILE_NAME);
        d.Click(IDOK);
    });
    CMessageRecorder recorder;
    recorder.QueueAnswer(IDYES);
    CPresentationWizard wizard(nullptr);
    wizard.DoModal();
    // Zero means that both dialogs, the wizard and the save dialog, really opened.
    EXPECT_EQ(responder.Pending(), 0);
    EXPECT_EQ(LastPathPart(proposed), "山田家2.xlsx");
    ASSERT_EQ(recorder.Texts(), std::vector<CString>{"プレゼン用ファイルを保存しました。\r\n今すぐ、ファイルを開きますか。"});
    const std::string path = (m_folder / "山田家2.xlsx").string();
    EXPECT_EQ(AppState().CreatedWorkbookPath, path);

    const auto sheet = ReadTemplateSheet(path, "Sheet1");
    ASSERT_TRUE(sheet);
    // Tax comes from the ticked box. Size joins both lengths with their unit. Alt3 is the note of
    // the third picture place, and Txt1 is the first material itself. Zip was never typed and
    // stays empty.
    const std::pair<const char*, const char*> fields[] = {
        {"Title", "山田家"},       {"Tax", "（税込）"},  {"Cost", "120万円"},       {"Tel", "TEL:03-1234"},
        {"Fax", ""},               {"Corp", "石材店"},   {"Size", "間口6.0尺×奥行8.0尺"}, {"Etc", "一行目\n二行目"},
        {"Alt3", "白御影"},        {"Txt1", "白御影"},   {"Zip", ""},
    };
    for (const auto& [name, value] : fields) EXPECT_EQ(Field(*sheet, name), value) << name;
    std::string media;
    EXPECT_TRUE(AfxReadZipEntry(path.c_str(), "xl/media/image1.png", media));
    EXPECT_TRUE(AfxReadZipEntry(path.c_str(), "xl/media/image2.png", media));
    // Two files were chosen, so a third picture must not be in the package.
    EXPECT_FALSE(AfxReadZipEntry(path.c_str(), "xl/media/image3.png", media));

    // Finishing the wizard also stores the company's name and the material typed.
    CString value;
    ReadIniValue("CorpInfo", "Name", value);
    EXPECT_EQ(value, "石材店");
    ReadIniValue("History", "Mat19", value);
    EXPECT_EQ(value, "白御影");
}

// What another program's readers see of the workbook the wizard built.
TEST_F(WizardTests, OtherReadersSeeTheSheetItsFieldsAndPictures)
{
    CDialogResponder responder;
    responder.Then(IDD_WIZ2, [&](CDialogDriver& d) {
        FillSteps(d);
        d.Click(IDC_WIZ_END);
    });
    responder.Then(IDD_FILE_SAVE, [](CDialogDriver& d) { d.Click(IDOK); });
    CMessageRecorder recorder;
    recorder.QueueAnswer(IDNO);
    CPresentationWizard wizard(nullptr);
    wizard.DoModal();
    const std::filesystem::path book = m_folder / "山田家.xlsx";
    ASSERT_TRUE(std::filesystem::exists(book));

    const std::filesystem::path scratch = Root() / "readback";
    std::filesystem::create_directories(scratch);
    const std::filesystem::path seen = scratch / "seen.txt";
    // The paths stand in single quotes so that the shell takes each as one word.
    const std::string command = std::string("/usr/bin/python3 '") + VISTABOOK_READBACK_SCRIPT + "' '" + book.string() +
                                "' '" + scratch.string() + "' > '" + seen.string() + "'";
    // If the script fails there is nothing to compare, so the test stops and prints the command.
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    std::vector<std::string> lines;
    std::istringstream in(ReadFile(seen));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // The whole line must be equal, so a longer text that merely contains the wanted one does not
    // count.
    const auto has = [&lines](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    // Adds the script's complete output to any failure below.
    SCOPED_TRACE("the readers saw:\n" + ReadFile(seen));
    EXPECT_TRUE(has("sheets=Sheet1"));
    EXPECT_TRUE(has("fit=1,1x1"));
    // The photo with its 20-pixel white margin and black border, and the drawing's preview, each in its frame.
    EXPECT_TRUE(has("image=440x340 in=Frame1 corner=000000 margin=ffffff middle=0000ff"));
    // In both pictures the margin on each side is a twentieth of the width: 400 by 300 gains 20
    // all round and becomes 440 by 340, 200 by 100 gains 10 and becomes 220 by 120.
    EXPECT_TRUE(has("image=220x120 in=Frame2 corner=000000 margin=ffffff middle=ff0000"));
    // The script writes a line break as a backslash and an n, which keeps each cell on one line of
    // its output.
    for (const char* cell : {"山田家", "（税込）", "120万円", "TEL:03-1234", "間口6.0尺×奥行8.0尺", "一行目\\n二行目"})
        EXPECT_TRUE(has(std::string("cell=") + cell)) << cell;
}

// A type of three materials: each material's note below its own picture place, the remark of that place
// the same material, the type's note below the first place.
TEST_F(WizardTests, ThreeMaterialsEachInTheirOwnPlace)
{
    const std::filesystem::path three = ProgramFolder() / "three.xlsx";
    std::vector<std::pair<std::string, std::string>> names;
    // Row 2 + k holds Frame and Alt counted from 1 but Txt counted from 0, so Txt1 stands beside
    // Alt2. WriteTemplate puts text in rows 2 to 4 only, so the names of row 5 point at cells that
    // hold nothing yet and must still be filled.
    for (int k = 0; k < 4; ++k) {
        const std::string row = std::to_string(2 + k);
        names.push_back({"Frame" + std::to_string(k + 1), "$B$" + row});
        names.push_back({"Txt" + std::to_string(k), "$C$" + row});
        names.push_back({"Alt" + std::to_string(k + 1), "$D$" + row});
    }
    WriteTemplate(three, names);
    const char* const captions[4] = {"レンダリング画像", "材質１", "材質２", "材質３"};
    for (int k = 0; k < 4; ++k) WriteIniValue("PresenItem0", ("Cap" + std::to_string(k)).c_str(), captions[k]);
    // Each material takes the caption of one picture place, which ties the two together: Cmb0
    // equals Cap1, so here the first material belongs to place 1.
    for (int m = 0; m < 3; ++m) WriteIniValue("PresenItem0", ("Cmb" + std::to_string(m)).c_str(), captions[m + 1]);
    // A bare file name is looked up in the program's folder.
    WriteIniValue("PresenItem0", "Book", "three.xlsx");

    const char* const materials[3] = {"白御影", "黒御影", "赤御影"};
    CDialogResponder responder;
    responder.Then(IDD_WIZ2, [&](CDialogDriver& d) {
        d.Click(IDC_WIZ_NEXT);
        for (int m = 1; m <= 3; ++m) {
            EXPECT_TRUE(d.IsVisible(IDC_CMB2 + m)) << m;
            d.Type(IDC_CMB2 + m, materials[m - 1]);
        }
        // Only Cmb0 to Cmb2 are set, so there is no fourth field to show.
        EXPECT_FALSE(d.IsVisible(IDC_CMB2 + 4));
        d.Click(IDC_WIZ_NEXT);
        // Unlike with the default captions, material and note now have the same offset.
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(d.Text(IDC_TXT_ALT + k), materials[k - 1]) << k;
        d.Click(IDC_WIZ_NEXT);
        d.Click(IDC_WIZ_END);
    });
    responder.Then(IDD_FILE_SAVE, [](CDialogDriver& d) { d.Click(IDOK); });
    CMessageRecorder recorder;
    recorder.QueueAnswer(IDNO);
    CPresentationWizard wizard(nullptr);
    wizard.DoModal();
    EXPECT_EQ(responder.Pending(), 0);
    const auto sheet = ReadTemplateSheet((m_folder / "山田家.xlsx").string(), "Sheet1");
    ASSERT_TRUE(sheet);
    // Txt0 comes from the project's record and Alt1 from the default Alt0 setting. From there on,
    // Txt k and Alt k+1 hold the same material.
    const std::pair<const char*, const char*> notes[] = {
        {"Txt0", "和型"},   {"Alt1", "※画像はイメージであり実物とは異なる場合があります。"},
        {"Txt1", "白御影"}, {"Alt2", "白御影"},
        {"Txt2", "黒御影"}, {"Alt3", "黒御影"},
        {"Txt3", "赤御影"}, {"Alt4", "赤御影"},
    };
    for (const auto& [name, value] : notes) EXPECT_EQ(Field(*sheet, name), value) << name;
}

TEST_F(WizardTests, FailedBuildKeepsTheLastStep)
{
    const std::filesystem::path whole = ProgramFolder() / "whole.xlsx";
    // A1 to XFD1048576 is the whole sheet, about 17 billion cells, while the template uses only B2
    // to D4. The name has to be refused, as filling its range cell by cell would not end in any
    // useful time.
    WriteTemplate(whole, {{"Title", "$A$1:$XFD$1048576"}});
    const CString failed = "プレゼン用ファイル保存に失敗しました。";
    const struct {
        const char* why;
        const char* book;    // the template the settings name
        const char* sheet;
        bool writeFails;     // the folder takes no file (a full disk)
        CString message;
    } cases[] = {
        {"the sheet is missing", "base.xlsx", "NoSuchSheet", false, failed},
        {"the workbook cannot be written", "base.xlsx", "Sheet1", true, failed},
        {"a field spans the whole sheet", "whole.xlsx", "Sheet1", false,
         "テンプレート " + whole.string() +
             " の名前「Title」の範囲がシートで使われているセルより広いため、プレゼン用ファイルを作成できません。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Must be written before the wizard is made, so that it runs with this case's template and
        // sheet.
        WriteIniValue("PresenItem0", "Book", c.book);
        WriteIniValue("PresenItem0", "Sheet", c.sheet);
        // Stays -1 if the handler never gets past Finish, which the check for 3 would show.
        int stepAfter = -1;
        CString projectAfter;
        CDialogResponder responder;
        responder.Then(IDD_WIZ2, [&](CDialogDriver& d) {
            FillSteps(d);
            const auto finish = [&d] { d.Click(IDC_WIZ_END); };
            // The limit covers the click on Finish alone, so the earlier steps can still write
            // their files. 64 bytes are too few for any workbook.
            if (c.writeFails) WithFileSizeLimit(64, finish);
            else finish();
            // Read inside the handler while the wizard is still open. Finish has failed by now,
            // and the click has returned with the dialog still there.
            stepAfter = static_cast<CPresentationWizard&>(d.Dialog()).GetStep();
            projectAfter = d.Text(IDC_TXT2);
            d.Click(IDC_WIZ_CLOSE);
        });
        responder.Then(IDD_FILE_SAVE, [](CDialogDriver& d) { d.Click(IDOK); });
        CMessageRecorder recorder;
        CPresentationWizard wizard(nullptr);
        wizard.DoModal();
        // Exactly one message: the reason for the failure, with no offer to open a file.
        EXPECT_EQ(recorder.Texts(), std::vector<CString>{c.message});
        // GetStep counts from 0, so 3 is the step captioned 4/4.
        EXPECT_EQ(stepAfter, 3);
        // What was typed on the earlier steps is still there after the failure.
        EXPECT_EQ(projectAfter, "山田家");
        EXPECT_TRUE(AppState().CreatedWorkbookPath.empty());
        // No half-written workbook may stay behind under the proposed name.
        EXPECT_FALSE(std::filesystem::exists(m_folder / "山田家.xlsx"));
    }
}

// On every step each control shown lies clear of the others, the step's buttons too, and a click into a
// field gives that field the keyboard focus.
TEST_F(WizardTests, EveryStepsControlsLieApartAndAClickFocusesTheField)
{
    CDialogResponder responder;
    responder.Then(IDD_WIZ2, [&](CDialogDriver& d) {
        CDialog& wizard = d.Dialog();
        for (int step = 0; step < 4; ++step) {
            SCOPED_TRACE("step " + std::to_string(step + 1));
            std::vector<std::pair<int, CRect>> shown;
            // Goes through the range of ids instead of a list of names, so a control added within
            // it is checked too. Ids without a control and controls of other steps are skipped.
            for (int id = IDC_OPT_TYPE; id < 6700; ++id) {
                CWnd* control = wizard.GetDlgItem(id);
                if (!control || !control->IsWindowVisible()) continue;
                CRect rect;
                control->GetWindowRect(&rect);
                // GetWindowRect gives screen coordinates; the window's bounds and the clicks below
                // need client ones.
                wizard.ScreenToClient(&rect);
                shown.emplace_back(id, rect);
            }
            // Without this, a step on which no control was found would pass every check that
            // follows.
            ASSERT_GT(shown.size(), 5u);
            CRect client;
            wizard.GetClientRect(&client);
            for (size_t i = 0; i < shown.size(); ++i) {
                const CRect& a = shown[i].second;
                EXPECT_TRUE(a.left >= 0 && a.top >= 0 && a.right <= client.right && a.bottom <= client.bottom)
                    << shown[i].first << " outside the window";
                // Starts after i, so each pair is compared once and no control with itself.
                for (size_t j = i + 1; j < shown.size(); ++j) {
                    const CRect& b = shown[j].second;
                    // The comparisons are strict, so controls that only touch do not overlap: one
                    // ending at 100 and the next starting at 100 is allowed.
                    EXPECT_FALSE(a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom)
                        << shown[i].first << " overlaps " << shown[j].first;
                }
            }
            // Clicked from the last field to the first, so that the focus always has to move.
            for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
                CWnd* field = wizard.GetDlgItem(it->first);
                // Only edit fields and combo boxes are clicked; a click on a button would trigger
                // it and could change the step.
                if (!dynamic_cast<CEdit*>(field) && !dynamic_cast<CComboBox*>(field)) continue;
                const POINT middle{(it->second.left + it->second.right) / 2, it->second.bottom - 4};   // its lowest line
                d.MouseOn(wizard, WM_LBUTTONDOWN, middle);
                d.MouseOn(wizard, WM_LBUTTONUP, middle);
                // CBS_DROPDOWNLIST is made of two bits, one of which CBS_DROPDOWN has as well, so
                // the masked style must equal the whole value. The list is closed because it would
                // otherwise still be open at the next click.
                if (dynamic_cast<CComboBox*>(field) && (field->GetStyle() & CBS_DROPDOWNLIST) == CBS_DROPDOWNLIST)
                    d.Key(VK_ESCAPE);   // the list the click dropped
                EXPECT_EQ(d.FocusId(), it->first) << "clicked into " << it->first;
            }
            // The fourth step has no next one; the wizard is closed after it without building
            // anything.
            if (step < 3) d.Click(IDC_WIZ_NEXT);
        }
        d.Click(IDC_WIZ_CLOSE);
    });
    CPresentationWizard wizard(nullptr);
    wizard.DoModal();
    EXPECT_EQ(responder.Pending(), 0);
}

TEST(WizardNameTests, FileNamesAndLengths)
{
    // Each of the nine reserved characters and the control character becomes one underscore. The
    // escape \x01 ends before the k, as k is no hexadecimal digit.
    EXPECT_EQ(SafeFileName("a/b\\c:d*e?f\"g<h>i|j\x01k"), "a_b_c_d_e_f_g_h_i_j_k");
    // Units 0 to 2 divide by 303 and then multiply by 1, 10 and 100. Units 3 to 5 are metres,
    // centimetres and millimetres: 1.818 rounds to 1.82, and whole millimetres lose their
    // decimals. Text that is no number is kept in millimetres, where nothing is converted, and
    // gives an empty result in unit 0.
    const std::tuple<const char*, int, const char*> lengths[] = {
        {"1818.0", 0, "6.0"}, {"1818.0", 1, "60.0"}, {"1818.0", 2, "600.0"}, {"1818.0", 3, "1.82"},
        {"1818.0", 4, "181.8"}, {"1818.0", 5, "1818"}, {"abc", 5, "abc"}, {"abc", 0, ""},
    };
    for (const auto& [mm, unit, text] : lengths) EXPECT_EQ(FormatWizardLength(mm, unit), text) << unit;
}

}  // namespace
