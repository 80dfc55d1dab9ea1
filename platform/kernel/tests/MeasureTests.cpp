// Areas of faces.
#include "KitErrors.h"
#include "KitFixture.h"

namespace {

class MeasureTest : public KitTest {};

TEST_F(MeasureTest, FaceAreasAddUpToTheSurface)
{
    const int body = makeBox(10, 20, 30);
    double area = 0.0, total = 0.0;
    for (int loop : loopsOf(body, shellsOf(body).front())) {
        raLSfarea(body, loop, 8, &area);
        total += area;
    }
    EXPECT_NEAR(total, 2 * (200 + 300 + 600), 1e-6);
    EXPECT_EQ(dbErrCode, 0);
    raLSfarea(body, 999, 8, &area);
    EXPECT_EQ(number(), kErrNoEntity);
}

}  // namespace
