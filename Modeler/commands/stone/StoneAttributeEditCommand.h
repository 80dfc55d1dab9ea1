// CStoneAttributeEditCommand (37300, also CStoneNumberCommand): picks stone shells or bodies, by the
// selection mode, and edits their stone attributes in the numbering panels. One element shows its own
// values; several show the reference's (the last picked) with an apply check box per value, cleared where
// the elements differ. The panels' source button lets the user pick a template element whose values are
// shown instead. Each element gets one kernel text that sets all its attributes.
#pragma once

#include "panels/DlgStoneNumberPanels.h"
#include "framework/ModelCommand.h"
#include "framework/PickArgument.h"
#include "stone/StoneAttr.h"

#include <vector>

class CStoneAttributeEditCommand : public CModelCommand {
public:
    explicit CStoneAttributeEditCommand(int id = 37300);

    CPickArgument* GetArgument(int index) override;
    int OnCommand() override;
    // The selection mode changed: 1 bodies, 2 shells.
    int OnDocumentChanged(int mode) override;
    int GetContextMenuRow() override;
    void NextStep(unsigned code) override;
    int Execute() override;

    // Kept from run to run while the command stays, with their apply flags.
    CDlgShellsAttributeEdit m_dlgShells;
    CDlgBodiesAttributeEdit m_dlgBodies;

private:
    bool IsShellMode() const;
    void FirstStep();
    void TemplateStep();
    // Runs the panel: its source button sends the command to the template step. True on OK.
    bool RunPanel(CDialog& panel);
    int ExecuteShell(const CId& target, const CId& reference);
    int ExecuteBody(const CId& target, const CId& reference);
    int ExecuteShells(const std::vector<CId>& ids, const CId& reference, bool fromTemplate);
    int ExecuteBodies(const std::vector<CId>& ids, const CId& reference, bool fromTemplate);
    // The element's stone values; an empty name becomes the element's own name.
    // 1 when the shell carries a part number.
    int ReadShell(const CId& id, CStoneAttr& values, int& layer);
    void ReadBody(const CId& id, CStoneAttr& values, int& layer);
    CString SizeText(const CId& id);
    void Changed();

    CPickArgument m_targets;
    CPickArgument m_template;
};

using CStoneNumberCommand = CStoneAttributeEditCommand;
