// CDlgEngraveText (1608): turns a short text, a family's inscription as a rule, into a two-colour picture
// that the render settings lay on a stone face as a seal. The text (edit 4101), face (list 4501, the
// installed TrueType families), bold (check 4301), vertical or horizontal writing (radios 4401, 4402), the
// margin (radios 4403 to 4405: 20, 50 or 100 pixels in all) and the text and background colours (colour
// buttons 4201, 4202) rebuild the picture at every change; the preview (static 4001) shows it fitted.
// Vertical writing draws the face's "@" form, "@ＭＳ 明朝" when the face has none; the stored face
// keeps the name without the "@". After OK the owner saves the picture where the user chooses.
#pragma once

#include "widgets/ColorButton.h"
#include "Controls.h"
#include "Dialog.h"
#include "ImageBitmap.h"

// What an owner keeps of the panel between runs.
struct EngraveTextSettings {
    CString text = "○○家之墓";
    int vertical = 1;
    CString font = "ＭＳ 明朝";
    int bold = 0;
    int textColor = 0;
    int backColor = 0xFFFFFF;
    int margin = 2;
};

class CDlgEngraveText : public CDialog {
public:
    explicit CDlgEngraveText(CWnd* pParent = nullptr);

    void TakeSettings(const EngraveTextSettings& settings);
    void GiveSettings(EngraveTextSettings& settings) const;
    // The picture as a BMP file at the path.
    BOOL SaveImage(const char* path) const { return m_image.SaveBmp(path); }
    const CImageBitmap& GetImage() const { return m_image; }
    // The factor that fits the picture into the preview keeping its proportions.
    double GetPreviewScale() const { return m_dPreviewScale; }

    CString m_strText = "○○家之墓";
    CString m_strFace = "ＭＳ 明朝";
    int m_bBold = 0;
    int m_bVertical = 1;
    int m_nMargin = 2;
    COLORREF m_crText = 0;
    COLORREF m_crBack = 0xFFFFFF;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnPaint();
    void OnChangeText();
    void OnBold();
    void OnWriting(UINT nID);
    void OnMargin(UINT nID);
    void OnSelectFace();
    void OnTextColor();
    void OnBackColor();

    // Draws the text into a new picture, then fits the preview to it.
    void BuildImage();
    void Rebuild();
    // The face drawn: the "@" form for vertical writing, the default face when the family is missing.
    CString FaceToDraw() const;
    CRect PreviewRect() const;

    CComboBox m_faces;
    CColorButton m_textColorButton;
    CColorButton m_backColorButton;
    CImageBitmap m_image;
    double m_dPreviewScale = 0.5;

    DECLARE_MESSAGE_MAP()
};
