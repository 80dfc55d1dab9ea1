// The deformed-part template's editors answered by the scripted responder: the labels and values of the move
// kinds, the deformation editor's OK rule and its messages, deleting commands, the pick requests, the name and
// comment dialogs, and the template editor's rows: adding, moving, deleting and the save question.
#include "PanelFixture.h"

#include "panels/DeformTemplateDialogs.h"

#include <filesystem>
#include <unistd.h>

namespace {

// Stands in for the real template owner by recording its callbacks: prompt ids are kept in call
// order and try-outs are counted. The inherited template and working copies live here, not in the
// dialogs, so a test can close one editor and open the next on the same state.
class Owner : public CStrTemplateOwner {
public:
    void ShowEditorPrompt(int stringId) override { prompts.push_back(stringId); }
    void TryOutTemplate(const CDeformTemplate&, CModelerDoc*) override { ++tryOuts; }
    std::vector<int> prompts;
    int tryOuts = 0;
};

// Appends by asking for the element one past the end, so it relies on ElementAt growing the array.
// Body and entity are the two numbers shown in a row: body 1, entity 21 reads "シェル1-21".
void AddId(CIdArray& ids, int body, int entity) { ids.ElementAt(ids.GetSize()) = CId(0, 0, body, entity, 0); }

// Builds a deformation with predictable ids. Function(name, 2, 2) has reference faces 1-10 and
// 1-11, and two commands holding shell 1-20 and shell 1-21.
std::unique_ptr<CDeformFunction> Function(const char* name, int references, int commands)
{
    auto function = std::make_unique<CDeformFunction>();
    function->m_strName = name;
    for (int i = 0; i < references; ++i) AddId(function->m_aDimension, 1, 10 + i);
    for (int i = 0; i < commands; ++i) {
        // The index doubles as the move kind, so the commands are right, left and back, all
        // symmetric, in that order. Later expectations on labels and messages depend on this.
        function->m_aCommands.push_back(MakeMoveCommand(i));
        AddId(function->m_aCommands.back()->m_aShells, 1, 20 + i);
    }
    return function;
}

// The owner's working copies for editing function index of the template, its first command current.
void StartEditing(Owner& owner, int index)
{
    const CDeformFunction& stored = *owner.m_template.m_aFunctions[std::size_t(index)];
    owner.m_nEditedFunction = index;
    // The editor works on this copy, so a cancelled edit leaves the template's own function as it
    // was.
    owner.m_pWorkFunction = std::make_unique<CDeformFunction>(stored);
    owner.m_nCurrentCommand = stored.m_aCommands.empty() ? -1 : 0;
    // The current command is copied once more, apart from the one inside the working function. A
    // function without commands has index -1 and a null working command together.
    owner.m_pWorkCommand =
        stored.m_aCommands.empty() ? nullptr : std::make_unique<CDeformCommand>(*stored.m_aCommands.front());
}

// The id must name a list box of the dialog now open, because the cast result is dereferenced at
// once.
CListBox& Rows(CDialogDriver& d, int id) { return *dynamic_cast<CListBox*>(d.Dialog().GetDlgItem(id)); }

std::vector<CString> RowTexts(CDialogDriver& d, int id)
{
    std::vector<CString> texts;
    for (int i = 0; i < Rows(d, id).GetCount(); ++i) {
        CString text;
        Rows(d, id).GetText(i, text);
        texts.push_back(text);
    }
    return texts;
}

// Selects exactly the rows, as the user's clicks leave them.
void SelectRows(CDialogDriver& d, int id, std::initializer_list<int> rows)
{
    CListBox& list = Rows(d, id);
    // In a multiple-selection list SetSel adds to what is already selected, so the rows are
    // cleared first.
    for (int i = 0; i < list.GetCount(); ++i) list.SetSel(i, FALSE);
    for (int row : rows) list.SetSel(row, TRUE);
    // SetSel does not notify the parent, unlike a real click. Without this message the dialog
    // would not learn of the new selection and its buttons would keep their old state.
    d.Dialog().SendMessage(WM_COMMAND, MAKEWPARAM(id, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list.m_hWnd));
}

class DeformTemplateEditorTest : public PanelTest {};

}  // namespace

