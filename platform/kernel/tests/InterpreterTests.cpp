/*
 * Runs command texts through an interpreter and compares the returned status with the stack, the
 * undo history and the shells left in the model. A ';' closes a command and may name it, ';!'
 * drops it, and a failure undoes the open command and ends the text. SetUp adds words that build a
 * cube, fail, fail after giving a result, or only warn, so that each outcome can be provoked.
 * Texts run one after another share stack, open command and history, so their order matters within
 * a test.
 */
#include "InterpreterFixture.h"

#include "KitError.h"

namespace kit::lang {
namespace {

class Interpreting : public InterpreterTest {
protected:
    void SetUp() override
    {
        InterpreterTest::SetUp();
        body = makeBody();
        // Adds a cube of the given size to the current body.
        in.define("$blk <length>", [](WordCall& call) {
            double centre[3] = {0, 0, 0};
            const double size = call.input(0).real;
            gmGenBlock(centre, size, size, size);
            // The kit reports trouble through its error word, not a return value. Turning it into
            // Failed is what makes a cube of size 0 undo its command.
            return kitFailed() ? Outcome::Failed : Outcome::Done;
        });
        // Fails without raising a kit error, which gives status 3 and code -2 instead of status 2
        // with the kit's word.
        in.define("$flop", [](WordCall&) { return Outcome::Failed; });
        // Gives its result before it fails. The 42 must not show up on the stack afterwards.
        in.define("$halfway <&integer>", [](WordCall& call) {
            call.result(Value::ofInteger(Kind::Integer, 42));
            dbErrWord(2, 1, kErrGeometry);
            return Outcome::Failed;
        });
        in.define("$warn", [](WordCall&) {
            dbErrWord(1, 1, 77);
            return Outcome::Done;
        });
    }

    int shells()
    {
        int count = 0;
        // Only the count is wanted, but rbBShell hands over an array that has to be freed.
        db_Free(rbBShell(body, &count));
        return count;
    }

    // Labels along the main line after the root; "-" for an unlabelled node.
    std::string history()
    {
        std::string out;
        // Follows one child per node from the root, which is not listed itself. Undone commands
        // must leave no trace on this line.
        for (void* node = trGetChildNode(trGetRootNode()); node; node = trGetChildNode(node)) {
            const char* label = trGetLabel(node);
            out += (out.empty() ? "" : " ") + std::string(label ? label : "-");
        }
        return out;
    }

    void expectStatus(const char* text, int status, int code, int wait = 0)
    {
        const Interpreter::Status s = in.run(text);
        EXPECT_EQ(s.status, status) << text;
        EXPECT_EQ(s.code, code) << text;
        EXPECT_EQ(s.wait, wait) << text;
    }

