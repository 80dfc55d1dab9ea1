// CSheetCamera: the modeless sheet that sets one 3D view's camera by numbers: the eye point as two angles and a
// distance about the gaze point, the gaze point, the projection with its clipping distances, and the factor.
// Every change goes into the working camera and at once into the view, which redraws; a change that would break
// the camera (a factor, eye distance or near distance not above 0, a far distance not beyond the near one, a value
// that is no finite number) is not taken: the field keeps it, camera and view stay. OK and Cancel hand the end to
// the running command, which reads whether the sheet was confirmed.
#pragma once

#include "Lib/Camera.h"
#include "Controls.h"
#include "PropertySheet.h"
#include "RangeControls.h"

class CModelerView;
class CSheetCamera;

// A picture control that shows its bitmap with the angle pointer of a dial over it.
class CCameraDial : public CStatic {
    DECLARE_DYNAMIC(CCameraDial)
public:
    void SetAngle(double degrees);
    double GetAngle() const { return m_dAngle; }
    CBitmap m_bitmap;

protected:
    void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    double m_dAngle = 0.0;
};

// The pages edit the working camera of the sheet they lie on.
class CCameraPage : public CPropertyPage {
    DECLARE_DYNAMIC(CCameraPage)
public:
    CCameraPage(UINT nIDTemplate, UINT nIDCaption) : CPropertyPage(nIDTemplate, nIDCaption) {}

protected:
    CSheetCamera* Sheet() const;
    CCamera& Camera() const;
    // The changed copy becomes the working camera and the view's when it is a sound camera; false otherwise.
    bool Take(const CCamera& changed) const;
    void ShowText(UINT id, const CString& text);
    // The field's text changed by the page itself, not by the user.
    bool m_bFilling = false;
};

class CPageEyepoint : public CCameraPage {
    DECLARE_DYNAMIC(CPageEyepoint)
public:
    CPageEyepoint() : CCameraPage(1042, 20213) {}

    // The fields, dials and slider from the working camera.
    void Refresh();
    BOOL OnSetActive() override;

    double m_dHorizontal = 0.0;
    double m_dVertical = 0.0;
    double m_dDistance = 0.0;   // display unit
    double m_dSliderMin = 0.0;
    double m_dSliderMax = 0.0;
    CRect m_rcHorizontal, m_rcVertical, m_rcSlider;
    CCameraDial m_pictures[5];
    CSliderCtrl m_slider;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnChangeHorizontal();
    void OnChangeVertical();
    void OnLeaveHorizontal();
    void OnLeaveVertical();
    void OnChangeDistance();
    void OnLeaveDistance();
    void OnHScroll(UINT code, UINT pos, CWnd* pScrollBar);
    void OnMouseMove(UINT flags, CPoint point);
    void OnLoad();
    void OnSave();
    DECLARE_MESSAGE_MAP()

private:
    void UpdateSlider();
    int SliderWidth() const { return m_rcSlider.Width(); }
    void ShowDials();
    void TakeDistance();
};

class CPageGazpoint : public CCameraPage {
    DECLARE_DYNAMIC(CPageGazpoint)
public:
    CPageGazpoint() : CCameraPage(1043, 20212) {}

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnChangeCoordinate(UINT id);
    DECLARE_MESSAGE_MAP()
};

class CPageProjection : public CCameraPage {
    DECLARE_DYNAMIC(CPageProjection)
public:
    CPageProjection() : CCameraPage(1044, 20216) {}

    // The fields and radio buttons from the working camera.
    void Refresh();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnChangeNear();
    void OnChangeFar();
    void OnKind(UINT id);
    void OnLoad();
    void OnSave();
    DECLARE_MESSAGE_MAP()
};

class CPageFactor : public CCameraPage {
    DECLARE_DYNAMIC(CPageFactor)
public:
    CPageFactor() : CCameraPage(1045, 20225) {}

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnChangeFactor();
    DECLARE_MESSAGE_MAP()
};

class CSheetCamera : public CPropertySheet {
    DECLARE_DYNAMIC(CSheetCamera)
public:
    explicit CSheetCamera(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);

    // The eye-point page, when it is the one shown, reads the working camera again.
    void RefreshEyepoint();
    // The working camera goes into the view, which recomputes its camera and redraws.
    void UpdateView();
    // A camera the view can draw with.
    static bool IsSound(const CCamera& camera);

    CCamera m_camera;
    CModelerView* m_pView = nullptr;
    int m_bNotConfirmed = 1;
    CPageEyepoint m_eyepoint;
    CPageGazpoint m_gazpoint;
    CPageProjection m_projection;
    CPageFactor m_factor;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    // Hands the end to the running command; the command deletes the sheet.
    void End();
    UINT m_nCaptionId;
};
