// The previewing open dialogs: the picture of the picked file (a document's stored preview, a part's
// bitmap beside it, an image file, else the no-preview picture) read off the screen, the boxes the file type enables,
// the project record's table, and File Open taking the boxes' states.
#include "DocumentFixture.h"

#include "Cp932.h"
#include "2D/CDR2D_Kernel.h"
#include "2D/CDR2D_Layer.h"
#include "2D/CDR2D_Parts.h"
#include "DialogResponder.h"
#include "2D/DrawingFile.h"
#include "2D/FilePreview2DDialog.h"
#include "shell/DocumentStream.h"
#include "shell/FilePreviewImageDialog.h"
#include "shell/FilePreviewOpenDialog.h"
#include "shell/FilePreviews.h"
#include "FileTemplateOpenDialog.h"
#include "shell/FileTemplateSaveDialog.h"
#include "ImageBitmap.h"
#include "ImageFiles.h"
#include "PreviewPictures.h"
#include "ResourceIds.h"
#include "shell/SystemSettings.h"

#include <fstream>

namespace {

Picture PictureOf(CBitmap& bitmap)
{
    BITMAP info{};
    bitmap.GetBitmap(&info);
    std::vector<BYTE> bits(std::size_t(info.bmWidth) * std::size_t(info.bmHeight) * 4);
    bitmap.GetBitmapBits(DWORD(bits.size()), bits.data());
    Picture picture;
    for (std::size_t at = 0; at < bits.size(); at += 4) picture.push_back(RGB(bits[at + 2], bits[at + 1], bits[at]));
    return picture;
}

Picture NoPreview()
{
    CBitmap none;
    EXPECT_TRUE(none.LoadBitmap(IDB_NO_PREVIEW));
    return PictureOf(none);
}

void WriteText(const std::filesystem::path& path, const std::string& text)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

constexpr char kFilter[] = "ﾓﾃﾞﾙ(*.wjl)|*.wjl|部品(*.wjf)|*.wjf|すべて(*.*)|*.*||";

class FilePreviewDialog : public DocumentFixture {};

}  // namespace

TEST_F(FilePreviewDialog, ThePickedFileShowsItsStoredPictureOrTheNoPreviewBitmap)
{
    ASSERT_GT(AddStone(0), 0);
    const std::string model = PathOf("m.wjl");
    ASSERT_TRUE(m_document->DoSave(model.c_str(), TRUE));
    const PackedImage stored = m_document->GetPreviewImage();
    ASSERT_EQ(PackedImageWidth(stored), 96);
    const Picture modelPicture = PictureOfRows(96, 96, PackedImagePixels(stored));

    // A part's picture beside it, its extension in another case, 192 × 48: stretched over the preview.
    CImageBitmap part;
    std::vector<BYTE> rows(PackedRowBytes(192) * 48);
    for (std::size_t at = 0; at + 2 < rows.size(); at += 3) rows[at + 2] = 200;   // red
    ASSERT_TRUE(part.SetDib(192, 48, rows));
    WriteText(Files() / "p.wjf", "part");
    ASSERT_TRUE(part.SaveBmp(PathOf("p.bmp").c_str()));
    const Picture partPicture(96 * 96, RGB(200, 0, 0));
    WriteText(Files() / "x.WJF", "part");
    WriteText(Files() / "a.gif", "GIF89a");
    // A document whose preview record names a picture larger than its bytes.
    {
        std::vector<BYTE> bytes;
        {
            std::unique_ptr<CCompoundStorage> saved = CCompoundStorage::Open(model.c_str());
            COleStreamFile stream;
            ASSERT_TRUE(stream.OpenStream(saved.get(), "Contents", CFile::modeRead));
            bytes.resize(std::size_t(stream.GetLength()));
            stream.Read(bytes.data(), UINT(bytes.size()));
        }
        std::vector<BYTE> record;
        ASSERT_TRUE(FindDocumentRecord(bytes.data(), bytes.size(), kDocRecPreview, record));
        const auto at = std::search(bytes.begin(), bytes.end(), record.begin(), record.begin() + 54);
        ASSERT_NE(at, bytes.end());
        at[23] = 0x01;   // 352 rows, more than the record holds
        std::unique_ptr<CCompoundStorage> cut = CCompoundStorage::Create(PathOf("cut.wjl").c_str());
        COleStreamFile stream;
        ASSERT_TRUE(stream.CreateStream(cut.get(), "Contents"));
        stream.Write(bytes.data(), UINT(bytes.size()));
        stream.Close();
        cut->Commit();
    }

    const Picture none = NoPreview();
    struct Case {
        const char* file;
        const Picture* expected;
    };
    const Case kCases[] = {
        {"m.wjl", &modelPicture},
        {"p.wjf", &partPicture},
        {"x.WJF", &none},        // no x.BMP
        {"a.gif", &none},
        {"gone.wjl", &none},
        {"cut.wjl", &none},
    };
    CDialogResponder responder;
    responder.Then(IDD_FILE_OPEN, [&](CDialogDriver& d) {
        EXPECT_EQ(Shown(d), none) << "before a pick";
        for (const Case& c : kCases) {
            static_cast<CFileDialog&>(d.Dialog()).SelectFile(PathOf(c.file).c_str());
            d.Pump();
            EXPECT_EQ(Shown(d), *c.expected) << c.file;
        }
        d.Click(IDCANCEL);
    });
    CFilePreviewOpenDialog dialog(TRUE, "wjl", nullptr, OFN_HIDEREADONLY, kFilter);
    dialog.m_ofn.lpstrInitialDir = Files().string();
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(responder.Pending(), 0);
}

