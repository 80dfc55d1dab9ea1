// CGlyphForgeDoc: one picture, new at the size File New chose or read from a BMP or JPEG file, and
// written back as BMP or JPEG with the view's text frames drawn over it. The frames are never
// stored: a saved file holds their pixels only.
#pragma once

#include "Document.h"
#include "ImageBitmap.h"

class CGlyphForgeDoc : public CDocument {
    DECLARE_DYNCREATE(CGlyphForgeDoc)
public:
    BOOL OnNewDocument() override;
    BOOL OnOpenDocument(const char* path) override;
    BOOL OnSaveDocument(const char* path) override;
    // A modified picture asks before it closes; Yes keeps it open when the save fails.
    BOOL SaveModified() override;
    BOOL DoSave(const char* path, BOOL bReplace = TRUE) override;

    void OnFileSave();
    void OnFileSaveAs();
    void OnFileClose();

    CImageBitmap m_image;
    int m_nWidth = 480;
    int m_nHeight = 480;
    BOOL m_bFromFile = FALSE;

protected:
    DECLARE_MESSAGE_MAP()

private:
    // Sets the title and the path as opening and saving do.
    void TakePath(const char* path);
};
