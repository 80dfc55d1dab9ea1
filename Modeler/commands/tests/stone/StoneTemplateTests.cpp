// File New from a stone template: the site part fitted in the site panel gives the new document's site size and
// outline, the deformed part's bodies come in centred on the origin, the project record takes the site's size, a
// refused text takes the new document back and runs the project information again; the deformation panel
// changes a named dimension by a typed value and goes back over the history; the outline and record rules.
#include "CommandFixture.h"
#include "Cp932.h"
#include "DialogResponder.h"
#include "panels/DlgPartPreview.h"
#include "DocTemplate.h"
#include "FileDialog.h"
#include "FileNewCommand.h"
#include "Lib/Id.h"
#include "Lib/InfModel.h"
#include "KitCore.h"
#include "KitModel.h"
#include "Lib/KitScopes.h"
#include "Lib/MirrorModel.h"
#include "korven/ModelerApp.h"
#include "shell/ModelerView.h"
#include "panels/PartResizePanel.h"
#include "PopupMenuChooser.h"
#include "Lib/DisplayList.h"
#include "Lib/GLViewport.h"
#include "ResourceIds.h"
#include "shell/SystemSettings.h"
#include "TemplateChoice.h"
#include "WinApp.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace {

// The command is created through the registered creator, so a test has no hold on the object; what
// it sends is collected here instead. SetUp empties both globals.
std::vector<CString> g_sent;
// A text containing this is refused as the kernel would refuse it.
std::string g_refused;

// Takes the place of the File New command to record its texts. A text is recorded before it may be
// refused, so a refused one still counts in g_sent. Other texts go on to the real command and
// change the model.
class RecordedFileNew : public CFileNewCommand {
public:
    explicit RecordedFileNew(int id) : CFileNewCommand(id) {}
    int SendCommandText(const CString& text, int update) override
    {
        g_sent.push_back(text);
        // An empty g_refused has to be tested for first, because searching for an empty string
        // succeeds in any text and would refuse everything. The 0 returned is the failure result
        // the command sees.
        if (!g_refused.empty() && text.find(g_refused) != std::string::npos) return 0;
        return CFileNewCommand::SendCommandText(text, update);
    }
};

std::size_t Count(const CString& text, const char* what)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
    return count;
}

// Runs File New with the recording command in place of the real one, and also opens the two part
// panels directly on the fixture's document. The helpers write small templates to the test's
// folder, queue the dialog answers in the order the dialogs appear, and make the bodies the panels
// work on.
class StoneTemplateTest : public CommandFixture {
protected:
    void SetUp() override
    {
        CommandFixture::SetUp();
        // The previous creator is kept so that TearDown can register it again; otherwise later
        // tests would run the recording command.
        m_previousNew = RegisterCommandClass(57600, &CreateCommandOf<RecordedFileNew>);
        g_sent.clear();
        g_refused.clear();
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
        // The template is converted to code page 932 and written in binary mode, so the bytes and
        // line ends are exactly those given.
        std::ofstream(path, std::ios::binary) << Cp932FromUtf8(text);
        return path;
    }

    // The choice, the project information with its folder and the template chosen; the panel answered.
    void ChooseTemplate(CDialogResponder& responder, const std::string& path, UINT panel,
                        CDialogResponder::Answer answer)
    {
        // The answers are used up in this order: new document choice, project information,
        // template manager, panel. The path is captured by value because the lambda runs after
        // this function has returned. The typed 1800 and 2400 differ from the 400 and 200 of the
        // site part, so a test can tell which size reached the record.
        OpenTemplatesIn(path);
        responder.Then(IDD_NEW_DOCUMENT_CHOICE, [](CDialogDriver& d) { d.Click(4204); })
            .Then(1523, [](CDialogDriver& d) {
                d.Type(4101, "山田家");
                d.Type(4113, "1800");
                d.Type(4114, "2400");
                d.Click(IDOK);
            })
            .Then(kTemplateManager, [path](CDialogDriver& d) { ChooseTemplateItem(d, path); })
            .Then(panel, std::move(answer));
    }

    // Folder and file are both named after the 山田家 typed in ChooseTemplate, so the two places have
    // to be changed together.
    std::filesystem::path ProjectCsv() const
    {
        return std::filesystem::path(g_cSystemSettings.m_strDataFolder.c_str()) / "山田家" / "山田家.csv";
    }

    // Reads just the first line, up to the first line feed, and converts it to UTF-8. A file that
    // is missing gives an empty string, so a check that something is absent passes then too.
    std::string ReadProjectCsv() const
    {
        std::ifstream in(ProjectCsv(), std::ios::binary);
        std::string line;
        std::getline(in, line);
        return Utf8FromCp932(line);
    }

