// CDlg2DEntityInfo: the geometry and attributes of one entity, read only, on the template of its kind (line
// 1334, circle 1335, arc 1336, free curve 1337, text 1338, dimension 1339, leader 1340, balloon 1341, ellipse
// 1357, elliptic arc 1358). Every value shows as "：" and the value; lengths and coordinates in the input unit,
// multiplied by the layer's scale over the drawing's when the entity's layer has a scale of its own; angles in
// degrees. The last rows give the pen type, the pen width, a swatch in the layer's colour and the layer number.
#pragma once

#include "Controls.h"
#include "Dialog.h"

class CDR2D_Entity;

// The swatch of the layer's colour: filled, one pixel in from each side.
class CEntityInfoSwatch : public CStatic {
public:
    COLORREF m_colour = 0;

protected:
    void OnPaint();
    DECLARE_MESSAGE_MAP()
};

class CDlg2DEntityInfo : public CDialog {
public:
    CDlg2DEntityInfo(CWnd* pParent, UINT nTemplate, const CDR2D_Entity* pEntity);

    // The template of the entity's kind; 0 for a kind without one (point, solid, dot, group, polyline).
    static UINT TemplateOf(const CDR2D_Entity& entity);
    // The scale data: the drawing's factor and, when the entity's layer has a scale differing by more than
    // 1e-6, the flag and the layer's factor over the drawing's.
    void SetScales(double drawingScale, int scaleDiffers, double scaleRatio);

    const CDR2D_Entity* m_pEntity;
    UINT m_nTemplate;
    double m_dDrawingScale = 1.0;
    int m_bScaleDiffers = 0;
    double m_dScaleRatio = 1.0;

protected:
    BOOL OnInitDialog() override;
    void ShowLine(int nID, const CString& text);
    void ShowLength(int nID, double value);
    void ShowPoint(int nID, double x, double y);
    void ShowAngle(int nID, double radians);
    void ShowNumber(int nID, double value);
    void ShowKindLines();
    void ShowDimensionLines();
    void ShowCommonLines();
    double Scaled(double value) const;

    CEntityInfoSwatch m_swatch;
};
