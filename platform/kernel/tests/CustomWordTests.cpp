/*
 * Defines words with ioDefineCommand, runs texts through ioInputObject and checks what the
 * callbacks receive and what their results leave on the interpreter's stack. The callbacks
 * firstCallback and secondCallback pass their call on to g_first and g_second, which a test must
 * set before its text runs and which TearDown empties. Arguments arrive as an array of ArgRecord;
 * results are gathered under a handle that the callback returns. Further tests cover failing and
 * nested calls, restart the kit to check how long words live, and call the record conversions
 * directly on ids built by hand.
 */
#include <functional>

#include "InterpreterFixture.h"
#include "KitLanguage.h"

namespace kit::lang {
namespace {

// Callbacks are plain function pointers: each forwards to a test's lambda.
std::function<int(int, ArgRecord*)> g_first, g_second;
// g_first must hold a function by the time the word runs, since calling an empty std::function
// throws.
int firstCallback(int n, void* args)
{
    return g_first(n, static_cast<ArgRecord*>(args));
}
int secondCallback(int n, void* args)
{
    return g_second(n, static_cast<ArgRecord*>(args));
}
// For words where just the registration matters; handle 0 means there are no results.
int noResult(int, void*)
{
    return 0;
}

const dbElemId& idOf(const void* p)
{
    return *static_cast<const dbElemId*>(p);
}

// Written as kind:model,body,entity,sub, so edge 3 of body 1 in model 1 reads "4:1,1,3,0".
std::string idText(const dbElemId& id)
{
    return std::to_string(id.kind) + ":" + std::to_string(id.model) + "," + std::to_string(id.body) + "," +
           std::to_string(id.entity) + "," + std::to_string(id.sub);
}

// p must point to at least n doubles.
std::string doubles(const void* p, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i)
        out += (i ? "," : "") + number(static_cast<const double*>(p)[i]);
    return out;
}

class CustomWords : public InterpreterTest {
protected:
    void SetUp() override
    {
        InterpreterTest::SetUp();
        makeTwoBodiesOfBoxes();
        prChgFrame(&firstFrame, &secondFrame);
    }

    void TearDown() override
    {
        // Lambdas may hold references to locals of a test that has ended, so they are dropped
        // here.
        g_first = nullptr;
        g_second = nullptr;
        InterpreterTest::TearDown();
    }

    // Runs from the bottom of the stack to the top; a bracket still open shows as "|".
    static std::string kitStack()
    {
        std::string out;
        for (const Entry& e : interpreter().stack())
            out += (out.empty() ? "" : " ") + (e.mark ? std::string("|") : describe(e.value));
        return out;
    }

    int shellsOf(int body)
    {
        int count = 0;
        // The list itself is not needed, so it is freed at once and the count kept.
        db_Free(rbBShell(body, &count));
        return count;
    }

