// CDlgCopyAlongPath (1552): how many copies go along the path (4101, more than one), whether the end copies sit
// at the two ends (4301) and then inside (4302) or outside (4303) them, whether the base point is picked (4304),
// and the offsets of the start and the end (4102, 4103, display units); the picture 4001 shows the arrangement.
// The owning command sets the members, runs DoModal and reads them on IDOK.
#pragma once

#include "Gdi.h"
#include "Dialog.h"

class CDlgCopyAlongPath : public CDialog {
public:
    explicit CDlgCopyAlongPath(CWnd* pParent = nullptr);

    int m_nDivideNum = 2;
    int m_bBothEnds = 0;
    int m_bFitInSide = 0;
    int m_bFitOutSide = 0;
    int m_bBasePoint = 0;
    double m_dOffsetS = 0.0;
    double m_dOffsetE = 0.0;

    // The picture the checks choose.
    UINT PictureId() const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnChangeNumber();
    void OnBothEnds();
    void OnFitInSide();
    void OnFitOutSide();
    void ShowPicture();

    CBitmap m_pictures[4];

    DECLARE_MESSAGE_MAP()
};