    // The site part: a kernel program that makes a body with a 400 × 200 × 10 block, written as "site.wjp".
    std::string WriteSiteTemplate()
    {
        // The model lies beside the template under the same stem, site.wjp for site.str. The block
        // is placed at 50, 30 and not at the origin, so that centring it makes a visible
        // difference.
        std::ofstream(PathOf("site.wjp"), std::ios::binary)
            << "#h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $deffrm1 $selfrm $pop $defbd $bndfrm;\n"
               "#c{Coord[50,30,0]} #l{400} #l{200} #l{10} $Block $pop;\n";
        return WriteTemplate("site.str", "@VERSION@\r\n\t1.0\r\n@TYPE@\r\n\t敷地\r\n");
    }

    // A 100 × 50 × 30 block whose width and depth are named by kernel text, as a variable part's program names them,
    // so that a rebuild names them again.
    int NamedBlock()
    {
        // The stone's own shell is deleted and a block made by kernel text takes its place in the
        // same body. That block has three roles, of which 1 and 2 are named; the third stays
        // unnamed on purpose, as the list test expects two rows.
        AddStone(0, 100, 50, 30);
        const int body = rbBCurrent();
        EXPECT_TRUE(m_document->ExecuteCommand(FormatString("#B{BID[%d]} $B2S #m{0} $delshl;", body), 1, 0));
        EXPECT_TRUE(m_document->ExecuteCommand("#c{Coord[0,0,0]} #l{100} #l{50} #l{30} $block;", 1, 0));
        EXPECT_EQ(rbBRoleNumber(body), 3);
        for (const auto& [role, name] : {std::pair{1, "幅"}, std::pair{2, "奥行"}})
            EXPECT_TRUE(
                m_document->ExecuteCommand(FormatString("#R{RID[%d,%d]} #U{\"%s\"} $SetRName;", body, role, name), 1, 0));
        return body;
    }

    // The panel on the fixture's document and view, over the body of the document's model.
    void Ready(CDlgPartPreview& panel, int body) const
    {
        // The panel gets the document, view, kernel model and body it would otherwise be given by
        // its caller. They have to be set before DoModal.
        panel.m_pDocument = m_document;
        panel.m_pView = m_view;
        panel.m_nModel = m_document->GetKernelModel();
        panel.m_nBody = body;
    }

    // The variable part's panel over a named block; the block's body back.
    int ReadyOnNamedBlock(CDlgVariablePart& panel)
    {
        const int body = NamedBlock();
        Ready(panel, body);
        panel.m_nFrame = rbFCurrent();
        return body;
    }

    // The deformation template of a block: "高さ" between its bottom and top face, moving the top face up, and a
    // function whose faces do not exist.
    std::string BlockDeformation(int body)
    {
        int bottom = 0, top = 0;
        {
            const ModelCoordinates coordinates;
            int loops = 0;
            rbBLoopNumber(body, &loops);
            // Runs up to and including the loop count, since the numbers may reach it; a number
            // whose status is not 1 is skipped. Of the block's faces, the one with its normal down
            // becomes the bottom and the one with its normal up the top.
            for (int loop = 0; loop <= loops; ++loop) {
                if (rbLStatus(body, loop) != 1) continue;
                double n[3];
                rbLNormal(body, loop, n);
                if (n[2] < -0.99) bottom = loop;
                if (n[2] > 0.99) top = loop;
            }
        }
        EXPECT_TRUE(bottom && top);
        // The first function measures from bottom to top and moves the top face along z with
        // factor 1. The second names loops 999 and 998 of the same body, which do not exist, so it
        // must not get a row in the panel.
        return WriteTemplate(
            "block.STR", FormatString("@FUNCTION@\n\t高さ\n@DIMENSION@\n\tループ%d-%d\n\tループ%d-%d\n@COMMENT@\n\t上面を動かす\n"
                                      "@COMMAND@\n\t移動\n@LOOP@\n\tループ%d-%d\n@DIRECTION@\n\t0,0,1\n@MAGNIFICATION@\n\t1\n"
                                      "@FUNCTION@\n\t消えた面\n@DIMENSION@\n\tループ%d-999\n\tループ%d-998\n",
                                      body, bottom, body, top, body, top, body, body)
                             .c_str());
    }

