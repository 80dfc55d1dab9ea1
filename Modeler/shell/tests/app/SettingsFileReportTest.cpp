/*
 * Checks when loading or saving the configuration file gives the user a message, and when it stays
 * silent. A test first brings the file on disk into the wanted state, then creates a
 * CMessageRecorder just before the step it examines, so that messages from the preparation are not
 * counted. An unreadable file and a failed save must name the file's path, while a missing file
 * and a successful save give no message.
 */
#include "SettingsFixture.h"

#include "MessageService.h"
#include "testing/FileSizeLimit.h"
#include "testing/WaitingPipe.h"

#include <chrono>
#include <optional>

// A folder or a pipe where the file should be; the pipe answers only after seconds, which the load does not wait for.
TEST_F(SettingsFixture, UnreadableConfigurationFileIsNamedAndDefaultsLoad)
{
    for (const bool folder : {true, false}) {
        SCOPED_TRACE(folder ? "folder" : "pipe");
        StartUp();
        std::filesystem::remove_all(ConfigurationFile());
        // Declared outside the branch so that the pipe lives until the load and the checks of this
        // pass are over; in the folder pass it stays empty.
        std::optional<CWaitingPipe> pipe;
        if (folder)
            std::filesystem::create_directory(ConfigurationFile());
        else
            pipe.emplace(ConfigurationFile().string());
        CMessageRecorder recorder;

        const auto started = std::chrono::steady_clock::now();
        settings->LoadAll();
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));

        // Stops here if the count is wrong, as the next lines index the first text.
        ASSERT_EQ(recorder.Texts().size(), 1u);
        EXPECT_NE(recorder.Texts()[0].find("設定ファイルを読み込めませんでした。"), std::string::npos);
        EXPECT_NE(recorder.Texts()[0].find(ConfigurationFile().string()), std::string::npos);
        EXPECT_EQ(settings->m_nUnitType, 1);
        EXPECT_EQ(settings->m_strUnitName, "寸");
    }
}

TEST_F(SettingsFixture, MissingConfigurationFileIsNoError)
{
    StartUp();
    CMessageRecorder recorder;
    settings->LoadAll();
    EXPECT_TRUE(recorder.Texts().empty());
}

// The old content has to survive as it was, so a save may not cut or partly overwrite the file
// before the new content is complete.
TEST_F(SettingsFixture, FailedSaveIsReportedOnceAndKeepsTheOldFile)
{
    StartUp();
    WriteUtf8File(ConfigurationFile(), "[CompanyInfo]\r\nName=石材店\r\n");
    const std::string before = ReadUtf8File(ConfigurationFile());
    settings->LoadAll();
    settings->m_strCompanyTel = "03-0000-0000";
    CMessageRecorder recorder;

    // The section header and its line end alone take 15 of the 16 bytes, so neither save can write
    // its file in full. The changed telephone number gives them something new to store.
    WithFileSizeLimit(16, [&] { settings->SaveAll(); settings->SaveCompanyInfo(); });

    ASSERT_EQ(recorder.Texts().size(), 2u);   // one per save operation, not one per key
    for (const CString& text : recorder.Texts()) {
        EXPECT_NE(text.find("設定ファイルに書き込めませんでした。"), std::string::npos);
        EXPECT_NE(text.find(ConfigurationFile().string()), std::string::npos);
    }
    EXPECT_EQ(ReadUtf8File(ConfigurationFile()), before);
}

TEST_F(SettingsFixture, SuccessfulSaveSaysNothing)
{
    StartUp();
    settings->LoadAll();
    CMessageRecorder recorder;
    settings->SaveAll();
    settings->SaveColors();
    EXPECT_TRUE(recorder.Texts().empty());
}
