/*
 * Runs the module's registration and unregistration entry points and compares the registry
 * afterwards. Besides the current class, registration sets up three older class identifiers that
 * COM redirects to it, and unregistration ends that redirection but keeps their program
 * identifiers. The failure tests make one key read-only, then check which steps still took place
 * and which messages were shown. Each test starts from the fixture's own registry and an empty
 * message list.
 */
#include "platform/com/Activation.h"
#include "platform/com/Bstr.h"
#include "platform/com/Registry.h"
#include "platform/com/testsupport/TempRegistry.h"
#include "server/bridge/testsupport/BridgeServer.h"
#include "server/interfaces/ServerIdentifiers.h"
#include "server/interfaces/TalInvInterfaces.h"

#include <gtest/gtest.h>

#include <map>

namespace {

namespace reg = comrt::registry;
using Values = std::vector<std::pair<std::string, std::string>>;

const std::string kClass = comrt::GuidToString(CLSID_TalInvCommunication);
const std::string kLibrary = comrt::GuidToString(LIBID_TALBRIDGEINVLib);
// Ordered by version, so version n is at index n - 1.
const CLSID kOld[3] = {CLSID_TalInvCommunication1, CLSID_TalInvCommunication2, CLSID_TalInvCommunication3};

// The version must be 1 to 3, as it indexes kOld without a check.
std::string OldKey(int version)
{
    return "CLSID\\" + comrt::GuidToString(kOld[version - 1]);
}

class BridgeRegistration : public ::testing::Test {
protected:
    // Unloads the module once the test body has released its objects.
    void TearDown() override { CoFreeUnusedLibraries(); }

    TempRegistry registry_;
    // Clears the shared message list when constructed, so the counts in a test don't include
    // messages from an earlier one.
    MessageCapture messages_;
};

TEST_F(BridgeRegistration, WritesExactlyTheClassEntries)
{
    ASSERT_EQ(comrt::CallServerRegistration(BridgePath(), false), S_OK);
    const std::map<std::string, Values> expected{
        {"TalbridgeInv.TalInvCommunication.4", {{"", "TalInvCommunication Class"}}},
        {"TalbridgeInv.TalInvCommunication.4\\CLSID", {{"", kClass}}},
        {"TalbridgeInv.TalInvCommunication", {{"", "TalInvCommunication Class"}}},
        {"TalbridgeInv.TalInvCommunication\\CLSID", {{"", kClass}}},
        {"TalbridgeInv.TalInvCommunication\\CurVer", {{"", "TalbridgeInv.TalInvCommunication.4"}}},
        {"CLSID\\" + kClass, {{"", "TalInvCommunication Class"}, {"AppID", kClass}}},
        {"CLSID\\" + kClass + "\\ProgID", {{"", "TalbridgeInv.TalInvCommunication.4"}}},
        {"CLSID\\" + kClass + "\\VersionIndependentProgID", {{"", "TalbridgeInv.TalInvCommunication"}}},
        {"CLSID\\" + kClass + "\\InprocServer32", {{"", BridgePath()}, {"ThreadingModel", "Apartment"}}},
        {"CLSID\\" + kClass + "\\TypeLib", {{"", kLibrary}}},
        {"AppID\\" + kClass, {{"", "TalInvCommunication Class"}, {"DllSurrogate", ""}}},
    };
    // Compares the complete value list of a key, so an extra value fails as surely as a missing
    // one.
    for (const auto& [key, values] : expected) {
        EXPECT_EQ(reg::Values(key), values) << key;
    }
    // The comparison depends on order; the expected names are in alphabetical order.
    EXPECT_EQ(reg::SubKeys("CLSID\\" + kClass),
              (std::vector<std::string>{"InprocServer32", "ProgID", "TypeLib", "VersionIndependentProgID"}));
    EXPECT_EQ(reg::SubKeys("AppID\\" + kClass), std::vector<std::string>{});
    EXPECT_EQ(reg::Values("TypeLib\\" + kLibrary + "\\1.0"), (Values{{"", "TalbridgeInv 2.60 Type Library"}}));
    EXPECT_EQ(reg::GetValue("TypeLib\\" + kLibrary + "\\1.0\\0\\linux", ""), BridgePath());
    const std::string ps = comrt::GuidToString(CLSID_TalbridgeInvProxyStub);
    // The proxy/stub class is served by the same module as the bridge class.
    EXPECT_EQ(reg::GetValue("CLSID\\" + ps + "\\InprocServer32", ""), BridgePath());
    const std::string monitor3 = "Interface\\" + comrt::GuidToString(IID_ITalInvMonitor3);
    EXPECT_EQ(reg::GetValue(monitor3, ""), "ITalInvMonitor3");
    EXPECT_EQ(reg::GetValue(monitor3 + "\\ProxyStubClsid32", ""), ps);
    // The count includes the three IUnknown methods, which leaves eight operations in
    // ITalInvMonitor3 and its bases.
    EXPECT_EQ(reg::GetValue(monitor3 + "\\NumMethods", ""), "11");
    EXPECT_EQ(reg::SubKeys("Interface").size(), 13u);
    EXPECT_TRUE(messages_.Shown().empty());
}

// TreatAs makes COM create the current class when a client asks for an old identifier. The old
// ProgID entries go on pointing to the old identifiers, not to the new one.
TEST_F(BridgeRegistration, ReroutesTheOlderVersions)
{
    ASSERT_EQ(comrt::CallServerRegistration(BridgePath(), false), S_OK);
    for (int version = 1; version <= 3; ++version) {
        const std::string progId = "TalbridgeInv.TalInvCommunication." + std::to_string(version);
        EXPECT_EQ(reg::GetValue(OldKey(version) + "\\TreatAs", ""), kClass);
        EXPECT_EQ(reg::GetValue(OldKey(version) + "\\ProgID", ""), progId);
        EXPECT_EQ(reg::GetValue(progId + "\\CLSID", ""), comrt::GuidToString(kOld[version - 1]));
    }
}

TEST_F(BridgeRegistration, OldProgramIdentifierCreatesTheCurrentClass)
{
    ASSERT_EQ(comrt::CallServerRegistration(BridgePath(), false), S_OK);
    CLSID clsid{};
    // The lookup still yields the version 1 identifier; the switch to the current class happens in
    // CoCreateInstance, through TreatAs.
    ASSERT_EQ(CLSIDFromProgID(u"TalbridgeInv.TalInvCommunication.1", &clsid), S_OK);
    EXPECT_EQ(clsid, CLSID_TalInvCommunication1);
    void* p = nullptr;
    // Asking for ITalInvMonitor3 shows that an old program identifier reaches the newest
    // interfaces.
    ASSERT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_ITalInvMonitor3, &p), S_OK);
    auto* monitor = static_cast<ITalInvMonitor3*>(p);
    // Starts at 5 so that the 0 expected after the failed call proves the output was reset.
    LONG terminal = 5;
    LONG ret = 0;
    EXPECT_EQ(monitor->GetOptionOutput(&terminal, &ret), S_FALSE);
    EXPECT_EQ(static_cast<std::uint32_t>(ret), 0x80A00101u);
    EXPECT_EQ(terminal, 0);
    monitor->Release();
}

