/*
 * Runs 2D drawing documents against real files, a 3D project and recorded messages. It follows a
 * drawing from creation through edits, undo, layers, saving and reopening to closing, and also
 * covers frames, previews, placement sizes and embedding. Drawings made by NewDrawing or Opened
 * are owned by the fixture, which unlinks and deletes them before the 3D document goes. Many tests
 * reset the modified flag or the messages just before a step, so that the check sees that step
 * alone. Changed global settings are put back before the next test.
 */
#include "AfxRes.h"
#include "2D/CDR2D_Layer.h"
#include "2D/CDR2D_Line.h"
#include "2D/CDr2dDoc.h"
#include "CDrawingSrvrItem.h"
#include "2D/CDr2dObj.h"
#include "2D/CDR2D_DisplayList.h"
#include "2D/DrawingPicture.h"
#include "2D/Dr2dListView.h"
#include "FileAttributes.h"
#include "Archive.h"
#include "MemFile.h"
#include "shell/ModelerSrvrItem.h"
#include "Lib/Id.h"
#include "KitModel.h"
#include "PlacementSize.h"
#include "View.h"
#include "Cp932.h"
#include "DialogResponder.h"
#include "CommandIds.h"
#include "plugins/PlugInManager.h"
#include "framework/ModelCommand.h"
#include "framework/CommandManager.h"
#include "framework/CommandFactory.h"
#include "FileDialog.h"
#include "FrameWnd.h"
#include "shell/ModelerView.h"
#include "DocumentFixture.h"
#include "RecordingCmdUI.h"
#include "Resources.h"
#include "testing/FileSizeLimit.h"
#include "testing/OlefileListing.h"
#include "testing/WaitingPipe.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// Owns the drawings of a test and points the settings file into the test's own directory, so that
// layers come from the built-in defaults unless WriteSettings was called before NewDrawing.
class Dr2dDocTest : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        m_settingsPath = g_cSystemSettings.m_strTemplateFile;
        // Must be set before a drawing is created, because a new drawing takes its layers from
        // this file.
        g_cSystemSettings.m_strTemplateFile = PathOf("settings.wjx");
    }
    void TearDown() override
    {
        // Drawings go first, while their project still exists. Each is taken out of the project's
        // list before the delete, so the project keeps no pointer to a deleted drawing.
        for (CDr2dDoc* pDoc : m_documents) {
            if (CModelerDoc* pProject = pDoc->GetModelerDoc()) pProject->RemoveDr2dDoc(pDoc);
            delete pDoc;
        }
        g_cSystemSettings.m_strTemplateFile = m_settingsPath;
        DocumentFixture::TearDown();
    }

    // A new drawing; linked to the active 3D document unless there is none.
    CDr2dDoc* NewDrawing(bool linked = true)
    {
        // A new drawing joins the project that is active while it is created. The former active
        // document is returned here and set again below, so a test's other steps see no change.
        CModelerDoc* active = m_app->SetActiveModelerDoc(linked ? m_document : nullptr);
        auto* pDoc = new CDr2dDoc;
        // The title has to be there before OnNewDocument, which builds the project drawing's full
        // title from it.
        pDoc->SetTitle("図面1");
        EXPECT_TRUE(pDoc->OnNewDocument());
        m_app->SetActiveModelerDoc(active);
        m_documents.push_back(pDoc);
        return pDoc;
    }
    CDr2dDoc* Opened(const std::string& path)
    {
        auto* pDoc = new CDr2dDoc;
        // Recorded before the open is tried, so a drawing whose file is refused is deleted too,
        // although the caller gets only nullptr.
        m_documents.push_back(pDoc);
        return pDoc->OnOpenDocument(path.c_str()) ? pDoc : nullptr;
    }
    void WriteSettings(const std::string& text)
    {
        // The settings are stored in code page 932 while the literals are UTF-8; binary mode keeps
        // the line ends exactly as given.
        std::ofstream(g_cSystemSettings.m_strTemplateFile.c_str(), std::ios::binary) << Cp932FromUtf8(text);
    }
    // One line added to the drawing as one operation.
    static void AddLine(CDr2dDoc* pDoc)
    {
        CDR2D_Kernel& kernel = pDoc->GetKernel();
        // Begin and End bracket the change into one undo step, named after the command id; the
        // kernel change belongs between them.
        pDoc->BeginOperation(37501);   // any command with a name
        auto* pLine = new CDR2D_Line(kernel.GetCurrentLayer());
        // From (0, 0) to (10, 5): the scale test relies on this end point.
        const Geo2dPoint a {0, 0, 0}, b {10, 5, 0};
        pLine->Set(&a, &b, 0, 1);
        kernel.AddEntity(pLine, 0);
        pDoc->EndOperation();
    }
    static bool CanUndo(CDr2dDoc* pDoc)
    {
        CString name;
        // Asks for the name of the next undo step; a result of 0 means that nothing is offered.
        return pDoc->GetKernel().GetUndoName(name) != 0;
    }

    CString m_settingsPath;
    std::vector<CDr2dDoc*> m_documents;
};

TEST_F(Dr2dDocTest, ANewDrawingTakesTheBuiltInLayersWithoutLayerLines)
{
    CDr2dDoc* pDoc = NewDrawing(false);
    const CDR2D_Kernel& kernel = pDoc->GetKernel();
    ASSERT_EQ(kernel.GetDrawLayers().size(), 21u);
    EXPECT_EQ(kernel.GetDrawLayers().back()->GetNumber(), 21);
    // Number and name are independent: the last built-in layer has number 21 but is named for 128.
    EXPECT_EQ(kernel.GetDrawLayers().back()->GetName(), "レイヤ128");
    ASSERT_EQ(kernel.GetGuideLayers().size(), 8u);
    EXPECT_EQ(kernel.GetGuideLayers().front()->GetName(), "補助線1");
    EXPECT_EQ(kernel.GetCurrentLayer()->GetNumber(), 1);
    // Guide layers carry the top bit in their number, so guide layer 1 is 0x80000001. As an int
    // that is negative, hence the cast before comparing.
    EXPECT_EQ(unsigned(kernel.GetCurrentGuideLayer()->GetNumber()), 0x80000001u);
    EXPECT_FALSE(pDoc->IsModified());
    EXPECT_FALSE(CanUndo(pDoc)) << "the mark of a new drawing is not offered";
    AddLine(pDoc);
    EXPECT_TRUE(pDoc->IsModified());
    EXPECT_TRUE(CanUndo(pDoc));
}

