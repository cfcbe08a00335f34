// The line state of one communication object and every drive operation it offers:
// each operation checks its arguments, builds one request for the serial link,
// and reads its outputs from fixed positions of the reply.
//
// Calling convention of every operation (the COM class forwards to these unchanged):
// - `short` arguments are std::int16_t, `long` ones std::int32_t; pointers are outputs.
// - The last argument `plRet` receives the result code (CommResult.h). The return
//   value is kS_OK when that code is 0, kS_FALSE when it reports a failure and
//   kE_POINTER when an output pointer (or a required input text) is missing.
// - Outputs are cleared first and written only on success.
// - Texts are byte strings in the system code page. A missing input text is a null
//   pointer. Text outputs are empty until success; the caller turns them into the
//   task-allocated wide strings it returns (and reports comm::kNoMemory when that
//   allocation fails).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "server/bridge/engine/AccessCodes.h"
#include "server/bridge/engine/CommResult.h"
#include "server/bridge/engine/LinkDriver.h"

namespace bridge {

class OperationCall;

class InvSession {
public:
    // The link defaults to the Linedrv library; the access codes to the server settings.
    InvSession();
    InvSession(std::unique_ptr<LinkDriver> link, AccessCodes codes);
    ~InvSession();
    InvSession(const InvSession&) = delete;
    InvSession& operator=(const InvSession&) = delete;

    // Request functions: `mode` as Linedrv takes it, `code` the instruction code text.
    // ReadCommand fills `reply` with exactly `replyLength` characters on success.
    [[nodiscard]] std::int32_t ReadCommand(int mode, const std::string& code, const std::string& data, int replyLength,
                                           std::string& reply);
    [[nodiscard]] std::int32_t WriteCommand(int mode, const std::string& code, const std::string& data);

    [[nodiscard]] bool IsOpen() const { return open_; }

    // Line (ITalInvCommunication).
    [[nodiscard]] HResult SetComProtocol(std::int32_t lPort, std::int32_t lBaudRate, std::int32_t lDataBits,
                                         std::int32_t lParity, std::int32_t lStopBits, std::int32_t lWaitTime,
                                         std::int32_t lCrLf, std::int32_t lTimeOut, std::int32_t* plRet);
    [[nodiscard]] HResult Open(std::int32_t lConnectType, std::int32_t* plRet);
    [[nodiscard]] HResult Close(std::int32_t* plRet);
    [[nodiscard]] HResult SetAccess(std::int32_t lAddress, std::int32_t* plRet);
    [[nodiscard]] HResult GetAccess(std::int32_t* plAddress, std::int32_t* plRet);
    [[nodiscard]] HResult ReleaseLevel2(std::int32_t* plRet);
    [[nodiscard]] HResult ReleaseLevel3(std::int32_t* plRet);

    // Parameters (ITalInvParameter, ITalInvParameter2).
    [[nodiscard]] HResult GetInitValue(std::int16_t sIndex, std::int32_t* plInitValue, std::int16_t* psDecimalPoint,
                                       std::int16_t* psUnitCode, std::int32_t* plRet);
    [[nodiscard]] HResult GetParameter(std::int16_t sIndex, std::int16_t sType, std::int32_t* plValue,
                                       std::int16_t* psDecimalPoint, std::int16_t* psUnitCode, std::int32_t* plRet);
    [[nodiscard]] HResult GetProgram1(std::int16_t sIndex, std::int16_t sType, std::int16_t* psDirection,
                                      std::int32_t* plFrequency, std::int16_t* psDecimalPoint, std::int16_t* psUnitCode,
                                      std::int16_t* psTimeInt, std::int16_t* psTimeDec, std::int16_t* psTimeUnit,
                                      std::int32_t* plRet);
    [[nodiscard]] HResult GetProgram2(std::int16_t sIndex, std::int16_t sType, std::int16_t* psTimeInt,
                                      std::int16_t* psTimeDec, std::int16_t* psUnitCode, std::int32_t* plRet);
    [[nodiscard]] HResult GetFmAm(std::int16_t sIndex, std::int16_t sType, std::int32_t* plProofreading,
                                  std::int16_t* psFmCheck, std::int32_t* plRet);
    [[nodiscard]] HResult GetAdjust(std::int16_t sIndex, std::int16_t sType, std::int16_t* psAnalog,
                                    std::int16_t* psAnalogPoint, std::int16_t* psAnalogUnit, std::int32_t* plOffsetGain,
                                    std::int16_t* psOffsetGainPoint, std::int16_t* psOffsetGainUnit,
                                    std::int32_t* plRet);
    [[nodiscard]] HResult AnalogMonitor(std::int16_t sIndex, std::int16_t* psValue, std::int16_t* psDecimalPoint,
                                        std::int16_t* psUnitCode, std::int32_t* plRet);
    [[nodiscard]] HResult SetParameter(std::int16_t sIndex, std::int16_t sType, std::int32_t lValue,
                                       std::int32_t* plRet);
    [[nodiscard]] HResult SetProgram1(std::int16_t sIndex, std::int16_t sType, std::int16_t sDirection,
                                      std::int32_t lFrequency, std::int16_t sTimeInt, std::int16_t sTimeDec,
                                      std::int32_t* plRet);
    [[nodiscard]] HResult SetProgram2(std::int16_t sIndex, std::int16_t sType, std::int16_t sTimeInt,
                                      std::int16_t sTimeDec, std::int32_t* plRet);
    [[nodiscard]] HResult SetFmAm(std::int16_t sIndex, std::int16_t sType, std::int32_t lProofreading,
                                  std::int32_t* plRet);
    [[nodiscard]] HResult SetAdjust(std::int16_t sIndex, std::int16_t sType, std::int16_t sAnalog,
                                    std::int32_t lOffsetGain, std::int16_t sDataCode, std::int32_t* plRet);
    [[nodiscard]] HResult ParameterClear(std::int16_t sType, std::int32_t* plRet);
    [[nodiscard]] HResult SetClearValue(std::int16_t sIndex, std::int32_t* plRet);
    [[nodiscard]] HResult GetAutoTuning(std::int16_t* psStatus, std::int32_t* plRet);
    [[nodiscard]] HResult GetClearValueInfo(std::int16_t sIndex, std::int32_t* plInfo, std::int32_t* plRet);
    [[nodiscard]] HResult GetE2ROM(std::int16_t sAddress, std::int16_t* psData, std::int32_t* plRet);
    [[nodiscard]] HResult SetE2ROM(std::int16_t sAddress, std::int16_t sData, std::int32_t* plRet);