TEST(DeformCommandLabels, TheLabelComesFromTheValuesAndEachKindMakesItsMove)
{
    // A direction along one axis gives the word for that axis and sign, and a magnification of 0.5
    // adds the symmetric suffix. The diagonal (0.5, 0.5, 0) falls back to the bare "移動", and a
    // type other than 1 shows the number passed in, here 3.
    const struct {
        double x, y, z, magnification;
        int type;
        const char* label;
    } cases[] = {
        {1, 0, 0, 1.0, 1, "右に移動"},          {-1, 0, 0, 0.5, 1, "左に移動（対称）"},
        {0, 1, 0, 1.0, 1, "奥に移動"},          {0, -1, 0, 0.5, 1, "手前に移動（対称）"},
        {0, 0, 1, 0.5, 1, "上に移動（対称）"},  {0, 0, -1, 1.0, 1, "下に移動"},
        {0.5, 0.5, 0, 1.0, 1, "移動"},          {1, 0, 0, 1.0, 0, "3:UnKnown"},
    };
    for (const auto& c : cases) {
        CDeformCommand command;
        command.m_nType = c.type;
        command.m_vDirection[0] = c.x;
        command.m_vDirection[1] = c.y;
        command.m_vDirection[2] = c.z;
        command.m_dMagnification = c.magnification;
        EXPECT_EQ(DeformCommandLabel(command, 3), CString(c.label));
    }
    // Kinds 0 to 3 are the symmetric horizontal moves, 4 to 9 the plain ones including up and
    // down. A symmetric up move has a label, as the table above shows, but no kind of its own.
    const char* const kindLabels[] = {"右に移動（対称）", "左に移動（対称）", "奥に移動（対称）", "手前に移動（対称）",
                                      "右に移動",         "左に移動",         "奥に移動",         "手前に移動",
                                      "上に移動",         "下に移動"};
    for (int kind = 0; kind < 10; ++kind) {
        const std::unique_ptr<CDeformCommand> move = MakeMoveCommand(kind);
        EXPECT_EQ(move->m_nType, 1);
        EXPECT_EQ(DeformCommandLabel(*move, 1), CString(kindLabels[kind])) << kind;
        // A fresh move has no shells or faces, which is why the editor keeps OK off right after
        // one is added.
        EXPECT_EQ(move->m_aShells.GetSize() + move->m_aLoops.GetSize(), 0);
    }
    // One past the last kind gives the prompt to choose instead of a move's name.
    EXPECT_EQ(MoveKindText(10), CString("変形を選択してください"));
    // All three components are equal, so no axis stands out, and the top face is the expected
    // answer.
    const double slanted[3] = {0.4, 0.4, 0.4};
    EXPECT_STREQ(FaceSideWord(slanted), "の上面");
}

TEST_F(DeformTemplateEditorTest, OkNeedsTwoReferenceFacesAndACommandAndNamesTheFirstEmptyCommand)
{
    Owner owner;
    owner.m_template.m_aFunctions.push_back(Function("高さ", 0, 0));
    StartEditing(owner, 0);
    // Scripts are queued before DoModal because that call blocks until the dialog closes. The
    // number is the id of the dialog that the script answers.
    responder.Then(1614, [&](CDialogDriver& d) {
        EXPECT_FALSE(d.IsEnabled(IDOK)) << "no reference faces, no command";
        EXPECT_EQ(d.Caption(), "高さ");
        for (int id : {4202, 4204, 4205, 4209}) EXPECT_FALSE(d.IsEnabled(id)) << id;
        d.Click(IDCANCEL);
    });
    CDlg1614 fresh(owner, nullptr, nullptr);
    EXPECT_EQ(fresh.DoModal(), IDCANCEL);
    EXPECT_TRUE(messages.Texts().empty()) << "nothing changed, nothing asked";

    // Command 1 without shells, command 2 (current) with one: OK is on and names command 1.
    owner.m_template.m_aFunctions[0] = Function("高さ", 2, 2);
    // The stored function is emptied before StartEditing, so the working copies are taken from the
    // changed state.
    owner.m_template.m_aFunctions[0]->m_aCommands[0]->m_aShells.SetSize(0);
    StartEditing(owner, 0);
    responder.Then(1614, [&](CDialogDriver& d) {
        // Moves from command 1 to command 2, whose single shell then fills the list. OK goes on
        // although command 1 is still empty: the remaining commands are checked when OK is
        // clicked.
        d.Choose(4501, 1);
        EXPECT_EQ(RowTexts(d, 4602), (std::vector<CString>{"シェル1-21"}));
        EXPECT_TRUE(d.IsEnabled(IDOK));
        EXPECT_TRUE(d.IsEnabled(4202)) << "two reference faces to swap";
        d.Click(IDOK);
        // The message counts commands from one and says just "移動", not the command's full label
        // "右に移動（対称）".
        EXPECT_EQ(messages.Texts(), (std::vector<CString>{"[ 1:移動 ] コマンドにシェルまたは面を追加してください。"}));
        d.Click(IDCANCEL);
    });
    CDlg1614 editor(owner, nullptr, nullptr);
    EXPECT_EQ(editor.DoModal(), IDCANCEL) << "the message keeps the dialog; switching commands changes nothing";
    EXPECT_EQ(messages.Texts().size(), 1u);
}

