// The operations of DispTalInvCommunication without texts: outputs tested and
// cleared, then the call goes unchanged to TalInvCommunication.
#include "server/automation/DispTalInvCommunication.h"

#include "server/automation/OutputArguments.h"

// Carries the calls that deal in numbers alone from the automation interface to the inner object.
// Each method takes the same two steps: a null among the output pointers ends the call with
// E_POINTER before the inner object is reached; otherwise the interface pointer of the group
// receives the arguments, and its HRESULT goes back as it is. Those interface pointers are not
// tested, so FinalConstruct must have succeeded first. Nothing is stored here between calls: what
// one call sets can affect a later one only through the inner object.
HRESULT DispTalInvCommunication::SetComProtocol(LONG lPort, LONG lBaudRate, LONG lDataBits, LONG lParity,
                                                LONG lStopBits, LONG lWaitTime, LONG lCrLf, LONG lTimeOut, LONG* plRet)
{
    // plRet is the one output, so it is the one argument tested. The eight settings go on
    // unexamined, and judging their ranges is left to the inner object.
    if (!ClearOutputs(plRet))
        return E_POINTER;
    // Nine arguments, eight of them plain LONGs: two swapped settings would still compile, so the
    // order has to be compared with the interface by eye.
    return communication_->SetComProtocol(lPort, lBaudRate, lDataBits, lParity, lStopBits, lWaitTime, lCrLf, lTimeOut,
                                          plRet);
}

HRESULT DispTalInvCommunication::Open(LONG lConnectType, LONG* plRet)
{
    // Clearing comes before the call so that, if the inner operation fails without writing, the
    // caller finds a cleared value and not whatever its variable held before.
    if (!ClearOutputs(plRet))
        return E_POINTER;
    // The caller gets two results, the returned HRESULT and the number at plRet. Nothing here
    // turns one into the other, so a caller has to look at both.
    return communication_->Open(lConnectType, plRet);
}

HRESULT DispTalInvCommunication::Close(LONG* plRet)
{
    if (!ClearOutputs(plRet))
        return E_POINTER;
    // The interfaces stay held after this, so a later Open on the same object still has a pointer
    // to go through; giving them up is the destructor's work.
    return communication_->Close(plRet);
}

HRESULT DispTalInvCommunication::SetAccess(LONG lAddress, LONG* plRet)
{
    if (!ClearOutputs(plRet))
        return E_POINTER;
    // lAddress is not copied into this object, which is why GetAccess has to ask the inner object
    // for it.
    return communication_->SetAccess(lAddress, plRet);
}

HRESULT DispTalInvCommunication::GetAccess(LONG* plAddress, LONG* plRet)
{
    // plRet leads this list but comes last in the forwarded call. In the list the order is
    // harmless, since both are merely tested and cleared; in the call a swap of the two LONG
    // pointers would compile and put the address where the result belongs.
    if (!ClearOutputs(plRet, plAddress))
        return E_POINTER;
    return communication_->GetAccess(plAddress, plRet);
}

HRESULT DispTalInvCommunication::ReleaseLevel2(LONG* plRet)
{
    if (!ClearOutputs(plRet))
        return E_POINTER;
    // Unlike IUnknown's Release, this gives up no reference held here: communication_ stays set
    // and can be used afterwards.
    return communication_->ReleaseLevel2(plRet);
}

HRESULT DispTalInvCommunication::ReleaseLevel3(LONG* plRet)
{
    if (!ClearOutputs(plRet))
        return E_POINTER;
    return communication_->ReleaseLevel3(plRet);
}

HRESULT DispTalInvCommunication::Parameter_GetInitValue(SHORT sIndex, LONG* plInitValue, SHORT* psDecimalPoint,
                                                        SHORT* psUnitCode, LONG* plRet)
{
    // LONG and SHORT pointers stand side by side here and must keep their real types: a SHORT
    // cleared as a four-byte LONG would also overwrite the two bytes behind it.
    if (!ClearOutputs(plRet, plInitValue, psDecimalPoint, psUnitCode))
        return E_POINTER;
    return parameter_->GetInitValue(sIndex, plInitValue, psDecimalPoint, psUnitCode, plRet);
}

HRESULT DispTalInvCommunication::Parameter_GetParameter(SHORT sIndex, SHORT sType, LONG* plValue, SHORT* psDecimalPoint,
                                                        SHORT* psUnitCode, LONG* plRet)
{
    if (!ClearOutputs(plRet, plValue, psDecimalPoint, psUnitCode))
        return E_POINTER;
    // Value, decimal point and unit code come from a single inner call and so belong together. The
    // number is not scaled on the way.
    return parameter_->GetParameter(sIndex, sType, plValue, psDecimalPoint, psUnitCode, plRet);
}