    int firstFrame = 2, secondFrame = 0;
};

TEST_F(CustomWords, EachArgumentKindArrivesInItsRecordLayout)
{
    // Builders make the face set and edge sequence arguments: the first face and its boundary chain.
    g_second = [](int, ArgRecord*) {
        // The handle starts at 0 and goes to both calls, which gathers the face set and the
        // sequence as two results in that order.
        int handle = 0, count = 0;
        int loops[2] = {1, 2};
        FaceSet set{1, 2, loops};
        agRetMFcset(&handle, 0, &set);
        int* pairs = rbLEdgeVertex(1, 1, &count);
        EdgeSeq seq{count, pairs};
        agRetMEdseq(&handle, 0, 1, &seq);
        // The pairs are freed before the handle is returned, yet the sequence still arrives with
        // its four edges below.
        db_Free(pairs);
        return handle;
    };
    ASSERT_EQ(ioDefineCommand("$mkfsS <&faceset> <&edgeseq>", secondCallback), 0);

    std::vector<std::string> seen;
    int given = 0;
    g_first = [&](int n, ArgRecord* r) {
        given = n;
        // One more record is read than arguments are given: the optional list left out at the end
        // still has its place, with count 0 and a null value.
        for (int i = 0; i < 35; ++i)
            seen.push_back(std::to_string(r[i].type) + "/" + std::to_string(r[i].count));
        // The first twelve values are ids. The node, at place 11, is read as plain ints instead,
        // with its two numbers at positions 2 and 3.
        for (int i = 0; i < 12; ++i)
            seen.push_back(i == 11 ? std::to_string(static_cast<const int*>(r[i].value)[2]) + "." +
                                         std::to_string(static_cast<const int*>(r[i].value)[3])
                                   : idText(idOf(r[i].value)));
        // The vector keeps its length, (0,0,2), while the unit vector given as (0,2,0) arrives as
        // (0,1,0).
        for (int i : {12, 14, 15})
            seen.push_back(doubles(r[i].value, 3));
        // A plane point has a record type of its own, with a pick number beside x and y; here
        // nothing was picked, so pick is 0.
        const auto* p = static_cast<const ArgPoint2d*>(r[13].value);
        seen.push_back(std::to_string(p->pick) + ":" + lang::number(p->x) + "," + lang::number(p->y));
        seen.push_back(doubles(r[16].value, 9));
        seen.push_back(doubles(r[17].value, 6));
        seen.push_back(std::to_string(*static_cast<int*>(r[18].value)) + " " +
                       std::to_string(*static_cast<int*>(r[19].value)));
        seen.push_back(doubles(r[20].value, 1) + " " + doubles(r[21].value, 1) + " " + doubles(r[22].value, 1) + " " +
                       doubles(r[23].value, 1) + " " + doubles(r[24].value, 1));
        seen.push_back(std::string(static_cast<const char*>(r[25].value)) + " " +
                       static_cast<const char*>(r[26].value));
        FaceSet set{};
        // A face set arrives as a record of loops; the conversion builds a FaceSet from it that
        // the callback has to free.
        EXPECT_EQ(agIDset2Fcset(&r[27], &set), 0);
        seen.push_back("fs " + std::to_string(set.body) + ":" + std::to_string(set.count));
        rb_FreeFcset(&set);
        int body = 0;
        EdgeSeq seq{};
        EXPECT_EQ(agIDset2Edseq(&r[28], &body, &seq), 0);
        seen.push_back("es " + std::to_string(body) + ":" + std::to_string(seq.count));
        rb_FreeEdseq(&seq);
        for (int i : {29, 30, 31, 32}) {
            std::string items;
            // For a list, value is an array of count pointers, one to each element's id.
            for (int k = 0; k < r[i].count; ++k)
                items += (k ? " " : "") + idText(idOf(static_cast<void**>(r[i].value)[k]));
            seen.push_back(items);
        }
        FaceSet* sets = nullptr;
        int setCount = 0;
        EXPECT_EQ(agIStab2Fstab(&r[33], &body, &sets, &setCount), 0);
        seen.push_back("fstab " + std::to_string(body) + ":" + std::to_string(setCount) + ":" +
                       std::to_string(sets[0].count));
        // Each set is freed before the array that holds them.
        for (int k = 0; k < setCount; ++k)
            rb_FreeFcset(&sets[k]);
        db_Free(sets);
        seen.push_back(r[34].value ? "value" : "null");
        // The callback writes into the spare fields of its record, and the command must still end
        // with status 0.
        r[0].spare1 = 7;
        r[0].spare2 = 8;
        return 0;
    };
    // The argument at place i becomes record r[i]. A star asks for a list, and a plus after it
    // lets the list be left out.
    ASSERT_EQ(ioDefineCommand("$allkinds <model> <frame> <body> <shell> <loop> <edge> <edgevertex> <vertex> <seam-> "
                              "<point-> <role-> <node> <coord> <2dcoord> <vector> <unitvector> <plane> <line> <mode> "
                              "<integer> <real> <length> <radius> <angle> <factor> <message> <file> <faceset> "
                              "<edgeseq> <body*> <shell*> <edge*> <loop*> <faceset*> <coord*+>",
                              firstCallback),
              0);
    // The edge and vertex item needs a vertex that really ends edge 3, so it is looked up rather
    // than assumed.
    int v1 = 0, v2 = 0;
    rbEVertex(1, 3, &v1, &v2);
    const std::string text =
        "#M{MID[1]} #F{FID[2]} #B{BID[1]} #S{SH[1,7]} #L{LID[1,2]} #E{EID[1,3]} #J{JID[1,3," + std::to_string(v1) +
        "]} #V{VID[1,4]} #G{SID[1,5]} #P{PID[1,6]} #R{RID[1,7]} #N{NID[1,2]} #c{Coord[1,2,3]} #t{XY[[4,5]]} "
        "#v{Coord[0,0,2]} #u{Coord[0,2,0]} #h{Plane[[0,0,1],[0,0,1],[1,0,0]]} #d{Line[[0,0,0],[1,1,1]]} #m{2} "
        "#K{-3} #W{1.5} #l{10} #r{2} #a{45} #k{0.5} #U{\"hello\"} #f{\"a.txt\"} $mkfsS "
        "[ #B{BID[1]} #B{BID[2]} ] [ #S{SH[1,1]} ] [ #E{EID[1,1]} #E{EID[1,3]} ] [ #L{LID[1,1]} ] [ $mkfsS $pop ] $allkinds;";
    // The edge sequence of $mkfsS lands in <edgeseq>, its face set in <faceset>; the bracketed pair's sequence is
    // popped so the list holds one face set.
    const ioCiStat* status = ioInputObject(text.c_str());
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->status, 0) << status->code;
    // The signature has 35 arguments, but the optional list at its end is not in the text.
    EXPECT_EQ(given, 34);

