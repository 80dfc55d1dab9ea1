// The render-size dialog: the width and height of a rendered picture, kept in the view's aspect on
// request, or one of the view's size and the paper sizes A5 to B4 at 300 dpi.
#pragma once

#include "Dialog.h"

struct RenderSizePreset {
    const char* name;
    int width;
    int height;
};
// The paper sizes offered, upright, at 300 dpi.
extern const RenderSizePreset kPaperSizes[4];

class CRenderSizeDialog : public CDialog {
public:
    CRenderSizeDialog(int viewWidth, int viewHeight);

    int m_nWidth;
    int m_nHeight;
    int m_bKeepAspect = 1;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnChangeWidth();
    void OnChangeHeight();
    void OnPreset();
    DECLARE_MESSAGE_MAP()

private:
    int m_nViewWidth;
    int m_nViewHeight;
    bool m_bFollowing = false;
    void Follow(int from, int to, double ratio);
    // The list shows the entry of the typed size, or none when no entry has it.
    void ShowMatchingPreset();
};
