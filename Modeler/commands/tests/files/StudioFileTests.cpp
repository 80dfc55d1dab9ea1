// Studio files: the studio save writes the document as a ".wjt" file and leaves its name and modified state;
// the studio load replaces the document's lights by the studio's and reads its model beside the document's,
// which stays current; a damaged studio file is refused and the document stays as it was.
#include "CommandFixture.h"
#include "DialogResponder.h"
#include "Lib/DisplayList.h"
#include "Lib/DisplayListDocument.h"
#include "shell/DocumentStream.h"
#include "FileDialog.h"
#include "KitModel.h"
#include "Lib/MirrorModel.h"
#include "korven/ModelerApp.h"
#include "renderdata/RenderLightProperty.h"
#include "testing/CompoundContents.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

// Saves studios through command 30021 and loads them through command 30020 or LoadStudioFile, then
// compares the lights, path, modified flag and models of the documents involved. A good studio is
// loaded into a second, new document, so that its lights and model can be told from those already
// there. The damaged files start from a real saved studio whose stream is changed at chosen
// places. For refused files, the tests set the modified flag to FALSE beforehand so that a change
// would show.
class StudioFileTest : public CommandFixture {
protected:
    static std::size_t LightCount(CModelerDoc& document) { return document.GetSceneLists().lights.size(); }

    void ChooseFile(CDialogResponder& responder, UINT dialog, const std::string& path)
    {
        // The path is captured by value, as the answer runs only when the command opens the
        // dialog.
        responder.Then(dialog, [path](CDialogDriver& d) {
            d.Type(IDC_FILE_NAME, path.c_str());
            d.Click(IDOK);
        });
    }

    // The studio of the document with a stone and a spot light, saved by the studio save.
    std::string SaveStudio(const char* name)
    {
        // A fatal assertion cannot be used in a function that returns a value, so failures here
        // are recorded and the helper goes on.
        EXPECT_NE(AddStone(0, 100, 50, 30), 0);
        auto* spot = new CRenderLightProperty;
        spot->type = LIGHT_SPOT;
        spot->Reset();
        // The light is handed to the display list and is not deleted here.
        m_document->GetModelDisplayList()->AddLight(spot);
        const std::string studio = PathOf(name);
        CDialogResponder responder;
        ChooseFile(responder, IDD_FILE_SAVE, studio);
        EXPECT_EQ(CCommandManager::Execute(30021), 1);
        return studio;
    }
};

TEST_F(StudioFileTest, SavedStudioComesBackBesideAnotherDocumentsModel)
{
    ASSERT_NE(AddStone(0, 100, 50, 30), 0);
    auto* spot = new CRenderLightProperty;
    spot->type = LIGHT_SPOT;
    spot->Reset();
    spot->location = CCoord(0, 0, 1000);
    m_document->GetModelDisplayList()->AddLight(spot);
    const std::size_t lights = LightCount(*m_document);
    // Set before the save, so a save that cleared the flag would be seen below.
    m_document->SetModifiedFlag(TRUE);
    const CString pathName = m_document->GetPathName();

    const std::string studio = PathOf("scene.wjt");
    CDialogResponder responder;
    ChooseFile(responder, IDD_FILE_SAVE, studio);
    EXPECT_EQ(CCommandManager::Execute(30021), 1);
    EXPECT_EQ(responder.Pending(), 0);
    ASSERT_TRUE(std::filesystem::exists(studio));
    EXPECT_EQ(m_document->GetPathName(), pathName) << "the document keeps its own name";
    EXPECT_TRUE(m_document->IsModified()) << "and its unsaved changes";
    EXPECT_EQ(m_document->m_bStudioSave, 0);

    CModelerDoc* other = m_app->NewModelDocument();
    ASSERT_NE(other, nullptr);
    // The load command is given no document, so the new one must be the active one for its lights
    // to be replaced.
    ASSERT_EQ(m_app->GetActiveModelerDoc(), other);
    // With fewer lights at the start, the equal count after the load cannot be there by chance.
    ASSERT_LT(LightCount(*other), lights);
    ChooseFile(responder, IDD_FILE_OPEN, studio);
    EXPECT_EQ(CCommandManager::Execute(30020), 1);
    EXPECT_EQ(responder.Pending(), 0);
    EXPECT_TRUE(m_messages.Texts().empty());
    EXPECT_EQ(LightCount(*other), lights) << "the studio's lights replace the document's";
    EXPECT_EQ(rbMCurrent(), other->GetKernelModel()) << "the document's own model stays current";
    // The studio's model is reached through the document's second display list, apart from the
    // model the document itself works on.
    CDisplayList* studioList = other->GetOtherDisplayList();
    ASSERT_NE(studioList, nullptr);
    ASSERT_NE(studioList->GetModel(), nullptr);
    const int studioModel = studioList->GetModel()->number;
    EXPECT_NE(studioModel, other->GetKernelModel());
    EXPECT_GE(rbMBodyNumber(studioModel), 1) << "the studio's model is read";
    EXPECT_TRUE(other->IsModified());
}

