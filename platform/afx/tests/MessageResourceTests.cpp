/*
 * Checks message boxes, the program's translations and string lookup by id. Most box tests put a
 * CMessageRecorder on the stack, which answers the calls in place of a user and keeps what was
 * asked; one lets a real QMessageBox open and clicks it from a timer. The recorder, the string
 * tables, the current resource set and Qt's translations are all shared by the process. A test
 * therefore ties them to an object's lifetime or sets them back at its end, so that the next one
 * starts from a known state.
 */
#include "MessageService.h"
#include "Resources.h"
#include "WinApp.h"
#include "Wnd.h"
#include "WindowWidget.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(MessageService, RecordsBoxesAndBeepsInOrder)
{
    CMessageRecorder recorder;
    AfxMessageBox("保存しますか？", MB_YESNOCANCEL | MB_ICONQUESTION);
    // A beep lands in the same list as the boxes, with its argument in the type field, so its
    // place between two boxes can be checked.
    MessageBeep(MB_OKCANCEL);
    ShowMessageBox("no context", "ERROR", MB_OK);

    const std::vector<RecordedMessage>& messages = recorder.Messages();
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_FALSE(messages[0].beep);
    EXPECT_EQ(messages[0].text, "保存しますか？");
    EXPECT_EQ(messages[0].type, MB_YESNOCANCEL | MB_ICONQUESTION);
    // AfxMessageBox is given no caption, and the record holds an empty one rather than a default
    // title.
    EXPECT_EQ(messages[0].caption, "");
    EXPECT_TRUE(messages[1].beep);
    EXPECT_EQ(messages[1].type, MB_OKCANCEL);
    EXPECT_EQ(messages[2].caption, "ERROR");
    // Texts() passes over the beep: three messages, but two texts.
    EXPECT_EQ(recorder.Texts(), (std::vector<CString>{"保存しますか？", "no context"}));
}

TEST(MessageService, UnscriptedBoxesAnswerWithTheDefaultButton)
{
    struct Case {
        UINT type;
        int answer;
        std::vector<CString> buttons;   // their captions, in the program's language
    };
    // The answer follows from the button set and MB_DEFBUTTON2 alone; icon bits change nothing.
    // MB_YESNOCANCEL with MB_DEFBUTTON2 picks the second of three buttons, so IDNO.
    const Case cases[] = {
        {MB_OK, IDOK, {"OK"}},
        {MB_OKCANCEL | MB_ICONEXCLAMATION, IDOK, {"OK", "キャンセル"}},
        {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL, {"OK", "キャンセル"}},
        {MB_YESNO, IDYES, {"はい", "いいえ"}},
        {MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, IDNO, {"はい", "いいえ"}},
        {MB_YESNOCANCEL, IDYES, {"はい", "いいえ", "キャンセル"}},
        {MB_YESNOCANCEL | MB_DEFBUTTON2, IDNO, {"はい", "いいえ", "キャンセル"}},
        {MB_RETRYCANCEL | MB_ICONSTOP, IDRETRY, {"再試行", "キャンセル"}},
        {MB_OK | MB_DEFBUTTON2, IDOK, {"OK"}},   // no second button
    };
    CMessageRecorder recorder;
    for (const Case& c : cases) {
        EXPECT_EQ(AfxMessageBox("?", c.type), c.answer) << c.type;
        // One recorder serves the whole loop, so the newest entry is the one that belongs to this
        // case.
        EXPECT_EQ(recorder.Messages().back().buttons, c.buttons) << c.type;
    }
}

TEST(MessageService, AShownBoxCarriesTheApplicationsNameAndTheJapaneseCaptionsOfItsButtons)
{
    ASSERT_TRUE(AfxWinInit());
    CWinApp app("Kiravel");
    std::vector<QString> shown;
    QString title;
    // Queued before the box opens, because AfxMessageBox does not return until it is answered. The
    // timer fires inside the box's own event loop, where the box is the active modal widget.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        for (QAbstractButton* button : box->buttons()) shown.push_back(button->text());
        // The click ends the box and makes the call below return IDNO, which is not the default
        // answer IDYES.
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(AfxMessageBox("保存しますか？", MB_YESNOCANCEL | MB_ICONQUESTION), IDNO);
    // Both lists are sorted, so the order in which Qt hands out the buttons does not matter.
    std::sort(shown.begin(), shown.end());
    std::vector<QString> expected{u"いいえ"_qs, u"はい"_qs, u"キャンセル"_qs};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(title, u"Kiravel"_qs);
}

TEST(MessageService, QtsOwnTextsFollowTheLocaleWhenItsTranslationsAreInstalled)
{
    ASSERT_TRUE(AfxWinInit());
    const struct {
        QLocale locale;
        bool installed;
        const char* cancel;
    } cases[] = {
        {QLocale(QLocale::Japanese, QLocale::Japan), true, "キャンセル"},
        {QLocale::c(), false, "Cancel"},   // nothing to load: the Japanese ones go again
    };
    // The order of the cases matters: the C locale has to take out what the Japanese one put in.
    // translate() then finds no translation and gives back its source text, "Cancel".
    for (const auto& c : cases) {
        EXPECT_EQ(AfxInstallQtTranslations(c.locale), c.installed) << c.cancel;
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString::fromUtf8(c.cancel));
    }
}

