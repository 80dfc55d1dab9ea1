// CBlockCommand: a block by its base centre and size (32501). Three point arguments -- the centre, a size
// point on the working plane whose offsets from the centre give half the lengths along X and Y, a height
// point along the plane's normal -- and a shell argument the panel arms to take stone attributes from. The
// parameter box is the rubber band's template and what the input panel edits; the command makes one block per
// round and starts again with the same parameters until it is ended.
#pragma once

#include "BoxPrimitive.h"
#include "ModelCommand.h"
#include "PickArgument.h"
#include "StoneAttr.h"

#include <array>

class CBlockCommand : public CModelCommand {
public:
    explicit CBlockCommand(int id = 32501);
    ~CBlockCommand() override;

    void DrawFeedback(CModelerView* view, int show) override;
    int GetContextMenuRow() override;
    int LoadSettings() override;
    int SaveSettings() override;
    CPickArgument* GetArgument(int index) override;
    void NextStep(unsigned code) override;
    void ResetArguments() override;
    int Execute() override;
    int OnCommand() override;
    int ToggleParamSheet() override;
    int OnParamInput(int code) override;
    int OnChar(unsigned character, unsigned repeat, unsigned flags) override;

    // Runs the input panel, typed character first when given, and applies its result: 1 when it filled the
    // arguments.
    int RunPanel(const char* first);
    // The kernel text of the block the parameters describe, without the history label; empty when a name
    // cannot be quoted.
    CString ComposeText();

    const CBoxPrimitive& GetBox() const { return m_box; }
    int GetTagFlag() const { return m_bTag; }

protected:
    void EnterStep(int step);
    // Whether the argument was given by the user's pick or typed value rather than filled by the panel.
    static bool GivenByInput(const CPickArgument& argument);
    // The panel's own stone attributes of a picked attribute shell; false when none was picked or the
    // mirror does not know it.
    bool ReadPickedShell(CStoneAttr& attributes, int& layer);

    std::array<CPickArgument, 4> m_args;
    CBoxPrimitive m_box;
    int m_bTag = 0;
    CStoneAttr m_attr;
    int m_nLayer = 0;
};
