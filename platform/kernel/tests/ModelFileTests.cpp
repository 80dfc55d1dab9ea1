// Model files: what a model keeps through a save and a load, its history, and the files that are refused.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <vector>

#include <Geom_Line.hxx>
#include <gp_Lin.hxx>

#include "KitFixture.h"
#include "Model.h"
#include "ModelFile.h"

namespace {

namespace fs = std::filesystem;

// Describes a model as lines of text and compares the lines before and after a save and a load, so
// that a difference shows up at the element it belongs to. The first tests build models through
// the kit's calls, write them to a file or to memory, and read them back as new models, with and
// without their history. Later tests damage a written file at offsets found by walking its layout,
// seal it again where the reader has to get past the seal, and expect an error number and no added
// model. Tests that provoke an error clear dbErrCode afterwards, and work on a model that was read
// stands between prPushModel and prPopModel.
std::string numbers(const int* list, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += " " + std::to_string(list[i]);
    return text;
}

// Rounded, and zero without a sign: rebuilt axes may carry -0.
std::string point(const double p[3])
{
    // Adding 0.0 turns -0 into 0 and leaves other values alone. A number printed with %.9g takes
    // at most 16 characters, so three of them with blanks and brackets stay well within the 96.
    char text[96];
    std::snprintf(text, sizeof text, " (%.9g %.9g %.9g)", p[0] + 0.0, p[1] + 0.0, p[2] + 0.0);
    return text;
}

// The prefixes keep the name spaces apart: DISP=7 is a value and F:DISP=7 a flag, so an attribute
// that came back in the wrong space would change the line. The colour is written even when it is
// empty.
std::string attributes(const kit::Attributes& a)
{
    std::string text;
    for (const auto& [name, value] : a.values)
        text += " " + name + "=" + value;
    for (const auto& [name, value] : a.flags)
        text += " F:" + name + "=" + value;
    for (const auto& [marker, value] : a.markers)
        text += " M" + std::to_string(marker) + "=" + std::to_string(value);
    return text + " colour=" + a.colour;
}

// What the mirror reads of a model through the kit's queries, with the attributes of every holder, one line per
// element: two models with equal descriptions look the same to the system.
std::vector<std::string> describe(int model)
{
    std::vector<std::string> lines;
    prPushModel(model);
    // The queries answer for the current model and in the current coordinate mode. Both are set
    // here, so that two models are described on equal terms, and both are put back before the
    // return.
    const int mode = rbSetMcMode(1);
    const kit::ModelContent& content = kit::currentModel()->content;
    lines.push_back("model" + attributes(content.attrs.get()) + " current frame " + std::to_string(rbFCurrent()));
    for (const auto& [name, rec] : content.colours.get())
        lines.push_back("colour " + name + point(rec.diffuse) + " " + std::to_string(rec.shininess));
    // Dead numbers get a line too. A load that closed the gaps would give the later elements other
    // numbers, and the lines would show it.
    for (int f = 1; f <= rbMFrameNumber(model); ++f) {
        if (rbFInStatus(f) != 1) {
            lines.push_back("frame " + std::to_string(f) + " dead");
            continue;
        }
        dbMatrix m{};
        rbFMatrix(f, m, nullptr);
        // The matrix is four rows of four: 0 and 4 start the x and y axes and 12 the origin. The z
        // axis at 8 is not part of the description.
        lines.push_back("frame " + std::to_string(f) + " of " + std::to_string(rbFBody(f)) + point(m) + point(m + 4) +
                        point(m + 12) + attributes(content.frames[f - 1].attrs.get()));
    }
    for (int b = 1; b <= rbMBodyNumber(model); ++b) {
        if (rbBInStatus(b) != 1) {
            lines.push_back("body " + std::to_string(b) + " dead");
            continue;
        }
        // The lists of frames and bodies count from 0 while the kit's numbers start at 1, hence
        // the - 1. The tables inside a body are asked by the number itself, through at().
        const kit::Body& body = *content.bodies[b - 1];
        std::string shells;
        // Each shell appears as number:type/negated, for example 1:1/0 for shell 1 of type 1 that
        // is not negated.
        for (int shell : shellsOf(b))
            shells += " " + std::to_string(shell) + ":" + std::to_string(rbShType(b, shell)) + "/" +
                      std::to_string(gmIsShNegate(b, shell));
        lines.push_back("body " + std::to_string(b) + " frame " + std::to_string(rbBFirstFrame(b)) + " shells" +
                        shells + attributes(body.attrs.get()));
        for (int l = 1; l <= rbBLoopNumber(b); ++l) {
            std::string line = "loop " + std::to_string(l);
            if (rbLStatus(b, l) == 1) {
                int n = 0;
                // The result is a block of n pairs, so 2 * n numbers, and it belongs to the
                // caller, who returns it with db_Free.
                int* pairs = rbLEdgeVertex(b, l, &n);
                line += " class " + std::to_string(rbLGCType(b, l)) + " parent " + std::to_string(rbLPloop(b, l)) +
                        numbers(pairs, 2 * n) + attributes(body.loops.at(l).attrs.get());
                db_Free(pairs);
            }
            lines.push_back(line);
        }
        for (int e = 1; e <= rbBEdgeNumber(b); ++e) {
            std::string line = "edge " + std::to_string(e);
            if (rbEStatus(b, e) == 1) {
                // The first two places take the end vertices and the last two the adjoining loops,
                // so the line covers how the edge is connected as well as its number.
                int ends[4] = {};
                rbEVertex(b, e, &ends[0], &ends[1]);
                rbELoop(b, e, &ends[2], &ends[3]);
                line += numbers(ends, 4) + attributes(body.edges.at(e).attrs.get());
            }
            lines.push_back(line);
        }
        for (int v = 1; v <= rbBVertexNumber(b); ++v) {
            std::string line = "vertex " + std::to_string(v);
            if (rbVStatus(b, v) == 1) {
                double p[3];
                rbVPosition(b, v, p);
                line += point(p) + attributes(body.vertices.at(v).attrs.get());
            }
            lines.push_back(line);
        }
        for (int s = 1; s <= rbBSeamNumber(b); ++s) {
            std::string line = "seam " + std::to_string(s);
            if (rbSStatus(b, s) == 1)
                line += " kind " + std::to_string(rbSType(b, s)) + " display " + std::to_string(rbSAttribute(b, s)) +
                        " hidden " + std::to_string(rbSHidden(b, s)) + attributes(body.seams.at(s).attrs.get());
            lines.push_back(line);
        }
        for (int p = 1; p <= rbBPointNumber(b); ++p) {
            std::string line = "point " + std::to_string(p);
            if (rbPStatus(b, p) == 1) {
                double position[3];
                rbPPosition(b, p, position);
                line += point(position) + " display " + std::to_string(rbPAttribute(b, p)) +
                        attributes(body.points.at(p).attrs.get());
            }
            lines.push_back(line);
        }
        for (int r = 1; r <= rbBRoleNumber(b); ++r) {
            std::string line = "role " + std::to_string(r);
            if (rbRStatus(b, r) == 1) {
                RoleDim d{};
                rbRDimension(b, r, &d);
                int n = 0;
                // Like the pairs of a loop, the members come as a block that has to be freed here
                // once they are in the line.
                int* members = rbRCrole(b, r, &n);
                line += " kind " + std::to_string(d.kind) + " value " + std::to_string(d.value) + " no seed " +
                        std::to_string(rbRNoSeed(b, r)) + " members" + numbers(members, n) +
                        attributes(body.roles.at(r).attrs.get());
                db_Free(members);
            }
            lines.push_back(line);
        }
    }
    rbSetMcMode(mode);
    prPopModel();
    return lines;
}

// Gives each test a folder of its own, so that its files cannot meet those of another test or of
// another run at the same time, and holds the builders of the models that several tests share.
class ModelFileTest : public KitTest {
protected:
    fs::path folder;

