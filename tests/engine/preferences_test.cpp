/*
 * Checks that preferences survive restarts, damaged files, a full disk and a killed process. Each
 * test works in a temporary folder and reads back through a second Preferences object, so it sees
 * what is on disk and not what the first one remembers.
 */
#include <csignal>
#include <fstream>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include "engine/services/preferences.hpp"
#include "engine/temporary_folder.hpp"

namespace rw {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class PreferencesTest : public testing::Test {
protected:
    TemporaryFolder folder;
    const fs::path file = folder.path() / "preferences.json";
    const fs::path aside = folder.path() / "preferences.json.new";
    const fs::path damaged = folder.path() / "preferences.json.damaged-1";
};

TEST_F(PreferencesTest, ValuesKeepTheirTypeAcrossARestart) {
    {
        Preferences prefs(file);
        prefs.setInt("int", -3);
        prefs.setFloat("float", 2);
        prefs.setString("string", "한국어");
    }
    const Preferences prefs(file);
    EXPECT_EQ(prefs.getInt("int"), -3);
    EXPECT_EQ(prefs.getFloat("float"), 2);
    EXPECT_EQ(prefs.getString("string"), "한국어");
    // A value of another type counts as missing, so the fallback comes back.
    EXPECT_EQ(prefs.getInt("float", 7), 7);
    EXPECT_EQ(prefs.getFloat("string"), 0);
    EXPECT_EQ(prefs.getString("never"), "");
}

TEST_F(PreferencesTest, AChangeReachesTheDiskUnasked) {
    Preferences prefs(file);
    prefs.setInt("laps", 3);
    // Nothing is flushed and prefs is still alive, so the file must come from a save in the
    // background.
    for (int tries = 0; tries < 1000 && !fs::exists(file); ++tries)
        std::this_thread::sleep_for(10ms);
    EXPECT_EQ(Preferences(file).getInt("laps"), 3);
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideButAnOddValueIsOnlySkipped) {
    for (const char* content : {"", "{\"carnum\": 2", "[1, 2]"}) {
        std::ofstream(file) << content;
        EXPECT_FALSE(Preferences(file).get("carnum"));
        // True only if the damaged copy was there; removing it frees the name for the next round.
        EXPECT_TRUE(fs::remove(damaged)) << content;
    }
    std::ofstream(file) << R"({"carnum": 2, "list": [], "huge": 99999999999, "vast": 1e300})";
    const Preferences prefs(file);
    EXPECT_EQ(prefs.getInt("carnum"), 2);
    // None of the three fits an int, float or string, yet the rest of the file is kept.
    EXPECT_FALSE(prefs.get("list") || prefs.get("huge") || prefs.get("vast"));
}

TEST_F(PreferencesTest, AFullDiskKeepsTheOldFileAndTheChangeIsSavedLater) {
    Preferences prefs(file);
    prefs.setInt("stars", 1);
    ASSERT_TRUE(prefs.flush());

    // Writes to /dev/full fail for lack of space. The link stands where the new file is first
    // written, so the old one must stay untouched.
    fs::create_symlink("/dev/full", aside);
    prefs.setInt("stars", 2);
    EXPECT_FALSE(prefs.flush());
    EXPECT_EQ(Preferences(file).getInt("stars"), 1);

    fs::remove(aside);
    EXPECT_TRUE(prefs.flush());
    EXPECT_EQ(Preferences(file).getInt("stars"), 2);
}

TEST_F(PreferencesTest, AKillAtAnyInstantLeavesAWholeFile) {
    // A large value makes each save longer, so a kill is more likely to land inside one.
    const std::string ballast(100'000, 'x');
    Preferences(file).setString("ballast", ballast);
    for (int round = 0; round < 20; ++round) {
        const pid_t writer = fork();
        // The child loops until it is killed and so never returns into the test runner.
        if (writer == 0)
            for (Preferences prefs(file);; prefs.flush())
                prefs.setInt("count", prefs.getInt("count") + 1);
        // Delays run from 5 to 18.3 ms, to strike at different points of a save.
        std::this_thread::sleep_for(5ms + round * 700us);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        ASSERT_TRUE(Preferences(file).getString("ballast") == ballast);
    }
}

} // namespace
} // namespace rw
