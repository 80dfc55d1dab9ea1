/*
 * Stores accelerator tables as readable text in the application's profile and builds them again
 * from it. Saving and loading walk the same tables, those of the document templates and then the
 * frame's, and each table has a section named after its resource id. A table becomes entries such
 * as "Ctrl+S=100;F5=200", a shortcut and its command id. The functions that write this text and
 * those that parse it mirror each other, so a change to one side needs the same change to the
 * other.
 */
#include "KeyboardManager.h"

#include "DocTemplate.h"
#include "FrameWnd.h"
#include "Menu.h"
#include "WinApp.h"

#include <charconv>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

struct KeyName {
    WORD key;
    const char* name;
};
constexpr KeyName kKeyNames[] = {
    {VK_BACK, "Backspace"}, {VK_TAB, "Tab"},      {VK_RETURN, "Enter"},    {VK_ESCAPE, "Escape"}, {VK_SPACE, "Space"},
    {VK_PRIOR, "PageUp"},   {VK_NEXT, "PageDown"}, {VK_END, "End"},        {VK_HOME, "Home"},     {VK_LEFT, "Left"},
    {VK_UP, "Up"},          {VK_RIGHT, "Right"},  {VK_DOWN, "Down"},       {VK_INSERT, "Insert"}, {VK_DELETE, "Delete"},
};

// Letters and digits stand for themselves, since their virtual key codes equal their characters.
// Function keys count from one, so VK_F1 + 11 gives "F12". A key without a name here falls back to
// its code, as in "VK186", so that it can still be read back.
std::string KeyText(WORD key)
{
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) return std::string(1, char(key));
    if (key >= VK_F1 && key < VK_F1 + 24) return "F" + std::to_string(key - VK_F1 + 1);
    for (const KeyName& name : kKeyNames)
        if (name.key == key) return name.name;
    return "VK" + std::to_string(key);
}

// Accepts a decimal number only when it takes up the whole text: "12x", an empty text and a value
// too large for int all give nothing.
std::optional<int> Number(std::string_view text)
{
    int value = 0;
    const auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || rest != text.data() + text.size()) return std::nullopt;
    return value;
}

// The inverse of KeyText, and case-sensitive. The length tests keep the letter "F" apart from
// "F5"; "F0" and "F25" match nothing.
std::optional<WORD> KeyOfText(std::string_view text)
{
    if (text.size() == 1 && ((text[0] >= 'A' && text[0] <= 'Z') || (text[0] >= '0' && text[0] <= '9')))
        return WORD(text[0]);
    if (text.size() > 1 && text[0] == 'F')
        if (const auto number = Number(text.substr(1)); number && *number >= 1 && *number <= 24)
            return WORD(VK_F1 + *number - 1);
    for (const KeyName& name : kKeyNames)
        if (text == name.name) return name.key;
    if (text.size() > 2 && text.substr(0, 2) == "VK")
        if (const auto number = Number(text.substr(2)); number && *number > 0 && *number <= 0xFF) return WORD(*number);
    return std::nullopt;
}

std::string TableText(HACCEL table)
{
    // The first call, without a buffer, only returns the number of entries, which sizes the vector
    // for the second.
    std::vector<AfxAccelerator> entries(std::size_t(CopyAcceleratorTable(table, nullptr, 0)));
    CopyAcceleratorTable(table, entries.data(), int(entries.size()));
    std::string text;
    for (const AfxAccelerator& entry : entries) {
        if (!text.empty()) text += ";";
        if (entry.fVirt & FCONTROL) text += "Ctrl+";
        if (entry.fVirt & FSHIFT) text += "Shift+";
        if (entry.fVirt & FALT) text += "Alt+";
        text += KeyText(entry.key) + "=" + std::to_string(entry.cmd);
    }
    return text;
}

