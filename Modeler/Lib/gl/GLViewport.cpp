/*
 * Draws a 3D view through one CGLRender and converts between pixels and model coordinates.
 * BeginFrame sets up state, background, camera and clip plane and leaves GL current for the
 * caller's drawing; EndFrame shows the result and releases the context. The matrices read back at
 * the start of a frame or after a resize serve the conversions and PartCovering, which need no GL
 * call. A shown frame can be drawn over, or redrawn in part while the state kept in m_shownView is
 * unchanged. Background colours stay in memory and become textures when first drawn.
 */
#include "Lib/GLViewport.h"

#include "FontBitmaps.h"
#include "Lib/GLRender.h"
#include "ImageBitmap.h"
#include "ImageFiles.h"
#include "KitModel.h"
#include "Registry.h"
#include "RegularFile.h"
#include "Wnd.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

constexpr const char* kViewSection = "View";
constexpr int kFontCharacterCount = 255;

// Accepts the multiples of 16 from 16 to 128: 32 passes, while 40 and 144 do not.
BOOL IsImageDisplayMode(int mode)
{
    return mode >= 16 && mode <= 128 && mode % 16 == 0;
}

// Cuts off the fraction, so 0.5 gives 127.
int ChannelByte(float channel)
{
    return int(channel * 255.0f);
}

// Keeps GL's element order, in which the first index of m is the column. PartCovering and the
// glLoadMatrixd calls rely on that.
CMatrix ReadMatrix(GLenum which)
{
    double values[16];
    glGetDoublev(which, values);
    return CMatrix(values);
}

void SetBackgroundMaterial()
{
    const GLfloat ambient[] = {1.0f, 1.0f, 1.0f, 1.0f};
    const GLfloat black[] = {0.0f, 0.0f, 0.0f, 1.0f};
    glMaterialfv(GL_FRONT, GL_AMBIENT, ambient);
    glMaterialfv(GL_FRONT, GL_DIFFUSE, black);
    glMaterialfv(GL_FRONT, GL_SPECULAR, black);
    glMaterialf(GL_FRONT, GL_SHININESS, 0.0f);
}

void LoadIdentityMatrices()
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

// Binds the background texture, created first when there is none, with the parameters both backgrounds use.
void SetUpBackgroundTexture(GLenum target, unsigned& texture, GLint alignment, GLint filter)
{
    if (!texture)
        glGenTextures(1, &texture);
    glBindTexture(target, texture);
    glDepthFunc(GL_LEQUAL);
    glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
    glTexParameteri(target, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(target, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, filter);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
}

// While a background quad is drawn: no depth test, no lighting, the texture target on and the colour white.
class BackgroundTexturing {
public:
    explicit BackgroundTexturing(GLenum target) : m_target(target)
    {
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_LIGHTING);
        glEnable(m_target);
        glColor3f(1.0f, 1.0f, 1.0f);
    }
    ~BackgroundTexturing()
    {
        // Lighting and the depth test are switched on whatever they were before. This suits a
        // frame, because ApplyFrameState has turned both on before the background is drawn.
        glDisable(m_target);
        glEnable(GL_LIGHTING);
        glEnable(GL_DEPTH_TEST);
    }
    BackgroundTexturing(const BackgroundTexturing&) = delete;
    BackgroundTexturing& operator=(const BackgroundTexturing&) = delete;

private:
    GLenum m_target;
};

} // namespace

// When no context can be made the object still exists: its colours and settings are loaded, and
// BeginGL returns 0.
CGLViewport::CGLViewport(int width, int height, BOOL fontLists) : m_pRender(std::make_unique<CGLRender>())
{
    if (m_pRender->Create(width, height))
        m_pRender->GetSurfaceSize(m_nWidth, m_nHeight);
    Initialise(fontLists);
}

CGLViewport::CGLViewport(CWnd* window, BOOL fontLists)
    : m_pRender(std::make_unique<CGLRender>(window ? window->GetSafeHwnd() : nullptr))
{
    if (m_pRender->Create())
        m_pRender->GetSurfaceSize(m_nWidth, m_nHeight);
    Initialise(fontLists);
}

CGLViewport::~CGLViewport()
{
    // Lists and textures can only be deleted with their context current, so this happens here,
    // while m_pRender is still alive. With nothing to delete the context is not touched.
    if (HasContext() && (m_gradientTexture || m_pictureTexture || m_grid.m_nList) && m_pRender->MakeCurrent()) {
        m_grid.DeleteList();
        if (m_pictureTexture)
            glDeleteTextures(1, &m_pictureTexture);
        if (m_gradientTexture)
            glDeleteTextures(1, &m_gradientTexture);
        m_pRender->RestorePrevious();
    }
}

