// The thirteen custom interfaces of TalbridgeInv's class TalInvCommunication.
// Each operation returns an HRESULT and ends with the result code `plRet`; the
// order of the operations is the order of the interface's table of functions.
// Texts are task-allocated wide strings: inputs belong to the caller, outputs
// are allocated by the server and freed by the caller with CoTaskMemFree.
#pragma once

#include "platform/com/Unknown.h"

// Splits the operations of one drive connection over small COM interfaces, each with its own table
// that starts with the three slots of IUnknown. This one holds the connection itself, and the
// others group the work done over it; a client moves between them with QueryInterface. The
// numbered interfaces extend an earlier table by inheritance, so the earlier slots keep their
// places and new operations follow them. Taken in the order of declaration here, the 63 operations
// match the flat list of IDispTalInvCommunication, which adds the group's prefix to the names
// outside this first interface. Changing a signature or an order therefore affects both.
class ITalInvCommunication : public IUnknown {
public:
    virtual HRESULT SetComProtocol(LONG lPort, LONG lBaudRate, LONG lDataBits, LONG lParity, LONG lStopBits,
                                   LONG lWaitTime, LONG lCrLf, LONG lTimeOut, LONG* plRet) = 0;
    virtual HRESULT Open(LONG lConnectType, LONG* plRet) = 0;
    virtual HRESULT Close(LONG* plRet) = 0;
    virtual HRESULT SetAccess(LONG lAddress, LONG* plRet) = 0;
    virtual HRESULT GetAccess(LONG* plAddress, LONG* plRet) = 0;
    virtual HRESULT ReleaseLevel2(LONG* plRet) = 0;
    virtual HRESULT ReleaseLevel3(LONG* plRet) = 0;

protected:
    // Protected and not virtual: a virtual destructor would take slots in the table, and a public
    // one would let a client delete an object whose lifetime is governed by AddRef and Release.
    ~ITalInvCommunication() = default;
};

// The fifteen operations fill slots 3 to 17. ITalInvParameter2 continues at 18, so an operation
// added at the end here would still shift that interface's table.
class ITalInvParameter : public IUnknown {
public:
    virtual HRESULT GetInitValue(SHORT sIndex, LONG* plInitValue, SHORT* psDecimalPoint, SHORT* psUnitCode,
                                 LONG* plRet) = 0;
    virtual HRESULT GetParameter(SHORT sIndex, SHORT sType, LONG* plValue, SHORT* psDecimalPoint, SHORT* psUnitCode,
                                 LONG* plRet) = 0;
    // Direction, frequency and time come back from one call, and the time is itself split into an
    // integer part, a decimal part and a unit. SetProgram1 takes both time parts but no unit.
    virtual HRESULT GetProgram1(SHORT sIndex, SHORT sType, SHORT* psDirection, LONG* plFrequency, SHORT* psDecimalPoint,
                                SHORT* psUnitCode, SHORT* psTimeInt, SHORT* psTimeDec, SHORT* psTimeUnit,
                                LONG* plRet) = 0;
    virtual HRESULT GetProgram2(SHORT sIndex, SHORT sType, SHORT* psTimeInt, SHORT* psTimeDec, SHORT* psUnitCode,
                                LONG* plRet) = 0;
    // Gives two values, of which SetFmAm takes back just the first; psFmCheck can be read but not
    // set through this interface.
    virtual HRESULT GetFmAm(SHORT sIndex, SHORT sType, LONG* plProofreading, SHORT* psFmCheck, LONG* plRet) = 0;
    virtual HRESULT GetAdjust(SHORT sIndex, SHORT sType, SHORT* psAnalog, SHORT* psAnalogPoint, SHORT* psAnalogUnit,
                              LONG* plOffsetGain, SHORT* psOffsetGainPoint, SHORT* psOffsetGainUnit, LONG* plRet) = 0;
    virtual HRESULT AnalogMonitor(SHORT sIndex, SHORT* psValue, SHORT* psDecimalPoint, SHORT* psUnitCode,
                                  LONG* plRet) = 0;
    virtual HRESULT SetParameter(SHORT sIndex, SHORT sType, LONG lValue, LONG* plRet) = 0;
    virtual HRESULT SetProgram1(SHORT sIndex, SHORT sType, SHORT sDirection, LONG lFrequency, SHORT sTimeInt,
                                SHORT sTimeDec, LONG* plRet) = 0;
    virtual HRESULT SetProgram2(SHORT sIndex, SHORT sType, SHORT sTimeInt, SHORT sTimeDec, LONG* plRet) = 0;
    virtual HRESULT SetFmAm(SHORT sIndex, SHORT sType, LONG lProofreading, LONG* plRet) = 0;
    // The offset or gain is a LONG between SHORT arguments. Integer arguments convert silently in
    // C++, so a wrong order compiles and a large value can be cut to 16 bits.
    virtual HRESULT SetAdjust(SHORT sIndex, SHORT sType, SHORT sAnalog, LONG lOffsetGain, SHORT sDataCode,
                              LONG* plRet) = 0;
    virtual HRESULT ParameterClear(SHORT sType, LONG* plRet) = 0;
    virtual HRESULT SetClearValue(SHORT sIndex, LONG* plRet) = 0;
    virtual HRESULT GetAutoTuning(SHORT* psStatus, LONG* plRet) = 0;

protected:
    ~ITalInvParameter() = default;
};

