// Simple trees: registered types, pictures clear where their key colour is, and picture primitives that
// receive no shadows.
#include "KitFixture.h"

#include "ImageCodecs.h"

#include <fstream>

using namespace kittest;

namespace {

class TreeTest : public KitTest {
protected:
    // A 9 x 4 picture: magenta all round a green block in the middle, columns 3 to 5 of rows 1 and 2.
    std::string TreePicture(const std::string& name)
    {
        std::vector<uint8_t> rgb;
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 9; ++x) {
                const bool leaf = x >= 3 && x <= 5 && y >= 1 && y <= 2;
                rgb.insert(rgb.end(), {uint8_t(leaf ? 0 : 255), uint8_t(leaf ? 255 : 0), uint8_t(leaf ? 0 : 255)});
            }
        std::vector<uint8_t> file;
        EXPECT_TRUE(EncodeBmpImage(rgb.data(), 9, 4, file));
        const std::string path = Path(name);
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
        return path;
    }
};

std::vector<std::string> Types()
{
    int32_t count = -1;
    const char* const* names = LiSimpleTreeGetTypes(&count);
    return std::vector<std::string>(names, names + count);
}

}  // namespace

TEST_F(TreeTest, TypesRegisterInOrderAndReRegisterInPlace)
{
    const std::string picture = TreePicture("tree.bmp");
    EXPECT_TRUE(Types().empty());
    ASSERT_EQ(LiSimpleTreeAdd("杉", picture.c_str()), 0);
    ASSERT_EQ(LiSimpleTreeAdd("oak", picture.c_str()), 0);
    ASSERT_EQ(LiSimpleTreeAdd("杉", picture.c_str()), 0);
    EXPECT_EQ(Types(), (std::vector<std::string> {"杉", "oak"}));
    EXPECT_NE(LiSimpleTreeAdd("ash", Path("none.bmp").c_str()), 0);
    EXPECT_NE(LiSimpleTreeAdd(std::string(256, 'a').c_str(), picture.c_str()), 0) << "names up to 255 bytes";
    EXPECT_NE(LiSimpleTreeAdd("", picture.c_str()), 0);
    EXPECT_EQ(Types().size(), 2u);

    // A picture that moved is looked for in the tree folder.
    const std::filesystem::path folder = std::filesystem::path(Path("moved"));
    std::filesystem::create_directories(folder);
    std::filesystem::rename(picture, folder / "tree.bmp");
    EXPECT_NE(LiSimpleTreeAdd("elm", picture.c_str()), 0);
    const LtValue where = Text(folder.c_str());
    ASSERT_EQ(LiControlSet(LI_CONTROL_TREE_FOLDER, &where), 0);
    EXPECT_EQ(LiSimpleTreeAdd("elm", picture.c_str()), 0);
}

TEST_F(TreeTest, TreeShowsItsPictureWithoutTheKeyColourAndTakesNoShadows)
{
    // The tree is 400 mm high and 900 mm wide, 100 mm a picture pixel, seen 10 mm a pixel from the front;
    // a plate above, out of sight, stands between it and the light.
    for (const auto& [flags, leaf] : {std::pair {uint32_t(LI_PRIMITIVE_PICTURE), 180}, {0u, 0}}) {
        SCOPED_TRACE(flags);
        Restart();
        const std::string picture = TreePicture("tree.bmp");
        ASSERT_EQ(LiSimpleTreeAdd("pine", picture.c_str()), 0);
        SetView(61, 61, {0, -5000, 200}, {0, 0, 200}, 1, 610);
        const float foot[3] = {0, 0, 0};
        const LtPrimitive tree = LiPrimitiveCreateSimpleTree("pine", 400, 0, foot);
        ASSERT_NE(tree, nullptr);
        ASSERT_EQ(LiPrimitiveSetFlags(tree, LiPrimitiveGetFlags(tree) | flags), 0);
        AddToScene(tree, MakeMaterial(nullptr, Matte(0, 1)));
        AddToScene(Quad({-3000, -3000, 2500}, {-3000, 0, 2500}, {3000, 0, 2500}, {3000, -3000, 2500}),
                   MakeMaterial(PlainColour(1, 1, 1), Matte(1, 1)), nullptr, 1);
        SetLights({DistantLight({0, -1000, 1000}, {0, 0, 0}, true)});
        ASSERT_EQ(LiBackgroundSet(PlainBackground(0, 0, 1)), 0);
        const Picture rendered = RenderToFile(LI_STYLE_PHOTO);
        // Pixel row 25 looks 250 mm up, the middle of picture row 1; column 33 at x = 30 mm into the green,
        // column 10 at x = -200 mm, the middle of magenta picture column 2.
        EXPECT_NEAR(rendered.At(33, 25)[1], leaf, 3);
        EXPECT_EQ(rendered.At(33, 25)[0], 0);
        EXPECT_EQ(rendered.At(10, 25), (std::array<int, 3> {0, 0, 255})) << "magenta is clear";
    }
}