// Thumbnails of one colour, as the 2D window would render them.
QdwThumbnailRenderer OneColour(COLORREF colour)
{
    return [colour](int width, int height) {
        std::vector<BYTE> pixels;
        for (int at = 0; at < width * height; ++at)
            pixels.insert(pixels.end(), {GetBValue(colour), GetGValue(colour), GetRValue(colour)});
        return pixels;
    };
}

TEST_F(FilePreviewDialog, ThePickedDrawingShowsItsThumbnail)
{
    CDR2D_Kernel drawing;
    drawing.AddDrawLayer(new CDR2D_Layer(0, "0", 0), 1);
    drawing.SetPaperWidth(297);
    drawing.SetPaperHeight(210);
    CString message;
    ASSERT_EQ(WriteQdwFile(PathOf("d.QDW").c_str(), drawing, QdwFileForm::compound, OneColour(RGB(0, 160, 0)),
                           message),
              QdwWriteResult::written);
    CDR2D_Parts parts;
    parts.SetPathName(PathOf("p.qdp"));
    parts.AddDrawLayer(new CDR2D_Layer(0, "0", 0), 1);
    parts.SetPaperWidth(200);
    parts.SetPaperHeight(150);
    ASSERT_EQ(parts.Save(OneColour(RGB(0, 0, 160)), message), QdwWriteResult::written);
    WriteText(Files() / "bad.qdw", "not a drawing");

    CBitmap none;
    none.LoadBitmap(IDB_NO_PREVIEW);
    const Picture noPreview = PictureOf(none);
    struct Case {
        const char* file;
        COLORREF centre;   // 0: the no-preview bitmap's corner
    };
    const Case kCases[] = {
        {"d.QDW", RGB(0, 160, 0)}, {"p.qdp", RGB(0, 0, 160)}, {"bad.qdw", 0}, {"gone.qdw", 0},
    };
    CDialogResponder responder;
    responder.Then(IDD_FILE_OPEN, [&](CDialogDriver& d) {
        for (const Case& c : kCases) {
            static_cast<CFileDialog&>(d.Dialog()).SelectFile(PathOf(c.file).c_str());
            d.Pump();
            const Picture shown = Shown(d, 160, 120);
            ASSERT_EQ(shown.size(), 160u * 120u) << c.file;
            if (c.centre) EXPECT_EQ(shown[60 * 160 + 80], c.centre) << c.file;
            else EXPECT_EQ(shown[5 * 160 + 5], noPreview[5 * 96 + 5]) << c.file;
        }
        d.Click(IDCANCEL);
    });
    CFilePreview2DDialog dialog(TRUE, "qdw", nullptr, OFN_HIDEREADONLY, "図面(*.qdw;*.qdp)|*.qdw;*.qdp||");
    dialog.m_ofn.lpstrInitialDir = Files().string();
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(responder.Pending(), 0);
}