    int body = 0;
};

TEST_F(Interpreting, TextsRunToTheirStackOrTheirError)
{
    // Status 1 is a text with nothing in it, 2 a kit error whose word is the code, 3 a refusal by
    // the interpreter with a negative code. Wait is -1 when the text ends with its command still
    // open. The values pushed before a failure stay, as K1 does in most of the failing cases. The
    // last code packs number, module and level: the number from bit 10, the module from bit 2, the
    // level in the low two bits.
    struct Case {
        const char* text;
        int status, code, wait;
        const char* stack;
    } cases[] = {
        {"", 1, 0, 0, ""},
        {"  \t\n", 1, 0, 0, ""},
        {";", 0, 0, 0, ""},
        {";label", 0, 0, 0, ""},
        {"#K{1}#K{2}", 0, 0, -1, "K1 K2"},
        {"#K{1} #K{2};", 0, 0, 0, ""},
        {"#K{1}; #K{2}", 0, 0, -1, "K2"},
        {"[ #K{1} [ ] #m{2} ]", 0, 0, -1, "[K1 [] m2]"},
        {"[ #K{1}", 0, 0, -1, "| K1"},
        {"{ $pop { $dup } } #K{3}", 0, 0, -1, "{} K3"},
        {"#K{1} ;! #K{2}", 0, 0, -1, "K2"},
        {"#K{1} ]", 3, -1, 0, "K1"},
        {"#K{1} }", 3, -1, 0, "K1"},
        {"#K{1} { $pop ; }", 3, -1, 0, "K1"},
        {"#K{1} #K{2", 3, -1, 0, "K1"},
        {"#K{1} #K{x}", 3, -1, 0, "K1"},
        {"#K{1} #K{nan} #K{2}", 3, -1, 0, "K1"},
        {"#K{1} $nosuch #K{2}", 3, -3, 0, "K1"},
        {"#K{1} #u{Coord[0,0,0]}", 3, -4, 0, "K1"},
        {"#K{1} $pop $pop", 3, -5, 0, ""},
        {"#K{1} $flop", 3, -2, 0, "K1"},
        {"#K{1} $halfway #K{2}", 2, (kErrGeometry << 10) | (1 << 2) | 2, 0, "K1"},
    };
    for (const Case& c : cases) {
        in.clear();
        expectStatus(c.text, c.status, c.code, c.wait);
        EXPECT_EQ(stackText(), c.stack) << c.text;
    }
}

TEST_F(Interpreting, AnOpenBlockOrCommandContinuesInTheNextText)
{
    // The text ends inside a block, so $dup is stored and not run. The next text closes the block,
    // and K1 from the first is still below it.
    expectStatus("#K{1} { $dup", 0, 0, -1);
    expectStatus("#K{2} } #K{3}", 0, 0, -1);
    EXPECT_EQ(stackText(), "K1 {} K3");
    expectStatus(";!", 0, 0, 0);
    EXPECT_EQ(stackText(), "");
}

TEST_F(Interpreting, ListsNestAtMostAThousandDeep)
{
    // Starts with an open mark and an empty list. Each round wraps the top value in one more list
    // until the limit is reached; the ']' that follows would add one level too many.
    std::string text = "[ [ ]";
    for (int i = 0; i < kMaxListDepth; ++i)
        text += " #K{1} $list";
    expectStatus(text.c_str(), 0, 0, -1);
    expectStatus("]", 3, -5, 0);
    // The refused ']' leaves the mark and the deep list in place. The next text pushes K1 before
    // its $list is refused, hence three entries, and popping two of them lets ']' close an empty
    // list.
    EXPECT_EQ(in.stack().size(), 2u);
    expectStatus("#K{1} $list", 3, -5, 0);
    EXPECT_EQ(in.stack().size(), 3u);
    expectStatus("$pop $pop ]", 0, 0, -1);
    EXPECT_EQ(stackText(), "[]");
}

TEST_F(Interpreting, StackHoldsAtMostAHundredThousandEntries)
{
    std::string text;
    for (int i = 0; i < 100000; ++i)
        text += "#K{1}";
    expectStatus(text.c_str(), 0, 0, -1);
    expectStatus("#K{1}", 3, -5, 0);
    EXPECT_EQ(in.stack().size(), 100000u);
    // An open list mark takes up an entry too, so it is refused at the limit like a value.
    expectStatus("[", 3, -5, 0);
}

// Texts of a few hundred bytes that would build millions of values or run for hours: each stops at its budget,
// leaves the model as it was and lets the next command model.
TEST_F(Interpreting, CommandsStayWithinTheirValueAndStepBudgets)
{
    // Each round pairs the list with its own copy, so the number of innermost values doubles: 24
    // rounds would give 2^24, nearly 17 million.
    std::string doubling = "[ #K{1} ]";
    for (int i = 0; i < 24; ++i)
        doubling += " $dup #K{2} $list";
    // Each run of the block turns one item into three: itself, its copy and -1. Thirteen rounds on
    // two items would give 2 * 3^13 = 3,188,646 values.
    std::string tripling = "[ #K{1} #K{2} ]";
    for (int i = 0; i < 13; ++i)
        tripling += " { $dup #K{-1 }} $map2";
    // 2^12 values listed, then mapped inside a map over them: 16 million runs of the inner block.
    std::string nested = "#K{1}";
    // Copies the top 1, 2, 4 and so on up to 2048 values, twelve rounds in all, so the single
    // value becomes 4096.
    for (int n = 1; n <= 2048; n *= 2)
        nested += " #K{" + std::to_string(n) + "} $copy";
    nested += " $count $list $dup { $pop $dup { $pop } $map1 } $map1";

    const struct {
        const char* name;
        std::string text;
        int code;
    } cases[] = {
        {"lists doubled by $dup", doubling + ";", -5},
        {"lists tripled by nested $map2", tripling + " ;", -5},
        {"maps over maps", nested + ";", -2},
    };
    // Pins the text at 303 characters with its closing " ;", as the point of the case is how
    // little text is needed.
    ASSERT_EQ(tripling.size() + 2, 303u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t before = ValueCount::existing();
        const int shellsBefore = shells();
        // A cube is made first, so the shell count afterwards shows that stopping at a budget
        // undoes the model change as well. The value budget answers -5 and the step budget -2.
        expectStatus(("#l{10} $blk " + c.text).c_str(), 3, c.code);
        // Values may remain on the stack after the error, but no more than one full stack of them.
        // A larger count would mean that the half-built lists were still held.
        EXPECT_LE(ValueCount::existing(), before + kMaxStackEntries);
        EXPECT_EQ(shells(), shellsBefore);
        expectStatus(";!", 0, 0);
        expectStatus("#l{10} $blk;", 0, 0);
        EXPECT_EQ(shells(), shellsBefore + 1);
    }
    // The value budget empties the stack with its error, so what the text built is freed at once.
    expectStatus(doubling.c_str(), 3, -5);
    EXPECT_TRUE(in.stack().empty());
}

TEST_F(Interpreting, LookupIsExactThenPlusThenMinusAndCaseSensitive)
{
    record("$differ4");
    record("$Differ4");
    record("$trCptNd+");
    record("$L2c-");
    record("$both+");
    record("$both-");
    record("$only-");
    // A bare name tries the exact word, then the one with +, then the one with -. A sign written
    // in the text is part of the name, so $only+ does not fall back to only-, nor $trCptNd- to
    // trCptNd+.
    const struct {
        const char* text;
        const char* word;  // "" for an unknown word
    } cases[] = {
        {"$differ4", "differ4"}, {"$Differ4", "Differ4"}, {"$DIFFER4", ""},       {"$trCptNd", "trCptNd+"},
        {"$trCptNd+", "trCptNd+"}, {"$L2c", "L2c-"},      {"$both", "both+"},     {"$both-", "both-"},
        {"$only+", ""},            {"$trCptNd-", ""},     {"$l2c", ""},
    };
    for (const auto& c : cases) {
        log.clear();
        in.clear();
        const Interpreter::Status s = in.run(c.text);
        if (*c.word) {
            EXPECT_EQ(s.status, 0) << c.text;
            EXPECT_EQ(logText(), std::string(c.word) + "()") << c.text;
        } else {
            EXPECT_EQ(s.status, 3) << c.text;
            EXPECT_EQ(s.code, -3) << c.text;
        }
    }
}

TEST_F(Interpreting, DefiningATakenNameChangesNothing)
{
    record("$word <mode>");
    EXPECT_FALSE(in.define("$word <body>", [](WordCall&) { return Outcome::Failed; }));
    // The name is given without its $ and still collides with $word, so the different ways to
    // define a word share one set of names.
    EXPECT_FALSE(in.defineStackWord("word", [](Interpreter&) { return Outcome::Failed; }));
    EXPECT_FALSE(in.defineStackWord("$pop", [](Interpreter&) { return Outcome::Failed; }));
    // defineCustom returns a number instead of a bool: 0 means defined, so here non-zero is the
    // refusal.
    EXPECT_NE(in.defineCustom("$word <mode>", [](int, void*) { return 0; }), 0);
    // There is no kind called bodies, so the template fails to parse. The lookup after it shows
    // that no half-defined word stays behind.
    EXPECT_FALSE(in.define("$bad <bodies>", [](WordCall&) { return Outcome::Done; }));
    EXPECT_EQ(in.lookup("bad"), nullptr);

    // $word still takes a mode and logs it, and $pop still removes one value, so neither refused
    // definition replaced the working word.
    EXPECT_EQ(in.run("#m{3} $word #K{1} #K{2} $pop").status, 0);
    EXPECT_EQ(logText(), "word(m3)");
    EXPECT_EQ(stackText(), "K1");
}

TEST_F(Interpreting, EachChangingCommandAddsOneLabelledNode)
{
    // Four commands: the first makes a labelled node, the second changes nothing and makes none,
    // the third builds two cubes in one unlabelled node. The last is still open, so its cube
    // counts among the four shells but has no node until ";last" closes it.
    expectStatus("#l{10} $blk;一つ目 #K{1};no-change #l{5} $blk #l{6} $blk; #l{2} $blk", 0, 0, -1);
    EXPECT_EQ(history(), "一つ目 -");
    EXPECT_EQ(shells(), 4);
    expectStatus(";last", 0, 0, 0);
    EXPECT_EQ(history(), "一つ目 - last");
}

TEST_F(Interpreting, AFailingCommandIsUndoneAndStopsTheText)
{
    // The first command is closed and stays. In the second the cube of 5 succeeds and the cube of
    // 0 fails, so both are undone and one shell remains. The third never runs. Undo concerns the
    // model only: K7 is still on the stack.
    const Interpreter::Status s = in.run("#l{10} $blk;first #K{7} #l{5} $blk #l{0} $blk;second #l{3} $blk;third");
    EXPECT_EQ(s.status, 2);
    EXPECT_EQ(s.code, dbErrCode);
    EXPECT_EQ(level(), 2);
    EXPECT_EQ(number(), kErrDegenerate);
    EXPECT_EQ(history(), "first");
    EXPECT_EQ(shells(), 1);
    EXPECT_EQ(stackText(), "K7");

    // The caller clears the stack; a later ';' makes no node for the undone command.
    expectStatus(";", 0, 0, 0);
    EXPECT_EQ(stackText(), "");
    EXPECT_EQ(history(), "first");
}

TEST_F(Interpreting, AFailureAfterAModelSwitchRestoresTheModelsAndTheCurrentOne)
{
    // Makes another model current in the middle of a command, so undoing has to reach two models:
    // the cube in the first and the creation of the second.
    in.define("$newmdl <&model>", [](WordCall& call) {
        int model = 0, previous = 0;
        prCreModel(&model, nullptr, nullptr, nullptr);
        prChgModel(&model, &previous);
        call.result(Value::ofElement(Kind::Model, model, 0));
        return Outcome::Done;
    });
    const int before = rbMCurrent();
    const Interpreter::Status s = in.run("#l{4} $blk $newmdl $flop");
    EXPECT_EQ(s.status, 3);
    EXPECT_EQ(s.code, -2);
    EXPECT_EQ(rbMCurrent(), before);
    // The new model would have had the next number, and it must be gone again.
    EXPECT_EQ(rbMInStatus(before + 1), 0);
    EXPECT_EQ(shells(), 0);
}

TEST_F(Interpreting, AFailureAfterAModelDeletionBringsTheModelBack)
{
    int other = 0;
    prCreModel(&other, nullptr, nullptr, nullptr);
    prPushModel(other);
    // The body is made inside a step, so this model has a history of its own to lose. Its current
    // node is noted before prPopModel, because the tr calls work on the current model.
    trOpen();
    int body = 0;
    prCreBody(&body, 0);
    trClose();
    void* const step = trGetCurrentNode();
    prPopModel();
    in.define("$delmdl <model>", [](WordCall& call) {
        prDelModel(call.input(0).element.model);
        return kitFailed() ? Outcome::Failed : Outcome::Done;
    });
    const std::string text = "#M{MID[" + std::to_string(other) + "]} $delmdl $flop";
    EXPECT_EQ(in.run(text).code, -2);
    EXPECT_EQ(rbMInStatus(other), 1);
    prPushModel(other);
    EXPECT_NE(trGetRootNode(), nullptr);
    EXPECT_EQ(trGetCurrentNode(), step);  // the history it had, not a fresh root
    EXPECT_EQ(rbBInStatus(body), 1);
    prPopModel();
}

TEST_F(Interpreting, ClearingDropsTheOpenCommandWithItsChanges)
{
    // Leaves three things open at once: the command with its cube, a list mark and a block.
    expectStatus("#l{10} $blk #K{1} [ { $pop", 0, 0, -1);
    EXPECT_EQ(shells(), 1);
    expectStatus(";!", 0, 0, 0);
    EXPECT_EQ(shells(), 0);
    EXPECT_EQ(stackText(), "");
    // With the block still open this '}' would close it. The error shows that ';!' dropped the
    // unfinished block too.
    expectStatus("}", 3, -1, 0);
    EXPECT_EQ(history(), "");
}

TEST_F(Interpreting, ALabelOnlyCommandFoldsTheUnlabelledNodesSinceTheLastClear)
{
    // The ';!' marks how far back folding may go, so "before" keeps its own node. Of the three
    // commands that follow, the one that only pushes K1 makes no node, which leaves two to fold.
    // The cubes themselves are untouched, so three shells remain.
    expectStatus("#l{1} $blk;before", 0, 0, 0);
    expectStatus(";!", 0, 0, 0);
    expectStatus("#l{2} $blk;", 0, 0, 0);
    expectStatus("#K{1};", 0, 0, 0);
    expectStatus("#l{3} $blk;", 0, 0, 0);
    EXPECT_EQ(history(), "before - -");
    expectStatus(";まとめ", 0, 0, 0);
    EXPECT_EQ(history(), "before まとめ");
    EXPECT_EQ(shells(), 3);

    // Nothing left to fold: no node.
    expectStatus(";again", 0, 0, 0);
    EXPECT_EQ(history(), "before まとめ");
}

TEST_F(Interpreting, HistoryMovesLeaveTheCommandWithoutANode)
{
    in.define("$moved", [](WordCall& call) {
        // Tells the interpreter that the word moved through the history itself. The command then
        // ends without a node even though it has a label, and its cube stays.
        call.interpreter().noteHistoryMoved();
        return Outcome::Done;
    });
    expectStatus("#l{1} $blk $moved;m", 0, 0, 0);
    EXPECT_EQ(history(), "");
    EXPECT_EQ(shells(), 1);
}

TEST_F(Interpreting, ErrorWordIsKeptAcrossSuccessfulWordsExceptWarnings)
{
    // An error is already pending when the text starts. $blk judges itself by kitFailed(), so
    // status 0 shows that the old error is not taken for its own, and the word must be unchanged
    // afterwards.
    dbErrWord(2, 240, 99);
    const int before = dbErrCode;
    expectStatus("#K{1} $pop #l{1} $blk;", 0, 0, 0);
    EXPECT_EQ(dbErrCode, before);
    // A warning does not fail the command, but it replaces the pending error, so the caller sees
    // level 1 and number 77.
    expectStatus("$warn;", 0, 0, 0);
    EXPECT_EQ(level(), 1);
    EXPECT_EQ(number(), 77);
}

TEST_F(Interpreting, PartProgramsRunRestricted)
{
    in.define("$refused", [](WordCall&) { return Outcome::Done; }, kRefusedInPartPrograms);
    ASSERT_EQ(in.defineCustom("$custom", [](int, void*) { return 0; }), 0);
    in.define("$call <message>", [](WordCall& call) { return call.interpreter().runProgram(call.input(0).text); });
    record("$seen <integer>");
    // Inside a program ';' drops only the program's own values: K2 goes, while the caller's K9
    // stays. Refused are words with the flag, custom words even without one, and a program that
    // tries to run another. Blocks run by $map are still allowed.
    struct Case {
        const char* program;
        int status, code;
        const char* log;
        const char* stack;
    } cases[] = {
        {"#K{1} $seen #K{2} ; #K{3}", 0, 0, "seen(K1)", "K9 K3"},
        {"#K{1} $refused", 3, -4, "", "K9 K1"},
        {"$custom", 3, -4, "", "K9"},
        {"#U{\"$seen\"} $call", 3, -4, "", "K9"},
        {"#K{5} #K{1} $list { #K{4} $seen } $map", 0, 0, "seen(K4)", "K9 K5"},
        {"#K{1", 3, -1, "", "K9"},
    };
    for (const Case& c : cases) {
        in.clear();
        log.clear();
        Value program;
        program.kind = Kind::Message;
        program.text = c.program;
        in.run("#K{9}");
        // Pushed as a value, so the program's braces and quotes need no escaping in a command
        // text, not even the unfinished "#K{1".
        in.push(program);
        const Interpreter::Status s = in.run("$call");
        EXPECT_EQ(s.status, c.status) << c.program;
        EXPECT_EQ(s.code, c.code) << c.program;
        EXPECT_EQ(logText(), c.log) << c.program;
        EXPECT_EQ(stackText(), c.stack) << c.program;
        // The restriction has to be lifted after each outcome, failures included, or the next text
        // would be refused ordinary words.
        EXPECT_FALSE(in.restricted());
    }
}

TEST_F(Interpreting, KitInterpreterHoldsTheBuiltInWordsAndIsDroppedByCoTerm)
{
    Interpreter& kitInterpreter = interpreter();
    EXPECT_NE(kitInterpreter.lookup("roll"), nullptr);
    EXPECT_EQ(kitInterpreter.run("#K{1} #K{2}").wait, -1);
    coTerm();
    coInit(1);
    // interpreter() is called anew, because the reference taken above names an object that coTerm
    // has dropped. The empty stack shows that K1 and K2 did not survive the restart.
    EXPECT_TRUE(interpreter().stack().empty());
}

}  // namespace
}  // namespace kit::lang
