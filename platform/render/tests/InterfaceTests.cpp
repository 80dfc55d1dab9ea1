// The interface's checks: the shader catalogue with every argument's type code, handles that are dead,
// of another kind or null, controls and their types, shapes that cannot be made, and what destroying an
// instance frees.
#include "KitFixture.h"

#include <cmath>
#include <limits>

using namespace kittest;

namespace {

// Adds nothing to the kit fixture; it gives these tests a suite name of their own.
class InterfaceTest : public KitTest {};

// One shader as the catalogue test expects it. Class and name together identify it, since a name
// such as "plain" occurs in several classes. An empty argument list is a real expectation: the
// shader must report zero arguments.
struct CatalogueEntry {
    int32_t classCode;
    const char* name;
    std::vector<std::pair<const char*, int32_t>> arguments;
};

// Short names for the type codes, so that the table below stays readable. H and SH are different
// codes: a "two planes" background takes its front and back shader as H but its primary shader as
// SH.
constexpr int32_t R = LI_VALUE_REAL, I = LI_VALUE_INTEGER, C = LI_VALUE_COLOUR, V = LI_VALUE_VECTOR,
                  P = LI_VALUE_POINT, S = LI_VALUE_STRING, H = LI_VALUE_HANDLE, SH = LI_VALUE_SHADER,
                  B = LI_VALUE_BOOLEAN, K = LI_VALUE_CODE, T = LI_VALUE_SHADOW_TRANSPARENCY;

const std::vector<std::pair<const char*, int32_t>> kShadows {
    {"shadows", B}, {"shadow resolution", I}, {"shadow quality", I}, {"shadow softness", R}, {"shadow transparency", T}};

// The list is taken by value, so the shared shadow arguments are appended to a copy. A distant
// light has 4 arguments of its own and 5 for shadows, 9 in all; a spot light has 8 + 5 = 13.
std::vector<std::pair<const char*, int32_t>> WithShadows(std::vector<std::pair<const char*, int32_t>> arguments)
{
    arguments.insert(arguments.end(), kShadows.begin(), kShadows.end());
    return arguments;
}

// Every shader the system makes, with its arguments in the order it sets them.
const std::vector<CatalogueEntry>& Catalogue()
{
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid. A shader added to the system needs an entry here before the test covers it, and the
    // number of arguments must match exactly.
    static const std::vector<CatalogueEntry> entries {
        {LI_CLASS_COLOUR, "plain", {{"colour", C}}},
        {LI_CLASS_COLOUR, "wrapped image", {{"file name", S}}},
        {LI_CLASS_COLOUR, "simple wood",
         {{"scale", R}, {"light wood colour", C}, {"dark wood colour", C}, {"point on axis", P}, {"axis direction", V},
          {"noise", R}}},
        {LI_CLASS_COLOUR, "cubes", {{"scale", R}}},
        {LI_CLASS_COLOUR, "wrapped grid", {{"scale", R}}},
        {LI_CLASS_COLOUR, "decal",
         {{"decal texture space", SH}, {"decal transparency", SH}, {"decal colour", SH}, {"base colour", SH}}},
        {LI_CLASS_REFLECTANCE, "matte", {{"ambient factor", R}, {"diffuse factor", R}}},
        {LI_CLASS_REFLECTANCE, "plastic",
         {{"ambient factor", R}, {"diffuse factor", R}, {"specular factor", R}, {"roughness", R}, {"specular colour", C}}},
        {LI_CLASS_REFLECTANCE, "conductor",
         {{"ambient factor", R}, {"diffuse factor", R}, {"specular factor", R}, {"mirror factor", R}, {"roughness", R},
          {"refraction red", R}, {"refraction green", R}, {"refraction blue", R}, {"absorption red", R},
          {"absorption green", R}, {"absorption blue", R}}},
        {LI_CLASS_REFLECTANCE, "dielectric",
         {{"ambient factor", R}, {"diffuse factor", R}, {"specular factor", R}, {"mirror factor", R},
          {"transmission factor", R}, {"roughness", R}, {"refraction", R}}},
        {LI_CLASS_TRANSPARENCY, "none", {}},
        {LI_CLASS_TRANSPARENCY, "plain", {{"colour", C}}},
        {LI_CLASS_TRANSPARENCY, "eroded", {{"scale", R}, {"coverage", R}, {"fuzz", R}}},
        {LI_CLASS_TRANSPARENCY, "wrapped mask", {{"file name", S}}},
        {LI_CLASS_TRANSPARENCY, "wrapped square",
         {{"s fuzz", R}, {"t fuzz", R}, {"s min", R}, {"s max", R}, {"t min", R}, {"t max", R}, {"inside coverage", R},
          {"outside coverage", R}}},
        {LI_CLASS_TRANSPARENCY, "wrapped image", {{"file name", S}}},
        {LI_CLASS_DISPLACEMENT, "none", {}},
        {LI_CLASS_DISPLACEMENT, "casting",
         {{"scale", R}, {"casting amplitude", R}, {"dented amplitude", R}, {"dented scale", R}, {"dented threshold", R},
          {"detail", I}}},
        {LI_CLASS_DISPLACEMENT, "rough", {{"scale", R}, {"amplitude", R}, {"detail", I}, {"sharpness", I}}},
        {LI_CLASS_DISPLACEMENT, "wrapped bump map", {{"file name", S}, {"amplitude", R}}},
        {LI_CLASS_TEXTURE_SPACE, "auto axis", {{"scale", R}}},
        {LI_CLASS_TEXTURE_SPACE, "arbitrary plane",
         {{"scale", R}, {"aspect ratio", R}, {"origin", P}, {"normal vector", V}, {"up", V}}},
        {LI_CLASS_TEXTURE_SPACE, "cylindrical",
         {{"scale around axis", R}, {"scale along axis", R}, {"centre point", P}, {"axis direction", V}, {"origin", P}}},
        {LI_CLASS_TEXTURE_SPACE, "spherical",
         {{"latitude scale", R}, {"longitude scale", R}, {"centre point", P}, {"origin", P}, {"axis direction", V}}},
        {LI_CLASS_FOREGROUND, "none", {}},
        {LI_CLASS_FOREGROUND, "depth cue", {{"near", R}, {"far", R}, {"background colour", C}}},
        {LI_CLASS_FOREGROUND, "fog", {{"distance", R}, {"fog colour", C}}},
        {LI_CLASS_FOREGROUND, "snow",
         {{"near scale", R}, {"far scale", R}, {"flake size", R}, {"flake density", R}, {"noise amplitude", R},
          {"noise scale", R}, {"flake colour", C}}},
        {LI_CLASS_FOREGROUND, "fog light", {{"fog density", R}}},
        {LI_CLASS_FOREGROUND, "ground fog",
         {{"fog distance", R}, {"fog height", R}, {"fog colour", C}, {"ground point", P}, {"ground normal", V}}},
        {LI_CLASS_BACKGROUND, "ray cube",
         {{"primary shader", SH}, {"refracted shader", SH}, {"reflected shader", SH}, {"secondary shader", SH}}},
        {LI_CLASS_BACKGROUND, "two planes",
         {{"front shader", H}, {"front extrapolation", S}, {"back shader", H}, {"back extrapolation", S},
          {"primary shader", SH}, {"refracted shader", SH}, {"reflected shader", SH}, {"secondary shader", SH}}},
        {LI_CLASS_BACKGROUND, "plain", {{"colour", C}}},
        {LI_CLASS_BACKGROUND, "graduated", {{"top colour", C}, {"bottom colour", C}}},
        {LI_CLASS_BACKGROUND, "none", {}},
        {LI_CLASS_BACKGROUND, "scaled image", {{"file name", S}, {"keep aspect", B}, {"rotation", R}}},
        {LI_CLASS_BACKGROUND, "image", {{"file name", S}}},
        {LI_CLASS_BACKGROUND, "clouds", {{"background colour", C}, {"clouds colour", C}, {"scale", R}, {"detail", I}}},
        {LI_CLASS_LIGHT, "ambient", {{"intensity", R}, {"colour", C}}},
        {LI_CLASS_LIGHT, "eye", {{"intensity", R}, {"colour", C}}},
        {LI_CLASS_LIGHT, "distant", WithShadows({{"intensity", R}, {"colour", C}, {"location", P}, {"to", P}})},
        {LI_CLASS_LIGHT, "spot",
         WithShadows({{"intensity", R}, {"colour", C}, {"location", P}, {"to", P}, {"fall off", K}, {"cone angle", R},
                      {"cone delta angle", R}, {"beam distribution", R}})},
        {LI_CLASS_LIGHT, "point", WithShadows({{"intensity", R}, {"colour", C}, {"location", P}, {"fall off", K}})},
    };
    return entries;
}

// A value with the given type code and otherwise zero content, for tests that care about the code
// alone. Strings get a text to point to; handles and shaders stay null, and the catalogue test
// expects them to be accepted like that.
LtValue OfType(int32_t type)
{
    LtValue value {};
    value.type = type;
    if (type == LI_VALUE_STRING)
        value.u.s = "smear";
    return value;
}

}  // namespace