// Uses slots 3 to 12; ITalInvOperation2 follows from 13, so this table must keep its length.
class ITalInvOperation : public IUnknown {
public:
    virtual HRESULT Reset(LONG* plRet) = 0;
    virtual HRESULT GetFrequency(SHORT sType, LONG* plFrequency, SHORT* psDecimalPoint, SHORT* psUnitCode,
                                 LONG* plRet) = 0;
    virtual HRESULT SetFrequency(SHORT sType, LONG lFrequency, LONG* plRet) = 0;
    virtual HRESULT GetControl(SHORT* psControl, LONG* plRet) = 0;
    virtual HRESULT SetControl(SHORT sControl, LONG* plRet) = 0;
    virtual HRESULT SetControl2(SHORT sControl, LONG* plRet) = 0;
    virtual HRESULT GetMode(SHORT* psMode, SHORT* psStatus, SHORT* psAlarm, SHORT* psAutoTuning, LONG* plRet) = 0;
    virtual HRESULT SetMode(SHORT sMode, LONG* plRet) = 0;
    // Two selectors go in and one entry comes out as a content code together with a value, its
    // decimal point and its unit, so reading several entries takes several calls.
    virtual HRESULT GetErrorHistory(SHORT sIndex, SHORT sType, SHORT* psContent, LONG* plValue, SHORT* psDecimalPoint,
                                    SHORT* psUnitCode, LONG* plRet) = 0;
    virtual HRESULT ClearErrorHistory(LONG* plRet) = 0;

protected:
    ~ITalInvOperation() = default;
};

// No other interface here extends this one. Its three operations take slots 3 to 5 and appear in
// the flat table at 39 to 41, a distance of 36.
class ITalInvDiagnosis : public IUnknown {
public:
    virtual HRESULT GetTroubleA1(LONG* plResult, LONG* plRet) = 0;
    virtual HRESULT GetTroubleA2(SHORT* psResult, LONG* plFrequency, SHORT* psDecimalPoint, SHORT* psUnitCode,
                                 LONG* plRet) = 0;
    virtual HRESULT GetTroubleA3(SHORT sType, LONG* plParameter, SHORT* psDecimalPoint, SHORT* psUnitCode,
                                 LONG* plRet) = 0;

protected:
    ~ITalInvDiagnosis() = default;
};

// The root of a chain of three: these four operations keep slots 3 to 6 in ITalInvMonitor2 and
// ITalInvMonitor3 as well, so a pointer to either of those also serves where this interface is
// expected.
class ITalInvMonitor : public IUnknown {
public:
    virtual HRESULT Read(SHORT sType, LONG* plValue, SHORT* psDecimalPoint, SHORT* psUnitCode, LONG* plRet) = 0;
    virtual HRESULT GetInput(SHORT* psTerminal, LONG* plRet) = 0;
    virtual HRESULT GetInputLocation(SHORT sIndex, SHORT* psTerminalX1, SHORT* psTerminalX2, SHORT* psTerminalX3,
                                     SHORT* psTerminalX4, SHORT* psStatus, LONG* plRet) = 0;
    virtual HRESULT GetOutputLocation(SHORT sIndex, SHORT* psTerminalY1, SHORT* psTerminalY2, SHORT* psTerminalY3,
                                      SHORT* psTerminalY4, SHORT* psStatus, LONG* plRet) = 0;

protected:
    ~ITalInvMonitor() = default;
};

class ITalInvConfiguration : public IUnknown {
public:
    virtual HRESULT GetModelCode(SHORT* psModel, SHORT* psCapacity, SHORT* psVoltage, LONG* plRet) = 0;
    // The text is allocated by the server for this call and released with CoTaskMemFree, not with
    // SysFreeString as for the automation interface. A BSTR pointer is not the start of its memory
    // block, so the two must not be mixed.
    virtual HRESULT GetOption(SHORT sIndex, LPWSTR* lppwszOption, LONG* plRet) = 0;
    // The texts are inputs although LPWSTR carries no const, so a caller that holds a constant
    // string needs a cast or a copy.
    virtual HRESULT SetPuCode(SHORT sCode, LPWSTR lpcwszVersion, LPWSTR lpcwszSubNum, LONG* plRet) = 0;
    // Hands over two separate allocations, so the caller frees both texts.
    virtual HRESULT GetVersion(SHORT sType, LPWSTR* lppwszVersion, LPWSTR* lppwszSubNum, LONG* plRet) = 0;

protected:
    ~ITalInvConfiguration() = default;
};

