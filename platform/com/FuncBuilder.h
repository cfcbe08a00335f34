// Builds the description of an operation from a pointer to the interface's member
// function: the parameter types come from its signature, the names from a list
// separated by blanks, and the last parameter (`plRet`) is the return value.
// Automation operations also get the invoker that converts VARIANT arguments and
// calls the operation through the interface's table of functions.
#pragma once

#include "platform/com/Bstr.h"
#include "platform/com/TypeLib.h"

#include <cstddef>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

namespace comrt {
namespace detail {

// Left undefined, so a pointer to a member of another form, such as one that doesn't return
// HRESULT, fails to compile.
template <class M>
struct MethodShape;
// Splits a member function's type into interface and parameters. For HRESULT (I::*)(SHORT, LONG*)
// kCount is 2, and the code below takes kCount - 1 = 1 as the number of arguments, since the last
// parameter is the return value.
template <class I, class... A>
struct MethodShape<HRESULT (I::*)(A...)> {
    using Interface = I;
    using Args = std::tuple<A...>;
    static constexpr std::size_t kCount = sizeof...(A);
};

// Variant type of a parameter; texts are COM strings in automation and plain wide strings elsewhere.
template <class T>
constexpr VARTYPE VarTypeOf(bool automation)
{
    // The branch is chosen at compile time. The assertion at the end depends on T, so it fires
    // only for a type that matches none of the branches.
    if constexpr (std::is_same_v<T, SHORT>)
        return VT_I2;
    else if constexpr (std::is_same_v<T, LONG>)
        return VT_I4;
    else if constexpr (std::is_same_v<T, SHORT*>)
        return VT_I2 | VT_BYREF;
    else if constexpr (std::is_same_v<T, LONG*>)
        return VT_I4 | VT_BYREF;
    else if constexpr (std::is_same_v<T, OLECHAR*>)
        return automation ? VT_BSTR : VT_LPWSTR;
    else if constexpr (std::is_same_v<T, OLECHAR**>)
        return (automation ? VT_BSTR : VT_LPWSTR) | VT_BYREF;
    else
        static_assert(!sizeof(T), "parameter type without a variant type");
}

// An integer held by value or by reference.
inline bool IntegerOf(const VARIANT& v, LONG& out)
{
    // Just these four forms are accepted; texts and floating-point values are not converted. A
    // null reference counts as a mismatch, and `out` is then left untouched.
    switch (v.vt) {
    case VT_I2:
        out = v.iVal;
        return true;
    case VT_I4:
        out = v.lVal;
        return true;
    case VT_I2 | VT_BYREF:
        if (!v.piVal)
            return false;
        out = *v.piVal;
        return true;
    case VT_I4 | VT_BYREF:
        if (!v.plVal)
            return false;
        out = *v.plVal;
        return true;
    default:
        return false;
    }
}

// The slot that holds one argument during a call: Load checks and converts the variant, Get passes
// the result to the operation. A parameter type without a specialization doesn't compile in
// DispFunc.
template <class T>
struct Arg;

template <>
struct Arg<SHORT> {
    SHORT value = 0;
    HRESULT Load(const VARIANT& v)
    {
        LONG x = 0;
        if (!IntegerOf(v, x))
            return DISP_E_TYPEMISMATCH;
        // A LONG may be passed for a SHORT as long as it fits: 32767 is accepted, 40000 gives
        // DISP_E_OVERFLOW.
        if (x < std::numeric_limits<SHORT>::min() || x > std::numeric_limits<SHORT>::max())
            return DISP_E_OVERFLOW;
        value = static_cast<SHORT>(x);
        return S_OK;
    }
    [[nodiscard]] SHORT Get() const { return value; }
};

template <>
struct Arg<LONG> {
    LONG value = 0;
    // A 16-bit integer is widened, so a LONG parameter needs no range check.
    HRESULT Load(const VARIANT& v) { return IntegerOf(v, value) ? S_OK : DISP_E_TYPEMISMATCH; }
    [[nodiscard]] LONG Get() const { return value; }
};

// Base of the by-reference slots; kMember names the VARIANT field that holds the pointer. The type
// must match exactly, because the operation writes straight into the caller's variable: a
// reference to a SHORT cannot stand in for LONG*.
template <class T, VARTYPE kType, T* VARIANT::*kMember>
struct ByRef {
    T* target = nullptr;
    HRESULT Load(const VARIANT& v)
    {
        if (v.vt != (kType | VT_BYREF) || !(v.*kMember))
            return DISP_E_TYPEMISMATCH;
        target = v.*kMember;
        return S_OK;
    }
};

template <>
struct Arg<SHORT*> : ByRef<SHORT, VT_I2, &VARIANT::piVal> {
    [[nodiscard]] SHORT* Get() const { return target; }
};

template <>
struct Arg<LONG*> : ByRef<LONG, VT_I4, &VARIANT::plVal> {
    [[nodiscard]] LONG* Get() const { return target; }
};

template <>
struct Arg<BSTR> {
    // Borrowed from the caller's variant and not freed here. A null text is passed on as it is;
    // only a null pointer to a text is a mismatch.
    BSTR value = nullptr;
    HRESULT Load(const VARIANT& v)
    {
        if (v.vt == VT_BSTR)
            value = v.bstrVal;
        else if (v.vt == (VT_BSTR | VT_BYREF) && v.pbstrVal)
            value = *v.pbstrVal;
        else
            return DISP_E_TYPEMISMATCH;
        return S_OK;
    }
    [[nodiscard]] BSTR Get() const { return value; }
};

// An output text: whatever the caller's variant held is freed, as the operation
// hands out a new text.
template <>
struct Arg<BSTR*> : ByRef<BSTR, VT_BSTR, &VARIANT::pbstrVal> {
    // Unlike the other Get functions this one changes the caller's data. InvokeWith calls it only
    // after every Load has succeeded, so a call refused for a bad argument leaves the old text in
    // place.
    [[nodiscard]] BSTR* Get() const
    {
        SysFreeString(*target);
        *target = nullptr;
        return target;
    }
};

// Works in two passes: first each argument is loaded into its slot, then the operation is called
// with the contents of all slots and `retval` as the last parameter.
template <auto Method, std::size_t... K>
HRESULT InvokeWith(void* instance, [[maybe_unused]] VARIANT* const* args, LONG* retval, HRESULT* callResult,
                   UINT* badArg, std::index_sequence<K...>)
{
    using Shape = MethodShape<decltype(Method)>;
    [[maybe_unused]] std::tuple<Arg<std::tuple_element_t<K, typename Shape::Args>>...> slots;
    HRESULT hr = S_OK;
    // The fold below stops at the first argument that fails and leaves its index here: if the
    // third of four is bad, `position` is 2 and the fourth is not looked at. With no arguments the
    // fold does nothing and hr stays S_OK.
    UINT position = 0;
    (void)((hr = std::get<K>(slots).Load(*args[K]), position = K, SUCCEEDED(hr)) && ...);
    if (FAILED(hr)) {
        *badArg = position;
        return hr;
    }
    // A cast from void* adjusts nothing, so `instance` must have been made from a pointer to
    // exactly this interface, not from one to the object or to another of its bases.
    auto* self = static_cast<typename Shape::Interface*>(instance);
    *callResult = (self->*Method)(std::get<K>(slots).Get()..., retval);
    // Says only that the operation was called; whether it succeeded is in *callResult.
    return S_OK;
}

// Each Method gives a function of the same plain type, which lets FuncDesc store it whatever the
// signature. `args` must hold kCount - 1 entries; DispInvoke checks the count beforehand.
template <auto Method>
HRESULT Invoke(void* instance, VARIANT* const* args, LONG* retval, HRESULT* callResult, UINT* badArg)
{
    using Shape = MethodShape<decltype(Method)>;
    return InvokeWith<Method>(instance, args, retval, callResult, badArg,
                              std::make_index_sequence<Shape::kCount - 1>{});
}

template <auto Method, std::size_t... K>
std::vector<ParamDesc> Params(std::string_view names, [[maybe_unused]] bool automation, std::index_sequence<K...>)
{
    using Shape = MethodShape<decltype(Method)>;
    static_assert(std::is_same_v<std::tuple_element_t<Shape::kCount - 1, typename Shape::Args>, LONG*>,
                  "every operation ends with plRet");
    std::vector<ParamDesc> params;
    std::size_t start = names.find_first_not_of(' ');
    // Hands out the next name and moves `start` to the one after it, or to npos at the end.
    // Repeated and trailing blanks are skipped: "a  b " gives a, then b. The comma fold below runs
    // from left to right, which pairs the names with the parameters in order.
    [[maybe_unused]] auto next = [&] {
        if (start == std::string_view::npos)
            throw std::logic_error("fewer parameter names than parameters");
        const auto end = names.find(' ', start);
        std::string name(names.substr(start, end == std::string_view::npos ? end : end - start));
        start = end == std::string_view::npos ? end : names.find_first_not_of(' ', end);
        return name;
    };
    (params.push_back({next(), VarTypeOf<std::tuple_element_t<K, typename Shape::Args>>(automation), false}), ...);
    // A count that doesn't match is an error in the description itself, so it throws while the
    // description is being built.
    if (start != std::string_view::npos)
        throw std::logic_error("more parameter names than parameters");
    params.push_back({"plRet", VT_I4 | VT_BYREF, true});
    return params;
}

}  // namespace detail

// An operation of a custom interface (described, not invoked by name).
template <auto Method>
FuncDesc CustomFunc(std::string name, MEMBERID memid, std::string_view paramNames)
{
    using Shape = detail::MethodShape<decltype(Method)>;
    // The null invoker makes DispInvoke answer DISP_E_MEMBERNOTFOUND for this operation. Texts are
    // described as VT_LPWSTR.
    return {std::move(name), memid,
            detail::Params<Method>(paramNames, false, std::make_index_sequence<Shape::kCount - 1>{}), nullptr};
}

// An operation of a dual interface, invocable through IDispatch.
template <auto Method>
FuncDesc DispFunc(std::string name, MEMBERID memid, std::string_view paramNames)
{
    using Shape = detail::MethodShape<decltype(Method)>;
    // Texts are described as VT_BSTR here, and naming the invoker requires an Arg slot for each
    // parameter before plRet.
    return {std::move(name), memid,
            detail::Params<Method>(paramNames, true, std::make_index_sequence<Shape::kCount - 1>{}),
            &detail::Invoke<Method>};
}

}  // namespace comrt