TEST_F(Dr2dDocTest, TheLowestSettingsLayerBecomesCurrent)
{
    // Layer 5 stands second and 9 is listed twice, so neither the first nor the last line may
    // decide: the lowest number becomes current, and "nine" wins over "again".
    WriteSettings("[DrawLayerData]\n"
                  "Layer1=000000009 nine                                       1 000000 1 000001 000001\n"
                  "Layer2=000000005 five                                       1 000000 1 000001 000001\n"
                  "Layer3=000000009 again                                      1 000000 1 000001 000001\n");
    CDr2dDoc* pDoc = NewDrawing(false);
    const CDR2D_Kernel& kernel = pDoc->GetKernel();
    ASSERT_EQ(kernel.GetDrawLayers().size(), 2u) << "a number listed twice keeps the first";
    EXPECT_EQ(kernel.SerchLayer(9)->GetName(), "nine");
    EXPECT_EQ(kernel.GetCurrentLayer()->GetNumber(), 5);
    EXPECT_EQ(kernel.SerchLayer(5)->m_nScaleDenominator, kernel.GetScaleDenominator()) << "1/1 takes the drawing's";
}

TEST_F(Dr2dDocTest, ADrawingOfAProjectTakesItsAttributesAndTitle)
{
    CDr2dDoc* pDoc = NewDrawing(true);
    ASSERT_EQ(pDoc->GetModelerDoc(), m_document);
    const CStringArray& keys = pDoc->GetKernel().GetAttributeKeys();
    const char* expected[] = {"施主名", "霊園名", "施工場所住所", "間口", "奥行", "墓石タイプ", "色・材質",
                              "見積価格", "施工年", "施工月", "施工日", "改修年", "改修月", "改修日"};
    // An ASSERT, because the loop below reads fourteen entries by index.
    ASSERT_EQ(keys.GetSize(), 14);
    for (int i = 0; i < 14; ++i) EXPECT_EQ(keys.GetAt(i), expected[i]) << i;
    EXPECT_EQ(pDoc->GetTitle(), m_document->GetTitle() + " - 図面1.qdw");
    POSITION pos = m_document->GetFirstDr2dDocPosition();
    ASSERT_NE(pos, nullptr);
    // GetNextDr2dDoc moves pos on; a null pos right after the first drawing shows that the list
    // has no second entry.
    EXPECT_EQ(m_document->GetNextDr2dDoc(pos), pDoc);
    EXPECT_EQ(pos, nullptr) << "recorded once";
}

TEST_F(Dr2dDocTest, UndoAndRedoItemsNameTheirStep)
{
    CDr2dDoc* pDoc = NewDrawing(false);
    const auto text = [](UINT id) {
        CString loaded;
        AfxLoadString(id, loaded);
        return loaded;
    };
    CString name;
    LoadStringFirstLine(37501, name);
    // The steps build on one another and must run in this order: redo needs the undo before it.
    // Saving ends with both items disabled, because the history is dropped, while a plain undo
    // brings the drawing back to unmodified and still offers redo.
    const struct {
        const char* after;
        std::function<void()> step;
        int undoEnabled;
        CString undoText;
        int redoEnabled;
        bool modified;
    } cases[] = {
        {"new", [] {}, 0, text(20118), 0, false},
        {"one operation", [&] { AddLine(pDoc); }, 1, FormatString(text(20120).c_str(), name.c_str()), 0, true},
        {"undo", [&] { EXPECT_EQ(pDoc->Undo(nullptr), 0); }, 0, text(20118), 1, false},
        {"redo", [&] { EXPECT_EQ(pDoc->Redo(nullptr), 1); }, 1, FormatString(text(20120).c_str(), name.c_str()), 0, true},
        {"save", [&] { pDoc->OnSaveDocument(PathOf("undo.qdw").c_str()); }, 0, text(20118), 0, false},
    };
    for (const auto& c : cases) {
        c.step();
        // 37584 is the undo item and 37585 the redo item; UpdateOf asks the document to update
        // them as a menu would.
        const RecordingCmdUI undo = UpdateOf(pDoc, 37584);
        const RecordingCmdUI redo = UpdateOf(pDoc, 37585);
        EXPECT_EQ(undo.enabled, c.undoEnabled) << c.after;
        EXPECT_EQ(undo.text, c.undoText) << c.after;
        EXPECT_EQ(redo.enabled, c.redoEnabled) << c.after;
        EXPECT_EQ(pDoc->IsModified() != 0, c.modified) << c.after;
    }
}

