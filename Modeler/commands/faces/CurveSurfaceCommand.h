// CCurveSurfaceCommand: a surface between two curves, each an edge, an edge chain (the edge-chain pick option) or
// the boundary of a face (face mode); wire curves are copied and the wires deleted, curves of a solid or of a
// surface of another body are copied, edges of one surface are used as they are. CRuledSurfaceCommand (32410)
// makes a ruled surface, CBlendSurfaceCommand (32411) a blend surface.
#pragma once

#include "TwoArgumentCommand.h"

class CCurveSurfaceCommand : public CTwoArgumentCommand {
public:
    CCurveSurfaceCommand(int id, const char* edgeWord, const char* chainWord);

    int GetContextMenuRow() override;
    void NextStep(unsigned code) override;
    int Execute() override;
    int OnCommand() override;
    int OnDocumentChanged(int mode) override;
    int OnLButtonDown(int x, int y) override;

    CString CommandText();

private:
    void SetArgumentKind(CPickArgument& argument, int mode, int like);
    void ShowArgumentPrompt(const CPickArgument& argument, int first);
    // The argument's text with its copy piece.
    CString CurveText(CPickArgument& argument, bool sameBody);

    const char* m_edgeWord;
    const char* m_chainWord;
};

class CRuledSurfaceCommand : public CCurveSurfaceCommand {
public:
    explicit CRuledSurfaceCommand(int id = 32410);
};

class CBlendSurfaceCommand : public CCurveSurfaceCommand {
public:
    explicit CBlendSurfaceCommand(int id = 32411);
};
