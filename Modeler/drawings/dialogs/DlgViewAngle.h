// CDlgViewAngle: the modeless panel beside the viewing-direction dialog that shows the horizontal and vertical
// angles of the dialog's embedded view as numbers and as two dials with a needle. A typed angle, a drag on a dial,
// the quarter turn and the fixed isometric angles are applied to the embedded view at once.
#pragma once

#include "Lib/Camera.h"
#include "Controls.h"
#include "Dialog.h"
#include "Gdi.h"

#include <array>

class CDlgPartDirection;

// A typed angle in degrees brought into 0 to 360, above 180 less 360.
double TypedViewAngle(double degrees);
// The angle a quarter turn clockwise: into 0 to 360, less 90, then into -180 to 180.
double QuarterTurnedAngle(double degrees);
// The direction from the centre to the point (pixels, y downwards) as the angle from +x about +z, -180 to 180.
double DialAngle(POINT centre, POINT point);
// The needle at the angle about (a, b): its tip 10 pixels out, its tail corners 30 out and 12 degrees aside.
std::array<POINT, 3> NeedleCorners(int a, int b, double degrees);

class CDlgViewAngle : public CDialog {
public:
    static constexpr UINT kTemplate = 1602;
    static constexpr double kIsometricHorizontal = -45.0;
    static constexpr double kIsometricVertical = 35.26439;

    explicit CDlgViewAngle(CDlgPartDirection* pOwner = nullptr);

    // The window with the owner as its parent.
    BOOL Create(CWnd* pParent);
    // The left edge at the owner's right edge, or the panel's width left of the owner's left edge where the
    // desktop ends first; the top at the owner's top.
    void PlaceBesideOwner();
    // The angles of the panel camera into the edits and the dials.
    void UpdateFromCamera();
    // The owner's embedded view takes a copy of the panel camera and redraws at once.
    void ApplyCamera();

    CDlgPartDirection* m_pOwner;
    CCamera m_camera;
    double m_dHorizontal = 0, m_dVertical = 0;
    int m_bIsometric = 0;
    CEdit m_horizontal, m_vertical;
    CStatic m_horizontalDial, m_verticalDial;
    CButton m_isometric;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnHorizontalChange();
    void OnVerticalChange();
    void OnHorizontalKillFocus();
    void OnVerticalKillFocus();
    void OnQuarterTurn();
    void OnIsometric();
    void OnDestroy();
    LRESULT OnDrawItemMessage(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void Typed(bool horizontal);
    void SetAngle(bool horizontal, double degrees, const char* format = nullptr);
    // A move with the left button down at the point in panel client pixels.
    void DragOnDial(POINT point);

    CBitmap m_horizontalPicture, m_verticalPicture;
    RECT m_horizontalPlace {96, 15, 133, 58};
    RECT m_verticalPlace {96, 81, 133, 124};
    int m_bApplying = 0;   // the edits' change notifications caused while a typed angle is applied
};