// The entries of a "Keys" value; nothing when any shortcut is not well formed.
std::optional<std::vector<AfxAccelerator>> ParseTable(std::string_view text)
{
    std::vector<AfxAccelerator> entries;
    while (!text.empty()) {
        // Without a further separator find returns npos, which min turns into the rest of the
        // text. A separator at the very end is accepted, but an empty entry between two of them
        // has no equals sign and fails the whole list.
        const std::size_t end = std::min(text.find(';'), text.size());
        std::string_view shortcut = text.substr(0, end);
        text = end < text.size() ? text.substr(end + 1) : std::string_view();
        const std::size_t equals = shortcut.find('=');
        if (equals == std::string_view::npos) return std::nullopt;
        const auto command = Number(shortcut.substr(equals + 1));
        // Command ids must fit the WORD of an accelerator entry, and 0 is refused.
        if (!command || *command <= 0 || *command > 0xFFFF) return std::nullopt;
        std::string_view keys = shortcut.substr(0, equals);
        BYTE flags = FVIRTKEY;
        // Each prefix is tried once, in the order TableText writes them. "Ctrl+Shift+S" therefore
        // parses, while "Shift+Ctrl+S" leaves "Ctrl+S" as the key name and is refused.
        for (const auto& [prefix, flag] : {std::pair{"Ctrl+", FCONTROL}, {"Shift+", FSHIFT}, {"Alt+", FALT}})
            if (keys.substr(0, std::char_traits<char>::length(prefix)) == prefix) {
                flags |= flag;
                keys.remove_prefix(std::char_traits<char>::length(prefix));
            }
        const auto key = KeyOfText(keys);
        if (!key) return std::nullopt;
        entries.push_back(AfxAccelerator{flags, *key, WORD(*command)});
    }
    return entries;
}

CString SectionOf(const char* profile, UINT resourceId)
{
    return CString(profile ? profile : "") + "Keyboard-" + std::to_string(resourceId);
}

// Visits every template's table and the frame's, each with its resource id. A frame that uses a
// template's table just now has no table of its own to visit.
void ForEachTable(CFrameWnd* frame, const std::function<void(UINT, HACCEL&)>& visit)
{
    CWinApp* app = AfxGetApp();
    bool frameUsesTemplateTable = false;
    for (POSITION position = app ? app->GetFirstDocTemplatePosition() : nullptr; position;) {
        CDocTemplate* docTemplate = app->GetNextDocTemplate(position);
        // Compare the handles before the visit, because the visitor gets the handle by reference
        // and may replace the template's table.
        if (frame && frame->m_hAccelTable && frame->m_hAccelTable == docTemplate->m_hAccelTable)
            frameUsesTemplateTable = true;
        visit(docTemplate->GetResourceId(), docTemplate->m_hAccelTable);
    }
    if (frame && frame->m_nIDHelp && !frameUsesTemplateTable) visit(frame->m_nIDHelp, frame->m_hAccelTable);
}

CFrameWnd* DefaultFrame(CFrameWnd* frame)
{
    if (frame) return frame;
    CWinApp* app = AfxGetApp();
    // When the main window is not a CFrameWnd the result is null, and ForEachTable then visits the
    // templates alone.
    return app ? dynamic_cast<CFrameWnd*>(app->m_pMainWnd) : nullptr;
}

}  // namespace

BOOL CBCGKeyboardManager::LoadState(const char* lpszProfileName, CFrameWnd* pDefaultFrame)
{
    CWinApp* app = AfxGetApp();
    if (!app) return FALSE;
    ForEachTable(DefaultFrame(pDefaultFrame), [&](UINT resourceId, HACCEL& table) {
        // The default marks a value that is not there, so a table without stored keys is left
        // alone.
        const CString text = app->GetProfileString(SectionOf(lpszProfileName, resourceId).c_str(), "Keys", "\x01");
        if (text == "\x01") return;
        // An empty value parses to an empty list, not to a failure, so both are tested; in either
        // case the present table stays.
        if (const auto entries = ParseTable(text); entries && !entries->empty())
            table = CreateAcceleratorTable(entries->data(), int(entries->size()));
    });
    return TRUE;
}

BOOL CBCGKeyboardManager::SaveState(const char* lpszProfileName, CFrameWnd* pDefaultFrame)
{
    CWinApp* app = AfxGetApp();
    if (!app) return FALSE;
    BOOL written = TRUE;
    ForEachTable(DefaultFrame(pDefaultFrame), [&](UINT resourceId, HACCEL& table) {
        // A null table writes nothing, and a failed write does not stop the remaining tables from
        // being saved; the result is FALSE if one failed.
        if (table)
            written &= app->WriteProfileString(SectionOf(lpszProfileName, resourceId).c_str(), "Keys",
                                               TableText(table).c_str());
    });
    return written;
}
