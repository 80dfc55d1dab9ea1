// CDlgSaveImageOptions: the options of a view image written to a file. The capture style (radios
// 4401-4404, 0-3) and two capture options (checks 4301, 4302), the command's "Zoom" check (4303), which
// unfolds the lower part (styles 1-3, option 2 and the picture 4001), and the output size (radios
// 4405/4406: the view's size or twice its width and height; twice only without GL setting 0).
#pragma once

#include "Dialog.h"

class CDlgSaveImageOptions : public CDialog {
public:
    explicit CDlgSaveImageOptions(CWnd* pParent = nullptr);

    // Heights in pixels with the lower part folded and unfolded.
    static constexpr int kFoldedHeight = 191;
    static constexpr int kUnfoldedHeight = 257;

    int m_nStyle = 0;
    int m_bOption1 = 0;
    int m_bOption2 = 0;
    int m_bZoom = 0;
    int m_nSize = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOption1();
    void OnOption2();
    void OnZoom();
    // Folds or unfolds the lower part by the "Zoom" check, keeping position and width.
    void Layout();

    DECLARE_MESSAGE_MAP()
};
