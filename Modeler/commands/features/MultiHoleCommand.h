// CMultiHoleCommand (32905): drills standard holes (plain, counterbored, countersunk: a row of the hole table)
// at one or several points of a picked face, one "$Hole2" text (or "$Hole3" for a face set) per execution.
// While the points are picked the view's work plane lies on the face.
#pragma once

#include "panels/DlgHoleTable.h"
#include "framework/ModelCommand.h"
#include "framework/PickArgument.h"

class CMultiHoleCommand : public CModelCommand {
public:
    explicit CMultiHoleCommand(int id = 32905);
    ~CMultiHoleCommand() override;

    int LoadSettings() override;
    int SaveSettings() override;
    int OnCommand() override;
    int OnDocumentChanged(int mode) override;
    void ResetArguments() override;
    void NextStep(unsigned code) override;
    int Execute() override;
    int GetContextMenuRow() override;
    int OnItem1() override;
    int GetItem1Check() override;
    int ToggleParamSheet() override;
    int OnParamInput(int code) override;
    void OnCancel() override;
    void OnKernelError() override;
    CPickArgument* GetArgument(int index) override;

    // The hole table panel; 1 when confirmed.
    int RunHoleTable();
    // The text of the picks and the current row.
    CString HoleText();
    bool IsListMode() const { return m_bList != 0; }

    HoleTableRow m_rows[3];
    int m_nHoleType = 0;

private:
    void SetPointKind(bool list);
    // The view's work plane on the picked face, the previous one kept.
    void SetWorkPlaneOnFace();
    void RestoreWorkPlane();

    CPickArgument m_face;
    CPickArgument m_points;
    int m_bList = 0;
    int m_bPlaneSaved = 0;
    double m_savedPlane[9] = {};
};
