// Steps run again: command texts kept per step and saved in model files, $DELETE_FEATURE, $reexec2, $delstX1,
// $delstX2, dimensions altered and rebuilt ($alter0-$alter3, $remodel2), what a step made shown ($DISP_ESUB,
// $DISP_ERASE), temporary processes and the frame check.
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "BodyMeasures.h"
#include "DrawRecorder.h"
#include "History.h"
#include "KitError.h"
#include "Model.h"
#include "WordTextFixture.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

class ReplayTest : public WordTextTest {
protected:
    static kit::HistoryTree& tree() { return kit::currentModel()->history; }
    int kitNumber() const { return (code >> 10) & 0xFFF; }

    // The labels along the main line from the root.
    static std::vector<std::string> mainLine()
    {
        std::vector<std::string> labels;
        for (void* node = trGetChildNode(trGetRootNode()); node; node = trGetChildNode(node))
            labels.push_back(trGetLabel(node) ? trGetLabel(node) : "");
        return labels;
    }

    static std::string nodeAt(int step) { return "#N{NID[1," + std::to_string(step) + "]}"; }

    // Block A with a hole cut by cylinder D, block C made and moved: five steps, the cut third.
    void cutAndMove()
    {
        ASSERT_EQ(run("$defbd $pop #c{Coord[0,0,0]} #l{100} #l{50} #l{30} $Block;A"), 0) << code;
        ASSERT_EQ(run("$defbd $pop #c{Coord[0,0,0]} #r{10} #l{30} #j{1} $Cylind;D"), 0) << code;
        ASSERT_EQ(run("#B{BID[1]} #B{BID[2]} $differ2;cut"), 0) << code;
        ASSERT_EQ(run("$defbd $pop #c{Coord[200,0,0]} #l{10} #l{10} #l{10} $Block;C"), 0) << code;
        ASSERT_EQ(run("#B{BID[3]} #v{Coord[0,0,100]} $mvbd;move"), 0) << code;
    }

    // In model coordinates: a body moves with its frames.
    static double lowestZ(int body)
    {
        double box[6];
        const int mode = rbSetMcMode(1);
        raBBoundBox(body, box);
        rbSetMcMode(mode);
        return box[2];
    }
};

TEST_F(ReplayTest, EachStepKeepsItsCommandTextWithoutTheLabel)
{
    ASSERT_EQ(run("$defbd $pop #c{Coord[0,0,0]} #l{1} #l{2} #l{3}"), 0);
    ASSERT_EQ(run(" $Block  ;made"), 0) << "a command may run over two texts";
    ASSERT_EQ(run("$defbd;one"), 0);
    ASSERT_EQ(run("$defbd;"), 0);
    ASSERT_EQ(run(";both"), 0) << "the unlabelled step folds into a labelled one";
    const kit::HistoryNode* made = tree().root->children.front();
    ASSERT_EQ(made->commands.size(), 1u);
    EXPECT_EQ(made->commands[0].text, "$defbd $pop #c{Coord[0,0,0]} #l{1} #l{2} #l{3}\n $Block");
    EXPECT_EQ(made->label, "made");
    EXPECT_EQ(mainLine(), (std::vector<std::string>{"made", "one", "both"}));
    ASSERT_EQ(tree().current->commands.size(), 1u);
    EXPECT_EQ(tree().current->commands[0].text, "$defbd");
}

// The acceptance case: the cut left out, the later steps run again; leaving out the cylinder's step fails as a whole.
TEST_F(ReplayTest, DeletingAFeatureRunsTheLaterStepsWithoutIt)
{
    cutAndMove();
    const double holed = 150000 - kPi * 100 * 30;
    EXPECT_NEAR(bodyVolume(1), holed, 1e-6);
    const BodyNumbers movedBlock = numbersOf(3);

    // The cut needs the cylinder: the replay fails and nothing changes.
    void* current = trGetCurrentNode();
    const size_t nodes = tree().nodes().size();
    EXPECT_EQ(run(nodeAt(2) + " $DELETE_FEATURE;"), 2);
    EXPECT_EQ(kitNumber(), kit::kErrReplayFailed);
    EXPECT_EQ(trGetCurrentNode(), current);
    EXPECT_EQ(tree().nodes().size(), nodes);
    EXPECT_NEAR(bodyVolume(1), holed, 1e-6);
    EXPECT_EQ(mainLine(), (std::vector<std::string>{"A", "D", "cut", "C", "move"}));

    ASSERT_EQ(run(nodeAt(3) + " $DELETE_FEATURE;"), 0) << code;
    EXPECT_NEAR(bodyVolume(1), 150000, 1e-6);
    EXPECT_EQ(rbBInStatus(2), 1) << "the cylinder stays, no cut took it";
    EXPECT_EQ(numbersOf(3), movedBlock) << "the block keeps its numbers";
    EXPECT_NEAR(lowestZ(3), 100, 1e-6) << "and its move";
    EXPECT_EQ(mainLine(), (std::vector<std::string>{"A", "D", "C", "move"}));
    EXPECT_EQ(tree().current->commands[0].text, "#B{BID[3]} #v{Coord[0,0,100]} $mvbd");
    // The old steps stay as a branch.
    EXPECT_EQ(trGetDegree(trGetNode(1, 2)), 2);
}

