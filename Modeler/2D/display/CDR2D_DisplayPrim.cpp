#include "CDR2D_DisplayPrim.h"

#include "CDR2D_Entity.h"

IMPLEMENT_DYNAMIC(CDR2D_DisplayPrim, CObject)

CDR2D_DisplayPrim::CDR2D_DisplayPrim(CDR2D_Entity* pEntity) : m_pEntity(pEntity)
{
    Build();
}

void CDR2D_DisplayPrim::Build()
{
    if (!m_pEntity) return;
    m_nColor = m_pEntity->GetColor();
    m_nLayerColor = m_pEntity->GetLayerColor();
    m_nPenWidth = m_pEntity->GetPenWidth();
}
