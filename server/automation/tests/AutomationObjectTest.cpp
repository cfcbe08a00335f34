/*
 * Calls the automation object directly through its vtable, with no drive behind it. The tests pin
 * down the contract that compiled clients rely on: slot numbers, interface identity, outputs
 * cleared before work starts, and the pairing of HRESULT with result code. A closed line gives
 * S_FALSE and kNotOpen, a missing argument E_POINTER and kMissing, and a refused allocation
 * E_OUTOFMEMORY and kNoMemory.
 */
#include "platform/com/Bstr.h"
#include "platform/com/RefuseAllocations.h"
#include "platform/com/testsupport/VtableSlot.h"
#include "server/automation/tests/AutomationServer.h"

namespace {

constexpr LONG kNotOpen = static_cast<LONG>(0x80A00101u);
constexpr LONG kMissing = static_cast<LONG>(0x80A0010Au);
constexpr LONG kNoMemory = static_cast<LONG>(0x80020004u);

// Slots are counted from 0, so operation n sits in slot n + 6: the last one, 63, is in slot 69.
TEST(AutomationInterface, OperationsTakeSlotsSevenToSixtyNine)
{
    EXPECT_EQ(VtableSlot(&IDispTalInvCommunication::QueryInterface), 0);
    EXPECT_EQ(VtableSlot(&IDispTalInvCommunication::Invoke), 6);
    EXPECT_EQ(VtableSlot(&IDispTalInvCommunication::SetComProtocol), 7);
    EXPECT_EQ(VtableSlot(&IDispTalInvCommunication::Parameter_GetParameter), 15);
    EXPECT_EQ(VtableSlot(&IDispTalInvCommunication::Configuration_GetOption), 47);
    EXPECT_EQ(VtableSlot(&IDispTalInvCommunication::Generic_CommandData), 65);
    EXPECT_EQ(VtableSlot(&IDispTalInvCommunication::Monitor_GetOptionOutput), 69);
}

TEST_F(AutomationObject, AnswersOneIdentityForItsThreeInterfaces)
{
    // Each successful QueryInterface adds a reference, which is given back at once; otherwise the
    // Release in TearDown would not reach 0.
    for (const IID* iid : {&IID_IUnknown, &IID_IDispatch, &IID_IDispTalInvCommunication}) {
        void* p = nullptr;
        ASSERT_EQ(object_->QueryInterface(*iid, &p), S_OK);
        EXPECT_EQ(p, static_cast<void*>(object_));
        object_->Release();
    }
    // Starts from a non-null pointer to prove that a refused interface sets the output to null.
    void* p = object_;
    EXPECT_EQ(object_->QueryInterface(IID_ITalInvCommunication, &p), E_NOINTERFACE);
    EXPECT_EQ(p, nullptr);
}

TEST_F(AutomationObject, OutputsAreClearedBeforeTheCall)
{
    LONG value = 1234;
    SHORT decimals = 7;
    SHORT unit = 7;
    LONG ret = 99;
    EXPECT_EQ(object_->Parameter_GetParameter(1, 0, &value, &decimals, &unit, &ret), S_FALSE);
    EXPECT_EQ(ret, kNotOpen);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(decimals, 0);
    EXPECT_EQ(unit, 0);
    // The argument check comes before the check for an open line, so a closed line still reports
    // the missing output.
    EXPECT_EQ(object_->Parameter_GetParameter(1, 0, &value, nullptr, &unit, &ret), E_POINTER);
    EXPECT_EQ(ret, kMissing);
    // Without a place for the result code, the HRESULT alone carries the failure.
    EXPECT_EQ(object_->Close(nullptr), E_POINTER);
}

TEST_F(AutomationObject, TextOperationsOnAClosedLine)
{
    // The pointer is not a real text: the operation must overwrite it without reading or freeing
    // what it held.
    BSTR option = reinterpret_cast<BSTR>(this);
    LONG ret = 0;
    EXPECT_EQ(object_->Configuration_GetOption(1, &option, &ret), S_FALSE);
    EXPECT_EQ(ret, kNotOpen);
    EXPECT_EQ(option, nullptr);

    BSTR reply = nullptr;
    EXPECT_EQ(object_->Generic_CommandData(nullptr, 0, 0, &reply, &ret), E_POINTER);
    EXPECT_EQ(ret, kMissing);
    BSTR send = SysAllocString(u"05FB");
    EXPECT_EQ(object_->Generic_CommandData(send, 0, 0, &reply, &ret), S_FALSE);
    EXPECT_EQ(ret, kNotOpen);
    EXPECT_EQ(reply, nullptr);

    EXPECT_EQ(object_->Configuration_SetPuCode(1, send, nullptr, &ret), E_POINTER);
    EXPECT_EQ(ret, kMissing);
    EXPECT_EQ(object_->Configuration_SetPuCode(1, send, send, &ret), S_FALSE);
    EXPECT_EQ(ret, kNotOpen);
    SysFreeString(send);

    BSTR version = nullptr;
    BSTR subNum = nullptr;
    EXPECT_EQ(object_->Configuration_GetVersion(2, &version, &subNum, &ret), S_FALSE);
    EXPECT_EQ(ret, kNotOpen);
    EXPECT_EQ(version, nullptr);
    EXPECT_EQ(subNum, nullptr);
}

// The line is closed, yet lack of memory is what gets reported, so the allocation is attempted
// before the line is consulted.
TEST_F(AutomationObject, WithoutMemoryTheResultCodeFailsToo)
{
    BSTR send = SysAllocString(u"05FB");
    BSTR reply = nullptr;
    LONG ret = 0;
    comrt::RefuseAllocations(true);
    const HRESULT command = object_->Generic_CommandData(send, 0, 0, &reply, &ret);
    // Kept aside because the next call overwrites ret. Expectations wait until allocations are
    // allowed again, so the refusal covers just the two operations.
    const LONG commandRet = ret;
    const HRESULT puCode = object_->Configuration_SetPuCode(1, send, send, &ret);
    comrt::RefuseAllocations(false);
    SysFreeString(send);
    EXPECT_EQ(command, E_OUTOFMEMORY);
    EXPECT_EQ(commandRet, kNoMemory);
    EXPECT_EQ(reply, nullptr);
    EXPECT_EQ(puCode, E_OUTOFMEMORY);
    EXPECT_EQ(ret, kNoMemory);
}

// A refused speed does not spoil the object: the same call with 19200 in place of 38400 then
// succeeds and resets the result code to 0.
TEST_F(AutomationObject, SettingsAreCheckedByTheServer)
{
    LONG ret = 0;
    EXPECT_EQ(object_->SetComProtocol(1, 38400, 8, 2, 2, 0, 1, 2000, &ret), S_FALSE);
    EXPECT_EQ(static_cast<std::uint32_t>(ret), 0x80030002u);
    EXPECT_EQ(object_->SetComProtocol(1, 19200, 8, 2, 2, 0, 1, 2000, &ret), S_OK);
    EXPECT_EQ(ret, 0);
}

}  // namespace
