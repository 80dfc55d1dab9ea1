// The definition rows of a set of toolbars, made from the table a manager gives: each row's id,
// window style, docking sides (any), default visibility, title and default button records, and
// the parallel array of pointers that says which rows have default buttons. Each set of rows is the
// maker's own copy, so that changing one (a row that loses its buttons) changes no other.
#pragma once

#include "BCGToolBar.h"

#include <functional>
#include <span>
#include <vector>

// A row as a manager's table gives it: command ids in order, 0 for a separator, a negative id for
// a button drawn from the second image strip.
struct ToolbarRowSpec {
    UINT id;
    const char* title;
    bool shown;
    DWORD side;   // CBRS_ALIGN_TOP, _BOTTOM, _LEFT or _RIGHT: where the bar starts
    BOOL defaultVisible;
    std::span<const int> buttons;
};

// The window style of a row: a child with tool tips, fly-by help, dynamic size and several bars per
// floating window, aligned at its side with the border on the opposite side, visible when shown.
DWORD ToolbarRowStyle(DWORD side, bool shown);

class CToolbarRows {
public:
    // imageIdOf gives the image id a button record holds for a command.
    CToolbarRows(std::span<const ToolbarRowSpec> specs, const std::function<DWORD_PTR(int command)>& imageIdOf);
    CToolbarRows(const CToolbarRows&) = delete;
    CToolbarRows& operator=(const CToolbarRows&) = delete;

    int GetCount() const { return int(m_rows.size()); }
    tagToolbarData& Row(int index) { return m_rows[std::size_t(index)]; }
    const tagToolbarData& Row(int index) const { return m_rows[std::size_t(index)]; }
    // The index of the row with the id, -1 when none.
    int Find(UINT id) const;
    // The row has no default buttons any more: its pointer in the parallel array is empty.
    void DropDefaults(int index) { m_defaults[std::size_t(index)] = nullptr; }
    // The row's last default button goes.
    void DropLastButton(int index);
    // Every row whose pointer is empty has its count and list cleared.
    void ClearRowsWithoutDefaults();

private:
    std::vector<tagToolbarData> m_rows;
    std::vector<std::vector<TBBUTTON>> m_buttons;
    std::vector<const TBBUTTON*> m_defaults;
};