    // Codes of the kinds without a fixed code: 0x4000 + kind, lists 0x4400 + kind.
    auto code = [](Kind kind, int count, bool list = false) {
        return std::to_string((list ? 0x4400 : 0x4000) + static_cast<int>(kind)) + "/" + std::to_string(count);
    };
    // Type and count, in the order of the signature. The decimal codes equal the hex ones used
    // further down: 33027 is 0x8103, under which a coordinate is allocated, 32899 is 0x8083 for
    // shells, 32962 is 0x80C2 for edges and 33283 is 0x8203 for a list of face sets.
    const std::vector<std::string> records = {
        code(Kind::Model, 1),   code(Kind::Frame, 1),   code(Kind::Body, 1),     code(Kind::Shell, 1),
        code(Kind::Loop, 1),    code(Kind::Edge, 1),    code(Kind::EdgeVertex, 1), code(Kind::Vertex, 1),
        code(Kind::Seam, 1),    code(Kind::Point, 1),   code(Kind::Role, 1),     code(Kind::Node, 1),
        "33027/1",              code(Kind::Coord2d, 1), "33026/1",               "33025/1",
        code(Kind::Plane, 1),   code(Kind::Line, 1),    code(Kind::Mode, 1),     code(Kind::Integer, 1),
        code(Kind::Real, 1),    code(Kind::Length, 1),  code(Kind::Radius, 1),   code(Kind::Angle, 1),
        code(Kind::Factor, 1),  code(Kind::Message, 1), code(Kind::File, 1),     code(Kind::FaceSet, 2),
        code(Kind::EdgeSeq, 4), "32897/2",              "32899/1",               "32962/2",
        "32963/1",              "33283/1",              code(Kind::Coord, 0, true),
    };
    const std::vector<std::string> values = {
        "0:1,0,0,0", "1:1,2,0,0", "2:1,1,0,0", "35:1,1,7,0", "3:1,1,2,0", "4:1,1,3,0",
        "17:1,1,3," + std::to_string(v1), "5:1,1,4,0", "7:1,1,5,0", "8:1,1,6,0", "9:1,1,7,0", "1.2",
        "1,2,3", "0,0,2", "0,1,0", "0:4,5", "0,0,1,0,0,1,1,0,0", "0,0,0,1,1,1", "2 -3", "1.5 10 2 45 0.5",
        "hello a.txt", "fs 1:2", "es 1:4",
        "2:1,1,0,0 2:1,2,0,0", "35:1,1,1,0", "4:1,1,1,0 4:1,1,3,0", "3:1,1,1,0", "fstab 1:1:2", "null",
    };
    // Stops the test before the loops below could index past the end of seen.
    ASSERT_EQ(seen.size(), records.size() + values.size());
    for (std::size_t i = 0; i < records.size(); ++i)
        EXPECT_EQ(seen[i], records[i]) << "record " << i;
    for (std::size_t i = 0; i < values.size(); ++i)
        EXPECT_EQ(seen[35 + i], values[i]) << "value " << i;
}

