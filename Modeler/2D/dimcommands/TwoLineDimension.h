// What the dimensions between two picked lines share (the angular and the parallel-lines dimensions): the picked
// lines, each shown selected while the command works with it and released when it ends, their ends, and the two
// picks that ask for them.
#pragma once

#include "Collections.h"
#include "2D/DimensionCommand.h"
#include "2D/Geo2dTypes.h"

class CDR2D_DisplayPrim;

class CRegTwoLineDimCommand : public CRegDimCommand {
    DECLARE_DYNAMIC(CRegTwoLineDimCommand)
public:
    using CRegDimCommand::CRegDimCommand;
    ~CRegTwoLineDimCommand() override;

    CObList m_selection;
    CDR2D_DisplayPrim* m_pFirstLine = nullptr;
    CDR2D_DisplayPrim* m_pSecondLine = nullptr;
    Geo2dPoint m_firstStart, m_firstEnd, m_secondStart, m_secondEnd;

protected:
    // Step 0 with no layer kept, no work view and neither line held; then the first line is asked for.
    void StartOver();
    void AskFirstLine();
    void AskSecondLine();
};
