// CModelerSrvrItem: the 3D document as an item embedded in another program's document. It reports
// the size of the picture the container shows: the document's item size, in hundredths of an inch,
// as HIMETRIC units through the screen's resolution. The platform embeds no items, so only the size
// is built.
#pragma once

#include "AfxTypes.h"
#include "Object.h"

class CModelerDoc;

// Aspects of an item.
constexpr DWORD DVASPECT_CONTENT = 1;

class CModelerSrvrItem : public CObject {
    DECLARE_DYNAMIC(CModelerSrvrItem)
public:
    explicit CModelerSrvrItem(CModelerDoc* pDocument) : m_pDocument(pDocument) {}

    CModelerDoc* GetDocument() const { return m_pDocument; }
    // For the content aspect: the extent, stored and returned; FALSE for other aspects.
    BOOL OnGetExtent(DWORD dwDrawAspect, CSize& rSize);
    // Hundredths of an inch in HIMETRIC units, through a screen of the resolution (pixels per inch).
    static CSize HundredthsInchToHimetric(CSize size, int pixelsPerInchX, int pixelsPerInchY);

    CSize m_sizeExtent;

private:
    CModelerDoc* m_pDocument;
};
