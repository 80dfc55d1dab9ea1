// CFrame: the mirror of a work frame (work plane) of the kernel model, a coordinate system in which
// the user sketches and places parts. It is the frame's two matrices (CFrameTransform), the body that owns
// the frame, its name from "FRNAME" and its display and lock flags; it draws itself as short axes with
// "X", "Y" (and "Z" for frame 1) labels of constant screen size, and may carry an underlay image.
#pragma once

#include "Lib/Coord.h"
#include "Lib/Element.h"
#include "Lib/FrameTransform.h"
#include "Lib/PrimitiveText.h"

#include <memory>

class CUnderlayImage;

class CFrame : public CElement, public CFrameTransform {
    DECLARE_SERIAL(CFrame)
public:
    // Kind 1, frame 1, both matrices the identity, the labels, no underlay.
    CFrame();
    // Named "モデル作業平面 1" for frame 1, "作業平面 n" otherwise; bitmap labels.
    explicit CFrame(int frameNumber);
    ~CFrame() override;

    void Draw(CDisplayTables* displayList, CGLViewport* view) override;
    // The flags as given: 255 draws in the "Target" colour.
    void DrawState(CDisplayTables* displayList, CGLViewport* view, int flags) override;
    // Pushes the frame number only.
    void DrawPickFiltered(CDisplayTables* displayList, CGLViewport* view, CPickContext* pick, int flag) override;
    // Unless mode is 3: the matrices and the owning body. Always 1.
    int Build(CDisplayTables* displayList, CElement* ownerElement, int mode) override;
    // The name from "FRNAME" when the frame carries it.
    void BuildPrimitives(CDisplayTables* displayList, CElement* ownerElement, int mode) override;
    int LoadDisplayAttributes() override;
    int SaveDisplayAttributes() override;

    // Axes, labels and underlay; 0 when nothing was drawn.
    int DrawFrame(CDisplayTables* displayList, CGLViewport* view, int flags);

    // Makes the underlay when there is none and lets the user choose its picture. Returns 1.
    int LoadUnderlay(CGLViewport* view);
    // The underlay's property sheet, when it holds a picture. Returns 1.
    int EditUnderlay();
    // Deletes the current underlay and takes the given one (null allowed). Returns 1.
    int SetUnderlay(CUnderlayImage* image);
    // The caller owns the returned underlay; the frame has none afterwards.
    CUnderlayImage* TakeUnderlay() { return underlay.release(); }
    CUnderlayImage* GetUnderlay() const { return underlay.get(); }
    int DeleteCache();
    // Toggles the underlay's shown flag when it holds an image. Returns 1.
    int UpdateCache();
    int HasCache() const;
    int IsUnderlayShown() const;

    int bodyNumber = 0;
    CText labels[3];
    std::unique_ptr<CUnderlayImage> underlay;

private:
    // The axes of the given count from the frame origin, each with its label unless the pick
    // filter takes frames.
    void DrawAxes(CDisplayTables* displayList, CGLViewport* view, int flags, int axisCount);
};