// Steps left out keep their numbers unused: a later text naming the block made after the left-out body still
// names that block.
TEST_F(ReplayTest, LeftOutStepsKeepTheirNumbersUnused)
{
    ASSERT_EQ(run("$defbd $pop #c{Coord[0,0,0]} #l{10} #l{10} #l{10} $Block;first"), 0);
    ASSERT_EQ(run("$defbd $pop #c{Coord[50,0,0]} #l{10} #l{10} #l{10} $Block;second"), 0);
    ASSERT_EQ(run("#B{BID[2]} #v{Coord[0,0,7]} $mvbd;move"), 0);
    ASSERT_EQ(run(nodeAt(1) + " $DELETE_FEATURE;"), 0) << code;
    EXPECT_EQ(rbBInStatus(1), 0);
    EXPECT_NEAR(lowestZ(2), 7, 1e-6);
}

TEST_F(ReplayTest, ReexecutionLeavesOutRetractedSteps)
{
    cutAndMove();
    // The history pane's text: the ticked step retracted, the steps from its parent run again, the ticks cleared.
    const std::string text = nodeAt(3) + " $dup $retract " + nodeAt(3) + " #m{0} $N2N $dup $goto " + nodeAt(5) +
                             " #m{0} $reexec2 $expose ;";
    ASSERT_EQ(run(text), 0) << code;
    EXPECT_NEAR(bodyVolume(1), 150000, 1e-6);
    EXPECT_NEAR(lowestZ(3), 100, 1e-6);
    EXPECT_EQ(mainLine(), (std::vector<std::string>{"A", "D", "C", "move"}));
    EXPECT_EQ(trIsOnNodeBit(trGetNode(1, 3), kit::kRetractedBit), 0);

    // Mode 1 runs from the first node wherever the model stands.
    ASSERT_EQ(run(nodeAt(1) + " $goto;"), 0);
    ASSERT_EQ(run(nodeAt(1) + " " + nodeAt(3) + " #m{1} $reexec2;"), 0) << code;
    EXPECT_NEAR(bodyVolume(1), 150000 - kPi * 100 * 30, 1e-6);
}

TEST_F(ReplayTest, DeletingTheLastStepOfABodyOrShell)
{
    cutAndMove();
    ASSERT_EQ(run("#B{BID[1]} $delstX1;"), 0) << code;
    EXPECT_NEAR(bodyVolume(1), 150000, 1e-6) << "the cut was A's last step";
    EXPECT_NEAR(lowestZ(3), 100, 1e-6);

    int shells = 0;
    const int shell = takeList(rbBShell(3, &shells), 1).front();
    ASSERT_EQ(run("#S{SH[3," + std::to_string(shell) + "]} $delstX2;"), 0) << code;
    EXPECT_NEAR(lowestZ(3), 0, 1e-6) << "the move was the shell's last step";
}