HRESULT DispTalInvCommunication::Parameter_GetProgram1(SHORT sIndex, SHORT sType, SHORT* psDirection, LONG* plFrequency,
                                                       SHORT* psDecimalPoint, SHORT* psUnitCode, SHORT* psTimeInt,
                                                       SHORT* psTimeDec, SHORT* psTimeUnit, LONG* plRet)
{
    // One null among these eight pointers refuses the whole call, so a caller interested in the
    // frequency alone still has to supply a place for the rest.
    if (!ClearOutputs(plRet, psDirection, plFrequency, psDecimalPoint, psUnitCode, psTimeInt, psTimeDec, psTimeUnit))
        return E_POINTER;
    // Six of the outputs are SHORT pointers, and the compiler accepts them in whatever order they
    // stand. The time has a unit code of its own, psTimeUnit, apart from the psUnitCode that
    // follows the frequency's decimal point.
    return parameter_->GetProgram1(sIndex, sType, psDirection, plFrequency, psDecimalPoint, psUnitCode, psTimeInt,
                                   psTimeDec, psTimeUnit, plRet);
}

HRESULT DispTalInvCommunication::Parameter_GetProgram2(SHORT sIndex, SHORT sType, SHORT* psTimeInt, SHORT* psTimeDec,
                                                       SHORT* psUnitCode, LONG* plRet)
{
    if (!ClearOutputs(plRet, psTimeInt, psTimeDec, psUnitCode))
        return E_POINTER;
    // Here psUnitCode follows the two time parts, while in GetProgram1 it stands before them. As
    // the types are equal, an argument list copied from there would compile and mix up the
    // outputs.
    return parameter_->GetProgram2(sIndex, sType, psTimeInt, psTimeDec, psUnitCode, plRet);
}

HRESULT DispTalInvCommunication::Parameter_GetFmAm(SHORT sIndex, SHORT sType, LONG* plProofreading, SHORT* psFmCheck,
                                                   LONG* plRet)
{
    if (!ClearOutputs(plRet, plProofreading, psFmCheck))
        return E_POINTER;
    return parameter_->GetFmAm(sIndex, sType, plProofreading, psFmCheck, plRet);
}

HRESULT DispTalInvCommunication::Parameter_GetAdjust(SHORT sIndex, SHORT sType, SHORT* psAnalog, SHORT* psAnalogPoint,
                                                     SHORT* psAnalogUnit, LONG* plOffsetGain, SHORT* psOffsetGainPoint,
                                                     SHORT* psOffsetGainUnit, LONG* plRet)
{
    // A new output has to be added to this list as well as to the call below; left out here, a
    // null pointer would go through to the inner object.
    if (!ClearOutputs(plRet, psAnalog, psAnalogPoint, psAnalogUnit, plOffsetGain, psOffsetGainPoint, psOffsetGainUnit))
        return E_POINTER;
    // The outputs form two triples of value, point and unit, one for the analog side and one for
    // offset and gain. Just the second triple has a LONG value; points and units are SHORT in both
    // and must not be crossed.
    return parameter_->GetAdjust(sIndex, sType, psAnalog, psAnalogPoint, psAnalogUnit, plOffsetGain, psOffsetGainPoint,
                                 psOffsetGainUnit, plRet);
}

HRESULT DispTalInvCommunication::Parameter_AnalogMonitor(SHORT sIndex, SHORT* psValue, SHORT* psDecimalPoint,
                                                         SHORT* psUnitCode, LONG* plRet)
{
    if (!ClearOutputs(plRet, psValue, psDecimalPoint, psUnitCode))
        return E_POINTER;
    // The value is a SHORT here, not a LONG as in GetParameter, so its range is -32768 to 32767.
    return parameter_->AnalogMonitor(sIndex, psValue, psDecimalPoint, psUnitCode, plRet);
}

HRESULT DispTalInvCommunication::Parameter_SetParameter(SHORT sIndex, SHORT sType, LONG lValue, LONG* plRet)
{
    if (!ClearOutputs(plRet))
        return E_POINTER;
    // There is no argument for a decimal point or unit code, so lValue must already be the whole
    // number the inner object expects.
    return parameter_->SetParameter(sIndex, sType, lValue, plRet);
}