TEST_F(Dr2dDocTest, LayerChangesMarkTheDocumentModified)
{
    CDr2dDoc* pDoc = NewDrawing(false);
    CDR2D_Kernel& kernel = pDoc->GetKernel();
    CDR2D_Layer* pLayer = kernel.SerchLayer(3);
    ASSERT_NE(pLayer, nullptr);
    // The order matters: the second rename is a no-op only after the first, and the layer is
    // hidden so that making it current has to show it again. Number 4 belongs to another built-in
    // layer and is refused, while 99 is free.
    const struct {
        const char* what;
        std::function<BOOL()> change;
        BOOL changed;
    } cases[] = {
        {"rename", [&] { return pDoc->RenameLayer(pLayer, "外形"); }, TRUE},
        {"the same name", [&] { return pDoc->RenameLayer(pLayer, "外形"); }, FALSE},
        {"colour", [&] { return pDoc->SetLayerColor(pLayer, 0x123456); }, TRUE},
        {"hide", [&] { return pDoc->SetLayerVisible(pLayer, 0); }, TRUE},
        {"make current, which shows it", [&] { return pDoc->MakeLayerCurrent(pLayer); }, TRUE},
        {"current already", [&] { return pDoc->MakeLayerCurrent(pLayer); }, FALSE},
        {"a number another layer holds", [&] { return pDoc->SetLayerNumber(pLayer, 4); }, FALSE},
        {"a free number", [&] { return pDoc->SetLayerNumber(pLayer, 99); }, TRUE},
    };
    for (const auto& c : cases) {
        // Cleared before each change, so the flag reflects this change alone and must agree with
        // the returned value.
        pDoc->SetModifiedFlag(FALSE);
        EXPECT_EQ(c.change(), c.changed) << c.what;
        EXPECT_EQ(pDoc->IsModified(), c.changed) << c.what;
    }
    EXPECT_EQ(pLayer->IsVisible(), 1);
    EXPECT_EQ(kernel.GetCurrentLayer(), pLayer);
    EXPECT_EQ(pLayer->GetNumber(), 99);
}

TEST_F(Dr2dDocTest, ALayerScaleRescalesItsEntities)
{
    CDr2dDoc* pDoc = NewDrawing(false);
    CDR2D_Kernel& kernel = pDoc->GetKernel();
    CDR2D_Layer* pLayer = kernel.GetCurrentLayer();
    // Coordinates are multiplied by the new scale over the old one: from 1/50 to 1/100 is 0.5, so
    // x = 10 becomes 5; from 1/1 to 2/100 is 0.02, so it becomes 0.2. The stored scale is reduced,
    // 2/100 to 1/50, and the text pads both numbers to four places.
    const struct {
        int fromNumerator, fromDenominator, toNumerator, toDenominator;
        int storedNumerator, storedDenominator;
        double factor;
        const char* text;
    } cases[] = {
        {1, 50, 1, 100, 1, 100, 0.5, "   1/ 100"},
        {1, 1, 2, 100, 1, 50, 0.02, "   1/  50"},
    };
    for (const auto& c : cases) {
        pLayer->m_nScaleNumerator = c.fromNumerator;
        pLayer->m_nScaleDenominator = c.fromDenominator;
        AddLine(pDoc);   // (0, 0) to (10, 5)
        // The line just added is the last entity. The first case's line is still on the layer in
        // the second case, so the front one would have been scaled twice.
        const CDR2D_Entity* pLine = kernel.GetEntities().back();
        pDoc->SetModifiedFlag(FALSE);
        ASSERT_TRUE(pDoc->SetLayerScale(pLayer, c.toNumerator, c.toDenominator));
        EXPECT_TRUE(pDoc->IsModified());
        EXPECT_EQ(pLayer->m_nScaleNumerator, c.storedNumerator);
        EXPECT_EQ(pLayer->m_nScaleDenominator, c.storedDenominator);
        Geo2dPoint end;
        pLine->GetEndPoint(&end);
        EXPECT_NEAR(end.x, 10 * c.factor, 1e-9);
        EXPECT_EQ(CDr2dDoc::LayerScaleText(*pLayer), c.text);
    }
}

TEST_F(Dr2dDocTest, FormatsByTheLastThreeCharacters)
{
    using F = CDr2dDoc::FileFormat;
    // Only the last three characters count and case does not matter: "a.dxf.bak" ends in "bak" and
    // is therefore native, not converted.
    const struct {
        const char* path;
        F format;
    } cases[] = {
        {"a.qdw", F::qdw}, {"a.QDW", F::qdw}, {"a.Qdw", F::qdw}, {"a.dxf", F::converted},
        {"a.DWG", F::converted}, {"a.piw", F::converted}, {"a.dxf.bak", F::native}, {"a.q2d", F::native},
    };
    for (const auto& c : cases) EXPECT_EQ(CDr2dDoc::FormatOfPath(c.path), c.format) << c.path;
}

TEST_F(Dr2dDocTest, SavedDrawingsOpenAgainUnmodified)
{
    // The names cover an upper case extension and a native one; each must give a file that opens
    // again.
    for (const char* name : {"plan.qdw", "PLAN2.QDW", "plan.dxf.bak"}) {
        CDr2dDoc* pDoc = NewDrawing(false);
        AddLine(pDoc);
        const std::string path = PathOf(name);
        ASSERT_TRUE(pDoc->OnSaveDocument(path.c_str())) << name;
        EXPECT_FALSE(pDoc->IsModified()) << name;
        EXPECT_FALSE(CanUndo(pDoc)) << name << ": the save's mark is not offered";
        // Opened as a second document, so the entity must have come from the file and not from
        // memory.
        CDr2dDoc* pRead = Opened(path);
        ASSERT_NE(pRead, nullptr) << name;
        EXPECT_FALSE(pRead->IsModified()) << name;
        EXPECT_EQ(pRead->GetKernel().GetEntities().size(), 1u) << name;
        const std::string link = PathOf((std::string("link-") + name).c_str());
        std::filesystem::create_symlink(path, link);
        CDr2dDoc* pLinked = Opened(link);
        ASSERT_NE(pLinked, nullptr) << name << ": a link to the drawing opens it";
        EXPECT_EQ(pLinked->GetKernel().GetEntities().size(), 1u) << name;
        const OlefileListing listing = ListWithOlefile(path);
        // The outside reader is optional: where it is not found, the check of the stored streams
        // is skipped rather than failed.
        if (listing.readerFound) {
            EXPECT_EQ(listing.output, "[['Contents']]\n") << name;
        }
    }
}