TEST(MessageService, TheProgramsQtTextsAreJapaneseWhateverTheSystemLocale)
{
    ASSERT_TRUE(AfxWinInit());
    // The default locale is shared by the process, so it is kept here and set back below.
    const QLocale system = QLocale();
    QLocale::setDefault(QLocale::c());
    EXPECT_TRUE(AfxInstallProgramTranslations());
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), u"キャンセル"_qs);
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), u"アドレス:"_qs);
    QLocale::setDefault(system);
    // Takes the Japanese texts out again, so they do not leak into later tests.
    AfxInstallQtTranslations(QLocale::c());
}

TEST(MessageService, ScriptedAnswersAreUsedInOrder)
{
    CMessageRecorder recorder;
    recorder.QueueAnswer(IDNO);
    recorder.QueueAnswer(IDCANCEL);
    EXPECT_EQ(AfxMessageBox("first", MB_YESNO), IDNO);
    MessageBeep(0);   // beeps take no answer
    EXPECT_EQ(AfxMessageBox("second", MB_RETRYCANCEL), IDCANCEL);
    // Both queued answers are used up, so this box falls back to its default button, Yes.
    EXPECT_EQ(AfxMessageBox("third", MB_YESNO), IDYES);
}

TEST(MessageService, TheNewestRecorderTakesTheMessages)
{
    CMessageRecorder outer;
    {
        CMessageRecorder inner;
        AfxMessageBox("inner");
        EXPECT_EQ(CMessageRecorder::Current(), &inner);
        EXPECT_EQ(inner.Texts(), std::vector<CString>{"inner"});
    }
    // With the inner recorder gone the outer one takes messages again. Its list holds one text, so
    // it did not hear the message that went to the inner one.
    AfxMessageBox("outer");
    EXPECT_EQ(outer.Texts(), std::vector<CString>{"outer"});
}

TEST(MessageService, BoxByStringIdShowsTheLoadedText)
{
    // The table must stay registered until the box has looked up its text.
    AfxStringTableRegistration strings("MessageTest", {{64001, "ファイルが開けません。"}});
    CMessageRecorder recorder;
    AfxMessageBox(64001, MB_ICONEXCLAMATION);
    EXPECT_EQ(recorder.Texts(), std::vector<CString>{"ファイルが開けません。"});
}

// Two sets that share ids, as the program's table and a module's table do.
class StringResources : public ::testing::Test {
protected:
    // The current set outlives a test, so it is put back to the program's both before and after
    // each one.
    void SetUp() override { AfxSetResourceHandle(kProgramResourceSet); }
    void TearDown() override { AfxSetResourceHandle(kProgramResourceSet); }

    // Members are built in this order, which makes it the registration order the lookup falls back
    // on. Id 100 is in the program's and TestModule's tables, 300 in both modules'.
    AfxStringTableRegistration m_program{kProgramResourceSet, {{100, "program 100"}, {200, "program 200"}}};
    AfxStringTableRegistration m_module{"TestModule", {{100, "module 100"}, {300, "module 300"}}};
    AfxStringTableRegistration m_other{"OtherModule", {{300, "other 300"}, {400, "other 400"}}};
};

TEST_F(StringResources, LookupSearchesCurrentThenProgramThenTheRest)
{
    struct Case {
        const char* current;
        UINT id;
        const char* expected;
    };
    // Each row asks for an id with one set current. OtherModule has no 100, and the program's
    // table is asked before TestModule's, so "program 100" wins. An unregistered set is simply
    // passed over: 300 is not in the program's table either, and TestModule comes first among the
    // rest.
    const Case cases[] = {
        {kProgramResourceSet, 100, "program 100"},
        {kProgramResourceSet, 300, "module 300"},   // registration order among the rest
        {kProgramResourceSet, 400, "other 400"},
        {"TestModule", 100, "module 100"},
        {"TestModule", 200, "program 200"},
        {"OtherModule", 300, "other 300"},
        {"OtherModule", 100, "program 100"},
        {"Unregistered", 300, "module 300"},
    };
    for (const Case& c : cases) {
        AfxSetResourceHandle(c.current);
        EXPECT_EQ(AfxGetResourceHandle(), c.current);
        CString text;
        EXPECT_TRUE(AfxLoadString(c.id, text));
        EXPECT_EQ(text, c.expected) << c.current << " " << c.id;
    }
}

TEST_F(StringResources, MissingIdEmptiesTheText)
{
    // Starts with a text, so that a failed load which left it alone would show.
    CString text = "stale";
    EXPECT_FALSE(AfxLoadString(999, text));
    EXPECT_EQ(text, "");
}

TEST_F(StringResources, TablesLeaveWithTheirRegistration)
{
    CString text;
    {
        // Static, so the entries outlive the registration made from them.
        static const AfxStringEntry entries[] = {{500, "scoped 500"}};
        AfxStringTableRegistration scoped("Scoped", entries);
        EXPECT_TRUE(AfxLoadString(500, text));
        EXPECT_EQ(text, "scoped 500");
    }
    EXPECT_FALSE(AfxLoadString(500, text));
    EXPECT_TRUE(AfxLoadString(400, text));
}

TEST_F(StringResources, AScopeRestoresTheSetBeforeItAlsoWhenLeftByAnException)
{
    AfxSetResourceHandle("OtherModule");
    try {
        const AfxResourceSetScope outer("TestModule");
        {
            const AfxResourceSetScope inner(kProgramResourceSet);
            EXPECT_EQ(AfxGetResourceHandle(), kProgramResourceSet);
        }
        EXPECT_EQ(AfxGetResourceHandle(), "TestModule");
        // Leaves the outer scope by unwinding, so its destructor has to put back the set that was
        // current before it, OtherModule, and not the program's.
        throw 1;
    } catch (int) {
    }
    EXPECT_EQ(AfxGetResourceHandle(), "OtherModule");
}

}  // namespace
