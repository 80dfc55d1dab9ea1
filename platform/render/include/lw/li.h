/* The rendering kit's C interface. The system builds a scene of primitives, materials, shaders, lights, a
 * background and a foreground, points a view at it and renders it to output drivers: a window, image files
 * (BMP, TIFF, JPEG, the kit's own LWI) or a QuickTime VR object movie; it also reads image files.
 *
 * Rules for every call:
 * - Calls come from one thread (the user-interface thread); driver callbacks are made on that thread, from
 *   inside LiExecute and LiQuickTimeVRObjectMovie.
 * - Handles are opaque and of distinct types; 0 means none. A dead handle, a handle of another kind or a
 *   null handle where one is needed makes the call fail.
 * - No call throws, shows a message or aborts. A failing call returns its failure value (0 for calls that
 *   make something, a non-zero status otherwise) and changes nothing.
 * - Objects the kit makes are the kit's until their destroy call; what the caller passes (strings, arrays)
 *   is copied. Destroying an object never destroys the objects it merely refers to.
 * - Lengths are millimetres, angles degrees unless said, colours floats 0 to 1 (red, green, blue). Strings
 *   are UTF-8.
 * - The kit starts with LaInitialiseCore and LiOpenGLInitialise and stops with LiSystemTerminate, which frees
 *   everything still alive. */
#ifndef KIRAVEL_LW_LI_H
#define KIRAVEL_LW_LI_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct LtView_* LtView;
typedef struct LtPrimitive_* LtPrimitive;
typedef struct LtPrimRef_* LtPrimRef;
typedef struct LtShader_* LtShader;
typedef struct LtShaderList_* LtShaderList;
typedef struct LtMaterial_* LtMaterial;
typedef struct LtDriver_* LtDriver;
typedef struct LtFile_* LtFile;
/* The framework's system bitmap (a 24-bit device-independent bitmap). */
typedef struct HBITMAP__* HBITMAP;

/* Value type codes of LtValue. */
enum {
    LI_VALUE_INTEGER = 1,         /* shader arguments: i */
    LI_VALUE_CONTROL_INTEGER = 2, /* controls: i */
    LI_VALUE_REAL = 3,            /* r */
    LI_VALUE_CODE = 5,            /* i */
    LI_VALUE_BOOLEAN = 6,         /* i, 0 or 1 */
    LI_VALUE_COLOUR = 7,          /* v: red, green, blue */
    LI_VALUE_VECTOR = 8,          /* v: x, y, z */
    LI_VALUE_POINT = 9,           /* v: x, y, z */
    LI_VALUE_STRING = 10,         /* s, zero-terminated, copied */
    LI_VALUE_HANDLE = 11,         /* h: a file, a window or a shader */
    LI_VALUE_SHADOW_TRANSPARENCY = 39, /* i */
    LI_VALUE_SHADER = 52          /* sh */
};

/* A typed value: the type code at offset 0, the value from offset 8 on. The kit checks the code against
 * what the argument or control expects and never converts between codes. */
typedef struct LtValue {
    int32_t type;
    int32_t reserved; /* 0 */
    union {
        int32_t i;
        float r;
        float v[3];
        const char* s;
        void* h;
        LtShader sh;
    } u;
} LtValue;

typedef struct LtColour {
    float r, g, b;
} LtColour;

/* An image in memory. The record is public: callers read every field and may set the offsets. */
typedef struct LtImageRec {
    int32_t width, height;    /* pixels */
    int32_t xOffset, yOffset; /* placement when copied to the window driver; 0 after reading */
    int32_t bitsPerPixel;     /* 24 */
    int32_t rowStride;        /* bytes per row, at least 3 x width */
    uint8_t* pixels;          /* rows from the top, red, green, blue */
} LtImageRec;
typedef LtImageRec* LtImage;

/* Shader classes. */
enum {
    LI_CLASS_COLOUR = 0x50001,
    LI_CLASS_REFLECTANCE = 0x50002,
    LI_CLASS_TRANSPARENCY = 0x50003,
    LI_CLASS_DISPLACEMENT = 0x50004,
    LI_CLASS_TEXTURE_SPACE = 0x50005,
    LI_CLASS_FOREGROUND = 0x50006,
    LI_CLASS_BACKGROUND = 0x50007,
    LI_CLASS_LIGHT = 0x50008
};