TEST_F(FilePreviewDialog, ThePickedImageFileShowsItsPictureStretchedToThePreview)
{
    // A picture of two halves, red above blue, in each kind the dialog reads.
    CImageBitmap halves;
    std::vector<BYTE> rows(DibStride(200) * 100, 0);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) {
            BYTE* pixel = rows.data() + DibStride(200) * std::size_t(y) + std::size_t(x) * 3;
            pixel[y < 50 ? 0 : 2] = 255;   // rows from the bottom: blue below, red above
        }
    ASSERT_TRUE(halves.SetDib(200, 100, std::move(rows)));
    ASSERT_TRUE(halves.SaveBmp(PathOf("a.BMP").c_str()));
    ASSERT_TRUE(halves.SavePng(PathOf("b.png").c_str()));
    ASSERT_TRUE(halves.SaveJpeg(PathOf("c.Jpg").c_str(), 95, TRUE));
    ASSERT_TRUE(halves.SaveTiff(PathOf("d.tif").c_str()));
    ASSERT_TRUE(halves.SavePng(PathOf("e.gif").c_str()));
    WriteText(Files() / "f.jpg", "not a picture");

    const Picture noPreview = NoPreview();
    struct Case {
        const char* file;
        bool shown;
    };
    const Case kCases[] = {
        {"a.BMP", true}, {"b.png", true}, {"c.Jpg", true}, {"d.tif", true},
        {"e.gif", false}, {"f.jpg", false}, {"gone.bmp", false},
    };
    const auto near = [](COLORREF colour, COLORREF wanted) {
        return std::abs(GetRValue(colour) - GetRValue(wanted)) < 12 && std::abs(GetGValue(colour) - GetGValue(wanted)) < 12 &&
               std::abs(GetBValue(colour) - GetBValue(wanted)) < 12;
    };
    CDialogResponder responder;
    responder.Then(IDD_FILE_OPEN, [&](CDialogDriver& d) {
        EXPECT_EQ(Shown(d), noPreview) << "nothing picked yet";
        for (const Case& c : kCases) {
            static_cast<CFileDialog&>(d.Dialog()).SelectFile(PathOf(c.file).c_str());
            d.Pump();
            const Picture shown = Shown(d);
            ASSERT_EQ(shown.size(), 96u * 96u) << c.file;
            if (c.shown) {
                // The whole picture squeezed into the square: red in the upper half, blue in the lower.
                EXPECT_TRUE(near(shown[20 * 96 + 5], RGB(255, 0, 0))) << c.file;
                EXPECT_TRUE(near(shown[20 * 96 + 90], RGB(255, 0, 0))) << c.file;
                EXPECT_TRUE(near(shown[76 * 96 + 48], RGB(0, 0, 255))) << c.file;
            } else {
                EXPECT_EQ(shown, noPreview) << c.file;
            }
        }
        d.Click(IDCANCEL);
    });
    CFilePreviewImageDialog dialog(TRUE, "bmp", nullptr, OFN_HIDEREADONLY, "画像|*.*||");
    dialog.m_ofn.lpstrInitialDir = Files().string();
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(responder.Pending(), 0);
}

TEST_F(FilePreviewDialog, ThePickedTemplateShowsItsPictureAndDescription)
{
    CImageBitmap picture;
    std::vector<BYTE> rows(PackedRowBytes(96) * 96);
    for (std::size_t at = 0; at + 2 < rows.size(); at += 3) rows[at] = 180;   // blue
    ASSERT_TRUE(picture.SetDib(96, 96, rows));
    for (const char* name : {"X.str", "Y.str"}) WriteText(Files() / name, "0");
    ASSERT_TRUE(picture.SaveBmp(PathOf("X.Bmp").c_str()));
    WriteText(Files() / "x.TXT", Cp932FromUtf8("和型\r\n二段") + "\r\n");

    const Picture none = NoPreview();
    struct Case {
        const char* file;
        COLORREF centre;
        const char* description;
    };
    const Case kCases[] = {
        {"X.str", RGB(0, 0, 180), "和型\r\n二段\r\n"},
        {"Y.str", none[48 * 96 + 48], "和型\r\n二段\r\n"},   // no picture, no description: the last one stays
        {"gone.str", none[48 * 96 + 48], "和型\r\n二段\r\n"},
    };
    CDialogResponder responder;
    responder.Then(IDD_FILE_OPEN, [&](CDialogDriver& d) {
        for (const Case& c : kCases) {
            static_cast<CFileDialog&>(d.Dialog()).SelectFile(PathOf(c.file).c_str());
            d.Pump();
            EXPECT_EQ(Shown(d)[48 * 96 + 48], c.centre) << c.file;
            EXPECT_EQ(d.Text(IDC_TEMPLATE_DESCRIPTION), c.description) << c.file;
        }
        d.Type(IDC_FILE_NAME, "X.str");
        d.Click(IDOK);
    });
    CFileTemplateOpenDialog dialog(TRUE, ".str", nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, "(*.str)|*.str||");
    dialog.m_ofn.lpstrInitialDir = Files().string();
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetPathName(), PathOf("X.str"));
}

