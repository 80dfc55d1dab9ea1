// What the soil, paving and joint words share: the kit state they change and put back, working bodies on frames of
// their own, and the loop walks and attributes they test and write.
#pragma once

#include <vector>

// Kit kinds: curve and surface kinds, loop carrier classes and loop types.
constexpr int kLoopInner = 1;      // carrier class of a hole
constexpr int kLoopNoSurface = 2;  // carrier class of a wire's cycle or a sheet's free boundary
constexpr int kPlanarLoop = 16;    // loop type of a planar face
constexpr int kCylinderLoop = 48;  // loop type of a cylindrical face

// Soil, paving and joint names, and the joint width attribute.
inline constexpr char kSoilName[] = "土";
inline constexpr char kPavingName[] = "敷石";
inline constexpr char kJointBodyName[] = "目地";
inline constexpr char kSiteName[] = "敷地";
inline constexpr char kJointWidth[] = "JOINT";

// Error numbers of these words.
constexpr int kErrNoOutline = 3471;
constexpr int kErrSeveralFaces = 3535;
constexpr int kErrLiftFailed = 2060;
constexpr int kErrBadCount = 2007;

// Sets the kit's model-change mode and puts the previous one back when it ends.
class ModeScope {
public:
    explicit ModeScope(int mode);
    ~ModeScope();
    ModeScope(const ModeScope&) = delete;
    ModeScope& operator=(const ModeScope&) = delete;

private:
    int m_previous;
};

// Makes the frame that is current when it starts current again when it ends (or at Restore), keeping the error word.
class FrameScope {
public:
    FrameScope();
    ~FrameScope() { Restore(); }
    FrameScope(const FrameScope&) = delete;
    FrameScope& operator=(const FrameScope&) = delete;

    void Restore();

private:
    int m_frame;
};

// A working body with a frame of its own (origin and two axes in model coordinates); deleted with its frame when
// it ends unless kept. The kit's error word is kept through the deletion.
class WorkBody {
public:
    WorkBody(const double origin[3], const double x[3], const double y[3]);
    // On the world frame.
    WorkBody();
    ~WorkBody();
    WorkBody(const WorkBody&) = delete;
    WorkBody& operator=(const WorkBody&) = delete;

    int Body() const { return m_body; }
    int Frame() const { return m_frame; }
    // Makes the body's frame current: the body receives what a division in mode 1 cuts off.
    void MakeCurrent() const;
    // The body stays in the model when the object ends.
    void Keep() { m_kept = true; }

private:
    int m_body = 0;
    int m_frame = 0;
    bool m_kept = false;
};

// Moves every shell of one body into another (nothing for an empty body).
void MoveShells(int from, int to);

// The live loops of the body from 1 to its loop count.
std::vector<int> LiveLoops(int body);

// A face loop: live, of a carrier class other than a hole's and a free boundary's.
bool IsFaceLoop(int body, int loop);

// Writes a 256-byte text attribute.
void SetText(int number, int entity, int kind, const char* name, const char* text);
// Whether the holder has the 256-byte text attribute with this text, compared byte for byte.
bool HasText(int number, int entity, int kind, const char* name, const char* text);

// The loop's joint width when it is a joint face (a face whose width is not within dbEps of 0), else 0.
double JointWidth(int body, int loop);
void SetJointWidth(int body, int loop, double width);

// Whether the loop is a planar face (type 16) facing n whose plane passes within the tolerance of p.
bool PlanarFaceThrough(int body, int loop, const double n[3], const double p[3], double tolerance);

// Whether the two vectors agree within dbEps in every component.
bool SameVector(const double a[3], const double b[3]);

// Clears a kit error of level 2 or more; true when there was one.
bool ClearKitError();
