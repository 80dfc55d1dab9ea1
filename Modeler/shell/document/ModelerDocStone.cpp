#include "shell/ModelerDoc.h"

#include "shell/SystemSettings.h"

int CModelerDoc::QueryStoneBox(int kind, int body, int shell, double box[6], bool inModel)
{
    return QueryModelGeometry(CId(kind, GetKernelModel(), body, shell, 0), box, inModel ? 1 : 0);
}

StoneUnit CModelerDoc::StoneDisplayUnit() const
{
    return {g_cSystemSettings.m_nUnitType, g_cSystemSettings.m_dUnitFactor, g_cSystemSettings.m_strUnitName};
}
