// CGLViewport: the OpenGL side of one 3D window. It owns the rendering context, the current camera
// with a history of fifteen earlier views, the model-view and projection matrices as GL last had
// them, the background (plain colour, vertical gradient or picture) and the section clip plane, and
// converts between screen pixels (y downward), normalised device coordinates (-1 to 1 across the
// viewport) and model coordinates.
//
// The model is drawn between BeginFrame and EndFrame; any other GL work is bracketed by BeginGL and
// EndGL, so the context is current only while it is used.
//
//   CGLViewport view(400, 300, FALSE);
//   if (view.BeginFrame()) {
//       ... draw ...
//       view.EndFrame();
//   }
#pragma once

#include "AfxTypes.h"
#include "Lib/Camera.h"
#include "Lib/Color.h"
#include "Lib/Coord.h"
#include "Lib/GLRender.h"
#include "Lib/Grid.h"
#include "Lib/Matrix.h"
#include "Object.h"

#include <functional>
#include <memory>
#include <vector>

class CDC;
class CGLRender;
class CWnd;

constexpr int kViewHistorySize = 15;
constexpr int kDisplaySwitchCount = 26;   // up to 25, no silhouettes in hidden-line mode
constexpr int kGradientSize = 256;
constexpr int kPictureSize = 512;
// First list of the bitmap characters 0 to 254 that a viewport made with font lists builds.
constexpr unsigned kFontListBase = 1000;

// A straight line through two model points, such as the pick ray through a screen point.
struct GLRay {
    CCoord start;
    CCoord end;
};

// A part of the viewport in pixels: columns x0 to x1 and rows y0 to y1 counted from the bottom, ends excluded.
// How far past its box a drawing reaches on the screen: half the widest line or point drawn (64 pixels at most)
// and two more.
constexpr int kLineReachPixels = 34;

// The screen rectangle {left, bottom, right, top} in pixels that the box's eight corners reach through toClip (from
// model to clip coordinates, column by column as GL keeps matrices) and the GL viewport; false when a corner lies
// behind the eye or outside the depth range.
bool ProjectBoxToScreen(const double toClip[16], const int viewport[4], const double low[3], const double high[3],
                        double rect[4]);

struct GLFramePart {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool IsEmpty() const { return x1 <= x0 || y1 <= y0; }
    // The smallest part holding both.
    void Add(const GLFramePart& other);
};

class CGLViewport : public CObject {
public:
    // A viewport drawing into a memory surface of width × height pixels.
    CGLViewport(int width, int height, BOOL fontLists);
    // A viewport drawing into the window, sized to its client area.
    CGLViewport(CWnd* window, BOOL fontLists);
    ~CGLViewport() override;
    CGLViewport(const CGLViewport&) = delete;
    CGLViewport& operator=(const CGLViewport&) = delete;

    // FALSE when the rendering context could not be made; every GL operation then does nothing.
    BOOL HasContext() const;

    int BeginGL();
    void EndGL();
    // Uses master's display lists from now on; 0 for a null master.
    int ShareLists(CGLViewport* master);
    CGLViewport* GetMaster() const { return m_pMaster; }
    // Realises the context's palette on dc when the system palette changed. In the image modes
    // the palette is the photo-realistic renderer's, which this viewport does not hold yet.
    void OnPaletteChanged(CDC* dc);

    // 1 with the frame open and the context current; 0, doing nothing, when the context cannot be
    // made current or a frame is open already.
    int BeginFrame();
    // Begins a frame that draws only the part anew and keeps the rest of the last frame: 1 with the frame open,
    // its drawing and clearing held to the part; 0, doing nothing, when the view changed since the last frame
    // began (camera, size, display mode and options, background, switches, section, grid, GL settings), when that
    // frame was printed, made into an image or drawn over, or when the surface no longer keeps it.
    int BeginFrame(const GLFramePart& part);
    void EndFrame();
    // The part of the viewport the box's projection covers, widened by margin pixels, with the matrices of the
    // frame that began last; the whole viewport when a corner lies outside the depth range (behind the eye).
    GLFramePart PartCovering(const CCoord& low, const CCoord& high, int margin) const;
    // Runs draw over the picture the last frame showed, with that frame's matrices and the state a frame starts
    // with, and shows the part it changed. 0, running nothing, inside a frame, when that frame was printed or made
    // into an image, when the size changed since, or when the surface does not keep what it showed.
    int DrawOverShownFrame(const std::function<void()>& draw);
    // A memory viewport's surface grows or shrinks with it; a size the surface cannot take leaves the
    // viewport as it was.
    void Resize(int width, int height);
    void GetSize(int& width, int& height) const;
    // The rendering context's largest texture side; 0 without a context.
    int MaxTextureSize() const;
    // Draws into a width × height memory surface instead of its own until EndMemorySurface, which
    // gives the viewport its size back; 0, changing nothing, when no such surface can be made. Display
    // lists compiled in the viewport's own space are not used there.
    int BeginMemorySurface(int width, int height);
    void EndMemorySurface();
    // Loads the camera's projection into GL_PROJECTION, which stays the matrix mode.
    void LoadProjection();