TEST_F(Dr2dDocTest, ACopyKeepsTheModifiedFlagAndTheHistory)
{
    CDr2dDoc* pDoc = NewDrawing(false);
    AddLine(pDoc);
    // FALSE asks for a copy: the file is written, but path, modified flag and undo history still
    // belong to the original document.
    ASSERT_TRUE(pDoc->DoSave(PathOf("copy.qdw").c_str(), FALSE));
    EXPECT_TRUE(std::filesystem::exists(PathOf("copy.qdw")));
    EXPECT_TRUE(pDoc->IsModified());
    EXPECT_TRUE(CanUndo(pDoc));
    EXPECT_NE(pDoc->GetPathName(), PathOf("copy.qdw"));
}

TEST_F(Dr2dDocTest, AFailedSaveKeepsTheOldFileAndTheFlag)
{
    CDr2dDoc* pDoc = NewDrawing(false);
    const std::string path = PathOf("kept.qdw");
    ASSERT_TRUE(pDoc->OnSaveDocument(path.c_str()));
    // The bytes are kept before the new line is added, so that the later comparison covers the
    // file's whole content and not just its existence.
    const std::vector<BYTE> before = ReadFileBytes(path);
    AddLine(pDoc);
    m_messages.Clear();
    BOOL saved = TRUE;
    // With 64 bytes allowed the write must break off. The drawing may therefore not be written
    // straight over the old file, or that would be lost with it.
    WithFileSizeLimit(64, [&] { saved = pDoc->DoSave(path.c_str(), TRUE); });
    EXPECT_FALSE(saved);
    EXPECT_EQ(ReadFileBytes(path), before);
    EXPECT_TRUE(pDoc->IsModified());
    EXPECT_FALSE(m_messages.Texts().empty());

    m_messages.Clear();
    EXPECT_FALSE(pDoc->OnSaveDocument(PathOf("export.dxf").c_str()));
    // An export goes through a converter process; when that cannot be started, exactly this one
    // message appears and the drawing stays modified.
    EXPECT_EQ(m_messages.Texts(), std::vector<CString> {"変換プロセスの作成に失敗しました。"});
    EXPECT_TRUE(pDoc->IsModified());
}

TEST_F(Dr2dDocTest, DamagedFilesAreRefusedAndNotRecorded)
{
    const std::string plain = PathOf("damaged.qdw");
    WriteFileBytes(plain, {'Q', 'D', 'W', '.', 'x', 1, 2, 3});
    const std::string noContents = PathOf("nocontents.qdw");
    {
        // A well-formed storage without the stream that the drawing needs. The commit puts it into
        // the file, and the block lets go of the storage before the drawing is opened.
        auto storage = CCompoundStorage::Create(noContents.c_str());
        COleStreamFile other;
        ASSERT_TRUE(other.CreateStream(storage.get(), "Other"));
        storage->Commit();
    }
    std::filesystem::create_directory(PathOf("folder.qdw"));
    // Declared outside the loop so that the pipe exists while both its own path and the link to it
    // are tried. The link checks that the kind of the target counts, not that of the link.
    const CWaitingPipe pipe(PathOf("pipe.qdw"));
    std::filesystem::create_symlink(PathOf("pipe.qdw"), PathOf("to-pipe.qdw"));
    // Makes the project active, so an open drawing could be recorded in it; without this the final
    // check would prove nothing.
    m_app->SetActiveModelerDoc(m_document);
    const struct {
        std::string path;
        size_t messages;   // a damaged plain file, a folder or a pipe tells the reader's finding first
    } cases[] = {{plain, 2},
                 {PathOf("missing.qdw"), 1},
                 {noContents, 1},
                 {PathOf("folder.qdw"), 2},
                 {PathOf("pipe.qdw"), 2},
                 {PathOf("to-pipe.qdw"), 2}};
    for (const auto& c : cases) {
        m_messages.Clear();
        EXPECT_EQ(Opened(c.path), nullptr) << c.path;
        const std::vector<CString> texts = m_messages.Texts();
        ASSERT_EQ(texts.size(), c.messages) << c.path;
        // The general message comes last in every case; with two messages, the first starts with
        // the exception prefix and names the path.
        EXPECT_EQ(texts.back(), "ファイルの読み込みに失敗しました。") << c.path;
        if (c.messages == 2) {
            // rfind with position 0 can only match at the very start, so this tests the prefix.
            EXPECT_EQ(texts.front().rfind("例外エラー : ", 0), 0u) << texts.front();
            EXPECT_NE(texts.front().find(c.path), std::string::npos) << texts.front();
        }
    }
    EXPECT_EQ(m_document->GetFirstDr2dDocPosition(), nullptr) << "a drawing that did not open is not recorded";
}