TEST_F(DeformTemplateEditorTest, ACommandIsAddedDeletedAndItsPicksRequested)
{
    Owner owner;
    owner.m_template.m_aFunctions.push_back(Function("間口", 2, 3));
    StartEditing(owner, 0);
    responder.Then(1614, [&](CDialogDriver& d) {
        d.Choose(4501, 2);
        // The answer has to be queued before the click, since the question is asked and answered
        // while the click is being handled.
        messages.QueueAnswer(IDYES);
        d.Click(4204);
        EXPECT_EQ(owner.m_nCurrentCommand, 0) << "deleting the last command makes the first current";
        EXPECT_EQ(owner.m_pWorkFunction->m_aCommands.size(), 2u);
        messages.QueueAnswer(IDNO);
        d.Click(4204);
        EXPECT_EQ(owner.m_pWorkFunction->m_aCommands.size(), 2u) << "No keeps it";
        messages.QueueAnswer(IDYES);
        d.Click(4204);
        messages.QueueAnswer(IDYES);
        d.Click(4204);
        EXPECT_EQ(owner.m_nCurrentCommand, -1);
        for (int id : {4204, 4205, 4209}) EXPECT_FALSE(d.IsEnabled(id)) << id;
        // Opens the move kind dialog inside this click, so the 1632 script queued further down
        // runs before the next line here.
        d.Click(4203);
        EXPECT_EQ(owner.m_pWorkFunction->m_aCommands.size(), 1u);
        EXPECT_EQ(d.Text(4501), "上に移動");
        EXPECT_FALSE(d.IsEnabled(IDOK)) << "the new command has no shell or face";
        // Asking for a face pick closes the editor with kPickRequest instead of IDOK or IDCANCEL,
        // and the kind of pick is read from m_nPickKind.
        d.Click(4209);
    });
    responder.Then(1632, [&](CDialogDriver& d) {
        EXPECT_NE(d.Text(4002).find("右方向（左右対称）"), std::string::npos) << "kind 0 at opening";
        d.Click(4409);
        EXPECT_EQ(d.Text(4002), MoveKindText(8));
        d.Click(IDOK);
    });
    CDlg1614 editor(owner, nullptr, nullptr);
    EXPECT_EQ(editor.DoModal(), kPickRequest);
    EXPECT_EQ(editor.m_nPickKind, kPickFaces);
    // The first question is about the third command, kind 2, because that one was chosen before
    // the first deletion.
    EXPECT_EQ(messages.Texts().front(), "操作 【 奥に移動（対称） 】 を削除しますか？");
    // Nothing left in the queue proves that the nested kind dialog really opened.
    EXPECT_EQ(responder.Pending(), 0);
}

TEST_F(DeformTemplateEditorTest, TheNameAndCommentDialogsStartWithThePlaceholder)
{
    responder.Then(1613, [&](CDialogDriver& d) {
        EXPECT_EQ(d.Caption(), "変形の追加");
        EXPECT_EQ(d.Text(4102), kDescriptionPlaceholder);
        EXPECT_TRUE(d.IsEnabled(IDOK)) << "the first ready-made name is taken";
        d.Type(4501, "");
        EXPECT_FALSE(d.IsEnabled(IDOK));
        d.Type(4501, "台石幅");
        d.Click(IDOK);
    });
    // TRUE opens the dialog for adding a deformation and FALSE, further down, for describing an
    // existing one, as the two captions show.
    CDlg1613 add(TRUE);
    ASSERT_EQ(add.DoModal(), IDOK);
    EXPECT_EQ(add.m_strName, CString("台石幅"));
    // An untouched placeholder comes back as the description itself; it is not turned into an
    // empty text.
    EXPECT_EQ(add.m_strDescription, CString(kDescriptionPlaceholder));

    responder.Then(1613, [&](CDialogDriver& d) {
        EXPECT_EQ(d.Caption(), "変形の説明");
        EXPECT_EQ(d.Text(4501), "高さ");
        d.Type(4102, "竿石の高さ");
        d.Click(IDOK);
    });
    CDlg1613 describe(FALSE);
    describe.m_strName = "高さ";
    describe.m_strDescription = "旧";
    ASSERT_EQ(describe.DoModal(), IDOK);
    EXPECT_EQ(describe.m_strDescription, CString("竿石の高さ"));

    responder.Then(1635, [&](CDialogDriver& d) {
        EXPECT_EQ(d.Text(4101), kDescriptionPlaceholder);
        d.Click(IDOK);
    });
    CDlg1635 comment;
    ASSERT_EQ(comment.DoModal(), IDOK);
    EXPECT_EQ(comment.m_strComment, CString(kDescriptionPlaceholder));

    // Each button closes the dialog with IDOK at once, so the choice can be told apart only by
    // m_nChoice.
    const struct {
        int button, choice;
    } choices[] = {{4201, 0}, {4202, 1}, {4203, 2}};
    for (const auto& c : choices) {
        responder.Then(1634, [&](CDialogDriver& d) { d.Click(c.button); });
        CDlg1634 start;
        EXPECT_EQ(start.DoModal(), IDOK);
        EXPECT_EQ(start.m_nChoice, c.choice);
    }
}

