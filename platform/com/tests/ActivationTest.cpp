/*
 * Runs class activation end to end against a real server library whose path comes from the
 * environment. The fixture registers the server before each test and has unused libraries freed
 * afterwards. Tests then create objects by class or program identifier, edit registry entries to
 * steer the lookup, and check the reference counts, since a live object or a lock keeps the server
 * loaded.
 */
#include "platform/com/Activation.h"
#include "platform/com/Bstr.h"

#include "TestServerApi.h"
#include "platform/com/testsupport/TempRegistry.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {

namespace reg = comrt::registry;

const std::string kClassKey = "CLSID\\" + comrt::GuidToString(CLSID_TestCounter);
// The server does not register this class, so it serves both as an unknown class and as the source
// of a reroute.
constexpr CLSID kOldClass{0x1C19472F, 0xC48B, 0x4659, {0xBA, 0xFA, 0x4B, 0xD9, 0x04, 0xAE, 0x75, 0x00}};

std::string ServerPath()
{
    const char* path = std::getenv("COMRT_TEST_SERVER");
    return path ? path : "";
}

// RTLD_NOLOAD yields a handle only if the library is already loaded. That handle counts as a
// reference, so without dlclose the probe itself would keep the server in memory.
bool ServerLoaded()
{
    void* handle = dlopen(ServerPath().c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (handle)
        dlclose(handle);
    return handle != nullptr;
}

template <class I>
I* Create(REFCLSID clsid, REFIID iid, HRESULT* result = nullptr)
{
    void* p = nullptr;
    const HRESULT hr = CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, iid, &p);
    if (result)
        *result = hr;
    return static_cast<I*>(p);
}

class Activation : public ::testing::Test {
protected:
    // false registers the server, true unregisters it.
    void SetUp() override { ASSERT_EQ(comrt::CallServerRegistration(ServerPath(), false), S_OK); }
    void TearDown() override { CoFreeUnusedLibraries(); }

    // As a fixture member it is built anew for each test, before SetUp, and destroyed after
    // TearDown.
    TempRegistry registry_;
};

TEST_F(Activation, RegistrationWritesTheServersPath)
{
    EXPECT_EQ(reg::GetValue(kClassKey + "\\InprocServer32", ""), ServerPath());
    ASSERT_EQ(comrt::CallServerRegistration(ServerPath(), true), S_OK);
    EXPECT_FALSE(reg::KeyExists(kClassKey));
    // Unregistering takes the class's own key but leaves the parent that other classes share.
    EXPECT_TRUE(reg::KeyExists("CLSID"));
}

TEST_F(Activation, CreatesByClassAndByProgramIdentifier)
{
    ITestCounter2* counter = Create<ITestCounter2>(CLSID_TestCounter, IID_ITestCounter2);
    ASSERT_NE(counter, nullptr);
    LONG ret = -1;
    EXPECT_EQ(counter->Add(5, &ret), S_OK);
    EXPECT_EQ(counter->Total(&ret), S_OK);
    EXPECT_EQ(ret, 5);
    // Reaching 0 here shows that creation handed out exactly one reference.
    EXPECT_EQ(counter->Release(), 0u);

    CLSID clsid{};
    const std::u16string progId = comrt::ToUtf16(kTestCounterProgId);
    ASSERT_EQ(CLSIDFromProgID(progId.c_str(), &clsid), S_OK);
    EXPECT_EQ(clsid, CLSID_TestCounter);
    EXPECT_EQ(CLSIDFromProgID(u"No.Such.Class", &clsid), CO_E_CLASSSTRING);
    // clsid still held the counter's class from the call before, so this shows that a failed
    // lookup resets the output.
    EXPECT_EQ(clsid, CLSID_NULL);
}

