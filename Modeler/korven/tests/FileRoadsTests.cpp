// The file road as a user takes it in the running program: a new document, a block typed into its panel, saved by the save
// command, undone and redone, written as DXF and that file opened as a document of its own, its window closed and
// the file opened again by the open command, the view printed and written as a PNG file; with what the files, the
// view's picture and the printed page show after each.
#include "CommandIds.h"
#include "testing/IndependentReaders.h"
#include "testing/OlefileListing.h"
#include "Printing.h"
#include "ResourceIds.h"
#include "plugins/PlugInManager.h"
#include "StoneRoad.h"

#include <cstdlib>

namespace {

constexpr UINT kStandardBar = 39200;
constexpr UINT kDxfOptions = 1066;

class FileRoad : public StoneRoad {
protected:
    void SetUp() override
    {
        StoneRoad::SetUp();
        if (g_pPlugInManager) g_pPlugInManager->LoadAll(KIRAVEL_PLUGIN_DIR);
    }

    // The command's button on the standard toolbar.
    void Command(UINT id) { ClickToolbarButton(kStandardBar, id); }
    // The command from the Edit menu, without looking at the item's state: undo and redo are enabled by the
    // label of the history step, the name of the command that made it.
    void MenuCommand(UINT id)
    {
        m_frame->PostMessage(WM_COMMAND, id, 0);
        Pump();
    }

    // The view fitted and shaded, as the user looks at the stone.
    Picture ShadedPicture()
    {
        ClickToolbarButton(kDisplayBar, ID_VIEW_FIT_ALL);
        ClickToolbarButton(kDisplayBar, ID_VIEW_SHADED);
        return Grab(m_view);
    }