/* Render styles of LiExecute. Rasterised (OpenGL): 0xA0001 flat, material colours only; 0x190001 smooth with
 * image textures; 0xC0002 as 0x190001 with procedural colours per vertex, the background and fog; 0xC0003 as
 * 0xC0002 with transparency and supersampling. Ray-traced: 0x200004 direct light, hard shadows, one sample,
 * one mirror bounce; 0x200002 soft shadows, the samples of LI_CONTROL_SAMPLES, depth 2, foreground; 0x880001
 * depth 4 with glossy reflections; 0x890001 depth 8 with twice the shadow and gloss samples. */
enum {
    LI_STYLE_FLAT = 0xA0001,
    LI_STYLE_SMOOTH = 0x190001,
    LI_STYLE_TEXTURED = 0xC0002,
    LI_STYLE_BLENDED = 0xC0003,
    LI_STYLE_DIRECT = 0x200004,
    LI_STYLE_PHOTO = 0x200002,
    LI_STYLE_GLOSSY = 0x880001,
    LI_STYLE_FINEST = 0x890001
};

/* Global controls (LiControlSet) the kit reads; the other ids of the system are checked for their type and
 * stored, unknown ids stored. */
enum {
    LI_CONTROL_SAMPLES = 0xC000E,          /* type 2: samples a pixel, 1 to 64 */
    LI_CONTROL_TREE_FOLDER = 0x2F0001,     /* type 10: folder looked in for a tree picture that moved */
    LI_CONTROL_MOVIE_STYLE = 0x50000C,     /* type 5: the style of movie frames */
    LI_CONTROL_PAN_START = 0x500001,       /* type 3, degrees */
    LI_CONTROL_PAN_END = 0x500002,         /* type 3 */
    LI_CONTROL_PAN_INITIAL = 0x500003,     /* type 3 */
    LI_CONTROL_PAN_FRAMES = 0x500004,      /* type 2 */
    LI_CONTROL_TILT_MIN = 0x500005,        /* type 3 */
    LI_CONTROL_TILT_MAX = 0x500006,        /* type 3 */
    LI_CONTROL_TILT_INITIAL = 0x500007,    /* type 3 */
    LI_CONTROL_TILT_FRAMES = 0x500008,     /* type 2 */
    LI_CONTROL_MOVIE_NAME = 0x500009,      /* type 10 */
    LI_CONTROL_MOVIE_NOTICE = 0x50000A     /* type 10 */
};

/* Driver controls (LiDriverSetControl, LiDriverGetControl). */
enum {
    LI_DRIVER_FILE = 0x1A000D,        /* type 11: the output LtFile of a file driver */
    LI_DRIVER_WINDOW = 0x1A0012,      /* type 11: the window (HWND) of the window driver */
    LI_DRIVER_PIXEL_ASPECT = 0x1A0007,/* type 3 */
    LI_DRIVER_WIDTH = 0x1A0009,       /* type 2 */
    LI_DRIVER_HEIGHT = 0x1A000A,      /* type 2 */
    LI_DRIVER_PALETTE = 0x1A0013      /* type 11, read only: always 0 */
};

/* Driver callbacks. LiCallBackGet hands each out as LtCallback, the generic function pointer; call it through
 * its own type below. */
