// The name and find dialogs: when OK may be pressed, and names holding one of the eleven characters refused
// with the dialog left open.
#include "NameDialogs.h"
#include "ShelfbookFixture.h"
#include "ShelfbookResource.h"

namespace {

// Drives the rename and find dialogs through scripts that type names and press buttons. A script
// is handed to the responder before the dialog is run, because it is played while
// RunShelfbookDialog waits for the result. The tests look at the state of OK after each text, at
// the button that closed the dialog and at the name left in the dialog object. This text is what
// both dialogs are expected to show for a refused name.
constexpr const char* kRefusal = "\\/:,;*?\"<>| を名前に含むことはできません";

TEST_F(ShelfbookTest, RenameNeedsANameThatDiffersBeyondCase)
{
    shelfbook::CDlgRename dialog;
    dialog.m_strName = "Base台石";
    m_responder.Then(IDD_SHELFBOOK_RENAME, [](CDialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_SHELFBOOK_NAME), "Base台石");
        // The new name has not been typed yet, so OK starts out disabled.
        EXPECT_FALSE(d.IsEnabled(IDOK));
        const struct {
            const char* typed;
            bool enabled;
        } cases[] = {{"BASE台石", false}, {"", false}, {"Base台石", false}, {"Baseソ", true}, {"柱", true}};
        for (const auto& c : cases) {
            d.Type(IDC_SHELFBOOK_NEW_NAME, c.typed);
            EXPECT_EQ(bool(d.IsEnabled(IDOK)), c.enabled) << c.typed;
        }
        // In CP932 both characters end in the byte 0x5C, the code of the backslash. The name must
        // still be accepted, so the check for refused characters has to go by whole characters.
        d.Type(IDC_SHELFBOOK_NEW_NAME, "表ソ");
        d.Click(IDOK);
    });
    EXPECT_EQ(shelfbook::RunShelfbookDialog(dialog), IDOK);
    EXPECT_EQ(dialog.m_strNewName, "表ソ");
    EXPECT_TRUE(m_messages.Texts().empty());
}

TEST_F(ShelfbookTest, ForbiddenCharactersKeepTheDialogsOpen)
{
    for (const char* name : {"a:b", "何?", "a\\b", "x|y", "\"q\""}) {
        SCOPED_TRACE(name);
        m_messages.Clear();
        shelfbook::CDlgRename rename;
        rename.m_strName = "old";
        m_responder.Then(IDD_SHELFBOOK_RENAME, [&](CDialogDriver& d) {
            d.Type(IDC_SHELFBOOK_NEW_NAME, name);
            d.Click(IDOK);
            // Reached only because the refused OK left the dialog open. Had OK closed it, the
            // result would be IDOK and not the IDCANCEL expected below.
            d.Click(IDCANCEL);
        });
        EXPECT_EQ(shelfbook::RunShelfbookDialog(rename), IDCANCEL);
        shelfbook::CDlgFind find;
        m_responder.Then(IDD_SHELFBOOK_FIND, [&](CDialogDriver& d) {
            d.Type(IDC_SHELFBOOK_NAME, name);
            d.Click(IDOK);
            d.Click(IDCANCEL);
        });
        EXPECT_EQ(shelfbook::RunShelfbookDialog(find), IDCANCEL);
        // One refusal from each dialog, rename first and then find, with the recorder cleared for
        // each name.
        EXPECT_EQ(m_messages.Texts(), (std::vector<CString>{kRefusal, kRefusal}));
    }
}

TEST_F(ShelfbookTest, FindStartsWithOkAndNeedsText)
{
    shelfbook::CDlgFind dialog;
    m_responder.Then(IDD_SHELFBOOK_FIND, [](CDialogDriver& d) {
        // Unlike the rename dialog, this one opens with OK enabled although nothing has been
        // typed; only clearing the text disables it.
        EXPECT_TRUE(d.IsEnabled(IDOK));
        d.Type(IDC_SHELFBOOK_NAME, "柱");
        EXPECT_TRUE(d.IsEnabled(IDOK));
        d.Type(IDC_SHELFBOOK_NAME, "");
        EXPECT_FALSE(d.IsEnabled(IDOK));
        d.Type(IDC_SHELFBOOK_NAME, "柱");
        d.Click(IDOK);
    });
    EXPECT_EQ(shelfbook::RunShelfbookDialog(dialog), IDOK);
    EXPECT_EQ(dialog.m_strText, "柱");
}

}  // namespace
