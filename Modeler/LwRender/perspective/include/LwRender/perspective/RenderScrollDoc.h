// CRenderScrollDoc: the document of a colour perspective. It names the picture file its renders write
// (the 3D document's, or a temporary file of its own) and deletes that file when it goes; it is never
// saved. 3D commands chosen while its window is active go to the command manager.
#pragma once

#include "AfxString.h"
#include "Document.h"

class CModelerDoc;

class CRenderScrollDoc : public CDocument {
    DECLARE_DYNCREATE(CRenderScrollDoc)
public:
    CRenderScrollDoc() = default;
    ~CRenderScrollDoc() override;

    BOOL OnNewDocument() override;
    BOOL SaveModified() override { return TRUE; }
    BOOL DoSave(const char*, BOOL) override { return FALSE; }
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    CModelerDoc* m_pModelDoc = nullptr;
    CString m_strPictureFile;
};