// Fills the gradient with built-in colours, then with the ones from the registry; both work
// without GL. The rest needs a context, and releases it at the end.
void CGLViewport::Initialise(BOOL fontLists)
{
    m_gradient.assign(kGradientSize * 3, 0);
    SetGradientColors(CColor(250, 234, 160, 255), CColor(207, 134, 24, 255));
    LoadGradientSettings();
    if (!HasContext() || !m_pRender->MakeCurrent())
        return;
    m_pRender->SetDefaultState();
    if (fontLists)
        BuildFontLists();
    // Gives the coordinate conversions valid matrices before the first frame.
    ReadBackMatrices();
    m_pRender->RestorePrevious();
}

void CGLViewport::BuildFontLists()
{
    BuildBitmapFontLists(0, kFontCharacterCount, kFontListBase, m_nFontCellWidth, m_nFontCellHeight);
}

BOOL CGLViewport::HasContext() const
{
    return m_pRender->HasContext();
}

int CGLViewport::BeginGL()
{
    return m_pRender->MakeCurrent();
}

void CGLViewport::EndGL()
{
    m_pRender->RestorePrevious();
}

int CGLViewport::ShareLists(CGLViewport* master)
{
    if (!master)
        return 0;
    // Set even when the sharing below fails.
    m_pMaster = master;
    return m_pRender->ShareLists(*master->m_pRender);
}

void CGLViewport::OnPaletteChanged(CDC* dc)
{
    if (!m_bImageMode)
        m_pRender->RealizePalette(dc);
}

// Grows this part to the smallest rectangle around both: 10, 10, 20, 20 with 15, 5, 30, 12 becomes
// 10, 5, 30, 20. Empty parts are handled apart, as their corners would stretch the result over
// pixels nobody needs.
void GLFramePart::Add(const GLFramePart& other)
{
    if (other.IsEmpty())
        return;
    if (IsEmpty()) {
        *this = other;
        return;
    }
    x0 = std::min(x0, other.x0);
    y0 = std::min(y0, other.y0);
    x1 = std::max(x1, other.x1);
    y1 = std::max(y1, other.y1);
}

int CGLViewport::BeginFrame()
{
    if (!BeginGL())
        return 0;
    if (m_bInFrame)
        return 0;
    m_bInFrame = 1;
    // The picture on the window stops being reusable here, and EndFrame decides whether the new
    // one is.
    m_bFrameShown = 0;
    ApplyFrameState();
    StartFrameDrawing();
    // Taken after StartFrameDrawing, which has just read back the matrices this frame uses.
    m_shownView = ViewNow(m_modelView, m_projection);
    m_bShownAsDrawn = true;
    return 1;
}

// Starts a frame that redraws only the given rectangle and keeps the other pixels of the shown
// one. It returns 0 when those pixels cannot be relied on: no frame is shown, something was drawn
// over it, a background texture changed, or the view differs. The caller then has to draw a whole
// frame.
int CGLViewport::BeginFrame(const GLFramePart& part)
{
    // A background texture changed since the last frame drew it.
    const bool texturesChanged = m_bTexturesChanged && (m_bGradient || m_bPicture || m_bMatchingDisplay);
    if (m_bInFrame || !m_bFrameShown || !m_bShownAsDrawn || texturesChanged || !BeginGL())
        return 0;
    // The camera may have moved since the last frame, so its matrices are loaded first and
    // compared as GL holds them.
    LoadCamera();
    if (!m_pRender->KeepsShownFrame() ||
        !(ViewNow(ReadMatrix(GL_MODELVIEW_MATRIX), ReadMatrix(GL_PROJECTION_MATRIX)) == m_shownView)) {
        EndGL();
        return 0;
    }
    m_bInFrame = 1;
    m_bFrameShown = 0;
    m_bPartFrame = true;
    ApplyFrameState();
    glEnable(GL_SCISSOR_TEST);
    // Set before the background is drawn, because glClear obeys the scissor too. A reversed
    // rectangle becomes an empty one, as a negative size is a GL error.
    glScissor(part.x0, part.y0, std::max(part.x1 - part.x0, 0), std::max(part.y1 - part.y0, 0));
    StartFrameDrawing();
    return 1;
}

// The background comes first because it replaces both matrices with the identity; the camera is
// loaded over that.
void CGLViewport::StartFrameDrawing()
{
    DrawBackground();
    LoadCamera();
    glPushMatrix();
    glTranslated(0.0, 0.0, 1.0);
    // GL transforms the plane by the modelview matrix in force at this call, so the camera must be
    // loaded by now. SetSection allows for the one-unit shift.
    glClipPlane(GL_CLIP_PLANE0, m_clipPlane);
    glPopMatrix();
    ReadBackMatrices();
}