// Creates each catalogue shader and offers every argument one value of its own type and one of
// another. It then tries wrong names and classes, and last checks that a refusal changes nothing.
TEST_F(InterfaceTest, CatalogueTakesEachArgumentWithItsTypeCodeOnly)
{
    for (const CatalogueEntry& entry : Catalogue()) {
        SCOPED_TRACE(entry.name);
        const LtShader shader = LiShaderCreate(entry.classCode, entry.name);
        ASSERT_NE(shader, nullptr);
        // The enquiry fills an array of the caller's. The first number is the class and the second
        // the count of arguments, so an argument that the table lacks is noticed too.
        int32_t enquired[4] = {};
        ASSERT_EQ(LiShaderEnquire(shader, enquired), 0);
        EXPECT_EQ(enquired[0], entry.classCode);
        EXPECT_EQ(enquired[1], int32_t(entry.arguments.size()));
        for (const auto& [argument, type] : entry.arguments) {
            SCOPED_TRACE(argument);
            const LtValue right = OfType(type);
            // Codes never convert: integers of shader arguments and controls, reals and integers, points and vectors.
            const int32_t wrongType = type == LI_VALUE_INTEGER ? LI_VALUE_CONTROL_INTEGER
                                      : type == LI_VALUE_POINT ? LI_VALUE_VECTOR
                                      : type == LI_VALUE_REAL  ? LI_VALUE_INTEGER
                                                               : LI_VALUE_REAL;
            const LtValue wrong = OfType(wrongType);
            EXPECT_EQ(LiShaderSetArg(shader, argument, &right), 0);
            EXPECT_NE(LiShaderSetArg(shader, argument, &wrong), 0);
        }
        // A well-formed value, so that the refusals below are due to the argument's name.
        const LtValue real = Real(1);
        EXPECT_NE(LiShaderSetArg(shader, "no such argument", &real), 0);
        EXPECT_NE(LiShaderSetArg(shader, nullptr, &real), 0);
        // The name is right but the class is not, so a lookup by name alone would wrongly find a
        // shader.
        EXPECT_EQ(LiShaderCreate(entry.classCode + 0x100, entry.name), nullptr) << "another class";
    }
    EXPECT_EQ(LiShaderCreate(LI_CLASS_COLOUR, "marble"), nullptr);
    EXPECT_EQ(LiShaderCreate(LI_CLASS_COLOUR, nullptr), nullptr);

    // A refused value leaves the argument as it was.
    const LtShader plain = PlainColour(1, 0, 0);
    const LtValue wrong = Real(0.5f);
    EXPECT_NE(LiShaderSetArg(plain, "colour", &wrong), 0);
    const LtMaterial material = MakeMaterial(plain, nullptr);
    const LtColour colour = LiMaterialGetAverageColour(material);
    EXPECT_EQ((std::array<float, 3> {colour.r, colour.g, colour.b}), (std::array<float, 3> {1, 0, 0}));
}

