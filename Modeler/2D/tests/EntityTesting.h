// Test support of the entity tests: a store with draw and guide layers, the common record prefix spelled out,
// entity records and native forms written to and read from memory, points and their comparison.
#pragma once

#include "Archive.h"
#include "2D/CDR2D_DisplayPointArray.h"
#include "2D/CDR2D_Entity.h"
#include "2D/CDR2D_Kernel.h"
#include "2D/CDR2D_Layer.h"
#include "RecordStream.h"

#include "testing/RecordBytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace entitytest {

using namespace recbytes;

constexpr int kGuide1 = int(0x80000001u);

// A store with draw layers 0 and 3 and guide layer 0x80000001.
struct Store {
    Store()
    {
        kernel.AddDrawLayer(pLayer0, 1);
        kernel.AddDrawLayer(pLayer3, 1);
        kernel.AddGuideLayer(pGuide, 1);
    }
    CDR2D_Kernel kernel;
    CDR2D_Layer* pLayer0 = new CDR2D_Layer(0, "0", 0x000000);
    CDR2D_Layer* pLayer3 = new CDR2D_Layer(3, "3", 0x00FF00);
    CDR2D_Layer* pGuide = new CDR2D_Layer(kGuide1, "補助線1", 0xFF0000);
};

// The common prefix: colour byte and the sub-record 513 with layer, layer colour, pen width and attribute.
inline Bytes Prefix(int color, int layer, std::uint32_t layerColor, int penWidth, int attribute)
{
    const Bytes attributes = Cat({Le32(std::uint32_t(layer)), Le32(layerColor), B({penWidth, attribute})});
    return Cat({B({color}), Record(513, attributes)});
}

// The sub-record 514 of circles, ellipses and polylines: a byte 0, the word, three doubles 0.
inline Bytes CurveHeader(std::uint32_t word)
{
    return Record(514, Cat({B({0}), Le32(word), LeDouble(0.0), LeDouble(0.0), LeDouble(0.0)}));
}

inline Bytes Doubles(std::initializer_list<double> values)
{
    Bytes bytes;
    for (double value : values) {
        const Bytes one = LeDouble(value);
        bytes.insert(bytes.end(), one.begin(), one.end());
    }
    return bytes;
}

// Runs the reader inside the record-stream state a drawing reader sets up.
template <class Reader>
void WithReadBuffer(const Reader& read)
{
    RecSetReadMode(RecReadSeeking);
    ASSERT_TRUE(RecBufferAlloc());
    read();
    RecBufferFree();
}

// Reads an entity record body the way the drawing reader does: inside its record frame.
template <class ReadBody>
void ReadRecordWith(WORD type, const Bytes& body, const ReadBody& readBody)
{
    WithReadBuffer([&] {
        Load(Record(type, body), [&](CArchive& ar) {
            RecReadFrame frame;
            RecBeginRead(ar, frame);
            readBody(ar);
            RecFinishRead(ar, frame);
        });
    });
}

inline void ReadRecord(WORD type, const Bytes& body, CDR2D_Entity& entity, CDR2D_Kernel* pKernel)
{
    ReadRecordWith(type, body, [&](CArchive& ar) { entity.SerializeQdw(ar, pKernel); });
}

// The body an entity writes for its record.
inline Bytes RecordBody(CDR2D_Entity& entity, CDR2D_Kernel* pKernel)
{
    return Stored([&](CArchive& ar) { entity.SerializeQdw(ar, pKernel); });
}

// The entity's native form, and reading one into an entity (the type code already taken).
inline Bytes NativeForm(CDR2D_Entity& entity, CDR2D_Kernel* pKernel)
{
    return Stored([&](CArchive& ar) { entity.SerializeArchive(ar, pKernel); });
}

inline void ReadNative(const Bytes& bytes, CDR2D_Entity& entity, CDR2D_Kernel* pKernel)
{
    Load(bytes, [&](CArchive& ar) { entity.SerializeArchive(ar, pKernel); });
}

// The base part of the native form: layer number, colour word, live flag.
inline Bytes NativeBase(int layer, int color, int live)
{
    return Cat({Le32(std::uint32_t(layer)), Le32(std::uint32_t(color)), Le32(std::uint32_t(live))});
}

// A test with a folder of its own in the system's temporary folder, removed afterwards.
class TempFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = std::filesystem::temp_directory_path() / ("kiravel-2d-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }
    std::string Path(const char* name) const { return (m_dir / name).string(); }
    static Bytes FileBytes(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }
    static void WriteFile(const std::string& path, const Bytes& bytes)
    {
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));
    }
    std::filesystem::path m_dir;
};

inline Geo2dPoint StartOf(const CDR2D_Entity& entity)
{
    Geo2dPoint point;
    return *entity.GetStartPoint(&point);
}

inline Geo2dPoint EndOf(const CDR2D_Entity& entity)
{
    Geo2dPoint point;
    return *entity.GetEndPoint(&point);
}

inline Geo2dPoint P(double x, double y)
{
    return Geo2dPoint {x, y, 0.0};
}

inline void ExpectPoint(const Geo2dPoint& actual, double x, double y, const std::string& what, double tol = 1e-9)
{
    EXPECT_NEAR(actual.x, x, tol) << what;
    EXPECT_NEAR(actual.y, y, tol) << what;
}

inline std::vector<std::pair<double, double>> XYs(const CDR2D_DisplayPointArray& points)
{
    std::vector<std::pair<double, double>> xys;
    for (int i = 0; i < points.GetSize(); ++i) xys.emplace_back(points[i].GetX(), points[i].GetY());
    return xys;
}

inline void ExpectXYs(const CDR2D_DisplayPointArray& points, const std::vector<std::pair<double, double>>& expected,
                      const std::string& what, double tol = 1e-9)
{
    ASSERT_EQ(points.GetSize(), int(expected.size())) << what;
    for (int i = 0; i < points.GetSize(); ++i) {
        EXPECT_NEAR(points[i].GetX(), expected[std::size_t(i)].first, tol) << what << " point " << i;
        EXPECT_NEAR(points[i].GetY(), expected[std::size_t(i)].second, tol) << what << " point " << i;
    }
}

}  // namespace entitytest
