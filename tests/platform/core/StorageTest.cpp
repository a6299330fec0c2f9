/*
 * Checks the stored preferences and the resource lookup against real files in a temporary folder.
 * The preference tests write through one PrefStore and then look at what is on disk, either with a
 * second store on the same path or by reading the files that were set aside. The resource test
 * swaps the shared folder list for two folders of its own and puts the old list back when it ends.
 */
#include <gmock/gmock.h>

#include "platform/core/Files.h"
#include "platform/core/Prefs.h"
#include "platform/core/Resources.h"
#include "platform/core/ScopeExit.h"
#include "support/ExpectedLog.h"
#include "support/TempFolder.h"

namespace Devaze::Platform {
namespace {

namespace fs = std::filesystem;

struct StorageTest : testing::Test {
    Testing::TempFolder folder;
    std::string path = folder / "data/prefs";
};

TEST_F(StorageTest, PreferencesComeBackWhateverTheirKeysHold) {
    // The key holds a space, an equals sign, a line break, a percent sequence and a byte that is
    // not UTF-8, so a plain line format would misread it.
    const std::string key = "seen_ação =\n%41\xFF";
    PrefStore store(path);
    store.SetInt(key, -7);
    store.SetString("", "end\n");
    store.SetString("gone", "");
    store.DeleteKey("gone");
    store.Save();

    const PrefStore again(path);
    EXPECT_EQ(again.GetInt(key), -7);
    // The key exists but holds an int, so asking for text gives the default.
    EXPECT_EQ(again.GetString(key, "other type"), "other type");
    EXPECT_EQ(again.GetString(""), "end\n");
    EXPECT_FALSE(again.HasKey("gone"));
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(StorageTest, DamagedPreferencesAreSetAsideNotOverwritten) {
    Testing::ExpectWarning("Preferências danificadas");
    const std::string cutShort = "pindorel preferences 1\ntext device_id abc\ntext last friend\n";
    for (const std::string& content : {cutShort, std::string("noise")}) {
        Files::WriteAtomically(path, content);
        PrefStore store(path);
        // The device_id line is whole, yet nothing is taken from a file that is damaged elsewhere.
        EXPECT_FALSE(store.HasKey("device_id"));
        store.SetInt("fresh", 1);
        store.Save();
    }
    EXPECT_EQ(Files::Read(path + ".damaged"), cutShort);
    // The second damaged file gets a numbered name, so the first copy survives.
    EXPECT_EQ(Files::Read(path + ".damaged-2"), "noise");
}

TEST_F(StorageTest, ResourceNamesStayInsideTheFolders) {
    Files::WriteAtomically(folder / "secret.txt", "outside");
    Files::WriteAtomically(folder / "first/Deep/a.txt", "first");
    Files::WriteAtomically(folder / "second/Deep/a.txt", "second");
    Files::WriteAtomically(folder / "second/b.txt", "only second");
    // The capture copies the old list before SetFolders replaces it.
    const ScopeExit restore([before = Resources::Folders()] { Resources::SetFolders(before); });
    Resources::SetFolders({folder / "first", folder / "second"});

    EXPECT_EQ(Resources::LoadText("Deep/a"), "first");
    EXPECT_EQ(Resources::LoadText("b"), "only second");
    // The explicit length 6 keeps the zero byte after "b.txt", which a plain literal would lose.
    for (const std::string& name : {std::string("../secret"), std::string("Deep/../../secret"), folder / "secret",
                                    std::string("b.txt\0", 6), std::string()}) {
        EXPECT_FALSE(Resources::LoadText(name)) << name;
    }
}

}  // namespace
}  // namespace Devaze::Platform