// Records the state a shown picture depends on, so that two views can be compared. State that
// changes the picture and is not recorded here would let a part frame put new pixels beside
// outdated ones.
CGLViewport::ShownView CGLViewport::ViewNow(const CMatrix& modelView, const CMatrix& projection) const
{
    ShownView view;
    view.width = m_nWidth;
    view.height = m_nHeight;
    std::memcpy(view.modelView, &modelView.m[0][0], sizeof view.modelView);
    std::memcpy(view.projection, &projection.m[0][0], sizeof view.projection);
    view.mode = m_nDisplayMode;
    view.option1 = m_nOption1;
    view.option2 = m_nOption2;
    for (int channel = 0; channel < 4; ++channel) {
        view.background[channel] = m_backgroundColor.GetChannel(channel);
        view.printBackground[channel] = m_printBackgroundColor.GetChannel(channel);
    }
    view.gradient = m_bGradient;
    view.picture = m_bPicture;
    view.matchingDisplay = m_bMatchingDisplay;
    view.blend = m_bBlend;
    view.whiteBackground = m_bWhiteBackground;
    view.hideGrid = m_bHideGrid;
    view.printGrid = m_bPrintGrid;
    view.printing = m_bPrinting;
    view.lineImage = m_bLineImage;
    view.image = m_bImage;
    view.sortedTransparency = m_bSortedTransparency;
    view.printWithBackground = m_bPrintWithBackground;
    std::copy(std::begin(m_displaySwitches), std::end(m_displaySwitches), view.switches);
    view.sectionClip = m_bSectionClip;
    std::copy(std::begin(m_clipPlane), std::end(m_clipPlane), view.clipPlane);
    std::copy(std::begin(m_gridPlane), std::end(m_gridPlane), view.gridPlane);
    view.gridFlags = m_grid.m_nFlags;
    view.gridCounts[0] = m_grid.m_nCountX;
    view.gridCounts[1] = m_grid.m_nCountY;
    view.gridSpacings[0] = m_grid.m_dSpacingX;
    view.gridSpacings[1] = m_grid.m_dSpacingY;
    std::memcpy(view.gridPlacement, &m_grid.m_placement.m[0][0], sizeof view.gridPlacement);
    for (int index = 0; index < kGLSettingCount; ++index)
        view.settings[index] = GetGLSetting(index);
    return view;
}

void CGLViewport::LoadCamera()
{
    LoadProjection();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    const CCoord& eye = m_pCamera->eye;
    const CCoord& target = m_pCamera->target;
    const CCoord& up = m_pCamera->up;
    gluLookAt(eye.x, eye.y, eye.z, target.x, target.y, target.z, up.x, up.y, up.z);
}

