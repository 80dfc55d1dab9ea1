// The colour perspective made at once (37015, and 37018 at the same quality): the model is rendered at
// the saved quality and image size into the 3D document's colour-perspective window (made through its
// template, or the one it has already), with the view's camera and the bridge's matched camera; the 3D
// windows are minimised meanwhile. 37004 asks for the settings first (quality 80 renders into the 3D
// view, 96 into the colour perspective; anti-aliasing, paper and resolution, the matched camera or the
// saved viewpoint) and records the viewpoint "最後にｶﾗｰﾊﾟｰｽを作成した視点" unless the matched camera is used.
// Rendering over the view's picture copies the picture into the render image and then renders each
// rectangle given by two clicks into it, the rest of the picture kept, until Esc or another command.
#pragma once

#include "framework/CommandFactory.h"
#include "framework/ModelCommand.h"

#include <map>

class CRenderScrollDoc;

class CColorPerspectiveCommand : public CModelCommand {
public:
    explicit CColorPerspectiveCommand(int id = 37015) : CModelCommand(id) {}
    ~CColorPerspectiveCommand() override;
    int OnCommand() override;
    int Execute() override;
    void NextStep(unsigned code) override;
    int OnLButtonDown(int x, int y) override;
    void OnMouseMove(int flags, int x, int y) override;
    void DrawFeedback(CModelerView* view, int show) override;
    int GetContextMenuRow() override;
    void OnCancel() override;

private:
    // The settings dialog and what it sets; FALSE when the command is to end.
    BOOL AskSettings();
    // The view's picture into the render image of the viewport's size, kept there for the rectangles.
    BOOL TakeViewPicture();

    BYTE m_bIntoViewImage = 0;
    int m_nRenderMode = 0;
};

// The 3D document's colour-perspective document, made when it has none; null when none can be made.
CRenderScrollDoc* OpenColourPerspective(CModelerDoc* document);

void RegisterColorPerspectiveCommands(std::map<int, CommandCreator>& classes);
