/*
 * Checks what the automation server leaves in the class registry and when its library is loaded.
 * The fixture registers the bridge and automation servers into a temporary registry, and the tests
 * compare keys, unregister one server or the other, and create objects through COM. Loaded then
 * tells whether a library is still in the process, which depends on the objects alive and on
 * CoFreeUnusedLibraries.
 */
#include "platform/com/Registry.h"
#include "server/automation/tests/AutomationServer.h"

#include <dlfcn.h>

#include <map>

namespace {

namespace reg = comrt::registry;
using Values = std::vector<std::pair<std::string, std::string>>;

const std::string kClass = comrt::GuidToString(CLSID_DispTalInvCommunication);

bool Loaded(const std::string& path)
{
    // RTLD_NOLOAD gives a handle only if the library is already present, so asking does not load
    // it. The handle still counts as a reference and has to be closed, or the library could never
    // unload.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (handle)
        dlclose(handle);
    return handle != nullptr;
}

TEST_F(AutomationTest, RegistrationWritesExactlyTheClassEntries)
{
    const std::map<std::string, Values> expected{
        {"TalInvAut.DispTalInvCommunication.5", {{"", "DispTalInvCommunication Class"}}},
        {"TalInvAut.DispTalInvCommunication.5\\CLSID", {{"", kClass}}},
        {"TalInvAut.DispTalInvCommunication", {{"", "DispTalInvCommunication Class"}}},
        {"TalInvAut.DispTalInvCommunication\\CLSID", {{"", kClass}}},
        {"TalInvAut.DispTalInvCommunication\\CurVer", {{"", "TalInvAut.DispTalInvCommunication.5"}}},
        {"CLSID\\" + kClass, {{"", "DispTalInvCommunication Class"}, {"AppID", kClass}}},
        {"CLSID\\" + kClass + "\\ProgID", {{"", "TalInvAut.DispTalInvCommunication.5"}}},
        {"CLSID\\" + kClass + "\\VersionIndependentProgID", {{"", "TalInvAut.DispTalInvCommunication"}}},
        {"CLSID\\" + kClass + "\\Programmable", {}},
        {"CLSID\\" + kClass + "\\InprocServer32", {{"", AutomationPath()}, {"ThreadingModel", "Apartment"}}},
        {"CLSID\\" + kClass + "\\TypeLib", {{"", comrt::GuidToString(LIBID_TALINVAUTLib)}}},
        {"AppID\\" + kClass, {{"", "DispTalInvCommunication Class"}, {"DllSurrogate", ""}}},
    };
    // Existence is checked separately because Programmable is expected to be a key without values.
    for (const auto& [key, values] : expected) {
        EXPECT_TRUE(reg::KeyExists(key)) << key;
        EXPECT_EQ(reg::Values(key), values) << key;
    }
    // The five are ProgID, VersionIndependentProgID, Programmable, InprocServer32 and TypeLib; a
    // further subkey would go unnoticed by the loop above.
    EXPECT_EQ(reg::SubKeys("CLSID\\" + kClass).size(), 5u);
    const std::string iface = "Interface\\" + comrt::GuidToString(IID_IDispTalInvCommunication);
    EXPECT_EQ(reg::GetValue(iface, ""), "IDispTalInvCommunication");
    // 70 counts the whole vtable: 63 operations plus the seven methods of IUnknown and IDispatch.
    EXPECT_EQ(reg::GetValue(iface + "\\NumMethods", ""), "70");
    EXPECT_EQ(reg::GetValue("TypeLib\\" + comrt::GuidToString(LIBID_TALINVAUTLib) + "\\1.0", ""),
              "TalInvAut 2.60 Type Library");
    CLSID clsid{};
    ASSERT_EQ(CLSIDFromProgID(u"TalInvAut.DispTalInvCommunication", &clsid), S_OK);
    EXPECT_EQ(clsid, CLSID_DispTalInvCommunication);
}

TEST_F(AutomationTest, UnregistrationRemovesTheClassEntries)
{
    ASSERT_EQ(comrt::CallServerRegistration(AutomationPath(), true), S_OK);
    EXPECT_FALSE(reg::KeyExists("CLSID\\" + kClass));
    EXPECT_FALSE(reg::KeyExists("AppID\\" + kClass));
    EXPECT_FALSE(reg::KeyExists("TalInvAut.DispTalInvCommunication.5"));
    EXPECT_FALSE(reg::KeyExists("TalInvAut.DispTalInvCommunication"));
    EXPECT_FALSE(reg::KeyExists("TypeLib\\" + comrt::GuidToString(LIBID_TALINVAUTLib)));
    // The bridge class was registered separately and must survive the removal of the automation
    // class.
    EXPECT_TRUE(reg::KeyExists("CLSID\\" + comrt::GuidToString(CLSID_TalInvCommunication)));
}

TEST_F(AutomationTest, CreationFailsCleanlyWithoutTalbridgeInv)
{
    // Removes the bridge while the automation class stays registered, so the failure comes from
    // the class it depends on.
    ASSERT_EQ(comrt::CallServerRegistration(BridgePath(), true), S_OK);
    void* p = reinterpret_cast<void*>(this);
    EXPECT_EQ(CoCreateInstance(CLSID_DispTalInvCommunication, nullptr, CLSCTX_INPROC_SERVER,
                               IID_IDispTalInvCommunication, &p),
              REGDB_E_CLASSNOTREG);
    EXPECT_EQ(p, nullptr);
    CoFreeUnusedLibraries();
    // A failed creation must not leave behind a reference that keeps the library loaded.
    EXPECT_FALSE(Loaded(AutomationPath()));
}

TEST_F(AutomationTest, ServersUnloadOnceTheObjectIsGone)
{
    IDispTalInvCommunication* object = Create();
    ASSERT_NE(object, nullptr);
    // With an object alive this must unload nothing. After the last Release the same call drops
    // both libraries, which shows that the automation object also gave up its hold on the bridge.
    CoFreeUnusedLibraries();
    EXPECT_TRUE(Loaded(AutomationPath()));
    EXPECT_TRUE(Loaded(BridgePath()));
    EXPECT_EQ(object->Release(), 0u);
    CoFreeUnusedLibraries();
    EXPECT_FALSE(Loaded(AutomationPath()));
    EXPECT_FALSE(Loaded(BridgePath()));
}

}  // namespace
