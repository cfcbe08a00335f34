// TalbridgeInv's class TalInvCommunication: one object per client, holding the
// line state of one InvSession, to which every operation of its thirteen
// interfaces goes unchanged. Wide-string texts are converted to and from the
// system code page on the way.
#pragma once

#include "server/bridge/engine/InvSession.h"
#include "server/interfaces/TalInvInterfaces.h"

#include <memory>

// The eight bases cover all thirteen interfaces, because ITalInvParameter2, ITalInvOperation2,
// ITalInvConfiguration2 and ITalInvMonitor3 bring their older forms with them. One override
// therefore serves a method whether it is called through the old or the new interface.
// FinalConstruct must have succeeded before any operation is called, since the forwarding methods
// use session_ without a check. Pointers are passed on as they come, so handling a null one is up
// to the session.
class TalInvCommunication : public ITalInvCommunication,
                            public ITalInvDiagnosis,
                            public ITalInvParameter2,
                            public ITalInvOperation2,
                            public ITalInvMachineAnalyzer,
                            public ITalInvGeneric,
                            public ITalInvConfiguration2,
                            public ITalInvMonitor3 {
public:
    // The pointer answering an interface: a base interface gives its most derived one.
    [[nodiscard]] void* InterfaceFor(REFIID riid);
    // Creates the InvSession; E_OUTOFMEMORY when it cannot be allocated.
    [[nodiscard]] HRESULT FinalConstruct();

    // ITalInvCommunication
    HRESULT SetComProtocol(LONG lPort, LONG lBaudRate, LONG lDataBits, LONG lParity, LONG lStopBits, LONG lWaitTime,
                           LONG lCrLf, LONG lTimeOut, LONG* plRet) override
    {
        // Eight LONGs stand in a row, so a swapped pair would still compile. Arguments 1, 19200,
        // 8, 2, 2, 0, 1, 2000 put 19200 in lBaudRate and 2000 in lTimeOut purely by position.
        return session_->SetComProtocol(lPort, lBaudRate, lDataBits, lParity, lStopBits, lWaitTime, lCrLf, lTimeOut,
                                        plRet);
    }
    // As in the other operations, there are two results: the HRESULT returned and the code the
    // session puts in *plRet.
    HRESULT Open(LONG lConnectType, LONG* plRet) override { return session_->Open(lConnectType, plRet); }
    HRESULT Close(LONG* plRet) override { return session_->Close(plRet); }
    HRESULT SetAccess(LONG lAddress, LONG* plRet) override { return session_->SetAccess(lAddress, plRet); }
    // Both pointers are LONG*, so the compiler would not notice the address and the result code
    // changing places.
    HRESULT GetAccess(LONG* plAddress, LONG* plRet) override { return session_->GetAccess(plAddress, plRet); }
    HRESULT ReleaseLevel2(LONG* plRet) override { return session_->ReleaseLevel2(plRet); }
    HRESULT ReleaseLevel3(LONG* plRet) override { return session_->ReleaseLevel3(plRet); }

    // ITalInvParameter
    HRESULT GetInitValue(SHORT sIndex, LONG* plInitValue, SHORT* psDecimalPoint, SHORT* psUnitCode,
                         LONG* plRet) override
    {
        // The value is a LONG, while its decimal point and unit come back through separate SHORTs;
        // those two have the same type and must keep their order.
        return session_->GetInitValue(sIndex, plInitValue, psDecimalPoint, psUnitCode, plRet);
    }
    HRESULT GetParameter(SHORT sIndex, SHORT sType, LONG* plValue, SHORT* psDecimalPoint, SHORT* psUnitCode,
                         LONG* plRet) override
    {
        // sIndex and sType are both SHORT, so their order here is all that keeps them apart.
        return session_->GetParameter(sIndex, sType, plValue, psDecimalPoint, psUnitCode, plRet);
    }
    HRESULT GetProgram1(SHORT sIndex, SHORT sType, SHORT* psDirection, LONG* plFrequency, SHORT* psDecimalPoint,
                        SHORT* psUnitCode, SHORT* psTimeInt, SHORT* psTimeDec, SHORT* psTimeUnit, LONG* plRet) override
    {
        // The last five outputs before plRet are all SHORT*; a mix-up among them would compile and
        // hand the caller wrong fields.
        return session_->GetProgram1(sIndex, sType, psDirection, plFrequency, psDecimalPoint, psUnitCode, psTimeInt,
                                     psTimeDec, psTimeUnit, plRet);
    }
    HRESULT GetProgram2(SHORT sIndex, SHORT sType, SHORT* psTimeInt, SHORT* psTimeDec, SHORT* psUnitCode,
                        LONG* plRet) override
    {
        // Unlike GetProgram1, this has no direction or frequency output, only the two time parts
        // and one unit.
        return session_->GetProgram2(sIndex, sType, psTimeInt, psTimeDec, psUnitCode, plRet);
    }
    HRESULT GetFmAm(SHORT sIndex, SHORT sType, LONG* plProofreading, SHORT* psFmCheck, LONG* plRet) override
    {
        // The two outputs differ in type, LONG* and SHORT*, so here a swap is caught by the
        // compiler.
        return session_->GetFmAm(sIndex, sType, plProofreading, psFmCheck, plRet);
    }
    HRESULT GetAdjust(SHORT sIndex, SHORT sType, SHORT* psAnalog, SHORT* psAnalogPoint, SHORT* psAnalogUnit,
                      LONG* plOffsetGain, SHORT* psOffsetGainPoint, SHORT* psOffsetGainUnit, LONG* plRet) override
    {
        // Two groups of value, decimal point and unit: the analog value is a SHORT and the offset
        // or gain a LONG, which a caller's variables must match.
        return session_->GetAdjust(sIndex, sType, psAnalog, psAnalogPoint, psAnalogUnit, plOffsetGain,
                                   psOffsetGainPoint, psOffsetGainUnit, plRet);
    }
    HRESULT AnalogMonitor(SHORT sIndex, SHORT* psValue, SHORT* psDecimalPoint, SHORT* psUnitCode, LONG* plRet) override
    {
        // The value is a SHORT here, while GetParameter and Read deliver a LONG.
        return session_->AnalogMonitor(sIndex, psValue, psDecimalPoint, psUnitCode, plRet);
    }
    HRESULT SetParameter(SHORT sIndex, SHORT sType, LONG lValue, LONG* plRet) override
    {
        // Writing takes no decimal point or unit, although GetParameter returns both; lValue goes
        // to the session as the bare integer.
        return session_->SetParameter(sIndex, sType, lValue, plRet);
    }
    HRESULT SetProgram1(SHORT sIndex, SHORT sType, SHORT sDirection, LONG lFrequency, SHORT sTimeInt, SHORT sTimeDec,
                        LONG* plRet) override
    {
        // Integers convert silently, so swapping sDirection and lFrequency would compile and cut
        // the frequency to 16 bits: 70000 would arrive as 4464.
        return session_->SetProgram1(sIndex, sType, sDirection, lFrequency, sTimeInt, sTimeDec, plRet);
    }
    HRESULT SetProgram2(SHORT sIndex, SHORT sType, SHORT sTimeInt, SHORT sTimeDec, LONG* plRet) override
    {
        return session_->SetProgram2(sIndex, sType, sTimeInt, sTimeDec, plRet);
    }
    HRESULT SetFmAm(SHORT sIndex, SHORT sType, LONG lProofreading, LONG* plRet) override
    {
        return session_->SetFmAm(sIndex, sType, lProofreading, plRet);
    }
    HRESULT SetAdjust(SHORT sIndex, SHORT sType, SHORT sAnalog, LONG lOffsetGain, SHORT sDataCode, LONG* plRet) override
    {
        // lOffsetGain is the only LONG among the values; in a SHORT position it would lose its
        // upper bits without an error.
        return session_->SetAdjust(sIndex, sType, sAnalog, lOffsetGain, sDataCode, plRet);
    }
    HRESULT ParameterClear(SHORT sType, LONG* plRet) override { return session_->ParameterClear(sType, plRet); }
    // Takes an index, whereas ParameterClear takes a type; both are SHORT, so calling one for the
    // other compiles.
    HRESULT SetClearValue(SHORT sIndex, LONG* plRet) override { return session_->SetClearValue(sIndex, plRet); }
    HRESULT GetAutoTuning(SHORT* psStatus, LONG* plRet) override { return session_->GetAutoTuning(psStatus, plRet); }

    // ITalInvOperation
    HRESULT Reset(LONG* plRet) override { return session_->Reset(plRet); }
    HRESULT GetFrequency(SHORT sType, LONG* plFrequency, SHORT* psDecimalPoint, SHORT* psUnitCode, LONG* plRet) override
    {
        // The outputs have the same shape as those of GetParameter: a LONG value with its decimal
        // point and unit apart.
        return session_->GetFrequency(sType, plFrequency, psDecimalPoint, psUnitCode, plRet);
    }
    HRESULT SetFrequency(SHORT sType, LONG lFrequency, LONG* plRet) override
    {
        // Only the type and the bare LONG go in; no decimal point or unit accompanies them.
        return session_->SetFrequency(sType, lFrequency, plRet);
    }
    HRESULT GetControl(SHORT* psControl, LONG* plRet) override { return session_->GetControl(psControl, plRet); }
    HRESULT SetControl(SHORT sControl, LONG* plRet) override { return session_->SetControl(sControl, plRet); }
    // Not another name for SetControl: the session has a separate operation for it, with the same
    // signature, so the two must not be merged.
    HRESULT SetControl2(SHORT sControl, LONG* plRet) override { return session_->SetControl2(sControl, plRet); }
    HRESULT GetMode(SHORT* psMode, SHORT* psStatus, SHORT* psAlarm, SHORT* psAutoTuning, LONG* plRet) override
    {
        // Four SHORT* outputs in a row, told apart only by position.
        return session_->GetMode(psMode, psStatus, psAlarm, psAutoTuning, plRet);
    }
    HRESULT SetMode(SHORT sMode, LONG* plRet) override { return session_->SetMode(sMode, plRet); }
    HRESULT GetErrorHistory(SHORT sIndex, SHORT sType, SHORT* psContent, LONG* plValue, SHORT* psDecimalPoint,
                            SHORT* psUnitCode, LONG* plRet) override
    {
        // Each call reads one item, chosen by index and type. psContent and plValue are separate
        // outputs, and the session decides which of them it fills.
        return session_->GetErrorHistory(sIndex, sType, psContent, plValue, psDecimalPoint, psUnitCode, plRet);
    }
    HRESULT ClearErrorHistory(LONG* plRet) override { return session_->ClearErrorHistory(plRet); }

    // ITalInvDiagnosis
    HRESULT GetTroubleA1(LONG* plResult, LONG* plRet) override { return session_->GetTroubleA1(plResult, plRet); }
    HRESULT GetTroubleA2(SHORT* psResult, LONG* plFrequency, SHORT* psDecimalPoint, SHORT* psUnitCode,
                         LONG* plRet) override
    {
        // The result itself is a SHORT here but a LONG in GetTroubleA1, so the two cannot share a
        // caller's variable.
        return session_->GetTroubleA2(psResult, plFrequency, psDecimalPoint, psUnitCode, plRet);
    }
    HRESULT GetTroubleA3(SHORT sType, LONG* plParameter, SHORT* psDecimalPoint, SHORT* psUnitCode, LONG* plRet) override
    {
        // The only one of the three trouble queries with an input, sType.
        return session_->GetTroubleA3(sType, plParameter, psDecimalPoint, psUnitCode, plRet);
    }

    // ITalInvMonitor
    HRESULT Read(SHORT sType, LONG* plValue, SHORT* psDecimalPoint, SHORT* psUnitCode, LONG* plRet) override
    {
        return session_->Read(sType, plValue, psDecimalPoint, psUnitCode, plRet);
    }
    HRESULT GetInput(SHORT* psTerminal, LONG* plRet) override { return session_->GetInput(psTerminal, plRet); }
    HRESULT GetInputLocation(SHORT sIndex, SHORT* psTerminalX1, SHORT* psTerminalX2, SHORT* psTerminalX3,
                             SHORT* psTerminalX4, SHORT* psStatus, LONG* plRet) override
    {
        // Five SHORT* outputs follow the index; the four terminals must keep the order X1 to X4,
        // with the status last.
        return session_->GetInputLocation(sIndex, psTerminalX1, psTerminalX2, psTerminalX3, psTerminalX4, psStatus,
                                          plRet);
    }
    HRESULT GetOutputLocation(SHORT sIndex, SHORT* psTerminalY1, SHORT* psTerminalY2, SHORT* psTerminalY3,
                              SHORT* psTerminalY4, SHORT* psStatus, LONG* plRet) override
    {
        // Same shape as GetInputLocation, so forwarding to the wrong one of the two would compile.
        return session_->GetOutputLocation(sIndex, psTerminalY1, psTerminalY2, psTerminalY3, psTerminalY4, psStatus,
                                           plRet);
    }

    // ITalInvConfiguration
    HRESULT GetModelCode(SHORT* psModel, SHORT* psCapacity, SHORT* psVoltage, LONG* plRet) override
    {
        return session_->GetModelCode(psModel, psCapacity, psVoltage, plRet);
    }
    // This and the next two are defined in the source file because their texts have to be
    // converted. Text handed out is task memory that the caller releases with CoTaskMemFree.
    HRESULT GetOption(SHORT sIndex, LPWSTR* lppwszOption, LONG* plRet) override;
    HRESULT SetPuCode(SHORT sCode, LPWSTR lpcwszVersion, LPWSTR lpcwszSubNum, LONG* plRet) override;
    HRESULT GetVersion(SHORT sType, LPWSTR* lppwszVersion, LPWSTR* lppwszSubNum, LONG* plRet) override;

    // ITalInvParameter2
    HRESULT GetClearValueInfo(SHORT sIndex, LONG* plInfo, LONG* plRet) override
    {
        return session_->GetClearValueInfo(sIndex, plInfo, plRet);
    }
    HRESULT GetE2ROM(SHORT sAddress, SHORT* psData, LONG* plRet) override
    {
        // The address is a signed 16-bit value: a caller who means 40000 has to pass -25536, the
        // same bits.
        return session_->GetE2ROM(sAddress, psData, plRet);
    }
    HRESULT SetE2ROM(SHORT sAddress, SHORT sData, LONG* plRet) override
    {
        // Address and data are both SHORT, so a swap would compile and write the wrong value to
        // the wrong place.
        return session_->SetE2ROM(sAddress, sData, plRet);
    }

    // ITalInvOperation2
    HRESULT SetControlRun(SHORT sControl, LONG* plRet) override { return session_->SetControlRun(sControl, plRet); }
    HRESULT SetControlStop(LONG* plRet) override { return session_->SetControlStop(plRet); }
    HRESULT GetTraceData(SHORT sAddress, SHORT* psData, LONG* plRet) override
    {
        // Delivers one SHORT for one address, so reading a range takes one call for each address.
        return session_->GetTraceData(sAddress, psData, plRet);
    }

    // ITalInvMonitor2
    HRESULT Read2(SHORT sType, LONG* plValue, SHORT* psDecimalPoint, SHORT* psUnitCode, LONG* plRet) override
    {
        // Same signature as Read but a different session operation, so a client's choice between
        // them has to be kept.
        return session_->Read2(sType, plValue, psDecimalPoint, psUnitCode, plRet);
    }

    // ITalInvMachineAnalyzer
    HRESULT Start(SHORT sCode, SHORT sCycle, LONG* plRet) override { return session_->Start(sCode, sCycle, plRet); }
    HRESULT SetTorque(SHORT sTorque, LONG* plRet) override { return session_->SetTorque(sTorque, plRet); }
    HRESULT SetStrokeLimit(SHORT sStrokeLimit, LONG* plRet) override
    {
        return session_->SetStrokeLimit(sStrokeLimit, plRet);
    }
    HRESULT SetAxisDirection(SHORT sAxisDirection, LONG* plRet) override
    {
        return session_->SetAxisDirection(sAxisDirection, plRet);
    }
    HRESULT SetFilterTimeConst(SHORT sFilterTimeConst, LONG* plRet) override
    {
        return session_->SetFilterTimeConst(sFilterTimeConst, plRet);
    }
    HRESULT GetStatus(SHORT* psTuning, SHORT* psError, LONG* plRet) override
    {
        // psError is an output of the operation, apart from the result code in *plRet; a caller
        // has both to look at.
        return session_->GetStatus(psTuning, psError, plRet);
    }
    HRESULT GetRatingTorque(LONG* plRatingTorque, LONG* plRet) override
    {
        return session_->GetRatingTorque(plRatingTorque, plRet);
    }
    HRESULT GetData(SHORT sIndex, SHORT* psTorque, SHORT* psCycle, LONG* plRet) override
    {
        // One index gives one pair of SHORTs, torque first and cycle second.
        return session_->GetData(sIndex, psTorque, psCycle, plRet);
    }

    // ITalInvGeneric
    HRESULT CommandData(LPWSTR lpcwszSendData, SHORT sControlCode, SHORT sSumCode, LPWSTR* lppwszReceiveData,
                        LONG* plRet) override;

    // ITalInvConfiguration2
    HRESULT GetRegionCode(SHORT* psCode, LONG* plRet) override { return session_->GetRegionCode(psCode, plRet); }

    // ITalInvMonitor3
    HRESULT GetOutput(SHORT* psTerminal, LONG* plRet) override { return session_->GetOutput(psTerminal, plRet); }
    HRESULT GetOptionInput(LONG* plTerminal, LONG* plRet) override
    {
        // The option terminals come in a LONG, while GetInput and GetOutput use a SHORT.
        return session_->GetOptionInput(plTerminal, plRet);
    }
    HRESULT GetOptionOutput(LONG* plTerminal, LONG* plRet) override
    {
        return session_->GetOptionOutput(plTerminal, plRet);
    }

protected:
    // Neither constructor nor destructor is public, so objects exist only as part of a derived
    // class, which also has to do the deleting: the destructor is not virtual.
    TalInvCommunication() = default;
    ~TalInvCommunication() = default;

private:
    // Null until FinalConstruct; owned here, so the session ends together with the object.
    std::unique_ptr<bridge::InvSession> session_;
};