TEST_F(Activation, ProgramIdentifierFollowsCurVer)
{
    ASSERT_EQ(reg::SetValue("ComrtTest.Counter\\CurVer", "", kTestCounterProgId), S_OK);
    // CLSID names a different class on purpose: only a lookup that follows CurVer first can arrive
    // at the test counter.
    ASSERT_EQ(reg::SetValue("ComrtTest.Counter\\CLSID", "", comrt::GuidToString(kOldClass)), S_OK);
    CLSID clsid{};
    ASSERT_EQ(CLSIDFromProgID(u"ComrtTest.Counter", &clsid), S_OK);
    EXPECT_EQ(clsid, CLSID_TestCounter);
}

TEST_F(Activation, QueryInterfaceEdgeCases)
{
    IUnknown* unknown = Create<IUnknown>(CLSID_TestCounter, IID_IUnknown);
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(unknown->QueryInterface(IID_ITestCounter, nullptr), E_POINTER);
    // Starts non-null so that the check below can tell whether a failed query clears it.
    void* p = unknown;
    EXPECT_EQ(unknown->QueryInterface(IID_IClassFactory, &p), E_NOINTERFACE);
    EXPECT_EQ(p, nullptr);
    void* base = nullptr;
    void* derived = nullptr;
    ASSERT_EQ(unknown->QueryInterface(IID_ITestCounter, &base), S_OK);
    ASSERT_EQ(unknown->QueryInterface(IID_ITestCounter2, &derived), S_OK);
    EXPECT_EQ(base, derived);
    EXPECT_EQ(static_cast<IUnknown*>(base), unknown);
    // One reference from creation and two from the queries make 3, so AddRef gives 4; the four
    // releases then count 3, 2, 1, 0.
    EXPECT_EQ(unknown->AddRef(), 4u);
    EXPECT_EQ(unknown->Release(), 3u);
    static_cast<IUnknown*>(base)->Release();
    static_cast<IUnknown*>(derived)->Release();
    EXPECT_EQ(unknown->Release(), 0u);
}

// An outer object that only counts its references.
class Outer final : public IUnknown {
public:
    HRESULT QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
    ULONG AddRef() override { return ++refs; }
    // Must not delete at zero, because the test keeps this object on the stack.
    ULONG Release() override { return --refs; }
    ULONG refs = 1;
};

TEST_F(Activation, AggregationHandsOutTheInnerUnknown)
{
    Outer outer;
    void* p = nullptr;
    // Under aggregation the object can be created only through IUnknown; asking for another
    // interface fails and leaves the pointer null.
    EXPECT_EQ(CoCreateInstance(CLSID_TestCounter, &outer, CLSCTX_INPROC_SERVER, IID_ITestCounter, &p),
              CLASS_E_NOAGGREGATION);
    EXPECT_EQ(p, nullptr);
    ASSERT_EQ(CoCreateInstance(CLSID_TestCounter, &outer, CLSCTX_INPROC_SERVER, IID_IUnknown, &p), S_OK);
    auto* inner = static_cast<IUnknown*>(p);
    void* counter = nullptr;
    ASSERT_EQ(inner->QueryInterface(IID_ITestCounter, &counter), S_OK);
    // The interface fetched through the inner object counts on the outer one, which goes from 1 to
    // 2.
    EXPECT_EQ(outer.refs, 2u);
    // The call is passed on to the outer object, which refuses everything, although the inner
    // object does have this interface.
    EXPECT_EQ(static_cast<ITestCounter*>(counter)->QueryInterface(IID_ITestCounter, &p), E_NOINTERFACE);
    static_cast<ITestCounter*>(counter)->Release();
    EXPECT_EQ(outer.refs, 1u);
    // The inner object keeps a count of its own, and creation gave it one reference.
    EXPECT_EQ(inner->Release(), 0u);
}