    static int StonePixels(const Picture& picture, COLORREF background)
    {
        return CountInMiddle(picture, 15, [&](int x, int y) { return IsStoneGrey(picture.At(x, y), background); });
    }
};

// The pixels of the first page of a PDF file, rasterised by an independent reader; empty when it fails.
CImageBitmap FirstPageOf(const std::string& pdf, const std::string& stem)
{
    CImageBitmap page;
    const std::string command = "pdftoppm -r 30 -png -f 1 -l 1 -singlefile '" + pdf + "' '" + stem + "'";
    if (std::system(command.c_str()) == 0) page.LoadPng((stem + ".png").c_str());
    return page;
}

TEST_F(FileRoad, ABlockIsSavedUndoneRedoneOpenedAgainAndPrinted)
{
    // A second document beside the start-up one, from File New's button without project information; the
    // block from its toolbar button, its centre and sizes typed into its panel.
    CDialogResponder responder;
    responder.Then(IDD_NEW_DOCUMENT_CHOICE, [](CDialogDriver& d) { d.Click(4202); });
    CModelerDoc* first = m_document;
    Command(ID_FILE_NEW);
    ASSERT_EQ(responder.Pending(), 0);
    m_view = m_app->GetActiveModelerView();
    ASSERT_NE(m_view, nullptr);
    m_document = m_view->GetDocument();
    ASSERT_NE(m_document, first);
    ClickToolbarButton(kPrimitivesBar, ID_SOLID_BOX);
    responder.Then(1051, [](CDialogDriver& d) {
        const std::pair<int, const char*> typed[] = {{4101, "0"}, {4102, "0"}, {4103, "0"}, {4104, "100"},
                                                     {4105, "50"}, {4106, "30"}};
        for (const auto& [id, text] : typed) d.Type(id, text);
        d.Click(IDOK);
    });
    m_frame->PostMessage(WM_COMMAND, ID_CONTEXT_PARAMETERS, 0);
    Pump();
    ASSERT_EQ(responder.Pending(), 0);
    const int model = m_document->GetKernelModel();
    ASSERT_NEAR(OnlyShellVolume(model) / 150000.0 - 1.0, 0.0, 1e-6);
    const Picture made = ShadedPicture();
    const COLORREF background = made.At(made.width - 3, 3);
    ExpectShadedStoneInTheMiddle(made, background);

    // Save: the document asks for its name and is written as a compound file with its "Contents" stream.
    const std::string path = PathOf("a.wjl");
    responder.Then(IDD_FILE_SAVE, [&](CDialogDriver& d) {
        d.Type(IDC_FILE_NAME, path.c_str());
        d.Click(IDOK);
    });
    Command(ID_FILE_SAVE);
    EXPECT_EQ(responder.Pending(), 0);
    ASSERT_TRUE(std::filesystem::exists(path));
    const OlefileListing listing = ListWithOlefile(path);
    ASSERT_TRUE(listing.readerFound) << "python3 cannot import olefile (python3-olefile)";
    EXPECT_TRUE(listing.ran);
    EXPECT_NE(listing.output.find("'Contents'"), std::string::npos) << listing.output;
    EXPECT_EQ(m_document->GetPathName(), path);
    EXPECT_FALSE(m_document->IsModified());
    EXPECT_EQ(CCommandManager::GetCurrentId(), 0u) << "the save ended itself";

    // Undo takes the block away from the view, redo brings it back.
    MenuCommand(ID_EDIT_UNDO);
    EXPECT_EQ(OnlyShellVolume(model), 0.0);
    EXPECT_LT(StonePixels(Grab(m_view), background), 200) << "only the grid's lines cross the middle";
    MenuCommand(ID_EDIT_REDO);
    EXPECT_NEAR(OnlyShellVolume(model) / 150000.0 - 1.0, 0.0, 1e-6);
    ExpectShadedStoneInTheMiddle(Grab(m_view), background);

    // The DXF export writes the model as a file an independent reader audits without errors; the DXF import
    // opens that file as a third window, the block's faces sewn into a solid of its volume.
    const std::string dxf = PathOf("a.dxf");
    responder.Then(IDD_FILE_SAVE, [&](CDialogDriver& d) {
        d.Type(IDC_FILE_NAME, dxf.c_str());
        d.Click(IDOK);
    });
    responder.Then(kDxfOptions, [](CDialogDriver& d) { d.Click(IDOK); });
    MenuCommand(ID_FILE_EXPORT_DXF);
    EXPECT_EQ(responder.Pending(), 0);
    const ReaderRun audit = RunPython(
        "ezdxf", "import sys, ezdxf\ndoc = ezdxf.readfile(sys.argv[1])\nprint('errors', len(doc.audit().errors))\n", {dxf});
    ASSERT_TRUE(audit.readerFound) << "python3 cannot import ezdxf (python3-ezdxf)";
    EXPECT_NE(audit.output.find("errors 0"), std::string::npos) << audit.output;
    CModelerView* blockView = m_view;
    responder.Then(IDD_FILE_OPEN, [&](CDialogDriver& d) {
        d.Type(IDC_FILE_NAME, dxf.c_str());
        d.Click(IDOK);
    });
    MenuCommand(ID_FILE_IMPORT_DXF);
    EXPECT_EQ(responder.Pending(), 0);
    CModelerDoc* imported = m_app->GetActiveModelerDoc();
    ASSERT_NE(imported, nullptr);
    ASSERT_NE(imported, m_document) << "the DXF file opens in a window of its own";
    ASSERT_NE(imported, first);
    EXPECT_NEAR(OnlyShellVolume(imported->GetKernelModel()) / 150000.0 - 1.0, 0.0, 1e-6);

    // The block's window closed without saving again; the open command opens the file in a new window.
    m_messages.Clear();
    m_messages.QueueAnswer(IDNO);
    CModelerDoc* closed = m_document;
    blockView->GetParentFrame()->SendMessage(WM_CLOSE);
    Pump();
    ASSERT_NE(m_app->GetActiveModelerDoc(), closed);
    responder.Then(IDD_FILE_OPEN, [&](CDialogDriver& d) {
        d.Type(IDC_FILE_NAME, path.c_str());
        d.Click(IDOK);
    });
    Command(ID_FILE_OPEN);
    EXPECT_EQ(responder.Pending(), 0);
    m_view = m_app->GetActiveModelerView();
    ASSERT_NE(m_view, nullptr);
    m_document = m_view->GetDocument();
    EXPECT_EQ(m_document->GetPathName(), path);
    EXPECT_NEAR(OnlyShellVolume(m_document->GetKernelModel()) / 150000.0 - 1.0, 0.0, 1e-6);
    ExpectShadedStoneInTheMiddle(ShadedPicture(), background);

    // Print: one page into the print file, with the view's picture on it.
    const std::string pdf = (m_root / "page.pdf").string();
    AfxSetPrintOutputFile(pdf.c_str());
    Command(ID_FILE_PRINT);
    AfxSetPrintOutputFile(nullptr);
    EXPECT_EQ(CCommandManager::GetCurrentId(), 0u);
    const CImageBitmap page = FirstPageOf(pdf, (m_root / "page").string());
    ASSERT_GT(page.GetWidth(), 0) << "pdftoppm (poppler-utils) cannot read " << pdf;
    int ink = 0;
    for (int y = 0; y < page.GetHeight(); ++y)
        for (int x = 0; x < page.GetWidth(); ++x) ink += PixelAt(page, x, y) == Colour{255, 255, 255} ? 0 : 1;
    EXPECT_GT(ink, page.GetWidth() * page.GetHeight() / 20) << "the view's picture across the page";

    // The view as a PNG file: the picture of the view's size with the block in its middle.
    const Picture shown = Grab(m_view);
    const std::string png = PathOf("view.png");
    responder.Then(IDD_FILE_SAVE, [&](CDialogDriver& d) {
        d.Type(IDC_FILE_NAME, png.c_str());
        d.Click(IDOK);
    });
    MenuCommand(ID_FILE_EXPORT_PNG);
    EXPECT_EQ(responder.Pending(), 0);
    EXPECT_EQ(CCommandManager::GetCurrentId(), 0u);
    CImageBitmap written;
    ASSERT_TRUE(written.LoadPng(png.c_str()));
    ASSERT_EQ(written.GetWidth(), shown.width);
    ASSERT_EQ(written.GetHeight(), shown.height);
    Picture file{written.GetWidth(), written.GetHeight(), {}};
    for (int y = 0; y < file.height; ++y)
        for (int x = 0; x < file.width; ++x) {
            const Colour c = PixelAt(written, x, y);
            file.pixels.push_back(RGB(c.r, c.g, c.b));
        }
    ExpectShadedStoneInTheMiddle(file, background);
}

}  // namespace