    // Texts typed into the first row's value and Enter pressed: one that holds no number is refused naming the
    // column, the edit staying open over the row and the row's value as it was; a number is taken as before and the
    // edit goes on.
    void ExpectOnlyNumbersTaken(CEditableListCtrl& list)
    {
        // Blanks around a number and an exponent are accepted. A decimal comma, a unit after the
        // number, an empty cell and the words nan and inf are refused, although the C library
        // reads the last two as floating-point values.
        const struct {
            const char* typed;
            bool taken;
        } cases[] = {{"abc", false}, {"1,5", false}, {"12mm", false}, {"", false},   {" 7 ", true},
                     {"-3.5", true}, {"1e3", true},  {"nan", false},  {"inf", false}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.typed);
            m_messages.Clear();
            // Read anew in each pass, because an accepted value may have changed the cell before.
            const CString before = list.GetItemText(0, 1);
            // The row to edit is chosen first, since BeginEdit opens the cell of m_nEditRow.
            list.m_nEditRow = 0;
            list.BeginEdit();
            ASSERT_TRUE(list.IsEditing());
            list.GetCellEdit()->SetWindowText(c.typed);
            // Enter is given to the list as a message addressed to the cell's edit control, the
            // way it would arrive from the keyboard.
            MSG enter{};
            enter.hwnd = list.GetCellEdit()->m_hWnd;
            enter.message = WM_KEYDOWN;
            enter.wParam = VK_RETURN;
            EXPECT_TRUE(list.HandleEditKey(&enter));
            if (c.taken) {
                EXPECT_TRUE(m_messages.Texts().empty());
                EXPECT_NE(list.m_nEditRow, 0) << "the edit went on";
            } else {
                EXPECT_EQ(m_messages.Texts(), std::vector<CString>{"「値」に数値を入力してください。"});
                EXPECT_TRUE(list.IsEditing());
                EXPECT_EQ(list.m_nEditRow, 0) << "the edit stays on its row";
                EXPECT_EQ(list.GetItemText(0, 1), before);
            }
            // Drops whatever edit is still open, on this row after a refusal or on another after
            // an accepted value, so the next case starts afresh.
            list.EndEdit(FALSE);
        }
    }

    int CountDocuments() const
    {
        int count = 0;
        // GetNextDoc moves the position on and leaves it null after the last document, which ends
        // the loop; the count grows once per document.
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
    ChooseTemplate(responder, path, IDD_VARIABLE_PART, [](CDialogDriver& d) {
        EXPECT_EQ(d.Check(4301), BST_CHECKED) << "the site comes centred";
        d.Type(4101, "0");
        EXPECT_FALSE(d.IsEnabled(4203)) << "no turn by 0";
        d.Click(IDOK);
    });
    EXPECT_EQ(CCommandManager::Execute(57600), 1);
    // Messages still queued when the command returns get a chance to be handled before documents
    // and results are checked.
    for (int i = 0; i < 3; ++i) AfxPumpMessage();
    EXPECT_EQ(responder.Pending(), 0);
    // The template is opened as a document of its own during the command. Just one more document
    // than before shows that it was closed and only the new one stayed.
    EXPECT_EQ(CountDocuments(), before + 1) << "the template document is gone again";
    ASSERT_GE(g_sent.size(), 2u);
    // The size sent is the extent less 0.00002: 400 becomes 399.999980 and 200 becomes 199.999980.
    EXPECT_EQ(g_sent[0], CString("#F{FID[1]} #l{399.999980} #l{199.999980} $SetFSite"));
    const CString& outline = g_sent[1];
    // The outline has 8 points, the four corners and the four mid points between them. Each is
    // sent as x and y, so there are 16 numbers.
    EXPECT_EQ(outline.find("#F{FID[1]} #K{8} ["), 0u) << outline;
    EXPECT_EQ(Count(outline, "#W{"), 16u) << outline;
    EXPECT_NE(outline.find("] $SetFSitePoint"), std::string::npos);
    // The commas on both sides make sure that whole fields are found and not parts of longer
    // numbers.
    EXPECT_NE(ReadProjectCsv().find(",399.999980,199.999980,"), std::string::npos) << ReadProjectCsv();
    CModelerDoc* made = m_app->GetActiveModelerDoc();
    ASSERT_NE(made, m_document);
    EXPECT_EQ(made->GetModelInfo()->inProject, 1);
    EXPECT_EQ(rbMCurrent(), made->GetKernelModel()) << "the new document's model is current again";
}

