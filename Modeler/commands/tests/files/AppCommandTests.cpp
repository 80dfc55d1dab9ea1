// The file, print and history commands started through the command manager: what they send the kernel,
// which dialogs they run, the files they write and open, and that each ends itself.
#include "CommandFixture.h"
#include "Cp932.h"
#include "FileNewCommand.h"
#include "DialogResponder.h"
#include "DocTemplate.h"
#include "FileDialog.h"
#include "Lib/GLViewport.h"
#include "HelpCommands.h"
#include "HistoryCommands.h"
#include "Helper.h"
#include "Lib/InfModel.h"
#include "KitCore.h"
#include "KitModel.h"
#include "korven/ModelerApp.h"
#include "PrintDialog.h"
#include "Printing.h"
#include "ResourceIds.h"
#include "Resources.h"
#include "Screens.h"
#include "ShellOpen.h"
#include "testing/WaitingPipe.h"
#include "shell/SystemSettings.h"
#include "TemplateChoice.h"
#include "shell/ToolbarManagerEx.h"
#include "WinApp.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

// The texts the history commands hand the document, as the document gets them.
std::vector<CString> g_sent;

template <class Command>
class Sending : public Command {
public:
    explicit Sending(int id) : Command(id) {}
    int SendCommandText(const CString& text, int update) override
    {
        CString full = text + ";";
        if (this->m_bLabel) full += this->GetName();
        g_sent.push_back(full);
        return Command::SendCommandText(text, update);
    }
};

class AppCommandTest : public CommandFixture {
protected:
    void TearDown() override
    {
        for (const auto& [id, creator] : m_replaced) RegisterCommandClass(id, creator);
        CommandFixture::TearDown();
    }

    void Register(int id, CommandCreator creator) { m_replaced.emplace(id, RegisterCommandClass(id, creator)); }

    static UINT Prompt() { return g_pActiveToolbarManager->GetPromptId(); }

    int ShellCount(int body) const
    {
        int count = 0;
        db_Free(rbBShell(body, &count));
        return count;
    }

    std::map<int, CommandCreator> m_replaced;
};

