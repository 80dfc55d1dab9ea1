/*
 * Turns the constant row tables into the row and button records that toolbars are created from,
 * and lets a manager trim them beforehand. The rows point into button arrays owned by m_buttons,
 * while m_defaults tells which rows still have default buttons.
 */
#include "shell/ToolbarRows.h"

#include <cstdlib>
#include <cstring>

// The border goes on the edge facing away from the docked side: a bar at the bottom gets a top
// border. No known side counts as top.
DWORD ToolbarRowStyle(DWORD side, bool shown)
{
    DWORD border = CBRS_BORDER_BOTTOM;
    if (side & CBRS_ALIGN_BOTTOM) border = CBRS_BORDER_TOP;
    else if (side & CBRS_ALIGN_LEFT) border = CBRS_BORDER_RIGHT;
    else if (side & CBRS_ALIGN_RIGHT) border = CBRS_BORDER_LEFT;
    return WS_CHILD | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC | CBRS_FLOAT_MULTI | side | border |
           (shown ? WS_VISIBLE : 0);
}

CToolbarRows::CToolbarRows(std::span<const ToolbarRowSpec> specs,
                           const std::function<DWORD_PTR(int command)>& imageIdOf)
{
    for (const ToolbarRowSpec& spec : specs) {
        std::vector<TBBUTTON> buttons;
        for (int entry : spec.buttons) {
            TBBUTTON button{};
            button.fsState = TBSTATE_ENABLED;
            if (entry == 0) {
                button.fsStyle = TBSTYLE_SEP;
            } else {
                button.iBitmap = entry < 0 ? 1 : 0;
                button.idCommand = std::abs(entry);
                button.fsStyle = TBSTYLE_BUTTON;
                button.dwData = imageIdOf(button.idCommand);
            }
            buttons.push_back(button);
        }
        m_buttons.push_back(std::move(buttons));
        tagToolbarData row{};
        row.nID = spec.id;
        row.dwStyle = ToolbarRowStyle(spec.side, spec.shown);
        row.dwDockStyle = CBRS_ALIGN_ANY;
        row.bVisible = spec.defaultVisible;
        // The row is zeroed and its last byte is never written, so a longer title is cut but still
        // terminated.
        std::strncpy(row.szTitle, spec.title, sizeof(row.szTitle) - 1);
        m_rows.push_back(row);
    }
    // These pointers lead into the vectors of m_buttons, which must not be resized while the rows
    // are in use.
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        m_rows[i].nButtons = int(m_buttons[i].size());
        m_rows[i].pButtons = m_buttons[i].data();
        m_defaults.push_back(m_buttons[i].empty() ? nullptr : m_buttons[i].data());
    }
}

int CToolbarRows::Find(UINT id) const
{
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].nID == id) return int(i);
    return -1;
}

// Only the count shrinks; the array keeps the record. An already empty row stays at 0.
void CToolbarRows::DropLastButton(int index)
{
    tagToolbarData& row = Row(index);
    if (row.nButtons > 0) --row.nButtons;
}

void CToolbarRows::ClearRowsWithoutDefaults()
{
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        if (!m_defaults[i]) {
            m_rows[i].nButtons = 0;
            m_rows[i].pButtons = nullptr;
        }
}
