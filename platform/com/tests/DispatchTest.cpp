/*
 * Exercises late-bound calls through IDispatch against a small sample object. The object does none
 * of the name lookup, argument conversion or type description itself: its IDispatch methods pass
 * one shared interface description to the comrt helpers, which end up calling the typed methods.
 * The fixture creates the object and holds it by its IDispatch pointer, so the calls in its tests
 * take the route a scripting client would. The last test reads the description directly, without
 * an object.
 */
#include "platform/com/Bstr.h"
#include "platform/com/ComObject.h"
#include "platform/com/DispatchSupport.h"
#include "platform/com/FuncBuilder.h"

#include <gtest/gtest.h>

namespace {

constexpr IID kIidSample{0x6E5C6D27, 0x9E11, 0x4637, {0x8F, 0xF3, 0x92, 0x46, 0xAC, 0xD8, 0x97, 0xBB}};

class ISample : public IDispatch {
public:
    virtual HRESULT Sum(SHORT sA, LONG lB, LONG* plTotal, LONG* plRet) = 0;
    virtual HRESULT Echo(BSTR bstrIn, BSTR* pbstrOut, LONG* plRet) = 0;
    virtual HRESULT Fail(LONG* plRet) = 0;

protected:
    // Protected and not virtual, so nobody can delete an object through the interface pointer; its
    // life ends through Release.
    ~ISample() = default;
};

const comrt::InterfaceDesc& SampleDesc()
{
    // Built on the first call and shared afterwards, so names, identifiers and type information
    // come from the same table. Each name list leaves out the trailing plRet, which becomes the
    // return value: Sum has four parameters but lists three names.
    static const comrt::InterfaceDesc desc{"ISample",
                                           kIidSample,
                                           nullptr,
                                           true,
                                           {comrt::DispFunc<&ISample::Sum>("Sum", 1, "sA lB plTotal"),
                                            comrt::DispFunc<&ISample::Echo>("Echo", 2, "bstrIn pbstrOut"),
                                            comrt::DispFunc<&ISample::Fail>("Fail", 3, "")}};
    return desc;
}

comrt::ModuleState module;

class Sample : public ISample {
public:
    void* InterfaceFor(REFIID riid)
    {
        // The cast comes before the conversion to void*, so the address handed out is that of the
        // ISample part. Single inheritance lets that one pointer serve all three identifiers.
        return riid == IID_IUnknown || riid == IID_IDispatch || riid == kIidSample ? static_cast<ISample*>(this)
                                                                                   : nullptr;
    }
    HRESULT FinalConstruct() { return S_OK; }

    HRESULT GetTypeInfoCount(UINT* count) override
    {
        *count = 1;
        return S_OK;
    }
    HRESULT GetTypeInfo(UINT index, LCID, ITypeInfo** info) override
    {
        // Zero is the one valid index, in step with the count of 1 reported above.
        return index == 0 ? comrt::CreateTypeInfo(SampleDesc(), module, info) : DISP_E_BADINDEX;
    }
    HRESULT GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override
    {
        return comrt::DispGetIDsOfNames(SampleDesc(), names, count, ids);
    }
    HRESULT Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* info,
                   UINT* argErr) override
    {
        // The table holds pointers to members of ISample, so the object is passed as that type.
        return comrt::DispInvoke(SampleDesc(), static_cast<ISample*>(this), id, flags, params, result, info, argErr);
    }

    HRESULT Sum(SHORT a, LONG b, LONG* total, LONG* ret) override
    {
        *total = a + b;
        *ret = 7;
        // S_FALSE is a success code, so it comes back from Invoke unchanged while the 7 travels
        // separately in the result variant.
        return S_FALSE;
    }
    HRESULT Echo(BSTR in, BSTR* out, LONG* ret) override
    {
        *out = SysAllocString(in);
        *ret = 0;
        return S_OK;
    }
    HRESULT Fail(LONG* ret) override
    {
        *ret = 0x0A;
        return E_POINTER;
    }

protected:
    ~Sample() = default;
};