HRESULT DispTalInvCommunication::Parameter_SetProgram1(SHORT sIndex, SHORT sType, SHORT sDirection, LONG lFrequency,
                                                       SHORT sTimeInt, SHORT sTimeDec, LONG* plRet)
{
    if (!ClearOutputs(plRet))
        return E_POINTER;
    // Takes back less than GetProgram1 hands out: direction, frequency and the two time parts, but
    // no decimal point and no unit codes. A caller that reads, edits and writes has to drop those
    // three.
    return parameter_->SetProgram1(sIndex, sType, sDirection, lFrequency, sTimeInt, sTimeDec, plRet);
}

HRESULT DispTalInvCommunication::Parameter_SetProgram2(SHORT sIndex, SHORT sType, SHORT sTimeInt, SHORT sTimeDec,
                                                       LONG* plRet)
{
    if (!ClearOutputs(plRet))
        return E_POINTER;
    return parameter_->SetProgram2(sIndex, sType, sTimeInt, sTimeDec, plRet);
}

HRESULT DispTalInvCommunication::Parameter_SetFmAm(SHORT sIndex, SHORT sType, LONG lProofreading, LONG* plRet)
{
    if (!ClearOutputs(plRet))
        return E_POINTER;
    // The psFmCheck output of GetFmAm has no counterpart here; the proofreading value is what can
    // be written.
    return parameter_->SetFmAm(sIndex, sType, lProofreading, plRet);
}

HRESULT DispTalInvCommunication::Parameter_SetAdjust(SHORT sIndex, SHORT sType, SHORT sAnalog, LONG lOffsetGain,
                                                     SHORT sDataCode, LONG* plRet)
{
    if (!ClearOutputs(plRet))
        return E_POINTER;
    // sDataCode is not among the outputs of GetAdjust, so a caller cannot get it by reading the
    // adjustment first; the points and units read there are not passed back.
    return parameter_->SetAdjust(sIndex, sType, sAnalog, lOffsetGain, sDataCode, plRet);
}

HRESULT DispTalInvCommunication::Parameter_ParameterClear(SHORT sType, LONG* plRet)
{
    if (!ClearOutputs(plRet))
        return E_POINTER;
    // The request goes out at once. No copy of the parameters is kept here, so a caller that may
    // want them back has to read them beforehand.
    return parameter_->ParameterClear(sType, plRet);
}

HRESULT DispTalInvCommunication::Parameter_SetClearValue(SHORT sIndex, LONG* plRet)
{
    if (!ClearOutputs(plRet))
        return E_POINTER;
    // Takes an index and no value; Parameter_GetClearValueInfo is the read that takes an index in
    // the same way.
    return parameter_->SetClearValue(sIndex, plRet);
}

HRESULT DispTalInvCommunication::Parameter_GetAutoTuning(SHORT* psStatus, LONG* plRet)
{
    if (!ClearOutputs(plRet, psStatus))
        return E_POINTER;
    // One call gives one reading. Nothing here waits or repeats, so following the status over time
    // means calling again.
    return parameter_->GetAutoTuning(psStatus, plRet);
}

HRESULT DispTalInvCommunication::Operation_Reset(LONG* plRet)
{
    if (!ClearOutputs(plRet))
        return E_POINTER;
    // Acts through operation_ alone: this object's interface pointers are neither released nor
    // fetched again, and later calls use the same ones.
    return operation_->Reset(plRet);
}

HRESULT DispTalInvCommunication::Operation_GetFrequency(SHORT sType, LONG* plFrequency, SHORT* psDecimalPoint,
                                                        SHORT* psUnitCode, LONG* plRet)
{
    if (!ClearOutputs(plRet, plFrequency, psDecimalPoint, psUnitCode))
        return E_POINTER;
    return operation_->GetFrequency(sType, plFrequency, psDecimalPoint, psUnitCode, plRet);
}

HRESULT DispTalInvCommunication::Operation_SetFrequency(SHORT sType, LONG lFrequency, LONG* plRet)
{
    if (!ClearOutputs(plRet))
        return E_POINTER;
    // The number is passed on as it stands: 6000 given here leaves as 6000, whatever decimal point
    // an earlier Operation_GetFrequency reported.
    return operation_->SetFrequency(sType, lFrequency, plRet);
}

HRESULT DispTalInvCommunication::Operation_GetControl(SHORT* psControl, LONG* plRet)
{
    if (!ClearOutputs(plRet, psControl))
        return E_POINTER;
    return operation_->GetControl(psControl, plRet);
}

