// What Formcore's display, lock, name and layer words write into a kernel model reads back through
// the mirror's synchronisation and its display attributes.
#include "MirrorFixture.h"

#include "CustomCommand.h"
#include "Lib/Edge.h"
#include "Lib/Frame.h"
#include "Lib/Loop.h"
#include "Lib/Shell.h"
#include "Lib/Vertex.h"

#include <functional>
#include <optional>

namespace {

class MirrorFlagWordTest : public ModelMirrorTest {
protected:
    void SetUp() override
    {
        ModelMirrorTest::SetUp();
        ASSERT_EQ(RegistCustomCommand(), 0);
    }

    static std::vector<int> loopsOf(int body, int shell)
    {
        int n = 0;
        int* list = rbShLoop(body, shell, &n);
        std::vector<int> out(list, list + n);
        db_Free(list);
        return out;
    }

    static std::string id(const char* letter, const char* name, std::initializer_list<int> numbers)
    {
        std::string text = std::string("#") + letter + "{" + name + "[";
        for (int n : numbers)
            text += std::to_string(n) + ",";
        text.back() = ']';
        return text + "}";
    }
};

TEST_F(MirrorFlagWordTest, DisplayLockNameAndLayerWordsReadBackThroughTheMirror)
{
    const int body = newBody();
    block(0, 0, 0, 600, 150, 900);
    ASSERT_EQ(attach(), 1);
    const int frame = rbBFirstFrame(body);
    const int shell = shellsOf(body).front();
    const int loop = loopsOf(body, shell).back();
    ASSERT_NE(loop, shell) << "a loop of the shell other than the one that carries the shell's number";

    // Each element takes the display word with (0, 1), against the defaults visible 1 and lock 0, and
    // the name and layer words where the mirror reads them back. Layers go from the body inwards,
    // since a body's layer word clears its loops' and a shell's clears its own loops'.
    struct Case {
        const char* what;
        std::string element;
        const char* displayWord;
        const char* nameWord;              // null: the mirror keeps no name of its own for it
        const char* layerWord;             // null: the mirror reads no layer for it
        int layer;
        std::function<CElement*()> mirror;
    } cases[] = {
        {"frame", id("F", "FID", {frame}), "$SetFDisp+", "$SetFName", nullptr, 0,
         [&] { return model->FindFrame(frame); }},
        {"body", id("B", "BID", {body}), "$SetBDisp+", "$SetBName", "$SetBLayer", 3,
         [&] { return model->FindBody(body); }},
        {"shell", id("S", "SH", {body, shell}), "$SetSDisp+", "$SetSName", "$SetSLayer", 4,
         [&] { return model->FindShell(body, shell); }},
        {"loop", id("L", "LID", {body, loop}), "$SetLDisp+", nullptr, "$SetLLayer", 5,
         [&] { return model->FindLoop(body, loop); }},
        {"edge", id("E", "EID", {body, 1}), "$SetEDisp+", nullptr, nullptr, 0,
         [&] { return model->FindEdge(body, 1); }},
        {"vertex", id("V", "VID", {body, 1}), "$SetVDisp+", nullptr, nullptr, 0,
         [&] { return model->FindVertex(body, 1); }},
    };
    for (const Case& c : cases) {
        run(c.element + " #m{0} #m{1} " + c.displayWord + ";");
        if (c.nameWord)
            run(c.element + " #U{\"和型 " + std::string(c.what) + "\"} " + c.nameWord + ";");
        if (c.layerWord)
            run(c.element + " #K{" + std::to_string(c.layer) + "} " + c.layerWord + ";");
    }
    update();
    ASSERT_EQ(model->LoadDisplayAttributes(), 1);
    EXPECT_EQ(dbErrCode, 0);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CElement* element = c.mirror();
        ASSERT_TRUE(element);
        EXPECT_EQ(element->visible, 0);
        EXPECT_EQ(element->lock, 1);
        if (c.nameWord) {
            EXPECT_EQ(element->GetName(), "和型 " + std::string(c.what));
        }
        if (c.layerWord) {
            EXPECT_EQ(element->GetLayer(), c.layer);
        }
    }
}

}  // namespace
