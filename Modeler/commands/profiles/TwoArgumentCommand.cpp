#include "TwoArgumentCommand.h"

#include "KitCore.h"
#include "MessageService.h"
#include "ModelerDoc.h"
#include "SheetParam.h"

CTwoArgumentCommand::CTwoArgumentCommand(int id) : CModelCommand(id)
{
    m_nArgs = 2;
}

CPickArgument* CTwoArgumentCommand::GetArgument(int index)
{
    if (index == 0) return &m_arg1;
    if (index == 1) return &m_arg2;
    return nullptr;
}

void CTwoArgumentCommand::ResetArguments()
{
    CModelCommand::ResetArguments();
    m_arg1.Reset();
    m_arg2.Reset();
    m_nStep = 0;
}

void CTwoArgumentCommand::TakeTypedValue(const CCoord& value, int state)
{
    m_ptLast = value;
    m_arg2.Reset();
    m_arg2.AddPoint(m_ptLast);
    m_arg2.SetInputState(state);
    m_nStep = 1;
}

CCoord CTwoArgumentCommand::SheetVector(int page) const
{
    double vector[3] = {};
    if (m_pSheet) m_pSheet->GetValues(page, vector);
    return CCoord(vector[0], vector[1], vector[2]);
}

void CTwoArgumentCommand::RefuseProfile(const char* message)
{
    constexpr int kKeptChannel = 768;
    MessageBeep(1);
    AfxMessageBox(message, MB_OK);
    if (dr_Erase) dr_Erase(kKeptChannel, 0, 0, 0);
    if (m_pDoc) m_pDoc->ClearTempPoints();
}