    // Operation (ITalInvOperation, ITalInvOperation2).
    [[nodiscard]] HResult Reset(std::int32_t* plRet);
    [[nodiscard]] HResult GetFrequency(std::int16_t sType, std::int32_t* plFrequency, std::int16_t* psDecimalPoint,
                                       std::int16_t* psUnitCode, std::int32_t* plRet);
    [[nodiscard]] HResult SetFrequency(std::int16_t sType, std::int32_t lFrequency, std::int32_t* plRet);
    [[nodiscard]] HResult GetControl(std::int16_t* psControl, std::int32_t* plRet);
    [[nodiscard]] HResult SetControl(std::int16_t sControl, std::int32_t* plRet);
    [[nodiscard]] HResult SetControl2(std::int16_t sControl, std::int32_t* plRet);
    [[nodiscard]] HResult GetMode(std::int16_t* psMode, std::int16_t* psStatus, std::int16_t* psAlarm,
                                  std::int16_t* psAutoTuning, std::int32_t* plRet);
    [[nodiscard]] HResult SetMode(std::int16_t sMode, std::int32_t* plRet);
    [[nodiscard]] HResult GetErrorHistory(std::int16_t sIndex, std::int16_t sType, std::int16_t* psContent,
                                          std::int32_t* plValue, std::int16_t* psDecimalPoint, std::int16_t* psUnitCode,
                                          std::int32_t* plRet);
    [[nodiscard]] HResult ClearErrorHistory(std::int32_t* plRet);
    [[nodiscard]] HResult SetControlRun(std::int16_t sControl, std::int32_t* plRet);
    [[nodiscard]] HResult SetControlStop(std::int32_t* plRet);
    [[nodiscard]] HResult GetTraceData(std::int16_t sAddress, std::int16_t* psData, std::int32_t* plRet);

    // Diagnosis (ITalInvDiagnosis).
    [[nodiscard]] HResult GetTroubleA1(std::int32_t* plResult, std::int32_t* plRet);
    [[nodiscard]] HResult GetTroubleA2(std::int16_t* psResult, std::int32_t* plFrequency, std::int16_t* psDecimalPoint,
                                       std::int16_t* psUnitCode, std::int32_t* plRet);
    [[nodiscard]] HResult GetTroubleA3(std::int16_t sType, std::int32_t* plParameter, std::int16_t* psDecimalPoint,
                                       std::int16_t* psUnitCode, std::int32_t* plRet);

