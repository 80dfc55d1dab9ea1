// CDrawingSrvrItem: a drawing as an item embedded in another program's document. Its picture is 3000 by 3000
// HIMETRIC units; the embedded item stores the whole drawing, a linked one stores nothing. The platform
// embeds no items, so the extent and the stored form are what is built.
#pragma once

#include "AfxTypes.h"
#include "Object.h"

class CArchive;
class CDr2dDoc;

class CDrawingSrvrItem : public CObject {
    DECLARE_DYNAMIC(CDrawingSrvrItem)
public:
    // The document's embedded item, or, with bLinked, a link to it.
    explicit CDrawingSrvrItem(CDr2dDoc* pDocument, BOOL bLinked = FALSE)
        : m_pDocument(pDocument), m_bLinked(bLinked)
    {
    }

    CDr2dDoc* GetDocument() const { return m_pDocument; }
    BOOL IsLinkedItem() const { return m_bLinked; }
    // The embedded item: the document's stored form; a linked item: nothing.
    void Serialize(CArchive& ar) override;
    // For the content aspect 3000 × 3000 and TRUE; FALSE for other aspects.
    BOOL OnGetExtent(DWORD dwDrawAspect, CSize& rSize);

    static constexpr LONG kExtent = 3000;

private:
    CDr2dDoc* m_pDocument;
    BOOL m_bLinked;
};
