// CCommand31036: the geometric kind of one picked edge curve or face surface converted ($tcv4, $tsf4) to the
// form chosen on its panel, which proposes the code of the element's present kind. A rejected conversion tells
// why by the kit's error number and clears the interpreter's stack.
#pragma once

#include "framework/ModelCommand.h"
#include "framework/PickArgument.h"

class CCommand31036 : public CModelCommand {
public:
    explicit CCommand31036(int id = 31036);

    CPickArgument* GetArgument(int index) override;
    int OnCommand() override;
    int OnDocumentChanged(int mode) override;
    int GetContextMenuRow() override;
    void NextStep(unsigned code) override;
    int Execute() override;
    void OnKernelError() override;
    void ResetArguments() override;

    // The code proposed for a kernel type, 0 when it has none.
    static int EdgeCode(int type);
    static int FaceCode(int type);

    int m_nCode = 0;
    int m_nType = 0;

private:
    bool PicksEdges() const { return m_arg.GetKind() == kEdgeKind; }
    // Reads the picked element's kind and asks its panel for the target code; false to pick again.
    bool ChooseCode();

    static constexpr int kFaceKind = 0x10000005;
    static constexpr int kEdgeKind = 0x10000006;

    CPickArgument m_arg;
    int m_bStepped = 0;
};