TEST_F(Dr2dDocTest, AFrameReadTwiceKeepsOneLayer0AndTheDrawingsRows)
{
    CDr2dDoc* pFrame = NewDrawing(false);
    pFrame->GetKernel().GetRevisions().Add("frame revision");
    // This key also exists in the project drawing, so a read that merged the rows would show up as
    // a changed key list.
    pFrame->GetKernel().GetAttributeKeys().Add("施主名");
    pFrame->GetKernel().GetAttributeValues().Add("frame owner");
    AddLine(pFrame);
    const std::string framePath = PathOf("frame.qdw");
    ASSERT_TRUE(pFrame->OnSaveDocument(framePath.c_str()));

    CDr2dDoc* pDoc = NewDrawing(true);
    // Taken before the first read as the reference; the layer count below serves the same purpose.
    const std::vector<CString> keys(pDoc->GetKernel().GetAttributeKeys());
    const size_t layers = pDoc->GetKernel().GetDrawLayers().size();
    for (int read = 1; read <= 2; ++read) {
        pDoc->BeginOperation(37501);
        // Each read is an operation of its own. The first creates layer 0 for the frame and the
        // second must use it again, so two reads add two lines but only one layer.
        EXPECT_TRUE(pDoc->ReadFrameDrawing(framePath.c_str())) << read;
        pDoc->EndOperation();
    }
    const CDR2D_Kernel& kernel = pDoc->GetKernel();
    int zeros = 0;
    for (const CDR2D_Layer* pLayer : kernel.GetDrawLayers()) zeros += pLayer->GetNumber() == 0;
    EXPECT_EQ(zeros, 1);
    EXPECT_EQ(kernel.SerchLayer(0)->GetName(), "図面枠");
    EXPECT_EQ(kernel.GetDrawLayers().size(), layers + 1);
    EXPECT_EQ(std::vector<CString>(kernel.GetAttributeKeys()), keys) << "the drawing's attribute rows stay";
    EXPECT_TRUE(kernel.GetRevisions().IsEmpty());
    EXPECT_EQ(kernel.GetEntities().size(), 2u) << "one line from each read";

    m_messages.Clear();
    EXPECT_FALSE(pDoc->ReadFrameDrawing(PathOf("frame.dxf").c_str()));
    EXPECT_TRUE(m_messages.Texts().empty()) << "a path of another kind fails silently";
    EXPECT_EQ(kernel.SerchLayer(0)->GetName(), "図面枠");
}

TEST_F(Dr2dDocTest, ProposedNamesAreCutBetweenCharacters)
{
    // The name is the part after " - ", ended by a blank or "#" and limited to eight characters.
    // The limit counts characters and not bytes: "図面一二三四五六" is eight of them, like "abcdefgh".
    const struct {
        const char* title;
        const char* name;
    } cases[] = {
        {"墓所 - 図面一二三四五六七八九", "図面一二三四五六"},
        {"図面 1", "図面"},
        {"abc#def", "abc"},
        {"abcdefghijk", "abcdefgh"},
    };
    for (const auto& c : cases) EXPECT_EQ(CDr2dDoc::ProposedName(c.title), c.name) << c.title;
}

}  // namespace

namespace {

// A view that shows a drawing through its display list, as the 2D window does.
class ListView : public CView, public CDr2dListView {
public:
    void OnDraw(CDC*) override {}
    CDR2D_DisplayList& GetDisplayList() override { return m_list; }
    BOOL RefreshAfterDocument() override { return TRUE; }
    CDR2D_DisplayList m_list;
};

// A line along the sheet's bottom edge and one along its top edge of the drawing's paper, shown in the view.
void ShowEdgeLines(CDr2dDoc* pDoc, ListView& view, double width, double height)
{
    CDR2D_Kernel& kernel = pDoc->GetKernel();
    kernel.SetPaperWidth(width);
    kernel.SetPaperHeight(height);
    const double scale = kernel.GetScale();   // drawing units a paper millimetre
    for (double y : {2.0, height - 2.0}) {
        auto* pLine = new CDR2D_Line(kernel.GetCurrentLayer());
        const Geo2dPoint a {0, y * scale, 0}, b {width * scale, y * scale, 0};
        pLine->Set(&a, &b, 0, 1);
        kernel.AddEntity(pLine, 1);
        pLine->AddToDisplayList(&view.m_list);
    }
    view.m_list.SetViewportSize(800, 600);
    // A document normally deletes itself when its last view is removed; here the fixture deletes
    // it. The view lives on the test's stack, so the test must call RemoveView before it goes out
    // of scope.
    pDoc->m_bAutoDelete = FALSE;
    pDoc->AddView(&view);
}

// The rows of a packed picture or BMP file that hold a pixel other than the background, counted from the
// picture's bottom.
std::vector<int> InkedRows(const BYTE* pixels, int width, int height, COLORREF background)
{
    std::vector<int> rows;
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c) {
            // Pixels are stored blue, green, red, and the rows are read without padding. That
            // holds for widths whose row size is a multiple of four: 320 pixels give 960 bytes.
            const BYTE* p = pixels + 3 * (std::size_t(r) * width + c);
            if (RGB(p[2], p[1], p[0]) != background) {
                rows.push_back(r);
                break;
            }
        }
    return rows;
}

std::string RunText(const std::string& command)
{
    // Stays empty if the command cannot be started or prints nothing, which the caller takes as
    // the tool being absent.
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (fgets(buffer, sizeof buffer, pipe)) out += buffer;
        pclose(pipe);
    }
    return out;
}

}  // namespace

