/*
 * Exercises the bridge class through COM as a client would: registration, activation by class
 * identifier, interface queries and calls on a line that was never opened. The fixture registers
 * the module, creates one object and holds a single counted reference to it, while the tests
 * borrow further interface pointers through Query. The closing Release must bring the count to 0,
 * so a reference leaked by a test shows up in TearDown. The vtable test needs no object and stands
 * outside the fixture.
 */
#include "platform/com/Activation.h"
#include "platform/com/Bstr.h"
#include "platform/com/testsupport/TempRegistry.h"
#include "platform/com/testsupport/VtableSlot.h"
#include "server/bridge/testsupport/BridgeServer.h"
#include "server/interfaces/ServerIdentifiers.h"
#include "server/interfaces/TalInvInterfaces.h"

#include <gtest/gtest.h>

namespace {

// The operations return S_FALSE, which is a success code, and deliver this value through ret. A
// caller that tests the HRESULT with FAILED alone doesn't notice the error.
constexpr LONG kNotOpen = static_cast<LONG>(0x80A00101u);
// Stored in ret when a required pointer is null; the HRESULT is then E_POINTER.
constexpr LONG kMissing = static_cast<LONG>(0x80A0010Au);

class BridgeObject : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Activation looks the class up in the registry, so registration has to come first. False
        // asks for registering, true for unregistering.
        ASSERT_EQ(comrt::CallServerRegistration(BridgePath(), false), S_OK);
        void* p = nullptr;
        ASSERT_EQ(CoCreateInstance(CLSID_TalInvCommunication, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, &p), S_OK);
        unknown_ = static_cast<IUnknown*>(p);
    }
    void TearDown() override
    {
        // TearDown also runs after a failed SetUp, when there may be no object to release.
        if (unknown_) {
            EXPECT_EQ(unknown_->Release(), 0u);
        }
        // Comes after the last Release, since a module with live objects can't be unloaded.
        CoFreeUnusedLibraries();
    }

    // Returns a borrowed pointer, or null if the interface is refused. The reference is given back
    // at once, and the pointer stays valid because unknown_ keeps the object alive; callers must
    // not release it.
    void* Query(REFIID iid)
    {
        void* p = nullptr;
        if (unknown_->QueryInterface(iid, &p) != S_OK)
            return nullptr;
        static_cast<IUnknown*>(p)->Release();
        return p;
    }

    // As a member it is constructed before SetUp registers the module and destroyed after
    // TearDown.
    TempRegistry registry_;
    IUnknown* unknown_ = nullptr;
};

// Slots 0 to 2 belong to IUnknown, so the first operation of an interface without another base is
// slot 3. Clients call by slot number, so inserting or reordering an operation breaks those
// already built. GetAutoTuning at 17 and GetClearValueInfo at 18 lie on either side of the step
// from the base table to the derived one.
TEST(BridgeInterfaces, DerivedOperationsFollowTheirBasesInTheTable)
{
    EXPECT_EQ(VtableSlot(&ITalInvCommunication::SetComProtocol), 3);
    EXPECT_EQ(VtableSlot(&ITalInvParameter2::GetAutoTuning), 17);
    EXPECT_EQ(VtableSlot(&ITalInvParameter2::GetClearValueInfo), 18);
    EXPECT_EQ(VtableSlot(&ITalInvOperation2::GetTraceData), 15);
    EXPECT_EQ(VtableSlot(&ITalInvMonitor3::Read2), 7);
    EXPECT_EQ(VtableSlot(&ITalInvMonitor3::GetOptionOutput), 10);
    EXPECT_EQ(VtableSlot(&ITalInvConfiguration2::GetRegionCode), 7);
    EXPECT_EQ(VtableSlot(&ITalInvGeneric::CommandData), 3);
}

TEST_F(BridgeObject, BaseInterfacesGiveTheirMostDerivedPointer)
{
    EXPECT_EQ(Query(IID_ITalInvParameter), Query(IID_ITalInvParameter2));
    EXPECT_EQ(Query(IID_ITalInvOperation), Query(IID_ITalInvOperation2));
    EXPECT_EQ(Query(IID_ITalInvMonitor), Query(IID_ITalInvMonitor3));
    EXPECT_EQ(Query(IID_ITalInvMonitor2), Query(IID_ITalInvMonitor3));
    EXPECT_EQ(Query(IID_ITalInvConfiguration), Query(IID_ITalInvConfiguration2));
    EXPECT_EQ(Query(IID_IUnknown), Query(IID_ITalInvCommunication));
    EXPECT_EQ(static_cast<void*>(unknown_), Query(IID_ITalInvCommunication));
}

// COM requires the same IUnknown pointer from each interface of an object, since clients compare
// it to tell whether two pointers mean one object.
TEST_F(BridgeObject, EveryInterfaceAnswersWithTheSameIdentity)
{
    for (const IID* iid :
         {&IID_ITalInvCommunication, &IID_ITalInvParameter, &IID_ITalInvOperation, &IID_ITalInvDiagnosis,
          &IID_ITalInvMonitor, &IID_ITalInvConfiguration, &IID_ITalInvParameter2, &IID_ITalInvOperation2,
          &IID_ITalInvMonitor2, &IID_ITalInvMachineAnalyzer, &IID_ITalInvGeneric, &IID_ITalInvConfiguration2,
          &IID_ITalInvMonitor3}) {
        auto* p = static_cast<IUnknown*>(Query(*iid));
        ASSERT_NE(p, nullptr) << comrt::GuidToString(*iid);
        void* identity = nullptr;
        ASSERT_EQ(p->QueryInterface(IID_IUnknown, &identity), S_OK);
        EXPECT_EQ(identity, static_cast<void*>(unknown_));
        // Balances the query for the identity; p itself is borrowed and isn't released.
        static_cast<IUnknown*>(identity)->Release();
    }
}

