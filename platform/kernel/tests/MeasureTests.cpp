// Volumes of bodies and shells, areas of faces.
#include "KitErrors.h"
#include "KitFixture.h"

namespace {

class MeasureTest : public KitTest {};

TEST_F(MeasureTest, VolumesCentresAndAreas)
{
    const int body = makeBox(10, 20, 30);
    double result[4] = {};
    raBVolume(body, 8, nullptr, result);
    EXPECT_NEAR(result[0], 6000, 1e-6);
    EXPECT_NEAR(result[3], 15, 1e-9) << "the box stands on its bottom centre";
    const int shell = shellsOf(body).front();
    raShVolume(body, shell, 8, nullptr, result);
    EXPECT_NEAR(result[0], 6000, 1e-6);

    const dbMatrix doubled = {2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 1, 0, 0, 1};
    raShVolume(body, shell, 8, const_cast<dbMatrix*>(&doubled), result);
    EXPECT_NEAR(result[0], 48000, 1e-6);
    EXPECT_NEAR(result[1], 1, 1e-9);
    EXPECT_NEAR(result[3], 30, 1e-9);

    double area = 0.0, total = 0.0;
    for (int loop : loopsOf(body, shell)) {
        raLSfarea(body, loop, 8, &area);
        total += area;
    }
    EXPECT_NEAR(total, 2 * (200 + 300 + 600), 1e-6);
    EXPECT_EQ(dbErrCode, 0);
}

TEST_F(MeasureTest, DeadElementsRaise)
{
    const int body = makeBox();
    double result[4] = {}, area = 0.0;
    raShVolume(body, 999, 8, nullptr, result);
    EXPECT_EQ(number(), kErrNoEntity);
    dbErrCode = 0;
    raLSfarea(body, 999, 8, &area);
    EXPECT_EQ(number(), kErrNoEntity);
}

}  // namespace
