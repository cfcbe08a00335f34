/*
 * Tests the registry tree in memory, with no file or environment involved: name matching,
 * deletion, read-only marks and the text form. Paths separate their keys with a backslash, written
 * double in the literals.
 */
#include "platform/com/RegistryTree.h"

#include <gtest/gtest.h>

namespace {

using comrt::RegistryTree;

TEST(RegistryTree, KeysAndValuesIgnoreCase)
{
    RegistryTree t;
    ASSERT_EQ(t.SetValue("CLSID\\{A}\\InprocServer32", "ThreadingModel", "Apartment"), S_OK);
    EXPECT_TRUE(t.KeyExists("clsid"));
    EXPECT_TRUE(t.KeyExists("CLSID\\{a}"));
    EXPECT_EQ(t.GetValue("clsid\\{A}\\INPROCSERVER32", "threadingmodel"), "Apartment");
    // The same name in other letters replaces the value instead of adding a second, so the count
    // stays 1.
    ASSERT_EQ(t.SetValue("CLSID\\{A}\\InprocServer32", "THREADINGMODEL", "Both"), S_OK);
    EXPECT_EQ(t.Values("CLSID\\{A}\\InprocServer32").size(), 1u);
    EXPECT_EQ(t.SubKeys("CLSID"), std::vector<std::string>{"{A}"});
    // The empty name is the key's default value, absent until somebody sets it.
    EXPECT_FALSE(t.GetValue("CLSID\\{A}", "").has_value());
}

TEST(RegistryTree, DeleteTreeRemovesOnlyThatBranch)
{
    RegistryTree t;
    ASSERT_EQ(t.CreateKey("A\\B\\C"), S_OK);
    // BB begins with the same letters as the deleted A\\B but is its sibling; comparing paths as
    // plain prefixes would delete it too.
    ASSERT_EQ(t.CreateKey("A\\BB"), S_OK);
    EXPECT_EQ(t.DeleteTree("a\\b"), S_OK);
    EXPECT_FALSE(t.KeyExists("A\\B\\C"));
    EXPECT_FALSE(t.KeyExists("A\\B"));
    EXPECT_TRUE(t.KeyExists("A\\BB"));
    EXPECT_EQ(t.DeleteTree("A\\B"), S_FALSE);
}

TEST(RegistryTree, ReadOnlyKeysRefuseChanges)
{
    RegistryTree t;
    ASSERT_EQ(t.CreateKey("CLSID\\{OLD}"), S_OK);
    ASSERT_EQ(t.SetReadOnly("CLSID\\{OLD}", true), S_OK);
    // Creating a key that exists is refused as well when the key is read-only.
    EXPECT_EQ(t.CreateKey("CLSID\\{OLD}"), E_ACCESSDENIED);
    EXPECT_EQ(t.CreateKey("CLSID\\{OLD}\\TreatAs"), E_ACCESSDENIED);
    EXPECT_EQ(t.SetValue("CLSID\\{OLD}", "", "x"), E_ACCESSDENIED);
    // One read-only key below is enough to refuse the deletion of the whole branch, and nothing is
    // removed.
    EXPECT_EQ(t.DeleteTree("CLSID"), E_ACCESSDENIED);
    EXPECT_TRUE(t.KeyExists("CLSID\\{OLD}"));
    EXPECT_EQ(t.CreateKey("CLSID\\{NEW}"), S_OK);
    EXPECT_EQ(t.SetReadOnly("missing", true), REGDB_E_KEYMISSING);
}

TEST(RegistryTree, TextFormRoundTripsEveryCharacter)
{
    RegistryTree t;
    // Tabs separate fields and newlines end records in the text form, so both have to be escaped
    // in names and data to survive.
    ASSERT_EQ(t.SetValue("Key\twith\\odd\nname", "value\tname", "line1\nline2\r\\ \xEF\xBE\x92"), S_OK);
    ASSERT_EQ(t.SetValue("Key\twith\\odd\nname", "", ""), S_OK);
    ASSERT_EQ(t.SetReadOnly("Key\twith\\odd\nname", true), S_OK);
    auto back = RegistryTree::Parse(t.Serialize());
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->Serialize(), t.Serialize());
    EXPECT_EQ(back->GetValue("Key\twith\\odd\nname", "value\tname"), "line1\nline2\r\\ \xEF\xBE\x92");
    EXPECT_EQ(back->CreateKey("Key\twith\\odd\nname"), E_ACCESSDENIED);
}

TEST(RegistryTree, DamagedTextIsRefused)
{
    // In turn: no text, a wrong header, a value before any key, a key path ending in a backslash,
    // an unknown record letter, and an unknown escape in the data.
    for (const char* bad :
         {"", "other header\n", "keldare-class-registry 1\nV\tname\tdata\n", "keldare-class-registry 1\nK\tA\\\\\n",
          "keldare-class-registry 1\nK\tA\nX\n", "keldare-class-registry 1\nK\tA\nV\tn\td\\q\n"}) {
        EXPECT_FALSE(RegistryTree::Parse(bad).has_value()) << bad;
    }
}

}  // namespace