TEST_F(Dr2dDocTest, ASavedProjectDrawingGetsAHiddenPreviewBeside)
{
    const COLORREF savedBack = g_cDr2dObj.m_display.back;
    g_cDr2dObj.m_display.back = RGB(0x20, 0x20, 0x20);
    // The preview needs both this flag and the link: the second pass keeps the flag but uses an
    // unlinked drawing, and no file may appear.
    m_document->GetModelInfo()->inProject = 1;
    for (const bool linked : {true, false}) {
        SCOPED_TRACE(linked ? "linked" : "unlinked");
        CDr2dDoc* pDoc = NewDrawing(linked);
        ListView view;
        ShowEdgeLines(pDoc, view, 297, 210);
        const std::string path = PathOf(linked ? "linked.qdw" : "alone.qdw");
        // Replaces the three letters of the extension: "linked.qdw" gives "linked.WJB" in the same
        // directory.
        const std::string preview = path.substr(0, path.size() - 3) + "WJB";
        ASSERT_TRUE(pDoc->OnSaveDocument(path.c_str()));
        pDoc->RemoveView(&view);
        if (!linked) {
            EXPECT_FALSE(std::filesystem::exists(preview));
            continue;
        }
        ASSERT_TRUE(std::filesystem::exists(preview));
        // 54 bytes of headers and 320 x 240 pixels of 3 bytes: 54 + 230400 = 230454.
        EXPECT_EQ(std::filesystem::file_size(preview), 230454u);
        EXPECT_TRUE(GetFileAttributes(preview.c_str()) & FILE_ATTRIBUTE_HIDDEN);
        const std::string identified = RunText("identify -format '%m %w %h %z' '" + preview + "' 2>/dev/null");
        if (!identified.empty()) EXPECT_EQ(identified, "BMP3 320 240 8") << "8 bits a channel, 24 a pixel";
        std::ifstream file(preview, std::ios::binary);
        std::vector<BYTE> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        // Byte 28 is the BMP header's count of bits a pixel; it is checked here even where the
        // outside tool is missing.
        EXPECT_EQ(bytes[28], 24);
        // The sheet (297 x 210 fitted into 320 x 240) spans the rows 7 to 232 from the bottom: its bottom line
        // near the file's first rows, its top line near the last; the screen's background kept around them.
        const std::vector<int> rows = InkedRows(bytes.data() + 54, 320, 240, RGB(0x20, 0x20, 0x20));
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_NEAR(rows[0], 9, 2);
        EXPECT_NEAR(rows[1], 230, 2);
        // Saved again, the preview is written anew over the hidden one.
        pDoc->AddView(&view);
        // The first preview is already hidden, so this save shows that the attribute does not stop
        // the file from being replaced.
        EXPECT_TRUE(pDoc->OnSaveDocument(path.c_str()));
        pDoc->RemoveView(&view);
        EXPECT_EQ(std::filesystem::file_size(preview), 230454u);
    }
    g_cDr2dObj.m_display.back = savedBack;
}

// The picture is drawn through an attached view's display list. Without a view the renderer
// returns an empty picture, and the file function reports failure without leaving a file behind.
TEST_F(Dr2dDocTest, PreviewPicturesNeedAView)
{
    CDr2dDoc* pDoc = NewDrawing(false);
    const std::string preview = PathOf("none.WJB");
    EXPECT_TRUE(pDoc->RenderPreviewDib(320, 240, TRUE).empty());
    EXPECT_FALSE(pDoc->WritePreviewFile(preview.c_str()));
    EXPECT_FALSE(std::filesystem::exists(preview));
    EXPECT_TRUE(pDoc->ThumbnailRenderer()(320, 240).empty()) << "the thumbnail record is then written empty";
}

TEST_F(Dr2dDocTest, ThumbnailsAreWhiteAndTurnPortraitSheetsClockwise)
{
    const COLORREF savedBack = g_cDr2dObj.m_display.back;
    g_cDr2dObj.m_display.back = RGB(0x20, 0x20, 0x20);
    CDr2dDoc* pDoc = NewDrawing(false);
    ListView view;
    ShowEdgeLines(pDoc, view, 210, 297);
    // A centre unlike the one used for rendering, so the later check can tell whether the view's
    // position was restored.
    view.m_list.SetCenter(1000, 1000);
    // 240 x 320 is asked for, but the portrait sheet is turned and the result is 320 x 240. The
    // dark screen background set above must not appear in it.
    const std::vector<BYTE> picture = pDoc->RenderPreviewDib(240, 320, FALSE);
    pDoc->RemoveView(&view);
    g_cDr2dObj.m_display.back = savedBack;
    ASSERT_EQ(picture.size(), std::size_t(kPackedPictureHeader + 240 * 320 * 3));
    EXPECT_EQ(PackedPictureWidth(picture), 320);
    EXPECT_EQ(PackedPictureHeight(picture), 240);
    const BYTE* pixels = picture.data() + kPackedPictureHeader;
    EXPECT_EQ(RGB(pixels[2], pixels[1], pixels[0]), RGB(255, 255, 255)) << "a white background";
    // Turned clockwise: the sheet's top edge runs down the picture's right side, its bottom edge the left.
    std::vector<int> inkedColumns;
    for (int c = 0; c < 320; ++c) {
        // Reads the middle row, 120 of 240. After the turn the two edge lines run vertically, so
        // this row crosses each of them once: the sheet's bottom near column 2 and its top near
        // column 318.
        const BYTE* p = pixels + 3 * (std::size_t(120) * 320 + c);
        if (RGB(p[2], p[1], p[0]) != RGB(255, 255, 255)) inkedColumns.push_back(c);
    }
    ASSERT_EQ(inkedColumns.size(), 2u);
    EXPECT_LT(inkedColumns[0], 10);
    EXPECT_GT(inkedColumns[1], 310);
    double x = 0, y = 0;
    view.m_list.GetCenter(&x, &y);
    EXPECT_EQ(x, 1000) << "the view comes back as it was";
    // Fails because no view is attached any more, not because of the changed last argument.
    const std::vector<BYTE> wide = pDoc->RenderPreviewDib(240, 320, TRUE);
    EXPECT_TRUE(wide.empty()) << "the view has left the document";
}