TEST_F(FilePreviewDialog, TheTemplateSaveDialogShowsTheGivenPictureStretched)
{
    // 170 × 170: the left half red, the right half green, as the template's capture gives it.
    PackedImage captured = MakePackedImage(170, 170, 58, 0);
    BYTE* rows = PackedImagePixels(captured);
    for (int y = 0; y < 170; ++y)
        for (int x = 0; x < 170; ++x) {
            BYTE* pixel = rows + std::size_t(y) * PackedRowBytes(170) + std::size_t(x) * 3;
            pixel[x < 85 ? 2 : 1] = 200;
        }
    PackedImage truncated = captured;
    truncated.resize(truncated.size() / 2);
    struct Case {
        const char* name;
        const PackedImage* picture;
        bool shown;
    };
    const Case kCases[] = {{"captured", &captured, true}, {"none", nullptr, false}, {"cut short", &truncated, false}};
    for (const Case& c : kCases) {
        Picture shown;
        CDialogResponder responder;
        responder.Then(IDD_FILE_SAVE, [&](CDialogDriver& d) {
            shown = Shown(d);
            d.Type(IDC_FILE_NAME, "台石.STR");
            d.Click(IDOK);
        });
        CFileTemplateSaveDialog dialog(FALSE, "STR", "台石", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                                       "テンプレートファイル (*.str)|*.str||");
        dialog.m_ofn.lpstrInitialDir = Files().string();
        dialog.m_pPicture = c.picture;
        EXPECT_EQ(dialog.DoModal(), IDOK) << c.name;
        EXPECT_EQ(dialog.GetPathName(), PathOf("台石.STR")) << c.name;
        ASSERT_EQ(shown.size(), 96u * 96u) << c.name;
        if (c.shown) {
            EXPECT_EQ(shown[48 * 96 + 10], RGB(200, 0, 0)) << "the left half";
            EXPECT_EQ(shown[48 * 96 + 86], RGB(0, 200, 0)) << "the right half, stretched into the square";
        } else {
            EXPECT_NE(shown[48 * 96 + 10], RGB(200, 0, 0)) << c.name;
        }
    }
}

TEST_F(FilePreviewDialog, TheFileTypeEnablesTheBoxesAndTheirStatesComeBack)
{
    struct Case {
        int filter;
        BOOL history;
        BOOL projectInfo;
    };
    const Case kCases[] = {{2, FALSE, FALSE}, {1, TRUE, FALSE}, {0, TRUE, TRUE}};
    CDialogResponder responder;
    responder.Then(IDD_FILE_OPEN, [&](CDialogDriver& d) {
        EXPECT_EQ(d.Check(IDC_NO_HISTORY), 1);
        EXPECT_EQ(d.Check(IDC_NO_PROJECT_INFO), 0);
        for (const Case& c : kCases) {
            d.Choose(IDC_FILE_TYPE, c.filter);
            EXPECT_EQ(d.IsEnabled(IDC_NO_HISTORY), c.history) << c.filter;
            EXPECT_EQ(d.IsEnabled(IDC_NO_PROJECT_INFO), c.projectInfo) << c.filter;
        }
        d.Click(IDC_NO_HISTORY);
        d.Click(IDC_NO_PROJECT_INFO);
        d.Click(IDCANCEL);
    });
    CFilePreviewOpenDialog dialog(TRUE, "wjl", nullptr, OFN_HIDEREADONLY, kFilter);
    dialog.m_bShowHistoryBox = dialog.m_bShowProjectInfoBox = TRUE;
    dialog.m_bNoHistory = TRUE;
    dialog.DoModal();
    EXPECT_EQ(responder.Pending(), 0);
    EXPECT_FALSE(dialog.m_bNoHistory);
    EXPECT_TRUE(dialog.m_bNoProjectInfo);
}

