/*
 * Turns a block's top face into a patch with $DivLp1 and checks that its area stays 90000, then
 * that $DivPatch1 followed by $DelPatch gives back the same face count and area.
 */
#include "CustomWordSession.h"
#include "ShellMeasures.h"

#include "KitGeometry.h"

namespace {

class PatchWordTest : public CustomWordSession {
protected:
    static std::vector<int> Faces(int body)
    {
        std::vector<int> faces;
        // Loop ids start at 1, which leaves 0 free for TopFace to report no match.
        for (int l = 1; l <= rbBLoopNumber(body); ++l)
            if (rbLStatus(body, l) == 1 && rbLGCType(body, l) == 4)
                faces.push_back(l);
        return faces;
    }


    static int TopFace(int body)
    {
        for (const int face : Faces(body)) {
            double n[3] = {0, 0, 0};
            rbLNormal(body, face, n);
            if (n[2] > 0.99)
                return face;
        }
        return 0;
    }
};

TEST_F(PatchWordTest, AFaceBecomesAPatchWithItsArea)
{
    const int body = BlockBody();
    const int top = TopFace(body);
    Do(LoopId(body, top) + " $DivLp1;");
    EXPECT_EQ(rbLType(body, top), 80);
    EXPECT_NEAR(FaceArea(body, top), 90000, 90000 * 1e-6);
    // Counted after $DivLp1, so the later comparison covers only the $DivPatch1 and $DelPatch
    // pair.
    const std::size_t faces = Faces(body).size();
    Do(BodyId(body) + " #m{0} $DivPatch1;");
    Do(BodyId(body) + " $DelPatch;");
    EXPECT_EQ(Faces(body).size(), faces);
    EXPECT_NEAR(FaceArea(body, top), 90000, 90000 * 1e-6);
}

}  // namespace