    CCamera GetCamera() const { return *m_pCamera; }
    void SetCamera(const CCamera& camera) { m_pCamera->Copy(camera); }
    CCoord GetCameraUp() const { return m_pCamera->GetUp(); }
    CCoord GetCameraTarget() const { return m_pCamera->GetTarget(); }
    CCoord GetEye() const { return m_pCamera->GetEye(); }
    // ---- Work plane (grid plane, current point, screen input), GLViewportWorkPlane.cpp.
    // Points exchanged with commands are in the kit's current work frame unless the kit is in
    // model-coordinate mode (rbGetMcMode 1).

    // The grid takes the plane (origin, normal, X direction) and odd counts; the plane becomes the
    // viewport's grid plane.
    void SetGridPlane(const double plane[9]);
    void GetGridPlane(double plane[9]) const;
    // The grid plane (in model coordinates) as points are exchanged: in work-frame coordinates unless in
    // model-coordinate mode, as the kit takes a plane literal.
    void GetGridPlaneInWorkFrame(double plane[9]) const;
    // The grid plane of the current camera's standard view, keeping the origin: 1 top, 2 right, 3 front,
    // 4 bottom, 5 left, 6 back. Code 0 changes nothing; any other code sets the current plane again.
    void AlignGridToView();
    // Copies the grid's flags, spacings, counts, further ints and placement; MakeOdd's result.
    int SetGrid(const CGrid& grid);
    const CGrid& GetGrid() const { return m_grid; }
    CGrid& Grid() { return m_grid; }
    // Null: the grid plane's origin; otherwise the point (in work-frame coordinates unless in
    // model-coordinate mode).
    void SetCurrentPoint(const CCoord* point);
    CCoord GetCurrentPoint() const { return m_currentPoint; }
    // Height input moves the input point along the plane normal through the current point. Returns on.
    int SetHeightInput(int on);
    int GetHeightInput() const { return m_bHeightInput; }
    // The work-plane point under the window pixel (y downward): on the grid plane through the current
    // point, or above the current point in height input. It becomes the current point. A view along
    // the plane keeps the current point.
    CCoord ScreenToWorkPlane(int x, int y);
    // The unit view direction (eye to target) and its negation, as vectors in work-frame coordinates
    // unless in model-coordinate mode.
    CCoord GetViewDirection() const;
    CCoord GetViewNormal() const;
    // The pick ray through the point: from the eye over the camera's far distance (perspective), or
    // far / 2 to either side along the view direction (parallel).
    GLRay MakePickRay(const CCoord& point) const;
    // The model length that extent normalised screen units across cover: on the plane through the
    // camera target facing the viewer when onTargetPlane is set (0 when the rays miss it), else on the
    // near plane. Keeps markers and arrowheads a constant screen size.
    double ScreenExtentToModel(double extent, int onTargetPlane) const;
    // The zoom factor that fills the viewport with the window rectangle and the point on the target
    // plane under its centre; 1 when that point was found. A rectangle without width or height gives 0.
    int ZoomToRect(int x1, int y1, int x2, int y2, double& zoom, CCoord& point) const;
    // The camera target moved by the model displacement of the normalised screen point from the
    // centre, on the target plane; the current point when the rays miss it. The views pan with it.
    CCoord NDCToTargetPlane(const CCoord& ndc) const;
    // A frame at origin facing the viewer: Z towards the eye, Y the camera's up, X = up × Z. Returns 1.
    int GetScreenFrameMatrix(const CCoord& origin, CMatrix& out) const;
    // The plane through origin facing the viewer, X = up × normal; 0 (the kit's error word cleared)
    // when the kit failed.
    int GetScreenPlane(const CCoord& origin, double plane[9]) const;

