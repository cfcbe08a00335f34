// VARIANT, DISPPARAMS and EXCEPINFO as automation calls pass them: the types that
// the automation interfaces use (16- and 32-bit integers, COM strings) by value
// and by reference.
#pragma once

#include "platform/com/ComTypes.h"

enum : VARTYPE {
    VT_EMPTY = 0,
    VT_I2 = 2,
    VT_I4 = 3,
    VT_BSTR = 8,
    VT_LPWSTR = 31,
    VT_BYREF = 0x4000,
};

struct VARIANT {
    VARTYPE vt;
    union {
        SHORT iVal;
        LONG lVal;
        BSTR bstrVal;
        SHORT* piVal;
        LONG* plVal;
        BSTR* pbstrVal;
    };
};
using VARIANTARG = VARIANT;

struct DISPPARAMS {
    VARIANTARG* rgvarg;  // arguments in reverse order
    DISPID* rgdispidNamedArgs;
    UINT cArgs;
    UINT cNamedArgs;
};

struct EXCEPINFO {
    WORD wCode;
    WORD wReserved;
    BSTR bstrSource;
    BSTR bstrDescription;
    BSTR bstrHelpFile;
    DWORD dwHelpContext;
    void* pvReserved;
    void* pfnDeferredFillIn;
    HRESULT scode;
};

inline constexpr WORD DISPATCH_METHOD = 0x1;
inline constexpr WORD DISPATCH_PROPERTYGET = 0x2;
inline constexpr DISPID DISPID_UNKNOWN = -1;
inline constexpr MEMBERID MEMBERID_NIL = -1;

void VariantInit(VARIANT* v);
// Frees what the variant owns (a BSTR held by value) and empties it.
HRESULT VariantClear(VARIANT* v);