TEST_F(FilePreviewDialog, TheProjectRecordFillsTheTable)
{
    const std::filesystem::path project = Files() / "P1";
    struct Case {
        const char* name;
        int unit;
        std::string line;
        std::array<const char*, kProjectRows> rows;
    };
    const std::string kana = Cp932FromUtf8("施工");
    const Case kCases[] = {
        {"every field, millimetres", 0, "id,A,B,C,1500,2000,T,M,price,2008,4,1,",
         {"A", "B", "C", "1500.000000", "2000.000000", "T", "M", "price", "2008/4/1", "  /  /  "}},
        {"every field, sun", 1, "id,A,B,C,1500,2000,T,M,price,2008,4,1,",
         {"A", "B", "C", "49.504950", "66.006601", "T", "M", "price", "2008/4/1", "  /  /  "}},
        {"no comma after the last field", 0, "id,A,B",
         {"A", "", "", "", "", "", "", "", "  /  /  ", "  /  /  "}},
        {"CP932 text and a byte that is none", 0, "id," + kana + ",\x81,",
         {"施工", "?", "", "", "", "", "", "", "  /  /  ", "  /  /  "}},
        {"quoted and formula-marked fields", 0, "id,'=cmd|' /C calc'!A0,\"12\"\"\",\"a,\r\nb\",1500,2000,''-T,M,",
         {"=cmd|' /C calc'!A0", "12\"", "a,\r\nb", "1500.000000", "2000.000000", "'-T", "M", "", "  /  /  ",
          "  /  /  "}},
    };
    for (const Case& c : kCases) {
        WriteText(project / "P1.csv", c.line + "\r\nsecond,line,\r\n");
        g_cSystemSettings.SetUnit(c.unit);
        const auto rows = ReadProjectRecord(project.string().c_str(), "m.wjl");
        g_cSystemSettings.SetUnit(0);
        for (int row = 0; row < kProjectRows; ++row)
            EXPECT_EQ(rows[std::size_t(row)], c.rows[std::size_t(row)]) << c.name << " row " << row;
    }

    // An item with a record of its own is read from it; without any record the rows are empty.
    WriteText(project / "Q" / "Q.csv", "id,own,");
    EXPECT_EQ(ReadProjectRecord(project.string().c_str(), "Q")[0], "own");
    const auto empty = ReadProjectRecord(Files().string().c_str(), "m.wjl");
    for (const CString& row : empty) EXPECT_EQ(row, "");
}

TEST_F(FilePreviewDialog, TheTableShowsThePickedProjectAndFileOpenTakesTheBoxes)
{
    ASSERT_GT(AddStone(0), 0);
    const std::string model = (Files() / "P1" / "m.wjl").string();
    std::filesystem::create_directories(Files() / "P1");
    ASSERT_TRUE(m_document->DoSave(model.c_str(), TRUE));
    WriteText(Files() / "P1" / "P1.csv", "id,A,B,C,1500,2000,T,M,price,2008,4,1,");
    CString siteName;
    CString repairDate;
    CDialogResponder responder;
    responder.Then(IDD_FILE_OPEN, [&](CDialogDriver& d) {
        auto& dialog = static_cast<CFileDialog&>(d.Dialog());
        dialog.SelectFile(model.c_str());
        auto* table = static_cast<CListCtrl*>(dialog.GetDlgItem(IDC_PROJECT_INFO));
        siteName = table->GetItemText(0, 1);
        repairDate = table->GetItemText(9, 1);
        EXPECT_EQ(table->GetItemText(3, 0), "間口");
        d.Click(IDC_NO_HISTORY);
        d.Type(IDC_FILE_NAME, model.c_str());
        d.Click(IDOK);
    });
    g_cSystemSettings.m_bSaveHistory = 1;
    m_app->OpenFilesOfKind(0, 1, 0);   // 3D documents
    EXPECT_EQ(responder.Pending(), 0);
    EXPECT_EQ(siteName, "A");
    EXPECT_EQ(repairDate, "  /  /  ");
    EXPECT_EQ(m_app->m_bReadHistory, 0);
    EXPECT_EQ(m_app->m_bReadProjectInfo, 1);
}
