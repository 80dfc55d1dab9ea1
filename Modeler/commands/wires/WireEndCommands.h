// Edits of the ends and corners of wires, each one kernel text from its picks: the blend of two edge ends or of
// an end and a point (32205, 32206), the straight extension by a length (32209) and the tangent arc extension to
// a point (32210), both with a live preview, the extension up to a boundary edge or guide seam (32211), the round
// and chamfer of the corner between two edges (32207, 32208) and the projection of an edge or an edge chain onto
// the work plane (32127). Picks are limited to edges; kernel failures are reported by the document.
#pragma once

#include "Lib/PrimitiveArc.h"
#include "Lib/PrimitivePolyline.h"
#include "WireCommand.h"

// The step pattern the commands share: the edge pick mode, step 1 active with the second record current, the
// last step sending the text and starting again.
class CWireEndCommand : public CWireCommand {
public:
    int GetKind() override;
    void NextStep(unsigned code) override;
    int OnCommand() override;
    // Reported by the document, not by a family table.
    void OnKernelError() override;

protected:
    CWireEndCommand(int id, int records);

    // The records' kinds and flags, set when the command starts.
    virtual void SetUpRecords() = 0;
    virtual int PromptOf(int step) const = 0;
    // The step to enter once `step` has been reached from below: `step` when its input passes, else the step to
    // ask again.
    virtual int Check(int step) { return step; }
    // Takes over what the record before `step` gave; called on entering step 1.
    virtual void EnterFirstPick() {}
    // The prompt routine of the step.
    virtual void EnterStep(int step);

    // The picked edge end of record 0: body, edge and the vertex picked near.
    CId EdgeEnd() const { return m_args[0].GetPickedId(0); }
};

class CBlendCurveCommand : public CWireEndCommand {
public:
    explicit CBlendCurveCommand(int id);
    int LoadSettings() override;
    int SaveSettings() override;
    int Execute() override;

protected:
    void SetUpRecords() override;
    int PromptOf(int step) const override;

private:
    int m_bTwoDimension = 1;
};

class CExtendWire1Command : public CWireEndCommand {
public:
    explicit CExtendWire1Command(int id);
    int GetKind() override { return 2; }
    void DrawFeedback(CModelerView* view, int show) override;
    void OnMouseMove(int flags, int x, int y) override;
    int Execute() override;

protected:
    void SetUpRecords() override;
    int PromptOf(int step) const override;
    void EnterFirstPick() override;

private:
    // The length from the edge end to the point's foot on the extension line.
    double LengthTo(const CCoord& point) const;

    CLine m_band;
    double m_dAngle = 0.0;
    double m_dLength = 0.0;
    int m_bReversed = 0;
};

class CExtendWire2Command : public CWireEndCommand {
public:
    explicit CExtendWire2Command(int id);
    int GetKind() override { return 2; }
    void DrawFeedback(CModelerView* view, int show) override;
    void OnMouseMove(int flags, int x, int y) override;
    int Execute() override;

    // The arc leaving the end E along T through P: 1 with the band, radius, sweep and side set; 0 when no tangent
    // arc reaches P (P at π/2 or more off T, or straight ahead).
    int ArcThrough(const CCoord& point);

protected:
    void SetUpRecords() override;
    int PromptOf(int step) const override;
    void EnterFirstPick() override;

private:
    CArcPrimitive m_band;
    CCoord m_end;
    CCoord m_direction;
    double m_dRadius = 0.0;
    double m_dSweep = 0.0;
    int m_nSide = 0;
    int m_bArc = 0;
};

class CExtendWireCommand : public CWireEndCommand {
public:
    explicit CExtendWireCommand(int id);
    int GetContextMenuRow() override;
    int LoadSettings() override;
    int SaveSettings() override;
    int OnCommand() override;
    // The mode page: the boundary's kind follows it.
    int OnParamInput(int code) override;
    int Execute() override;

protected:
    void SetUpRecords() override;
    int PromptOf(int step) const override;

private:
    void SetBoundaryKind();
    int m_nMode = 0;   // 1: a guide seam, 0: an edge
};

// The round (32207) and the chamfer (32208) of a corner by the radius or distance typed at the value step.
class CRoundWireCommand : public CWireEndCommand {
public:
    explicit CRoundWireCommand(int id);
    int LoadSettings() override;
    int SaveSettings() override;
    int OnParamInput(int code) override;
    int Execute() override;

protected:
    void SetUpRecords() override;
    int PromptOf(int step) const override;
    int Check(int step) override;
    // The value step presets the value window with the value and selects it.
    void EnterStep(int step) override;

private:
    const char* SettingName() const;
};

class CProjectWireCommand : public CWireEndCommand {
public:
    explicit CProjectWireCommand(int id);
    int GetContextMenuRow() override;
    void NextStep(unsigned code) override;
    int OnCommand() override;
    int OnLButtonDown(int x, int y) override;
    int OnDocumentChanged(int mode) override;
    int Execute() override;

protected:
    void SetUpRecords() override;
    int PromptOf(int step) const override;

private:
    bool IsChain() const { return m_args[0].GetKind() == kEdgeChainKind; }
};