    // Monitor (ITalInvMonitor, ITalInvMonitor2, ITalInvMonitor3).
    [[nodiscard]] HResult Read(std::int16_t sType, std::int32_t* plValue, std::int16_t* psDecimalPoint,
                               std::int16_t* psUnitCode, std::int32_t* plRet);
    [[nodiscard]] HResult GetInput(std::int16_t* psTerminal, std::int32_t* plRet);
    [[nodiscard]] HResult GetInputLocation(std::int16_t sIndex, std::int16_t* psTerminalX1, std::int16_t* psTerminalX2,
                                           std::int16_t* psTerminalX3, std::int16_t* psTerminalX4,
                                           std::int16_t* psStatus, std::int32_t* plRet);
    [[nodiscard]] HResult GetOutputLocation(std::int16_t sIndex, std::int16_t* psTerminalY1, std::int16_t* psTerminalY2,
                                            std::int16_t* psTerminalY3, std::int16_t* psTerminalY4,
                                            std::int16_t* psStatus, std::int32_t* plRet);
    [[nodiscard]] HResult Read2(std::int16_t sType, std::int32_t* plValue, std::int16_t* psDecimalPoint,
                                std::int16_t* psUnitCode, std::int32_t* plRet);
    [[nodiscard]] HResult GetOutput(std::int16_t* psTerminal, std::int32_t* plRet);
    [[nodiscard]] HResult GetOptionInput(std::int32_t* plTerminal, std::int32_t* plRet);
    [[nodiscard]] HResult GetOptionOutput(std::int32_t* plTerminal, std::int32_t* plRet);

    // Configuration (ITalInvConfiguration, ITalInvConfiguration2).
    [[nodiscard]] HResult GetModelCode(std::int16_t* psModel, std::int16_t* psCapacity, std::int16_t* psVoltage,
                                       std::int32_t* plRet);
    [[nodiscard]] HResult GetOption(std::int16_t sIndex, std::string* option, std::int32_t* plRet);
    [[nodiscard]] HResult SetPuCode(std::int16_t sCode, const std::string* version, const std::string* subNum,
                                    std::int32_t* plRet);
    [[nodiscard]] HResult GetVersion(std::int16_t sType, std::string* version, std::string* subNum,
                                     std::int32_t* plRet);
    [[nodiscard]] HResult GetRegionCode(std::int16_t* psCode, std::int32_t* plRet);

    // Machine analyzer (ITalInvMachineAnalyzer).
    [[nodiscard]] HResult Start(std::int16_t sCode, std::int16_t sCycle, std::int32_t* plRet);
    [[nodiscard]] HResult SetTorque(std::int16_t sTorque, std::int32_t* plRet);
    [[nodiscard]] HResult SetStrokeLimit(std::int16_t sStrokeLimit, std::int32_t* plRet);
    [[nodiscard]] HResult SetAxisDirection(std::int16_t sAxisDirection, std::int32_t* plRet);
    [[nodiscard]] HResult SetFilterTimeConst(std::int16_t sFilterTimeConst, std::int32_t* plRet);
    [[nodiscard]] HResult GetStatus(std::int16_t* psTuning, std::int16_t* psError, std::int32_t* plRet);
    [[nodiscard]] HResult GetRatingTorque(std::int32_t* plRatingTorque, std::int32_t* plRet);
    [[nodiscard]] HResult GetData(std::int16_t sIndex, std::int16_t* psTorque, std::int16_t* psCycle,
                                  std::int32_t* plRet);

    // Raw request (ITalInvGeneric): the send text goes to the link as it stands.
    [[nodiscard]] HResult CommandData(const std::string* sendData, std::int16_t sControlCode, std::int16_t sSumCode,
                                      std::string* receiveData, std::int32_t* plRet);

private:
    struct Settings {
        std::int32_t port = 1;
        std::int32_t baudRate = 19200;
        std::int32_t dataBits = 8;
        std::int32_t parity = 2;
        std::int32_t stopBits = 2;
        std::int32_t waitTime = 0;
        std::int32_t crLf = 1;
        std::int32_t timeOut = 1000;
    };

    [[nodiscard]] HResult ReleaseLevel(int mode, const char* code, const std::string& accessCode, std::int32_t* plRet);
    [[nodiscard]] std::string StationText(int mode) const;
    // The early result of an operation: a missing output, then the closed line.
    [[nodiscard]] std::optional<HResult> Refuse(const OperationCall& call) const;
    // One read request; on success `fill` takes the outputs from the reply.
    [[nodiscard]] HResult ReadReply(const OperationCall& call, int mode, const std::string& code,
                                    const std::string& data, int replyLength,
                                    const std::function<void(const std::string&)>& fill);
    // The checks and the request of AnalogMonitor, which GetAdjust runs first.
    [[nodiscard]] std::int32_t AnalogMonitorExchange(std::int16_t sIndex, std::string& reply);

    std::unique_ptr<LinkDriver> link_;
    AccessCodes codes_;
    Settings settings_;
    bool open_ = false;
    std::int32_t station_ = 0;
    std::uint32_t handle_ = 0;
};

}  // namespace bridge
