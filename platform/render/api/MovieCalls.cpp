// QuickTime VR object movies.
#include "api/Call.h"
#include "FileReplace.h"
#include "ImageCodecs.h"
#include "output/DriverOutput.h"
#include "output/Execution.h"
#include "output/QuickTimeMovie.h"

#include <cmath>

using namespace lw;

namespace {

constexpr int kMovieJpegQuality = 95;
// Limit for each axis separately, so a movie can have up to 360 columns times 360 rows.
constexpr int kMaxFrames = 360;

// Infinite or NaN settings count as unset; otherwise they would spread through the angle steps
// into every camera.
float RealControl(const Kit& kit, int32_t id, float fallback)
{
    const StoredValue* v = kit.Control(id);
    return v && std::isfinite(v->Real()) ? v->Real() : fallback;
}

// Reads the integer member without checking the stored type; the caller clamps or looks up the
// result.
int IntegerControl(const Kit& kit, int32_t id, int fallback)
{
    const StoredValue* v = kit.Control(id);
    return v ? v->i : fallback;
}

std::string TextControl(const Kit& kit, int32_t id)
{
    const StoredValue* v = kit.Control(id);
    return v ? v->s : std::string();
}

// One frame's rows, passed on to the window driver when it receives the movie.
class FrameSink : public RowSink {
public:
    // The picture starts black, so rows that never arrive stay black. The window may be null and
    // is not owned.
    FrameSink(int width, int height, DriverOutput* window)
        : m_width(width), m_rgb(size_t(width) * height * 3, 0), m_window(window)
    {
    }
    void Begin(int first, int last) override
    {
        // Rows arrive starting at this column, so Row needs it to find a pixel's place in the
        // full-width picture.
        m_first = first;
        if (m_window)
            m_window->Begin(first, last);
    }
    // Without a window nothing here asks the render to stop.
    bool Poll() override { return !m_window || m_window->Poll(); }
    void Row(int y, const float* rgba) override
    {
        // With a first column of 10, picture column 10 takes the floats at index 0 to 2. Adding
        // 0.5 rounds to nearest: 0.5 becomes 128 and 1 becomes 255. Alpha is skipped.
        for (int x = m_first; x < m_width; ++x)
            for (int k = 0; k < 3; ++k)
                m_rgb[(size_t(y) * m_width + x) * 3 + k] = uint8_t(Clamp01(rgba[size_t(x - m_first) * 4 + k]) * 255 + 0.5f);
        // The window gets the original floats, alpha included, not the rounded bytes.
        if (m_window)
            m_window->Row(y, rgba);
    }
    void Progress(int done, int total) override
    {
        if (m_window)
            m_window->Progress(done, total);
    }
    void End(bool stopped) override
    {
        if (m_window)
            m_window->End(stopped);
    }
    const std::vector<uint8_t>& Rgb() const { return m_rgb; }

private:
    int m_width, m_first = 0;
    std::vector<uint8_t> m_rgb;
    DriverOutput* m_window;
};

// The camera orbiting the view's target: pan about +z from the -y side, tilt as elevation.
Camera OrbitCamera(const Camera& base, const Vec3& target, float distance, float pan, float tilt)
{
    const float p = Radians(pan), t = Radians(tilt);
    Camera camera = base;
    // Unit vector from the target to the eye. Pan 0 and tilt 0 give (0, -1, 0), pan 90 gives (1,
    // 0, 0), and tilt 90 looks straight down from +z.
    const Vec3 out(std::sin(p) * std::cos(t), -std::cos(p) * std::cos(t), std::sin(t));
    camera.eye = target + out * distance;
    camera.forward = -out;
    // Up is built from the same angles rather than from a fixed z axis, so it stays perpendicular
    // to the view even at tilt 90, where pan 0 gives +y.
    camera.up = Vec3(-std::sin(p) * std::sin(t), std::cos(p) * std::sin(t), std::cos(t));
    camera.right = Cross(camera.forward, camera.up);
    return camera;
}

}  // namespace