// Passes handles that are destroyed, of the wrong kind, or null to calls across the interface. The
// casts get past the compiler's type checks, so the kit must tell the kinds apart at run time. At
// the end the whole kit is shut down and the old handles are tried again.
TEST_F(InterfaceTest, DeadForeignAndNullHandlesAreRefused)
{
    const LtView view = LiViewCreate();
    const LtMaterial material = LiMaterialCreate();
    const LtShader shader = PlainColour(1, 1, 1);
    const LtPrimitive sphere = LiPrimitiveCreateSphere(std::array<float, 3> {0, 0, 0}.data(), 1);
    const LtPrimRef list = LiPrimitiveReferenceCreate(sphere);
    const LtDriver driver = LiDriverFindFromName("lidrvbmp");
    // These two are created and destroyed again, so their values were valid handles once and are
    // not just arbitrary numbers.
    const LtView deadView = LiViewCreate();
    LiViewDestroy(deadView);
    const LtShader deadShader = PlainColour(0, 0, 0);
    LiShaderDestroy(deadShader);
    const LtValue handleValue = Handle(nullptr);
    // The calls run while the array is being filled, in the order of the rows, and the loop
    // afterwards looks only at the stored results. Some rows use the right kind of handle but the
    // wrong class, such as a colour shader given as a texture space or a background.
    const struct {
        const char* what;
        int result;
    } cases[] = {
        {"view: dead", LiViewSet(deadView)},
        {"view: a material", LiViewSet(reinterpret_cast<LtView>(material))},
        {"view: null", LiViewSet(nullptr)},
        {"resolution of a shader", LiViewSetResolution(reinterpret_cast<LtView>(shader), 1, 1, 1)},
        {"material of a shader", LiPrimitiveSetMaterial(sphere, reinterpret_cast<LtMaterial>(shader))},
        {"material: null", LiPrimitiveSetMaterial(sphere, nullptr)},
        {"texture space of a colour shader", LiPrimitiveSetTextureSpace(sphere, shader)},
        {"texture space: dead", LiPrimitiveSetTextureSpace(sphere, deadShader)},
        {"sidedness of a list", LiPrimitiveSetSidedness(reinterpret_cast<LtPrimitive>(list), 1)},
        {"material slot: dead shader", LiMaterialSetShader(material, deadShader)},
        {"material slot: a light", LiMaterialSetShader(material, AmbientLight(1))},
        {"argument of a material", LiShaderSetArg(reinterpret_cast<LtShader>(material), "colour", &handleValue)},
        {"scene of a primitive", LiPrimitiveListSet(reinterpret_cast<LtPrimRef>(sphere))},
        {"lights of a list of primitives", LiLightListSet(reinterpret_cast<LtShaderList>(list))},
        {"background of a colour shader", LiBackgroundSet(shader)},
        {"foreground: dead", LiForegroundSet(deadShader)},
        {"shadow of a colour shader", LiLightCreateShadow(shader)},
        {"shadow of an ambient light", LiLightCreateShadow(AmbientLight(1))},
        {"driver of a file", LiDriverSet(reinterpret_cast<LtDriver>(list))},
        {"file close of a driver", LiFileClose(reinterpret_cast<LtFile>(driver))},
        {"copy of no image", LiDriverCopyImage(driver, nullptr)},
    };
    for (const auto& c : cases) {
        EXPECT_NE(c.result, 0) << c.what;
    }
    // Calls that make something report a refusal with null and not with a code. A single bad
    // member is enough for a list to be refused.
    EXPECT_EQ(LiPrimitiveReferenceCreate(reinterpret_cast<LtPrimitive>(view)), nullptr);
    EXPECT_EQ(LiPrimitiveCreateGroup(nullptr), nullptr);
    EXPECT_EQ(LiShaderListCreate(1, &deadShader), nullptr);
    EXPECT_EQ(LiPrimitiveListCreate(1, reinterpret_cast<const LtPrimitive*>(&material)), nullptr);
    // The address is real and the contents are all zero, so the kit must check whether it made the
    // record and not merely whether the pointer can be read.
    LtImageRec stranger {};
    EXPECT_EQ(LiImageToMSBitmap(&stranger), nullptr) << "a record the kit did not make";

    // Every handle dies with the kit, also where a new run hands out the same numbers.
    LiSystemTerminate();
    const LtView again = LiViewCreate();
    EXPECT_NE(again, view);
    EXPECT_NE(LiViewSet(view), 0);
    EXPECT_NE(LiPrimitiveSetSidedness(sphere, 1), 0);
    // Driver handles expire as well, although drivers are looked up by name and not created.
    // Looking the driver up again gives a handle that works.
    EXPECT_NE(LiDriverSet(driver), 0);
    EXPECT_EQ(LiDriverSet(LiDriverFindFromName("lidrvbmp")), 0);
}

