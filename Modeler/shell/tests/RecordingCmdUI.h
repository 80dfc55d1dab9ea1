// Test support: the state a command's menu item gets from a target's update handlers.
#pragma once

#include "CmdTarget.h"
#include "AfxString.h"

class RecordingCmdUI : public CCmdUI {
public:
    void Enable(BOOL bOn) override
    {
        enabled = bOn ? 1 : 0;
        m_bEnableChanged = TRUE;
    }
    void SetCheck(int nCheck) override { checked = nCheck; }
    void SetText(const char* text) override { this->text = text; }

    int enabled = -1;   // -1: not set
    int checked = -1;
    CString text;
};

// The update of the command through the target's route.
inline RecordingCmdUI UpdateOf(CCmdTarget* target, UINT id)
{
    RecordingCmdUI ui;
    ui.m_nID = id;
    ui.DoUpdate(target, FALSE);
    return ui;
}
