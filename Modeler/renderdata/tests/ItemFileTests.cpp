// The frame of catalogue item files: lines, keys, values and numbers as readers take them from any text.
#include "RenderDataFixture.h"

#include "renderdata/ItemFile.h"

#include <clocale>

namespace {

class ItemFileTest : public RenderDataTest {};

// Drains the reader until Next returns false, so file order and repeated keys survive for the
// comparison.
std::vector<std::pair<std::string, std::string>> Lines(const std::string& path)
{
    std::vector<std::pair<std::string, std::string>> lines;
    CItemFileReader reader(path);
    CString key, value;
    while (reader.Next(key, value))
        lines.emplace_back(key, value);
    return lines;
}

TEST_F(ItemFileTest, LinesSplitAtTheirFirstTab)
{
    const std::string path = Path("item.mat");
    // The value alone is ten characters over kMaxItemLine, so the line is too long however its
    // key, tab and newline are counted.
    const std::string longLine = "texture\t" + std::string(kMaxItemLine + 10, 'x') + "\n";
    // The color value loses its leading space but keeps its later tabs, and the last line must be
    // read although no newline ends it.
    WriteText(path, "name\t\x8c\xe4\x89\x65\x90\xce\r\ncolor\t 1\t2\t3\npreset\n" + longLine + "noise\t0.5");
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"name", "御影石"}, {"color", "1\t2\t3"}, {"preset", ""}, {"noise", "0.5"}};
    EXPECT_EQ(Lines(path), expected) << "CP932 text, CRLF, a line without a tab, an over-long line left out";
}

TEST_F(ItemFileTest, NumbersReadAsTheyCanAndTriplesKeepWhatIsMissing)
{
    EXPECT_EQ(ItemReal("2.5e1 rest"), 25.0);
    EXPECT_EQ(ItemReal("abc"), 0.0);
    EXPECT_EQ(ItemInteger("+42.9"), 42);
    // Too big for a 32-bit int: the result is 0, not the nearest limit.
    EXPECT_EQ(ItemInteger("99999999999"), 0);
    float triple[3] = {7, 8, 9};
    ItemTriple("1.5\t-2", triple);
    EXPECT_EQ(triple[0], 1.5f);
    EXPECT_EQ(triple[1], -2.0f);
    // The text holds two numbers, so the third slot keeps the 9 it came with.
    EXPECT_EQ(triple[2], 9.0f);
}

TEST_F(ItemFileTest, WrittenNumbersDoNotDependOnTheLocale)
{
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // Copied because a later setlocale call may overwrite the string it returned.
    const std::string saved = previous ? previous : "C";
    // German writes a decimal comma, so formatting that followed the locale would give 0,200000.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    const std::string path = Path("number.mat");
    {
        CItemFileWriter writer(path);
        writer.Real("scale", 0.2f);
        writer.Triple("color", 1, 0.5, 0);
        EXPECT_TRUE(writer.Close());
    }
    // The locale belongs to the whole process, so it is put back before later tests run.
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_EQ(ReadText(path), "scale\t0.200000\ncolor\t1.000000\t0.500000\t0.000000\n");
    EXPECT_FALSE(CItemFileWriter(Path("no") + "/missing/x.mat").IsOpen());
}

}  // namespace