    // Other names of the same operations.
    double PickRayHit(double x, int flag) const { return ScreenExtentToModel(x, flag); }
    void LookAt(const CCoord& point, CMatrix& out) const { GetScreenFrameMatrix(point, out); }
    void VectorToWorkPlane(CCoord& out) const { out = GetViewDirection(); }
    CCoord CursorPoint(int x, int y) { return ScreenToWorkPlane(x, y); }
    GLRay GetPickLine(const CCoord& point) const { return MakePickRay(point); }
    CCoord RayToWorkPlane(const CCoord& ndc) const { return NDCToTargetPlane(ndc); }
    int MakeViewPlane(const CCoord& origin, double plane[9]) const { return GetScreenPlane(origin, plane); }
    void SetGuidePoint(const CCoord* point) { SetCurrentPoint(point); }
    int SetGuidePlaneMode(int on) { return SetHeightInput(on); }

    // History, newest first. PushView stores camera as the newest entry; the oldest of fifteen
    // falls out. PopView drops the newest entry and hands back the one that becomes newest.
    int PushView(const CCamera& camera);
    int PopView(CCamera& camera);
    int GetSavedViewCount() const { return m_nSavedViews; }
    // Puts the camera and history aside for display mode 2 and frames a parallel camera on the
    // grid plane; RestoreStashedViews brings them back.
    void StashViews();
    void RestoreStashedViews();

    // Modes 16, 32, ..., 128 are image modes, showing the photo-realistic renderer's picture
    // instead of GL drawing; mode 2 locks the camera to standard views.
    int SetDisplayMode(int mode);
    int GetDisplayMode() const { return m_nDisplayMode; }
    BOOL IsImageMode() const { return m_bImageMode; }
    // Options 1 and 2; other numbers are ignored (read as 0).
    void SetOption(int number, int value);
    int GetOption(int number) const;

    // Returns the previous state.
    int SetSectionClip(int on);
    int GetSectionClip() const { return m_bSectionClip; }
    void SetClipPlane(const CCoord& normal, double d);
    // Switches the section clip on and cuts the model along the plane through point + offset * normal
    // (normal of unit length): what lies on the normal's side is not drawn.
    void SetSection(const CCoord& point, const CCoord& normal, double offset);
    int CanCullFaces() const;

    // Gradient colours and switch from the profile section "View".
    void LoadGradientSettings();
    int SetGradientColors(const CColor& top, const CColor& bottom);
    // The gradient table: 256 red-green-blue triples, top of the window first.
    const std::vector<BYTE>& GetGradientTable() const { return m_gradient; }
    // A BMP or JPEG file as the picture background; a file that cannot be loaded changes nothing.
    void SetBackgroundImage(const char* path);
    BOOL HasBackgroundImage() const { return !m_picture.empty(); }
    CColor CopyBackgroundColor() const { return m_backgroundColor; }
    // Black (and colour set to black) while printing on a background other than black.
    CColor GetDrawColor(CColor& colour) const;

    // Read-back works on the current context: call it inside a frame or between BeginGL and EndGL.
    // Bytes of a 24-bit bottom-up DIB of the viewport, rows padded to 4 bytes.
    int GetImageSize() const;
    // The viewport's pixels as such a DIB: blue-green-red, bottom row first.
    void ReadImage(BYTE* buffer);
    // Outlines where the depth steps, as a grey DIB of the same layout: 0 on an edge, 255 elsewhere.
    // lineSetting 0, 1 or 2 chooses a depth-rank step of 3, 4 or 6; thin lines mark one pixel of a
    // pair, thick lines both.
    void ReadDepthEdges(BYTE* buffer, int lineSetting, BOOL thinLines);

    // FALSE while the view's matrices have no inverse (a camera looking along its up direction, or of no
    // size): there is no model point under a pixel, and NDCToModel and ScreenToModel answer with the
    // last view that had one.
    BOOL CanMapToModel() const { return m_bModelMapping; }
    CCoord ScreenToNDC(int x, int y) const;
    CCoord NDCToModel(const CCoord& point) const;
    CCoord ScreenToModel(int x, int y) const;
    CCoord ModelToNDC(const CCoord& point) const;
    CPoint NDCToScreen(const CCoord& point) const;
    CPoint ModelToScreen(const CCoord& point) const;

    // GL selection in the window rectangle; the caller draws with names in between. EndPick gives
    // the number of hit records in buffer.
    void BeginPick(int x1, int y1, int x2, int y2, int bufferSize, unsigned* buffer);
    int EndPick();

    // Width and height of a bitmap character cell; 0 without font lists.
    int GetFontCellWidth() const { return m_nFontCellWidth; }
    int GetFontCellHeight() const { return m_nFontCellHeight; }