TEST_F(StudioFileTest, DamagedStudioIsRefusedAndTheDocumentStays)
{
    const std::string broken = PathOf("broken.wjt");
    std::ofstream(broken, std::ios::binary) << "not a compound file at all";
    const std::size_t lights = LightCount(*m_document);
    m_document->SetModifiedFlag(FALSE);
    // A file that is no compound file and a file that does not exist are refused with the same
    // message, which ends in the path in brackets.
    for (const std::string& path : {broken, PathOf("missing.wjt")}) {
        m_messages.Clear();
        EXPECT_EQ(m_document->LoadStudioFile(path.c_str()), 0) << path;
        EXPECT_EQ(m_messages.Texts(), std::vector<CString>{"スタジオファイルを開くことができません。(" + path + ")"});
        EXPECT_EQ(LightCount(*m_document), lights);
        EXPECT_FALSE(m_document->IsModified());
    }
}

TEST_F(StudioFileTest, AStudioWithADamagedPartIsRefusedBeforeTheDocumentChanges)
{
    // The contents stream is taken out of the saved file so that one part can be damaged and the
    // rest put back in a well-formed compound file.
    const std::vector<BYTE> stream = ReadCompoundContents(SaveStudio("whole.wjt"));
    CDocumentContents contents;
    ReadDocumentContents(stream.data(), stream.size(), DocumentLayout::Compound, contents);
    ASSERT_TRUE(contents.hasKernel && contents.hasDisplayList);
    // Where a part's body lies in the stream.
    const auto offsetOf = [&](const std::vector<BYTE>& part) {
        // A part that is not found gives the stream's full size as its offset, which the bounds
        // check in the loop then refuses.
        return std::size_t(std::search(stream.begin(), stream.end(), part.begin(), part.end()) - stream.begin());
    };
    // The model is hit in its middle and the display list at its first bytes. A model of 1000
    // bytes at offset 200 would be changed from byte 700 to 715.
    const struct {
        const char* what;
        std::size_t at;    // the first byte changed
        std::size_t count;
    } cases[] = {
        {"the model's bytes", offsetOf(contents.kernel) + contents.kernel.size() / 2, 16},
        {"a light's record of the display list", offsetOf(contents.displayList), 6},
    };
    // Loaded into a new document, because the saving one already holds the studio's lights.
    CModelerDoc* other = m_app->NewModelDocument();
    ASSERT_NE(other, nullptr);
    const std::size_t lights = LightCount(*other);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_LE(c.at + c.count, stream.size());
        std::vector<BYTE> damaged = stream;
        // Overwriting in place keeps the stream's length, so the other parts stay where they were.
        std::fill_n(damaged.begin() + std::ptrdiff_t(c.at), c.count, BYTE(0xA5));
        const std::string path = PathOf("damaged.wjt");
        WriteCompoundContents(path, damaged);
        other->SetModifiedFlag(FALSE);
        m_messages.Clear();
        EXPECT_EQ(other->LoadStudioFile(path.c_str()), 0);
        ASSERT_EQ(m_messages.Texts().size(), 1u);
        // Just the path is looked for, as the wording is left open for these cases.
        EXPECT_NE(m_messages.Texts()[0].find(path), std::string::npos) << m_messages.Texts()[0];
        EXPECT_EQ(LightCount(*other), lights);
        EXPECT_FALSE(other->IsModified());
        // Checked after each case, so a studio whose model reads well but whose display list does
        // not must not leave that model behind.
        EXPECT_EQ(other->GetOtherDisplayList()->GetModel(), nullptr) << "no studio model is taken";
    }
}

}  // namespace