// The first case that applies wins: print colour, matching picture, white, gradient, picture,
// plain colour.
void CGLViewport::DrawBackground()
{
    bool backgroundDrawn = false;
    if (m_bPrinting && m_bPrintWithBackground) {
        const CColor& c = m_printBackgroundColor;
        glClearColor(c.r, c.g, c.b, c.a);
    } else if (m_bMatchingDisplay && !m_picture.empty()) {
        DrawBackgroundImage();
        backgroundDrawn = true;
    } else if (m_bWhiteBackground) {
        glClearColor(1.0f, 1.0f, 1.0f, m_backgroundColor.a);
    } else if (m_bGradient) {
        DrawGradient();
        backgroundDrawn = true;
    } else if (m_bPicture && !m_picture.empty()) {
        // Without a loaded picture the plain colour is shown.
        DrawBackgroundImage();
        backgroundDrawn = true;
    } else {
        const CColor& c = m_backgroundColor;
        glClearColor(c.r, c.g, c.b, c.a);
    }
    // A textured background already covers the colour buffer, and clearing it would wipe that out.
    // Only the depth is cleared then.
    glClear(backgroundDrawn ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Finds the pixel rectangle around a box by projecting its eight corners; the bits of the corner
// number choose low or high on each axis. Returns false when a corner lies behind the eye or
// outside the near and far planes, and the rectangle is then incomplete.
bool ProjectBoxToScreen(const double toClip[16], const int viewport[4], const double low[3], const double high[3],
                        double rect[4])
{
    rect[0] = rect[1] = std::numeric_limits<double>::max();
    rect[2] = rect[3] = -std::numeric_limits<double>::max();
    for (int corner = 0; corner < 8; ++corner) {
        const double point[3] = {corner & 1 ? high[0] : low[0], corner & 2 ? high[1] : low[1],
                                 corner & 4 ? high[2] : low[2]};
        double clip[4];
        for (int row = 0; row < 4; ++row)
            clip[row] = toClip[row] * point[0] + toClip[4 + row] * point[1] + toClip[8 + row] * point[2] +
                        toClip[12 + row];
        if (!(clip[3] > 0) || std::fabs(clip[2]) > clip[3])
            return false;
        // Maps -1 to 1 onto the viewport: with an origin of 0 and a width of 800, a quotient of
        // 0.5 gives 1.5 * 0.5 * 800 = 600.
        const double x = viewport[0] + (clip[0] / clip[3] + 1) * 0.5 * viewport[2];
        const double y = viewport[1] + (clip[1] / clip[3] + 1) * 0.5 * viewport[3];
        rect[0] = std::min(rect[0], x);
        rect[1] = std::min(rect[1], y);
        rect[2] = std::max(rect[2], x);
        rect[3] = std::max(rect[3], y);
    }
    return true;
}

// Gives the pixels a model box may touch in the view last read back, for use with BeginFrame. A
// box that cannot be projected gets the whole window, which costs time but leaves nothing out.
GLFramePart CGLViewport::PartCovering(const CCoord& low, const CCoord& high, int margin) const
{
    double toClip[16];
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row) {
            // Multiplies the projection by the modelview matrix in GL's column order, so each
            // corner needs one transformation.
            double sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += m_projection.m[k][row] * m_modelView.m[column][k];
            toClip[column * 4 + row] = sum;
        }
    const double lowest[3] = {low.x, low.y, low.z}, highest[3] = {high.x, high.y, high.z};
    double rect[4];
    if (!ProjectBoxToScreen(toClip, m_glViewport, lowest, highest, rect))
        return GLFramePart{0, 0, m_nWidth, m_nHeight};
    // The upper ends are exclusive, hence the extra 1. With a margin of 2, the span 10.2 to 20.7
    // becomes 8 to 24, covering pixels 8 to 23.
    GLFramePart part{int(std::floor(rect[0])) - margin, int(std::floor(rect[1])) - margin,
                     int(std::ceil(rect[2])) + margin + 1, int(std::ceil(rect[3])) + margin + 1};
    part.x0 = std::clamp(part.x0, 0, m_nWidth);
    part.x1 = std::clamp(part.x1, 0, m_nWidth);
    part.y0 = std::clamp(part.y0, 0, m_nHeight);
    part.y1 = std::clamp(part.y1, 0, m_nHeight);
    return part;
}

// Shared by whole frames, part frames and drawing over a shown frame, so all three render alike.
void CGLViewport::ApplyFrameState()
{
    m_pRender->SetDefaultState();
    if (GetGLSetting(kGLAntialias) || m_bBlend) {
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glEnable(GL_BLEND);
    } else {
        glDisable(GL_LINE_SMOOTH);
        glDisable(GL_POINT_SMOOTH);
        if (GetGLSetting(kGLPixelBlend))
            glEnable(GL_BLEND);
        else
            glDisable(GL_BLEND);
    }
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    glEnable(GL_DITHER);
}

void CGLViewport::EndFrame()
{
    // A scissor left on would also cut the next whole frame.
    if (m_bPartFrame)
        glDisable(GL_SCISSOR_TEST);
    m_bPartFrame = false;
    if (m_bPrinting)
        glFlush();
    else
        m_pRender->SwapBuffers();
    EndGL();
    m_bInFrame = 0;
    // Printed and image frames do not count as the window's picture, so neither a part frame nor
    // an overlay may build on them.
    m_bFrameShown = !m_bPrinting && !m_bImage && !m_bLineImage;
}

// Runs the caller's drawing on top of the frame already shown, with that frame's matrices, even if
// the camera has moved since. Returns 0 when no finished frame is shown.
int CGLViewport::DrawOverShownFrame(const std::function<void()>& draw)
{
    if (m_bInFrame || !m_bFrameShown || !BeginGL())
        return 0;
    const int drawn = m_pRender->DrawOverShownFrame([&] {
        ApplyFrameState();
        glMatrixMode(GL_PROJECTION);
        glLoadMatrixd(&m_projection.m[0][0]);   // as the shown frame began: read back then
        glMatrixMode(GL_MODELVIEW);
        glLoadMatrixd(&m_modelView.m[0][0]);
        draw();
    });
    EndGL();
    // The window no longer matches a plain frame, so part frames are refused until the next whole
    // one.
    if (drawn)
        m_bShownAsDrawn = false;
    return drawn;
}

// Turns the viewport to a memory surface of the given size and keeps the window's size for
// EndMemorySurface.
int CGLViewport::BeginMemorySurface(int width, int height)
{
    if (!HasContext() || !m_pRender->BeginMemorySurface(width, height))
        return 0;
    m_bFrameShown = 0;
    m_nParkedWidth = m_nWidth;
    m_nParkedHeight = m_nHeight;
    // The render leaves the memory context current; it is released here and Resize makes it
    // current for itself.
    m_pRender->RestorePrevious();
    Resize(width, height);
    return 1;
}

void CGLViewport::EndMemorySurface()
{
    // A parked width of 0 means no memory surface is in use.
    if (m_nParkedWidth == 0)
        return;
    m_pRender->EndMemorySurface();
    Resize(m_nParkedWidth, m_nParkedHeight);
    m_nParkedWidth = m_nParkedHeight = 0;
}

// Resizes the surface first: if that fails, the old size and matrices stay in force together.
// Without a context the size is still recorded. The shown frame is given up in either case.
void CGLViewport::Resize(int width, int height)
{
    m_bFrameShown = 0;
    if (HasContext() && !m_pRender->ResizeSurface(width, height))
        return;
    m_nWidth = width;
    m_nHeight = height;
    if (!BeginGL())
        return;
    glViewport(0, 0, width, height);
    LoadProjection();
    glMatrixMode(GL_MODELVIEW);
    ReadBackMatrices();
    EndGL();
}

void CGLViewport::GetSize(int& width, int& height) const
{
    width = m_nWidth;
    height = m_nHeight;
}

void CGLViewport::LoadProjection()
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    MultiplyProjection();
}