// The model with the step is left on a side branch; one undo, named by the deleting command, brings it back.
TEST_F(ReplayTest, ALeftOutStepComesBackWithOneUndo)
{
    cutAndMove();
    const double holed = 150000 - kPi * 100 * 30;
    auto label = [](const char* text) { return std::string(text ? text : ""); };

    // With later steps run again, and without any (the move was the last step: no step is added).
    int shells = 0;
    const int shell = takeList(rbBShell(3, &shells), 1).front();
    const struct {
        std::string text;
        double volume, lowest;  // what the deletion leaves
    } deletions[] = {{"#B{BID[1]} $delstX1;段差の削除", 150000, 100},
                     {"#S{SH[3," + std::to_string(shell) + "]} $delstX2;段差の削除", holed, 0}};
    for (const auto& d : deletions) {
        void* before = trGetCurrentNode();
        ASSERT_EQ(run(d.text), 0) << code;
        EXPECT_NEAR(bodyVolume(1), d.volume, 1e-6) << d.text;
        EXPECT_NEAR(lowestZ(3), d.lowest, 1e-6) << d.text;
        void* after = trGetCurrentNode();
        EXPECT_EQ(label(trGetUndoLabel()), "段差の削除") << d.text;
        for (int twice = 0; twice < 2; ++twice) {
            ASSERT_EQ(run("$undo;"), 0) << code;
            EXPECT_EQ(trGetCurrentNode(), before) << d.text;
            EXPECT_NEAR(bodyVolume(1), holed, 1e-6) << d.text;
            EXPECT_NEAR(lowestZ(3), 100, 1e-6) << d.text;
            EXPECT_EQ(label(trGetRedoLabel()), "段差の削除") << d.text;
            ASSERT_EQ(run("$redo;"), 0) << code;
            EXPECT_EQ(trGetCurrentNode(), after) << d.text;
            EXPECT_NEAR(bodyVolume(1), d.volume, 1e-6) << d.text;
        }
        ASSERT_EQ(run("$undo;"), 0) << code;
    }
    EXPECT_EQ(label(trGetUndoLabel()), "move") << "back on the plain steps";
    EXPECT_EQ(label(trGetRedoLabel()), "段差の削除") << "the redo comes back";

    // The model's only step: the undo starts at the root.
    ASSERT_EQ(run("#h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $defrmdl $selrmdl $pop;"), 0) << code;
    ASSERT_EQ(run("$defbd $pop #c{Coord[0,0,0]} #l{10} #l{10} #l{10} $Block;only"), 0) << code;
    ASSERT_EQ(run("#B{BID[1]} $delstX1;段差の削除"), 0) << code;
    EXPECT_EQ(trGetCurrentNode(), trGetRootNode());
    EXPECT_EQ(label(trGetUndoLabel()), "段差の削除");
    ASSERT_EQ(run("$undo;"), 0) << code;
    EXPECT_NEAR(bodyVolume(1), 1000, 1e-6);
}

// The acceptance case of the dimensions: an alteration waits, the rebuild makes it the model's.
TEST_F(ReplayTest, AlteredDimensionsRebuildTheModel)
{
    ASSERT_EQ(run("$defbd $pop #c{Coord[0,0,0]} #l{100} #l{50} #l{30} $block;box"), 0);
    ASSERT_EQ(rbBRoleNumber(1), 3);
    ASSERT_EQ(run("#R{RID[1,1]} #l{120} $alter1;longer"), 0) << code;
    RoleDim dim{};
    rbRDimension(1, 1, &dim);
    EXPECT_DOUBLE_EQ(dim.value, 100);
    EXPECT_DOUBLE_EQ(dim.change, 20);
    EXPECT_NEAR(bodyVolume(1), 150000, 1e-6) << "the model waits for the rebuild";

    ASSERT_EQ(run("$strdis #m{0} $remodel2 $enddis;rebuilt"), 0) << code;
    EXPECT_NEAR(bodyVolume(1), 180000, 1e-6);
    rbRDimension(1, 1, &dim);
    EXPECT_DOUBLE_EQ(dim.value, 120);
    EXPECT_DOUBLE_EQ(dim.change, 0);
    EXPECT_EQ(mainLine(), (std::vector<std::string>{"box"})) << "the alteration's step is left out";
    EXPECT_EQ(tree().current->commands[0].text, "$defbd $pop #c{Coord[0,0,0]} #l{120.000000} #l{50} #l{30} $block");

    // A later rebuild alters the rebuilt text again.
    ASSERT_EQ(run("#R{RID[1,3]} #l{10} $alter1;"), 0);
    ASSERT_EQ(run("#m{0} $remodel2;"), 0) << code;
    EXPECT_NEAR(bodyVolume(1), 120 * 50 * 10, 1e-6);
}