TEST_F(BridgeRegistration, UnregisteringKeepsOldProgramIdentifiersButEndsTheEmulation)
{
    ASSERT_EQ(comrt::CallServerRegistration(BridgePath(), false), S_OK);
    ASSERT_EQ(comrt::CallServerRegistration(BridgePath(), true), S_OK);
    // The keys of the current class go away entirely, including its type library and interface
    // entries.
    EXPECT_FALSE(reg::KeyExists("CLSID\\" + kClass));
    EXPECT_FALSE(reg::KeyExists("AppID\\" + kClass));
    EXPECT_FALSE(reg::KeyExists("TalbridgeInv.TalInvCommunication.4"));
    EXPECT_FALSE(reg::KeyExists("TalbridgeInv.TalInvCommunication"));
    EXPECT_FALSE(reg::KeyExists("TypeLib\\" + kLibrary));
    EXPECT_FALSE(reg::KeyExists("Interface"
                                "\\" +
                                comrt::GuidToString(IID_ITalInvGeneric)));
    // The shared parent keys must survive, since other classes register under them too.
    EXPECT_TRUE(reg::KeyExists("CLSID"));
    EXPECT_TRUE(reg::KeyExists("AppID"));
    EXPECT_TRUE(reg::KeyExists("TalbridgeInv.TalInvCommunication.1\\CLSID"));
    for (int version = 1; version <= 3; ++version) {
        EXPECT_FALSE(reg::KeyExists(OldKey(version) + "\\TreatAs"));
        EXPECT_TRUE(reg::KeyExists(OldKey(version) + "\\ProgID"));
    }
    CLSID clsid{};
    ASSERT_EQ(CLSIDFromProgID(u"TalbridgeInv.TalInvCommunication.1", &clsid), S_OK);
    void* p = nullptr;
    // The old identifier still resolves, but without TreatAs it has no server of its own to load.
    EXPECT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, &p), REGDB_E_CLASSNOTREG);
    EXPECT_EQ(p, nullptr);
}

