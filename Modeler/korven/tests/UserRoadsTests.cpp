// The roads a monument maker takes through the running program after the first stone: stones picked in the
// view for a union and a deletion, a panel cancelled after the stone it takes attributes from was picked,
// damaged and foreign files opened, names the save dialog refuses, the VRML export; with what the kernel,
// the view, the files and the messages show after each.
#include "CommandIds.h"
#include "CompoundFile.h"
#include "ResourceIds.h"
#include "StoneRoad.h"

namespace {

constexpr UINT kEditModeBar = 39207;
constexpr UINT kBooleanBar = 39218;
constexpr int kStoneAttributesButton = 5363;
constexpr int kTakeFromStoneButton = 4202;

class UserRoad : public StoneRoad {
protected:
    // The live bodies of the current model and their total volume.
    static std::pair<int, double> LiveBodies()
    {
        int bodies = 0;
        rbMBodyNumber(rbMCurrent(), &bodies);
        int live = 0;
        double total = 0;
        for (int body = 1; body <= bodies; ++body) {
            if (rbBInStatus(body) != 1) continue;
            ++live;
            std::array<double, 4> volume{};
            raBVolume(body, 5, nullptr, volume.data());
            total += volume[0];
        }
        return {live, total};
    }
};

TEST_F(UserRoad, TwoStonesPickedInTheViewAreUnitedAndTheJoinedStoneIsDeleted)
{
    // A tall stone and a lower one overlapping it by 200 mm along X.
    ASSERT_GT(AddStone(0, 600, 200, 900), 0);
    ASSERT_GT(AddStone(400, 600, 200, 500), 0);
    const auto [bodies, volume] = LiveBodies();
    ClickToolbarButton(kDisplayBar, ID_VIEW_FIT_ALL);
    ClickToolbarButton(kDisplayBar, ID_VIEW_SHADED);
    ClickToolbarButton(kEditModeBar, ID_PICK_BODY);

    // Both stones picked on their tops, the list closed with Enter.
    ClickToolbarButton(kBooleanBar, ID_BOOLEAN_UNION);
    ASSERT_EQ(CCommandManager::GetCurrentId(), int(ID_BOOLEAN_UNION));
    ClickOn(CCoord(-150, 0, 900));
    ClickOn(CCoord(550, 0, 500));
    PressEnter();
    const auto [united, unitedVolume] = LiveBodies();
    EXPECT_EQ(united, bodies - 1);
    EXPECT_NEAR(unitedVolume / (volume - 200.0 * 200 * 500) - 1, 0, 1e-6) << "the overlap counted once";
    EXPECT_EQ(m_frame->GetToolbarManager3D()->GetPromptId(), 20859u) << "ready for the next union";

    ClickToolbarButton(kDisplayBar, ID_VIEW_FIT_ALL);
    const Picture joined = Grab(m_view);
    const COLORREF background = joined.At(joined.width - 3, 3);
    ExpectShadedStoneInTheMiddle(joined, background);

    ClickToolbarButton(kEditModeBar, ID_PICK_BODY);
    m_frame->PostMessage(WM_COMMAND, ID_GROUP_DELETE, 0);
    Pump();
    ASSERT_EQ(CCommandManager::GetCurrentId(), int(ID_GROUP_DELETE));
    ClickOn(CCoord(-150, 0, 900));
    PressEnter();
    const auto [left, leftVolume] = LiveBodies();
    EXPECT_EQ(left, united - 1);
    EXPECT_EQ(leftVolume, 0.0);
    const Picture empty = Grab(m_view);
    EXPECT_LT(CountInMiddle(empty, 15, [&](int x, int y) { return IsStoneGrey(empty.At(x, y), background); }), 200);
}

TEST_F(UserRoad, APanelCancelledAfterTheStoneWhoseAttributesItTakesWasPickedLeavesTheBlockToBePicked)
{
    ASSERT_GT(AddStone(0, 600, 200, 900), 0);
    ClickToolbarButton(kDisplayBar, ID_VIEW_FIT_ALL);
    ClickToolbarButton(kPrimitivesBar, ID_SOLID_BOX);
    // The panel's stone-attribute button, then the attribute dialog's button that asks for a stone to take
    // the attributes from.
    CDialogResponder responder;
    responder.Then(1051, [](CDialogDriver& d) { d.Click(kStoneAttributesButton); })
        .Then(IDD_STONE_ATTRIBUTE, [](CDialogDriver& d) { d.Click(kTakeFromStoneButton); });
    m_frame->PostMessage(WM_COMMAND, ID_CONTEXT_PARAMETERS, 0);
    Pump();
    EXPECT_EQ(m_frame->GetToolbarManager3D()->GetPromptId(), 51077u) << "the prompt asks for the stone";

    // The panel opens again on the picked stone's attributes, which the user takes, and is cancelled.
    responder.Then(IDD_STONE_ATTRIBUTE, [](CDialogDriver& d) { d.Click(IDOK); })
        .Then(1051, [](CDialogDriver& d) { d.Click(IDCANCEL); });
    ClickOn(CCoord(0, 0, 900));
    EXPECT_EQ(responder.Pending(), 0);
    EXPECT_EQ(m_frame->GetToolbarManager3D()->GetPromptId(), 20732u) << "the prompt asks for the block's centre";
    EXPECT_EQ(ShellCount(2), 1);

    // The user goes on picking the block.
    ClickOn(CCoord(1000, 0, 0));
    EXPECT_EQ(m_frame->GetToolbarManager3D()->GetPromptId(), 20733u);
    ClickOn(CCoord(1300, 200, 0));
    EXPECT_EQ(m_frame->GetToolbarManager3D()->GetPromptId(), 20734u);
    EXPECT_EQ(responder.Pending(), 0) << "the panel did not come back";
}

TEST_F(UserRoad, DamagedAndForeignFilesAreRefusedWithTheirReasonAndTheOpenDocumentStays)
{
    ASSERT_GT(AddStone(0), 0);
    const auto [bodies, volume] = LiveBodies();
    const std::string saved = PathOf("saved.wjl");
    ASSERT_TRUE(m_document->OnSaveDocument(saved.c_str()));
    const std::vector<BYTE> bytes = ReadFileBytes(saved);
    // A compound file of another program, holding no document stream.
    const std::string foreign = PathOf("foreign.wjl");
    {
        auto storage = CCompoundStorage::Create(foreign.c_str());
        COleStreamFile stream;
        ASSERT_TRUE(stream.CreateStream(storage.get(), "WordDocument"));
        stream.Write("text", 4);
        stream.Close();
        storage->Commit();
    }
    const struct {
        const char* name;
        std::vector<BYTE> bytes;   // empty: the file is written above
        const char* reason;
    } cases[] = {
        {"text.wjl", {'n', 'o', 't', 'e', 's', '\n'}, "はKiravelのドキュメントではないか、壊れています。"},
        {"foreign.wjl", {}, "はKiravelのドキュメントではないか、壊れています。"},
        {"cut.wjl", std::vector<BYTE>(bytes.begin(), bytes.begin() + long(bytes.size() - 1024)), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = PathOf(c.name);
        if (!c.bytes.empty()) WriteFileBytes(path, c.bytes);
        m_messages.Clear();
        EXPECT_EQ(m_app->OpenDocumentFile(path.c_str()), nullptr);
        ASSERT_FALSE(m_messages.Texts().empty());
        const CString last = m_messages.Texts().back();
        EXPECT_NE(last.find("を開けません"), std::string::npos) << last;
        EXPECT_NE(last.find(c.reason), std::string::npos) << last;
        EXPECT_EQ(m_app->GetActiveModelerDoc(), m_document);
        EXPECT_EQ(rbMCurrent(), m_document->GetKernelModel());
        EXPECT_EQ(LiveBodies(), std::make_pair(bodies, volume));
    }
}

TEST_F(UserRoad, ANameOfAKindTheProgramCannotOpenIsRefusedInTheSaveDialog)
{
    ASSERT_GT(AddStone(0), 0);
    const auto [bodies, volume] = LiveBodies();
    // The closing window's question is answered yes; in the save dialog the user first types names the
    // program could not open again, then a plain name.
    CDialogResponder responder;
    responder.Then(IDD_FILE_SAVE, [&](CDialogDriver& d) {
        for (const char* refused : {"notes.txt", "kerb.v1", "slab.qw3", "base.wjp"}) {
            SCOPED_TRACE(refused);
            const std::size_t before = m_messages.Texts().size();
            d.Type(IDC_FILE_NAME, PathOf(refused).c_str());
            d.Click(IDOK);
            if (m_messages.Texts().size() != before + 1) return;   // the dialog took the name
            EXPECT_NE(m_messages.Texts().back().find(PathOf(refused)), std::string::npos);
        }
        d.Type(IDC_FILE_NAME, PathOf("family").c_str());
        d.Click(IDOK);
    });
    m_messages.Clear();
    m_messages.QueueAnswer(IDYES);
    g_pMainFrame->MDIGetActive()->SendMessage(WM_CLOSE);
    EXPECT_EQ(m_messages.Texts().size(), 5u) << "the question and four refusals";
    ASSERT_EQ(m_app->GetActiveModelerView(), nullptr);
    std::vector<std::string> written;
    for (const auto& entry : std::filesystem::directory_iterator(Files())) written.push_back(entry.path().filename());
    EXPECT_EQ(written, std::vector<std::string>{"family.wjl"});

    ASSERT_NE(m_app->OpenDocumentFile(PathOf("family.wjl").c_str()), nullptr);
    EXPECT_EQ(LiveBodies(), std::make_pair(bodies, volume));
}

TEST_F(UserRoad, TheVrmlExportWritesTheStonesOrSaysWhyItCouldNot)
{
    ASSERT_GT(AddStone(0), 0);
    // A file on a full disk: the device that takes no byte.
    std::filesystem::create_symlink("/dev/full", PathOf("full.wrl"));
    const struct {
        std::string path;
        bool written;
    } cases[] = {{PathOf("stone.wrl"), true}, {PathOf("full.wrl"), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        CDialogResponder responder;
        responder.Then(IDD_FILE_SAVE, [&](CDialogDriver& d) {
            d.Type(IDC_FILE_NAME, c.path.c_str());
            d.Click(IDOK);
        });
        m_messages.Clear();
        if (!c.written) m_messages.QueueAnswer(IDYES);   // to replace the existing file
        m_frame->PostMessage(WM_COMMAND, ID_FILE_EXPORT_VRML, 0);
        Pump();
        EXPECT_EQ(responder.Pending(), 0);
        if (c.written) {
            const std::vector<BYTE> bytes = ReadFileBytes(c.path);
            const std::string text(bytes.begin(), bytes.end());
            EXPECT_EQ(text.rfind("#VRML V1.0 ascii\n", 0), 0u);
            EXPECT_NE(text.find("Coordinate3"), std::string::npos) << "the stone's faces";
            EXPECT_TRUE(m_messages.Texts().empty());
        } else {
            ASSERT_EQ(m_messages.Texts().size(), 2u) << "the question whether to replace the file, then the failure";
            EXPECT_EQ(m_messages.Texts()[1].rfind("ファイル「" + c.path + "」に書き込めません。", 0), 0u);
            EXPECT_EQ(std::filesystem::read_symlink(c.path), "/dev/full") << "the device is not replaced";
        }
    }
}

// The program started on a file, as a file manager starts it.
class StartRoad : public AppFixture {};

TEST_F(StartRoad, AProgramStartedOnATextFileSaysItIsNoDocumentAndStaysUpOnAnEmptyOne)
{
    std::filesystem::create_directories(m_root);
    const std::string path = (m_root / "x.wjl").string();
    WriteFileBytes(path, {'n', 'o', 't', 'e', 's', '\n'});
    ASSERT_TRUE(Start({path})) << "the program goes on";
    ASSERT_NE(m_app->m_pMainWnd, nullptr);
    const std::vector<CString> texts = m_messages.Texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NE(texts.front().find("「" + path + "」はKiravelのドキュメントではないか、壊れています。"), CString::npos)
        << texts.front();
    CModelerDoc* document = m_app->GetActiveModelerDoc();
    ASSERT_NE(document, nullptr) << "an empty document to work in";
    EXPECT_TRUE(document->GetPathName().IsEmpty());
}

}  // namespace