// Inherits the whole ITalInvParameter table and adds slots 18 to 20. In the flat interface the
// same three operations sit at 50 to 52, so slot numbers cannot be carried from one interface to
// the other.
class ITalInvParameter2 : public ITalInvParameter {
public:
    virtual HRESULT GetClearValueInfo(SHORT sIndex, LONG* plInfo, LONG* plRet) = 0;
    virtual HRESULT GetE2ROM(SHORT sAddress, SHORT* psData, LONG* plRet) = 0;
    virtual HRESULT SetE2ROM(SHORT sAddress, SHORT sData, LONG* plRet) = 0;

protected:
    ~ITalInvParameter2() = default;
};

class ITalInvOperation2 : public ITalInvOperation {
public:
    // Has the same parameters as SetControl and SetControl2 of the base interface, so only the
    // name, or the slot for a caller of the table, tells the three commands apart.
    virtual HRESULT SetControlRun(SHORT sControl, LONG* plRet) = 0;
    virtual HRESULT SetControlStop(LONG* plRet) = 0;
    virtual HRESULT GetTraceData(SHORT sAddress, SHORT* psData, LONG* plRet) = 0;

protected:
    ~ITalInvOperation2() = default;
};

// Read2 lands in slot 7, right after the inherited four. It has the signature of Read but its own
// name, so it neither overrides nor hides Read, and both stay callable.
class ITalInvMonitor2 : public ITalInvMonitor {
public:
    virtual HRESULT Read2(SHORT sType, LONG* plValue, SHORT* psDecimalPoint, SHORT* psUnitCode, LONG* plRet) = 0;

protected:
    ~ITalInvMonitor2() = default;
};

// The eight operations take slots 3 to 10 and appear in the same order at 57 to 64 of the flat
// table.
class ITalInvMachineAnalyzer : public IUnknown {
public:
    virtual HRESULT Start(SHORT sCode, SHORT sCycle, LONG* plRet) = 0;
    virtual HRESULT SetTorque(SHORT sTorque, LONG* plRet) = 0;
    virtual HRESULT SetStrokeLimit(SHORT sStrokeLimit, LONG* plRet) = 0;
    virtual HRESULT SetAxisDirection(SHORT sAxisDirection, LONG* plRet) = 0;
    virtual HRESULT SetFilterTimeConst(SHORT sFilterTimeConst, LONG* plRet) = 0;
    virtual HRESULT GetStatus(SHORT* psTuning, SHORT* psError, LONG* plRet) = 0;
    virtual HRESULT GetRatingTorque(LONG* plRatingTorque, LONG* plRet) = 0;
    // Each call returns a single torque and a single cycle value for the given index, so a series
    // is collected by calling again with other indexes.
    virtual HRESULT GetData(SHORT sIndex, SHORT* psTorque, SHORT* psCycle, LONG* plRet) = 0;

protected:
    ~ITalInvMachineAnalyzer() = default;
};

class ITalInvGeneric : public IUnknown {
public:
    virtual HRESULT CommandData(LPWSTR lpcwszSendData, SHORT sControlCode, SHORT sSumCode, LPWSTR* lppwszReceiveData,
                                LONG* plRet) = 0;

protected:
    ~ITalInvGeneric() = default;
};

// Adds one operation at slot 7, behind the four inherited from ITalInvConfiguration.
class ITalInvConfiguration2 : public ITalInvConfiguration {
public:
    virtual HRESULT GetRegionCode(SHORT* psCode, LONG* plRet) = 0;

protected:
    ~ITalInvConfiguration2() = default;
};

// Extends ITalInvMonitor2, not ITalInvMonitor, so its operations begin at slot 8. A class that
// derives from this interface already has the two earlier ones; naming ITalInvMonitor as a further
// direct base would make the conversion to it ambiguous.
class ITalInvMonitor3 : public ITalInvMonitor2 {
public:
    virtual HRESULT GetOutput(SHORT* psTerminal, LONG* plRet) = 0;
    // The option terminals come as a 32-bit LONG, unlike the 16-bit SHORT of GetInput and
    // GetOutput.
    virtual HRESULT GetOptionInput(LONG* plTerminal, LONG* plRet) = 0;
    virtual HRESULT GetOptionOutput(LONG* plTerminal, LONG* plRet) = 0;

protected:
    ~ITalInvMonitor3() = default;
};
