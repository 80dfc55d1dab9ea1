// File New from a stone template: the site part fitted in the site panel gives the new document's site size and
// outline, the deformed part's bodies come in centred on the origin, the project record takes the site's size, a
// refused text takes the new document back and runs the project information again; the deformation panel
// changes a named dimension by a typed value and goes back over the history; the outline and record rules.
#include "CommandFixture.h"
#include "Cp932.h"
#include "DialogResponder.h"
#include "DlgPartPreview.h"
#include "DocTemplate.h"
#include "FileDialog.h"
#include "FileNewCommand.h"
#include "Id.h"
#include "InfModel.h"
#include "KitCore.h"
#include "KitModel.h"
#include "KitScopes.h"
#include "ModelerApp.h"
#include "ResourceIds.h"
#include "SystemSettings.h"
#include "WinApp.h"

#include <filesystem>
#include <fstream>

namespace {

// Drives File New from a template and the deformation panel through scripted dialogs, and checks
// the sent texts, the project record, the open documents and the resulting model. The fixture
// registers a File New command that records into g_sent and can refuse a chosen text;
// ChooseTemplate queues the dialog answers in the order the command opens its dialogs, and Execute
// then plays them through. The deformation test opens its panel directly on a block of the
// fixture's document. The last three tests need no document: they give plain values to the
// functions that build texts, outlines and record lines.
std::vector<CString> g_sent;
// A text containing this is refused as the kernel would refuse it.
std::string g_refused;

class RecordedFileNew : public CFileNewCommand {
public:
    explicit RecordedFileNew(int id) : CFileNewCommand(id) {}
    int SendCommandText(const CString& text, int update) override
    {
        // The text is recorded before the refusal is decided, so a refused text still counts in
        // g_sent. It returns 0 without reaching the base class, and so leaves the model alone.
        g_sent.push_back(text);
        // The check for an empty g_refused is needed: an empty string is found in every text, and
        // without the check all of them would be refused.
        if (!g_refused.empty() && text.find(g_refused) != std::string::npos) return 0;
        return CFileNewCommand::SendCommandText(text, update);
    }
};

std::size_t Count(const CString& text, const char* what)
{
    std::size_t count = 0;
    // The search goes on one character after each hit, so "#W{0} #W{1}" holds "#W{" twice.
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
    return count;
}

class StoneTemplateTest : public CommandFixture {
protected:
    void SetUp() override
    {
        CommandFixture::SetUp();
        // Registering returns the creator that stood there before. It is kept so that TearDown can
        // register it again; otherwise later tests would go on creating the recording command.
        m_previousNew = RegisterCommandClass(57600, &CreateCommandOf<RecordedFileNew>);
        g_sent.clear();
        g_refused.clear();
        // The unit is fixed because the tests compare sizes as text; TearDown sets it back to the
        // saved one.
        g_cSystemSettings.SetUnit(0);   // millimetres
    }
    void TearDown() override
    {
        g_cSystemSettings.SetUnit(m_settings.unit);
        RegisterCommandClass(57600, m_previousNew);
        CommandFixture::TearDown();
    }

    std::string WriteTemplate(const char* name, const std::string& text)
    {
        const std::string path = PathOf(name);
        // Binary mode keeps the line ends as the caller wrote them, and the tests use both kinds.
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before its path is handed out.
        std::ofstream(path, std::ios::binary) << Cp932FromUtf8(text);
        return path;
    }

    // The choice, the project information with its folder and the template chosen; the panel answered.
    void ChooseTemplate(CDialogResponder& responder, const std::string& path, UINT panel,
                        CDialogResponder::Answer answer)
    {
        // The answers follow the order of the dialogs: choice, project information, file, panel.
        // The path is captured by value, because the answer runs only later, inside Execute.
        responder.Then(IDD_NEW_DOCUMENT_CHOICE, [](CDialogDriver& d) { d.Click(4204); })
            .Then(1523, [](CDialogDriver& d) {
                d.Type(4101, "山田家");
                d.Type(4113, "1800");
                d.Type(4114, "2400");
                d.Click(IDOK);
            })
            .Then(IDD_FILE_OPEN, [path](CDialogDriver& d) {
                d.Type(IDC_FILE_NAME, path.c_str());
                d.Click(IDOK);
            })
            .Then(panel, std::move(answer));
    }

    std::filesystem::path ProjectCsv() const
    {
        // Folder and file both carry the name typed into field 4101 in ChooseTemplate, so the two
        // places must change together.
        return std::filesystem::path(g_cSystemSettings.m_strDataFolder.c_str()) / "山田家" / "山田家.csv";
    }

