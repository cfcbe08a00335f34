/*
 * Runs one registration script against a temporary registry and checks what registering and
 * unregistering leave behind. The script and its replacements are shared by the tests, each of
 * which starts with its own store.
 */
#include "platform/com/RegistryScript.h"

#include "platform/com/testsupport/TempRegistry.h"

#include <gtest/gtest.h>

namespace {

namespace reg = comrt::registry;
using comrt::ScriptRemoval;

// Placeholders between percent signs are replaced in key paths as well as in values, so
// CLSID\\%CLSID% becomes CLSID\\{C}, while the plain CLSID stays as it is.
const std::vector<comrt::ScriptKey> kScript{
    {"Prog.1", ScriptRemoval::Remove, {{"", "Thing"}}},
    {"Prog.1\\CLSID", ScriptRemoval::Remove, {{"", "%CLSID%"}}},
    {"CLSID", ScriptRemoval::NoRemove, {}},
    {"CLSID\\%CLSID%", ScriptRemoval::ForceRemove, {{"", "Thing"}, {"AppID", "%CLSID%"}}},
    {"CLSID\\%CLSID%\\InprocServer32", ScriptRemoval::Remove, {{"", "%MODULE%"}}},
};
const comrt::ScriptReplacements kReplacements{{"CLSID", "{C}"}, {"MODULE", "/lib/thing.so"}};

TEST(RegistryScript, WritesReplacedTextsAndForceRemovesFirst)
{
    TempRegistry temp;
    // Lies under a ForceRemove key, so registering must clear it before writing.
    ASSERT_EQ(reg::SetValue("CLSID\\{C}\\Stale", "", "old"), S_OK);
    ASSERT_EQ(comrt::RegisterScript(kScript, kReplacements), S_OK);
    EXPECT_FALSE(reg::KeyExists("CLSID\\{C}\\Stale"));
    EXPECT_EQ(reg::GetValue("Prog.1\\CLSID", ""), "{C}");
    EXPECT_EQ(reg::GetValue("CLSID\\{C}", "AppID"), "{C}");
    EXPECT_EQ(reg::GetValue("CLSID\\{C}\\InprocServer32", ""), "/lib/thing.so");
}

TEST(RegistryScript, UnregisterKeepsNoRemoveKeys)
{
    TempRegistry temp;
    ASSERT_EQ(reg::CreateKey("CLSID\\{Other}"), S_OK);
    ASSERT_EQ(comrt::RegisterScript(kScript, kReplacements), S_OK);
    ASSERT_EQ(comrt::UnregisterScript(kScript, kReplacements), S_OK);
    EXPECT_FALSE(reg::KeyExists("Prog.1"));
    EXPECT_FALSE(reg::KeyExists("CLSID\\{C}"));
    EXPECT_TRUE(reg::KeyExists("CLSID\\{Other}"));
    // A second removal finds nothing left to delete and still succeeds.
    EXPECT_EQ(comrt::UnregisterScript(kScript, kReplacements), S_OK);
}

TEST(RegistryScript, FailureWritesNothing)
{
    TempRegistry temp;
    ASSERT_EQ(reg::CreateKey("CLSID"), S_OK);
    // Prog.1 stands before the CLSID keys in the script, so its absence afterwards shows that a
    // later refusal also discards the earlier entries.
    ASSERT_EQ(reg::SetReadOnly("CLSID", true), S_OK);
    EXPECT_EQ(comrt::RegisterScript(kScript, kReplacements), E_ACCESSDENIED);
    EXPECT_FALSE(reg::KeyExists("Prog.1"));
    EXPECT_FALSE(reg::KeyExists("CLSID\\{C}"));
}

}  // namespace
