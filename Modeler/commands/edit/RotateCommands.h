// The rotation of bodies or shells (31011) and of copies of them (31014) about an axis by an angle, both from
// the rotation panel: the axis is a frame axis without a pick or picked as the panel's position says.
#pragma once

#include "ElementTransformCommand.h"

class CRotateCommand : public CElementTransformCommand {
public:
    explicit CRotateCommand(int id = 31011);
    ~CRotateCommand() override;

    int LoadSettings() override;
    int SaveSettings() override;
    int OnCommand() override;
    int GetContextMenuRow() override;

    double m_dAngle = 0.0;
    int m_nPosition = 0;
    int m_bReverse = 0;
    int m_bSelectFrame = 0;

protected:
    void RunPanel() override;
    void ShowSecondPrompt() override;
    std::vector<CString> ElementTexts() override;
    // The kernel text of the element of the pick with the axis text.
    virtual CString ElementText(int index, const CString& axis);
};

class CRotateCopyCommand : public CRotateCommand {
public:
    explicit CRotateCopyCommand(int id = 31014) : CRotateCommand(id) {}

protected:
    CString ElementText(int index, const CString& axis) override;
};