HRESULT DispTalInvCommunication::Operation_SetControl(SHORT sControl, LONG* plRet)
{
    if (!ClearOutputs(plRet))
        return E_POINTER;
    return operation_->SetControl(sControl, plRet);
}

HRESULT DispTalInvCommunication::Operation_SetControl2(SHORT sControl, LONG* plRet)
{
    if (!ClearOutputs(plRet))
        return E_POINTER;
    // SetControl, SetControl2 and SetControlRun have the same signature but are separate inner
    // operations. Calling the wrong one compiles, so the name is the thing to check when changing
    // these.
    return operation_->SetControl2(sControl, plRet);
}

HRESULT DispTalInvCommunication::Operation_GetMode(SHORT* psMode, SHORT* psStatus, SHORT* psAlarm, SHORT* psAutoTuning,
                                                   LONG* plRet)
{
    if (!ClearOutputs(plRet, psMode, psStatus, psAlarm, psAutoTuning))
        return E_POINTER;
    // Four SHORT pointers in a row: mode, status, alarm, auto tuning. Getting the order wrong
    // would show an alarm as a status without an error from the compiler.
    return operation_->GetMode(psMode, psStatus, psAlarm, psAutoTuning, plRet);
}

HRESULT DispTalInvCommunication::Operation_SetMode(SHORT sMode, LONG* plRet)
{
    if (!ClearOutputs(plRet))
        return E_POINTER;
    return operation_->SetMode(sMode, plRet);
}

HRESULT DispTalInvCommunication::Operation_GetErrorHistory(SHORT sIndex, SHORT sType, SHORT* psContent, LONG* plValue,
                                                           SHORT* psDecimalPoint, SHORT* psUnitCode, LONG* plRet)
{
    if (!ClearOutputs(plRet, psContent, plValue, psDecimalPoint, psUnitCode))
        return E_POINTER;
    // Fetches what belongs to one sIndex and sType. Walking the history takes a call for each
    // index, and as nothing is locked between them, Operation_ClearErrorHistory may come in the
    // middle.
    return operation_->GetErrorHistory(sIndex, sType, psContent, plValue, psDecimalPoint, psUnitCode, plRet);
}

HRESULT DispTalInvCommunication::Operation_ClearErrorHistory(LONG* plRet)
{
    if (!ClearOutputs(plRet))
        return E_POINTER;
    return operation_->ClearErrorHistory(plRet);
}

HRESULT DispTalInvCommunication::Diagnosis_GetTroubleA1(LONG* plResult, LONG* plRet)
{
    if (!ClearOutputs(plRet, plResult))
        return E_POINTER;
    // The result is a LONG here but a SHORT in GetTroubleA2, so the two outputs cannot share a
    // variable.
    return diagnosis_->GetTroubleA1(plResult, plRet);
}

HRESULT DispTalInvCommunication::Diagnosis_GetTroubleA2(SHORT* psResult, LONG* plFrequency, SHORT* psDecimalPoint,
                                                        SHORT* psUnitCode, LONG* plRet)
{
    if (!ClearOutputs(plRet, psResult, plFrequency, psDecimalPoint, psUnitCode))
        return E_POINTER;
    return diagnosis_->GetTroubleA2(psResult, plFrequency, psDecimalPoint, psUnitCode, plRet);
}

HRESULT DispTalInvCommunication::Diagnosis_GetTroubleA3(SHORT sType, LONG* plParameter, SHORT* psDecimalPoint,
                                                        SHORT* psUnitCode, LONG* plRet)
{
    if (!ClearOutputs(plRet, plParameter, psDecimalPoint, psUnitCode))
        return E_POINTER;
    // The output order matches GetTroubleA2 from the LONG onwards, but sType is an input here and
    // there is no psResult.
    return diagnosis_->GetTroubleA3(sType, plParameter, psDecimalPoint, psUnitCode, plRet);
}

HRESULT DispTalInvCommunication::Monitor_Read(SHORT sType, LONG* plValue, SHORT* psDecimalPoint, SHORT* psUnitCode,
                                              LONG* plRet)
{
    if (!ClearOutputs(plRet, plValue, psDecimalPoint, psUnitCode))
        return E_POINTER;
    // sType is handed on without a range check; an unsuitable one can be refused by the inner
    // object alone.
    return monitor_->Read(sType, plValue, psDecimalPoint, psUnitCode, plRet);
}