TEST_F(AppCommandTest, UndoAndRedoStepTheHistoryWithOneLabelledWord)
{
    Register(57643, &CreateCommandOf<Sending<CUndoCommand>>);
    Register(57644, &CreateCommandOf<Sending<CRedoCommand>>);
    const int body = AddStone(0);
    ASSERT_GT(body, 0);
    ASSERT_EQ(ShellCount(body), 1);
    const struct {
        UINT id;
        const char* word;
        int shells;
    } cases[] = {{57643, "$undo;", 0}, {57644, "$redo;", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        CString name;
        AfxLoadString(c.id, name);
        g_sent.clear();
        EXPECT_EQ(CCommandManager::Execute(c.id), 1);
        EXPECT_EQ(g_sent, std::vector<CString>{CString(c.word) + CModelCommand::NameFromString(name)});
        EXPECT_EQ(ShellCount(body), c.shells);
        EXPECT_EQ(CCommandManager::GetCurrentId(), 0u) << "ended itself";
    }
}

// Save asks for a name unless the document is a project, whose information dialog runs in its save mode and
// whose OK saves it under the path of its model information; Save As always asks. A cancelled dialog writes
// nothing.
TEST_F(AppCommandTest, SaveAndSaveAsWriteWhereTheDocumentOrTheUserSays)
{
    ASSERT_GT(AddStone(0), 0);
    ASSERT_TRUE(m_document->ExecuteCommand("#F{FID[1]} #l{1800} #l{2400} $SetFSite;", 1, 0)) << "a site size for OK";
    using Names = std::vector<std::string>;
    const struct {
        const char* what;
        UINT id;
        int project;
        const char* infoName;   // the model information's path, in the test's folder; "" for none
        const char* typed;      // the name typed into the save dialog; null: no dialog; "": cancelled
        UINT projectButton;     // the project information's answer; 0: not shown
        Names written;          // a project's browse picture (WJB) beside its document
        bool modifiedAfter;     // a kernel file leaves the document to be saved as a document
        int projectAfter;
        const char* infoAfter;
    } cases[] = {
        {"a document never saved", 57603, -1, "", "first.wjl", 0, {"first.wjl"}, false, 0, "first.wjl"},
        {"a document with a path", 57603, 0, "first.wjl", "second.wjl", 0, {"second.wjl"}, false, 0, "second.wjl"},
        {"a project", 57603, 1, "site.wjl", nullptr, IDOK, {"site.WJB", "site.wjl"}, false, 1, "site.wjl"},
        {"a project kept as a kernel file", 57603, 1, "kerb.d.wjl", nullptr, IDOK, {"kerb.d"}, true, 1, "kerb.wjl"},
        {"a project's information cancelled", 57603, 1, "site.wjl", nullptr, IDCANCEL, {}, true, 1, "site.wjl"},
        {"a project saved as", 57604, 1, "site.wjl", "copy.wjl", 0, {"copy.WJB", "copy.wjl"}, false, 1, "copy.wjl"},
        {"cancelled", 57603, 0, "copy.wjl", "", 0, {}, true, 0, "copy.wjl"},
        {"save as cancelled", 57604, 0, "copy.wjl", "", 0, {}, true, 0, "copy.wjl"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(Files());
        std::filesystem::create_directories(Files());
        if (c.projectButton) m_document->SetPathName(PathOf(c.infoName).c_str(), FALSE);
        CInfModel* info = m_document->GetModelInfo();
        info->inProject = c.project;
        info->path = *c.infoName ? CString(PathOf(c.infoName)) : CString();
        m_document->SetModifiedFlag(TRUE);
        CDialogResponder responder;
        UINT promptInDialog = 0;
        if (c.typed) {
            responder.Then(IDD_FILE_SAVE, [&](CDialogDriver& d) {
                promptInDialog = Prompt();
                if (!*c.typed) return d.Click(IDCANCEL);
                d.Type(IDC_FILE_NAME, PathOf(c.typed).c_str());
                d.Click(IDOK);
            });
        }
        if (c.projectButton) {
            responder.Then(1523, [&](CDialogDriver& d) {
                EXPECT_FALSE(d.IsVisible(4202)) << "the save mode offers no unit menu";
                EXPECT_FALSE(d.IsEnabled(4113)) << "nor the site's size";
                d.Click(c.projectButton);
            });
        }
        EXPECT_EQ(CCommandManager::Execute(c.id), 1);
        EXPECT_EQ(responder.Pending(), 0);
        EXPECT_EQ(responder.Runs().size(), (c.typed ? 1u : 0u) + (c.projectButton ? 1u : 0u));
        if (c.typed && c.id == 57604) {
            EXPECT_EQ(promptInDialog, 20844u);
        }
        Names files;
        for (const auto& entry : std::filesystem::directory_iterator(Files())) files.push_back(entry.path().filename());
        std::sort(files.begin(), files.end());
        EXPECT_EQ(files, c.written);
        EXPECT_EQ(bool(m_document->IsModified()), c.modifiedAfter);
        EXPECT_EQ(info->inProject, c.projectAfter);
        EXPECT_EQ(info->path, CString(PathOf(c.infoAfter)));
        EXPECT_EQ(CCommandManager::GetCurrentId(), 0u) << "ended itself";
    }
}

// The open dialog takes several files at once, each opened in its own window, reads the project information
// even when the application was told not to, and is placed by the placement rule.
TEST_F(AppCommandTest, OpenOpensEveryChosenFileWithItsProjectInformation)
{
    ASSERT_GT(AddStone(0), 0);
    m_document->GetModelInfo()->inProject = 1;
    for (const char* name : {"a.wjl", "b.wjl"}) ASSERT_TRUE(m_document->OnSaveDocument(PathOf(name).c_str()));
    m_app->m_bReadProjectInfo = 0;
    const int savedMode = SetPlacementMode(10);
    RECT placed{};
    RECT area{};
    CDialogResponder responder;
    responder.Then(IDD_FILE_OPEN, [&](CDialogDriver& d) {
        EXPECT_EQ(Prompt(), 20844u);
        d.Dialog().GetWindowRect(&placed);
        AfxGetWorkAreaNearWindow(&d.Dialog(), &area);
        d.Type(IDC_FILE_NAME, Files().c_str());   // into the folder first
        d.Click(IDOK);
        d.Type(IDC_FILE_NAME, "\"a.wjl\" \"b.wjl\"");
        d.Click(IDOK);
    });
    EXPECT_EQ(CCommandManager::Execute(57601), 1);
    SetPlacementMode(savedMode);
    EXPECT_EQ(responder.Pending(), 0);
    EXPECT_EQ(placed.left, area.left == 0 ? 1 : area.left);
    EXPECT_EQ(placed.top, area.top + AfxGetCaptionHeight());

    std::vector<CString> opened;
    for (POSITION at = m_app->GetFirstDocTemplatePosition(); at;) {
        CDocTemplate* docTemplate = m_app->GetNextDocTemplate(at);
        for (POSITION d = docTemplate->GetFirstDocPosition(); d;) {
            auto* document = dynamic_cast<CModelerDoc*>(docTemplate->GetNextDoc(d));
            if (!document || document == m_document) continue;
            opened.push_back(document->GetPathName());
            EXPECT_EQ(document->GetModelInfo()->inProject, 1) << document->GetPathName();
        }
    }
    EXPECT_EQ(opened, (std::vector<CString>{CString(PathOf("a.wjl")), CString(PathOf("b.wjl"))}));
    EXPECT_EQ(m_app->GetActiveModelerDoc()->GetPathName(), CString(PathOf("b.wjl")));
    EXPECT_EQ(CCommandManager::GetCurrentId(), 0u);

    // Cancelled, nothing opens.
    CModelerDoc* active = m_app->GetActiveModelerDoc();
    responder.Then(IDD_FILE_OPEN, [](CDialogDriver& d) { d.Click(IDCANCEL); });
    EXPECT_EQ(CCommandManager::Execute(57601), 1);
    EXPECT_EQ(m_app->GetActiveModelerDoc(), active);
    EXPECT_EQ(CCommandManager::GetCurrentId(), 0u);
}

// File New asks how to start: each choice makes its document (the project information asked for, and
// cancelled, closes it again) or runs the open dialog; Cancel makes nothing; a program running for a client
// asks nothing and keeps the last choice; 30000 does nothing.
TEST_F(AppCommandTest, FileNewStartsTheWayTheChoiceSays)
{
    const auto documents = [&] {
        int count = 0;
        for (POSITION at = m_app->m_pTemplate3D->GetFirstDocPosition(); at; ++count)
            m_app->m_pTemplate3D->GetNextDoc(at);
        return count;
    };
    struct Case {
        const char* name;
        int embedded;
        int button;        // 0: no choice dialog is expected
        bool projectInfo;  // the project information dialog runs, and is cancelled
        int newDocuments;
        int noProjectInfo;
    };
    const Case kCases[] = {
        {"without project information", 0, 4202, false, 1, 1},
        {"cancelled", 0, IDCANCEL, false, 0, 1},
        {"open an existing document", 0, 4203, false, 0, 1},
        {"with project information", 0, 4201, true, 0, 0},
        {"from a template", 0, 4204, true, 0, 0},
        {"for a client, the last choice kept", 1, 0, true, 0, 0},
    };
    for (const Case& c : kCases) {
        m_app->m_bEmbedded = c.embedded;
        const int before = documents();
        CDialogResponder responder;
        if (c.button) {
            responder.Then(IDD_NEW_DOCUMENT_CHOICE, [&](CDialogDriver& d) {
                EXPECT_EQ(d.Caption(), "新規作成") << c.name;
                d.Click(c.button);
            });
        }
        if (c.button == 4203) responder.Then(IDD_FILE_OPEN, [](CDialogDriver& d) { d.Click(IDCANCEL); });
        if (c.projectInfo) {
            responder.Then(1523, [&](CDialogDriver& d) {
                EXPECT_EQ(Prompt(), 20843u) << c.name;
                d.Click(IDCANCEL);
            });
        }
        EXPECT_EQ(CCommandManager::Execute(57600), 1) << c.name;
        for (int i = 0; i < 3; ++i) AfxPumpMessage();
        EXPECT_EQ(responder.Pending(), 0) << c.name;
        EXPECT_EQ(documents() - before, c.newDocuments) << c.name;
        EXPECT_EQ(m_app->m_bNoProjectInfo, c.noProjectInfo) << c.name;
        if (c.newDocuments && c.noProjectInfo) {
            EXPECT_EQ(m_app->GetActiveModelerDoc()->GetModelInfo()->inProject, 0) << c.name;
        }
        EXPECT_EQ(CCommandManager::GetCurrentId(), 0u) << c.name;
    }
    m_app->m_bEmbedded = 0;

    const int before = documents();
    EXPECT_EQ(CCommandManager::Execute(30000), 1);
    EXPECT_EQ(documents(), before);
    EXPECT_EQ(CCommandManager::GetCurrentId(), 0u);
}

// A template's kind is the line after "@TYPE@", blanks round it ignored, in the program's code page.
TEST(StoneTemplateKind, IsReadFromTheLineAfterItsTypeKeyword)
{
    char pattern[] = "/tmp/kiravel-template-XXXXXX";
    const std::filesystem::path folder = mkdtemp(pattern);
    const struct {
        const char* text;   // UTF-8, written in the code page
        int kind;
    } kCases[] = {
        {"@VERSION@\n\t1.0\n@TYPE@\n\t白紙\n", 0},
        {"@TYPE@\r\n  敷地  \r\n", 1},
        {"@TYPE@\n\t変形部材\n\n@FUNCTION@\n", 2},
        {"@TYPE@\n\t石碑\n", -1},
        {"@TYPE@\n", -1},
        {"@VERSION@\n\t1.0\n", -1},
    };
    for (const auto& c : kCases) {
        const std::filesystem::path path = folder / "t.str";
        std::ofstream(path, std::ios::binary) << Cp932FromUtf8(c.text);
        EXPECT_EQ(ReadStoneTemplateKind(path.string().c_str()), c.kind) << c.text;
    }
    EXPECT_EQ(ReadStoneTemplateKind((folder / "missing.str").string().c_str()), -1);
    EXPECT_EQ(ReadStoneTemplateKind(""), -1);
    {
        const CWaitingPipe pipe((folder / "pipe.str").string());
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(ReadStoneTemplateKind((folder / "pipe.str").string().c_str()), -1);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << "a pipe is not waited on";
    }
    std::filesystem::remove_all(folder);
}

// Project information given, the template flow takes a blank sheet.
TEST_F(AppCommandTest, FileNewFromATemplateKeepsTheProjectAndTakesABlankSheet)
{
    const std::string blank = PathOf("blank.str");
    std::ofstream(blank, std::ios::binary) << Cp932FromUtf8("@TYPE@\n\t白紙\n");
    OpenTemplatesIn(blank);
    CDialogResponder responder;
    responder.Then(IDD_NEW_DOCUMENT_CHOICE, [](CDialogDriver& d) { d.Click(4204); })
        .Then(1523, [](CDialogDriver& d) {
            d.Type(4101, "山田家");
            d.Click(IDOK);
        })
        .Then(kTemplateManager, [&](CDialogDriver& d) { ChooseTemplateItem(d, blank); });
    EXPECT_EQ(CCommandManager::Execute(57600), 1);
    EXPECT_EQ(responder.Pending(), 0);
    CModelerDoc* made = m_app->GetActiveModelerDoc();
    ASSERT_NE(made, m_document);
    EXPECT_EQ(made->GetModelInfo()->inProject, 1);
    EXPECT_EQ(g_cSystemSettings.m_strStoneTemplateFolder, CString(Files().string() + "/"));
}

// A File New road cancelled at its last dialog leaves the data folder as it was: the folders and records that
// each earlier OK made go again (an existing project's record gets its bytes back) and no new document stays.
TEST_F(AppCommandTest, FileNewCancelledLeavesNoProjectFolderBehind)
{
    namespace fs = std::filesystem;
    const fs::path data(g_cSystemSettings.m_strDataFolder.c_str());
    OpenTemplatesIn(PathOf("none.str"));
    const auto documents = [&] {
        int count = 0;
        for (POSITION at = m_app->m_pTemplate3D->GetFirstDocPosition(); at; ++count)
            m_app->m_pTemplate3D->GetNextDoc(at);
        return count;
    };
    using Names = std::vector<std::string>;
    const struct {
        const char* name;
        int choice;
        Names confirmed;     // the project folder of each OK, the template manager cancelled after it
        const char* former;  // the record of 山田家 before the road; null: no such project
    } kCases[] = {
        {"with project information", 4201, {}, nullptr},
        {"from a template, none chosen", 4204, {"山田家"}, nullptr},
        {"from a template, two folders tried", 4204, {"山田家", "佐藤家"}, nullptr},
        {"from a template, the same folder twice", 4204, {"山田家", "山田家"}, nullptr},
        {"from a template, an existing project", 4204, {"山田家"}, "既存,"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        for (const char* folder : {"山田家", "佐藤家"}) fs::remove_all(data / folder);
        if (c.former) {
            fs::create_directories(data / "山田家");
            std::ofstream(data / "山田家" / "山田家.csv", std::ios::binary) << Cp932FromUtf8(c.former);
        }
        const int before = documents();
        CDialogResponder responder;
        responder.Then(IDD_NEW_DOCUMENT_CHOICE, [&](CDialogDriver& d) { d.Click(c.choice); });
        for (const std::string& folder : c.confirmed) {
            responder
                .Then(1523, [folder](CDialogDriver& d) {
                    d.Type(4101, folder.c_str());
                    d.Click(IDOK);
                })
                .Then(kTemplateManager, [](CDialogDriver& d) { d.Click(IDCANCEL); });
        }
        responder.Then(1523, [](CDialogDriver& d) {
            d.Type(4101, "山田家");
            d.Click(IDCANCEL);
        });
        EXPECT_EQ(CCommandManager::Execute(57600), 1);
        for (int i = 0; i < 3; ++i) AfxPumpMessage();
        EXPECT_EQ(responder.Pending(), 0);
        EXPECT_EQ(documents(), before);
        EXPECT_FALSE(fs::exists(data / "佐藤家"));
        if (c.former) {
            EXPECT_EQ(ReadCp932File((data / "山田家" / "山田家.csv").string()), c.former);
        } else {
            EXPECT_FALSE(fs::exists(data / "山田家"));
        }
    }
}

// Print setup runs the printer dialog, print writes the view's page into the print file, the preview shows
// it; each command ends itself.
TEST_F(AppCommandTest, PrintCommandsRunTheirDialogAndEnd)
{
    ASSERT_GT(AddStone(0), 0);
    const std::string pdf = PathOf("page.pdf");
    const struct {
        UINT id;
        bool dialog;      // the printer dialog runs (and is cancelled)
        UINT prompt;      // the prompt while it runs
        bool printed;
        bool preview;
    } cases[] = {{57606, true, 20843, false, false}, {57607, false, 0, true, false}, {57609, false, 0, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        std::filesystem::remove(pdf);
        AfxSetPrintOutputFile(c.dialog ? nullptr : pdf.c_str());
        CDialogResponder responder;
        UINT prompt = 0;
        if (c.dialog) {
            responder.Then(IDD_PRINT_SETUP, [&](CDialogDriver& d) {
                prompt = Prompt();
                d.Click(IDCANCEL);
            });
        }
        EXPECT_EQ(CCommandManager::Execute(c.id), 1);
        AfxSetPrintOutputFile(nullptr);
        EXPECT_EQ(responder.Runs().size(), c.dialog ? 1u : 0u);
        if (c.dialog) {
            EXPECT_EQ(prompt, c.prompt);
        }
        EXPECT_EQ(std::filesystem::exists(pdf), c.printed);
        EXPECT_EQ(bool(m_view->IsInPrintPreview()), c.preview);
        EXPECT_EQ(m_view->GetViewport()->m_bPrinting, 0) << "the view paints as on screen, a preview open or not";
        EXPECT_EQ(CCommandManager::GetCurrentId(), 0u) << "ended itself";
        AfxEndPrintPreview(m_view);
    }
}

}  // namespace

// The help file: the user data folder's HELP first, else the program's folder; "KORDRAW" on the 2D side.
TEST(HelpFile, IsLookedForInTheUserDataFolderThenBesideTheProgram)
{
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / ("kiravel-help-" + std::to_string(::getpid()));
    const struct {
        const char* what;
        std::vector<const char*> present;   // files under root
        bool drafting;
        const char* expected;               // under root
    } cases[] = {
        {"in the user data folder", {"user/HELP/korven.CHM", "bin/korven.CHM"}, false, "user/HELP/korven.CHM"},
        {"names in another case", {"user/help/Korven.chm"}, false, "user/help/Korven.chm"},
        {"only beside the program", {"bin/korven.CHM"}, false, "bin/korven.CHM"},
        {"nowhere: the program's folder", {}, false, "bin/korven.CHM"},
        {"the 2D side", {"user/HELP/korven.CHM", "user/HELP/KORDRAW.CHM"}, true, "user/HELP/KORDRAW.CHM"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(root);
        fs::create_directories(root / "user");
        fs::create_directories(root / "bin");
        for (const char* file : c.present) {
            fs::create_directories((root / file).parent_path());
            std::ofstream(root / file) << "help";
        }
        EXPECT_EQ(HelpFilePath((root / "user/").string(), (root / "bin/korven").string(), c.drafting),
                  (root / c.expected).string());
    }
    fs::remove_all(root);
}

// Help and the readme hand their file to the desktop's handler (a recorder here) and tell why when none
// took it.
TEST_F(AppCommandTest, HelpAndReadmeOpenTheirFileOrSayWhyNot)
{
    namespace fs = std::filesystem;
    const CString savedUserFolder = g_cSystemSettings.m_strUserFolder;
    const fs::path user = Files() / "user";
    const CString helpName = fs::path(AfxGetModuleFileName().c_str()).stem().string() + ".CHM";
    const struct {
        const char* what;
        UINT id;
        const char* present;   // under the user data folder; "" for none
        bool handlerTakes;
        std::vector<CString> messages;
    } cases[] = {
        {"readme", 38003, "Korven.txt", true, {}},
        {"readme without its file", 38003, "", true, {"指定されたファイルが見つかりませんでした"}},
        {"readme without a handler", 38003, "Korven.txt", false,
         {"指定されたファイル拡張子に関連付けられたアプリケーションがありません"}},
        {"help contents", 57666, "HELP", true, {}},
        {"help index", 36011, "HELP", true, {}},
        {"help without its file", 57670, "", true, {"指定されたファイルが見つかりませんでした"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(user);
        fs::create_directories(user / "HELP");
        g_cSystemSettings.m_strUserFolder = user.string() + "/";
        fs::path file;
        if (CString(c.present) == "HELP") file = user / "HELP" / helpName.c_str();
        else if (*c.present) file = user / c.present;
        if (!file.empty()) std::ofstream(file) << "text";
        CShellOpenRecorder desktop;
        desktop.SetHandlerTakes(c.handlerTakes);
        m_messages.Clear();
        EXPECT_EQ(CCommandManager::Execute(c.id), 1);
        EXPECT_EQ(desktop.Opened(), file.empty() ? std::vector<CString>{} : std::vector<CString>{file.string()});
        EXPECT_EQ(m_messages.Texts(), c.messages);
        EXPECT_EQ(CCommandManager::GetCurrentId(), 0u) << "ended itself";
    }
    g_cSystemSettings.m_strUserFolder = savedUserFolder;
}