    // Set by the view and the print job.
    CColor m_backgroundColor {0.0f, 0.0f, 0.0f, 1.0f};
    CColor m_printBackgroundColor {0.0f, 0.0f, 0.0f, 1.0f};
    int m_bGradient = 0;
    int m_bPicture = 0;
    // The photo-matching display: the picture background shown whatever the other background
    // switches say (printing aside), the model drawn over it.
    int m_bMatchingDisplay = 0;
    int m_bBlend = 1;
    int m_bWhiteBackground = 0;   // also hides the grid
    int m_bHideGrid = 0;
    int m_bPrintGrid = 0;         // the grid is printed too
    int m_displaySwitches[kDisplaySwitchCount] = {};
    int m_bPrinting = 0;
    // Set while the view is rendered into an image for output.
    int m_bLineImage = 0;
    int m_bImage = 0;
    // In display mode 4 the model draws transparent faces sorted, farthest first.
    int m_bSortedTransparency = 0;
    int m_bPrintWithBackground = 0;
    // Origin, normal and X direction of the grid and work plane.
    double m_gridPlane[9] = {0, 0, 0, 0, 0, 1, 1, 0, 0};

private:
    void Initialise(BOOL fontLists);
    void BuildFontLists();
    // The perspective or parallel projection of the camera, multiplied onto the current matrix.
    void MultiplyProjection() const;
    void ReadBackMatrices();
    // The blending, depth, lighting and dithering every frame starts with.
    void ApplyFrameState();
    // The background, the camera and the section's clip plane of a frame begun, and its matrices read back.
    void StartFrameDrawing();
    // What the picture of a frame takes from the view itself, compared before a frame that keeps the last one.
    struct ShownView {
        int width = 0, height = 0;
        double modelView[16] = {}, projection[16] = {};
        int mode = 0, option1 = 0, option2 = 0;
        float background[4] = {}, printBackground[4] = {};
        int gradient = 0, picture = 0, matchingDisplay = 0, blend = 0, whiteBackground = 0, hideGrid = 0,
            printGrid = 0, printing = 0, lineImage = 0, image = 0, sortedTransparency = 0, printWithBackground = 0;
        int switches[kDisplaySwitchCount] = {};
        int sectionClip = 0;
        double clipPlane[4] = {};
        double gridPlane[9] = {};
        int gridFlags = 0, gridCounts[2] = {};
        double gridSpacings[2] = {}, gridPlacement[16] = {};
        int settings[kGLSettingCount] = {};
        bool operator==(const ShownView&) const = default;
    };
    ShownView ViewNow(const CMatrix& modelView, const CMatrix& projection) const;
    // Loads the camera's projection and view into GL_PROJECTION and GL_MODELVIEW, which stays the matrix mode.
    void LoadCamera();
    // The clearing or the background picture a frame starts with.
    void DrawBackground();
    void DrawGradient();
    void DrawBackgroundImage();
    // The pick ray through a model point, in model coordinates.
    GLRay ModelPickRay(const CCoord& point) const;
    // The plane through the camera target facing along the view direction, X = up × view direction.
    void TargetPlane(double plane[9]) const;

    std::unique_ptr<CGLRender> m_pRender;
    CCamera m_cameras[kViewHistorySize + 1];
    CCamera* m_pCamera = &m_cameras[0];
    int m_nSavedViews = 0;
    std::vector<CCamera> m_stash;
    unsigned m_gradientTexture = 0;
    std::vector<BYTE> m_gradient;
    unsigned m_pictureTexture = 0;
    std::vector<BYTE> m_picture;   // 512 × 512 packed RGB, bottom row first; empty without a picture
    int m_bTexturesChanged = 0;
    int m_nWidth = 0;
    int m_nHeight = 0;
    // The own surface's size while a memory surface draws.
    int m_nParkedWidth = 0;
    int m_nParkedHeight = 0;
    int m_nDisplayMode = 1;
    int m_nOption1 = 0;
    int m_nOption2 = 0;
    int m_bImageMode = 0;
    CMatrix m_modelView;
    CMatrix m_projection;
    CMatrix m_modelViewInverse;
    CMatrix m_projectionInverse;
    int m_bModelMapping = 1;
    int m_glViewport[4] = {};
    int m_bSectionClip = 0;
    double m_clipPlane[4] = {};
    CGLViewport* m_pMaster = nullptr;
    int m_nFontCellWidth = 0;
    int m_nFontCellHeight = 0;
    int m_bInFrame = 0;
    // The last frame was shown on the surface (its matrices are m_modelView and m_projection).
    int m_bFrameShown = 0;
    // The view as the last frame began; whether the surface shows that frame as it was drawn (not drawn over).
    ShownView m_shownView;
    bool m_bShownAsDrawn = false;
    bool m_bPartFrame = false;
    CGrid m_grid;
    CCoord m_currentPoint;
    int m_bHeightInput = 0;
};
