// The dual interface IDispTalInvCommunication of TalInvAut's class
// DispTalInvCommunication: every drive operation of TalInvCommunication, flat,
// with automation types. Its operations take the slots 7 to 69 of the table of
// functions (after IUnknown and IDispatch) and the dispatch identifiers 1 to 63
// in the same order. Each returns an HRESULT and ends with the result code
// `plRet`; BSTR outputs are allocated by the server and freed by the caller.
#pragma once

#include "platform/com/Dispatch.h"

class IDispTalInvCommunication : public IDispatch {
public:
    virtual HRESULT SetComProtocol(LONG lPort, LONG lBaudRate, LONG lDataBits, LONG lParity, LONG lStopBits,
                                   LONG lWaitTime, LONG lCrLf, LONG lTimeOut, LONG* plRet) = 0;
    virtual HRESULT Open(LONG lConnectType, LONG* plRet) = 0;
    // The result code is a signed LONG, so codes with the top bit set read as negative numbers:
    // 0x80A0010A, given for a missing output pointer, is -2136997622. Compare with 0 for success,
    // not with "less than 0".
    virtual HRESULT Close(LONG* plRet) = 0;
    virtual HRESULT SetAccess(LONG lAddress, LONG* plRet) = 0;
    virtual HRESULT GetAccess(LONG* plAddress, LONG* plRet) = 0;
    virtual HRESULT ReleaseLevel2(LONG* plRet) = 0;
    virtual HRESULT ReleaseLevel3(LONG* plRet) = 0;
    // The reading is split over three outputs: the integer means little without its decimal point
    // and unit code, so keep the three together.
    virtual HRESULT Parameter_GetInitValue(SHORT sIndex, LONG* plInitValue, SHORT* psDecimalPoint, SHORT* psUnitCode,
                                           LONG* plRet) = 0;
    virtual HRESULT Parameter_GetParameter(SHORT sIndex, SHORT sType, LONG* plValue, SHORT* psDecimalPoint,
                                           SHORT* psUnitCode, LONG* plRet) = 0;
    // All seven outputs and the result code need a valid pointer, even when the caller wants just
    // one of them; a missing pointer makes the call end with E_POINTER.
    virtual HRESULT Parameter_GetProgram1(SHORT sIndex, SHORT sType, SHORT* psDirection, LONG* plFrequency,
                                          SHORT* psDecimalPoint, SHORT* psUnitCode, SHORT* psTimeInt, SHORT* psTimeDec,
                                          SHORT* psTimeUnit, LONG* plRet) = 0;
    virtual HRESULT Parameter_GetProgram2(SHORT sIndex, SHORT sType, SHORT* psTimeInt, SHORT* psTimeDec,
                                          SHORT* psUnitCode, LONG* plRet) = 0;
    virtual HRESULT Parameter_GetFmAm(SHORT sIndex, SHORT sType, LONG* plProofreading, SHORT* psFmCheck,
                                      LONG* plRet) = 0;
    virtual HRESULT Parameter_GetAdjust(SHORT sIndex, SHORT sType, SHORT* psAnalog, SHORT* psAnalogPoint,
                                        SHORT* psAnalogUnit, LONG* plOffsetGain, SHORT* psOffsetGainPoint,
                                        SHORT* psOffsetGainUnit, LONG* plRet) = 0;
    virtual HRESULT Parameter_AnalogMonitor(SHORT sIndex, SHORT* psValue, SHORT* psDecimalPoint, SHORT* psUnitCode,
                                            LONG* plRet) = 0;
    // Unlike Parameter_GetParameter, this takes the bare integer with no decimal point or unit
    // code, so the caller cannot state here what scale the value has.
    virtual HRESULT Parameter_SetParameter(SHORT sIndex, SHORT sType, LONG lValue, LONG* plRet) = 0;
    virtual HRESULT Parameter_SetProgram1(SHORT sIndex, SHORT sType, SHORT sDirection, LONG lFrequency, SHORT sTimeInt,
                                          SHORT sTimeDec, LONG* plRet) = 0;
    virtual HRESULT Parameter_SetProgram2(SHORT sIndex, SHORT sType, SHORT sTimeInt, SHORT sTimeDec, LONG* plRet) = 0;
    virtual HRESULT Parameter_SetFmAm(SHORT sIndex, SHORT sType, LONG lProofreading, LONG* plRet) = 0;
    // Not the mirror of Parameter_GetAdjust: the points and units have no input here, and
    // sDataCode has no matching output there, so a read result cannot be passed back unchanged.
    virtual HRESULT Parameter_SetAdjust(SHORT sIndex, SHORT sType, SHORT sAnalog, LONG lOffsetGain, SHORT sDataCode,
                                        LONG* plRet) = 0;
    virtual HRESULT Parameter_ParameterClear(SHORT sType, LONG* plRet) = 0;
    virtual HRESULT Parameter_SetClearValue(SHORT sIndex, LONG* plRet) = 0;
    virtual HRESULT Parameter_GetAutoTuning(SHORT* psStatus, LONG* plRet) = 0;
    virtual HRESULT Operation_Reset(LONG* plRet) = 0;
    // Outputs are cleared before the work starts, so a frequency of 0 can be left by a failed
    // call; check the result code before using it as a reading.
    virtual HRESULT Operation_GetFrequency(SHORT sType, LONG* plFrequency, SHORT* psDecimalPoint, SHORT* psUnitCode,
                                           LONG* plRet) = 0;
    virtual HRESULT Operation_SetFrequency(SHORT sType, LONG lFrequency, LONG* plRet) = 0;
    virtual HRESULT Operation_GetControl(SHORT* psControl, LONG* plRet) = 0;
    virtual HRESULT Operation_SetControl(SHORT sControl, LONG* plRet) = 0;
    // Has the same signature as Operation_SetControl just above it. Exchanging the two lines would
    // still compile, but clients that call slots 33 and 34 by position would then run the other
    // command.
    virtual HRESULT Operation_SetControl2(SHORT sControl, LONG* plRet) = 0;
    virtual HRESULT Operation_GetMode(SHORT* psMode, SHORT* psStatus, SHORT* psAlarm, SHORT* psAutoTuning,
                                      LONG* plRet) = 0;
    virtual HRESULT Operation_SetMode(SHORT sMode, LONG* plRet) = 0;
    virtual HRESULT Operation_GetErrorHistory(SHORT sIndex, SHORT sType, SHORT* psContent, LONG* plValue,
                                              SHORT* psDecimalPoint, SHORT* psUnitCode, LONG* plRet) = 0;
    virtual HRESULT Operation_ClearErrorHistory(LONG* plRet) = 0;
    // The result is a 32-bit LONG here but a 16-bit SHORT in Diagnosis_GetTroubleA2, so one
    // variable cannot serve both calls.
    virtual HRESULT Diagnosis_GetTroubleA1(LONG* plResult, LONG* plRet) = 0;
    virtual HRESULT Diagnosis_GetTroubleA2(SHORT* psResult, LONG* plFrequency, SHORT* psDecimalPoint, SHORT* psUnitCode,
                                           LONG* plRet) = 0;
    virtual HRESULT Diagnosis_GetTroubleA3(SHORT sType, LONG* plParameter, SHORT* psDecimalPoint, SHORT* psUnitCode,
                                           LONG* plRet) = 0;
    virtual HRESULT Monitor_Read(SHORT sType, LONG* plValue, SHORT* psDecimalPoint, SHORT* psUnitCode, LONG* plRet) = 0;
    virtual HRESULT Monitor_GetInput(SHORT* psTerminal, LONG* plRet) = 0;
    // The five outputs share one type, so the compiler does not notice arguments given in the
    // wrong order; the status comes after the four terminals.
    virtual HRESULT Monitor_GetInputLocation(SHORT sIndex, SHORT* psTerminalX1, SHORT* psTerminalX2,
                                             SHORT* psTerminalX3, SHORT* psTerminalX4, SHORT* psStatus,
                                             LONG* plRet) = 0;
    virtual HRESULT Monitor_GetOutputLocation(SHORT sIndex, SHORT* psTerminalY1, SHORT* psTerminalY2,
                                              SHORT* psTerminalY3, SHORT* psTerminalY4, SHORT* psStatus,
                                              LONG* plRet) = 0;
    virtual HRESULT Configuration_GetModelCode(SHORT* psModel, SHORT* psCapacity, SHORT* psVoltage, LONG* plRet) = 0;
    // The output is cleared first, so a BSTR still held in the caller's variable would be lost and
    // leak; free it before using the variable again.
    virtual HRESULT Configuration_GetOption(SHORT sIndex, BSTR* pbstrOption, LONG* plRet) = 0;
    // The two texts are inputs: the caller still owns them after the call and frees them with
    // SysFreeString.
    virtual HRESULT Configuration_SetPuCode(SHORT sCode, BSTR bstrVersion, BSTR bstrSubNum, LONG* plRet) = 0;
    virtual HRESULT Configuration_GetVersion(SHORT sType, BSTR* pbstrVersion, BSTR* pbstrSubNum, LONG* plRet) = 0;
    // Stands apart from the other Parameter_ operations, at identifier 44 and slot 50, where the
    // operations of ITalInvParameter2 begin. Moving it up to its group would renumber the
    // operations in between and break clients that hold the old slots or identifiers.
    virtual HRESULT Parameter_GetClearValueInfo(SHORT sIndex, LONG* plInfo, LONG* plRet) = 0;
    // SHORT is signed, so an address from 0x8000 up has to be passed as a negative number with the
    // same 16 bits: 0xFFFF becomes -1. The same holds for the data word.
    virtual HRESULT Parameter_GetE2ROM(SHORT sAddress, SHORT* psData, LONG* plRet) = 0;
    virtual HRESULT Parameter_SetE2ROM(SHORT sAddress, SHORT sData, LONG* plRet) = 0;
    virtual HRESULT Operation_SetControlRun(SHORT sControl, LONG* plRet) = 0;
    virtual HRESULT Operation_SetControlStop(LONG* plRet) = 0;
    virtual HRESULT Operation_GetTraceData(SHORT sAddress, SHORT* psData, LONG* plRet) = 0;
    virtual HRESULT Monitor_Read2(SHORT sType, LONG* plValue, SHORT* psDecimalPoint, SHORT* psUnitCode,
                                  LONG* plRet) = 0;
    virtual HRESULT MachineAnalyzer_Start(SHORT sCode, SHORT sCycle, LONG* plRet) = 0;
    virtual HRESULT MachineAnalyzer_SetTorque(SHORT sTorque, LONG* plRet) = 0;
    virtual HRESULT MachineAnalyzer_SetStrokeLimit(SHORT sStrokeLimit, LONG* plRet) = 0;
    virtual HRESULT MachineAnalyzer_SetAxisDirection(SHORT sAxisDirection, LONG* plRet) = 0;
    virtual HRESULT MachineAnalyzer_SetFilterTimeConst(SHORT sFilterTimeConst, LONG* plRet) = 0;
    virtual HRESULT MachineAnalyzer_GetStatus(SHORT* psTuning, SHORT* psError, LONG* plRet) = 0;
    virtual HRESULT MachineAnalyzer_GetRatingTorque(LONG* plRatingTorque, LONG* plRet) = 0;
    virtual HRESULT MachineAnalyzer_GetData(SHORT sIndex, SHORT* psTorque, SHORT* psCycle, LONG* plRet) = 0;
    // The received text is a BSTR, whereas ITalInvGeneric gives a task-allocated string. The two
    // have different allocators, so a text from one interface must not be freed by the rule of the
    // other.
    virtual HRESULT Generic_CommandData(BSTR bstrSendData, SHORT sControlCode, SHORT sSumCode, BSTR* pbstrReceiveData,
                                        LONG* plRet) = 0;
    virtual HRESULT Configuration_GetRegionCode(SHORT* psCode, LONG* plRet) = 0;
    virtual HRESULT Monitor_GetOutput(SHORT* psTerminal, LONG* plRet) = 0;
    // Writes 32 bits, while Monitor_GetInput and Monitor_GetOutput write 16; a SHORT variable
    // passed here through a cast would be overrun.
    virtual HRESULT Monitor_GetOptionInput(LONG* plTerminal, LONG* plRet) = 0;
    virtual HRESULT Monitor_GetOptionOutput(LONG* plTerminal, LONG* plRet) = 0;

protected:
    // Not virtual, because a virtual destructor would add entries to the table of functions that
    // the C declaration does not have. Being protected, it also stops clients from deleting the
    // object through this pointer; they call Release.
    ~IDispTalInvCommunication() = default;
};
