// CDlgTextSetup: the facade of the text dialog: a frame's text (lines separated by line feeds)
// and its layout record. DoModal runs the dialog: 1 after OK, with both copied back; 2 otherwise.
#pragma once

#include "AfxString.h"
#include "SetupRecords.h"

class CDlgTextSetup {
public:
    CDlgTextSetup() = default;
    CDlgTextSetup(const CDlgTextSetup&) = default;
    CDlgTextSetup& operator=(const CDlgTextSetup&) = default;
    virtual ~CDlgTextSetup();

    int DoModal();

    void SetText(CString text);
    CString GetText() const;
    void SetData(const tagTextSetup* setup);
    void GetData(tagTextSetup* setup) const;

    CString m_strText;
    tagTextSetup m_setup = {0, 0, 0};
};
