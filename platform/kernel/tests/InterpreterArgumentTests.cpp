/*
 * Checks how the interpreter fits the values on its stack to a word's template: which value
 * reaches which input, which values are refused, and what stays behind. Words defined through
 * record write their inputs to a log in template order, and each test compares that log, the
 * status and sometimes the remaining stack with what it expects. The element texts rely on the
 * numbers that the boxes made in SetUp receive, so a change there shifts the expected logs. The
 * last test runs a longer text whose words share a simulated current body.
 */
#include "InterpreterFixture.h"

namespace kit::lang {
namespace {

// Body 1 holds two boxes (shells named by loops 1 and 7) and owns frame 2; body 2 holds one box and owns frame 3;
// body 3 is empty. Words record what they receive.
class ArgumentTaking : public InterpreterTest {
protected:
    void SetUp() override
    {
        InterpreterTest::SetUp();
        makeTwoBodiesOfBoxes();
        // Made after the two bodies with boxes, so those keep numbers 1 and 2 and this one stays
        // empty.
        prCreBody(&workBody, 0);
    }

    std::string edgeVertex(int body, int edge)
    {
        // The edge is paired with its first vertex as the kit reports it. edgeVertexName asks for
        // the same vertex, so text and expected log agree whatever its number is.
        int v1 = 0, v2 = 0;
        rbEVertex(body, edge, &v1, &v2);
        return "#J{JID[" + std::to_string(body) + "," + std::to_string(edge) + "," + std::to_string(v1) + "]}";
    }

    std::string edgeVertexName(int body, int edge)
    {
        int v1 = 0, v2 = 0;
        rbEVertex(body, edge, &v1, &v2);
        return "J" + std::to_string(body) + "." + std::to_string(edge) + "." + std::to_string(v1);
    }