class Dispatch : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Create hands over a reference, which TearDown gives back.
        ASSERT_EQ(comrt::ComObject<Sample>::Create(module, nullptr, IID_IDispatch, reinterpret_cast<void**>(&d_)),
                  S_OK);
    }
    void TearDown() override { d_->Release(); }

    DISPID Id(const char16_t* name)
    {
        LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
        DISPID id = 0;
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_EQ(d_->GetIDsOfNames(GUID_NULL, names, 1, 0, &id), S_OK);
        return id;
    }

    IDispatch* d_ = nullptr;
};

VARIANT I2(SHORT v)
{
    VARIANT x{};
    x.vt = VT_I2;
    x.iVal = v;
    return x;
}
VARIANT I4(LONG v)
{
    VARIANT x{};
    x.vt = VT_I4;
    x.lVal = v;
    return x;
}

TEST_F(Dispatch, NamesGiveIdentifiersWithoutRegardToCase)
{
    EXPECT_EQ(Id(u"sum"), 1);
    EXPECT_EQ(Id(u"ECHO"), 2);
    // The first name is the method, the others its parameters. Sum gives identifier 1, lB its
    // zero-based position, also 1, and zz is unknown. One bad name fails the whole call, yet the
    // entries that were found are still filled in.
    LPOLESTR names[] = {const_cast<LPOLESTR>(u"Sum"), const_cast<LPOLESTR>(u"lB"), const_cast<LPOLESTR>(u"zz")};
    DISPID ids[3] = {};
    EXPECT_EQ(d_->GetIDsOfNames(GUID_NULL, names, 3, 0, ids), DISP_E_UNKNOWNNAME);
    EXPECT_EQ(ids[0], 1);
    EXPECT_EQ(ids[1], 1);
    EXPECT_EQ(ids[2], DISPID_UNKNOWN);
    LPOLESTR unknown[] = {const_cast<LPOLESTR>(u"Nothing")};
    EXPECT_EQ(d_->GetIDsOfNames(GUID_NULL, unknown, 1, 0, ids), DISP_E_UNKNOWNNAME);
    EXPECT_EQ(ids[0], DISPID_UNKNOWN);
}

TEST_F(Dispatch, InvokeConvertsArgumentsAndReturnsTheResultCode)
{
    LONG total = 99;
    VARIANT args[3] = {};
    args[0].vt = VT_I4 | VT_BYREF;  // last argument first
    args[0].plVal = &total;
    args[1] = I2(30000);
    // Both inputs arrive in the other's type: sA as a LONG 5 that must narrow to SHORT, lB as a
    // SHORT 30000 that must widen. Sum then stores 5 + 30000 = 30005 through the reference.
    args[2] = I4(5);
    DISPPARAMS params{args, nullptr, 3, 0};
    VARIANT result{};
    EXPECT_EQ(d_->Invoke(Id(u"Sum"), GUID_NULL, 0, DISPATCH_METHOD, &params, &result, nullptr, nullptr), S_FALSE);
    EXPECT_EQ(total, 30005);
    EXPECT_EQ(result.vt, VT_I4);
    EXPECT_EQ(result.lVal, 7);
}