typedef void (*LtCallback)(void);
typedef int (*LtSpanCallback)(int32_t firstColumn, int32_t lastColumn); /* columns inclusive */
typedef int (*LtPhaseCallback)(int32_t phase);                          /* 0 start, 1 end */
typedef int (*LtFlushCallback)(void);
typedef int (*LtInterruptCallback)(void); /* 0 go on, LI_ABORT stop */
typedef int (*LtLineCallback)(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
typedef int (*LtProgressCallback)(int32_t rowsDone, int32_t rowsTotal);
typedef int (*LtPointCallback)(int32_t x, int32_t y);
/* Scan line y (0 is the top row): span-length pixels of red, green, blue, alpha floats from the span's first
 * column. Alpha is the pixel's coverage by primitives; background alone is 0. */
typedef int (*LtScanLineCallback)(int32_t y, const float* rgba);
enum {
    LI_CALLBACK_SPAN = 0x1A0003,
    LI_CALLBACK_PHASE = 0x1A0004,
    LI_CALLBACK_FLUSH = 0x1A000F,
    LI_CALLBACK_INTERRUPT = 0x1A001A,
    LI_CALLBACK_LINE = 0x1A001C,
    LI_CALLBACK_PROGRESS = 0x1A000E,
    LI_CALLBACK_POINT = 0x1A0011,
    LI_CALLBACK_SCAN_LINE = 0x1A0032,
    LI_ABORT = 64
};

/* Primitive flag: a picture primitive (a tree) that receives no shadows; it still casts them. */
enum { LI_PRIMITIVE_PICTURE = 0x40000000 };

/* --- System ------------------------------------------------------------------------------------------- */

/* Starts the kit (the ray tracer's device). 0 = success. */
int LaInitialiseCore(void);
/* Prepares the rasterised styles; works without a graphics card. 0 = success. */
int LiOpenGLInitialise(void);
/* Stops the kit and frees every object still alive; every handle is dead afterwards. */
void LiSystemTerminate(void);
/* The name and version of the ray tracer the kit stands on, e.g. "Embree 3.13.5". */
const char* LiRayTracerVersion(void);
/* Sets a global control; a type code other than the control expects is refused. */
int LiControlSet(int32_t id, const LtValue* value);
/* Renders the current scene with the current view to the current and the enabled drivers. A window driver
 * gets, through its callbacks: phase 0, one span, then every row of the output (or sub-image) from the top,
 * each after an interrupt poll and followed by progress, then flush and phase 1. It returns when the picture
 * is complete or the poll answered LI_ABORT; after an abort no row follows. The sub-image is cleared
 * afterwards. Non-zero, delivering nothing, without a core, a driver, a view, for an unknown style, a size
 * outside 1 to 32768, an eye on the target, or a scene whose groups expand to more than 4194304 references
 * (each counted once in every chain of groups it sits in). */
int LiExecute(int32_t style);
/* Renders as LiExecute does, into a new image instead of the drivers: the view's size, 24-bit rows from the top
 * holding the bytes a file driver writes, with their alpha; outside the sub-image black. Null where LiExecute
 * would fail for want of anything but a driver, and for a render the poll stopped (with no window the poll
 * never stops one). */
LtImage LiExecuteToImage(int32_t style);

/* --- Views -------------------------------------------------------------------------------------------- */

/* A view of resolution 0 x 0 looking from (0, -2700, 0) at the origin, z up, 30 degrees, without clipping
 * or sub-image. Not made current. */
LtView LiViewCreate(void);
/* Frees it; when it was current no view is. */
void LiViewDestroy(LtView view);
int LiViewSet(LtView view);
/* Output size in pixels; the pixel aspect is kept for the caller (square pixels are drawn). */
int LiViewSetResolution(LtView view, int32_t width, int32_t height, float pixelAspect);
/* Looks from eye at target; up need not be at right angles. Projection 2 perspective: the last argument is
 * the full angle of view across the shorter image side. Projection 1 parallel: it is the width seen across
 * the shorter side (divided by the zoom). */
int LiViewSetPinhole(LtView view, const float target[3], const float eye[3], const float up[3], int32_t projection,
                     float angleOrWidth);
/* Near and far distances from the eye along the view direction; 0 and 0: no clipping. */
int LiViewSetClipping(LtView view, float nearDistance, float farDistance);
/* Parallel views: the width seen is divided by the zoom. */
int LiViewZoom(LtView view, float zoom);
/* The next execution renders only this rectangle (pixels, y down, both corners inclusive; clipped to the
 * output). Null: the current view. */
int LiViewSetSubImage(LtView viewOrNull, int32_t left, int32_t top, int32_t right, int32_t bottom);

/* --- Primitives and references ------------------------------------------------------------------------ */

LtPrimitive LiPrimitiveCreateSphere(const float centre[3], float radius);
/* The side of a truncated cone, open at both ends. */
LtPrimitive LiPrimitiveCreateCone(const float base[3], const float top[3], float baseRadius, float topRadius);
/* The side of a cylinder, open at both ends. */
LtPrimitive LiPrimitiveCreateCylinder(const float base[3], const float top[3], float radius);
/* A flat ring in the plane through point at right angles to axis (any length); inner radius 0: a disk. */
LtPrimitive LiPrimitiveCreateDisk(const float point[3], const float axis[3], float innerRadius, float outerRadius);
/* A convex planar polygon of one contour; vertex format 14: three floats a vertex, positions only. Its front
 * is the side from which the vertices run anticlockwise. */
LtPrimitive LiPrimitiveCreatePolygon(int32_t vertexCount, int32_t contourCount, uint32_t flags, int32_t vertexFormat,
                                     const float* vertices);
/* One primitive of the list's primitives; it keeps its own reference to the list. A material or texture
 * space set on it applies to the parts that have none. */
LtPrimitive LiPrimitiveCreateGroup(LtPrimRef list);
/* An upright picture of a registered tree type standing on location, height millimetres high, turned by
 * rotation radians about +z: two crossed quads, transparent where the picture is. 0 for an unknown type. */
LtPrimitive LiPrimitiveCreateSimpleTree(const char* typeName, double height, double rotation,
                                        const float location[3]);
/* A polygonal primitive: kind 1 one triangle (exactly 3 vertices), kind 2 a strip (3 or more). One is open
 * at a time. 0 = success. */
int LiPrimitiveBeginPolygonal(int32_t kind);
/* A vertex and its normal. A triangle with a coordinate that is not a number is left out. */
int LiPolygonalAddNewVertex(const float position[3], const float normal[3]);
/* Closes the open polygonal primitive; 0 when none is open or the vertices do not make its kind. */
LtPrimitive LiPrimitiveEndPolygonal(void);
/* One primitive showing every primitive of the list; it takes the list over. */
LtPrimitive LiPrimitiveCreateInstance(LtPrimRef list);
/* Frees the primitive; lists that still refer to it keep it for themselves. An instance or group also frees
 * its parts that nothing else refers to. */
void LiPrimitiveDestroy(LtPrimitive primitive);
/* Attach a material and a texture-space shader (neither owned); sidedness 1: both faces are seen and lit,
 * otherwise only the front. */
int LiPrimitiveSetMaterial(LtPrimitive primitive, LtMaterial material);
int LiPrimitiveSetTextureSpace(LtPrimitive primitive, LtShader textureSpace);
int LiPrimitiveSetSidedness(LtPrimitive primitive, int32_t sides);
/* The flag word (LI_PRIMITIVE_PICTURE; other bits are kept). 0 for a dead primitive. */
uint32_t LiPrimitiveGetFlags(LtPrimitive primitive);
int LiPrimitiveSetFlags(LtPrimitive primitive, uint32_t flags);
/* A list referring to each of the primitives in order. */
LtPrimRef LiPrimitiveListCreate(int32_t count, const LtPrimitive* primitives);
LtPrimRef LiPrimitiveReferenceCreate(LtPrimitive primitive);
/* Appends the reference or list to the list (creating the list when null) and returns the list, which takes
 * over what was appended. 0, changing nothing, when a group or instance appended shows the list itself. */
LtPrimRef LiPrimitiveReferenceAppend(LtPrimRef listOrNull, LtPrimRef referenceOrList);
/* Frees the reference or list, not its primitives (flags 0). */
void LiPrimitiveReferenceDestroy(LtPrimRef reference, int32_t flags);
/* The scene's primitives: the list itself, so references appended to it later are rendered too. Null
 * clears it. */
int LiPrimitiveListSet(LtPrimRef listOrNull);

/* --- Shaders and materials ---------------------------------------------------------------------------- */

/* A shader of the class and name with every argument at its default; 0 for an unknown class or name. */
LtShader LiShaderCreate(int32_t classCode, const char* name);
/* Sets a named argument; the name and type code must be the shader's. Ranges are not checked: evaluation
 * clamps. */
int LiShaderSetArg(LtShader shader, const char* argumentName, const LtValue* value);
/* Fills out with the class code, the argument count, 0, 0. */
int LiShaderEnquire(LtShader shader, int32_t out[4]);
void LiShaderDestroy(LtShader shader);
LtShaderList LiShaderListCreate(int32_t count, const LtShader* shaders);
/* Appends the entries of more to the list (creating it when null) and returns the list, which takes more
 * over. */
LtShaderList LiShaderReferenceAppend(LtShaderList listOrNull, LtShaderList more);
void LiShaderReferenceDestroy(LtShaderList list, int32_t flags);

/* A material: matte white, opaque, no bump until shaders are set. */
LtMaterial LiMaterialCreate(void);
/* Puts the shader into the slot of its class (displacement, reflectance, transparency, colour); null leaves
 * the reflectance at matte 1, 1. */
int LiMaterialSetShader(LtMaterial material, LtShader shaderOrNull);
/* The colour used while the colour slot is empty. */
int LiMaterialSetColour(LtMaterial material, const float rgb[3]);
/* The mean colour of the colour shader: of its picture for "wrapped image" (0.75 grey when unreadable), its
 * colour for "plain", else the base colour. */
LtColour LiMaterialGetAverageColour(LtMaterial material);
void LiMaterialDestroy(LtMaterial material);

/* --- Scene -------------------------------------------------------------------------------------------- */

/* The scene's lights (light shaders); null: none. The kit keeps the list itself. */
int LiLightListSet(LtShaderList listOrNull);
/* Lets the light cast shadows by its shadow arguments. */
int LiLightCreateShadow(LtShader light);
/* Background ("ray cube" or "two planes") and foreground shaders; null: none (black, alpha 0). */
int LiBackgroundSet(LtShader outerOrNull);
int LiForegroundSet(LtShader foregroundOrNull);

/* --- Output drivers ----------------------------------------------------------------------------------- */

/* "lidrvwin" (window), "lidrvbmp", "lidrvtif", "lidrvjpg", "lidrvlwi" (image files); 0 for another name. */
LtDriver LiDriverFindFromName(const char* name);
/* The current driver: the target of the next execution; the enabled set stays. */
int LiDriverSet(LtDriver driver);
LtDriver LiDriverGet(void);
/* Adds the driver to those that receive the next execution; with no current driver it becomes current. */
int LiDriverEnable(LtDriver driver);
/* Setting LI_DRIVER_FILE or LI_DRIVER_WINDOW starts a new output set-up: every other driver leaves the
 * enabled set. */
int LiDriverSetControl(LtDriver driver, int32_t id, const LtValue* value);
/* Null: the current driver. */
int LiDriverGetControl(LtDriver driverOrNull, int32_t id, LtValue* out);
/* The current driver's own callback for the id. */
LtCallback LiCallBackGet(int32_t id);
/* Installs a callback in place of the driver's own; it stays installed. */
int LiDriverSetCallBack(LtDriver driver, int32_t id, LtCallback callback);
int LiDriverResizeNotify(int32_t width, int32_t height);
/* Redraws after a palette change: there are no palettes here, so nothing is redrawn. */
int LiDriverRefresh(LtDriver driverOrNull);
/* An image-file driver: nothing to do, images are decoded when read. The window driver (or null while it is
 * current): paints the image into its window at the image's offsets. */
int LiDriverCopyImage(LtDriver driverOrNull, LtImage image);

/* --- Files and images --------------------------------------------------------------------------------- */

/* Mode 1 read, 2 create or truncate for writing, 34 write without truncating. 0 on failure. */
LtFile LiFileOpen(const char* path, int32_t mode);
/* A file driver writes its picture at close (nothing when it received none since the open). 0 = success. */
int LiFileClose(LtFile file);
/* A BMP (1 to 32 bits), TIFF, JPEG, PNG or LWI file as 24-bit rows; 0 when missing or unreadable. */
LtImage LiImageRead(const char* path);
LtImage LiImageReadFromFile(LtFile file);
void LiImageDestroy(LtImage image);
/* A new system bitmap of the image for the caller to own; 0 on failure. */
HBITMAP LiImageToMSBitmap(LtImage image);

/* --- Simple trees ------------------------------------------------------------------------------------- */

/* Registers or re-registers a tree type (name up to 255 bytes) with its picture: BMP, LWI, TIFF or JPEG.
 * Transparent where the picture's alpha is 0, or, without alpha, where a pixel equals the top-left one. */
int LiSimpleTreeAdd(const char* typeName, const char* picturePath);
/* The registered names in order, valid until the next LiSimpleTreeAdd. */
const char* const* LiSimpleTreeGetTypes(int32_t* count);

/* --- QuickTime VR ------------------------------------------------------------------------------------- */

/* Renders the current scene as an object movie into the open file: the view's camera orbits its target,
 * pan about +z through the pan range in LI_CONTROL_PAN_FRAMES columns, tilt as elevation through the tilt
 * range in LI_CONTROL_TILT_FRAMES rows (highest first), each frame a JPEG sample of a QuickTime movie with the
 * object description. With the window driver enabled its callbacks run per frame and an abort ends the movie
 * with the frames made so far. 0 = success. */
int LiQuickTimeVRObjectMovie(LtFile out);

/* --- OpenGL ------------------------------------------------------------------------------------------- */

/* Draws the current scene with the current view into the OpenGL context current on this thread, in its
 * viewport; the context's state is as before afterwards. */
int LiOpenGLRender(void);
/* The rasterised style keeps no GL objects between calls, so there is nothing to drop. */
int LiOpenGLPrimitiveListInvalidate(LtPrimRef list, uint32_t mask);
int LiOpenGLShaderInvalidate(LtShader shader, uint32_t mask);

#ifdef __cplusplus
}
#endif

#endif