// Multiplies onto the current matrix rather than loading it, so BeginPick can put its pick matrix
// in front.
void CGLViewport::MultiplyProjection() const
{
    const double w = m_nWidth;
    const double h = m_nHeight;
    const CCamera& camera = *m_pCamera;
    if (camera.projection == 1) {
        double angle = camera.fieldOfView;
        // gluPerspective takes the vertical angle, so a tall window gets a wider one to keep its
        // width in view: 30 degrees at 400 by 800 becomes 60.
        if (w < h)
            angle *= h / w;
        gluPerspective(angle, w / h, camera.nearClip, camera.farClip);
        return;
    }
    // The shown height fits the shorter side. For a height of 10 in an 800 by 400 window, the half
    // sizes are 10 across and 5 up.
    const double c = camera.ShownHeight() * 0.5;
    double halfWidth = c;
    double halfHeight = c;
    if (w > h)
        halfWidth = c * w / h;
    else
        halfHeight = c * h / w;
    glOrtho(-halfWidth, halfWidth, -halfHeight, halfHeight, camera.nearClip, camera.farClip);
}

// Copies the current GL matrices and viewport into members; the context must be current.
// ScreenToModel and its relatives work from these copies and so follow the last frame or resize.
void CGLViewport::ReadBackMatrices()
{
    m_modelView = ReadMatrix(GL_MODELVIEW_MATRIX);
    m_projection = ReadMatrix(GL_PROJECTION_MATRIX);
    // A view without an inverse (a camera looking along its up direction, or of no size) keeps the last
    // one that had it.
    const CMatrix modelViewInverse = m_modelView.Inverse();
    const CMatrix projectionInverse = m_projection.Inverse();
    m_bModelMapping = modelViewInverse.IsValid() && projectionInverse.IsValid();
    if (m_bModelMapping) {
        m_modelViewInverse = modelViewInverse;
        m_projectionInverse = projectionInverse;
    }
    glGetIntegerv(GL_VIEWPORT, m_glViewport);
}

// Slot 0 holds the newest view, and slots 0 to m_nSavedViews are in use. The loop runs from the
// top so that no view is overwritten before it has moved, and a full history loses its oldest.
int CGLViewport::PushView(const CCamera& camera)
{
    for (int k = kViewHistorySize - 1; k >= 0; --k)
        m_cameras[k + 1].Copy(m_cameras[k]);
    m_cameras[0].Copy(camera);
    if (m_nSavedViews < kViewHistorySize)
        ++m_nSavedViews;
    return 1;
}

// Drops the newest view and returns the one before it. After pushing A and then B, it returns A.
// Returns 0 and leaves the camera alone when no view is saved.
int CGLViewport::PopView(CCamera& camera)
{
    if (m_nSavedViews == 0)
        return 0;
    for (int k = 0; k < kViewHistorySize; ++k)
        m_cameras[k].Copy(m_cameras[k + 1]);
    camera.Copy(m_cameras[0]);
    --m_nSavedViews;
    return 1;
}

// Sets the whole history aside and shows the grid plane in plan with a parallel projection. The
// loop includes slot m_nSavedViews, the view that the last PopView would return.
void CGLViewport::StashViews()
{
    m_stash.clear();
    for (int k = 0; k <= m_nSavedViews; ++k)
        m_stash.push_back(m_cameras[k]);
    m_nSavedViews = 0;
    m_pCamera->SetFrame(m_gridPlane);
    m_pCamera->projection = 0;
    m_pCamera->planView = 1;
    m_pCamera->ResetView();
}

void CGLViewport::RestoreStashedViews()
{
    // One less than the stash holds, because slot 0 is stored besides the counted views.
    // StashViews must have run before.
    m_nSavedViews = int(m_stash.size()) - 1;
    for (int k = 0; k <= m_nSavedViews; ++k)
        m_cameras[k].Copy(m_stash[std::size_t(k)]);
    m_pCamera->ResetView();
}