TEST_F(Activation, ServerIsUnloadedOnlyWhenItAllows)
{
    IUnknown* unknown = Create<IUnknown>(CLSID_TestCounter, IID_IUnknown);
    ASSERT_NE(unknown, nullptr);
    // The live object alone must keep the server loaded here.
    CoFreeUnusedLibraries();
    EXPECT_TRUE(ServerLoaded());
    unknown->Release();

    IClassFactory* factory = nullptr;
    ASSERT_EQ(CoGetClassObject(CLSID_TestCounter, CLSCTX_INPROC_SERVER, nullptr, IID_IClassFactory,
                               reinterpret_cast<void**>(&factory)),
              S_OK);
    // The lock has to outlast the factory, which is released before the libraries are freed.
    factory->LockServer(1);
    factory->Release();
    CoFreeUnusedLibraries();
    EXPECT_TRUE(ServerLoaded());
    ASSERT_EQ(CoGetClassObject(CLSID_TestCounter, CLSCTX_INPROC_SERVER, nullptr, IID_IClassFactory,
                               reinterpret_cast<void**>(&factory)),
              S_OK);
    // A newly fetched factory can undo the lock, as the lock belongs to the server and not to one
    // factory object.
    factory->LockServer(0);
    factory->Release();
    CoFreeUnusedLibraries();
    EXPECT_FALSE(ServerLoaded());
}

TEST_F(Activation, UnregisteredOrUnloadableClassesFail)
{
    HRESULT hr = S_OK;
    EXPECT_EQ(Create<IUnknown>(kOldClass, IID_IUnknown, &hr), nullptr);
    EXPECT_EQ(hr, REGDB_E_CLASSNOTREG);

    // A bare file name gives the same error as the missing file below, in activation as well as in
    // direct registration.
    ASSERT_EQ(reg::SetValue(kClassKey + "\\InprocServer32", "", "libcomrt_test_server.so"), S_OK);
    EXPECT_EQ(Create<IUnknown>(CLSID_TestCounter, IID_IUnknown, &hr), nullptr);
    EXPECT_EQ(hr, CO_E_DLLNOTFOUND);
    ASSERT_EQ(reg::SetValue(kClassKey + "\\InprocServer32", "", registry_.Dir().File("missing.so")), S_OK);
    EXPECT_EQ(Create<IUnknown>(CLSID_TestCounter, IID_IUnknown, &hr), nullptr);
    EXPECT_EQ(hr, CO_E_DLLNOTFOUND);
    EXPECT_EQ(comrt::CallServerRegistration("libcomrt_test_server.so", false), CO_E_DLLNOTFOUND);
}

TEST_F(Activation, TreatAsReroutesCreation)
{
    // Rerouting needs the old class's key to exist; once it does, even without values, the same
    // call succeeds.
    EXPECT_EQ(CoTreatAsClass(kOldClass, CLSID_TestCounter), REGDB_E_CLASSNOTREG);
    const std::string oldKey = "CLSID\\" + comrt::GuidToString(kOldClass);
    ASSERT_EQ(reg::CreateKey(oldKey), S_OK);
    ASSERT_EQ(CoTreatAsClass(kOldClass, CLSID_TestCounter), S_OK);
    CLSID target{};
    EXPECT_EQ(CoGetTreatAsClass(kOldClass, &target), S_OK);
    EXPECT_EQ(target, CLSID_TestCounter);

    ITestCounter* counter = Create<ITestCounter>(kOldClass, IID_ITestCounter);
    ASSERT_NE(counter, nullptr);
    counter->Release();

    // CLSID_NULL ends the reroute. The query then answers S_FALSE with the class itself, and the
    // key stays.
    ASSERT_EQ(CoTreatAsClass(kOldClass, CLSID_NULL), S_OK);
    EXPECT_EQ(CoGetTreatAsClass(kOldClass, &target), S_FALSE);
    EXPECT_EQ(target, kOldClass);
    EXPECT_TRUE(reg::KeyExists(oldKey));
    HRESULT hr = S_OK;
    // The remaining key names no server, so creation fails as for an unregistered class.
    EXPECT_EQ(Create<IUnknown>(kOldClass, IID_IUnknown, &hr), nullptr);
    EXPECT_EQ(hr, REGDB_E_CLASSNOTREG);
}

}  // namespace
