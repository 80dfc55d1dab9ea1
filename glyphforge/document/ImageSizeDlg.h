// The image-size dialog (template 130): a picture's width and height in pixels. OK is enabled
// while both lie in 1 to kMaxImageSide.
#pragma once

#include "Dialog.h"

class CImageSizeDlg : public CDialog {
public:
    explicit CImageSizeDlg(CWnd* pParentWnd = nullptr);

    int m_nWidth = 16;
    int m_nHeight = 16;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnChangeWidth();
    void OnChangeHeight();

    DECLARE_MESSAGE_MAP()

private:
    int ReadSide(UINT id) const;
    void EnableOk();
};

// Whether a typed side makes a picture: 1 to kMaxImageSide.
bool IsImageSide(int side);