    std::string ReadProjectCsv() const
    {
        // Only the first line is read and turned into UTF-8 for comparing. If the file does not
        // exist the result is an empty string.
        std::ifstream in(ProjectCsv(), std::ios::binary);
        std::string line;
        std::getline(in, line);
        return Utf8FromCp932(line);
    }

    // The site part: a kernel program that makes a body with a 400 × 200 × 10 block, written as "site.wjp".
    std::string WriteSiteTemplate()
    {
        // The part lies beside the template under the same stem, "site", and the template itself
        // states only the kind. The block starts at 50,30, away from the origin, so that centring
        // it has something to do.
        std::ofstream(PathOf("site.wjp"), std::ios::binary)
            << "#h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $deffrm1 $selfrm $pop $defbd $bndfrm;\n"
               "#c{Coord[50,30,0]} #l{400} #l{200} #l{10} $Block $pop;\n";
        return WriteTemplate("site.str", "@VERSION@\r\n\t1.0\r\n@TYPE@\r\n\t敷地\r\n");
    }

    int CountDocuments() const
    {
        int count = 0;
        // GetNextDoc moves the position on and makes it null after the last document, which ends
        // the loop; no document at all gives 0.
        for (POSITION at = m_app->m_pTemplate3D->GetFirstDocPosition(); at; ++count) m_app->m_pTemplate3D->GetNextDoc(at);
        return count;
    }

