// CElementTransformCommand: the base of the commands that pick bodies or shells, ask a panel how the axis or plane
// is given, take that axis or plane from the current frame or from picks, and then send one text per element in
// one history step. A failing text leaves the model as it was.
#pragma once

#include "framework/ModelCommand.h"
#include "framework/PickArgument.h"

#include <vector>

class CElementTransformCommand : public CModelCommand {
public:
    explicit CElementTransformCommand(int id) : CModelCommand(id) {}

    CPickArgument* GetArgument(int index) override;
    int OnDocumentChanged(int mode) override;
    void ResetArguments() override;
    void NextStep(unsigned code) override;
    int Execute() override;

protected:
    // Selection modes 3 with shells as the fallback, the second argument of the kind and sub-kind.
    void Start(int kind, int subKind);
    bool PicksBodies() const { return m_args[0].GetKind() == kBodyKind; }
    CString PickText(int index);
    void ShowElementPrompt();
    // The panel of step 1; on OK the second argument is set up and made current, on Cancel the arguments go.
    virtual void RunPanel() = 0;
    // The prompt of the second argument while it is picked.
    virtual void ShowSecondPrompt() = 0;
    virtual std::vector<CString> ElementTexts() = 0;
    // The second argument needs no pick: it is finished as by Enter.
    void FinishWithoutPick() { PostFinishList(); }

    static constexpr int kBodyKind = 0x10000003;
    static constexpr int kShellKind = 0x10000004;

    CPickArgument m_args[2];
};
