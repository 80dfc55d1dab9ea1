// The move command (31010) in face, edge and vertex mode. CMoveFaceCommand moves faces ($mvfa1, $mvfa2) and
// CMoveEdgeCommand edges or edge chains ($mved1, $mved2) by two picked points or a typed vector, showing what moves
// with the mouse after the first point; CMoveVertexCommand moves one vertex to a picked point or by a typed vector
// ($mvvt), showing its edges with the mouse. A change of the selection mode starts 31010 again, so that the class
// of the new mode takes over.
#pragma once

#include "Lib/PrimitiveCurve.h"
#include "Lib/PrimitiveFace.h"
#include "TwoArgumentCommand.h"

#include <optional>

// What the face and edge moves differ in.
struct MovePicksTraits {
    int mask, defaultMode, ownMode;   // the selection modes offered, the default and the mode the class serves
    int setKind;                      // argument 0's kind when it is a set
    const char* optionKey;
    const char* pageKey;
    int defaultOption;
    int promptOne, promptSet;         // the first step's prompts for a single pick and for a set
    const char* wordOne;
    const char* wordSet;
};

// Picked faces or edges moved by two points or a typed vector; PreviewSet holds the copies that follow the mouse.
template <class PreviewSet>
class CMovePicksCommand : public CTwoArgumentCommand {
public:
    CMovePicksCommand(int id, const MovePicksTraits& traits);
    ~CMovePicksCommand() override;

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

protected:
    // Argument 0's kind by the pick options.
    virtual void SetElementKind() = 0;
    bool IsSet() const { return m_arg1.GetKind() == m_traits.setKind; }

    PreviewSet m_preview;

private:
    void BuildPreview();

    const MovePicksTraits& m_traits;
};

class CMoveFaceCommand : public CMovePicksCommand<CFaceSetPrimitive> {
public:
    explicit CMoveFaceCommand(int id = 31010);

protected:
    void SetElementKind() override;
};

class CMoveEdgeCommand : public CMovePicksCommand<CCurveSetPrimitive> {
public:
    explicit CMoveEdgeCommand(int id = 31010);

    // The base click; at the first step a chain set with picks can be ended.
    int OnLButtonDown(int x, int y) override;

protected:
    void SetElementKind() override;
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