    CommandCreator m_previousNew = nullptr;
};

TEST_F(StoneTemplateTest, SiteTemplateGivesTheSiteItsSizeOutlineAndProjectRecord)
{
    const std::string path = WriteSiteTemplate();
    const int before = CountDocuments();
    CDialogResponder responder;
    // The part comes in at 400 × 200. Typing 0 as the angle must disable the turn button, and OK
    // then accepts the part as it stands.
    ChooseTemplate(responder, path, IDD_VARIABLE_PART, [](CDialogDriver& d) {
        EXPECT_EQ(d.Check(4301), BST_CHECKED) << "the site comes centred";
        d.Type(4101, "0");
        EXPECT_FALSE(d.IsEnabled(4203)) << "no turn by 0";
        d.Click(IDOK);
    });
    EXPECT_EQ(CCommandManager::Execute(57600), 1);
    // The command may leave messages in the queue, so a few are pumped before the documents are
    // counted.
    for (int i = 0; i < 3; ++i) AfxPumpMessage();
    EXPECT_EQ(responder.Pending(), 0);
    EXPECT_EQ(CountDocuments(), before + 1) << "the template document is gone again";
    ASSERT_GE(g_sent.size(), 2u);
    // The sent size is the block's size less 0.00002: 400 becomes 399.999980 and 200 becomes
    // 199.999980.
    EXPECT_EQ(g_sent[0], CString("#F{FID[1]} #l{399.999980} #l{199.999980} $SetFSite"));
    const CString& outline = g_sent[1];
    EXPECT_EQ(outline.find("#F{FID[1]} #K{8} ["), 0u) << outline;
    // Four corners and the four mid points between them make the 8 points of #K{8}; with two
    // coordinates each that is 16 numbers.
    EXPECT_EQ(Count(outline, "#W{"), 16u) << outline;
    EXPECT_NE(outline.find("] $SetFSitePoint"), std::string::npos);
    // The commas on both sides make sure that the sizes fill two whole neighbouring fields of the
    // record.
    EXPECT_NE(ReadProjectCsv().find(",399.999980,199.999980,"), std::string::npos) << ReadProjectCsv();
    CModelerDoc* made = m_app->GetActiveModelerDoc();
    ASSERT_NE(made, m_document);
    EXPECT_EQ(made->GetModelInfo()->inProject, 1);
    EXPECT_EQ(rbMCurrent(), made->GetKernelModel()) << "the new document's model is current again";
}

// A refused text takes the new document back, leaves the record and the autosave switch as they were, and the
// project information runs again; its Cancel closes the new document.
TEST_F(StoneTemplateTest, RefusedSiteTextRunsTheProjectInformationAgain)
{
    const std::string path = WriteSiteTemplate();
    // Only the outline text contains this. The size text sent before it ends in the shorter
    // "$SetFSite" and passes, so the refusal comes when the new document has already been changed.
    g_refused = "$SetFSitePoint";
    const int autosave = g_cSystemSettings.m_nAutosaveValid;
    const int before = CountDocuments();
    CDialogResponder responder;
    ChooseTemplate(responder, path, IDD_VARIABLE_PART, [](CDialogDriver& d) { d.Click(IDOK); });
    // This second project information opens while Execute is still running, so the record is read
    // at the moment the user would see the dialog again, before Cancel.
    responder.Then(1523, [&](CDialogDriver& d) {
        EXPECT_EQ(ReadProjectCsv().find("399.999980"), std::string::npos) << "the record stays";
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(CCommandManager::Execute(57600), 1);
    for (int i = 0; i < 3; ++i) AfxPumpMessage();
    EXPECT_EQ(responder.Pending(), 0);
    // The accepted size text and the refused outline text make 2.
    EXPECT_EQ(g_sent.size(), 2u) << "nothing after the refused text";
    EXPECT_EQ(g_cSystemSettings.m_nAutosaveValid, autosave);
    EXPECT_EQ(CountDocuments(), before);
}

TEST_F(StoneTemplateTest, MissingPartOrUnknownKindRunsTheProjectInformationAgain)
{
    const struct {
        const char* name;
        // The first two kinds are known but have no part or model file beside the template; the
        // third kind is not one the command handles. All three have to end the same way, before
        // any text is sent.
        const char* text;
    } cases[] = {{"nosite.str", "@TYPE@\n敷地\n"}, {"nomodel.str", "@TYPE@\n変形部材\n"}, {"other.str", "@TYPE@\n墓所\n"}};
    for (const auto& c : cases) {
        const std::string path = WriteTemplate(c.name, c.text);
        const int before = CountDocuments();
        CDialogResponder responder;
        responder.Then(IDD_NEW_DOCUMENT_CHOICE, [](CDialogDriver& d) { d.Click(4204); })
            .Then(1523, [](CDialogDriver& d) { d.Click(IDOK); })
            .Then(IDD_FILE_OPEN, [path](CDialogDriver& d) {
                d.Type(IDC_FILE_NAME, path.c_str());
                d.Click(IDOK);
            })
            .Then(1523, [](CDialogDriver& d) { d.Click(IDCANCEL); });
        EXPECT_EQ(CCommandManager::Execute(57600), 1) << c.name;
        for (int i = 0; i < 3; ++i) AfxPumpMessage();
        EXPECT_EQ(responder.Pending(), 0) << c.name;
        EXPECT_TRUE(g_sent.empty()) << c.name;
        EXPECT_EQ(CountDocuments(), before) << c.name;
    }
}

TEST_F(StoneTemplateTest, DeformedTemplateBringsTheBodiesWithShellsCentredInOneText)
{
    AddStone(0, 100, 50, 30);
    AddStone(300, 60, 40, 20);
    // This makes a third body with a frame but no block, so it has no shell. The counts of 2
    // further down show that it is left out of the import.
    ASSERT_TRUE(m_document->ExecuteCommand("#h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $deffrm1 $selfrm $pop $defbd $bndfrm;", 1, 0));
    // The model is saved under the template's stem, "deform", in the same folder, which is how the
    // template finds it.
    const std::string model = PathOf("deform.WJL");
    ASSERT_TRUE(m_document->OnSaveDocument(model.c_str()));
    const std::string path = WriteTemplate("deform.STR", "@VERSION@\r\n\t1.0\r\n@TYPE@\r\n\t変形部材\r\n\r\n");
    CDialogResponder responder;
    ChooseTemplate(responder, path, IDD_DEFORM_PART, [](CDialogDriver& d) {
        EXPECT_EQ(d.Caption(), "変形部材");
        d.Click(IDOK);
    });
    EXPECT_EQ(CCommandManager::Execute(57600), 1);
    for (int i = 0; i < 3; ++i) AfxPumpMessage();
    EXPECT_EQ(responder.Pending(), 0);
    ASSERT_GE(g_sent.size(), 2u);
    // Both bodies are brought in by the first text alone, so each part of the import sequence has
    // to occur twice in it.
    EXPECT_EQ(Count(g_sent[0], "$strdrg #B{BID["), 2u) << g_sent[0];
    EXPECT_EQ(Count(g_sent[0], "$import2 $enddrg $adapt2 #v{Coord["), 2u) << g_sent[0];
    EXPECT_EQ(Count(g_sent[0], "$mvbd $compact $pop;"), 2u) << g_sent[0];
    CModelerDoc* made = m_app->GetActiveModelerDoc();
    ASSERT_NE(made, m_document);
    double box[6] = {};
    ASSERT_TRUE(made->QueryModelGeometry(CId(0, made->GetKernelModel(), 0, 0, 0), box, 1));
    // The box holds the lowest corner in 0 to 2 and the highest in 3 to 5. An extent from -180 to
    // 180 adds up to 0, which is what centred means here.
    EXPECT_NEAR(box[0] + box[3], 0.0, 1e-6) << "centred in plan";
    EXPECT_NEAR(box[1] + box[4], 0.0, 1e-6);
    // The site size follows from the imported bodies, less the same 0.00002 as for a site part: an
    // extent of 360 is sent as 359.999980.
    EXPECT_EQ(g_sent[1], FormatString("#F{FID[1]} #l{%f} #l{%f} $SetFSite", box[3] - box[0] - 0.00002,
                                      box[4] - box[1] - 0.00002));
}

// The deformation panel on a 100 × 50 × 30 block: the height between the bottom and the top face is 30; 40 typed
// lifts the top face by 10, undo brings 30 back, redo 40 again.
TEST_F(StoneTemplateTest, DeformationPanelChangesTheDimensionAndStepsTheHistory)
{
    const int body = AddStone(0, 100, 50, 30);
    ASSERT_NE(body, 0);
    int bottom = 0, top = 0;
    {
        // The braces end this coordinate scope before the panel starts to work on the model.
        const ModelCoordinates coordinates;
        int loops = 0;
        rbBLoopNumber(body, &loops);
        for (int loop = 0; loop <= loops; ++loop) {
            if (rbLStatus(body, loop) != 1) continue;
            double n[3];
            rbLNormal(body, loop, n);
            // The normals of the block's side faces have no height component, so 0.99 in either
            // direction leaves just the bottom and the top. A number still at 0 after the scan
            // means that the face was not found.
            if (n[2] < -0.99) bottom = loop;
            if (n[2] > 0.99) top = loop;
        }
    }
    ASSERT_TRUE(bottom && top);
    // The first function measures from the bottom to the top face and moves the top one along z
    // with factor 1, so a change of 10 in the dimension moves the face by 10. The second names
    // loops 999 and 998, which the block does not have.
    const std::string path = WriteTemplate(
        "block.STR", FormatString("@FUNCTION@\n\t高さ\n@DIMENSION@\n\tループ%d-%d\n\tループ%d-%d\n@COMMENT@\n\t上面を動かす\n"
                                  "@COMMAND@\n\t移動\n@LOOP@\n\tループ%d-%d\n@DIRECTION@\n\t0,0,1\n@MAGNIFICATION@\n\t1\n"
                                  "@FUNCTION@\n\t消えた面\n@DIMENSION@\n\tループ%d-999\n\tループ%d-998\n",
                                  body, bottom, body, top, body, top, body, body)
                         .c_str());
    CDeformTemplate deformation;
    deformation.SetPaths(path.c_str());
    ASSERT_EQ(deformation.LoadTemplate(), 1);
    const auto volume = [&] {
        double v[4] = {};   // the volume and the centre
        int count = 0;
        // The kit allocates the shell list, so it is freed here after use. The block has one
        // shell, which makes the first one's volume the whole body's.
        int* shells = rbBShell(body, &count);
        raShVolume(body, shells[0], 8, nullptr, v);
        db_Free(shells);
        return v[0];
    };
    // The panel is filled by hand, and before DoModal, since it reads these members while it runs.
    // m_pFunctions points into the template object, which therefore has to outlive the panel.
    CDlgDeformPart panel;
    panel.m_pDocument = m_document;
    panel.m_pView = m_view;
    panel.m_nModel = m_document->GetKernelModel();
    panel.m_nBody = body;
    panel.m_pFunctions = &deformation.m_aFunctions;
    CDialogResponder responder;
    responder.Then(IDD_DEFORM_PART, [&](CDialogDriver& d) {
        auto* list = dynamic_cast<CListCtrl*>(d.Dialog().GetDlgItem(4601));
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->GetItemCount(), 1) << "a dimension whose faces do not exist gets no row";
        EXPECT_EQ(list->GetItemText(0, 1), CString("30.00"));
        list->SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        // The focus is checked only after the pump, once the messages that the selection left have
        // been handled.
        d.Pump();
        EXPECT_EQ(d.FocusId(), 4102) << "the chosen row's value is ready for typing";
        EXPECT_EQ(d.Text(4101), CString("上面を動かす\r\n"));
        EXPECT_EQ(d.Text(4102), CString("30.00"));
        d.Type(4102, "40");
        // The edit is closed by a direct call that accepts the value. The top face then rises from
        // 30 to 40 and the volume goes from 150000 to 200000.
        static_cast<CDlgDeformPart&>(d.Dialog()).EndEdit(true, 1);
        EXPECT_EQ(list->GetItemText(0, 1), CString("40.00"));
        EXPECT_NEAR(volume(), 100.0 * 50.0 * 40.0, 1e-6);
        // After one change 4201, which steps back, is enabled and 4203, which steps forward, is
        // not; a step back must enable 4203.
        EXPECT_TRUE(d.IsEnabled(4201));
        EXPECT_FALSE(d.IsEnabled(4203));
        d.Click(4201);
        EXPECT_EQ(list->GetItemText(0, 1), CString("30.00"));
        EXPECT_TRUE(d.IsEnabled(4203));
        d.Click(4203);
        EXPECT_EQ(list->GetItemText(0, 1), CString("40.00"));
        list->SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        d.Pump();
        EXPECT_EQ(d.FocusId(), 4102) << "the chosen row's value is ready for typing";
        // A negative height is refused, so the row keeps 40.00. Enter must end the edit only, as
        // closing the panel would cut off the steps that follow.
        d.Type(4102, "-5");
        d.Key(VK_RETURN);
        EXPECT_EQ(d.FocusId(), 4102) << "Enter in the value stays in the panel";
        EXPECT_EQ(list->GetItemText(0, 1), CString("40.00")) << "a value of 0 or less moves nothing";
        d.Click(IDOK);
    });
    EXPECT_EQ(panel.DoModal(), IDOK);
    EXPECT_EQ(responder.Pending(), 0);
    EXPECT_FALSE(m_document->IsModified()) << "the panel's document is left unmodified";
}

TEST(DeformText, OnlyMovesOfTypeOneAreSent)
{
    CDeformFunction function;
    // An entity number of 0 leaves that list as it is, so each move below names either a shell or
    // a face, except the one of type 0, which names both and must still send nothing.
    const auto addMove = [&](int type, int shellEntity, int loopEntity) {
        auto move = std::make_unique<CDeformCommand>();
        move->m_nType = type;
        if (shellEntity) move->m_aShells.ElementAt(0) = CId(0, 0, 2, shellEntity, 0);
        if (loopEntity) move->m_aLoops.ElementAt(0) = CId(0, 0, 2, loopEntity, 0);
        move->m_vDirection[0] = 1.0;
        move->m_dMagnification = 0.5;
        function.m_aCommands.push_back(std::move(move));
    };
    addMove(1, 4, 0);
    addMove(0, 5, 6);
    addMove(1, 0, 7);
    // The vector is direction × factor × distance: 1 × 0.5 × 10 = 5 along x. The shell and the
    // face take different commands, and the text keeps the order of the moves.
    EXPECT_EQ(CDlgDeformPart::DeformText(function, 10.0),
              CString("#S{SH[2,4]} #v{Coord[5.000000,0.000000,0.000000]} $mvshl $pop "
                      "#L{LID[2,7]} #v{Coord[5.000000,0.000000,0.000000]} #m{0} $mvfa1 $pop "));
}

TEST(SiteOutline, EachCornerIsFollowedByTheMidPointToTheNext)
{
    const std::vector<std::array<double, 3>> corners = {{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {0, 2, 0}};
    // The height is dropped and each point gives two numbers. The last pair, 0,1, lies between the
    // last corner 0,2 and the first 0,0, so the outline closes on itself.
    EXPECT_EQ(SiteOutlineOf(corners), (std::vector<double>{0, 0, 2, 0, 4, 0, 4, 1, 4, 2, 2, 2, 0, 2, 0, 1}));
    EXPECT_TRUE(SiteOutlineOf({}).empty());
}

TEST(ProjectLine, FifthAndSixthFieldsTakeTheSiteSize)
{
    const struct {
        const char* line;
        const char* expected;
    } cases[] = {
        {"a,b,c,d,e,f,g,h,", "a,b,c,d,1.500000,2.000000,g,h,"},
        {"a,b,c,d,e,f", "a,b,c,d,1.500000,2.000000,"},
        {"a,b,c,d,e", "a,b,c,d,e"},
        {"", ""},
    };
    // A line with six fields or more gets the sizes in the fifth and sixth, with a comma after the
    // sixth even where the line ended there. A line with fewer fields comes back unchanged.
    for (const auto& c : cases) EXPECT_EQ(ProjectLineWithSiteSize(c.line, 1.5, 2.0), CString(c.expected)) << c.line;
}

}  // namespace