TEST_F(CustomWords, ResultHandlesComeBackOnTheStackInOrder)
{
    g_first = [](int, ArgRecord*) {
        // One handle runs through the calls below, and the stack must show the results in the
        // order of the calls.
        int h = 0;
        int shells[2] = {1, 7};
        int pairs[4] = {1, 2, 3, 4};
        // Both sequences share one array: the first covers the pair (1,2) and the second (3,4).
        EdgeSeq seqs[2] = {{1, pairs}, {1, pairs + 2}};
        EdgeSeqTable table{2, seqs};
        int loops[2] = {1, 2};
        FaceSet set{1, 2, loops};
        agRetBody(&h, 0, 1);
        agRetMShell(&h, 0, 1, 7);
        agRetMShtab(&h, 0, 1, shells, 2, 2);
        // An empty table is a result too and appears as "[]".
        agRetMShtab(&h, 0, 1, nullptr, 0, 2);
        agRetMLoop(&h, 0, 1, 2);
        // Of the two loops just one is counted, so the result is "[L1.1]".
        agRetMLptab(&h, 1, 1, loops, 1, 2);
        agRetMEdge(&h, 0, 1, 3);
        agRetMEdgeVertex(&h, 0, 1, 3, 4);
        agRetMEdtab(&h, 0, 1, shells, 2, 2);
        agRetMEVtab(&h, 0, 1, pairs, 2);
        agRetMEdseq(&h, 0, 1, &seqs[0]);
        agRetMEstab(&h, 0, 1, &table, 2, 2);
        agRetMFcset(&h, 0, &set);
        agRetMSeam(&h, 0, 1, 5);
        agRetNullArg(&h);
        // Space for two ids that the callback fills in itself. Their model is left 0; the loop at
        // the end of the test checks that shells come back with model 1.
        auto* ids = static_cast<dbElemId*>(agAllocArg(&h, 0x8083, 2));
        ids[0] = {35, 0, 1, 1, 0};
        ids[1] = {35, 0, 1, 7, 0};
        auto* coord = static_cast<double*>(agAllocArg(&h, 0x8103, 1));
        coord[0] = 1;
        coord[1] = 2;
        coord[2] = 3;
        agRetBody(nullptr, 0, 2);  // a handle of its own, never returned
        return h;
    };
    // A null pointer starts a new handle, so this returns a single null result, the last "[]" on
    // the stack.
    g_second = [](int, ArgRecord*) { return agRetNullArg(nullptr); };
    ASSERT_EQ(ioDefineCommand("$results", firstCallback), 0);
    ASSERT_EQ(ioDefineCommand("$nothing", secondCallback), 0);
    const ioCiStat* status = ioInputObject("#K{0} $results $nothing");
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->status, 0);
    // The text is not closed by a semicolon, so its values stay on the stack and wait is -1.
    EXPECT_EQ(status->wait, -1);
    EXPECT_EQ(kitStack(), "K0 B1 S1.7 [S1.1 S1.7] [] L1.2 [L1.1] E1.3 J1.3.4 [E1.1 E1.7] [J1.1.2 J1.3.4] "
                          "es[J1.1.2] [es[J1.1.2] es[J1.3.4]] fs[L1.1 L1.2] seam [] [S1.1 S1.7] c(1,2,3) []");
    for (const Entry& e : interpreter().stack()) {
        if (e.value.kind == Kind::Shell) {
            EXPECT_EQ(e.value.element.model, 1);
        }
    }
}

