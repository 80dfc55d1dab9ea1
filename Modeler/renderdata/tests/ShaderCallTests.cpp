// The renderer calls each render property makes for its shader: class, name and arguments in order.
#include "RenderDataFixture.h"

#include "renderdata/RenderEnvironmentList.h"
#include "renderdata/RenderLightProperty.h"
#include "renderdata/RenderMaterialPropertyList.h"

#include <functional>

namespace {

// Adds nothing to the shared fixture; it only groups these cases under a test name of their own.
class ShaderCallTest : public RenderDataTest {};

// One row of a table-driven test. The whole recorded log is compared with the expected calls, so
// an extra, missing or reordered call fails the row, and an empty list means the property must not
// touch the renderer at all.
struct ShaderCase {
    const char* name;
    // A factory rather than a finished object, so each round gets a property that no earlier round
    // has touched, and properties of different classes fit one table through the base pointer.
    std::function<std::unique_ptr<CRenderProperty>()> make;
    std::vector<std::string> calls;
};

// Wraps a setter for one concrete class into a factory of base pointers. Kind has to be named at
// the call, as in Make<Colour>, because it cannot be deduced from a lambda passed as a
// std::function.
template <class Kind>
std::function<std::unique_ptr<CRenderProperty>()> Make(std::function<void(Kind&)> set)
{
    // The setter is captured by copy because the factory runs later, in the loop, when the lambda
    // passed as the argument no longer exists.
    return [set] {
        auto property = std::make_unique<Kind>();
        set(*property);
        return std::unique_ptr<CRenderProperty>(std::move(property));
    };
}

TEST_F(ShaderCallTest, AspectsMakeTheShaderOfTheirType)
{
    using Colour = CRenderMaterialPropertyColor;
    using Reflectance = CRenderMaterialPropertyReflectance;
    using Transparency = CRenderMaterialPropertyTransparency;
    using Bump = CRenderMaterialPropertyBump;
    using Space = CRenderMaterialPropertyTextureSpace;
    // Rows with an empty setter pin the defaults of a newly constructed aspect; the others change
    // as little as they need to reach another shader. Numbers are compared as printed text, so the
    // tiny x of the axis direction, a rounding residue of a vector along +Z, is part of the
    // expectation and can shift if the angle arithmetic changes.
    const ShaderCase cases[] = {
        {"new colour", Make<Colour>([](Colour&) {}),
         {"LiShaderCreate(0x50001,\"plain\") -> S1", "LiShaderSetArg(S1,\"colour\",colour [1 1 1]) -> 0"}},
        {"simple wood along +Z", Make<Colour>([](Colour& c) { c.type = Colour::kSimpleWood; }),
         {"LiShaderCreate(0x50001,\"simple wood\") -> S1", "LiShaderSetArg(S1,\"scale\",real 1) -> 0",
          "LiShaderSetArg(S1,\"light wood colour\",colour [1 0.965 0.8]) -> 0",
          "LiShaderSetArg(S1,\"dark wood colour\",colour [0.98 0.85 0.53]) -> 0",
          "LiShaderSetArg(S1,\"point on axis\",point [0 0 0]) -> 0",
          "LiShaderSetArg(S1,\"axis direction\",vector [-4.62459e-15 0 1]) -> 0",
          "LiShaderSetArg(S1,\"noise\",real 0.5) -> 0"}},
        {"cubes", Make<Colour>([](Colour& c) { c.type = Colour::kCubes; }),
         {"LiShaderCreate(0x50001,\"cubes\") -> S1", "LiShaderSetArg(S1,\"scale\",real 10) -> 0"}},
        {"matte", Make<Reflectance>([](Reflectance&) {}),
         {"LiShaderCreate(0x50002,\"matte\") -> S1", "LiShaderSetArg(S1,\"ambient factor\",real 1) -> 0",
          "LiShaderSetArg(S1,\"diffuse factor\",real 1) -> 0"}},
        {"stone", Make<Reflectance>([](Reflectance& r) { r.type = Reflectance::kStone; }),
         {"LiShaderCreate(0x50002,\"conductor\") -> S1", "LiShaderSetArg(S1,\"ambient factor\",real 1) -> 0",
          "LiShaderSetArg(S1,\"diffuse factor\",real 1) -> 0", "LiShaderSetArg(S1,\"specular factor\",real 1) -> 0",
          "LiShaderSetArg(S1,\"mirror factor\",real 0.6) -> 0", "LiShaderSetArg(S1,\"roughness\",real 0.1) -> 0",
          "LiShaderSetArg(S1,\"refraction red\",real 0.13764) -> 0",
          "LiShaderSetArg(S1,\"refraction green\",real 0.128079) -> 0",
          "LiShaderSetArg(S1,\"refraction blue\",real 0.156556) -> 0",
          "LiShaderSetArg(S1,\"absorption red\",real 3.75633) -> 0",
          "LiShaderSetArg(S1,\"absorption green\",real 4.37743) -> 0",
          "LiShaderSetArg(S1,\"absorption blue\",real 2.3436) -> 0"}},
        {"dielectric roughness",
         Make<Reflectance>([](Reflectance& r) {
             // The two roughness values differ on purpose. The expected "roughness" is 0.3, which
             // proves that a dielectric reads its own field and not the conductor's 0.7.
             r.type = Reflectance::kDielectric;
             r.dielectricRoughness = 0.3f;
             r.conductorRoughness = 0.7f;
         }),
         {"LiShaderCreate(0x50002,\"dielectric\") -> S1", "LiShaderSetArg(S1,\"ambient factor\",real 1) -> 0",
          "LiShaderSetArg(S1,\"diffuse factor\",real 1) -> 0", "LiShaderSetArg(S1,\"specular factor\",real 1) -> 0",
          "LiShaderSetArg(S1,\"mirror factor\",real 0.6) -> 0", "LiShaderSetArg(S1,\"transmission factor\",real 0.9) -> 0",
          "LiShaderSetArg(S1,\"roughness\",real 0.3) -> 0", "LiShaderSetArg(S1,\"refraction\",real 1.59144) -> 0"}},
        {"mirror makes none", Make<Reflectance>([](Reflectance& r) { r.type = Reflectance::kMirror; }), {}},
        {"new transparency", Make<Transparency>([](Transparency&) {}), {"LiShaderCreate(0x50003,\"none\") -> S1"}},
        {"wrapped square", Make<Transparency>([](Transparency& t) { t.type = Transparency::kWrappedSquare; }),
         {"LiShaderCreate(0x50003,\"wrapped square\") -> S1", "LiShaderSetArg(S1,\"s fuzz\",real 0) -> 0",
          "LiShaderSetArg(S1,\"t fuzz\",real 0) -> 0", "LiShaderSetArg(S1,\"s min\",real 0) -> 0",
          "LiShaderSetArg(S1,\"s max\",real 1) -> 0", "LiShaderSetArg(S1,\"t min\",real 0) -> 0",
          "LiShaderSetArg(S1,\"t max\",real 1) -> 0", "LiShaderSetArg(S1,\"inside coverage\",real 1) -> 0",
          "LiShaderSetArg(S1,\"outside coverage\",real 0) -> 0"}},
        {"rough bump", Make<Bump>([](Bump& b) { b.type = Bump::kRough; b.detail = 3; }),
         {"LiShaderCreate(0x50004,\"rough\") -> S1", "LiShaderSetArg(S1,\"scale\",real 30) -> 0",
          "LiShaderSetArg(S1,\"amplitude\",real 0.1) -> 0", "LiShaderSetArg(S1,\"detail\",int 3) -> 0",
          "LiShaderSetArg(S1,\"sharpness\",int 1) -> 0"}},
        {"auto axis", Make<Space>([](Space&) {}),
         {"LiShaderCreate(0x50005,\"auto axis\") -> S1", "LiShaderSetArg(S1,\"scale\",real 300) -> 0",
          "LiShaderEnquire(S1) -> 0"}},
        {"sphere crosses its scales",
         Make<Space>([](Space& s) {
             // The scales are unequal so that the crossing shows: the latitude field of 0.25 must
             // arrive as "longitude scale" and the longitude field of 0.5 as "latitude scale".
             // With equal values a change of this pairing would go unnoticed.
             s.m_nType = Space::kSpherical;
             s.m_fLatitudeScale = 0.25f;
             s.m_fLongitudeScale = 0.5f;
         }),
         {"LiShaderCreate(0x50005,\"spherical\") -> S1", "LiShaderSetArg(S1,\"latitude scale\",real 0.5) -> 0",
          "LiShaderSetArg(S1,\"longitude scale\",real 0.25) -> 0", "LiShaderSetArg(S1,\"centre point\",point [0 0 0]) -> 0",
          "LiShaderSetArg(S1,\"origin\",point [1 0 0]) -> 0",
          "LiShaderSetArg(S1,\"axis direction\",vector [-4.62459e-15 0 1]) -> 0", "LiShaderEnquire(S1) -> 0"}},
        {"parent makes none", Make<Space>([](Space& s) { s.m_nType = Space::kParent; }), {}},
    };
    for (const ShaderCase& c : cases) {
        std::unique_ptr<CRenderProperty> property = c.make();
        // Resetting after the property is built keeps anything logged during construction out of
        // the comparison. It must also restart the handle numbers, since each row that makes a
        // shader expects S1.
        LiRecorderReset();
        property->CreateShader();
        // The second call has to find the existing shader and log nothing. The log is compared
        // only after both calls, so a shader made twice would show up as a second run of lines.
        // For the rows that make none, both calls must stay silent.
        property->CreateShader();
        EXPECT_EQ(ShaderCalls(), c.calls) << c.name << ": made once";
    }
}

TEST_F(ShaderCallTest, LightsMakeTheirShaderAndShadow)
{
    // Builds a factory for a light of one type. The type is assigned before Reset so that Reset
    // runs with it in place, and the row's own changes come after Reset so that it cannot
    // overwrite them, for example the spot's location of 0, 0, 1000.
    const auto light = [](int type, std::function<void(CRenderLightProperty&)> set) {
        return [type, set] {
            auto made = std::make_unique<CRenderLightProperty>();
            made->type = type;
            made->Reset();
            set(*made);
            return std::unique_ptr<CRenderProperty>(std::move(made));
        };
    };
    // The run of calls that ends a light with shadows on: first the shadow arguments, then
    // LiLightCreateShadow on the same shader. The "shadow transparency" code depends on the
    // resolution: it is 4 here, with 256, while the distant light with resolution 0 expects 1 and
    // still creates its shadow.
    const std::vector<std::string> shadow = {
        "LiShaderSetArg(S1,\"shadows\",bool 1) -> 0", "LiShaderSetArg(S1,\"shadow resolution\",int 256) -> 0",
        "LiShaderSetArg(S1,\"shadow quality\",int 4) -> 0", "LiShaderSetArg(S1,\"shadow softness\",real 1) -> 0",
        "LiShaderSetArg(S1,\"shadow transparency\",shadow 4) -> 0", "LiLightCreateShadow(S1) -> 0"};
    std::vector<std::string> spot = {"LiShaderCreate(0x50008,\"spot\") -> S1", "LiShaderSetArg(S1,\"intensity\",real 1) -> 0",
                                     "LiShaderSetArg(S1,\"colour\",colour [1 1 1]) -> 0",
                                     "LiShaderSetArg(S1,\"location\",point [0 0 1000]) -> 0",
                                     "LiShaderSetArg(S1,\"to\",point [0 0 0]) -> 0", "LiShaderSetArg(S1,\"fall off\",code 1) -> 0",
                                     "LiShaderSetArg(S1,\"cone angle\",real 60) -> 0",
                                     "LiShaderSetArg(S1,\"cone delta angle\",real 5) -> 0",
                                     "LiShaderSetArg(S1,\"beam distribution\",real 2) -> 0"};
    // The shadow calls are appended because they must follow every argument of the spot itself,
    // including its cone and beam.
    spot.insert(spot.end(), shadow.begin(), shadow.end());
    // The rows differ in which groups of arguments a type gets. An ambient light has neither a
    // location nor shadows, a distant one has a target but no fall off, and a point light has a
    // fall off but no target. Switching shadows off drops the whole shadow group, including the
    // "shadows" argument itself, so the point light ends at its fall off.
    const ShaderCase cases[] = {
        {"ambient", light(LIGHT_AMBIENT, [](CRenderLightProperty&) {}),
         {"LiShaderCreate(0x50008,\"ambient\") -> S1", "LiShaderSetArg(S1,\"intensity\",real 0.1) -> 0",
          "LiShaderSetArg(S1,\"colour\",colour [1 1 1]) -> 0"}},
        {"spot", light(LIGHT_SPOT, [](CRenderLightProperty& l) { l.location = CCoord(0, 0, 1000); }), spot},
        {"distant without shadow resolution",
         light(LIGHT_DISTANT, [](CRenderLightProperty& l) { l.shadowResolution = 0; }),
         {"LiShaderCreate(0x50008,\"distant\") -> S1", "LiShaderSetArg(S1,\"intensity\",real 1) -> 0",
          "LiShaderSetArg(S1,\"colour\",colour [1 1 1]) -> 0", "LiShaderSetArg(S1,\"location\",point [0 0 0]) -> 0",
          "LiShaderSetArg(S1,\"to\",point [0 0 0]) -> 0", "LiShaderSetArg(S1,\"shadows\",bool 1) -> 0",
          "LiShaderSetArg(S1,\"shadow resolution\",int 0) -> 0", "LiShaderSetArg(S1,\"shadow quality\",int 4) -> 0",
          "LiShaderSetArg(S1,\"shadow softness\",real 1) -> 0", "LiShaderSetArg(S1,\"shadow transparency\",shadow 1) -> 0",
          "LiLightCreateShadow(S1) -> 0"}},
        {"point without shadows", light(LIGHT_POINT, [](CRenderLightProperty& l) { l.shadows = 0; }),
         {"LiShaderCreate(0x50008,\"point\") -> S1", "LiShaderSetArg(S1,\"intensity\",real 1) -> 0",
          "LiShaderSetArg(S1,\"colour\",colour [1 1 1]) -> 0", "LiShaderSetArg(S1,\"location\",point [0 0 0]) -> 0",
          "LiShaderSetArg(S1,\"fall off\",code 1) -> 0"}},
        {"undefined makes none", light(LIGHT_UNDEFINED, [](CRenderLightProperty&) {}), {}},
    };
    for (const ShaderCase& c : cases) {
        std::unique_ptr<CRenderProperty> property = c.make();
        // As for the aspects, the log starts empty for the finished light, and the two calls below
        // must together leave one set of lines.
        LiRecorderReset();
        property->CreateShader();
        property->CreateShader();
        EXPECT_EQ(ShaderCalls(), c.calls) << c.name;
    }
}

// The arguments set on the shader that an outer shader's argument names, in order.
std::vector<std::string> ArgumentsOfArgument(const std::vector<std::string>& calls, const std::string& argument)
{
    // The quotes and the word "shader" keep the match to a whole argument name that carries a
    // shader. From LiShaderSetArg(S1,"primary shader",shader S2) -> 0 the text between the marker
    // and the closing bracket is S2.
    const std::string marker = "\"" + argument + "\",shader ";
    std::string shader;
    // The search runs to the end of the log, so if the argument is set more than once the last
    // value wins, as it would on the shader.
    for (const std::string& call : calls) {
        const std::size_t at = call.find(marker);
        if (at != std::string::npos)
            shader = call.substr(at + marker.size(), call.find(')', at) - at - marker.size());
    }
    // With S2 found, the lines that begin with LiShaderSetArg(S2, are kept from after their first
    // comma, giving "colour",colour [1 0.5 0]) -> 0. The comma in the prefix stops S2 from
    // matching S20. If the argument was never set or holds 0, nothing matches and the list is
    // empty, which is what the image row without a path expects of its primary shader.
    std::vector<std::string> arguments;
    for (const std::string& call : calls)
        if (call.rfind("LiShaderSetArg(" + shader + ",", 0) == 0)
            arguments.push_back(call.substr(call.find(',') + 1));
    return arguments;
}

// Each background becomes an outer "ray cube" shader whose arguments name inner shaders. What is
// seen directly and what is reflected are checked apart, because the reflection is a top to bottom
// gradient even when the background is one flat colour.
TEST_F(ShaderCallTest, BackgroundsReflectAGradientOfTheirColours)
{
    using Background = CRenderEnvironment_Background;
    const struct {
        const char* name;
        int type;
        // Goes into the fixedReflection setting. With 1 the reflected gradient is grey 0.75 to
        // black whatever the background; with 0 a plain colour gives itself at the top and 0.33 of
        // itself at the bottom, so 1, 0.5, 0 becomes 0.33, 0.165, 0.
        int fixed;
        // A COLORREF keeps red in its lowest byte, so 0x0000FF is expected as colour [1 0 0] and
        // not as blue.
        COLORREF options;
        std::vector<std::string> seen;        // arguments of the primary shader
        std::vector<std::string> reflected;   // arguments of the reflected shader
    } cases[] = {
        {"plain", Background::kPlain, 0, 0, {"\"colour\",colour [1 0.5 0]) -> 0"},
         {"\"top colour\",colour [1 0.5 0]) -> 0", "\"bottom colour\",colour [0.33 0.165 0]) -> 0"}},
        {"none takes the options' colour", Background::kNone, 0, 0x0000FF, {"\"colour\",colour [1 0 0]) -> 0"},
         {"\"top colour\",colour [0.75 0.75 0.75]) -> 0", "\"bottom colour\",colour [0 0 0]) -> 0"}},
        {"graduated turns over", Background::kGraduated, 0, 0,
         {"\"top colour\",colour [0 0 0]) -> 0", "\"bottom colour\",colour [1 1 1]) -> 0"},
         {"\"top colour\",colour [1 1 1]) -> 0", "\"bottom colour\",colour [0 0 0]) -> 0"}},
        {"an image without a path", Background::kImage, 0, 0, {},
         {"\"top colour\",colour [0.75 0.75 0.75]) -> 0", "\"bottom colour\",colour [0 0 0]) -> 0"}},
        {"the fixed gradient", Background::kClouds, 1, 0,
         {"\"background colour\",colour [0 0 1]) -> 0", "\"clouds colour\",colour [1 1 1]) -> 0",
          "\"scale\",real 1) -> 0", "\"detail\",int 1) -> 0"},
         {"\"top colour\",colour [0.75 0.75 0.75]) -> 0", "\"bottom colour\",colour [0 0 0]) -> 0"}},
    };
    for (const auto& c : cases) {
        // Both settings are globals, so each row writes both of them and no value carries over
        // from the row before.
        g_renderDataSettings.fixedReflection = c.fixed;
        g_renderDataSettings.backgroundColour = c.options;
        Background background;
        background.type = c.type;
        // Set for every type, though only the plain row expects to see it. In the other rows it
        // would give away a background that reads the wrong colour.
        background.plainColour = CColor(1.0f, 0.5f, 0.0f, 1.0f);
        LiRecorderReset();
        background.CreateShader();
        const std::vector<std::string> made = ShaderCalls();
        EXPECT_EQ(made.front(), "LiShaderCreate(0x50007,\"ray cube\") -> S1") << c.name;
        // The four arguments come in pairs: primary and refracted rays see the background itself,
        // reflected and secondary rays see the gradient.
        EXPECT_EQ(ArgumentsOfArgument(made, "primary shader"), c.seen) << c.name;
        EXPECT_EQ(ArgumentsOfArgument(made, "refracted shader"), c.seen) << c.name;
        EXPECT_EQ(ArgumentsOfArgument(made, "reflected shader"), c.reflected) << c.name;
        EXPECT_EQ(ArgumentsOfArgument(made, "secondary shader"), c.reflected) << c.name;
    }
}

TEST_F(ShaderCallTest, TwoPlanesTakeTheirPlanesButStopWhereTheyLeadBack)
{
    CRenderEnvironmentList list;
    list.Reset();
    CRenderEnvironment_Background plane, planes;
    plane.type = CRenderEnvironment_Background::kPlain;
    planes.type = CRenderEnvironment_Background::kTwoPlanes;
    planes.frontExtrapolation = 2;
    CRenderPropertyMapBase* backgrounds = list.GetBackgroundMap();
    ASSERT_EQ(backgrounds->Add(plane, 1), 0);
    // The ids are written before this background is added, so they rely on the map handing out 0
    // and then 1. The two assertions on Add hold that numbering; without it the back plane would
    // no longer point at the background itself.
    planes.frontId = 0;
    planes.backId = 1;   // itself
    ASSERT_EQ(backgrounds->Add(planes, 1), 1);
    backgrounds->SetOwner(&list);
    LiRecorderReset();
    // Goes through the map's entry 1 and not the local object, because the ids only mean something
    // among the backgrounds of that map.
    backgrounds->Find(1)->CreateShader();
    const std::vector<std::string> made = ShaderCalls();
    EXPECT_EQ(made.front(), "LiShaderCreate(0x50007,\"two planes\") -> S1");
    const auto argumentsOfOuter = [&] {
        std::vector<std::string> arguments;
        // Keeps only what is set on the outer shader. The prefix is 18 characters long, which is
        // where substr cuts, so each kept line starts at the quoted argument name.
        for (const std::string& call : made)
            if (call.rfind("LiShaderSetArg(S1,", 0) == 0)
                arguments.push_back(call.substr(18));
        return arguments;
    }();
    // There must be no "back shader" and no back extrapolation, since following the back id would
    // lead into the same background again. The front plane still gets its shader, and
    // extrapolation 2 is written as "tile". Primary and refracted are set to 0, while reflected
    // and secondary share one shader.
    EXPECT_EQ(argumentsOfOuter, (std::vector<std::string>{"\"front shader\",handle S2) -> 0",
                                                          "\"front extrapolation\",string \"tile\") -> 0",
                                                          "\"primary shader\",shader 0) -> 0",
                                                          "\"refracted shader\",shader 0) -> 0",
                                                          "\"reflected shader\",shader S5) -> 0",
                                                          "\"secondary shader\",shader S5) -> 0"}))
        << "the back plane, the background itself, is left out";
}

TEST_F(ShaderCallTest, AMaterialHangsItsAspectsAndADecalItsParts)
{
    CRenderMaterialPropertyList list;
    list.Reset();
    // The first half checks the life of the handles: creating the list's shaders gives material 0
    // a handle, its texture space shader is the one of the entry with id -1, and destroying them
    // takes the handle back to null.
    list.CreateShaders();
    EXPECT_NE(list.GetMaterialHandle(0), nullptr);
    EXPECT_EQ(list.GetTextureSpaceShader(0), list.GetTextureSpaceMap()->Find(-1)->GetShader());
    // Also needed for the second half. Shaders are made only once, so any that survived from here
    // would be absent from the log expected below.
    list.DestroyShaders();
    EXPECT_EQ(list.GetMaterialHandle(0), nullptr);

    CRenderMaterialProperty* material = list.FindMaterial(-1);
    CRenderMaterialPropertyDecal decal;
    material->SetDecalProperty(decal, nullptr, 0);
    ASSERT_NE(material->GetDecalProperty(), nullptr);
    // Drops the calls of the first half, so the numbering below starts again at S1 and M1.
    LiRecorderReset();
    material->CreateShaderDeep();
    // The order matters because a shader must exist before another can name it. Bump, reflectance
    // and transparency are hung on the material directly. The texture space S3 is not; it reaches
    // the material through the decal S6, which also takes S4 and uses the plain colour S5 both as
    // its own colour and as the base. Only S6 is then hung on the material as the colour, never
    // S5.
    EXPECT_EQ(ShaderCalls(), (std::vector<std::string>{
                                 "LiShaderCreate(0x50004,\"none\") -> S1",
                                 "LiShaderCreate(0x50002,\"matte\") -> S2",
                                 "LiShaderSetArg(S2,\"ambient factor\",real 1) -> 0",
                                 "LiShaderSetArg(S2,\"diffuse factor\",real 1) -> 0",
                                 "LiShaderCreate(0x50005,\"auto axis\") -> S3",
                                 "LiShaderSetArg(S3,\"scale\",real 300) -> 0",
                                 "LiShaderEnquire(S3) -> 0",
                                 "LiShaderCreate(0x50003,\"none\") -> S4",
                                 "LiMaterialCreate() -> M1",
                                 "LiMaterialSetShader(M1,S1) -> 0",
                                 "LiMaterialSetShader(M1,S2) -> 0",
                                 "LiMaterialSetShader(M1,S4) -> 0",
                                 "LiShaderCreate(0x50001,\"plain\") -> S5",
                                 "LiShaderSetArg(S5,\"colour\",colour [1 1 1]) -> 0",
                                 "LiShaderCreate(0x50001,\"decal\") -> S6",
                                 "LiShaderSetArg(S6,\"decal texture space\",shader S3) -> 0",
                                 "LiShaderSetArg(S6,\"decal transparency\",shader S4) -> 0",
                                 "LiShaderSetArg(S6,\"decal colour\",shader S5) -> 0",
                                 "LiShaderSetArg(S6,\"base colour\",shader S5) -> 0",
                                 "LiMaterialSetShader(M1,S6) -> 0",
                             }));
}

}  // namespace