// A rebuild branches off before the box; with the box as the rebuild's undo, one undo brings the old sizes back
// and one redo the new ones, while the box's own undo is still the plain one.
TEST_F(ReplayTest, ARebuildsUndoGoesBackToTheModelBeforeIt)
{
    ASSERT_EQ(run("$defbd $pop #c{Coord[0,0,0]} #l{100} #l{50} #l{30} $block;box"), 0);
    void* before = trGetCurrentNode();
    ASSERT_EQ(run("#R{RID[1,1]} #l{120} $alter1;"), 0) << code;
    ASSERT_EQ(run("#m{0} $remodel2;"), 0) << code;
    void* rebuilt = trGetCurrentNode();
    EXPECT_NEAR(bodyVolume(1), 180000, 1e-6);
    ASSERT_EQ(run("#N{NID[" + std::to_string(trGetStage(before)) + "," + std::to_string(trGetStep(before)) +
                  "]} $undoto;"),
              0)
        << code;

    const struct {
        const char* word;
        void* node;
        double volume;
    } moves[] = {{"$undo;", before, 150000}, {"$redo;", rebuilt, 180000}, {"$undo;", before, 150000},
                 {"$redo;", rebuilt, 180000}};
    for (const auto& m : moves) {
        ASSERT_EQ(run(m.word), 0) << m.word << code;
        EXPECT_EQ(trGetCurrentNode(), m.node) << m.word;
        EXPECT_NEAR(bodyVolume(1), m.volume, 1e-6) << m.word;
    }
    ASSERT_EQ(run("$undo;"), 0);
    ASSERT_EQ(run("$undo;"), 0) << code;
    EXPECT_EQ(trGetCurrentNode(), trGetParentNode(before)) << "the box's undo is its parent";
}

TEST_F(ReplayTest, DimensionsThatCannotBeAlteredOrRebuilt)
{
    ASSERT_EQ(run("$defbd $pop #c{Coord[0,0,0]} #l{100} #l{50} #l{30} $block;box"), 0);
    struct Case {
        const char* text;
        int status, number;
    };
    const Case cases[] = {
        {"#R{RID[1,1]} #l{100} $alter1;", 2, kit::kErrAlterSameValue},
        {"#R{RID[1,1]} #m{0} $alter0;", 2, kit::kErrAlterSameValue},
        {"#R{RID[1,1]} #r{5} $alter2;", 3, 0},  // a length role is no radius
        {"#m{0} $remodel2;", 2, kit::kErrNoAlteration},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(run(c.text), c.status) << c.text;
        if (c.number)
            EXPECT_EQ(kitNumber(), c.number) << c.text;
    }

    // A dimension altered to 0 cannot be rebuilt: the rebuild fails whole.
    ASSERT_EQ(run("#R{RID[1,2]} #m{1} $alter0;zero"), 0) << code;
    void* current = trGetCurrentNode();
    const size_t nodes = tree().nodes().size();
    EXPECT_EQ(run("#m{0} $remodel2;"), 2);
    EXPECT_EQ(kitNumber(), kit::kErrReplayFailed);
    EXPECT_EQ(trGetCurrentNode(), current);
    EXPECT_EQ(tree().nodes().size(), nodes);
    EXPECT_NEAR(bodyVolume(1), 150000, 1e-6);

    // A role no literal made cannot be rebuilt.
    ASSERT_EQ(run("#R{RID[1,2]} #m{0} $alter0;"), 0);
    kit::editBodyRecords(*kit::currentModel(), 1).roles.at(3).originLiteral = -1;
    ASSERT_EQ(run("#R{RID[1,3]} #l{40} $alter1;"), 0);
    EXPECT_EQ(run("#m{0} $remodel2;"), 2);
    EXPECT_EQ(kitNumber(), kit::kErrRoleWithoutCommand);
}

// Steps of direct C calls, like those of older files, keep no text and cannot run again.
TEST_F(ReplayTest, StepsWithoutTextsAreNotRunAgain)
{
    ASSERT_EQ(run("$defbd $pop #c{Coord[0,0,0]} #l{10} #l{10} #l{10} $Block;"), 0);
    trOpen();
    atSet(1, 0, 2, "BDNAME", 2, "x");
    trClose();
    ASSERT_EQ(run("#B{BID[1]} #v{Coord[0,0,5]} $mvbd;"), 0);
    EXPECT_EQ(run(nodeAt(1) + " #m{0} $N2N " + nodeAt(3) + " #m{1} $reexec2;"), 2);
    EXPECT_EQ(kitNumber(), kit::kErrReplayFailed);
    EXPECT_EQ(trGetStep(trGetCurrentNode()), 3);
}