// The base point picked in the site panel's view becomes the part's origin: the site keeps its size and its
// outline is no longer centred. The view's menu is there only while the point is picked; its first item ends the pick.
TEST_F(StoneTemplateTest, BasePointPickedInTheSitePanelViewMovesTheSite)
{
    const std::string path = WriteSiteTemplate();
    CPopupMenuChooser chooser;
    CDialogResponder responder;
    ChooseTemplate(responder, path, IDD_VARIABLE_PART, [&](CDialogDriver& d) {
        auto& panel = static_cast<CDlgVariablePart&>(d.Dialog());
        CWnd* view = d.Dialog().GetDlgItem(4602);
        ASSERT_NE(view, nullptr) << "the site shows inside the panel";
        EXPECT_EQ(m_app->GetActiveModelerView(), view);
        RECT place{};
        // The window's place comes in screen coordinates, while the driver's mouse works in those
        // of the dialog. A point 12 pixels inside the corner lies in the view but away from its
        // middle, so the base point picked there is not the centre of the part.
        view->GetWindowRect(&place);
        d.Dialog().ScreenToClient(&place);
        const POINT corner{place.left + 12, place.top + 12};
        // One menu choice is queued before two right clicks. The first click, with no pick
        // running, must leave it pending; the second, made during the pick, must use it up.
        chooser.Then(39305);
        d.Mouse(WM_RBUTTONDOWN, corner);
        d.Mouse(WM_RBUTTONUP, corner);
        d.Pump();
        EXPECT_EQ(chooser.Pending(), 1) << "no menu while no point is picked";
        EXPECT_FALSE(d.IsEnabled(4201)) << "a centred site has its base point";
        // Centring has to be switched off first, because the base point button is disabled while
        // it is on.
        d.Click(4301);
        d.Click(4201);
        EXPECT_EQ(panel.m_bPicking, 1);
        d.Mouse(WM_RBUTTONDOWN, corner);
        d.Mouse(WM_RBUTTONUP, corner);
        d.Pump();
        EXPECT_EQ(chooser.Pending(), 0);
        EXPECT_EQ(panel.m_bPicking, 0) << "the menu's first item ends the pick";
        // The menu ended the first pick without a point, so a second one is started and finished
        // with the left button.
        d.Click(4201);
        d.Mouse(WM_LBUTTONDOWN, corner);
        d.Mouse(WM_LBUTTONUP, corner);
        d.Pump();
        EXPECT_EQ(panel.m_bPicking, 0) << "the picked point ends the pick";
        d.Click(IDOK);
    });
    EXPECT_EQ(CCommandManager::Execute(57600), 1);
    for (int i = 0; i < 3; ++i) AfxPumpMessage();
    EXPECT_EQ(responder.Pending(), 0);
    EXPECT_TRUE(chooser.Missed().empty());
    ASSERT_GE(g_sent.size(), 2u);
    // The numbers are taken from the text just after each opening of three characters. They
    // alternate between x and y, so an even index belongs to x and an odd one to y.
    std::vector<double> values;
    for (std::size_t at = g_sent[1].find("#W{"); at != std::string::npos; at = g_sent[1].find("#W{", at + 1))
        values.push_back(std::atof(g_sent[1].c_str() + at + 3));
    ASSERT_EQ(values.size(), 16u) << g_sent[1];
    double low[2] = {1e9, 1e9}, high[2] = {-1e9, -1e9};
    for (std::size_t i = 0; i < values.size(); ++i) {
        low[i % 2] = std::min(low[i % 2], values[i]);
        high[i % 2] = std::max(high[i % 2], values[i]);
    }
    EXPECT_EQ(g_sent[0], CString("#F{FID[1]} #l{399.999980} #l{199.999980} $SetFSite")) << "the size stays";
    // Lowest plus highest value is twice the centre of the outline. A centred site would give 0 in
    // both directions; more than 2 means that the centre is over 1 mm from the origin.
    EXPECT_GT(std::hypot(high[0] + low[0], high[1] + low[1]), 2.0) << "the picked point is the origin now";
}

// The variable list: the named roles of the part with their values; a typed value alters the role and rebuilds the
// part, and the turns and the centring are kept beside it.
TEST_F(StoneTemplateTest, VariableListAltersANamedRoleInPlace)
{
    CDlgVariablePart panel;
    const int body = ReadyOnNamedBlock(panel);
    // The helper's checks do not stop a test by themselves, so the test ends here if the block
    // could not be made.
    ASSERT_FALSE(HasFailure());
    CDialogResponder responder;
    responder.Then(IDD_VARIABLE_PART, [&](CDialogDriver& d) {
        auto* list = dynamic_cast<CPartResizePanel*>(d.Dialog().GetDlgItem(4601));
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->GetItemCount(), 2) << "a role without a name is not listed";
        EXPECT_EQ(list->GetItemText(0, 0), CString("幅"));
        EXPECT_EQ(list->GetItemText(0, 1), CString("100.00"));
        EXPECT_EQ(list->GetItemText(1, 1), CString("50.00"));
        list->m_nEditRow = 0;
        list->BeginEdit();
        ASSERT_TRUE(list->IsEditing());
        list->GetCellEdit()->SetWindowText("120");
        // TRUE takes the typed value and 1 asks for the next row; with FALSE the value is dropped
        // and no row opens.
        list->EndEdit(TRUE, 1);
        EXPECT_TRUE(list->IsEditing()) << "the next row opens";
        EXPECT_EQ(list->m_nEditRow, 1);
        list->EndEdit(FALSE, 1);
        EXPECT_FALSE(list->IsEditing()) << "a dropped value opens no other row";
        EXPECT_EQ(list->GetItemText(0, 1), CString("120.00"));
        // The box holds the lowest x, y, z followed by the highest, so box[3] - box[0] is the
        // width. It is read from the model and shows that the part was rebuilt, not just the cell
        // changed.
        double box[6] = {};
        ASSERT_TRUE(m_document->QueryModelGeometry(CId(2, panel.m_nModel, body, 0, 0), box, 1));
        EXPECT_NEAR(box[3] - box[0], 120.0, 1e-6) << "the part rebuilt at the new width";
        // The two turn buttons use the same typed angle, one as 30 and the other as -30, so the
        // part ends up facing as before while the history keeps both turns.
        d.Type(4101, "30");
        d.Click(4203);
        d.Click(4202);
        d.Click(IDOK);
    });
    EXPECT_EQ(panel.DoModal(), IDOK);
    EXPECT_EQ(responder.Pending(), 0);
    const std::vector<CString>& history = panel.History();
    // Entry 0 is the centring, 1 the alteration and 2 its new centring. Entries 3 and 4 turn body
    // and frame by 30, and 5 and 6 turn them by -30.
    ASSERT_EQ(history.size(), 7u) << "centring, the alteration and its re-centring, two turns of body and frame";
    EXPECT_NE(history[1].find("#R{RID[" + std::to_string(body) + ",1]} #l{120.000000} $alter1;部材修正（サイズ変更） "
                              "$strdis #m{0} $remodel2 $enddis;"),
              std::string::npos)
        << history[1];
    EXPECT_NE(history[3].find("#a{30.000000} #m{0} $rotbd"), std::string::npos) << history[3];
    EXPECT_NE(history[6].find("#a{-30.000000} #m{0} $rotfrm1"), std::string::npos) << history[6];
}