TEST_F(Dr2dDocTest, ViewPlacementRectanglesTakeTheModelsSize)
{
    CDr2dDoc* pDoc = NewDrawing(true);
    CDR2D_DisplayList list;
    list.SetViewportSize(800, 600);
    list.SetCenter(2000, 1500);
    list.SetVisibleSize(4000, 3000);
    list.UpdateTransform();
    // Converts drawing units to screen pixels in the expected sizes below.
    const double p = list.GetZoom();
    const ExchangeSettings savedExchange = g_cDr2dObj.m_exchange;
    g_cDr2dObj.m_exchange.size = 0;
    g_cDr2dObj.m_exchange.drawDimensions = 0;

    EXPECT_EQ(ComputePlacementSize(2, *pDoc, list).width, 0) << "a model without bodies has no box";
    ASSERT_GT(AddStone(0, 600, 200, 900), 0);
    double box[6];
    ASSERT_TRUE(m_document->QueryModelGeometry(CId(0, rbMCurrent(), 0, 0, 0), box, 1));
    // The box holds the three lower bounds first and then the three upper ones, so a size is the
    // entry three places on minus its partner.
    const double dx = box[3] - box[0], dy = box[4] - box[1], dz = box[5] - box[2];
    const struct {
        // The kinds pick two of the three sizes: 2 takes x and y, 3 takes x and z, 4 takes y and
        // z. Width and height are cut to whole pixels, as int does in the expectation.
        int kind;
        double w, h;
    } cases[] = {{2, dx, dy}, {3, dx, dz}, {4, dy, dz}};
    for (const auto& c : cases) {
        const PlacementSize size = ComputePlacementSize(c.kind, *pDoc, list);
        EXPECT_EQ(size.width, int(p * c.w)) << c.kind;
        EXPECT_EQ(size.height, int(p * c.h)) << c.kind;
        EXPECT_EQ(size.margins[2], 1) << c.kind;
    }

    // Fitted to the sheet: 85 % of its width or height.
    g_cDr2dObj.m_exchange.size = 1;
    const PlacementSize fitted = ComputePlacementSize(3, *pDoc, list);
    const CDR2D_Kernel& kernel = pDoc->GetKernel();
    // The smaller of the two ratios wins, so the model fits in both directions. Paper millimetres
    // are turned into drawing units by the kernel's scale before dividing by the model's size.
    const double s = std::min(kernel.GetPaperWidth() * 0.85 * kernel.GetScale() / dx,
                              kernel.GetPaperHeight() * 0.85 * kernel.GetScale() / dz);
    EXPECT_EQ(fitted.width, int(s * p * dx));
    g_cDr2dObj.m_exchange.size = 0;

    // Dimensions widen the frame on the left and below.
    g_cDr2dObj.m_exchange.drawDimensions = 1;
    const PlacementSize dimensioned = ComputePlacementSize(2, *pDoc, list);
    // Room for two and a half text heights, taken from paper to drawing units and then to pixels.
    // The margin at index 0 keeps the 1 it has without dimensions.
    EXPECT_EQ(dimensioned.margins[2], int(2.5 * g_cDr2dObj.m_dimension.StrHeight * kernel.GetScale() * p));
    EXPECT_EQ(dimensioned.margins[0], 1);
    g_cDr2dObj.m_exchange.drawDimensions = 0;

    // The measure along the 3D view's direction leaves the 3D document's flag and model as they were.
    m_document->SetModifiedFlag(FALSE);
    const PlacementSize iso = ComputePlacementSize(5, *pDoc, list);
    EXPECT_GT(iso.width, 0);
    EXPECT_GT(iso.height, 0);
    EXPECT_FALSE(m_document->IsModified());
    // Measuring kind 5 needs another direction; if the model's frame had stayed turned, this width
    // would no longer be dx.
    EXPECT_EQ(ComputePlacementSize(3, *pDoc, list).width, int(p * dx)) << "the model's frame is back";
    EXPECT_GT(ComputePlacementSize(7, *pDoc, list).width, int(p * dx));

    // A drawing of no project has no rectangle.
    EXPECT_EQ(ComputePlacementSize(2, *NewDrawing(false), list).width, 0);
    g_cDr2dObj.m_exchange = savedExchange;
}

// The file menu's Save and Save As reach the drawing: Save writes to the drawing's path, Save As asks for another.
TEST_F(Dr2dDocTest, SaveAndSaveAsFromTheMenu)
{
    CDr2dDoc* pDoc = NewDrawing(false);
    AddLine(pDoc);
    for (UINT id : {ID_FILE_SAVE, ID_FILE_SAVE_AS, ID_FILE_CLOSE}) EXPECT_EQ(UpdateOf(pDoc, id).enabled, 1) << id;

    // Even a new drawing has a path, so Save can write without asking; no dialog handler is queued
    // here on purpose.
    const std::string own = pDoc->GetPathName();
    EXPECT_TRUE(pDoc->OnCmdMsg(ID_FILE_SAVE, CN_COMMAND, nullptr, nullptr));
    EXPECT_FALSE(pDoc->IsModified());
    CDr2dDoc* pRead = Opened(own);
    ASSERT_NE(pRead, nullptr);
    EXPECT_EQ(pRead->GetKernel().GetEntities().size(), 1u);

    AddLine(pDoc);
    const std::string other = PathOf("other.qdw");
    CDialogResponder responder;
    // Queued just before the command, because the file dialog is modal and the command returns
    // only after it has closed.
    responder.Then(IDD_FILE_SAVE, [&](CDialogDriver& dialog) {
        dialog.Type(IDC_FILE_NAME, other.c_str());
        dialog.Click(IDOK);
    });
    EXPECT_TRUE(pDoc->OnCmdMsg(ID_FILE_SAVE_AS, CN_COMMAND, nullptr, nullptr));
    // Zero pending handlers prove that the file dialog really opened; without this a Save As that
    // never asked could go unnoticed.
    EXPECT_EQ(responder.Pending(), 0);
    EXPECT_EQ(pDoc->GetPathName(), other);
    EXPECT_FALSE(pDoc->IsModified());
    pRead = Opened(other);
    ASSERT_NE(pRead, nullptr);
    EXPECT_EQ(pRead->GetKernel().GetEntities().size(), 2u);
}

// Close from the menu asks about changes first: Cancel keeps the drawing, No closes it and drops it from its project.
int g_capturesStarted = 0;

