// TalInvAut's class DispTalInvCommunication: each object creates its own
// TalInvCommunication object, holds eight of its interfaces, and forwards every
// operation of IDispTalInvCommunication to the operation of the same name,
// turning COM strings into task-allocated wide strings and back. IDispatch is
// served from the type library's description of the interface.
#pragma once

#include "server/interfaces/IDispTalInvCommunication.h"
#include "server/interfaces/TalInvInterfaces.h"

// Gives automation clients one flat dispatch interface over an inner object whose operations are
// spread across eight interfaces. The part of a name before the underscore picks the held
// interface and the rest is the operation called on it; the names without a prefix, from
// SetComProtocol to ReleaseLevel3, go to communication_. FinalConstruct has to succeed before an
// operation is called, because the forwarding methods use the pointers untested. An operation
// reports in two ways, through its HRESULT and through the number at plRet. Constructor and
// destructor are protected, so an object is made and destroyed through a derived class.
class DispTalInvCommunication : public IDispTalInvCommunication {
public:
    // The result carries no type, so the caller must use it as the interface that riid names; read
    // as another one, it would call through the wrong function table.
    [[nodiscard]] void* InterfaceFor(REFIID riid);
    // Creates the TalInvCommunication object and asks it for the eight interfaces;
    // the first result other than S_OK ends it.
    [[nodiscard]] HRESULT FinalConstruct();

    // Tells a client whether type information can be had; IDispatch allows just 0 or 1 at pctinfo.
    HRESULT GetTypeInfoCount(UINT* pctinfo) override;
    // By the COM rule for output interfaces, the caller owns a reference to the ITypeInfo it
    // receives and has to release it.
    HRESULT GetTypeInfo(UINT iTInfo, LCID lcid, ITypeInfo** ppTInfo) override;
    // Turns names into the DISPIDs that Invoke takes, so a late-bound client comes here first.
    // rgszNames[0] is the operation's name and further entries are names of its parameters;
    // rgDispId needs room for cNames results.
    HRESULT GetIDsOfNames(REFIID riid, LPOLESTR* rgszNames, UINT cNames, LCID lcid, DISPID* rgDispId) override;
    // The late-bound route to the operations below. Arguments arrive as variants in
    // pDispParams->rgvarg, last one first: with two arguments passed, the first is rgvarg[1] and
    // the second rgvarg[0].
    HRESULT Invoke(DISPID dispIdMember, REFIID riid, LCID lcid, WORD wFlags, DISPPARAMS* pDispParams,
                   VARIANT* pVarResult, EXCEPINFO* pExcepInfo, UINT* puArgErr) override;