// Texts and the literals of roles are kept in model files, so a model read back can still be rebuilt.
TEST_F(ReplayTest, TextsAndLiteralsSurviveTheModelFile)
{
    ASSERT_EQ(run("$defbd $pop #c{Coord[0,0,0]} #l{100} #l{50} #l{30} $block;box"), 0);
    ASSERT_EQ(run("#R{RID[1,1]} #l{120} $alter1;"), 0);
    const std::string path =
        (std::filesystem::temp_directory_path() / ("replay-" + std::to_string(getpid()) + ".kvm")).string();
    utWriteModel(path.c_str(), rbMCurrent(), 2);
    int read = 0;
    utReadModel(path.c_str(), &read, 1);
    std::filesystem::remove(path);
    ASSERT_EQ(dbErrCode, 0);
    prPushModel(read);
    const kit::HistoryNode* box = tree().root->children.front();
    ASSERT_EQ(box->commands.size(), 1u);
    EXPECT_EQ(box->commands[0].text, "$defbd $pop #c{Coord[0,0,0]} #l{100} #l{50} #l{30} $block");
    prPopModel();
    int previous = 0;
    prChgModel(&read, &previous);
    ASSERT_EQ(run("#m{0} $remodel2;"), 0) << code;
    EXPECT_NEAR(bodyVolume(1), 180000, 1e-6);
}

// The acceptance case of the step display: the cut's new edges are the rim of the hole and its seam.
TEST_F(ReplayTest, AStepsEdgesAreShownAndErased)
{
    cutAndMove();
    DrawRecorder recorder;
    ASSERT_EQ(run("$strdis " + nodeAt(3) + " $dup $dup $dup $dup $dup $DISP_ESUB $enddis;"), 0) << code;
    const std::vector<DrawCall> shown = DrawRecorder::of('c');
    ASSERT_EQ(shown.size(), 3u);
    double rim = 0;
    for (const DrawCall& call : shown) {
        EXPECT_EQ(call.mode, 1024);
        EXPECT_EQ(call.type, 5);
        EXPECT_EQ(call.number, 1);
        rim += call.kinds[0] == dbCurveArc ? call.lengths[0] : 0;
    }
    EXPECT_NEAR(rim, 2 * 2 * kPi * 10, 1e-6) << "the two circles of the hole";

    ASSERT_EQ(run("$strdis " + nodeAt(3) + " $dup $dup $dup $dup $dup $DISP_ERASE $enddis;"), 0) << code;
    const std::vector<DrawCall> erased = DrawRecorder::of('e');
    ASSERT_EQ(erased.size(), shown.size());
    for (size_t i = 0; i < erased.size(); ++i)
        EXPECT_EQ(erased[i].number * 1000 + erased[i].sub, shown[i].number * 1000 + shown[i].sub);
}

TEST_F(ReplayTest, AProcessIsEndedByItsHandle)
{
    cutAndMove();
    DrawRecorder recorder;
    ASSERT_EQ(run("#m{2} $getproc $delproc;"), 0) << "no process: the handle 0 ends nothing";
    EXPECT_TRUE(DrawRecorder::calls().empty());
    ASSERT_EQ(run(nodeAt(3) + " $dup $dup $dup $dup $dup $DISP_ESUB;"), 0);
    const size_t shown = DrawRecorder::of('c').size();
    ASSERT_EQ(run("$strdis #m{2} $getproc $delproc $enddis;"), 0) << code;
    EXPECT_EQ(DrawRecorder::of('e').size(), shown);
    ASSERT_EQ(run("#m{2} $getproc $delproc;"), 0);
    EXPECT_EQ(DrawRecorder::of('e').size(), shown) << "a process ends once";
}

TEST_F(ReplayTest, AFrameWhoseOwnerDiedIsFreed)
{
    const int body = bodyOnFrame();
    const int frame = rbFCurrent();
    kit::editFrame(*kit::currentModel(), frame).owner = body + 5;
    EXPECT_EQ(run("#m{0} $chkfrm;"), 2);
    EXPECT_EQ(kitNumber(), kit::kErrNoBody);
    ASSERT_EQ(run("#m{1} $chkfrm;"), 0) << code;
    EXPECT_EQ(rbFBody(frame), 0);
    kit::editFrame(*kit::currentModel(), frame).owner = body;
    EXPECT_EQ(run("#m{0} $chkfrm;"), 0) << "a live owner passes";
}

}  // namespace