int CGLViewport::SetDisplayMode(int mode)
{
    m_nDisplayMode = mode;
    m_bImageMode = IsImageDisplayMode(mode);
    // A rendered picture is painted by the window itself: the GL surface must not cover it.
    m_pRender->ShowSurface(!m_bImageMode);
    m_pCamera->planView = mode == 2 ? 1 : 0;
    return 1;
}

void CGLViewport::SetOption(int number, int value)
{
    if (number == 1)
        m_nOption1 = value;
    else if (number == 2)
        m_nOption2 = value;
}

int CGLViewport::GetOption(int number) const
{
    return number == 1 ? m_nOption1 : number == 2 ? m_nOption2 : 0;
}

// Returns the previous setting so a caller can put it back.
int CGLViewport::SetSectionClip(int on)
{
    const int previous = m_bSectionClip;
    m_bSectionClip = on;
    return previous;
}

void CGLViewport::SetClipPlane(const CCoord& normal, double d)
{
    m_clipPlane[0] = normal.x;
    m_clipPlane[1] = normal.y;
    m_clipPlane[2] = normal.z;
    m_clipPlane[3] = d;
}

void CGLViewport::SetSection(const CCoord& point, const CCoord& normal, double offset)
{
    SetSectionClip(1);
    // Kept: -normal . x + (normal . point + offset) >= 0. BeginFrame loads the plane one unit up the
    // z axis, which moves it by the normal's z part: that is taken back here.
    const double d = normal.x * point.x + normal.y * point.y + normal.z * point.z + offset;
    // For the normal 0, 0, 1 and the point 0, 0, 5 with no offset, d is 5 and the stored plane is
    // 0, 0, -1, 4. Loaded one unit up, it keeps z - 1 <= 4, that is z <= 5.
    SetClipPlane(CCoord(-normal.x, -normal.y, -normal.z), d - normal.z);
}

// A cut model shows the inside of its faces, so culling is refused while the section is on,
// whatever the setting says.
int CGLViewport::CanCullFaces() const
{
    return !m_bSectionClip && GetGLSetting(kGLCullFace) ? 1 : 0;
}

void CGLViewport::LoadGradientSettings()
{
    CRegistry registry;
    registry.ReadInt(kViewSection, "Use gradation", &m_bGradient);
    int top[3] = {250, 234, 160};
    int bottom[3] = {207, 134, 24};
    registry.ReadInt(kViewSection, "Gradation top R", &top[0]);
    registry.ReadInt(kViewSection, "Gradation top G", &top[1]);
    registry.ReadInt(kViewSection, "Gradation top B", &top[2]);
    registry.ReadInt(kViewSection, "Gradation bottom R", &bottom[0]);
    registry.ReadInt(kViewSection, "Gradation bottom G", &bottom[1]);
    registry.ReadInt(kViewSection, "Gradation bottom B", &bottom[2]);
    SetGradientColors(CColor(top[0], top[1], top[2], 255), CColor(bottom[0], bottom[1], bottom[2], 255));
}

// Fills the gradient table from top to bottom and marks the textures for upload at the next
// background drawing.
int CGLViewport::SetGradientColors(const CColor& top, const CColor& bottom)
{
    for (int channel = 0; channel < 3; ++channel) {
        const int t = ChannelByte(top.GetChannel(channel));
        const int b = ChannelByte(bottom.GetChannel(channel));
        // Rounds down: from 250 to 207 the middle entry is 250 + floor(-21.5) = 228. A rising
        // channel stops just short of the bottom value, since i never reaches kGradientSize.
        for (int i = 0; i < kGradientSize; ++i)
            m_gradient[std::size_t(i * 3 + channel)] = BYTE(t + int(std::floor(double(i * (b - t)) / kGradientSize)));
    }
    m_bTexturesChanged = 1;
    return 1;
}

namespace {

// PNG by its signature; every other picture as the image loader reads it (BMP, JPEG).
bool LoadBackgroundPicture(CImageBitmap& image, const char* path)
{
    static const char kPngSignature[8] = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n'};
    char head[8] = {};
    std::size_t got = 0;
    // A file shorter than the signature goes on to the general loader.
    if (AfxReadRegularFileHead(path, head, sizeof head, got) == 0 && got == sizeof head &&
        std::equal(head, head + sizeof head, kPngSignature))
        return image.LoadPng(path);
    return image.LoadImageFile(path, 0, 0);
}

}  // namespace

// Replaces the background picture; if loading, resizing or conversion fails, the old one stays.
// The fixed size matters because DrawBackgroundImage uploads kPictureSize by kPictureSize pixels
// from m_picture.
void CGLViewport::SetBackgroundImage(const char* path)
{
    CImageBitmap image;
    if (!LoadBackgroundPicture(image, path) || !image.Resize(kPictureSize, kPictureSize))
        return;
    int width = 0;
    int height = 0;
    int bits = 0;
    std::unique_ptr<BYTE[]> rgb(image.GetRGB(width, height, bits));
    if (!rgb)
        return;
    m_picture.assign(rgb.get(), rgb.get() + std::size_t(width) * std::size_t(height) * 3);
    if (m_pictureTexture && BeginGL()) {
        glDeleteTextures(1, &m_pictureTexture);
        EndGL();
    }
    // The zero makes the next drawing create a new texture.
    m_pictureTexture = 0;
    m_bTexturesChanged = 1;
}