TEST_F(CustomWords, AFailingCallbackFailsTheCommandAndItsResultsAreDropped)
{
    g_first = [](int, ArgRecord*) {
        double centre[3] = {0, 0, 30};
        // Changes the current body before failing, so that the test can see the change undone.
        gmGenBlock(centre, 1, 1, 1);
        int h = agRetBody(nullptr, 0, 1);
        // A nonzero error makes the command fail even though a result handle is returned. The
        // value is 3849 * 1024 + 4195266 = 8136642, and its low two bits give the status 2.
        dbErrCode = (3849 << 10) | 0x4003C2;
        return h;
    };
    ASSERT_EQ(ioDefineCommand("$fails <mode>", firstCallback), 0);
    const int before = shellsOf(2);
    const ioCiStat* status = ioInputObject("#K{5} #m{1} $fails;落ちる");
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->status, 2);
    EXPECT_EQ(status->code, 8136642);
    EXPECT_EQ(dbErrCode, 8136642);
    // The status carries the whole text, including the part after the semicolon that did not run.
    EXPECT_STREQ(status->text, "#K{5} #m{1} $fails;落ちる");
    // The mode was taken as the argument and the result B1 is dropped; the value below them stays.
    EXPECT_EQ(kitStack(), "K5");
    EXPECT_EQ(shellsOf(2), before);
    // The failed command leaves no node under the root of the tree.
    EXPECT_EQ(trGetChildNode(trGetRootNode()), nullptr);
}

TEST_F(CustomWords, OptionsAndTextAreCheckedBeforeTheCallbackRuns)
{
    std::vector<std::string> calls;
    g_first = [&](int n, ArgRecord* r) {
        // The message word is logged by its text; $ranged is logged by record 1, the optional
        // vertex list, to show that it keeps its place when left out.
        calls.push_back(std::to_string(n) + ":" + (r[0].type == 0x4000 + static_cast<int>(Kind::Message)
                                                       ? std::string(static_cast<const char*>(r[0].value))
                                                       : std::to_string(r[1].count) + "/" + std::to_string(r[1].type)));
        return 0;
    };
    ASSERT_EQ(ioDefineCommand("$ascii <message>", firstCallback), 0);
    ASSERT_EQ(ioDefineCommand("$kanji <message[kanjiin=on]>", firstCallback), 0);
    // The range allows modes 0 and 1, so 3 is refused before the callback runs.
    ASSERT_EQ(ioDefineCommand("$ranged <body> <vertex*+> <mode[moderange=0_1]>", firstCallback), 0);
    struct Case {
        const char* text;
        int status, code;
        // Null means that the callback must not be called.
        const char* call;
    } cases[] = {
        {"#U{\"name\"} $ascii", 0, 0, "1:name"},
        {"#U{\"名前\"} $ascii", 3, -4, nullptr},
        {"#U{\"名前\"} $kanji", 0, 0, "1:名前"},
        {"#B{BID[1]} #m{1} $ranged", 0, 0, "2:0/17429"},
        {"#B{BID[1]} #m{3} $ranged", 3, -4, nullptr},
    };
    for (const Case& c : cases) {
        calls.clear();
        // Clears what the previous case left, whether results or the operands of a refused word.
        ioInputObject(";!");
        const ioCiStat* status = ioInputObject(c.text);
        EXPECT_EQ(status->status, c.status) << c.text;
        EXPECT_EQ(status->code, c.code) << c.text;
        EXPECT_EQ(calls.size(), c.call ? 1u : 0u) << c.text;
        if (c.call && !calls.empty()) {
            EXPECT_EQ(calls[0], c.call) << c.text;
        }
    }
}

