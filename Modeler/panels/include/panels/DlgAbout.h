// The about box: the program's name and version, the libraries it runs on and the notice against
// copying it, drawn outlined over the about picture. A right double click lists the active 3D
// document's rendering context.
#pragma once

#include "Dialog.h"
#include "Gdi.h"

class CDlgAbout : public CDialog {
public:
    explicit CDlgAbout(CWnd* pParent = nullptr);

    // "Kiravel  Version 5.10.0": the product version as "%d.%d%d.%d".
    static CString VersionText();
    // The window, modelling and ray-tracing libraries with their versions.
    static CString LibrariesText();
    // The libraries' line, then the four lines of the notice.
    static CString NoticeText();

    // Where the version and the notice are centred, set when the box opens: with t the height of
    // the version text in 11 points and c the OK button's top, c - 8t to c - 6t and c - 6t to c - t.
    const CRect& VersionBand() const { return m_versionBand; }
    const CRect& NoticeBand() const { return m_noticeBand; }

protected:
    BOOL OnInitDialog() override;
    void OnPaint();
    void OnRButtonDblClk(UINT nFlags, CPoint point);

    DECLARE_MESSAGE_MAP()

private:
    CBitmap m_bitmap;
    CRect m_versionBand;
    CRect m_noticeBand;
};
