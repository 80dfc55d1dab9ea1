// CFilePreviewDialog: the save dialog of 3D documents, with a 96 × 96 live view of the model under the file
// browser (turned, zoomed and panned with the right button), the box not to save the design history, and the
// refusal of a name another open document has. The view's picture is captured when a name is taken.
#pragma once

#include "Controls.h"
#include "shell/FileDialogEx.h"
#include "shell/GLElementWnd.h"
#include "shell/PackedImage.h"

class CDocument;
class CModelerDoc;

// Another open document than self whose path is path without regard to case; null when none.
const CDocument* OtherOpenDocumentWithPath(const char* path, const CDocument* self);
// Tells, with the path, that another open document than self has the path (without regard to case) and
// returns TRUE; FALSE, telling nothing, when none has it.
BOOL RefuseNameOfOpenDocument(const char* path, const CDocument* self);

class CFilePreviewDialog : public CFileDialogEx {
    DECLARE_DYNAMIC(CFilePreviewDialog)
public:
    using CFileDialogEx::CFileDialogEx;

    // The document saved; its model is shown.
    CModelerDoc* m_pDocument = nullptr;
    // In and out: the history box's check state; whether it is shown and enabled.
    BOOL m_bNoHistory = FALSE;
    BOOL m_bShowHistoryBox = FALSE;
    BOOL m_bEnableHistoryBox = TRUE;

    // The picture captured when the name was taken (empty before); the caller takes it.
    PackedImage TakePreviewImage() { return std::move(m_previewImage); }

protected:
    BOOL OnInitDialog() override;
    BOOL OnFileNameOK() override;
    // Saving, the name loses its extension, so that the new type's applies.
    void OnTypeChange() override;

private:
    CGLElementWnd m_view;
    CButton m_noHistory;
    PackedImage m_previewImage;
};