    void SetUp() override
    {
        KitTest::SetUp();
        // mkdtemp writes the name it chose over the XXXXXX in the buffer. The string therefore has
        // to be writable, and the folder's name is taken from it only after the call.
        std::string pattern = (fs::temp_directory_path() / "kernel-model-file-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }

    void TearDown() override
    {
        // Takes along the links, pipes and device nodes that tests make here. Links are removed
        // themselves, not followed.
        fs::remove_all(folder);
        KitTest::TearDown();
    }

    // Returns a string by value. It lives to the end of the calling statement, which is long
    // enough for path(...).c_str() as an argument, but the pointer must not be kept.
    std::string path(const char* name) const { return (folder / name).string(); }

    // A seam (an unbounded line), a point and a length role between two vertices, put into the tables as the words
    // that make them will.
    static void addGuides(int body)
    {
        kit::Body& b = kit::editBody(*kit::currentModel(), body);
        kit::SeamEntry seam;
        seam.curve = new Geom_Line(gp_Lin(gp_Pnt(0, 0, 3), gp_Dir(1, 1, 0)));
        seam.first = 0.0;
        seam.last = 1.0;
        seam.bounded = false;
        seam.display = 2;
        b.seams.append(seam);
        kit::PointEntry guide;
        guide.position = gp_Pnt(1, 2, 3);
        guide.display = 1;
        b.points.append(guide);
        kit::RoleEntry length;
        length.dimension.kind = 16;
        length.dimension.value = 10.0;
        length.dimension.factor = 1.0;
        length.noSeed = 1;
        length.members = {1};
        b.roles.append(length);
        // Two pairs of kind code and number: 5 is the code of a vertex, so the role lies between
        // vertices 1 and 2. The assignment replaces the list, so this suits a body that has no
        // role members yet.
        b.roleMembers = {{5, 1, 5, 2}};
    }

    // Body 1 (frame 2): a box with a four-sided cylinder cut through it, so its tables hold dead numbers, and the
    // guides. Body 3 (frame 4): a box without its top face, an open sheet whose free boundary is a loop without
    // surface, and a wire copy of one of its edges. Body 2 (frame 3, current): a box moved twice and negated, so
    // its shapes carry a composite location and a reversed orientation.
    void buildModel()
    {
        const int body = makeBox();
        // Taken while the body has a single shell. Once the cylinder is generated there are two,
        // and the loop below finds the cylinder as the one that is not the box.
        const int box = shellsOf(body).front();
        double base[3] = {0, 0, -5};
        // The cylinder runs from z = -5 to 15 and the box from 0 to 10. It sticks out at both
        // ends, so the cut goes right through and no end face lies in a face of the box.
        gmGenCyli(base, 2, 20, 4);
        int cylinder = 0;
        for (int shell : shellsOf(body))
            if (shell != box)
                cylinder = shell;
        int* result = nullptr;
        int n = 0;
        nsShellBoolean(body, box, body, cylinder, 2, 1, &result, &n);
        db_Free(result);
        addGuides(body);

        // The order of creation gives the numbers: this body becomes 2 and the sheet 3, and the
        // tests use those numbers directly.
        const int moved = makeBox(4, 4, 4);
        const int sheet = makeBox();
        for (int loop = 1; loop <= rbBLoopNumber(sheet); ++loop) {
            double c[3];
            raLCenter(sheet, loop, c);
            // The top face has its centre at z = 10, the sides at 5 and the bottom at 0. The loop
            // ends right after the deletion, which changes the table it is walking.
            if (c[2] > 9.9) {
                moDelBody(sheet, loop);
                break;
            }
        }
        double down[3] = {0, 0, -10};
        gmMoveEdge(sheet, 1, down, 0);
        int previous = 0, frame = rbBFirstFrame(moved);
        prChgFrame(&frame, &previous);
        double up[3] = {0, 0, 20}, aside[3] = {15, 0, 0};
        prMove(moved, shellsOf(moved).front(), up);
        prMove(moved, shellsOf(moved).front(), aside);
        prNegate(moved, shellsOf(moved).front());
        ASSERT_EQ(dbErrCode, 0);
    }

    // buildModel's bodies with names, flags, a marker and a colour on some of their holders, as a file of the
    // earlier versions was kept of it (files/).
    void buildNamedModel()
    {
        buildModel();
        // A holder is named by number, entity and kind code: 1, 0, 2 is body 1 itself, and 1, 2, 4
        // would be edge 2 of it. The size counts the closing zero, so "stone" takes 6.
        ASSERT_EQ(atSet(1, 0, 2, "BDNAME", 6, "stone"), 1);
        const int shown = 7;
        // Three edges with the same flag have equal attribute sets, which gives the file something
        // to share.
        for (int edge : {1, 2, 3})
            ASSERT_EQ(atFSet(1, edge, 4, "DISP", 4, &shown), 1);
        ASSERT_EQ(atSet(3, shellsOf(3).front(), 3, "SHNAME", 6, "sheet"), 1);
        ASSERT_EQ(atMSet(1, shellsOf(1).front(), 3, atMGenId(), 4, 1), 1);
        ColorRec red{};
        std::strcpy(red.name, "red");
        red.diffuse[0] = 1.0;
        ASSERT_EQ(enRegColor(&red), 0);
        ASSERT_EQ(enSetBodyColor(2, &red), 0);
        ASSERT_EQ(dbErrCode, 0);
    }

    // Tests of refused files compare this count before and after, to show that a failed read
    // leaves no half-made model behind.
    static size_t modelCount() { return kit::state().models.size(); }
};

// A file kept in files/, as an earlier version wrote it.
std::vector<std::uint8_t> keptFile(const char* name)
{
    // Binary mode and istreambuf_iterator take the bytes as they are, white space included. A file
    // that cannot be opened gives an empty vector, which the callers check for first.
    std::ifstream in(fs::path(KERNEL_TEST_FILES) / name, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST_F(ModelFileTest, AttributesOfEveryHolderSurviveSaveAndLoad)
{
    const int body = makeBox();
    addGuides(body);
    const int shell = shellsOf(body).front();
    const int frame = rbBFirstFrame(body);
    struct Holder {
        const char* what;
        int number, entity, kind;
    };
    // The model is 0, 0; frames and bodies stand alone with entity 0; the other holders are a body
    // and an entity within it. The kind codes match those of element ids: 3 for a loop, 4 for an
    // edge, 5 for a vertex.
    const Holder holders[] = {
        {"model", 0, 0, 0}, {"base frame", 1, 0, 1}, {"body frame", frame, 0, 1}, {"body", body, 0, 2},
        {"loop of the shell", body, shell, 3},        {"edge", body, 1, 4},       {"vertex", body, 8, 5},
        {"seam", body, 1, 7},  {"point", body, 1, 8},  {"role", body, 1, 9},
    };
    for (const Holder& h : holders) {
        // Each name contains its holder and each flag value comes from the kind, 41 for the edge,
        // so an attribute that came back at the wrong holder would not match.
        const std::string name = std::string("name of ") + h.what;
        const int shown = h.kind * 10 + 1;
        ASSERT_EQ(atSet(h.number, h.entity, h.kind, "SHNAME", static_cast<int>(name.size() + 1), name.c_str()), 1)
            << h.what;
        ASSERT_EQ(atFSet(h.number, h.entity, h.kind, "DISP", 4, &shown), 1) << h.what;
    }
    const int marker = atMGenId();
    ASSERT_EQ(atMSet(body, shell, 3, marker, 4, 1), 1);
    // The braces set the fields not given here, and the rest of the name array, to zero. That
    // matters because the record read back is compared as a whole with memcmp.
    ColorRec red{};
    std::strcpy(red.name, "red");
    red.diffuse[0] = 1.0;
    red.shininess = 0.5;
    ASSERT_EQ(enRegColor(&red), 0);
    ASSERT_EQ(enSetBodyColor(body, &red), 0);
    ASSERT_EQ(enSetLoopColor(body, shell, "red"), 0);
    const int current = rbMCurrent();

    utWriteModel(path("attributes.kvm").c_str(), current, 0);
    ASSERT_EQ(dbErrCode, 0);
    int read = 0;
    utReadModel(path("attributes.kvm").c_str(), &read, 0);
    ASSERT_EQ(dbErrCode, 0);
    EXPECT_NE(read, current);
    EXPECT_EQ(rbMCurrent(), current) << "the current model stays";

    // The file came back as a second model beside the first. Both have the same numbers inside, so
    // the read one has to be current for the queries below to reach it.
    prPushModel(read);
    for (const Holder& h : holders) {
        const std::string name = std::string("name of ") + h.what;
        char text[256] = {};
        EXPECT_EQ(atGet(h.number, h.entity, h.kind, "SHNAME", sizeof text, text), static_cast<int>(name.size() + 1))
            << h.what;
        EXPECT_EQ(text, name);
        int shown = 0;
        EXPECT_EQ(atFGet(h.number, h.entity, h.kind, "DISP", 4, &shown), 4) << h.what;
        EXPECT_EQ(shown, h.kind * 10 + 1) << h.what;
        EXPECT_EQ(atIsName(h.number, h.entity, h.kind, "DISP"), 0) << h.what << ": the name spaces stay apart";
    }
    EXPECT_EQ(atMIsId(body, shell, marker), 1);
    EXPECT_GT(atMGenId(), marker) << "new markers never repeat a read one";
    char colour[16] = {};
    EXPECT_EQ(enGetBodyColor(body, colour), 0);
    EXPECT_STREQ(colour, "red");
    EXPECT_EQ(enGetLoopColor(body, shell, colour), 0);
    EXPECT_STREQ(colour, "red");
    ColorRec back{};
    EXPECT_EQ(enGetNameColor("red", &back), 0);
    EXPECT_EQ(std::memcmp(&back, &red, sizeof red), 0);
    prPopModel();
    EXPECT_EQ(dbErrCode, 0);
}

TEST_F(ModelFileTest, BodiesReadBackWithTheirNumbersShapesAndFrames)
{
    buildModel();
    const int original = rbMCurrent();
    const int body = 1;
    ASSERT_GT(rbBLoopNumber(body), 0);
    int deadLoops = 0;
    for (int l = 1; l <= rbBLoopNumber(body); ++l)
        deadLoops += rbLStatus(body, l) == 0;
    ASSERT_GT(deadLoops, 0) << "the cut leaves dead numbers";
    const std::vector<std::string> before = describe(original);
    // Checks the model before it checks the file: body 3 must have shells of types 1 and 2 and a
    // live loop of class 2. A change to buildModel thus cannot quietly remove a case from this
    // test.
    std::set<std::string> shellKinds;
    for (int shell : shellsOf(3))
        shellKinds.insert(std::to_string(rbShType(3, shell)));
    for (int l = 1; l <= rbBLoopNumber(3); ++l)
        if (rbLStatus(3, l) == 1 && rbLGCType(3, l) == 2)
            shellKinds.insert("loop without surface");
    ASSERT_EQ(shellKinds, (std::set<std::string>{"1", "2", "loop without surface"})) << "a sheet and a wire";

    // Mode 0 writes the model alone, mode 2 its history as well. The content read back has to be
    // the same either way.
    for (const int mode : {0, 2}) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        utWriteModel(path("model.kvm").c_str(), original, mode);
        int read = 0;
        utReadModel(path("model.kvm").c_str(), &read, 1);
        ASSERT_EQ(dbErrCode, 0);
        EXPECT_EQ(describe(read), before);

        prPushModel(read);
        EXPECT_EQ(rbMAccess(read), 1);
        for (int b = 1; b <= 3; ++b) {
            EXPECT_EQ(rbBExtAccess(b), 1) << "body " << b;
            // A live loop is expected to answer 1 and a dead number 2, so the loop walks the gaps
            // as well as the faces.
            for (int l = 1; l <= rbBLoopNumber(b); ++l)
                EXPECT_EQ(rbLAccess(b, l), rbLStatus(b, l) == 1 ? 1 : 2) << "body " << b << " loop " << l;
        }
        // The read shapes are the ones the numbers name: a move keeps every number.
        const int loops = rbBLoopNumber(2);
        double v[3] = {1, 1, 1};
        prMove(2, shellsOf(2).front(), v);
        EXPECT_EQ(rbBLoopNumber(2), loops);
        // Body 2 is a plain block, which has 12 edges. The move must not have added new ones
        // beside the old.
        EXPECT_EQ(rbBEdgeNumber(2), 12);
        prPopModel();
        EXPECT_EQ(dbErrCode, 0);
    }
}

// A model kept inside another file goes as bytes in memory: the file's bytes, read back as the file reads.
TEST_F(ModelFileTest, TheBytesInMemoryAreTheFileAndReadBackAsIt)
{
    buildModel();
    const int original = rbMCurrent();
    const std::vector<std::string> before = describe(original);
    for (const int mode : {0, 2}) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        utWriteModel(path("model.kvm").c_str(), original, mode);
        std::ifstream in(path("model.kvm"), std::ios::binary);
        const std::vector<std::uint8_t> file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        size_t size = 0;
        unsigned char* bytes = utWriteModelBytes(original, mode, &size);
        ASSERT_NE(bytes, nullptr);
        // Equality byte for byte also means that writing the same model twice gives the same
        // result, as the file and the bytes come from two separate calls.
        EXPECT_EQ(std::vector<std::uint8_t>(bytes, bytes + size), file);
        int read = 0;
        utReadModelBytes(bytes, size, &read, 1);
        // Freed before the model is described: the model read must not depend on the bytes it came
        // from.
        db_Free(bytes);
        ASSERT_EQ(dbErrCode, 0);
        ASSERT_NE(read, 0);
        EXPECT_EQ(describe(read), before);
    }
}

TEST_F(ModelFileTest, HistoryIsKeptInMode2WhenAskedFor)
{
    const int body = makeBox();
    const int current = rbMCurrent();
    // A trOpen and trClose pair around a change makes one node, and trPutLabel names it. The
    // description taken between the two pairs is what the snapshot of the first node has to give
    // back later.
    trOpen();
    atSet(body, 0, 2, "BDNAME", 6, "first");
    trClose();
    trPutLabel("first");
    const std::vector<std::string> afterFirst = describe(current);
    trOpen();
    double corner[3] = {20, 0, 0};
    gmGenBlock(corner, 2, 2, 2);
    trClose();
    trPutLabel("second");
    ASSERT_EQ(dbErrCode, 0);

    struct Case {
        int mode, history;
        std::vector<std::string> labels;  // along the main line after the root
    };
    // The history comes back only if it was written, in mode 2, and also asked for on reading. In
    // the other three rows the list is empty, and the model stands at the root of a new history.
    const Case cases[] = {{2, 1, {"first", "second"}}, {2, 0, {}}, {0, 1, {}}, {0, 0, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + ", history " + std::to_string(c.history));
        utWriteModel(path("history.kvm").c_str(), current, c.mode);
        int read = 0;
        utReadModel(path("history.kvm").c_str(), &read, c.history);
        ASSERT_EQ(dbErrCode, 0);
        prPushModel(read);
        void* root = trGetRootNode();
        EXPECT_EQ(trGetStage(root), 0);
        EXPECT_EQ(trGetStep(root), 0);
        std::vector<std::string> labels;
        void* last = root;
        // Follows the child links down from the root. Steps count up from 1 along this line, so
        // after a label is added the number of labels is the step expected of its node.
        for (void* node = trGetChildNode(root); node; node = trGetChildNode(node)) {
            // A node without a label gives a null pointer, from which a std::string must not be
            // built.
            labels.push_back(trGetLabel(node) ? trGetLabel(node) : "");
            EXPECT_EQ(trGetStep(node), static_cast<int>(labels.size()));
            last = node;
        }
        EXPECT_EQ(labels, c.labels);
        EXPECT_EQ(trGetCurrentNode(), last) << "the model stands at its last node";

        // The content equals the current node's snapshot: a transaction without changes adds no node.
        trOpen();
        trClose();
        EXPECT_EQ(trGetChildNode(last), nullptr);
        if (!c.labels.empty()) {
            // The snapshot is put into the model itself, which is then popped because describe
            // pushes the model on its own. The push afterwards gives the prPopModel after this
            // block its partner.
            kit::Model& model = *kit::currentModel();
            kit::restoreContent(model, *static_cast<kit::HistoryNode*>(trGetChildNode(root))->snapshot);
            prPopModel();
            EXPECT_EQ(describe(read), afterFirst) << "the first node's snapshot";
            prPushModel(read);
        }
        prPopModel();
        EXPECT_EQ(dbErrCode, 0);
    }
}

// The history keeps each snapshot as what changed since the one before: every kind of change comes back at its node,
// and the file grows with what the steps changed, not with their number times the size of the model.
TEST_F(ModelFileTest, EveryNodeOfAHistoryReadsBackAsItWas)
{
    const int body = makeBox();
    const int model = rbMCurrent();
    int frame = 0, other = 0;
    double origin[3] = {1, 2, 3}, x[3] = {1, 0, 0}, y[3] = {0, 1, 0}, v[3] = {0, 0, 5};
    ColorRec red{};
    std::strcpy(red.name, "red");
    red.diffuse[0] = 1;
    // The steps hold frame by reference: its number is written when the first step runs and used
    // by the third and the seventh. Their order therefore matters, and each runs in its own
    // transaction to get its own node.
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"a frame made", [&] { prCreFrame(&frame, 0, origin, x, y); }},
        {"a second frame made", [&] { prCreFrame(&other, 0, origin, x, y); }},
        {"the frame moved", [&] { gmMoveFrame(frame, v); }},
        {"a model attribute", [&] { atSet(0, 0, 0, "MDNOTE", 3, "ab"); }},
        {"a colour", [&] { enRegColor(&red); }},
        {"a body made", [&] { int made = 0; prCreBody(&made, 0); }},
        {"the first frame deleted", [&] { prDelFrame(frame); }},
        {"the box body deleted", [&] { gmDelBody(body, 1); }},
        {"the model attribute changed", [&] { atSet(0, 0, 0, "MDNOTE", 3, "cd"); }},
    };
    for (const auto& [what, change] : steps) {
        trOpen();
        change();
        trClose();
        ASSERT_EQ(dbErrCode, 0) << what;
    }

