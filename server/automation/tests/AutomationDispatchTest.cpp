/*
 * Drives the automation object the way a script does, through GetIDsOfNames and Invoke instead of
 * the vtable. A test builds VARIANT arguments with Value and Ref, and Call turns the name into an
 * identifier and passes them on. The operation's result code comes back as the return value, while
 * the HRESULT says how the call went. No line is opened, so the operations end in a refusal whose
 * code and cleared outputs can be checked.
 */
#include "platform/com/Bstr.h"
#include "server/automation/TalInvAutTypeLib.h"
#include "server/automation/tests/AutomationServer.h"

namespace {

class AutomationDispatch : public AutomationObject {
protected:
    DISPID Id(const char16_t* name)
    {
        // GetIDsOfNames takes an array of non-const strings, hence the cast; a single entry asks
        // for the member's name without argument names.
        LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
        DISPID id = DISPID_UNKNOWN;
        EXPECT_EQ(object_->GetIDsOfNames(GUID_NULL, names, 1, 0, &id), S_OK) << comrt::ToUtf8(name);
        return id;
    }

    // Arguments go in last first, as DISPPARAMS requires: for Configuration_GetOption the output
    // text precedes the index. Taking the vector by value gives Invoke the writable array it
    // expects.
    HRESULT Call(const char16_t* name, std::vector<VARIANT> argsLastFirst, VARIANT* result, EXCEPINFO* info = nullptr)
    {
        DISPPARAMS params{argsLastFirst.data(), nullptr, static_cast<UINT>(argsLastFirst.size()), 0};
        return object_->Invoke(Id(name), GUID_NULL, 0, DISPATCH_METHOD, &params, result, info, nullptr);
    }
};

VARIANT Value(LONG v)
{
    VARIANT x{};
    x.vt = VT_I4;
    x.lVal = v;
    return x;
}

// Wraps an output so that Invoke writes through the caller's pointer. A type other than LONG or
// SHORT has to be BSTR, otherwise the last branch does not compile.
template <class T>
VARIANT Ref(T* p)
{
    VARIANT x{};
    if constexpr (std::is_same_v<T, LONG>) {
        x.vt = VT_I4 | VT_BYREF;
        x.plVal = p;
    } else if constexpr (std::is_same_v<T, SHORT>) {
        x.vt = VT_I2 | VT_BYREF;
        x.piVal = p;
    } else {
        x.vt = VT_BSTR | VT_BYREF;
        x.pbstrVal = p;
    }
    return x;
}

TEST_F(AutomationDispatch, DispatchIdentifiersFollowTheSlots)
{
    EXPECT_EQ(Id(u"SetComProtocol"), 1);
    EXPECT_EQ(Id(u"parameter_getparameter"), 9);
    EXPECT_EQ(Id(u"Generic_CommandData"), 59);
    EXPECT_EQ(Id(u"Monitor_GetOptionOutput"), 63);
    const auto& desc = DispTalInvCommunicationDesc();
    // Catches a row added, dropped or moved: the row at index 40 must carry identifier 41.
    ASSERT_EQ(desc.funcs.size(), 63u);
    for (std::size_t i = 0; i < desc.funcs.size(); ++i)
        EXPECT_EQ(desc.funcs[i].memid, static_cast<DISPID>(i + 1));
    EXPECT_TRUE(desc.dual);
    EXPECT_EQ(desc.HelpString(), "IDispTalInvCommunication Interface");
}

TEST_F(AutomationDispatch, InvokesByNameWithTheResultCodeAsReturnValue)
{
    // Read backwards, the list is port 1, 38400 baud, 8 data bits and so on. The server refuses
    // that speed: the HRESULT is S_FALSE, which is still a success code, and the reason travels in
    // the return value.
    VARIANT result{};
    EXPECT_EQ(Call(u"SetComProtocol",
                   {Value(2000), Value(1), Value(0), Value(2), Value(2), Value(8), Value(38400), Value(1)}, &result),
              S_FALSE);
    EXPECT_EQ(result.vt, VT_I4);
    EXPECT_EQ(static_cast<std::uint32_t>(result.lVal), 0x80030002u);

    LONG value = 1234;
    SHORT decimals = 5;
    SHORT unit = 5;
    EXPECT_EQ(Call(u"Parameter_GetParameter", {Ref(&unit), Ref(&decimals), Ref(&value), Value(0), Value(1)}, &result),
              S_FALSE);
    EXPECT_EQ(static_cast<std::uint32_t>(result.lVal), 0x80A00101u);
    EXPECT_EQ(value, 0);

    BSTR option = SysAllocString(u"stale");
    EXPECT_EQ(Call(u"Configuration_GetOption", {Ref(&option), Value(1)}, &result), S_FALSE);
    EXPECT_EQ(option, nullptr);
}

// A null text counts as a missing argument. The failing HRESULT E_POINTER moves into EXCEPINFO,
// Invoke itself answers DISP_E_EXCEPTION, and the result code is filled in all the same.
TEST_F(AutomationDispatch, FailingOperationComesBackAsException)
{
    BSTR reply = nullptr;
    VARIANT send{};
    send.vt = VT_BSTR;
    send.bstrVal = nullptr;
    VARIANT result{};
    EXCEPINFO info{};
    EXPECT_EQ(Call(u"Generic_CommandData", {Ref(&reply), Value(0), Value(0), send}, &result, &info), DISP_E_EXCEPTION);
    EXPECT_EQ(info.scode, E_POINTER);
    EXPECT_EQ(static_cast<std::uint32_t>(result.lVal), 0x80A0010Au);
}

TEST_F(AutomationDispatch, TypeInformationDescribesTheOperations)
{
    UINT count = 0;
    ASSERT_EQ(object_->GetTypeInfoCount(&count), S_OK);
    EXPECT_EQ(count, 1u);
    ITypeInfo* info = nullptr;
    ASSERT_EQ(object_->GetTypeInfo(0, 0, &info), S_OK);
    BSTR names[3] = {};
    UINT found = 0;
    // Identifier 41 yields the operation's name followed by its two arguments; the result code is
    // not among them. The strings belong to the caller, who frees them below.
    ASSERT_EQ(info->GetNames(41, names, 3, &found), S_OK);
    ASSERT_EQ(found, 3u);
    EXPECT_EQ(comrt::ToUtf8(names[0]), "Configuration_GetOption");
    EXPECT_EQ(comrt::ToUtf8(names[1]), "sIndex");
    EXPECT_EQ(comrt::ToUtf8(names[2]), "pbstrOption");
    for (BSTR n : names)
        SysFreeString(n);
    info->Release();
}

}  // namespace