TEST_F(Dispatch, InvokeRefusesWrongArguments)
{
    LONG total = 0;
    VARIANT args[3] = {};
    args[0].vt = VT_I2 | VT_BYREF;
    args[0].plVal = &total;
    args[1] = I2(1);
    // 40000 is above the SHORT maximum of 32767. The reference in args[0] has the wrong type too,
    // but the overflow is the error reported, with argErr giving the index in the reversed array:
    // 2 for sA.
    args[2] = I4(40000);
    DISPPARAMS params{args, nullptr, 3, 0};
    UINT argErr = 99;
    EXPECT_EQ(d_->Invoke(1, GUID_NULL, 0, DISPATCH_METHOD, &params, nullptr, nullptr, &argErr), DISP_E_OVERFLOW);
    EXPECT_EQ(argErr, 2u);
    // With sA in range, the VT_I2 reference offered for a LONG* is what remains, at index 0.
    args[2] = I4(4);
    EXPECT_EQ(d_->Invoke(1, GUID_NULL, 0, DISPATCH_METHOD, &params, nullptr, nullptr, &argErr), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(argErr, 0u);
    params.cArgs = 2;
    // Skipping args[0] drops plTotal, the last parameter, and leaves two arguments for three.
    params.rgvarg = args + 1;
    EXPECT_EQ(d_->Invoke(1, GUID_NULL, 0, DISPATCH_METHOD, &params, nullptr, nullptr, &argErr), DISP_E_BADPARAMCOUNT);
    EXPECT_EQ(d_->Invoke(42, GUID_NULL, 0, DISPATCH_METHOD, &params, nullptr, nullptr, &argErr), DISP_E_MEMBERNOTFOUND);
}

TEST_F(Dispatch, TextsTravelAsComStrings)
{
    BSTR out = SysAllocString(u"old");
    VARIANT args[2] = {};
    args[0].vt = VT_BSTR | VT_BYREF;
    args[0].pbstrVal = &out;
    args[1].vt = VT_BSTR;
    args[1].bstrVal = SysAllocString(u"hello");
    DISPPARAMS params{args, nullptr, 2, 0};
    EXPECT_EQ(d_->Invoke(Id(u"Echo"), GUID_NULL, 0, DISPATCH_METHOD, &params, nullptr, nullptr, nullptr), S_OK);
    EXPECT_EQ(std::u16string(out), u"hello");
    // Echo allocates a new string, so output and input are separate and each is freed once.
    SysFreeString(out);
    VariantClear(&args[1]);
}

TEST_F(Dispatch, FailingOperationRaisesAnException)
{
    DISPPARAMS params{nullptr, nullptr, 0, 0};
    EXCEPINFO info{};
    VARIANT result{};
    // The failure code does not come back directly: Invoke answers DISP_E_EXCEPTION, E_POINTER
    // moves to scode, and the result variant still carries the value Fail wrote.
    EXPECT_EQ(d_->Invoke(3, GUID_NULL, 0, DISPATCH_METHOD, &params, &result, &info, nullptr), DISP_E_EXCEPTION);
    EXPECT_EQ(info.scode, E_POINTER);
    EXPECT_EQ(result.lVal, 0x0A);
}

TEST_F(Dispatch, TypeInformationGivesNamesAndHelpStrings)
{
    ITypeInfo* info = nullptr;
    ASSERT_EQ(d_->GetTypeInfo(0, 0, &info), S_OK);
    BSTR name = nullptr;
    BSTR doc = nullptr;
    ASSERT_EQ(info->GetDocumentation(2, &name, &doc), S_OK);
    EXPECT_EQ(comrt::ToUtf8(name), "Echo");
    EXPECT_EQ(comrt::ToUtf8(doc), "\uFF92\uFF7F\uFF6F\uFF84\uFF9E Echo");
    SysFreeString(name);
    SysFreeString(doc);
    BSTR names[4] = {};
    UINT count = 0;
    // The method's own name comes first, then its parameters without plRet: Sum, sA, lB, plTotal,
    // hence four. The caller owns each string.
    ASSERT_EQ(info->GetNames(1, names, 4, &count), S_OK);
    ASSERT_EQ(count, 4u);
    EXPECT_EQ(comrt::ToUtf8(names[3]), "plTotal");
    for (UINT i = 0; i < count; ++i)
        SysFreeString(names[i]);
    // Zero shows that the test held the only reference to the type information.
    EXPECT_EQ(info->Release(), 0u);
}

TEST(FuncBuilder, DescribesParameterTypesFromTheSignature)
{
    const auto& sum = SampleDesc().funcs[0];
    ASSERT_EQ(sum.params.size(), 4u);
    EXPECT_EQ(sum.params[0].type, VT_I2);
    EXPECT_EQ(sum.params[1].type, VT_I4);
    EXPECT_EQ(sum.params[2].type, VT_I4 | VT_BYREF);
    EXPECT_TRUE(sum.params[3].retval);
    EXPECT_EQ(SampleDesc().funcs[1].params[1].type, VT_BSTR | VT_BYREF);
    // Ten counts the inherited slots as well: three of IUnknown, four of IDispatch and three of
    // ISample.
    EXPECT_EQ(SampleDesc().MethodCount(), 10);
    // One name for a signature that needs three is refused while the description is being built.
    EXPECT_THROW(comrt::DispFunc<&ISample::Sum>("Sum", 1, "sA"), std::logic_error);
}

}  // namespace