extern "C" {

// Renders a grid of views around the target, tilt by row and pan by column, keeps each as a JPEG
// and writes the movie to the path of the open file. The file must not be opened for reading, and
// the handle stays open afterwards.
int LiQuickTimeVRObjectMovie(LtFile out)
{
    Call call("LiQuickTimeVRObjectMovie", out);
    Kit& kit = TheKit();
    const FileObject* file = kit.files.Find(out);
    const ViewObject* view = kit.views.Find(kit.currentView);
    const Style* style = FindStyle(IntegerControl(kit, LI_CONTROL_MOVIE_STYLE, LI_STYLE_PHOTO));
    Camera base;
    if (call.Fails() || !kit.coreStarted || !file || file->mode == 1 || !view || !style || !Camera::FromView(*view, base))
        return call.Return(1);
    ObjectMovie movie;
    movie.width = base.width;
    movie.height = base.height;
    // The lower limit of 1 keeps the division by columns below valid.
    movie.columns = std::clamp(IntegerControl(kit, LI_CONTROL_PAN_FRAMES, 36), 1, kMaxFrames);
    movie.rows = std::clamp(IntegerControl(kit, LI_CONTROL_TILT_FRAMES, 18), 1, kMaxFrames);
    movie.panStart = RealControl(kit, LI_CONTROL_PAN_START, 0);
    movie.panEnd = RealControl(kit, LI_CONTROL_PAN_END, 360);
    const float tiltMin = RealControl(kit, LI_CONTROL_TILT_MIN, 0), tiltMax = RealControl(kit, LI_CONTROL_TILT_MAX, 90);
    movie.tiltFirst = tiltMax;
    // Rows run from the highest tilt down to the lowest; a single row has only the highest.
    movie.tiltLast = movie.rows > 1 ? tiltMin : tiltMax;
    movie.panInitial = RealControl(kit, LI_CONTROL_PAN_INITIAL, 0);
    movie.tiltInitial = RealControl(kit, LI_CONTROL_TILT_INITIAL, 0);
    movie.name = TextControl(kit, LI_CONTROL_MOVIE_NAME);
    movie.notice = TextControl(kit, LI_CONTROL_MOVIE_NOTICE);

    // Pan leaves out its end angle and tilt includes both. By default 36 columns step 10 degrees,
    // from 0 to 350, so a full turn does not repeat its first frame; 18 rows take 17 steps of
    // about -5.3 degrees, from 90 to 0.
    const float panStep = (movie.panEnd - movie.panStart) / float(movie.columns);
    const float tiltStep = movie.rows > 1 ? (movie.tiltLast - movie.tiltFirst) / float(movie.rows - 1) : 0;
    // Every frame keeps the view's own distance; only the direction of its eye is replaced by pan
    // and tilt.
    const float distance = Length(view->eye - view->target);
    const PixelRect whole {0, 0, base.width - 1, base.height - 1};
    // The window driver sees every frame when it receives; the movie's own file is written here.
    DriverOutput window(kit, base.width, base.height, false);
    bool stopped = false;
    float bestPoster = kInfinity;
    for (int row = 0; row < movie.rows && !stopped; ++row) {
        for (int column = 0; column < movie.columns && !stopped; ++column) {
            const float pan = movie.panStart + panStep * float(column), tilt = movie.tiltFirst + tiltStep * float(row);
            FrameSink frame(base.width, base.height, window.HasReceivers() ? &window : nullptr);
            const FrameResult result = RenderFrame(kit, *style, OrbitCamera(base, view->target, distance, pan, tilt),
                                                   whole, frame);
            // A failed frame ends the call before anything is written to the file, whatever frames
            // were finished.
            if (result == FrameResult::Failed)
                return call.Return(1);
            // The interrupted frame is not added, so the list holds finished frames only.
            if (result == FrameResult::Stopped) {
                stopped = true;
                break;
            }
            std::vector<uint8_t> jpeg;
            if (!EncodeJpegImage(frame.Rgb().data(), base.width, base.height, kMovieJpegQuality, jpeg))
                return call.Return(1);
            movie.frames.push_back(std::move(jpeg));
            // The poster is the frame nearest the initial view.
            const float miss = std::fabs(pan - movie.panInitial) + std::fabs(tilt - movie.tiltInitial);
            // The strict comparison lets the earlier frame win a tie. With the default settings
            // the poster is the first column of the last row, frame 17 * 36 = 612.
            if (miss < bestPoster) {
                bestPoster = miss;
                movie.posterFrame = int(movie.frames.size()) - 1;
            }
        }
    }
    if (stopped) {
        // A stopped movie keeps its whole rows, or the first row's frames when none is whole.
        const int whole = int(movie.frames.size()) / movie.columns;
        if (whole > 0) {
            movie.rows = whole;
            movie.frames.resize(size_t(whole * movie.columns));
            // The last tilt has to follow the rows kept, or the remaining frames would be spread
            // over the full range.
            movie.tiltLast = movie.tiltFirst + tiltStep * float(whole - 1);
        } else {
            movie.columns = int(movie.frames.size());
            movie.rows = 1;
            movie.tiltLast = movie.tiltFirst;
        }
        // The poster may have been among the dropped frames, so its index is held within the list;
        // the inner maximum keeps it at 0 when the list is empty.
        movie.posterFrame = std::min(movie.posterFrame, std::max(int(movie.frames.size()) - 1, 0));
    }
    // Reached with no frames when the render stopped during the first one; no file is written
    // then.
    if (movie.frames.empty())
        return call.Return(1);
    const std::vector<uint8_t> bytes = WriteObjectMovie(movie);
    return call.Return(AfxWriteFileReplacing(file->path.c_str(), bytes.data(), bytes.size()) ? 0 : 1);
}

}  // extern "C"
