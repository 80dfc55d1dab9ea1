// CPolylineCommand: polylines through clicked or typed points (32100), polylines of horizontal and vertical
// segments (32103) and guide polylines (32720). The points are one list: every click adds one, Enter runs the
// list open, Close runs it closed. CSplineCommand (32117): the curve through such a list.
#pragma once

#include "WireCommand.h"

class CPolylineCommand : public CWireCommand {
public:
    explicit CPolylineCommand(int id);

    void DrawFeedback(CModelerView* view, int show) override;
    int GetContextMenuRow() override;
    int GetExecuteCaption() override;
    void NextStep(unsigned code) override;
    int Execute() override;
    int OnCommand() override;
    int OnLButtonDown(int x, int y) override;
    int OnEnter() override;
    int OnExecute() override;
    // A typed point is appended to the list (aligned with the last one for the axis rule).
    int OnParamInput(int code) override;

protected:
    CPolylineCommand(int id, const WireErrorTable& errors);

    // The text after the list's text.
    virtual CString Tail() const;

    int PointCount() const { return m_args[0].GetPickCount(); }

    int m_bClosed = 0;
    int m_bAxis = 0;
};

class CSplineCommand : public CPolylineCommand {
public:
    explicit CSplineCommand(int id);

    // The interpolated curve through the points and the cursor.
    void DrawFeedback(CModelerView* view, int show) override;

protected:
    CString Tail() const override;
};
