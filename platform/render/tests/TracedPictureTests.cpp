// The ray-traced picture as a whole: a stone on a floor beside a polished sphere, lit by an ambient light
// and a sun with soft shadows, four samples a pixel. Its rows are held by a checksum, so that a change
// to how rays are cast and hits are read that moves any pixel shows.
#include "KitFixture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

using namespace kittest;

namespace {

// FNV-1a of every channel of every row delivered, each as the byte the picture files hold.
uint64_t Checksum(const Delivery& delivery)
{
    uint64_t hash = 14695981039346656037ull;
    for (const std::vector<float>& row : delivery.rows)
        for (const float channel : row) {
            hash ^= uint64_t(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
            hash *= 1099511628211ull;
        }
    return hash;
}

}  // namespace

TEST_F(KitTest, TheTracedPictureOfALitStoneStaysTheSame)
{
    SetView(64, 48, {-600, -1500, 700}, {0, 0, 200}, 2, 40);
    SetSamples(4);
    AddToScene(Quad({-2000, -2000, 0}, {2000, -2000, 0}, {2000, 2000, 0}, {-2000, 2000, 0}),
               MakeMaterial(PlainColour(0.6f, 0.6f, 0.55f), Matte(1, 1)));
    const LtShader plastic = MakeShader(LI_CLASS_REFLECTANCE, "plastic",
                                        {{"ambient factor", Real(1)},
                                         {"diffuse factor", Real(0.8f)},
                                         {"specular factor", Real(0.5f)}});
    const LtMaterial granite = MakeMaterial(PlainColour(0.4f, 0.4f, 0.45f), plastic);
    for (const LtPrimitive face : Box({-300, -100, 0}, {100, 100, 500}))
        AddToScene(face, granite);
    const LtShader conductor = MakeShader(LI_CLASS_REFLECTANCE, "conductor", {{"mirror factor", Real(0.8f)}});
    AddToScene(LiPrimitiveCreateSphere(std::array<float, 3> {350, -100, 150}.data(), 150),
               MakeMaterial(PlainColour(0.9f, 0.8f, 0.5f), conductor));
    SetLights({AmbientLight(0.2f), DistantLight({-3000, -2000, 5000}, {0, 0, 0}, true, 1)});
    const Delivery& d = RenderToCallbacks(LI_STYLE_PHOTO);
    ASSERT_EQ(d.rows.size(), 48u);
    EXPECT_EQ(Checksum(d), 16227559573746228396ull);
}