// A refused text takes the new document back, leaves the record and the autosave switch as they were, and the
// project information runs again; its Cancel closes the new document.
TEST_F(StoneTemplateTest, RefusedSiteTextRunsTheProjectInformationAgain)
{
    const std::string path = WriteSiteTemplate();
    // The size text ends in $SetFSite and does not contain this word, so it passes. The outline
    // text that follows is refused, which leaves two texts recorded.
    g_refused = "$SetFSitePoint";
    const int autosave = g_cSystemSettings.m_nAutosaveValid;
    const int before = CountDocuments();
    CDialogResponder responder;
    ChooseTemplate(responder, path, IDD_VARIABLE_PART, [](CDialogDriver& d) { d.Click(IDOK); });
    // Queued after the four answers of ChooseTemplate, for the second showing of the project
    // information. The record is read while that dialog is open, before Cancel has any effect.
    responder.Then(1523, [&](CDialogDriver& d) {
        EXPECT_EQ(ReadProjectCsv().find("399.999980"), std::string::npos) << "the record stays";
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(CCommandManager::Execute(57600), 1);
    for (int i = 0; i < 3; ++i) AfxPumpMessage();
    EXPECT_EQ(responder.Pending(), 0);
    EXPECT_EQ(g_sent.size(), 2u) << "nothing after the refused text";
    EXPECT_EQ(g_cSystemSettings.m_nAutosaveValid, autosave);
    EXPECT_EQ(CountDocuments(), before);
}

TEST_F(StoneTemplateTest, MissingPartOrUnknownKindRunsTheProjectInformationAgain)
{
    // The first is a site template without its model file, the second a deformation template
    // without one, and the third names a kind the command does not know. In each case nothing may
    // be sent and the number of documents must stay the same.
    const struct {
        const char* name;
        const char* text;
    } cases[] = {{"nosite.str", "@TYPE@\n敷地\n"}, {"nomodel.str", "@TYPE@\n変形部材\n"}, {"other.str", "@TYPE@\n墓所\n"}};
    for (const auto& c : cases) {
        const std::string path = WriteTemplate(c.name, c.text);
        OpenTemplatesIn(path);
        const int before = CountDocuments();
        CDialogResponder responder;
        responder.Then(IDD_NEW_DOCUMENT_CHOICE, [](CDialogDriver& d) { d.Click(4204); })
            .Then(1523, [](CDialogDriver& d) { d.Click(IDOK); })
            .Then(kTemplateManager, [path](CDialogDriver& d) { ChooseTemplateItem(d, path); })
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
    // Adds a third body that has a frame but no shell. The two blocks alone must be brought over,
    // so the counts below are 2 and not 3.
    ASSERT_TRUE(m_document->ExecuteCommand("#h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $deffrm1 $selfrm $pop $defbd $bndfrm;", 1, 0));
    const std::string model = PathOf("deform.WJL");
    // The model is saved under the stem of the template, deform.WJL beside deform.STR, and has to
    // exist before the template is chosen.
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
    EXPECT_EQ(Count(g_sent[0], "$strdrg #B{BID["), 2u) << g_sent[0];
    EXPECT_EQ(Count(g_sent[0], "$import2 $enddrg $adapt2 #v{Coord["), 2u) << g_sent[0];
    EXPECT_EQ(Count(g_sent[0], "$mvbd $compact $pop;"), 2u) << g_sent[0];
    CModelerDoc* made = m_app->GetActiveModelerDoc();
    ASSERT_NE(made, m_document);
    double box[6] = {};
    // Body 0 in the id asks for the box of the whole model, both blocks together. Lowest plus
    // highest value is 0 in x and y when they are centred as one group, which centring each block
    // separately would not keep apart.
    ASSERT_TRUE(made->QueryModelGeometry(CId(0, made->GetKernelModel(), 0, 0, 0), box, 1));
    EXPECT_NEAR(box[0] + box[3], 0.0, 1e-6) << "centred in plan";
    EXPECT_NEAR(box[1] + box[4], 0.0, 1e-6);
    // The site size is the extent of the whole group less 0.00002 in each direction, the same rule
    // as for a site part.
    EXPECT_EQ(g_sent[1], FormatString("#F{FID[1]} #l{%f} #l{%f} $SetFSite", box[3] - box[0] - 0.00002,
                                      box[4] - box[1] - 0.00002));
}

// The deformation panel on a 100 × 50 × 30 block: the height between the bottom and the top face is 30; 40 typed
// lifts the top face by 10, undo brings 30 back, redo 40 again.
TEST_F(StoneTemplateTest, DeformationPanelChangesTheDimensionAndStepsTheHistory)
{
    const int body = AddStone(0, 100, 50, 30);
    ASSERT_NE(body, 0);
    const std::string path = BlockDeformation(body);
    ASSERT_FALSE(HasFailure());
    CDeformTemplate deformation;
    deformation.SetPaths(path.c_str());
    ASSERT_EQ(deformation.LoadTemplate(), 1);
    // The shell is looked up in each call, because a deformation may change the body between two
    // calls. The first of the four results is the volume.
    const auto volume = [&] {
        double v[4] = {};   // the volume and the centre
        int count = 0;
        int* shells = rbBShell(body, &count);
        raShVolume(body, shells[0], 8, nullptr, v);
        db_Free(shells);
        return v[0];
    };
    CDlgDeformPart panel;
    Ready(panel, body);
    panel.m_pFunctions = &deformation.m_aFunctions;
    CModel* model = m_document->GetDisplayList()->GetModel();
    // The temporary dimension is added to this list while a row is being edited, so the count
    // before is kept to see it come and go.
    const std::size_t dimensions = model->dimensions.size();
    int bodiesBefore = 0;
    rbMBodyNumber(rbMCurrent(), &bodiesBefore);
    CPopupMenuChooser chooser;
    CDialogResponder responder;
    responder.Then(IDD_DEFORM_PART, [&](CDialogDriver& d) {
        int bodies = 0;
        rbMBodyNumber(rbMCurrent(), &bodies);
        // The panel works on an additional body, which is why the count in the kernel is one
        // higher while it is open.
        EXPECT_EQ(bodies, bodiesBefore + 1) << "the panel starts with a working body of its own";
        CDeformList& list = panel.List();
        ASSERT_EQ(list.GetItemCount(), 1) << "a dimension whose faces do not exist gets no row";
        EXPECT_EQ(list.GetItemText(0, 1), CString("30.00"));
        EXPECT_FALSE(d.IsEnabled(4201)) << "nothing to undo at the start";
        EXPECT_FALSE(d.IsEnabled(4203));
        list.m_nEditRow = 0;
        list.BeginEdit();
        ASSERT_TRUE(list.IsEditing());
        // The description control may be missing, so the lambda reads its text only if there is
        // one; otherwise an empty string is compared and the check fails without a crash.
        EXPECT_EQ(CString(panel.List().m_pDescription ? [&] {
                      CString text;
                      panel.List().m_pDescription->GetWindowText(text);
                      return text;
                  }() : CString()),
                  CString("上面を動かす\r\n"))
            << "the row's description";
        ASSERT_NE(list.GetDimension(), nullptr) << "the dimension shows while the row is typed in";
        EXPECT_EQ(model->dimensions.size(), dimensions + 1);
        EXPECT_EQ(list.GetDimension()->m_text.text, "30.00");
        list.GetCellEdit()->SetWindowText("40");
        // Going from 30 to 40 is a move of 10 along z with factor 1. The volume must then be 100 ×
        // 50 × 40 = 200000, which shows that the body changed and not just the cell.
        list.EndEdit(TRUE, 1);
        EXPECT_EQ(model->dimensions.size(), dimensions) << "and goes with the edit";
        EXPECT_EQ(list.GetItemText(0, 1), CString("40.00"));
        EXPECT_NEAR(volume(), 100.0 * 50.0 * 40.0, 1e-6);
        EXPECT_TRUE(d.IsEnabled(4201));
        EXPECT_FALSE(d.IsEnabled(4203));
        // Undo must also enable redo, which was disabled after the new value was entered.
        d.Click(4201);
        EXPECT_EQ(list.GetItemText(0, 1), CString("30.00"));
        EXPECT_TRUE(d.IsEnabled(4203));
        d.Click(4203);
        EXPECT_EQ(list.GetItemText(0, 1), CString("40.00"));
        // 0 or less moves nothing; Esc gives the value back and keeps the panel open.
        for (const char* typed : {"-5", "0", "55"}) {
            list.m_nEditRow = 0;
            list.BeginEdit();
            ASSERT_TRUE(list.IsEditing()) << typed;
            list.GetCellEdit()->SetWindowText(typed);
            // For -5 and 0 the edit is accepted as by Enter, but the dimension stays at 40. For 55
            // it is dropped as by Esc, so a value that would be valid does not arrive either.
            list.EndEdit(std::string(typed) != "55", 1);
            EXPECT_FALSE(list.IsEditing()) << typed;
            EXPECT_EQ(list.GetItemText(0, 1), CString("40.00")) << typed;
        }
        EXPECT_EQ(model->dimensions.size(), dimensions);
        // The view's menu switches between the wire frame and the shaded model with edges.
        CWnd* view = d.Dialog().GetDlgItem(4602);
        ASSERT_NE(view, nullptr) << "the model shows inside the panel";
        auto* viewport = static_cast<CModelerView*>(view)->GetViewport();
        RECT inside{};
        view->GetWindowRect(&inside);
        d.Dialog().ScreenToClient(&inside);
        const POINT at{(inside.left + inside.right) / 2, (inside.top + inside.bottom) / 2};
        // Item 35070 sets the viewport's option 1 and item 35030 clears it. The order matters: the
        // last choice leaves it at 0, which is the view mode expected once the panel has closed.
        for (const UINT item : {35070u, 35030u}) {
            chooser.Then(item);
            d.Mouse(WM_RBUTTONDOWN, at);
            d.Mouse(WM_RBUTTONUP, at);
            d.Pump();
            EXPECT_EQ(chooser.Pending(), 0) << item;
            EXPECT_EQ(viewport->GetOption(1), item == 35070u ? 1 : 0) << item;
        }
        d.Click(IDOK);
    });
    EXPECT_EQ(panel.DoModal(), IDOK);
    EXPECT_EQ(responder.Pending(), 0);
    EXPECT_TRUE(chooser.Missed().empty());
    EXPECT_EQ(panel.m_bViewMode, 0) << "the owner keeps the last view mode";
    // During the dialog the panel shows the model in a view of its own, so the pointer has to lead
    // back to the document's view afterwards.
    EXPECT_EQ(panel.m_pView, m_view) << "the document's own view again";
    EXPECT_FALSE(m_document->IsModified()) << "the panel's document is left unmodified";
}

// A value typed into the variable list or the deformation list that holds no number is refused, naming the column;
// a number is read as before.
TEST_F(StoneTemplateTest, ListValuesThatHoldNoNumberAreRefusedByTheirColumn)
{
    {
        SCOPED_TRACE("the variable list");
        CDlgVariablePart panel;
        ReadyOnNamedBlock(panel);
        ASSERT_FALSE(HasFailure());
        CDialogResponder responder;
        responder.Then(IDD_VARIABLE_PART, [&](CDialogDriver& d) {
            auto* list = dynamic_cast<CPartResizePanel*>(d.Dialog().GetDlgItem(4601));
            ASSERT_NE(list, nullptr);
            // The same cases run on both lists, each in a block of its own so that panel and
            // responder of the first are gone before the second starts.
            ExpectOnlyNumbersTaken(*list);
            d.Click(IDCANCEL);
        });
        panel.DoModal();
        EXPECT_EQ(responder.Pending(), 0);
    }
    {
        SCOPED_TRACE("the deformation list");
        // Placed at x 3000, clear of the block made for the variable list, since both stand in the
        // same document.
        const int body = AddStone(3000, 100, 50, 30);
        ASSERT_NE(body, 0);
        CDeformTemplate deformation;
        deformation.SetPaths(BlockDeformation(body).c_str());
        ASSERT_EQ(deformation.LoadTemplate(), 1);
        CDlgDeformPart panel;
        Ready(panel, body);
        panel.m_pFunctions = &deformation.m_aFunctions;
        CDialogResponder responder;
        responder.Then(IDD_DEFORM_PART, [&](CDialogDriver& d) {
            ExpectOnlyNumbersTaken(panel.List());
            d.Click(IDCANCEL);
        });
        panel.DoModal();
        EXPECT_EQ(responder.Pending(), 0);
    }
}

// The temporary dimension: from the first face's centre along the normal turned towards the second face, the
// line outside the box by a fifth of its largest extent.
TEST(DeformDimension, RunsAlongTheNormalOutsideTheBox)
{
    // The normal of the bottom face points down while the top lies 30 above it, so the direction
    // has to be reversed; otherwise the second point would come out at -30.
    const double box[6] = {0, 0, 0, 100, 50, 30};
    const double bottom[3] = {50, 25, 0};
    const double top[3] = {50, 25, 30};
    const double down[3] = {0, 0, -1};
    const CDimension3D d = CDeformList::MakeDimension(bottom, top, down, box, "30.00");
    EXPECT_EQ(d.m_nKind, 1);
    EXPECT_NEAR(d.m_ptSecond.z - d.m_ptFirst.z, 30.0, 1e-9) << "the normal turned towards the second face";
    EXPECT_NEAR(d.m_ptSecond.x, 50.0, 1e-9);
    const CVector& u = d.m_vecDirection;
    EXPECT_NEAR(u.z, 0.0, 1e-9) << "across the normal";
    // The line's points lie outside the box by 0.2 × 100.
    const double lineX = d.m_ptFirst.x + d.m_dOffset * u.x;
    const double lineY = d.m_ptFirst.y + d.m_dOffset * u.y;
    // The distance beyond each of the four sides is worked out, and the largest one counts, so the
    // test does not fix the side on which the line is drawn.
    const double outside = std::max({lineX - 100.0, -lineX, lineY - 50.0, -lineY});
    // The largest extent is 100, taken a little smaller by 2e-6, so a fifth of it is 19.9999996.
    EXPECT_NEAR(outside, 0.2 * (100.0 - 2e-6), 1e-6);
    EXPECT_EQ(d.m_text.text, "30.00");
}

TEST(DeformText, OnlyMovesOfTypeOneAreSent)
{
    CDeformFunction function;
    // An entity of 0 leaves the matching id unset, so a move is given either a shell or a face of
    // body 2. It runs along x with factor 0.5, so a change of 10 gives a move of 5.
    const auto addMove = [&](int type, int shellEntity, int loopEntity) {
        auto move = std::make_unique<CDeformCommand>();
        move->m_nType = type;
        if (shellEntity) move->m_aShells.ElementAt(0) = CId(0, 0, 2, shellEntity, 0);
        if (loopEntity) move->m_aLoops.ElementAt(0) = CId(0, 0, 2, loopEntity, 0);
        move->m_vDirection[0] = 1.0;
        move->m_dMagnification = 0.5;
        function.m_aCommands.push_back(std::move(move));
    };
    // The first move has a shell and gives $mvshl, the second is of type 0 and is left out, and
    // the third has a face and gives $mvfa1. The texts keep the order of the moves.
    addMove(1, 4, 0);
    addMove(0, 5, 6);
    addMove(1, 0, 7);
    EXPECT_EQ(CDeformList::DeformText(function, 10.0),
              CString("#S{SH[2,4]} #v{Coord[5.000000,0.000000,0.000000]} $mvshl $pop "
                      "#L{LID[2,7]} #v{Coord[5.000000,0.000000,0.000000]} #m{0} $mvfa1 $pop "));
}

TEST(SiteOutline, EachCornerIsFollowedByTheMidPointToTheNext)
{
    const std::vector<std::array<double, 3>> corners = {{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {0, 2, 0}};
    // The outline closes on itself: after the last corner 0, 2 comes the mid point to the first,
    // 0, 1. The z values are left out, and no corners give no outline.
    EXPECT_EQ(SiteOutlineOf(corners), (std::vector<double>{0, 0, 2, 0, 4, 0, 4, 1, 4, 2, 2, 2, 0, 2, 0, 1}));
    EXPECT_TRUE(SiteOutlineOf({}).empty());
}

TEST(ProjectLine, FifthAndSixthFieldsTakeTheSiteSize)
{
    // A line with fewer than six fields stays as it is, and a missing final comma is added when
    // the sizes are put in. A comma or line break inside quotes does not end a field, the text
    // after the first record is dropped, and a field holding a double quote is written quoted with
    // the quote doubled, so 12" becomes "12""".
    const struct {
        const char* line;
        const char* expected;
    } cases[] = {
        {"a,b,c,d,e,f,g,h,", "a,b,c,d,1.500000,2.000000,g,h,"},
        {"a,b,c,d,e,f", "a,b,c,d,1.500000,2.000000,"},
        {"a,b,c,d,e", "a,b,c,d,e"},
        {"", ""},
        {"a,\"b,\r\nc\",'=x,d,e,f,g,\r\nnext,line", "a,\"b,\r\nc\",'=x,d,1.500000,2.000000,g,"},
        {"a,12\",\"\"\"\",d,e,f", "a,\"12\"\"\",\"\"\"\",d,1.500000,2.000000,"},
    };
    for (const auto& c : cases) EXPECT_EQ(ProjectLineWithSiteSize(c.line, 1.5, 2.0), CString(c.expected)) << c.line;
}

}  // namespace