    // Early-bound clients depend on this parameter order. A change has to be made in
    // IDispTalInvCommunication as well, or override stops the build.
    HRESULT SetComProtocol(LONG lPort, LONG lBaudRate, LONG lDataBits, LONG lParity, LONG lStopBits, LONG lWaitTime,
                           LONG lCrLf, LONG lTimeOut, LONG* plRet) override;
    HRESULT Open(LONG lConnectType, LONG* plRet) override;
    HRESULT Close(LONG* plRet) override;
    HRESULT SetAccess(LONG lAddress, LONG* plRet) override;
    HRESULT GetAccess(LONG* plAddress, LONG* plRet) override;
    HRESULT ReleaseLevel2(LONG* plRet) override;
    HRESULT ReleaseLevel3(LONG* plRet) override;
    // Value, decimal point and unit code arrive in separate outputs, so the caller has to put them
    // together to show a quantity.
    HRESULT Parameter_GetInitValue(SHORT sIndex, LONG* plInitValue, SHORT* psDecimalPoint, SHORT* psUnitCode,
                                   LONG* plRet) override;
    HRESULT Parameter_GetParameter(SHORT sIndex, SHORT sType, LONG* plValue, SHORT* psDecimalPoint, SHORT* psUnitCode,
                                   LONG* plRet) override;
    HRESULT Parameter_GetProgram1(SHORT sIndex, SHORT sType, SHORT* psDirection, LONG* plFrequency,
                                  SHORT* psDecimalPoint, SHORT* psUnitCode, SHORT* psTimeInt, SHORT* psTimeDec,
                                  SHORT* psTimeUnit, LONG* plRet) override;
    HRESULT Parameter_GetProgram2(SHORT sIndex, SHORT sType, SHORT* psTimeInt, SHORT* psTimeDec, SHORT* psUnitCode,
                                  LONG* plRet) override;
    HRESULT Parameter_GetFmAm(SHORT sIndex, SHORT sType, LONG* plProofreading, SHORT* psFmCheck, LONG* plRet) override;
    HRESULT Parameter_GetAdjust(SHORT sIndex, SHORT sType, SHORT* psAnalog, SHORT* psAnalogPoint, SHORT* psAnalogUnit,
                                LONG* plOffsetGain, SHORT* psOffsetGainPoint, SHORT* psOffsetGainUnit,
                                LONG* plRet) override;
    HRESULT Parameter_AnalogMonitor(SHORT sIndex, SHORT* psValue, SHORT* psDecimalPoint, SHORT* psUnitCode,
                                    LONG* plRet) override;
    HRESULT Parameter_SetParameter(SHORT sIndex, SHORT sType, LONG lValue, LONG* plRet) override;
    HRESULT Parameter_SetProgram1(SHORT sIndex, SHORT sType, SHORT sDirection, LONG lFrequency, SHORT sTimeInt,
                                  SHORT sTimeDec, LONG* plRet) override;
    HRESULT Parameter_SetProgram2(SHORT sIndex, SHORT sType, SHORT sTimeInt, SHORT sTimeDec, LONG* plRet) override;
    HRESULT Parameter_SetFmAm(SHORT sIndex, SHORT sType, LONG lProofreading, LONG* plRet) override;
    HRESULT Parameter_SetAdjust(SHORT sIndex, SHORT sType, SHORT sAnalog, LONG lOffsetGain, SHORT sDataCode,
                                LONG* plRet) override;
    HRESULT Parameter_ParameterClear(SHORT sType, LONG* plRet) override;
    HRESULT Parameter_SetClearValue(SHORT sIndex, LONG* plRet) override;
    HRESULT Parameter_GetAutoTuning(SHORT* psStatus, LONG* plRet) override;
    HRESULT Operation_Reset(LONG* plRet) override;
    HRESULT Operation_GetFrequency(SHORT sType, LONG* plFrequency, SHORT* psDecimalPoint, SHORT* psUnitCode,
                                   LONG* plRet) override;
    HRESULT Operation_SetFrequency(SHORT sType, LONG lFrequency, LONG* plRet) override;
    HRESULT Operation_GetControl(SHORT* psControl, LONG* plRet) override;
    HRESULT Operation_SetControl(SHORT sControl, LONG* plRet) override;
    HRESULT Operation_SetControl2(SHORT sControl, LONG* plRet) override;
    HRESULT Operation_GetMode(SHORT* psMode, SHORT* psStatus, SHORT* psAlarm, SHORT* psAutoTuning,
                              LONG* plRet) override;
    HRESULT Operation_SetMode(SHORT sMode, LONG* plRet) override;
    HRESULT Operation_GetErrorHistory(SHORT sIndex, SHORT sType, SHORT* psContent, LONG* plValue, SHORT* psDecimalPoint,
                                      SHORT* psUnitCode, LONG* plRet) override;
    HRESULT Operation_ClearErrorHistory(LONG* plRet) override;
    HRESULT Diagnosis_GetTroubleA1(LONG* plResult, LONG* plRet) override;
    HRESULT Diagnosis_GetTroubleA2(SHORT* psResult, LONG* plFrequency, SHORT* psDecimalPoint, SHORT* psUnitCode,
                                   LONG* plRet) override;
    HRESULT Diagnosis_GetTroubleA3(SHORT sType, LONG* plParameter, SHORT* psDecimalPoint, SHORT* psUnitCode,
                                   LONG* plRet) override;
    HRESULT Monitor_Read(SHORT sType, LONG* plValue, SHORT* psDecimalPoint, SHORT* psUnitCode, LONG* plRet) override;
    HRESULT Monitor_GetInput(SHORT* psTerminal, LONG* plRet) override;
    HRESULT Monitor_GetInputLocation(SHORT sIndex, SHORT* psTerminalX1, SHORT* psTerminalX2, SHORT* psTerminalX3,
                                     SHORT* psTerminalX4, SHORT* psStatus, LONG* plRet) override;
    HRESULT Monitor_GetOutputLocation(SHORT sIndex, SHORT* psTerminalY1, SHORT* psTerminalY2, SHORT* psTerminalY3,
                                      SHORT* psTerminalY4, SHORT* psStatus, LONG* plRet) override;
    HRESULT Configuration_GetModelCode(SHORT* psModel, SHORT* psCapacity, SHORT* psVoltage, LONG* plRet) override;
    // The caller receives a BSTR that it owns and frees with SysFreeString, by the COM rule for
    // output strings.
    HRESULT Configuration_GetOption(SHORT sIndex, BSTR* pbstrOption, LONG* plRet) override;
    // Both BSTRs are inputs and stay the property of the caller. They have to become wide strings
    // for the inner interface, which is why this is not a plain pass-through.
    HRESULT Configuration_SetPuCode(SHORT sCode, BSTR bstrVersion, BSTR bstrSubNum, LONG* plRet) override;
    // Two strings come back from one call, so there are two allocations to account for, on the
    // failure path as well as on success.
    HRESULT Configuration_GetVersion(SHORT sType, BSTR* pbstrVersion, BSTR* pbstrSubNum, LONG* plRet) override;
    // From here on come further operations of the earlier groups. The function table takes its
    // order from IDispTalInvCommunication, so moving a declaration within this class changes
    // nothing for clients.
    HRESULT Parameter_GetClearValueInfo(SHORT sIndex, LONG* plInfo, LONG* plRet) override;
    HRESULT Parameter_GetE2ROM(SHORT sAddress, SHORT* psData, LONG* plRet) override;
    HRESULT Parameter_SetE2ROM(SHORT sAddress, SHORT sData, LONG* plRet) override;
    HRESULT Operation_SetControlRun(SHORT sControl, LONG* plRet) override;
    HRESULT Operation_SetControlStop(LONG* plRet) override;
    HRESULT Operation_GetTraceData(SHORT sAddress, SHORT* psData, LONG* plRet) override;
    HRESULT Monitor_Read2(SHORT sType, LONG* plValue, SHORT* psDecimalPoint, SHORT* psUnitCode, LONG* plRet) override;
    HRESULT MachineAnalyzer_Start(SHORT sCode, SHORT sCycle, LONG* plRet) override;
    HRESULT MachineAnalyzer_SetTorque(SHORT sTorque, LONG* plRet) override;
    HRESULT MachineAnalyzer_SetStrokeLimit(SHORT sStrokeLimit, LONG* plRet) override;
    HRESULT MachineAnalyzer_SetAxisDirection(SHORT sAxisDirection, LONG* plRet) override;
    HRESULT MachineAnalyzer_SetFilterTimeConst(SHORT sFilterTimeConst, LONG* plRet) override;
    HRESULT MachineAnalyzer_GetStatus(SHORT* psTuning, SHORT* psError, LONG* plRet) override;
    HRESULT MachineAnalyzer_GetRatingTorque(LONG* plRatingTorque, LONG* plRet) override;
    HRESULT MachineAnalyzer_GetData(SHORT sIndex, SHORT* psTorque, SHORT* psCycle, LONG* plRet) override;
    // Takes one string and returns another, so conversion runs in both directions. A BSTR stores
    // its length and may contain a zero character, while a zero ends an ordinary wide string.
    HRESULT Generic_CommandData(BSTR bstrSendData, SHORT sControlCode, SHORT sSumCode, BSTR* pbstrReceiveData,
                                LONG* plRet) override;
    HRESULT Configuration_GetRegionCode(SHORT* psCode, LONG* plRet) override;
    HRESULT Monitor_GetOutput(SHORT* psTerminal, LONG* plRet) override;
    HRESULT Monitor_GetOptionInput(LONG* plTerminal, LONG* plRet) override;
    HRESULT Monitor_GetOptionOutput(LONG* plTerminal, LONG* plRet) override;

protected:
    // Leaves the pointers null. The work that can fail waits for FinalConstruct, which can return
    // an HRESULT where a constructor cannot.
    DispTalInvCommunication() = default;
    // Releases the interfaces held, in the reverse order of FinalConstruct.
    ~DispTalInvCommunication();

private:
    // The eight pointers are interfaces of the same inner object, so whatever state that object
    // keeps is shared by the groups of operations.
    ITalInvCommunication* communication_ = nullptr;
    // Also serves the Parameter_ operations declared further down, among them the E2ROM pair.
    ITalInvParameter2* parameter_ = nullptr;
    ITalInvOperation2* operation_ = nullptr;
    ITalInvDiagnosis* diagnosis_ = nullptr;
    // One pointer serves both Monitor_Read and Monitor_Read2.
    ITalInvMonitor3* monitor_ = nullptr;
    ITalInvConfiguration2* configuration_ = nullptr;
    ITalInvMachineAnalyzer* analyzer_ = nullptr;
    // When FinalConstruct ends early, the pointers it has not reached are still null, so code that
    // releases them has to allow for that.
    ITalInvGeneric* generic_ = nullptr;
};