TEST_F(DeformTemplateEditorTest, RowsAreAddedMovedAndDeletedAndAChangedTemplateAsksToBeSaved)
{
    Owner owner;
    for (const char* name : {"A", "B", "C", "D"}) owner.m_template.m_aFunctions.push_back(Function(name, 2, 1));
    responder.Then(1612, [&](CDialogDriver& d) {
        EXPECT_FALSE(d.IsVisible(4201));
        EXPECT_FALSE(d.IsVisible(4202));
        EXPECT_TRUE(d.IsVisible(4212));
        SelectRows(d, 4601, {0});
        EXPECT_FALSE(d.IsEnabled(4209)) << "the first row cannot move up";
        // Rows 1 and 2 are B and C. Moving them up as a block turns A B C D into B C A D, and the
        // selection follows them to rows 0 and 1.
        SelectRows(d, 4601, {1, 2});
        d.Click(4209);
        EXPECT_EQ(RowTexts(d, 4601), (std::vector<CString>{"B", "C", "A", "D"}));
        EXPECT_EQ(Rows(d, 4601).GetSel(0), 1);
        EXPECT_EQ(Rows(d, 4601).GetSel(1), 1);
        EXPECT_FALSE(d.IsEnabled(4206)) << "two rows selected";
        // These rows now hold C, A and D. Deletion asks from the bottom up, so the queued answers
        // mean D yes, A no, C yes, which leaves B and A.
        SelectRows(d, 4601, {1, 2, 3});
        messages.QueueAnswer(IDYES);
        messages.QueueAnswer(IDNO);
        messages.QueueAnswer(IDYES);
        d.Click(4207);
        EXPECT_EQ(RowTexts(d, 4601), (std::vector<CString>{"B", "A"}));
        // Adding runs the 1613 script below, which accepts the first ready-made name, "間口".
        d.Click(4205);
        EXPECT_EQ(RowTexts(d, 4601), (std::vector<CString>{"B", "A", "間口"}));
        EXPECT_EQ(Rows(d, 4601).GetSel(2), 1) << "the new row alone is selected";
        messages.QueueAnswer(IDNO);
        d.Click(4204);
    });
    responder.Then(1613, [&](CDialogDriver& d) { d.Click(IDOK); });
    CDlgStrTemplate editor(owner, nullptr, nullptr, 0);
    EXPECT_EQ(editor.DoModal(), 1);
    const std::vector<CString> texts = messages.Texts();
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0], "変形[D]を削除しますか？") << "from the bottom row upwards";
    EXPECT_EQ(texts[1], "変形[A]を削除しますか？");
    EXPECT_EQ(texts[2], "変形[C]を削除しますか？");
    // Only the first line of the save question is compared. A template without a file name is
    // called "名称未定".
    EXPECT_EQ(texts[3].substr(0, texts[3].find("\n")), "テンプレートファイル(名称未定)を保存しますか？");
    // Answering No skips the saving but does not undo the edits: B, A and the new row remain in
    // the owner's template.
    ASSERT_EQ(owner.m_template.m_aFunctions.size(), 3u);
    EXPECT_EQ(owner.m_template.m_aFunctions[2]->m_strComment, CString(kDescriptionPlaceholder));
    EXPECT_EQ(owner.prompts.front(), 20843);

    messages.Clear();
    responder.Then(1612, [&](CDialogDriver& d) { d.Click(4204); });
    // This editor opens on the same template that was left unsaved above, yet no question comes
    // for changes already answered with No.
    CDlgStrTemplate unchanged(owner, nullptr, nullptr, 0);
    EXPECT_EQ(unchanged.DoModal(), 1);
    EXPECT_TRUE(messages.Texts().empty()) << "closing without changes never asks";
}

