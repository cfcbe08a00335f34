/*
 * Empties variants, first freeing a string held by value; strings held by reference are left
 * alone.
 */
#include "platform/com/Variant.h"

#include "platform/com/Bstr.h"

void VariantInit(VARIANT* v)
{
    v->vt = VT_EMPTY;
    v->plVal = nullptr;
}

HRESULT VariantClear(VARIANT* v)
{
    if (!v)
        return E_INVALIDARG;
    if (v->vt == VT_BSTR)
        SysFreeString(v->bstrVal);
    VariantInit(v);
    return S_OK;
}
