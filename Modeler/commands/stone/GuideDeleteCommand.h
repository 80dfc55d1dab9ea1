// CGuideDeleteCommand: deletes guide lines (32020) or guide points (32021): the picked ones, all but the
// picked ones, or without picks all plane guides, all space guides or every guide, of the current body or of
// every body. The mode and the body option are kept between uses.
#pragma once

#include "framework/ModelCommand.h"
#include "framework/PickArgument.h"

class CGuideDeleteCommand : public CModelCommand {
public:
    explicit CGuideDeleteCommand(int id);
    ~CGuideDeleteCommand() override;

    CPickArgument* GetArgument(int index) override;
    int OnCommand() override;
    int OnDocumentChanged(int mode) override;
    int ToggleParamSheet() override;
    void ResetArguments() override;
    void NextStep(unsigned code) override;
    int Execute() override;
    int GetContextMenuRow() override { return m_arg.HasPicks() ? 27 : 25; }
    int LoadSettings() override;
    int SaveSettings() override;
    // The deletion text; empty when nothing is to be deleted.
    CString CommandText();

    int m_nMode = 1;
    int m_bActiveBody = 0;
    int m_bPlane = 0;

private:
    bool IsSeams() const { return m_nID == 32020; }
    // " #G{SID[m,b,n]}" (or " #P{PID[...]}") for each guide of the body that passes.
    CString GuideList(int body, int mode) const;
    // The picks that lie on the body, as a list.
    CString PickList(int body);
    void RenewPlaneFlag();

    CPickArgument m_arg;
};