HRESULT DispTalInvCommunication::Monitor_GetInput(SHORT* psTerminal, LONG* plRet)
{
    if (!ClearOutputs(plRet, psTerminal))
        return E_POINTER;
    return monitor_->GetInput(psTerminal, plRet);
}

HRESULT DispTalInvCommunication::Monitor_GetInputLocation(SHORT sIndex, SHORT* psTerminalX1, SHORT* psTerminalX2,
                                                          SHORT* psTerminalX3, SHORT* psTerminalX4, SHORT* psStatus,
                                                          LONG* plRet)
{
    if (!ClearOutputs(plRet, psTerminalX1, psTerminalX2, psTerminalX3, psTerminalX4, psStatus))
        return E_POINTER;
    // The four terminals and the status are five SHORT pointers in a row. They have to keep the X1
    // to X4 order, with the status after them.
    return monitor_->GetInputLocation(sIndex, psTerminalX1, psTerminalX2, psTerminalX3, psTerminalX4, psStatus, plRet);
}

HRESULT DispTalInvCommunication::Monitor_GetOutputLocation(SHORT sIndex, SHORT* psTerminalY1, SHORT* psTerminalY2,
                                                           SHORT* psTerminalY3, SHORT* psTerminalY4, SHORT* psStatus,
                                                           LONG* plRet)
{
    if (!ClearOutputs(plRet, psTerminalY1, psTerminalY2, psTerminalY3, psTerminalY4, psStatus))
        return E_POINTER;
    // Same shape as the input version, so the operation name and the Y pointers are what keeps the
    // two apart; a copied line calling GetInputLocation would compile.
    return monitor_->GetOutputLocation(sIndex, psTerminalY1, psTerminalY2, psTerminalY3, psTerminalY4, psStatus, plRet);
}

HRESULT DispTalInvCommunication::Configuration_GetModelCode(SHORT* psModel, SHORT* psCapacity, SHORT* psVoltage,
                                                            LONG* plRet)
{
    if (!ClearOutputs(plRet, psModel, psCapacity, psVoltage))
        return E_POINTER;
    return configuration_->GetModelCode(psModel, psCapacity, psVoltage, plRet);
}

HRESULT DispTalInvCommunication::Parameter_GetClearValueInfo(SHORT sIndex, LONG* plInfo, LONG* plRet)
{
    if (!ClearOutputs(plRet, plInfo))
        return E_POINTER;
    return parameter_->GetClearValueInfo(sIndex, plInfo, plRet);
}

HRESULT DispTalInvCommunication::Parameter_GetE2ROM(SHORT sAddress, SHORT* psData, LONG* plRet)
{
    if (!ClearOutputs(plRet, psData))
        return E_POINTER;
    // A SHORT address ends at 32767. A caller with the 16-bit address 40000 can pass it just as
    // -25536, which is 40000 - 65536, and that number goes on unchanged.
    return parameter_->GetE2ROM(sAddress, psData, plRet);
}

HRESULT DispTalInvCommunication::Parameter_SetE2ROM(SHORT sAddress, SHORT sData, LONG* plRet)
{
    if (!ClearOutputs(plRet))
        return E_POINTER;
    // Writes without reading back. A caller that wants to be sure of the stored value has to
    // follow with Parameter_GetE2ROM for the same address.
    return parameter_->SetE2ROM(sAddress, sData, plRet);
}

HRESULT DispTalInvCommunication::Operation_SetControlRun(SHORT sControl, LONG* plRet)
{
    if (!ClearOutputs(plRet))
        return E_POINTER;
    return operation_->SetControlRun(sControl, plRet);
}

HRESULT DispTalInvCommunication::Operation_SetControlStop(LONG* plRet)
{
    if (!ClearOutputs(plRet))
        return E_POINTER;
    // Stopping takes no control value, unlike Operation_SetControlRun, so there is nothing to
    // forward but plRet.
    return operation_->SetControlStop(plRet);
}

HRESULT DispTalInvCommunication::Operation_GetTraceData(SHORT sAddress, SHORT* psData, LONG* plRet)
{
    if (!ClearOutputs(plRet, psData))
        return E_POINTER;
    // One SHORT comes back per call, so collecting 100 trace values takes 100 calls, with the
    // caller choosing the addresses.
    return operation_->GetTraceData(sAddress, psData, plRet);
}