// Covers the settings of the whole kit, then those of single drivers, then the callbacks. The
// order matters in the second half, because some calls refer to whichever driver is current at
// that moment.
TEST_F(InterfaceTest, ControlsTakeTheirOwnTypeCodes)
{
    const LtValue samples = ControlInt(4), real = Real(4), code = Code(2), boolean = Bool(1), text = Text("/tmp");
    // An integer for a control has its own type code, apart from the one for shader arguments. An
    // unknown control number is accepted as long as it comes with a value, while a null value is
    // refused.
    const struct {
        int32_t id;
        const LtValue* value;
        bool accepted;
    } cases[] = {
        {LI_CONTROL_SAMPLES, &samples, true},       {LI_CONTROL_SAMPLES, &real, false},
        {0x740001, &code, true},                    {0x740001, &samples, false},
        {0x740003, &boolean, true},                 {LI_CONTROL_TREE_FOLDER, &text, true},
        {LI_CONTROL_TREE_FOLDER, &real, false},     {LI_CONTROL_PAN_END, &real, true},
        {LI_CONTROL_PAN_FRAMES, &real, false},      {0x123456, &real, true},
        {0x123456, nullptr, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LiControlSet(c.id, c.value) == 0, c.accepted) << std::hex << c.id;
    }

    const LtDriver window = LiDriverFindFromName("lidrvwin"), bmp = LiDriverFindFromName("lidrvbmp");
    // The file handle is made up from the number 1 and belongs to no open file, so the driver must
    // look it up before taking it.
    const LtValue width = ControlInt(640), windowHandle = Handle(nullptr), deadFile = Handle(reinterpret_cast<void*>(1));
    EXPECT_EQ(LiDriverSetControl(bmp, LI_DRIVER_WIDTH, &width), 0);
    EXPECT_NE(LiDriverSetControl(bmp, LI_DRIVER_WIDTH, &real), 0);
    EXPECT_NE(LiDriverSetControl(bmp, LI_DRIVER_WINDOW, &windowHandle), 0) << "a file driver has no window";
    EXPECT_NE(LiDriverSetControl(window, LI_DRIVER_FILE, &windowHandle), 0) << "the window driver has no file";
    EXPECT_NE(LiDriverSetControl(bmp, LI_DRIVER_FILE, &deadFile), 0);
    EXPECT_NE(LiDriverSetControl(bmp, LI_DRIVER_PALETTE, &windowHandle), 0);
    LtValue out {};
    // The width was set to 640 and then offered as a real, which was refused. Reading 640 back
    // shows that the earlier value survived.
    ASSERT_EQ(LiDriverGetControl(bmp, LI_DRIVER_WIDTH, &out), 0);
    EXPECT_EQ(out.u.i, 640);
    ASSERT_EQ(LiDriverSet(bmp), 0);
    // The handle starts as something other than null, so the null expected below must have been
    // written by the call. With a null driver the call asks the current one, which is why the file
    // driver is set first.
    out.u.h = &out;
    ASSERT_EQ(LiDriverGetControl(nullptr, LI_DRIVER_PALETTE, &out), 0);
    EXPECT_EQ(out.type, LI_VALUE_HANDLE);
    EXPECT_EQ(out.u.h, nullptr) << "no palette";
    // A control that was never given a value is reported as an error, not as a default.
    EXPECT_NE(LiDriverGetControl(bmp, LI_DRIVER_HEIGHT, &out), 0) << "never set";
    EXPECT_EQ(LiDriverFindFromName("lidrvpng"), nullptr);
    EXPECT_EQ(LiCallBackGet(LI_CALLBACK_SCAN_LINE), nullptr) << "a file driver has no callbacks";
    // Callbacks are looked up for the current driver. The check above ran with the file driver set
    // and found none; from here on the window driver answers.
    ASSERT_EQ(LiDriverSet(window), 0);
    // The test installs no callbacks itself, so these must come with the window driver.
    for (int32_t id : {LI_CALLBACK_SPAN, LI_CALLBACK_PHASE, LI_CALLBACK_FLUSH, LI_CALLBACK_INTERRUPT, LI_CALLBACK_LINE,
                       LI_CALLBACK_PROGRESS, LI_CALLBACK_POINT, LI_CALLBACK_SCAN_LINE}) {
        EXPECT_NE(LiCallBackGet(id), nullptr) << std::hex << id;
    }
    EXPECT_EQ(LiCallBackGet(0x1A0099), nullptr);
}

