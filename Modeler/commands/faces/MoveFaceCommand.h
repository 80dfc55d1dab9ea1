// The move command (31010) in face and vertex mode. CMoveFaceCommand moves faces by two picked points or a typed
// vector ($mvfa1, $mvfa2), showing the faces with the mouse after the first point; CMoveVertexCommand moves one
// vertex to a picked point or by a typed vector ($mvvt), showing its edges with the mouse. A change of the
// selection mode starts 31010 again, so that the class of the new mode takes over.
#pragma once

#include "PrimitiveCurve.h"
#include "PrimitiveFace.h"
#include "TwoArgumentCommand.h"

#include <optional>

class CMoveFaceCommand : public CTwoArgumentCommand {
public:
    explicit CMoveFaceCommand(int id = 31010);
    ~CMoveFaceCommand() override;

    int LoadSettings() override;
    int SaveSettings() override;
    void DrawFeedback(CModelerView* view, int show) override;
    int GetContextMenuRow() override;
    void NextStep(unsigned code) override;
    int Execute() override;
    int OnCommand() override;
    int OnParamInput(int code) override;
    int OnDocumentChanged(int mode) override;

    std::optional<CString> CommandText();

    int m_nOption = 0;
    int m_nPropertyPage = 1;

private:
    void BuildPreview();

    CFaceSetPrimitive m_preview;
};

class CMoveVertexCommand : public CTwoArgumentCommand {
public:
    explicit CMoveVertexCommand(int id = 31010);
    ~CMoveVertexCommand() override;

    int LoadSettings() override;
    int SaveSettings() override;
    void DrawFeedback(CModelerView* view, int show) override;
    int GetContextMenuRow() override;
    void NextStep(unsigned code) override;
    int Execute() override;
    int OnCommand() override;
    void OnCancel() override;
    int OnParamInput(int code) override;
    int OnDocumentChanged(int mode) override;

    std::optional<CString> CommandText();

    int m_nOption = 1;

private:
    void BuildPreview();

    CCurveSetPrimitive m_preview;
    CCoord m_vertex;
};

// Starts the command of the id again (through the main window), so that the class of the new selection mode
// takes over.
void RestartForPickMode(int id);