TEST_F(BridgeObject, UnknownInterfacesAndMissingPointersAreRefused)
{
    // Starts non-null so that the check after the refused query proves the output was cleared.
    void* p = unknown_;
    EXPECT_EQ(unknown_->QueryInterface(IID_IClassFactory, &p), E_NOINTERFACE);
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(unknown_->QueryInterface(CLSID_TalInvCommunication, &p), E_NOINTERFACE);
    EXPECT_EQ(unknown_->QueryInterface(IID_ITalInvGeneric, nullptr), E_POINTER);
    // Counts of 2 and then 1 show that the refused queries left no reference behind.
    EXPECT_EQ(unknown_->AddRef(), 2u);
    EXPECT_EQ(unknown_->Release(), 1u);
}

TEST_F(BridgeObject, TwoObjectsHaveTwoLines)
{
    void* other = nullptr;
    ASSERT_EQ(
        CoCreateInstance(CLSID_TalInvCommunication, nullptr, CLSCTX_INPROC_SERVER, IID_ITalInvCommunication, &other),
        S_OK);
    auto* first = static_cast<ITalInvCommunication*>(Query(IID_ITalInvCommunication));
    auto* second = static_cast<ITalInvCommunication*>(other);
    LONG ret = 0;
    // The first object's failure must stay its own: the second still reports kNotOpen and not
    // 0x80030002.
    EXPECT_EQ(first->SetComProtocol(1, 38400, 8, 2, 2, 0, 1, 2000, &ret), S_FALSE);
    EXPECT_EQ(static_cast<std::uint32_t>(ret), 0x80030002u);
    EXPECT_EQ(second->Close(&ret), S_FALSE);
    EXPECT_EQ(ret, kNotOpen);
    EXPECT_EQ(second->Release(), 0u);
}

TEST_F(BridgeObject, TextOperationsOnAClosedLine)
{
    auto* configuration = static_cast<ITalInvConfiguration2*>(Query(IID_ITalInvConfiguration2));
    // An arbitrary non-null value that is never followed; the failed call has to replace it with
    // null, so that a caller doesn't free a stray pointer.
    LPWSTR option = reinterpret_cast<LPWSTR>(this);
    LONG ret = 0;
    EXPECT_EQ(configuration->GetOption(2, &option, &ret), S_FALSE);
    EXPECT_EQ(ret, kNotOpen);
    EXPECT_EQ(option, nullptr);
    // Null arguments are reported ahead of the closed line: ret is kMissing although the line
    // isn't open either.
    EXPECT_EQ(configuration->SetPuCode(1, nullptr, const_cast<LPWSTR>(u"C"), &ret), E_POINTER);
    EXPECT_EQ(ret, kMissing);
    LPWSTR version = nullptr;
    EXPECT_EQ(configuration->GetVersion(0, &version, nullptr, &ret), E_POINTER);
    EXPECT_EQ(ret, kMissing);

    auto* generic = static_cast<ITalInvGeneric*>(Query(IID_ITalInvGeneric));
    LPWSTR reply = nullptr;
    EXPECT_EQ(generic->CommandData(nullptr, 0, 0, &reply, &ret), E_POINTER);
    EXPECT_EQ(ret, kMissing);
    EXPECT_EQ(generic->CommandData(const_cast<LPWSTR>(u"05FB"), 0, 0, &reply, &ret), S_FALSE);
    EXPECT_EQ(ret, kNotOpen);
    EXPECT_EQ(reply, nullptr);
}

// The outer object has fixed counts and lives on the stack, so its lifetime doesn't depend on
// references. COM lets an aggregated object be created with IID_IUnknown alone, and that inner
// pointer keeps its own count.
TEST_F(BridgeObject, AggregationIsSupported)
{
    class Outer final : public IUnknown {
    public:
        HRESULT QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
        ULONG AddRef() override { return 2; }
        ULONG Release() override { return 1; }
    } outer;
    void* inner = nullptr;
    ASSERT_EQ(CoCreateInstance(CLSID_TalInvCommunication, &outer, CLSCTX_INPROC_SERVER, IID_IUnknown, &inner), S_OK);
    void* generic = nullptr;
    ASSERT_EQ(static_cast<IUnknown*>(inner)->QueryInterface(IID_ITalInvGeneric, &generic), S_OK);
    // The interface hands its queries to the outer object, which refuses them all, although the
    // bridge class does implement ITalInvMonitor.
    EXPECT_EQ(static_cast<ITalInvGeneric*>(generic)->QueryInterface(IID_ITalInvMonitor, &generic), E_NOINTERFACE);
    // The reference behind generic was counted on the outer object, so the inner count is still 1
    // and drops to 0 here.
    EXPECT_EQ(static_cast<IUnknown*>(inner)->Release(), 0u);
}

}  // namespace
