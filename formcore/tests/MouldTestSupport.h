// What the mould word tests share: files in a fresh folder read back byte for byte, faces by their side, and wire
// edges.
#pragma once

#include "CustomWordSession.h"
#include "KernelText.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

class MouldWordSession : public CustomWordSession {
protected:
    void SetUp() override
    {
        CustomWordSession::SetUp();
        m_folder = std::filesystem::temp_directory_path() / ("mould-" + std::to_string(getpid()) + "-" +
                                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override
    {
        std::filesystem::remove_all(m_folder);
        CustomWordSession::TearDown();
    }

    std::string PathOf(const std::string& name) const { return (m_folder / name).string(); }
    static std::string FileLiteral(const std::string& path) { return "#f{" + *KernelQuote(path) + "}"; }

    // The file's lines, each of which must end CR LF; nullopt when there is no file.
    static std::optional<std::vector<std::string>> FileLines(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        if (!in)
            return std::nullopt;
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<std::string> lines;
        std::string::size_type from = 0;
        for (auto end = text.find("\r\n"); end != std::string::npos; end = text.find("\r\n", from)) {
            lines.push_back(text.substr(from, end - from));
            from = end + 2;
        }
        EXPECT_EQ(from, text.size()) << path << ": text after the last CR LF";
        return lines;
    }

    // The body's first face whose unit normal's z is the sign given (1 up, -1 down).
    static int FaceFacing(int body, double z)
    {
        for (const int shell : Shells(body))
            for (const int loop : Loops(body, shell)) {
                double n[3] = {0, 0, 0};
                if (rbLGCType(body, loop) != 4)
                    continue;
                rbLNormal(body, loop, n);
                if (n[2] * z > 0.99)
                    return loop;
            }
        return 0;
    }

    static dbCurve LineCurve(const double a[3], const double b[3])
    {
        dbCurve c{};
        cv_MallocCurve(&c, dbCurveLine);
        auto& line = *static_cast<dbCvLine*>(c.data);
        std::copy(a, a + 3, line.start);
        std::copy(b, b + 3, line.end);
        return c;
    }

    // A wire of lines through the points in the current body; its loop. Vertices in order go to vertices.
    static int Polyline(const std::vector<std::array<double, 3>>& points, std::vector<int>* vertices = nullptr)
    {
        const int body = rbBCurrent();
        int edge = 0, first = 0, last = 0, loop = 0;
        dbCurve c = LineCurve(points[0].data(), points[1].data());
        prMevvl(body, &edge, &first, &last, &loop, &c);
        cv_FreeCurve(&c);
        std::vector<int> made{first, last};
        for (std::size_t i = 2; i < points.size(); ++i) {
            c = LineCurve(points[i - 1].data(), points[i].data());
            int next = 0;
            prMev(body, &edge, &next, last, loop, &c);
            cv_FreeCurve(&c);
            made.push_back(last = next);
        }
        if (vertices)
            *vertices = made;
        return loop;
    }

    // A wire of one edge on the curve (freed) in the current body: {edge, first vertex, last vertex}.
    static std::array<int, 3> OneEdge(dbCurve curve)
    {
        int edge = 0, first = 0, last = 0, loop = 0;
        prMevvl(rbBCurrent(), &edge, &first, &last, &loop, &curve);
        cv_FreeCurve(&curve);
        return {edge, first, last};
    }

    std::filesystem::path m_folder;
};
