/*
 * Holds the two picked line primitives and asks for them as steps 0 and 1, leaving what follows to
 * the derived commands. Both picks use the same m_selection, which is therefore emptied before
 * each.
 */
#include "TwoLineDimension.h"

#include "2D/CDR2D_Entity.h"
#include "2D/CDr2dObj.h"
#include "EntityArguments.h"

namespace {

enum Prompt { kFirstLine = 51025, kSecondLine = 51026 };

}  // namespace

IMPLEMENT_DYNAMIC(CRegTwoLineDimCommand, CRegDimCommand)

CRegTwoLineDimCommand::~CRegTwoLineDimCommand()
{
    ReleasePrim(m_pFirstLine);
    ReleasePrim(m_pSecondLine);
}

void CRegTwoLineDimCommand::StartOver()
{
    m_nStep = 0;
    m_pSavedLayer = nullptr;
    m_pWorkView = nullptr;
    ReleasePrim(m_pFirstLine);
    ReleasePrim(m_pSecondLine);
    AskFirstLine();
}

void CRegTwoLineDimCommand::AskFirstLine()
{
    RestoreLayer();
    m_nStep = 0;
    m_selection.RemoveAll();
    // A line still held from an earlier pick is released before another is asked for.
    ReleasePrim(m_pFirstLine);
    PushArgument(new CArg_Entity(m_pObj, this, m_nCommandId, kFirstLine, &m_selection, 0, DR2D_TYPE_LINE, 0));
}

void CRegTwoLineDimCommand::AskSecondLine()
{
    m_nStep = 1;
    m_selection.RemoveAll();
    m_pSecondLine = nullptr;
    PushArgument(new CArg_Entity(m_pObj, this, m_nCommandId, kSecondLine, &m_selection, 0, DR2D_TYPE_LINE, 1));
}
