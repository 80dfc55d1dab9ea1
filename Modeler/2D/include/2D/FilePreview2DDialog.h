// CFilePreview2DDialog: the open and save dialog of 2D drawings and 2D parts, placed near the cursor, with a
// 160 × 120 picture under the file browser: opening, the picked file's thumbnail (the no-preview bitmap for
// other files and files without one); saving, the picture of the drawing saved.
#pragma once

#include "Controls.h"
#include "FileDialog.h"
#include "Gdi.h"
#include "shell/PreviewButton.h"

#include <vector>

class CFilePreview2DDialog : public CFileDialog {
    DECLARE_DYNAMIC(CFilePreview2DDialog)
public:
    using CFileDialog::CFileDialog;

    // Saving: the drawing's 160 × 120 picture as a packed block, rows 58 bytes from its start; none when empty.
    std::vector<BYTE> m_drawingPicture;

protected:
    BOOL OnInitDialog() override;
    void OnFileNameChange() override;

private:
    CPreviewButton m_preview;
};

// The thumbnail of a 2D drawing (qdw) or 2D parts file (qdp) fitted into width × height; null for
// another kind, a missing or damaged file or one without a thumbnail.
std::unique_ptr<CBitmap> ReadDrawingFilePreview(const char* path, int width, int height);