    utWriteModel(path("steps.kvm").c_str(), model, 2);
    int read = 0;
    utReadModel(path("steps.kvm").c_str(), &read, 1);
    ASSERT_EQ(dbErrCode, 0);
    // Each node restored in the model and in the one read back: both look alike.
    auto restore = [](int number, size_t steps) {
        // Zero steps mean the root, the state before the first change. If the line of nodes is
        // shorter than asked, the result is false and the model is left as it was.
        prPushModel(number);
        void* node = trGetRootNode();
        for (size_t i = 0; i < steps && node; ++i)
            node = trGetChildNode(node);
        if (node)
            kit::restoreContent(*kit::currentModel(), *static_cast<kit::HistoryNode*>(node)->snapshot);
        prPopModel();
        return node != nullptr;
    };
    // Nine steps and the root make ten states, hence <= in the condition. The written model is
    // restored as well as the one read, so both descriptions come from a snapshot of the same
    // node.
    for (size_t i = 0; i <= steps.size(); ++i) {
        ASSERT_TRUE(restore(model, i) && restore(read, i)) << i;
        EXPECT_EQ(describe(read), describe(model)) << (i ? steps[i - 1].first : "the root");
    }

    // Twice as many frame definitions make a file about twice as long.
    auto sizeAfterFrames = [&](int count) {
        // Each frame gets a transaction of its own: 200 frames are 200 nodes, each with a change
        // of equal size.
        for (int i = 0; i < count; ++i) {
            trOpen();
            prCreFrame(&frame, 0, origin, x, y);
            trClose();
        }
        utWriteModel(path("frames.kvm").c_str(), model, 2);
        return fs::file_size(path("frames.kvm"));
    };
    const auto first = sizeAfterFrames(200);
    const auto second = sizeAfterFrames(200);
    // If each node stored all frames, 200 nodes would hold about 20,000 of them and 400 nodes
    // about 80,000, four times as many. With only the changes stored the file about doubles, and
    // the limit of two and a half lies between.
    EXPECT_LT(second, first * 5 / 2) << first << " then " << second;
}

TEST_F(ModelFileTest, EveryPrefixOfAFileIsRefusedWithoutAModel)
{
    makeBox();
    const std::vector<std::uint8_t> bytes = kit::writeModelBytes(rbMCurrent(), true);
    ASSERT_FALSE(bytes.empty());
    const size_t models = modelCount();
    int wrong = 0;
    // Tries each length from no bytes at all to one short of the whole file, so the reader runs
    // out of data in each field once.
    for (size_t size = 0; size < bytes.size(); ++size) {
        dbErrCode = 0;
        const int model = kit::readModelBytes(bytes.data(), size, true);
        // The first 8 bytes mark the file as the kit's. With fewer the file is not recognised;
        // from 8 on it is recognised and found incomplete.
        const int expected = size < 8 ? kit::kErrFileNotKit : kit::kErrFileBroken;
        // The failures are counted, and the sixth ends the loop, so that a general fault does not
        // fill the log with a line for each length.
        if (model != 0 || level() != 2 || number() != expected || modelCount() != models)
            ADD_FAILURE() << "prefix of " << size << " bytes: model " << model << ", error " << number()
                          << (++wrong > 5 ? "; giving up" : "");
        if (wrong > 5)
            break;
    }
    dbErrCode = 0;
    // The counterpart to the refusals: with the last byte in place the same bytes are accepted, so
    // the prefixes failed for their length alone.
    EXPECT_NE(kit::readModelBytes(bytes.data(), bytes.size(), true), 0) << "the whole file reads";
}

// Offsets from the layout: header 24 bytes, then the model section's size (u64) and the section, which starts with
// the shape set's size (u64) and the shape set.
constexpr size_t kModelSectionSize = 24;
// The sizes are 8 bytes wide: 24 + 8 = 32 leads to the size of the shape set, and 32 + 8 = 40 to
// the set itself. A longer header would move all three offsets.
constexpr size_t kShapeSetSize = 32;
constexpr size_t kShapeSet = 40;

// Reads the lowest byte first: the bytes 2C 01 00 00 give 0x2C + 0x100 = 300. The width may be up
// to 8, and at + width has to lie within the vector, as the index is not checked.
std::uint64_t readLittle(const std::vector<std::uint8_t>& bytes, size_t at, int width)
{
    std::uint64_t v = 0;
    // The byte is widened to 64 bits before the shift. As a plain int it could not be shifted by
    // the 32 and more that the upper half of an 8-byte number needs.
    for (int i = 0; i < width; ++i)
        v |= std::uint64_t(bytes[at + i]) << (8 * i);
    return v;
}

// The counterpart of readLittle. It overwrites width bytes in place, so the file keeps its length
// and the later offsets stay valid; the bits of v beyond that width are dropped.
void writeLittle(std::vector<std::uint8_t>& bytes, size_t at, std::uint64_t v, int width)
{
    for (int i = 0; i < width; ++i)
        bytes[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// The length of the shape set depends on the model, so it is taken from the file: a set of 1000
// bytes ends at 1040.
size_t afterShapeSet(const std::vector<std::uint8_t>& bytes)
{
    return kShapeSet + readLittle(bytes, kShapeSetSize, 8);
}

// The stored body count, after the attribute sets: each set two name spaces of named texts, the markers and the
// colour's text.
size_t afterAttributeSets(const std::vector<std::uint8_t>& bytes)
{
    size_t at = afterShapeSet(bytes);
    const std::uint64_t sets = readLittle(bytes, at, 4);
    at += 4;
    // Steps over one text, which is 4 bytes of length and then that many characters: "red" takes 7
    // bytes and an empty text 4.
    auto text = [&] { at += 4 + readLittle(bytes, at, 4); };
    for (std::uint64_t i = 0; i < sets; ++i) {
        for (int space = 0; space < 2; ++space) {
            const std::uint64_t values = readLittle(bytes, at, 4);
            at += 4;
            // A named text is stored as two texts, name and value, hence twice the count.
            for (std::uint64_t v = 0; v < 2 * values; ++v)
                text();
        }
        // The markers are a count of 4 bytes and then 8 bytes for each marker.
        at += 4 + 8 * readLittle(bytes, at, 4);
        text();
    }
    return at;
}

// The attribute set position of the only body of a box's file: after the body count, its live flag and an empty
// name.
size_t bodyAttributes(const std::vector<std::uint8_t>& bytes)
{
    // Holds for a first body without a name; a name would push the position back by its length.
    return afterAttributeSets(bytes) + 4 + 1 + 4;
}

// The face reference of loop 1 of that body: after its attribute set position, the first frame, one shell (count,
// number, reference: 13 bytes before), the loop count and the loop's flag, class and two flags. Each loop takes 18
// bytes.
size_t firstFace(const std::vector<std::uint8_t>& bytes)
{
    // The sum is 29. The 9 stands for the shell: its number at 12, its reference at 16 and one
    // more byte at 20. The loop count follows at 21, the loop's four single bytes at 25 and the
    // face at 29, so the shell's reference lies 29 - 16 = 13 bytes before the face.
    return bodyAttributes(bytes) + 4 + 4 + 4 + 9 + 4 + 4;
}

TEST_F(ModelFileTest, GarbledFilesAreRefusedWithoutAModel)
{
    makeBox();
    const std::vector<std::uint8_t> valid = kit::writeModelBytes(rbMCurrent(), true);
    ASSERT_FALSE(valid.empty());
    struct Case {
        const char* what;
        std::function<void(std::vector<std::uint8_t>&)> garble;
        // Where this is set, the damaged copy is sealed again, so that the reader accepts the seal
        // and has to find the fault in the content. The four rows without it are meant to fail
        // before the content is looked at.
        bool reseal;
        int expected;
    };
    // Version 6 is refused, while 1 to 4 are read further down. Positions of attribute sets start
    // at 0, so one equal to the count is the first that is out of range. The last two rows copy a
    // reference within the file: 18 bytes on is the face of the second loop, 13 bytes back the
    // solid of the shell.
    const Case cases[] = {
        {"magic", [](auto& b) { b[0] = 'X'; }, false, kit::kErrFileNotKit},
        {"version", [](auto& b) { writeLittle(b, 8, 6, 4); }, false, kit::kErrFileVersion},
        {"a payload byte", [](auto& b) { b[b.size() / 2] ^= 0x10; }, false, kit::kErrFileBroken},
        {"payload size", [](auto& b) { b.push_back(0); }, false, kit::kErrFileBroken},
        {"model section size",
         [](auto& b) { writeLittle(b, kModelSectionSize, readLittle(b, kModelSectionSize, 8) + 1, 8); }, true,
         kit::kErrFileBroken},
        {"shape set version line", [](auto& b) { b[kShapeSet + 1] = 'o'; }, true, kit::kErrFileShapes},
        {"shape set size", [](auto& b) { writeLittle(b, kShapeSetSize, readLittle(b, kShapeSetSize, 8) - 1, 8); },
         true, kit::kErrFileShapes},
        {"attribute set count", [](auto& b) { writeLittle(b, afterShapeSet(b), 0x7FFFFFFF, 4); }, true,
         kit::kErrFileBroken},
        {"stored body count", [](auto& b) { writeLittle(b, afterAttributeSets(b), 7, 4); }, true,
         kit::kErrFileShapes},
        {"a body's live flag", [](auto& b) { b[afterAttributeSets(b) + 4] = 2; }, true, kit::kErrFileBroken},
        {"a body's name size", [](auto& b) { writeLittle(b, afterAttributeSets(b) + 5, 0x7FFFFFFF, 4); }, true,
         kit::kErrFileBroken},
        {"an attribute set past the sets",
         [](auto& b) { writeLittle(b, bodyAttributes(b), readLittle(b, afterShapeSet(b), 4), 4); }, true,
         kit::kErrFileBroken},
        {"two loops naming one face", [](auto& b) { writeLittle(b, firstFace(b), readLittle(b, firstFace(b) + 18, 4), 4); },
         true, kit::kErrFileBroken},
        {"a loop naming its solid", [](auto& b) { writeLittle(b, firstFace(b), readLittle(b, firstFace(b) - 13, 4), 4); },
         true, kit::kErrFileBroken},
    };
    const size_t models = modelCount();
    for (const Case& c : cases) {
        std::vector<std::uint8_t> bytes = valid;
        c.garble(bytes);
        if (c.reseal)
            kit::sealModelBytes(bytes);
        // Cleared for each row, so that the level and number checked below come from this read.
        dbErrCode = 0;
        EXPECT_EQ(kit::readModelBytes(bytes.data(), bytes.size(), true), 0) << c.what;
        EXPECT_EQ(level(), 2) << c.what;
        EXPECT_EQ(number(), c.expected) << c.what;
        EXPECT_EQ(modelCount(), models) << c.what;
    }
    dbErrCode = 0;
}

// Files of the earlier versions, which stored every snapshot whole (1), had no feature section (1, 2), kept no
// command texts (1 to 3), stored the attributes of each body and entity in place and the shapes as a set of format
// 3 (1 to 4), are still read: a model without roles and history is laid out alike in all of them, as a box's file
// kept from version 4 is.
TEST_F(ModelFileTest, EarlierVersionFilesAreRead)
{
    makeBox();
    const std::vector<std::string> described = describe(rbMCurrent());
    const std::vector<std::uint8_t> kept = keptFile("box-v4.kvm");
    ASSERT_FALSE(kept.empty());
    for (std::uint32_t version : {1u, 2u, 3u, 4u}) {
        std::vector<std::uint8_t> bytes = kept;
        // Only the four version bytes at offset 8 change, and the file is not sealed again. One
        // kept file can thus stand for all four versions.
        writeLittle(bytes, 8, version, 4);
        const int read = kit::readModelBytes(bytes.data(), bytes.size(), true);
        ASSERT_NE(read, 0) << version;
        EXPECT_EQ(dbErrCode, 0) << version;
        EXPECT_EQ(describe(read), described) << version;
    }
}

// A model of every kind of shell, with guides, roles and attributes, kept as version 4 wrote it (with its history),
// reads as the same model built now does; written again, its attribute sets are shared and the file is smaller.
TEST_F(ModelFileTest, AKeptFileOfTheLastVersionReadsAsTheModelItWasWrittenOf)
{
    buildNamedModel();
    const std::vector<std::string> described = describe(rbMCurrent());
    const std::vector<std::uint8_t> kept = keptFile("named-model-v4.kvm");
    ASSERT_FALSE(kept.empty());
    const int read = kit::readModelBytes(kept.data(), kept.size(), true);
    ASSERT_NE(read, 0);
    EXPECT_EQ(dbErrCode, 0);
    EXPECT_EQ(describe(read), described);

    const std::vector<std::uint8_t> written = kit::writeModelBytes(read, true);
    ASSERT_FALSE(written.empty());
    EXPECT_LT(written.size(), kept.size());
    // A second round: what was read from the older layout also has to survive being written and
    // read in the present one.
    const int again = kit::readModelBytes(written.data(), written.size(), true);
    ASSERT_NE(again, 0);
    EXPECT_EQ(dbErrCode, 0);
    EXPECT_EQ(describe(again), described);
}

TEST_F(ModelFileTest, BrokenHistoryIsLeftOutWithAWarning)
{
    const int body = makeBox();
    trOpen();
    atSet(body, 0, 2, "BDNAME", 6, "named");
    trClose();
    std::vector<std::uint8_t> bytes = kit::writeModelBytes(rbMCurrent(), true);
    ASSERT_FALSE(bytes.empty());
    // The history section follows the model section; its first word counts the snapshots.
    const size_t history = kModelSectionSize + 8 + readLittle(bytes, kModelSectionSize, 8);
    // The 8 bytes at history are the size of the section; the count of snapshots comes after them,
    // which is why the next line writes at history + 8.
    ASSERT_GT(readLittle(bytes, history, 8), 0u);
    // So many snapshots cannot fit into the bytes that follow, so the history has to fail, while
    // the model section before it is untouched.
    writeLittle(bytes, history + 8, 0x7FFFFFFF, 4);
    kit::sealModelBytes(bytes);

    const int read = kit::readModelBytes(bytes.data(), bytes.size(), true);
    // Unlike the refused files, this read gives a model and an error at the same time. A caller
    // that went by dbErrCode alone would miss the model.
    EXPECT_NE(read, 0);
    EXPECT_EQ(level(), 2);
    EXPECT_EQ(number(), kit::kErrFileHistory);
    dbErrCode = 0;
    prPushModel(read);
    EXPECT_EQ(trGetChildNode(trGetRootNode()), nullptr) << "a fresh history";
    char name[8] = {};
    EXPECT_EQ(atGet(body, 0, 2, "BDNAME", sizeof name, name), 6);
    EXPECT_STREQ(name, "named");
    prPopModel();

    EXPECT_NE(kit::readModelBytes(bytes.data(), bytes.size(), false), 0);
    EXPECT_EQ(dbErrCode, 0) << "read without history, the history is not looked at";
}

TEST_F(ModelFileTest, FilesThatCannotBeReadOrWritten)
{
    makeBox();
    const int current = rbMCurrent();
    {
        // The streams are temporaries that close at the end of their statement, so both files are
        // complete on disk before they are read.
        std::ofstream(path("text.kvm")) << "not a model\n";
        std::ofstream(path("empty.kvm"));
        fs::create_directory(path("folder.kvm"));
    }
    const size_t models = modelCount();
    struct ReadCase {
        const char* file;
        int expected;
    };
    for (const ReadCase& c : {ReadCase{"missing.kvm", kit::kErrFileOpen}, ReadCase{"folder.kvm", kit::kErrFileOpen},
                              ReadCase{"text.kvm", kit::kErrFileNotKit}, ReadCase{"empty.kvm", kit::kErrFileNotKit}}) {
        dbErrCode = 0;
        // Starts at -1, so the 0 expected after a refusal must have been written by the call.
        int read = -1;
        utReadModel(path(c.file).c_str(), &read, 1);
        EXPECT_EQ(read, 0) << c.file;
        EXPECT_EQ(level(), 2) << c.file;
        EXPECT_EQ(number(), c.expected) << c.file;
        EXPECT_EQ(modelCount(), models) << c.file;
    }

    struct WriteCase {
        const char* what;
        std::string file;
        int model, mode, expected;
    };
    const WriteCase writes[] = {
        {"missing folder", path("missing/model.kvm"), current, 0, kit::kErrFileOpen},
        {"no such model", path("model.kvm"), 99, 0, kit::kErrFileArgument},
        {"mode 1", path("model.kvm"), current, 1, kit::kErrFileArgument},
        {"empty path", "", current, 0, kit::kErrFileArgument},
    };
    for (const WriteCase& c : writes) {
        dbErrCode = 0;
        utWriteModel(c.file.c_str(), c.model, c.mode);
        EXPECT_EQ(level(), 2) << c.what;
        EXPECT_EQ(number(), c.expected) << c.what;
    }
    // Two rows name this path and are refused for the model or the mode. Neither may leave an
    // empty or partial file behind.
    EXPECT_FALSE(fs::exists(path("model.kvm")));

    // Bytes in memory are refused for the model and the mode as the file is; a path plays no part.
    for (const WriteCase& c : writes) {
        if (c.file.empty() || c.expected != kit::kErrFileArgument)
            continue;
        dbErrCode = 0;
        // Starts at 1, so the 0 expected below shows that a refusal resets the size as well as
        // returning null.
        size_t size = 1;
        EXPECT_EQ(utWriteModelBytes(c.model, c.mode, &size), nullptr) << c.what;
        EXPECT_EQ(size, 0u) << c.what;
        EXPECT_EQ(level(), 2) << c.what;
        EXPECT_EQ(number(), c.expected) << c.what;
    }
    const unsigned char text[] = "not a model\n";
    // The first size leaves out the closing zero and gives 12 bytes, the second gives none; both
    // have to be refused as not being the kit's.
    for (const size_t size : {sizeof text - 1, size_t(0)}) {
        dbErrCode = 0;
        int read = -1;
        utReadModelBytes(text, size, &read, 1);
        EXPECT_EQ(read, 0) << size << " bytes";
        EXPECT_EQ(level(), 2) << size << " bytes";
        EXPECT_EQ(number(), kit::kErrFileNotKit) << size << " bytes";
        EXPECT_EQ(modelCount(), models) << size << " bytes";
    }
    dbErrCode = 0;
}

TEST_F(ModelFileTest, ADeviceOrPipeIsNeverReplacedByTheModel)
{
    // Writing puts a new file in the place of the old one. Done to a pipe or a device, or through
    // a link to one, this would leave an ordinary file where the node was, so the writer has to
    // refuse such a target.
    makeBox();
    ASSERT_EQ(mkfifo(path("pipe.kvm").c_str(), 0644), 0);
    fs::create_symlink(path("pipe.kvm"), path("to-pipe.kvm"));
    // A device node of its own in the test's folder, where the test may make one.
    const bool device = mknod(path("null.kvm").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    if (device)
        fs::create_symlink(path("null.kvm"), path("to-device.kvm"));
    struct Case {
        const char* file;
        const char* kept;
        mode_t kind;
    };
    const Case cases[] = {
        {"pipe.kvm", "pipe.kvm", S_IFIFO},
        {"to-pipe.kvm", "pipe.kvm", S_IFIFO},
        {"to-device.kvm", "null.kvm", S_IFCHR},
    };
    for (const Case& c : cases) {
        // Skips the device row where the node could not be made. symlink_status asks about the
        // link itself, without following it to the node.
        if (!fs::exists(fs::symlink_status(path(c.file))))
            continue;
        SCOPED_TRACE(c.file);
        dbErrCode = 0;
        // Opening a pipe for writing normally waits until someone reads from it, and nobody does
        // here. A writer that opened the pipe in that way would hang the test.
        utWriteModel(path(c.file).c_str(), rbMCurrent(), 0);
        EXPECT_EQ(level(), 2);
        EXPECT_EQ(number(), kit::kErrFileOpen);
        struct stat info {};
        // The node is checked under its own name with lstat, which does not follow links, so a
        // plain file or a link in its place would not pass.
        ASSERT_EQ(lstat(path(c.kept).c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & S_IFMT, c.kind) << "the node is still there";
    }
    // Making a device node needs rights that an ordinary user lacks, so such a run may leave that
    // case out. A run as root has to have covered it.
    EXPECT_TRUE(device || geteuid() != 0);
    dbErrCode = 0;
}

TEST_F(ModelFileTest, AModelWhoseTablesMissAnEdgeIsNotWritten)
{
    const int body = makeBox();
    // Edge 1 is struck from the table while the shape still contains it. The writer has to notice
    // that table and shape disagree before a file appears at the path.
    kit::editBody(*kit::currentModel(), body).edges.kill(1);
    utWriteModel(path("model.kvm").c_str(), rbMCurrent(), 0);
    EXPECT_EQ(level(), 2);
    EXPECT_EQ(number(), kit::kErrFileBroken);
    EXPECT_FALSE(fs::exists(path("model.kvm")));
    dbErrCode = 0;
}

// A body whose tables passed once, written or read, is checked again when they change: in place, or in the copy
// an edit makes of a body the history still holds.
TEST_F(ModelFileTest, TablesThatPassedOnceAreCheckedAgainWhenTheyChange)
{
    const int body = makeBox();
    const int written = rbMCurrent();
    utWriteModel(path("whole.kvm").c_str(), written, 2);
    ASSERT_EQ(dbErrCode, 0);
    // Each call reads a new model from the same whole file. The cases damage the model they are
    // given, so they cannot share one.
    const auto readModel = [&] {
        int read = 0;
        utReadModel(path("whole.kvm").c_str(), &read, 1);
        EXPECT_NE(read, 0);
        return read;
    };
    const struct {
        const char* what;
        int model;
        bool held;
    } cases[] = {
        {"written", written, false},
        {"read", readModel(), false},
        {"read, its body held by the history", readModel(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.model, 0);
        prPushModel(c.model);
        if (c.held) {
            // The transaction ends with a snapshot that holds the body, so the edit below works on
            // a copy. The copy must not inherit the result of the check its original passed.
            trOpen();
            atSet(body, 0, 2, "BDNAME", 4, "held");
            trClose();
        }
        // This write has to succeed first: it is what puts the tables among those already checked,
        // before the edge is killed.
        utWriteModel(path("model.kvm").c_str(), c.model, 2);
        ASSERT_EQ(dbErrCode, 0) << "the whole tables pass";
        kit::editBody(*kit::currentModel(), body).edges.kill(1);
        // The file of the successful write is removed, so that its absence at the end shows that
        // the second write made none.
        fs::remove(path("model.kvm"));
        utWriteModel(path("model.kvm").c_str(), c.model, 0);
        EXPECT_EQ(level(), 2);
        EXPECT_EQ(number(), kit::kErrFileBroken);
        EXPECT_FALSE(fs::exists(path("model.kvm")));
        dbErrCode = 0;
        prPopModel();
    }
}

TEST_F(ModelFileTest, WritingReplacesTheFileAndKeepsItsPermissions)
{
    const int body = makeBox();
    const int current = rbMCurrent();
    utWriteModel(path("model.kvm").c_str(), current, 0);
    // 0600 differs from the rights a new file usually gets, so a replacement that did not take
    // over the old file's permissions would show below.
    ASSERT_EQ(chmod(path("model.kvm").c_str(), 0600), 0);
    atSet(body, 0, 2, "BDNAME", 7, "second");
    utWriteModel(path("model.kvm").c_str(), current, 0);
    ASSERT_EQ(dbErrCode, 0);

    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"model.kvm"}) << "no temporary file is left";
    struct stat info {};
    ASSERT_EQ(stat(path("model.kvm").c_str(), &info), 0);
    // The mask leaves out the bits for the file type, which st_mode also carries.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    int read = 0;
    utReadModel(path("model.kvm").c_str(), &read, 0);
    prPushModel(read);
    char name[8] = {};
    // The new name, 6 characters and the closing zero, shows that the second write reached the
    // file and that the permissions checked above are not those of an untouched one.
    EXPECT_EQ(atGet(body, 0, 2, "BDNAME", sizeof name, name), 7);
    EXPECT_STREQ(name, "second");
    prPopModel();
    EXPECT_EQ(dbErrCode, 0);
}

}  // namespace