HRESULT DispTalInvCommunication::Monitor_Read2(SHORT sType, LONG* plValue, SHORT* psDecimalPoint, SHORT* psUnitCode,
                                               LONG* plRet)
{
    if (!ClearOutputs(plRet, plValue, psDecimalPoint, psUnitCode))
        return E_POINTER;
    // Same arguments as Monitor_Read but another inner operation, so one must not be replaced by
    // the other on the strength of the signature.
    return monitor_->Read2(sType, plValue, psDecimalPoint, psUnitCode, plRet);
}

HRESULT DispTalInvCommunication::MachineAnalyzer_Start(SHORT sCode, SHORT sCycle, LONG* plRet)
{
    if (!ClearOutputs(plRet))
        return E_POINTER;
    // No order between this and the MachineAnalyzer_Set calls is enforced here; whether a setting
    // may follow the start is for the inner object to decide.
    return analyzer_->Start(sCode, sCycle, plRet);
}

HRESULT DispTalInvCommunication::MachineAnalyzer_SetTorque(SHORT sTorque, LONG* plRet)
{
    if (!ClearOutputs(plRet))
        return E_POINTER;
    return analyzer_->SetTorque(sTorque, plRet);
}

HRESULT DispTalInvCommunication::MachineAnalyzer_SetStrokeLimit(SHORT sStrokeLimit, LONG* plRet)
{
    if (!ClearOutputs(plRet))
        return E_POINTER;
    return analyzer_->SetStrokeLimit(sStrokeLimit, plRet);
}

HRESULT DispTalInvCommunication::MachineAnalyzer_SetAxisDirection(SHORT sAxisDirection, LONG* plRet)
{
    if (!ClearOutputs(plRet))
        return E_POINTER;
    return analyzer_->SetAxisDirection(sAxisDirection, plRet);
}

HRESULT DispTalInvCommunication::MachineAnalyzer_SetFilterTimeConst(SHORT sFilterTimeConst, LONG* plRet)
{
    if (!ClearOutputs(plRet))
        return E_POINTER;
    return analyzer_->SetFilterTimeConst(sFilterTimeConst, plRet);
}

HRESULT DispTalInvCommunication::MachineAnalyzer_GetStatus(SHORT* psTuning, SHORT* psError, LONG* plRet)
{
    if (!ClearOutputs(plRet, psTuning, psError))
        return E_POINTER;
    // psError is separate from plRet and from the HRESULT, and nothing here merges them: a call
    // can return S_OK and still deliver an error number at psError.
    return analyzer_->GetStatus(psTuning, psError, plRet);
}

HRESULT DispTalInvCommunication::MachineAnalyzer_GetRatingTorque(LONG* plRatingTorque, LONG* plRet)
{
    if (!ClearOutputs(plRet, plRatingTorque))
        return E_POINTER;
    // This torque is a LONG, while SetTorque and GetData use SHORT, so a caller that passes it on
    // has to check that it fits.
    return analyzer_->GetRatingTorque(plRatingTorque, plRet);
}

HRESULT DispTalInvCommunication::MachineAnalyzer_GetData(SHORT sIndex, SHORT* psTorque, SHORT* psCycle, LONG* plRet)
{
    if (!ClearOutputs(plRet, psTorque, psCycle))
        return E_POINTER;
    // Torque and cycle for one sIndex come from the same call, so they form a pair; both are SHORT
    // pointers and would swap without a compile error.
    return analyzer_->GetData(sIndex, psTorque, psCycle, plRet);
}

HRESULT DispTalInvCommunication::Configuration_GetRegionCode(SHORT* psCode, LONG* plRet)
{
    if (!ClearOutputs(plRet, psCode))
        return E_POINTER;
    return configuration_->GetRegionCode(psCode, plRet);
}

HRESULT DispTalInvCommunication::Monitor_GetOutput(SHORT* psTerminal, LONG* plRet)
{
    if (!ClearOutputs(plRet, psTerminal))
        return E_POINTER;
    return monitor_->GetOutput(psTerminal, plRet);
}

HRESULT DispTalInvCommunication::Monitor_GetOptionInput(LONG* plTerminal, LONG* plRet)
{
    if (!ClearOutputs(plRet, plTerminal))
        return E_POINTER;
    // Option terminals come back in a LONG, those of Monitor_GetInput and Monitor_GetOutput in a
    // SHORT, so the callers need variables of different widths.
    return monitor_->GetOptionInput(plTerminal, plRet);
}

HRESULT DispTalInvCommunication::Monitor_GetOptionOutput(LONG* plTerminal, LONG* plRet)
{
    if (!ClearOutputs(plRet, plTerminal))
        return E_POINTER;
    return monitor_->GetOptionOutput(plTerminal, plRet);
}