TEST_F(BridgeRegistration, FailedRerouteOfVersionTwoStillReroutesVersionThree)
{
    // Creating the version 2 key beforehand and locking it makes the TreatAs entry fail for that
    // version alone.
    ASSERT_EQ(reg::CreateKey(OldKey(2)), S_OK);
    ASSERT_EQ(reg::SetReadOnly(OldKey(2), true), S_OK);
    // The overall result is a failure even though versions 1 and 3 were rerouted.
    EXPECT_TRUE(FAILED(comrt::CallServerRegistration(BridgePath(), false)));
    const std::string old2 = comrt::GuidToString(CLSID_TalInvCommunication2);
    // One failed reroute gives two messages: the first from the step that failed, the second
    // naming both the old and the new class.
    ASSERT_EQ(messages_.Shown().size(), 2u);
    EXPECT_EQ(messages_.Shown()[0].first, "RerouteCLSIDNewFromCLSIDOldErr()");
    EXPECT_EQ(messages_.Shown()[0].second,
              " New COM was successfully registered,\nbut old version COM could not be rerouted.\n(CLSID=" + old2 +
                  ")");
    EXPECT_EQ(messages_.Shown()[1].first, "EmulateOldClsErr()");
    EXPECT_EQ(messages_.Shown()[1].second, "Reroute from " + old2 + " to " + kClass + " failed.");
    EXPECT_FALSE(reg::KeyExists(OldKey(2) + "\\TreatAs"));
    // Version 3 comes after the failure and is still handled, its program identifier included, so
    // one bad version doesn't stop the rest.
    EXPECT_EQ(reg::GetValue(OldKey(3) + "\\TreatAs", ""), kClass);
    EXPECT_EQ(reg::GetValue("TalbridgeInv.TalInvCommunication.3\\CLSID", ""),
              comrt::GuidToString(CLSID_TalInvCommunication3));
    EXPECT_EQ(reg::GetValue(OldKey(1) + "\\TreatAs", ""), kClass);
}

TEST_F(BridgeRegistration, FailedProgramIdentifierStepIsReported)
{
    // Locks just the ProgID subkey of version 1, so the failure comes from the program identifier
    // step and not from the reroute. The message captions tell the two cases apart.
    ASSERT_EQ(reg::CreateKey(OldKey(1) + "\\ProgID"), S_OK);
    ASSERT_EQ(reg::SetReadOnly(OldKey(1) + "\\ProgID", true), S_OK);
    EXPECT_EQ(comrt::CallServerRegistration(BridgePath(), false), E_FAIL);
    const std::string old1 = comrt::GuidToString(CLSID_TalInvCommunication1);
    ASSERT_EQ(messages_.Shown().size(), 2u);
    EXPECT_EQ(messages_.Shown()[0].first, "RegisterOldCOMProgIDErr()");
    EXPECT_EQ(messages_.Shown()[0].second,
              "Couldn't register ProgID 'TalbridgeInv.TalInvCommunication.1'\n under HKCR\\CLSID\\" + old1);
    EXPECT_EQ(messages_.Shown()[1].first, "EmulateOldClsErr()");
}

TEST_F(BridgeRegistration, FailedEndOfEmulationIsReported)
{
    ASSERT_EQ(comrt::CallServerRegistration(BridgePath(), false), S_OK);
    // Must come after the registration, which has to write this entry first; locked earlier, it
    // would make the registration fail instead.
    ASSERT_EQ(reg::SetReadOnly(OldKey(3) + "\\TreatAs", true), S_OK);
    EXPECT_TRUE(FAILED(comrt::CallServerRegistration(BridgePath(), true)));
    // A failed removal gives one message, unlike the two of a failed registration step.
    ASSERT_EQ(messages_.Shown().size(), 1u);
    EXPECT_EQ(messages_.Shown()[0].first, "RerouteUninitialize()");
    EXPECT_EQ(messages_.Shown()[0].second,
              " Current Version COM was successfully removed,\nbut CoTreatAsClass(clsidOld, CLSID_NULL) failed.\n"
              "(clsidOld = " +
                  comrt::GuidToString(CLSID_TalInvCommunication3) + ")");
    // The failure for version 3 doesn't keep version 1 rerouted.
    EXPECT_FALSE(reg::KeyExists(OldKey(1) + "\\TreatAs"));
}

}  // namespace
