// What every generated sheet shares: the era date, the file names in the project folder, the page texts and the
// estimated text widths.
#include "SheetFooter.h"
#include "SheetNaming.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// The era changes within 2019: 30 April is still year 31 (2019 - 1988), 1 May is already year 1
// (2019 - 2018). Year, month and day are padded to two digits.
TEST(SheetNaming, DatesFollowTheEra)
{
    struct Case {
        int y, m, d;
        const char* text;
    };
    for (const Case c : {Case {2005, 6, 12, "平成17年06月12日"}, Case {1997, 1, 2, "平成09年01月02日"},
                         Case {2008, 1, 1, "平成20年01月01日"}, Case {2019, 4, 30, "平成31年04月30日"},
                         Case {2019, 5, 1, "令和01年05月01日"}, Case {2025, 3, 4, "令和07年03月04日"},
                         Case {2025, 12, 3, "令和07年12月03日"}})
        EXPECT_EQ(SheetDateText(c.y, c.m, c.d), CString(c.text)) << c.y << "-" << c.m << "-" << c.d;
}

TEST(SheetNaming, PropertyNamesCannotLeadTheSheetOutOfItsFolder)
{
    struct Case {
        const char* name;
        const char* safe;
    };
    // One refused character gives one underscore, the tab and the 0x7F at the end included. Dots
    // stay, so "../a" becomes ".._a", a plain name without a separator.
    for (const Case c : {Case {"山田家", "山田家"}, Case {"", ""},
                         Case {"../a/b\\c:d*e?f\"g<h>i|j\tk\x7F", ".._a_b_c_d_e_f_g_h_i_j_k_"}})
        EXPECT_EQ(SafeFileNamePart(c.name), CString(c.safe)) << c.name;
}

TEST(SheetNaming, FileNamesAreTheFirstFreeOnesInTheFolder)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "kiravel-sheet-names";
    // The folder name is fixed, so files left by an aborted run would shift the numbers expected
    // below.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const CString base = (folder.string() + "/").c_str();
    // One kind has 01 and 02 taken and goes on at 03; the other has only 02 taken, so its gap at
    // 01 is filled first.
    for (const char* name : {"山田家_部材_01.qdw", "山田家_部材_02.qdw", "山田家_加工_02.qdw"})
        std::ofstream(folder / name) << "x";
    struct Case {
        const char* name;
        const char* kind;
        const char* file;
    };
    for (const Case c : {Case {"山田家", "部材", "山田家_部材_03.qdw"}, Case {"山田家", "加工", "山田家_加工_01.qdw"},
                         Case {"", "加工", "_加工_01.qdw"}, Case {"a/b", "加工", "a_b_加工_01.qdw"},
                         // A separator or a refused character stays in the folder, not in another one.
                         Case {"../上:田*家", "部材", ".._上_田_家_部材_01.qdw"}})
        EXPECT_EQ(FirstFreeSheetPath(base, c.name, c.kind), base + c.file) << c.name << " " << c.kind;
    std::filesystem::remove_all(folder);
}

TEST(SheetFooter, PageTextsAndWidths)
{
    struct Case {
        int number, form;
        const char* text;
    };
    // Form 7 gives the same text as form 2.
    for (const Case c : {Case {1, 0, "1"}, Case {12, 1, "-12-"}, Case {3, 2, "No.3"}, Case {3, 7, "No.3"}})
        EXPECT_EQ(PageNumberText(c.number, c.form), CString(c.text)) << c.form;
    // Eight full-width characters count one text height each, 8 * 5.0; the five narrow ones below
    // count half, 5 * 0.5 * 6.0.
    EXPECT_NEAR(EstimatedTextWidth("株式会社山田石材", 5.0), 40.0, 1e-9);
    EXPECT_NEAR(EstimatedTextWidth("No.11", 6.0), 15.0, 1e-9);
}

}  // namespace