// Gives black for printing on a background that is not black, and writes it into the caller's
// colour as well. Otherwise the colour comes back unchanged.
CColor CGLViewport::GetDrawColor(CColor& colour) const
{
    const CColor black(0.0f, 0.0f, 0.0f, 1.0f);
    if (m_bPrintWithBackground && m_printBackgroundColor.IsDifferent(black)) {
        colour = black;
        return black;
    }
    return colour;
}

void CGLViewport::DrawGradient()
{
    LoadIdentityMatrices();
    SetBackgroundMaterial();
    if (m_bTexturesChanged) {
        SetUpBackgroundTexture(GL_TEXTURE_1D, m_gradientTexture, 2, GL_NEAREST);
        glTexImage1D(GL_TEXTURE_1D, 0, GL_RGB, kGradientSize, 0, GL_RGB, GL_UNSIGNED_BYTE, m_gradient.data());
        m_bTexturesChanged = 0;
    } else {
        glBindTexture(GL_TEXTURE_1D, m_gradientTexture);
    }
    BackgroundTexturing texturing(GL_TEXTURE_1D);
    glBegin(GL_QUADS);
    // The coordinate holds for the vertices that follow: 0 is the top colour and 1 the bottom one.
    // With identity matrices, corners at -1 and 1 fill the viewport.
    glTexCoord1d(0.0);
    glVertex3d(-1.0, 1.0, 0.0);
    glTexCoord1d(1.0);
    glVertex3d(-1.0, -1.0, 0.0);
    glVertex3d(1.0, -1.0, 0.0);
    glTexCoord1d(0.0);
    glVertex3d(1.0, 1.0, 0.0);
    glEnd();
}

void CGLViewport::DrawBackgroundImage()
{
    LoadIdentityMatrices();
    SetBackgroundMaterial();
    if (m_bTexturesChanged || !m_pictureTexture) {
        // Alignment 1, because the rows in m_picture follow each other without padding.
        SetUpBackgroundTexture(GL_TEXTURE_2D, m_pictureTexture, 1, GL_LINEAR);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, kPictureSize, kPictureSize, 0, GL_RGB, GL_UNSIGNED_BYTE,
                     m_picture.data());
        m_bTexturesChanged = 0;
    } else {
        glBindTexture(GL_TEXTURE_2D, m_pictureTexture);
    }
    BackgroundTexturing texturing(GL_TEXTURE_2D);
    glBegin(GL_QUADS);
    glTexCoord2d(0.0, 0.0);
    glVertex3d(-1.0, -1.0, 0.0);
    glTexCoord2d(1.0, 0.0);
    glVertex3d(1.0, -1.0, 0.0);
    glTexCoord2d(1.0, 1.0);
    glVertex3d(1.0, 1.0, 0.0);
    glTexCoord2d(0.0, 1.0);
    glVertex3d(-1.0, 1.0, 0.0);
    glEnd();
}

// The number of bytes the buffer for ReadImage or ReadDepthEdges must hold.
int CGLViewport::GetImageSize() const
{
    return int(DibStride(m_nWidth) * std::size_t(m_nHeight));
}

// Reads the current context's pixels as a 24-bit DIB. GL delivers the bottom row first, as a
// bottom-up DIB stores it, so only red and blue change places.
void CGLViewport::ReadImage(BYTE* buffer)
{
    glFlush();
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, m_nWidth, m_nHeight, GL_RGB, GL_UNSIGNED_BYTE, buffer);
    const std::size_t stride = DibStride(m_nWidth);
    for (int y = 0; y < m_nHeight; ++y) {
        BYTE* row = buffer + std::size_t(y) * stride;
        for (int x = 0; x < m_nWidth; ++x)
            std::swap(row[x * 3], row[x * 3 + 2]);
    }
}

