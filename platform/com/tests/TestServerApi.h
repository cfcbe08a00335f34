// The class and interfaces of the small in-process server that the runtime's
// tests load: a counter object with two interfaces, one derived from the other.
#pragma once

#include "platform/com/Unknown.h"

inline constexpr CLSID CLSID_TestCounter{0xE6E48F5C, 0x0B8C, 0x4ED1, {0xBA, 0x04, 0x6F, 0x3B, 0xC2, 0x2C, 0x73, 0xAA}};
inline constexpr IID IID_ITestCounter{0x98547086, 0xF60D, 0x4597, {0xBD, 0xCB, 0x60, 0xAE, 0xD4, 0xB6, 0x6A, 0xEC}};
inline constexpr IID IID_ITestCounter2{0xC4530F4A, 0x79CF, 0x421B, {0xA0, 0x79, 0x83, 0x55, 0xCF, 0x6D, 0x76, 0x83}};
inline constexpr const char* kTestCounterProgId = "ComrtTest.Counter.1";

class ITestCounter : public IUnknown {
public:
    virtual HRESULT Add(LONG amount, LONG* plRet) = 0;

protected:
    ~ITestCounter() = default;
};

class ITestCounter2 : public ITestCounter {
public:
    virtual HRESULT Total(LONG* plRet) = 0;

protected:
    ~ITestCounter2() = default;
};