// Stands in for the real capture command and only counts its runs, so the test can see that the
// drawing passed the command on without a screen being captured.
class CaptureProbe : public CModelCommand {
public:
    explicit CaptureProbe(int id) : CModelCommand(id) {}
    int OnCommand() override
    {
        ++g_capturesStarted;
        return 0;
    }
};

TEST_F(Dr2dDocTest, TheScreenCaptureOfADrawingRunsAsThe3DCommandWhileItsPlugInIsLoaded)
{
    CDr2dDoc* pDoc = NewDrawing();
    // Registration returns the former creator, which is put back below so that other tests get the
    // real command again.
    const CommandCreator previous = RegisterCommandClass(ID_SCREEN_CAPTURE, &CreateCommandOf<CaptureProbe>);
    EXPECT_TRUE(pDoc->OnCmdMsg(ID_SCREEN_CAPTURE, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(g_capturesStarted, 1);
    // Removes the probe's command object before the former class is registered again.
    CCommandManager::DeleteAll();
    RegisterCommandClass(ID_SCREEN_CAPTURE, previous);
    // The menu item follows the plug-in: enabled only where the capture feature is available, so
    // the expected value is looked up at run time.
    EXPECT_EQ(UpdateOf(pDoc, ID_SCREEN_CAPTURE).enabled, g_pPlugInManager->IsAvailable(kScreenCaptureFeature) ? 1 : 0);
}

TEST_F(Dr2dDocTest, CloseFromTheMenuAsksAboutChanges)
{
    CDr2dDoc* pDoc = NewDrawing(true);
    // Closing must not delete the drawing here, since the fixture still holds it and deletes it in
    // TearDown.
    pDoc->m_bAutoDelete = FALSE;
    AddLine(pDoc);
    m_messages.Clear();
    // The answer has to be queued before the command, which asks its question while it runs.
    m_messages.QueueAnswer(IDCANCEL);
    EXPECT_TRUE(pDoc->OnCmdMsg(ID_FILE_CLOSE, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(m_messages.Texts().size(), 1u);
    EXPECT_TRUE(pDoc->IsModified());
    EXPECT_NE(m_document->GetFirstDr2dDocPosition(), nullptr) << "cancelled: still open";

    m_messages.QueueAnswer(IDNO);
    EXPECT_TRUE(pDoc->OnCmdMsg(ID_FILE_CLOSE, CN_COMMAND, nullptr, nullptr));
    // The messages were not cleared in between: one question from the cancelled close and one from
    // this close.
    EXPECT_EQ(m_messages.Texts().size(), 2u);
    EXPECT_EQ(m_document->GetFirstDr2dDocPosition(), nullptr) << "closed";
}

TEST_F(Dr2dDocTest, ClosingTheProjectAsksAboutItsChangedDrawingsFirst)
{
    CDr2dDoc* pDoc = NewDrawing(true);
    AddLine(pDoc);
    CFrameWnd* frame = m_app->GetActiveModelerView()->GetParentFrame();
    ASSERT_NE(frame, nullptr);
    // Cancelled from the menu and from the window's close box alike: the project and its drawing stay.
    for (const bool fromMenu : {true, false}) {
        m_messages.Clear();
        m_messages.QueueAnswer(IDCANCEL);
        if (fromMenu) EXPECT_TRUE(m_document->OnCmdMsg(ID_FILE_CLOSE, CN_COMMAND, nullptr, nullptr));
        else frame->SendMessage(WM_CLOSE);
        ASSERT_EQ(m_messages.Texts().size(), 1u) << fromMenu;
        // The question must name the drawing, since it is the drawing and not the project that has
        // changes.
        EXPECT_NE(m_messages.Texts().front().find("図面1"), CString::npos) << m_messages.Texts().front();
        EXPECT_TRUE(pDoc->IsModified());
        EXPECT_EQ(pDoc->GetModelerDoc(), m_document) << "still open";
        EXPECT_EQ(m_app->GetActiveModelerDoc(), m_document);
    }
    // Not saved: both close.
    m_documents.clear();
    m_messages.Clear();
    m_messages.QueueAnswer(IDNO);
    // Read before the close, because the 3D document must not be asked afterwards; the number
    // alone then shows that the kernel model is gone.
    const int model = m_document->GetKernelModel();
    EXPECT_TRUE(m_document->OnCmdMsg(ID_FILE_CLOSE, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(m_messages.Texts().size(), 1u);
    EXPECT_NE(rbMInStatus(model), 1);
}

TEST_F(Dr2dDocTest, TheEmbeddedItemStoresTheDrawingAndALinkedOneNothing)
{
    CDr2dDoc* pDoc = NewDrawing(false);
    AddLine(pDoc);
    const auto stored = [](CObject& object) {
        CMemFile file;
        {
            // The archive buffers its output. The inner block destroys it, which flushes the rest
            // into the memory file, so the length read afterwards is complete.
            CArchive ar(&file, CArchive::store);
            object.Serialize(ar);
        }
        return file.GetLength();
    };
    const std::unique_ptr<CDrawingSrvrItem> item = pDoc->OnGetEmbeddedItem();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetDocument(), pDoc);
    EXPECT_FALSE(item->IsLinkedItem());
    const ULONGLONG whole = stored(*pDoc);
    EXPECT_GT(whole, 0u);
    // The embedded item must store as many bytes as the document itself, while the linked one,
    // made with TRUE below, stores none.
    EXPECT_EQ(stored(*item), whole);
    CDrawingSrvrItem linked(pDoc, TRUE);
    EXPECT_EQ(stored(linked), 0u);

    CSize extent;
    EXPECT_TRUE(item->OnGetExtent(DVASPECT_CONTENT, extent));
    // This extent is given for the content aspect only; another aspect is refused.
    EXPECT_EQ(extent, CSize(3000, 3000));
    EXPECT_FALSE(item->OnGetExtent(DVASPECT_CONTENT + 1, extent));
}