TEST_F(CustomWords, ACallbackMaySendControlTextsWhileTheTextRuns)
{
    ioCiStat nested{};
    g_first = [&](int, ArgRecord*) {
        // Input of a value from inside a callback is refused with -7. The answer is copied because
        // another call follows at once.
        nested = *ioInputObject("#K{1}");
        // The clearing text is accepted while the outer one runs and takes K9 and K8 off the
        // stack. The result B1 and then K7 land on the emptied stack, giving "B1 K7".
        ioInputObject(";!");
        return agRetBody(nullptr, 0, 1);
    };
    g_second = [](int, ArgRecord*) {
        ioInputObject(";!");
        // The callback clears the stack and then fails: 3868 shifted by 10 with 0x4003C2 makes
        // 0x7C73C2.
        dbErrCode = (3868 << 10) | 0x4003C2;
        return 0;
    };
    ASSERT_EQ(ioDefineCommand("$clears", firstCallback), 0);
    ASSERT_EQ(ioDefineCommand("$clearsAndFails", secondCallback), 0);

    const ioCiStat* status = ioInputObject("#K{9} #K{8} $clears #K{7}");
    EXPECT_EQ(status->status, 0);
    EXPECT_EQ(status->wait, -1);
    EXPECT_EQ(nested.status, 3);
    EXPECT_EQ(nested.code, -7);
    EXPECT_EQ(kitStack(), "B1 K7");

    // The value and the open bracket are cleared by the callback, and K2 is not read after the
    // failure, so the stack ends empty.
    status = ioInputObject("#K{1} [ $clearsAndFails #K{2}");
    EXPECT_EQ(status->status, 2);
    EXPECT_EQ(status->code, 0x7C73C2);
    EXPECT_EQ(kitStack(), "");
    // An ordinary command must work afterwards, which shows that no bracket is left open.
    status = ioInputObject("#K{1} #K{2} $exch;");
    EXPECT_EQ(status->status, 0);
    EXPECT_EQ(status->wait, 0);
}

// Is -1 until registerWords has run; 0 then means that the three definitions succeeded, since
// their results are joined with a bitwise or.
int g_registered = -1;
void registerWords()
{
    g_registered = ioDefineCommand("$startA <body>", noResult) | ioDefineCommand("$startB <mode>", noResult) |
                   ioDefineCommand("$Sc2DPro", noResult);
}

TEST_F(CustomWords, RegistrationWorksFromTheStartFunctionAndRefusesTakenNames)
{
    // The kit is stopped first so that the start function is in place when coInit starts it again.
    coTerm();
    coFuncSet(registerWords, nullptr);
    ASSERT_EQ(coInit(1), 0);
    EXPECT_EQ(g_registered, 0);
    // The start function runs again while the kit is up: the names are taken, the words stay.
    registerWords();
    EXPECT_NE(g_registered, 0);
    // Refused in turn for an unknown argument kind, a missing callback and a missing name.
    EXPECT_NE(ioDefineCommand("$startC <bogus>", noResult), 0);
    EXPECT_NE(ioDefineCommand("$startC <mode>", nullptr), 0);
    EXPECT_NE(ioDefineCommand(nullptr, noResult), 0);
    EXPECT_EQ(ioInputObject("#m{1} $startB $Sc2DPro;")->status, 0);
    // None of the refused definitions left a word behind, so the name is unknown.
    EXPECT_EQ(ioInputObject("$startC")->code, -3);

    // coTerm drops the words and the stack; the next start registers them afresh.
    ioInputObject("#K{1}");
    coTerm();
    // While the kit is down there is no status to point to, so the answer is null.
    EXPECT_EQ(ioInputObject(";"), nullptr);
    // Back to -1, so that a 0 after coInit proves that the function ran again.
    g_registered = -1;
    ASSERT_EQ(coInit(1), 0);
    EXPECT_EQ(g_registered, 0);
    EXPECT_TRUE(interpreter().stack().empty());
    // Takes the start function out, so a later coInit does not define these words.
    coFuncSet(nullptr, nullptr);
}

const char* errorWord(int)
{
    return "word";
}

TEST_F(CustomWords, ErrorFunctionsAreKeptPerModule)
{
    // The function is stored for module 240 alone: module 1 has none, and setting null removes it
    // again.
    ioSetErrorFunc(240, errorWord);
    EXPECT_EQ(errorWordFunction(240), errorWord);
    EXPECT_EQ(errorWordFunction(1), nullptr);
    ioSetErrorFunc(240, nullptr);
    EXPECT_EQ(errorWordFunction(240), nullptr);
}

