/*
 * Hands the stored form of an embedded item to its document and answers the size query with a
 * fixed square.
 */
#include "CDrawingSrvrItem.h"

#include "2D/CDr2dDoc.h"
#include "shell/ModelerSrvrItem.h"

IMPLEMENT_DYNAMIC(CDrawingSrvrItem, CObject)

void CDrawingSrvrItem::Serialize(CArchive& ar)
{
    if (!m_bLinked && m_pDocument) m_pDocument->Serialize(ar);
}

BOOL CDrawingSrvrItem::OnGetExtent(DWORD dwDrawAspect, CSize& rSize)
{
    if (dwDrawAspect != DVASPECT_CONTENT) return FALSE;
    rSize = CSize(kExtent, kExtent);
    return TRUE;
}