// Draws black lines on white where the depth jumps between neighbouring pixels, in the row layout
// of ReadImage. In image mode the buffer is left untouched.
void CGLViewport::ReadDepthEdges(BYTE* buffer, int lineSetting, BOOL thinLines)
{
    if (m_bImageMode)
        return;
    const int w = m_nWidth;
    const int h = m_nHeight;
    const std::size_t count = std::size_t(w) * std::size_t(h);
    glFlush();
    std::vector<float> depths(count);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, w, h, GL_DEPTH_COMPONENT, GL_FLOAT, depths.data());
    std::vector<BYTE> levels(count);
    bool present[256] = {};
    for (std::size_t i = 0; i < count; ++i) {
        levels[i] = BYTE(depths[i] * 255.0f);
        present[levels[i]] = true;
    }
    // Numbers the depth levels that occur, leaving out the gaps: levels 10, 200 and 201 get ranks
    // 0, 1 and 2. A jump therefore counts the occupied levels between two pixels, not their
    // distance.
    int rank[256] = {};
    for (int level = 0, next = 0; level < 256; ++level) {
        if (present[level])
            rank[level] = next++;
    }

    const int threshold = lineSetting == 1 ? 4 : lineSetting == 2 ? 6 : 3;
    std::vector<BYTE> mask(count, 255);
    // Marks a pair whose ranks differ by at least the threshold. Thin lines blacken the first
    // pixel only, other lines both, which makes them two pixels wide.
    auto markPair = [&](std::size_t first, std::size_t second) {
        const int a = rank[levels[first]];
        const int b = rank[levels[second]];
        if (a == b || std::abs(a - b) < threshold)
            return;
        mask[first] = 0;
        if (!thinLines)
            mask[second] = 0;
    };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x + 1 < w; ++x)
            markPair(std::size_t(y) * w + x, std::size_t(y) * w + x + 1);
    }
    for (int y = 0; y + 1 < h; ++y) {
        for (int x = 0; x < w; ++x)
            markPair(std::size_t(y) * w + x, std::size_t(y + 1) * w + x);
    }

    const std::size_t stride = DibStride(w);
    for (int y = 0; y < h; ++y) {
        BYTE* row = buffer + std::size_t(y) * stride;
        // Clears the padding at the row's end too, so the buffer holds no leftover bytes.
        std::memset(row, 0, stride);
        for (int x = 0; x < w; ++x)
            std::memset(row + x * 3, mask[std::size_t(y) * w + x], 3);
    }
}

// Maps pixels counted from the top left to -1 to 1 with y upwards. In an 800 by 600 window, 0, 0
// gives -1, 1 and 400, 300 gives 0, 0. The depth is 0, midway between the near and far limits.
CCoord CGLViewport::ScreenToNDC(int x, int y) const
{
    const double halfWidth = m_nWidth / 2.0;
    const double halfHeight = m_nHeight / 2.0;
    return CCoord((x - halfWidth) / halfWidth, (halfHeight - y) / halfHeight, 0.0);
}

// Undoes ModelToNDC in reverse order: projection first, then modelview. While m_bModelMapping is
// false, the inverses are those of an earlier view.
CCoord CGLViewport::NDCToModel(const CCoord& point) const
{
    return point.Transform(m_projectionInverse).Transform(m_modelViewInverse);
}

CCoord CGLViewport::ScreenToModel(int x, int y) const
{
    return NDCToModel(ScreenToNDC(x, y));
}

CCoord CGLViewport::ModelToNDC(const CCoord& point) const
{
    return point.Transform(m_modelView).Transform(m_projection);
}

CPoint CGLViewport::NDCToScreen(const CCoord& point) const
{
    CPoint pixel;
    pixel.x = int(std::lround(m_nWidth * 0.5 * (point.x + 1.0)));
    // Turns y over, so a point at the top, where y is 1, lands on row 0.
    pixel.y = m_nHeight - int(std::lround(m_nHeight * 0.5 * (point.y + 1.0)));
    return pixel;
}

CPoint CGLViewport::ModelToScreen(const CCoord& point) const
{
    return NDCToScreen(ModelToNDC(point));
}

int CGLViewport::MaxTextureSize() const
{
    return m_pRender ? m_pRender->MaxTextureSize() : 0;
}

// Starts GL selection for the pixels between the two corners and leaves the context current, with
// the caller's names and drawing to follow. The buffer must live until EndPick, because GL fills
// it meanwhile. The modelview matrix is used as the context holds it.
void CGLViewport::BeginPick(int x1, int y1, int x2, int y2, int bufferSize, unsigned* buffer)
{
    if (!BeginGL())
        return;
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glDisable(GL_DITHER);
    glSelectBuffer(bufferSize, buffer);
    glRenderMode(GL_SELECT);
    glInitNames();

    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    // GL counts rows from the bottom, so the centre's y is turned over: rows 100 and 110 in a
    // height of 600 give 495. The differences are the region's size, so x2 and y2 must be the
    // larger ones.
    gluPickMatrix((x1 + x2) / 2, m_nHeight - (y1 + y2) / 2, x2 - x1, y2 - y1, m_glViewport);
    MultiplyProjection();
    glMatrixMode(GL_MODELVIEW);
}

// Takes the pick matrix off the projection stack and returns the number of hits, which is negative
// when the buffer given to BeginPick was too small.
int CGLViewport::EndPick()
{
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glFlush();
    const int hits = glRenderMode(GL_RENDER);
    glEnable(GL_LIGHTING);
    EndGL();
    return hits;
}
