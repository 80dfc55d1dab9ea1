#include "shell/ModelerDoc.h"

#include "shell/SystemSettings.h"

int CModelerDoc::RunStoneText(const CString& text)
{
    const BOOL modified = IsModified();
    const int errorEnable = IsErrorEnable();
    SetErrorEnable(1);
    PushOwnModel();
    const int result = ExecuteCommand(text, 0, 0);
    if (!result) ClearStack();
    PopOwnModel();
    SetErrorEnable(errorEnable);
    SetModifiedFlag(modified);
    return result;
}

int CModelerDoc::QueryStoneBox(int kind, int body, int shell, double box[6])
{
    return QueryModelGeometry(CId(kind, GetKernelModel(), body, shell, 0), box, 0);
}

StoneUnit CModelerDoc::StoneDisplayUnit() const
{
    return {g_cSystemSettings.m_nUnitType, g_cSystemSettings.m_dUnitFactor, g_cSystemSettings.m_strUnitName};
}
