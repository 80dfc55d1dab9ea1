// A picture box: the picture of a file (a document's preview bitmap) fitted and centred on white,
// kept until another is loaded.
#pragma once

#include "AfxString.h"
#include "ImageBitmap.h"
#include "Wnd.h"

class CPictureBox : public CWnd {
public:
    BOOL Create(CWnd* parent, const RECT& place, UINT id);
    // Loads the file's picture fitted to the box; FALSE (the box left empty) when it is no picture.
    bool LoadFitted(const CString& path);
    const CImageBitmap& Picture() const { return m_picture; }

protected:
    void OnPaint();
    void OnLButtonDblClk(UINT flags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    CImageBitmap m_picture;
    int m_left = 0;
    int m_top = 0;
};