// Shapes with impossible measurements must come back as null and leave nothing behind in the count
// of live primitives.
TEST_F(InterfaceTest, ShapesThatCannotBeMadeAreRefused)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Four corners of a unit square, three numbers each. They are sound in themselves, so the
    // polygon cases fail because of the counts or the format passed with them.
    const float o[3] = {0, 0, 0}, up[3] = {0, 0, 1}, bad[3] = {nan, 0, 0}, square[12] = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0};
    const struct {
        const char* what;
        // The shapes are made while the array is filled, so all the attempts are over before the
        // first expectation runs.
        LtPrimitive made;
    } cases[] = {
        {"sphere of radius 0", LiPrimitiveCreateSphere(o, 0)},
        {"sphere at no number", LiPrimitiveCreateSphere(bad, 1)},
        {"cone with its ends together", LiPrimitiveCreateCone(o, o, 1, 1)},
        {"cone of no radius", LiPrimitiveCreateCone(o, up, 0, 0)},
        {"cylinder of radius no number", LiPrimitiveCreateCylinder(o, up, nan)},
        {"disk with no axis", LiPrimitiveCreateDisk(o, o, 0, 1)},
        {"ring inside out", LiPrimitiveCreateDisk(o, up, 2, 1)},
        {"polygon of two vertices", LiPrimitiveCreatePolygon(2, 1, 0x401, 14, square)},
        {"polygon of two contours", LiPrimitiveCreatePolygon(4, 2, 0x401, 14, square)},
        {"polygon of another vertex format", LiPrimitiveCreatePolygon(4, 1, 0x401, 15, square)},
        {"tree of no registered type", LiPrimitiveCreateSimpleTree("oak", 1000, 0, o)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.made, nullptr) << c.what;
    }
    // This must come before the disk below, which does succeed and would raise the count to 1.
    EXPECT_EQ(LiRecorderLivePrimitiveCount(), 0);
    // The second argument of a disk is a direction and not an end point, so it may equal the
    // centre. The same pair of equal points is refused for a cone, whose two ends would then
    // coincide.
    EXPECT_NE(LiPrimitiveCreateDisk(up, up, 0, 1), nullptr) << "an axis of any length";
}