TEST_F(DeformTemplateEditorTest, AnEditedDeformationReplacesTheStoredOneAndAPickEndsTheEditor)
{
    Owner owner;
    owner.m_template.m_aFunctions.push_back(Function("A", 2, 1));
    responder.Then(1612, [&](CDialogDriver& d) {
        SelectRows(d, 4601, {0});
        d.Click(4206);
    });
    // The pick request passes through both dialogs: the deformation editor ends with it, then the
    // template editor ends too and keeps the kind in m_nPendingPick.
    responder.Then(1614, [&](CDialogDriver& d) { d.Click(4205); });
    CDlgStrTemplate editor(owner, nullptr, nullptr, 0);
    EXPECT_EQ(editor.DoModal(), kPickRequest);
    EXPECT_EQ(editor.m_nPendingPick, kPickShells);
    ASSERT_TRUE(owner.m_pWorkFunction) << "the working copies stay for the pick";

    // Plays the part of the user's pick in the model, adding a second shell while no dialog is
    // open.
    AddId(owner.m_pWorkCommand->m_aShells, 1, 99);
    responder.Then(1614, [&](CDialogDriver& d) {
        EXPECT_EQ(RowTexts(d, 4602), (std::vector<CString>{"シェル1-20", "シェル1-99"}));
        d.Click(IDOK);
    });
    responder.Then(1612, [&](CDialogDriver& d) {
        EXPECT_EQ(Rows(d, 4601).GetSel(0), 1) << "the edited row";
        messages.QueueAnswer(IDNO);
        d.Click(4204);
    });
    // Passing the pending pick leads straight back into the deformation editor: its script runs
    // although no script clicks the edit button this time.
    CDlgStrTemplate reopened(owner, nullptr, nullptr, kPickShells);
    EXPECT_EQ(reopened.DoModal(), 1);
    // Two shells in the template show that OK carried the working command through the working
    // function into the stored one. The copies are then released.
    EXPECT_EQ(owner.m_template.m_aFunctions[0]->m_aCommands[0]->m_aShells.GetSize(), 2);
    EXPECT_FALSE(owner.m_pWorkFunction);
    EXPECT_EQ(messages.Texts().size(), 1u) << "the changed template asks to be saved";
}

TEST_F(DeformTemplateEditorTest, SelectedShellsAndFacesAreRemovedFromTheCurrentCommand)
{
    Owner owner;
    owner.m_template.m_aFunctions.push_back(Function("高さ", 2, 1));
    CDeformCommand& move = *owner.m_template.m_aFunctions[0]->m_aCommands[0];
    // With the shell from Function the list reads 20, 30, 31. Removing rows 0 and 2 must leave 30,
    // which fails if the second index is used unadjusted after the first removal.
    AddId(move.m_aShells, 1, 30);
    AddId(move.m_aShells, 1, 31);
    AddId(move.m_aLoops, 1, 40);
    StartEditing(owner, 0);
    responder.Then(1614, [&](CDialogDriver& d) {
        EXPECT_FALSE(d.IsEnabled(4206)) << "nothing selected";
        SelectRows(d, 4602, {0, 2});
        EXPECT_TRUE(d.IsEnabled(4206));
        d.Click(4206);
        EXPECT_EQ(RowTexts(d, 4602), (std::vector<CString>{"シェル1-30"}));
        EXPECT_FALSE(d.IsEnabled(4206));
        SelectRows(d, 4603, {0});
        d.Click(4210);
        EXPECT_TRUE(RowTexts(d, 4603).empty());
        EXPECT_TRUE(d.IsEnabled(IDOK)) << "a shell is left";
        d.Click(IDOK);
    });
    CDlg1614 editor(owner, nullptr, nullptr);
    EXPECT_EQ(editor.DoModal(), IDOK);
    // The shells are read from the working function, not the working command, so this also checks
    // that OK writes the current command back.
    EXPECT_EQ(owner.m_pWorkFunction->m_aCommands[0]->m_aShells.GetSize(), 1);
    EXPECT_EQ(owner.m_pWorkFunction->m_aCommands[0]->m_aLoops.GetSize(), 0);
}
