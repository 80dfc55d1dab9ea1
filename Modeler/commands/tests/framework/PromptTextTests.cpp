// Every prompt, message and caption the 3D commands show by string id has its text in the resource
// library: a missing one leaves the status bar, a question or a menu item blank. The checks name the
// ids without a text.
#include "BCGCustomize.h"
#include "CommandFixture.h"
#include "framework/CommandTable.h"
#include "DialogResponder.h"
#include "FileDialog.h"
#include "framework/PickPrompts.h"
#include "PrintDialog.h"
#include "Printing.h"
#include "LetterpaneResource.h"
#include "ResourceIds.h"
#include "Resources.h"

#include <map>
#include <set>
#include <sstream>
#include <vector>

namespace {

// The ids among the named ones whose text is missing or empty, with what named them.
class MissingTexts {
public:
    // Zero and negative ids pass without a check, so callers can hand over whatever a lookup or
    // the toolbar manager returns and need no test of their own for "no prompt".
    void Check(int id, const std::string& namedBy)
    {
        CString text;
        // A text that begins with a line break counts as missing: in MFC command strings the part
        // before the break is the status bar prompt and the part after it the tooltip, so "\nOpen"
        // would leave the bar blank. The order of the tests matters, since front() may be called
        // only once the text is known not to be empty.
        if (id > 0 && (!AfxLoadString(UINT(id), text) || text.empty() || text.front() == '\n'))
            m_missing.emplace(id, namedBy);
    }
    // One line per id, in ascending order as the map keeps them. The leading line break puts the
    // list below the failure message's own first line.
    std::string Names() const
    {
        std::ostringstream out;
        for (const auto& [id, namedBy] : m_missing) out << "\n  " << id << " (" << namedBy << ")";
        return out.str();
    }
    bool Empty() const { return m_missing.empty(); }

private:
    std::map<int, std::string> m_missing;   // by the first that named it
};

// Only the test that executes commands needs the fixture. The others load strings and read tables,
// and they use the suite name PromptTexts because googletest does not let TEST and TEST_F share
// one suite.
class PromptTextTest : public CommandFixture {};

// The dialogs commands run as they start, run under their ids; each is ended by its button once its
// prompt has been read.
struct StartDialog {
    int command;
    UINT dialog;
    // IDCANCEL for most rows; the rows with IDOK or another id are ended by that button instead.
    int button;
};
// Rows are looked up by command id, so their order is free as long as a command has one row. A
// command that opens a dialog as it starts needs a row here, or the test below has no answer
// queued for that dialog. For example, {36001, 1028, IDCANCEL} answers dialog 1028 while command
// 36001 starts and ends it with Cancel.
constexpr StartDialog kStartDialogs[] = {
    {30053, IDD_FILE_SAVE, IDCANCEL}, {30054, IDD_FILE_SAVE, IDCANCEL}, {57601, IDD_FILE_OPEN, IDCANCEL},
    {30010, IDD_FILE_OPEN, IDCANCEL}, {57603, IDD_FILE_SAVE, IDCANCEL}, {57604, IDD_FILE_SAVE, IDCANCEL},
    {57606, IDD_PRINT_SETUP, IDCANCEL}, {57607, IDD_PRINT_SETUP, IDCANCEL}, {36300, 36300, IDCANCEL},
    {57664, IDD_ABOUT, IDOK}, {30058, IDD_FILE_SAVE, IDCANCEL}, {30059, IDD_FILE_SAVE, IDCANCEL},
    {30060, IDD_FILE_SAVE, IDCANCEL}, {30066, IDD_FILE_SAVE, IDCANCEL}, {30068, IDD_FILE_SAVE, IDCANCEL},
    {35028, IDD_VIEW_SECTION, IDCANCEL}, {30052, IDD_FILE_SAVE, IDCANCEL}, {30055, IDD_FILE_SAVE, IDCANCEL},
    {30057, IDD_FILE_SAVE, IDCANCEL}, {30082, IDD_FILE_OPEN, IDCANCEL}, {30083, IDD_FILE_OPEN, IDCANCEL},
    {30051, IDD_FILE_SAVE, IDCANCEL}, {30081, IDD_FILE_OPEN, IDCANCEL}, {30063, IDD_FILE_SAVE, IDCANCEL},
    {30064, IDD_FILE_SAVE, IDCANCEL},
    {30056, 1071, IDCANCEL}, {30084, IDD_FILE_OPEN, IDCANCEL}, {30089, IDD_FILE_OPEN, IDCANCEL},
    {57600, IDD_NEW_DOCUMENT_CHOICE, IDCANCEL}, {30020, IDD_FILE_OPEN, IDCANCEL}, {30021, IDD_FILE_SAVE, IDCANCEL},
    {30040, 1523, IDCANCEL}, {37310, 1557, IDCANCEL}, {37301, 1519, IDCANCEL}, {37311, 37311, IDCANCEL},
    {37313, IDD_FILE_SAVE, IDCANCEL}, {32700, IDD_EDGE_ROUND, IDCANCEL}, {32701, IDD_EDGE_ROUND, IDCANCEL},
    {32905, IDD_HOLE_TABLE, IDCANCEL}, {32810, IDD_FILE_OPEN, IDCANCEL}, {32800, IDD_FILE_OPEN, IDCANCEL},
    {36007, IDD_PRINT_SETTINGS, IDCANCEL}, {39004, IDD_VIEW_ROTATION, IDCANCEL},
    {37051, 1609, IDCANCEL}, {37052, 1609, IDCANCEL},
    {37003, IDD_RENDER_CATALOG, IDCANCEL}, {37000, IDD_RENDER_CATALOG, IDCANCEL}, {37006, IDD_RENDER_CATALOG, IDCANCEL}, {32703, IDD_EDGE_ROUND, IDCANCEL}, {32704, IDD_EDGE_ROUND, IDCANCEL},
    {31020, IDD_GLUE_OPTION, IDOK}, {37325, IDD_CUT_VOLUME, IDOK}, {37305, 1524, IDCANCEL},
    {30080, IDD_FILE_OPEN, IDCANCEL}, {30050, 30050, IDCANCEL}, {36108, IDD_FRAME_SELECT, IDCANCEL},
    {31038, IDD_CONVERT_LINE_ARC, IDOK}, {31039, IDD_CONVERT_PLANE_QUAD, IDOK}, {37004, IDD_RENDER_OUTPUT, IDCANCEL},
    {36000, 36000, IDCANCEL}, {36009, 36009, IDCANCEL}, {36010, IDD_COMPANY_INFO, IDCANCEL}, {36003, 36003, IDCANCEL},
    {31000, IDD_HISTORY_TREE, IDCANCEL}, {32708, IDD_HOLLOW_ROUND, IDCANCEL}, {32707, IDD_HOLLOW, IDCANCEL}, {32709, IDD_HOLLOW_RADIUS, IDCANCEL}, {32122, IDD_TEXT_OUTLINE, IDCANCEL},
    {32727, IDD_HOLLOW2, IDCANCEL}, {32908, IDD_HOLLOW3, IDCANCEL}, {32910, IDD_HOLLOW4, IDCANCEL},
    {32909, IDD_HOLLOW_RADIUS2, IDCANCEL}, {32912, IDD_HOLLOW_RADIUS2, IDCANCEL},
    {36001, 1028, IDCANCEL}, {36005, 1001, IDCANCEL}, {36006, IDD_BCGBARRES_CUSTOMIZE, IDOK}, {36008, 1136, IDCANCEL},
    {33118, IDD_INTERSECTION_CURVE, IDCANCEL}, {34013, IDD_NORMAL_DIRECTION, IDCANCEL},
    {37327, 1634, 4203}};

// Starts the commands of the table one after another and reads the prompt id the toolbar manager
// holds, once while a start dialog is open and once after Execute returns. Failures are gathered
// and reported together at the end, so one run names the full list.
TEST_F(PromptTextTest, EveryCommandOpensWithAPromptThatHasText)
{
    // An assertion that stops the test, because the loop dereferences the manager for each
    // command.
    ASSERT_NE(g_pActiveToolbarManager, nullptr);
    MissingTexts missing;
    std::set<int> recording;
    // m_previous is keyed by the ids whose command class the fixture has replaced with one of its
    // own. Running those would read the prompt of the replacement, so they are skipped below.
    for (const auto& [id, creator] : m_previous) recording.insert(id);
    std::set<int> seen;
    // Row 0 of the command table is left out.
    for (int i = 1; i < GetCommandTableSize(); ++i) {
        const int id = GetCommandInfoAt(i).nID;
        // insert reports whether the id is new, so an id listed in several rows runs once. Ids
        // without a registered class are passed over as well, as there is nothing to start.
        if (!seen.insert(id).second || recording.count(id) || !FindCommandClass(id)) continue;
        const std::string command = "command " + std::to_string(id);
        // A new responder for each command keeps an answer that was not used from being taken by
        // the next command's dialog.
        CDialogResponder responder;
        for (const StartDialog& start : kStartDialogs) {
            if (start.command != id) continue;
            // The answer runs later, inside Execute. Capturing by reference holds because command
            // and missing outlive that call and start refers to an element of the static table,
            // not to a copy made by the loop.
            responder.Then(start.dialog, [&](CDialogDriver& d) {
                // Read before the click, since the click ends the dialog and the prompt may change
                // with it.
                missing.Check(int(g_pActiveToolbarManager->GetPromptId()), command + ", its dialog open");
                d.Click(start.button);
            });
        }
        CCommandManager::Execute(UINT(id));
        // Checked for commands with and without a start dialog. After a dialog was ended this is
        // the prompt left behind, often none, which passes as id 0.
        missing.Check(int(g_pActiveToolbarManager->GetPromptId()), command);
        // Ends what is still running so that the next command starts with none active and its
        // prompt is its own.
        CCommandManager::DeleteAll();
        AfxEndPrintPreview(m_view);   // the print preview's command leaves the view in its preview
    }
    EXPECT_TRUE(missing.Empty()) << missing.Names();
}

// What the commands show past their first step, which starting them does not reach: prompts, message
// boxes and the captions of their dialogs.
struct LaterTexts {
    const char* namedBy;
    // May overlap with other rows; commands share many prompts.
    std::vector<int> ids;
};

// Both ends are included: Range(20785, 20788) gives 20785, 20786, 20787 and 20788. A first above
// last gives an empty list, which would check nothing.
std::vector<int> Range(int first, int last)
{
    std::vector<int> ids;
    for (int id = first; id <= last; ++id) ids.push_back(id);
    return ids;
}

// Loads the listed strings directly and runs no command, so a prompt added to a later step is
// covered only once its id is entered here.
TEST(PromptTexts, LaterStepsOfTheCommandsShowText)
{
    // An id that stands in several rows is reported under the first of them. If 20843 had no text,
    // the failure would name "STL and IGES exports", although the section plane and the holes list
    // it too.
    const LaterTexts kLater[] = {
        {"zoom window, drags", {20840, 20842}},
        {"view export", {20306, 20845}},
        {"STL and IGES exports", {20307, 20785, 20843, 20844, 20845}},
        {"DXF export", {20304, 20845}},
        {"OBJ export", {20309, 20785, 20844}},
        {"body definition", Range(20773, 20780)},
        {"pick prompts by element kind", Range(20785, 20788)},
        {"block", {20733, 20734, 21061}},
        {"round and pointed solids", Range(20736, 20759)},
        {"spring", {21022, 21023}},
        {"attribute shell of the solid panels", {51077}},
        {"booleans", Range(20858, 20865)},
        {"boolean options page", {20334, 20336}},
        {"helical projection", {21024, 21025, 21026, 22965, 25003, 25004, 25005}},
        {"underlays", {20607, 20608, 20784}},
        {"view images", {20305, 20311, 20312, 20313, 20317, 20318, 20843, 20845, 51112}},
        {"section plane", {20843}},
        {"glue", Range(20706, 20711)},
        {"rename and modify by dimension", {20039, 20040, 20041, 20050, 20267, 20798, 20843, 20848}},
        {"part files", {20785, 20844, 20851, 20852, 23024}},
        {"stone attributes", {20785, 20786, 20843, 51077, 51078}},
        {"soil and paving stones", {20504, 20508, 20604, 20608, 23027, 23028, 51089, 51090, 51091, 22319, 22800,
                                    22905, 22940, 22992}},
        {"joints", {20018, 20051, 20785, 20787, 20843, 20844, 21017, 21018, 22010}},
        {"guide axes", {20500, 20507, 20509, 20510, 20511, 20512, 20513, 20514, 20515, 20516, 20517, 20518, 20524,
                        20550, 20551, 20600, 20609, 20610, 20611, 20612, 20613, 20614, 20615, 20616, 20617, 20618,
                        20624, 20650, 20651, 20704, 20705, 20770, 20788, 20789, 20796, 20797, 20886}},
        {"project information", {21074}},
        {"profile extrusion", {20763, 20764, 20793, 21016}},
        {"profile revolution", {20728, 20843, 20016}},
        {"revolution axes", Range(20765, 20772)},
        {"profile sweep and draft", {20729, 20856, 20857, 20041}},
        {"face commands", {20017, 20029, 20046, 20787, 20789, 22901}},
        {"face division", {20717, 20718, 20722, 20723, 20724, 20725, 20625}},
        {"move modes", {20027, 20217, 21084, 21085}},
        {"skinning", {20760}},
        {"tabulated surface", {22800, 22900, 22903, 22904, 22916, 22917}},
        {"holes", {20016, 20843, 21002, 21016, 21017, 21018, 22130, 22800}},
        {"face hole", {20765, 20766, 20767, 20787, 20793}},
        {"hole table", {21003}},
        {"shelling", {21019, 21020, 22311, 22315, 22316, 22317, 22338}},
        {"rounds", {20266, 20787, 20788, 20789, 20794, 20795, 20799, 22241, 22242, 22500, 22501}},
        {"line rounds", Range(22207, 22222)},
        {"sash feature", {20608, 21076, 21077}},
        {"edge move", {20763, 20764, 20788, 20794}},
        {"intersection curves", Range(21028, 21040)},
        {"curve and surface analyses", {20786, 20787, 20788, 20793, 20794, 20843, 20043}},
        {"control points and projection", {20763, 20764, 20765, 20766, 20767, 20788, 20843, 21017, 21018, 21024,
                                           21025, 21026, 21027, 22309, 22602, 22800}},
    };
    MissingTexts missing;
    for (const LaterTexts& later : kLater)
        for (int id : later.ids) missing.Check(id, later.namedBy);
    EXPECT_TRUE(missing.Empty()) << missing.Names();
}

// Walks whole ranges of inputs instead of a list of ids, so a kind or form that gains a prompt
// later is checked without a change here. Inputs without a prompt pass as long as the lookup
// returns zero or less.
TEST(PromptTexts, EveryCandidateQuestionAndSelectionConfirmationHasText)
{
    MissingTexts missing;
    for (int kind = 0; kind < 256; ++kind) missing.Check(CandidatePromptOf(kind), "element kind " + std::to_string(kind));
    // Covers the 1024 values from 32768 to 33791; the upper bound itself is not tried.
    for (int form = 32768; form < 33792; ++form) missing.Check(ConfirmPromptOf(form), "pick form " + std::to_string(form));
    EXPECT_TRUE(missing.Empty()) << missing.Names();
}

TEST(PromptTexts, ContextMenuCaptionsHaveText)
{
    MissingTexts missing;
    for (int row = 0; row < kContextMenuRowCount; ++row) {
        const int* entries = nullptr;
        // Stops the test if the row has no table, because entries would still be null when the
        // inner loop reads it.
        ASSERT_TRUE(GetContextMenuTable(row, &entries));
        for (int i = 0; i < kContextMenuRowLength; ++i) {
            const std::string where = "context menu row " + std::to_string(row);
            // A cell holding 1 announces that the next cell is a caption's string id. The ++i
            // consumes that id, so it is not read again as a cell of its own: from the cells 1,
            // 500 the loop checks 500 and goes on behind it. The bound keeps a 1 in the last cell
            // from reading past the row.
            if (entries[i] == 1 && i + 1 < kContextMenuRowLength) missing.Check(entries[++i], where);
            else if (entries[i] >= 39300 && entries[i] <= 39319) missing.Check(entries[i], where);
        }
    }
    EXPECT_TRUE(missing.Empty()) << missing.Names();
}

}  // namespace