// Follows two spheres through an instance. One is referred to by the instance's list alone, the
// other by a second list as well, and destroying the instance must tell them apart.
TEST_F(InterfaceTest, DestroyingAnInstanceFreesThePartsOnlyItRefersTo)
{
    const float o[3] = {0, 0, 0};
    const LtPrimitive own = LiPrimitiveCreateSphere(o, 1), shared = LiPrimitiveCreateSphere(o, 2);
    const LtPrimRef elsewhere = LiPrimitiveReferenceCreate(shared);
    // Appending to null starts a new list. The returned handle has to be kept, as the next call
    // extends it.
    LtPrimRef parts = LiPrimitiveReferenceAppend(nullptr, LiPrimitiveReferenceCreate(own));
    parts = LiPrimitiveReferenceAppend(parts, LiPrimitiveReferenceCreate(shared));
    const LtPrimitive instance = LiPrimitiveCreateInstance(parts);
    // Two spheres and the instance itself make 3; references are not counted. Destroying the
    // instance removes it and the sphere that nothing else refers to, which leaves 1.
    ASSERT_EQ(LiRecorderLivePrimitiveCount(), 3);
    LiPrimitiveDestroy(instance);
    EXPECT_EQ(LiRecorderLivePrimitiveCount(), 1);
    EXPECT_NE(LiPrimitiveSetSidedness(own, 1), 0) << "only the instance referred to it";
    EXPECT_EQ(LiPrimitiveSetSidedness(shared, 1), 0) << "another list still refers to it";
    // The other list still holds exactly the shared sphere, so freeing the instance's list did not
    // disturb it.
    EXPECT_EQ(LiRecorderListed(elsewhere), std::vector<LtPrimitive> {shared});

    // A group keeps what its list holds while the list's handle lives.
    const LtPrimRef members = LiPrimitiveListCreate(1, &shared);
    // The group is destroyed as soon as it is made, while the list handle it was built from is
    // still held by the test.
    LiPrimitiveDestroy(LiPrimitiveCreateGroup(members));
    EXPECT_EQ(LiPrimitiveSetSidedness(shared, 1), 0);
}