    int workBody = 0;
};

TEST_F(ArgumentTaking, ComposedOrdersReachTheSignatureOrder)
{
    // In these templates * marks a list, + an input that may be missing and & a result. Results do
    // not show in the log, because record writes inputs only.
    record("$rotbd <body> <line> <angle> <mode> <&body>");
    record("$divbd1 <body> <plane> <coord> <vector> <mode> <&shell*+> <&shell*+>");
    record("$Soil3 <coord*> <coord>");
    record("$Hollow5 <edgevertex*> <integer*> <real*> <real*> <real*> <real*> <real*> <vertex*+> <real*+>");
    record("$SetBMatrix <body> <plane> <vector>");
    record("$posbd2 <body> <frame> <frame> <&body>");
    record("$Hole2 <loop> <coord*> <radius> <length> <real> <real> <mode*>");
    const std::string line = "#d{Line[[0,0,0],[0,0,100]]}";
    const std::string plane = "#h{Plane[[0,0,5],[0,0,1],[1,0,0]]}";
    const std::string edges = "[ " + edgeVertex(1, 1) + " " + edgeVertex(1, 2) + " ]";
    const std::string edgeNames = "[" + edgeVertexName(1, 1) + " " + edgeVertexName(1, 2) + "]";
    // Hollow5 takes five lists of reals, then the vertices, then an optional sixth list. Six lists
    // with distinct numbers show in the log which slot each one reached.
    const std::string reals = " [ #W{1} ] [ #W{2} ] [ #W{3} ] [ #W{4} ] [ #W{5} ] [ #W{6} ] ";
    // Kind decides the slot, not position: angle and mode may come in either order, and the vertex
    // list given early still lands between [W5] and [W6]. When it is missing its slot reads [] and
    // [W6] does not move up. Hole2 takes a single coord as a one-item list. Of the four frames
    // before $posbd2, the two nearest the top, F1 and F3, are used.
    struct Case {
        std::string text;
        std::string log;
    } cases[] = {
        {"#B{BID[1]} " + line + " #a{30} #m{0} $rotbd", "rotbd(B1 d(0,0,0) a30 m0)"},
        {"#B{BID[1]} " + line + " #m{0} #a{30} $rotbd", "rotbd(B1 d(0,0,0) a30 m0)"},
        {"#B{BID[1]} " + plane + " #c{Coord[0,0,-1]} #m{0} #v{Coord[0,0,20]} $divbd1",
         "divbd1(B1 h(0,0,5) c(0,0,-1) v(0,0,20) m0)"},
        {"#B{BID[1]} " + plane + " #c{Coord[0,0,0]} #v{Coord[0,0,0]} #m{1} $divbd1",
         "divbd1(B1 h(0,0,5) c(0,0,0) v(0,0,0) m1)"},
        {"#c{Coord[9,9,0]} [ #c{Coord[0,0,0]} #c{Coord[1,0,0]} ] $Soil3", "Soil3([c(0,0,0) c(1,0,0)] c(9,9,0))"},
        {edges + " [ #V{VID[1,3]} ] [ #K{1} #K{2} ]" + reals + "$Hollow5",
         "Hollow5(" + edgeNames + " [K1 K2] [W1] [W2] [W3] [W4] [W5] [V1.3] [W6])"},
        {edges + " [ #K{1} #K{2} ]" + reals + "$Hollow5",
         "Hollow5(" + edgeNames + " [K1 K2] [W1] [W2] [W3] [W4] [W5] [] [W6])"},
        {plane + " #B{BID[1]} #v{Coord[1,2,3]} $SetBMatrix", "SetBMatrix(B1 h(0,0,5) v(1,2,3))"},
        {"#F{FID[1]} #F{FID[2]} #F{FID[1]} #F{FID[3]} #B{BID[2]} $posbd2", "posbd2(B2 F1 F3)"},
        {"#L{LID[1,2]} #c{Coord[1,1,0]} #r{3} #l{10} #W{1} #W{2} [ #m{0} #m{1} ] $Hole2",
         "Hole2(L1.2 [c(1,1,0)] r3 l10 W1 W2 [m0 m1])"},
    };
    for (const Case& c : cases) {
        // Some texts leave values behind, such as the two deeper frames of $posbd2. They would be
        // candidates for the next word if they stayed.
        in.clear();
        log.clear();
        EXPECT_EQ(in.run(c.text).status, 0) << c.text;
        EXPECT_EQ(logText(), c.log) << c.text;
    }
}

TEST_F(ArgumentTaking, KindsDecideAndSkippedValuesStay)
{
    record("$cc <coord> <coord*+>");
    record("$lc <coord*> <coord>");
    record("$two <real> <real>");
    record("$skip <body> <mode>");
    record("$el <coord*> <mode>");
    record("$mixed <coord*>");
    record("$needMode <mode>");
    record("$opt <body> <vertex*+>");
    record("$anything <any> <any*>");
    // Matching looks down from the top. In "m1 B2 m2" the nearer m2 is used and m1 stays, while
    // values of other kinds are passed over and keep their order, as K5 and W3 do. An open list
    // mark stops the search, so $needMode cannot reach m1 below it, but a closed list is passed
    // like any value. A list holding a wrong kind fits no coord list.
    struct Case {
        const char* text;
        int code;  // interpreter code, 0 when the word ran
        const char* log;
        const char* stack;
    } cases[] = {
        // An exact fit wins over a single value taken as a one-item list.
        {"#c{Coord[1,0,0]} $cc", 0, "cc(c(1,0,0) [])", ""},
        {"#c{Coord[1,0,0]} #c{Coord[2,0,0]} $lc", 0, "lc([c(1,0,0)] c(2,0,0))", ""},
        // Deeper values of one kind fill earlier slots.
        {"#W{1} #W{2} $two", 0, "two(W1 W2)", ""},
        {"#B{BID[1]} #K{5} #m{1} #W{3} $skip", 0, "skip(B1 m1)", "K5 W3"},
        {"#m{1} #B{BID[2]} #m{2} $skip", 0, "skip(B2 m2)", "m1"},
        {"[ ] #m{0} $el", 0, "el([] m0)", ""},
        {"[ #c{Coord[0,0,0]} #m{1} ] $mixed", -4, "", "[c(0,0,0) m1]"},
        {"#m{1} [ $needMode", -4, "", "m1 |"},
        {"#m{1} [ #K{1} ] $needMode", 0, "needMode(m1)", "[K1]"},
        {"#B{BID[1]} $opt", 0, "opt(B1 [])", ""},
        {"#K{4} $opt", -4, "", "K4"},
        {"#K{1} [ #m{1} ] $anything", 0, "anything(K1 [m1])", ""},
    };
    for (const Case& c : cases) {
        in.clear();
        log.clear();
        const Interpreter::Status s = in.run(c.text);
        EXPECT_EQ(s.code, c.code) << c.text;
        EXPECT_EQ(logText(), c.log) << c.text;
        EXPECT_EQ(stackText(), c.stack) << c.text;
    }
}

TEST_F(ArgumentTaking, TakenValuesAreCheckedAgainstTheTemplate)
{
    // A second model with one body supplies an element from outside the current model. The push
    // and pop around its creation make model 1 current again for the cases.
    int other = 0, otherBody = 0;
    prCreModel(&other, nullptr, nullptr, nullptr);
    prPushModel(other);
    prCreBody(&otherBody, 0);
    prPopModel();
    // Two numbers name model and body, whereas a single number means a body of the current model.
    const std::string otherElement = "#B{BID[" + std::to_string(other) + "," + std::to_string(otherBody) + "]}";

    record("$body <body>");
    record("$inter <body[currentstyle=intermodel]>");
    record("$loose <body*-+>");
    record("$edges <edge*>");
    record("$anyEdges <edge*-+>");
    record("$same <loop*[currentstyle=samebody]>");
    record("$solid <shell[3Dstyle=solid]>");
    record("$wire <shell[3Dstyle=wire]>");
    record("$face <loop[loopstyle=GS]>");
    record("$hole <loop[loopstyle=GI]>");
    record("$system <frame[framestyle=system]>");
    record("$owned <frame[framestyle=dependent]>");
    record("$mode01 <mode[moderange=0_1]>");
    record("$positive <length[lengthrange=0^_]>");
    record("$turn <angle[anglerange=-360^_^360]>");
    record("$unit <unitvector[evalchk=on]>");
    record("$chain <edgeseq>");
    // While the transfer span is on, even the plain <body> accepts an element of another model.
    // The cases also show that an ordinary ';' inside the span is an error, -1, and that ';!' ends
    // the span, after which the same body is refused again.
    record("$strdrg", [](WordCall& call) { call.interpreter().setTransferSpan(true); });
    // The vector has length 2. With evalchk=on the word receives (0, 0, 1), so the check also
    // normalises what it lets through.
    in.define("$long <&unitvector>", [](WordCall& call) {
        const double v[3] = {0, 0, 2};
        call.result(Value::ofVector(Kind::UnitVector, v));
        return Outcome::Done;
    });
    in.define("$zero <&unitvector>", [](WordCall& call) {
        const double v[3] = {0, 0, 0};
        call.result(Value::ofVector(Kind::UnitVector, v));
        return Outcome::Done;
    });
    // Half of dbEps is not exactly zero but too short to give a direction, so it has to be refused
    // just like $zero.
    in.define("$tiny <&unitvector>", [](WordCall& call) {
        const double v[3] = {0, 0, dbEps / 2};
        call.result(Value::ofVector(Kind::UnitVector, v));
        return Outcome::Done;
    });
    // A chain along the first face's boundary, and the same pairs out of order.
    in.define("$es <integer>", [](WordCall& call) {
        int count = 0;
        // The array holds edge and vertex alternately, pair i at 2i and 2i + 1. The caller owns
        // it, hence the db_Free once the values are built.
        int* pairs = rbLEdgeVertex(1, 1, &count);
        Value seq;
        seq.kind = Kind::EdgeSeq;
        for (int i = 0; i < count; ++i)
            seq.items.push_back(Value::ofElement(Kind::EdgeVertex, rbMCurrent(), 1, pairs[2 * i], pairs[2 * i + 1]));
        db_Free(pairs);
        // A box face has four edges, so items 1 and 2 exist. Swapping them keeps the same elements
        // but breaks the chain, which shows that $chain checks the order and not only the kinds.
        if (call.input(0).integer)
            std::swap(seq.items[1], seq.items[2]);
        call.result(seq);
        return Outcome::Done;
    });

    // A ^ in a range shuts out the bound beside it: 0^_ refuses length 0, and -360^_^360 takes
    // -359 but refuses 360, while 0_1 includes both ends. A - after the list mark drops the
    // existence check, so edge 999 passes $anyEdges but not $edges. Loops 1 and 8 lie in different
    // boxes of body 1, which is enough for samebody.
    struct Case {
        std::string text;
        int code;
        const char* log;
    } cases[] = {
        {"#B{BID[1]} $body", 0, "body(B1)"},
        {"#B{BID[9]} $body", -4, ""},
        {otherElement + " $body", -4, ""},
        {otherElement + " $inter", 0, "inter(B1)"},
        {"#B{BID[9,1]} $inter", -4, ""},
        {otherElement + " $loose", 0, "loose([B1])"},
        {"$strdrg " + otherElement + " $body", 0, "strdrg() body(B1)"},
        {"$strdrg; " + otherElement + " $body", -1, "strdrg()"},
        {"$strdrg;! " + otherElement + " $body", -4, "strdrg()"},
        {"[ #E{EID[1,1]} #E{EID[1,999]} ] $edges", -4, ""},
        {"[ #E{EID[1,1]} #E{EID[1,999]} ] $anyEdges", 0, "anyEdges([E1.1 E1.999])"},
        {"[ #L{LID[1,1]} #L{LID[1,8]} ] $same", 0, "same([L1.1 L1.8])"},
        {"[ #L{LID[1,1]} #L{LID[2,1]} ] $same", -4, ""},
        {"#S{SH[1,1]} $solid", 0, "solid(S1.1)"},
        {"#S{SH[1,1]} $wire", -4, ""},
        {"#L{LID[1,3]} $face", 0, "face(L1.3)"},
        {"#L{LID[1,3]} $hole", -4, ""},
        {"#F{FID[1]} $system", 0, "system(F1)"},
        {"#F{FID[2]} $system", -4, ""},
        {"#F{FID[2]} $owned", 0, "owned(F2)"},
        {"#F{FID[0]} $owned", -4, ""},
        {"#m{1} $mode01", 0, "mode01(m1)"},
        {"#m{2} $mode01", -4, ""},
        {"#l{0} $positive", -4, ""},
        {"#a{-359} $turn", 0, "turn(a-359)"},
        {"#a{360} $turn", -4, ""},
        {"$long $unit", 0, "unit(u(0,0,1))"},
        {"$zero $unit", -4, ""},
        {"$tiny $unit", -4, ""},
        {"#K{0} $es $chain", 0, nullptr},
        {"#K{1} $es $chain", -4, ""},
    };
    for (const Case& c : cases) {
        in.clear();
        log.clear();
        const Interpreter::Status s = in.run(c.text);
        EXPECT_EQ(s.code, c.code) << c.text;
        // A null log means that the word must run but its inputs are not compared, as with the
        // chain, whose edge numbers are beside the point.
        if (c.log) {
            EXPECT_EQ(logText(), c.log) << c.text;
        }
    }
    // Several cases name elements of the other model. None of them may leave that model current.
    EXPECT_EQ(rbMCurrent(), 1);

    // A refused word leaves its inputs where they were.
    in.clear();
    // m2 is found by its kind below W3 and then fails the range 0_1. The check comes before
    // anything is taken, so all three values are still there in order.
    EXPECT_EQ(in.run("#K{1} #m{2} #W{3} $mode01").code, -4);
    EXPECT_EQ(stackText(), "K1 m2 W3");
}

TEST_F(ArgumentTaking, DividingShellsFindsEachOperandPastTheOthers)
{
    // These two stand in for the kit's current body and its saved ones. The lambdas below hold
    // references to them, so the words see each other's changes while the text runs.
    int currentBody = 1;
    std::vector<int> savedBodies;
    record("$getfrm3 <&frame>", [](WordCall& call) {
        call.result(Value::ofElement(Kind::Frame, rbMCurrent(), rbFCurrent()));
    });
    record("$strdrg");
    record("$enddrg");
    record("$S2B <shell> <&body>", [](WordCall& call) {
        call.result(Value::ofElement(Kind::Body, rbMCurrent(), call.input(0).element.body));
    });
    record("$PUNEWCURBD", [&](WordCall&) {
        savedBodies.push_back(currentBody);
        currentBody = workBody;
    });
    record("$CMBSHL <shell>");
    record("$getbd2 <&body>", [&](WordCall& call) {
        call.result(Value::ofElement(Kind::Body, rbMCurrent(), currentBody));
    });
    // Two empty lists stand for the two optional shell results. The two $pop after $divbd1 in the
    // text remove exactly these.
    record("$divbd1 <body> <plane> <coord> <vector> <mode> <&shell*+> <&shell*+>", [](WordCall& call) {
        call.result(Value::ofList({}));
        call.result(Value::ofList({}));
    });
    // back() needs a saved body. The text has one $POCURBD for each $PUNEWCURBD and each $PUCURBD,
    // in that order.
    record("$POCURBD", [&](WordCall&) {
        currentBody = savedBodies.back();
        savedBodies.pop_back();
    });
    record("$PUCURBD <body>", [&](WordCall& call) {
        savedBodies.push_back(currentBody);
        currentBody = call.input(0).element.body;
    });
    record("$CMBBD <body>");
    record("$selfrm <frame> <&frame>", [](WordCall& call) {
        call.result(Value::ofElement(Kind::Frame, rbMCurrent(), 1));
    });

    // When $divbd1 runs for a shell, the stack reads body 1, vector, frame, plane, coord, work
    // body, mode. The word has to reach past the frame for the vector, and it takes the work body
    // because that is nearer the top than body 1. Body 1 and the frame stay, then $PUCURBD uses
    // body 1 and $CMBBD the work body, so the frame alone is left for the next shell.
    const std::string text =
        "$getfrm3 [ #S{SH[1,1]} #S{SH[1,7]} ] { $strdrg#h{Plane[[0,0,5],[0,0,1],[1,0,0]]} $enddrg #K{2} $list} "
        "$map2 { $unlist $pop  #c{Coord[0,0,0]} #v{Coord[0,0,0]} #K{4} #K{1} $roll $dup $S2B $PUNEWCURBD "
        "#K{3} #K{1} $roll $CMBSHL #K{5} #K{-2} $roll $getbd2 #m{1} $divbd1 $pop $pop $getbd2 #K{3} #K{-1} $roll "
        "$POCURBD $PUCURBD $exch $CMBBD $POCURBD} $map $selfrm $pop";
    const Interpreter::Status s = in.run(text);
    EXPECT_EQ(s.status, 0);
    EXPECT_EQ(s.code, 0);

    const std::string work = "B" + std::to_string(workBody);
    // The first block runs for both shells before the second one starts, so the drag words appear
    // twice in a row ahead of the first S2B.
    std::string expected = "getfrm3() strdrg() enddrg() strdrg() enddrg()";
    for (const char* shell : {"S1.1", "S1.7"})
        expected += std::string(" S2B(") + shell + ") PUNEWCURBD() CMBSHL(" + shell + ") getbd2() divbd1(" + work +
                    " h(0,0,5) c(0,0,0) v(0,0,0) m1) getbd2() POCURBD() PUCURBD(B1) CMBBD(" + work + ") POCURBD()";
    expected += " selfrm(F" + std::to_string(rbFCurrent()) + ")";
    EXPECT_EQ(logText(), expected);
    // $selfrm replaces the frame that $getfrm3 left at the bottom, and the last $pop removes it.
    // Anything else here would be an operand that a word missed.
    EXPECT_EQ(stackText(), "");
    EXPECT_TRUE(savedBodies.empty());
}

}  // namespace
}  // namespace kit::lang