TEST_F(CustomWords, ConversionsCheckOneBodyAndChains)
{
    // An id lists kind, model, body, entity and sub, so e1 and e2 are edges 1 and 2 of body 1, and
    // other is edge 1 of body 2.
    dbElemId e1{4, 1, 1, 1, 0}, e2{4, 1, 1, 2, 0}, other{4, 1, 2, 1, 0};
    void* sameBody[] = {&e1, &e2};
    void* twoBodies[] = {&e1, &other};
    int body = 0, n = 0;
    // The ids must share one body, which is returned beside the numbers; the array belongs to the
    // caller.
    int* numbers = agIDtab2Edtab(sameBody, 2, &body, &n);
    ASSERT_NE(numbers, nullptr);
    EXPECT_EQ(body, 1);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(numbers[1], 2);
    db_Free(numbers);
    // Ids of two bodies give null, a count of 0 and error level 2.
    EXPECT_EQ(agIDtab2Lptab(twoBodies, 2, &body, &n), nullptr);
    EXPECT_EQ(level(), 2);
    EXPECT_EQ(n, 0);
    dbErrCode = 0;

    // For a frame the number stands in the body field of the id. The bodies the frames belong to
    // come back in their own array: body 1 for frame 2 and 0 for frame 1, which has none.
    dbElemId f2{1, 1, 2, 0, 0}, f1{1, 1, 1, 0, 0};
    void* frames[] = {&f2, &f1};
    int* bodies = nullptr;
    int* frameNumbers = nullptr;
    ASSERT_EQ(agIDtab2Frtab(frames, 2, &bodies, &frameNumbers, &n), 0);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(bodies[0], 1);
    EXPECT_EQ(bodies[1], 0);
    EXPECT_EQ(frameNumbers[0], 2);
    db_Free(bodies);
    db_Free(frameNumbers);

    int count = 0;
    int* pairs = rbLEdgeVertex(1, 1, &count);
    // The ids are completed before pointers to them are taken, since a growing vector may move its
    // elements.
    std::vector<dbElemId> chain;
    for (int i = 0; i < count; ++i)
        chain.push_back({17, 1, 1, pairs[2 * i], pairs[2 * i + 1]});
    db_Free(pairs);
    std::vector<void*> items;
    for (dbElemId& id : chain)
        items.push_back(&id);
    ArgRecord record{0x4000 + static_cast<int>(Kind::EdgeSeq), count, items.data(), 0, 0};
    EdgeSeq seq{};
    ASSERT_EQ(agIDset2Edseq(&record, &body, &seq), 0);
    EXPECT_EQ(seq.count, count);
    rb_FreeEdseq(&seq);
    // With the second and third edge swapped, neighbours no longer meet, so the conversion fails
    // and leaves no pairs to free.
    std::swap(items[1], items[2]);
    EXPECT_EQ(agIDset2Edseq(&record, &body, &seq), -1);
    EXPECT_EQ(level(), 2);
    EXPECT_EQ(seq.pairs, nullptr);
    dbErrCode = 0;

    dbElemId l1{3, 1, 1, 1, 0}, l2{3, 1, 2, 1, 0};
    void* first[] = {&l1};
    void* second[] = {&l2};
    // A list of face sets is a record whose items are records themselves. Both sets are valid
    // alone, but they lie in bodies 1 and 2, so the table is refused and converted stays null.
    ArgRecord sets[2] = {{0x4000 + static_cast<int>(Kind::FaceSet), 1, first, 0, 0},
                         {0x4000 + static_cast<int>(Kind::FaceSet), 1, second, 0, 0}};
    void* setItems[] = {&sets[0], &sets[1]};
    ArgRecord setList{0x8203, 2, setItems, 0, 0};
    FaceSet* converted = nullptr;
    EXPECT_EQ(agIStab2Fstab(&setList, &body, &converted, &n), -1);
    EXPECT_EQ(converted, nullptr);
    dbErrCode = 0;

    dbElemId e3{4, 1, 1, 3, 0};
    // Duplicates go by first appearance: e1, e2, e1, e3, e2 becomes e1, e2, e3. The array is
    // shortened in place, so e3 moves from index 3 to 2 and count drops from 5 to 3.
    void* repeated[] = {&e1, &e2, &e1, &e3, &e2};
    ArgRecord edges{0x80C2, 5, repeated, 0, 0};
    agDelDupElm(&edges);
    ASSERT_EQ(edges.count, 3);
    EXPECT_EQ(repeated[2], &e3);
}

}  // namespace
}  // namespace kit::lang
