// The underlay commands: a picture put on a work frame and placed by its anchor (36109), the frame's
// underlay deleted (36110), shown or hidden (36111), moved and edited (36112). Each starts with a
// pick of the frame; none sends kernel text, so nothing enters the model history.
#pragma once

#include "framework/CommandFactory.h"
#include "framework/ModelCommand.h"
#include "framework/PickArgument.h"

#include <map>
#include <memory>

class CFrame;
class CUnderlayImage;

// The frame pick the four commands share, and their start check.
class CUnderlayCommand : public CModelCommand {
public:
    explicit CUnderlayCommand(int id);

    CPickArgument* GetArgument(int index) override;
    int GetContextMenuRow() override;
    // 36110-36112 end at once with a message when no frame of the model holds a picture.
    int OnCommand() override;

protected:
    // The mirror of the picked frame; null without a pick or frame.
    CFrame* PickedFrame() const;
    // Whether some frame of the document's model holds an underlay with a picture.
    bool AnyUnderlay() const;
    void RedrawAll();

    CPickArgument m_frame;
    CPickArgument m_point;
};

// 36110 deletes the picked frame's underlay, 36111 shows or hides it; then the next frame.
class CFrameUnderlayCommand : public CUnderlayCommand {
public:
    explicit CFrameUnderlayCommand(int id) : CUnderlayCommand(id) {}
    void NextStep(unsigned code) override;
};

// 36109 and 36112: the picture follows the mouse on the frame's plane until its anchor point is given.
// The kit works in model coordinates and the view's work plane is the frame's while it runs.
class CPlaceUnderlayCommand : public CUnderlayCommand {
public:
    explicit CPlaceUnderlayCommand(int id);
    // The image it holds goes to its frame; the work plane and coordinate mode come back.
    ~CPlaceUnderlayCommand() override;

    void NextStep(unsigned code) override;
    void OnMouseMove(int flags, int x, int y) override;
    void DrawFeedback(CModelerView* view, int show) override;
    // The property sheet; on OK the anchor position is taken as the typed point.
    int ToggleParamSheet() override;
    void OnCancel() override;

private:
    // Step 1: the picture to place: a new one by the open dialog (36109, falling back on the frame's
    // own when cancelled) or the frame's own. False when there is none.
    bool TakeImage(CFrame& frame);
    // The image becomes its frame's underlay.
    void Attach();

    CFrame* m_pFrame = nullptr;
    std::unique_ptr<CUnderlayImage> m_pImage;
    double m_savedPlane[9] = {};
    bool m_bPlaneSaved = false;
    int m_nSavedMode = 0;
};

void RegisterUnderlayCommands(std::map<int, CommandCreator>& classes);
