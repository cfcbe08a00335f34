/*
 * Describes the interfaces of the bridge as constant tables and gathers them into one type library
 * description, which the registration code uses for both the proxy/stub entries and the library
 * itself. Each function entry ties a C++ member pointer to its published name, a number and the
 * names of its parameters. A newer interface points to the description of its base and lists only
 * what it adds. The tables repeat the interface declarations by hand, so a method or parameter
 * changed there has to be changed here too.
 */
#include "server/bridge/TalbridgeTypeLib.h"

#include "platform/com/FuncBuilder.h"
#include "server/interfaces/ServerIdentifiers.h"
#include "server/interfaces/TalInvInterfaces.h"

namespace {

// The names are separated by spaces and follow the parameter order. The final plRet is left out of
// the list: SetComProtocol has nine parameters and eight names, and Close, with plRet alone, has
// an empty list. The null third field says that no other description serves as base.
const comrt::InterfaceDesc kTalInvCommunication{
    "ITalInvCommunication",
    IID_ITalInvCommunication,
    nullptr,
    false,
    {
        comrt::CustomFunc<&ITalInvCommunication::SetComProtocol>(
            "SetComProtocol", 1, "lPort lBaudRate lDataBits lParity lStopBits lWaitTime lCrLf lTimeOut"),
        comrt::CustomFunc<&ITalInvCommunication::Open>("Open", 2, "lConnectType"),
        comrt::CustomFunc<&ITalInvCommunication::Close>("Close", 3, ""),
        comrt::CustomFunc<&ITalInvCommunication::SetAccess>("SetAccess", 4, "lAddress"),
        comrt::CustomFunc<&ITalInvCommunication::GetAccess>("GetAccess", 5, "plAddress"),
        comrt::CustomFunc<&ITalInvCommunication::ReleaseLevel2>("ReleaseLevel2", 6, ""),
        comrt::CustomFunc<&ITalInvCommunication::ReleaseLevel3>("ReleaseLevel3", 7, ""),
    }};

// Numbered 1 to 15 in list order. The longest entry, GetProgram1, names nine of its ten parameters
// and GetAdjust eight of nine, plRet being the missing one in both.
const comrt::InterfaceDesc kTalInvParameter{
    "ITalInvParameter",
    IID_ITalInvParameter,
    nullptr,
    false,
    {
        comrt::CustomFunc<&ITalInvParameter::GetInitValue>("GetInitValue", 1,
                                                           "sIndex plInitValue psDecimalPoint psUnitCode"),
        comrt::CustomFunc<&ITalInvParameter::GetParameter>("GetParameter", 2,
                                                           "sIndex sType plValue psDecimalPoint psUnitCode"),
        comrt::CustomFunc<&ITalInvParameter::GetProgram1>(
            "GetProgram1", 3,
            "sIndex sType psDirection plFrequency psDecimalPoint psUnitCode psTimeInt psTimeDec psTimeUnit"),
        comrt::CustomFunc<&ITalInvParameter::GetProgram2>("GetProgram2", 4,
                                                          "sIndex sType psTimeInt psTimeDec psUnitCode"),
        comrt::CustomFunc<&ITalInvParameter::GetFmAm>("GetFmAm", 5, "sIndex sType plProofreading psFmCheck"),
        comrt::CustomFunc<&ITalInvParameter::GetAdjust>(
            "GetAdjust", 6,
            "sIndex sType psAnalog psAnalogPoint psAnalogUnit plOffsetGain psOffsetGainPoint psOffsetGainUnit"),
        comrt::CustomFunc<&ITalInvParameter::AnalogMonitor>("AnalogMonitor", 7,
                                                            "sIndex psValue psDecimalPoint psUnitCode"),
        comrt::CustomFunc<&ITalInvParameter::SetParameter>("SetParameter", 8, "sIndex sType lValue"),
        comrt::CustomFunc<&ITalInvParameter::SetProgram1>("SetProgram1", 9,
                                                          "sIndex sType sDirection lFrequency sTimeInt sTimeDec"),
        comrt::CustomFunc<&ITalInvParameter::SetProgram2>("SetProgram2", 10, "sIndex sType sTimeInt sTimeDec"),
        comrt::CustomFunc<&ITalInvParameter::SetFmAm>("SetFmAm", 11, "sIndex sType lProofreading"),
        comrt::CustomFunc<&ITalInvParameter::SetAdjust>("SetAdjust", 12, "sIndex sType sAnalog lOffsetGain sDataCode"),
        comrt::CustomFunc<&ITalInvParameter::ParameterClear>("ParameterClear", 13, "sType"),
        comrt::CustomFunc<&ITalInvParameter::SetClearValue>("SetClearValue", 14, "sIndex"),
        comrt::CustomFunc<&ITalInvParameter::GetAutoTuning>("GetAutoTuning", 15, "psStatus"),
    }};

// The number belongs to the published description, so a new function should not take over one
// already in use. SetControl and SetControl2 have the same parameter names and differ by member
// pointer, name and number, 5 and 6.
const comrt::InterfaceDesc kTalInvOperation{
    "ITalInvOperation",
    IID_ITalInvOperation,
    nullptr,
    false,
    {
        comrt::CustomFunc<&ITalInvOperation::Reset>("Reset", 1, ""),
        comrt::CustomFunc<&ITalInvOperation::GetFrequency>("GetFrequency", 2,
                                                           "sType plFrequency psDecimalPoint psUnitCode"),
        comrt::CustomFunc<&ITalInvOperation::SetFrequency>("SetFrequency", 3, "sType lFrequency"),
        comrt::CustomFunc<&ITalInvOperation::GetControl>("GetControl", 4, "psControl"),
        comrt::CustomFunc<&ITalInvOperation::SetControl>("SetControl", 5, "sControl"),
        comrt::CustomFunc<&ITalInvOperation::SetControl2>("SetControl2", 6, "sControl"),
        comrt::CustomFunc<&ITalInvOperation::GetMode>("GetMode", 7, "psMode psStatus psAlarm psAutoTuning"),
        comrt::CustomFunc<&ITalInvOperation::SetMode>("SetMode", 8, "sMode"),
        comrt::CustomFunc<&ITalInvOperation::GetErrorHistory>(
            "GetErrorHistory", 9, "sIndex sType psContent plValue psDecimalPoint psUnitCode"),
        comrt::CustomFunc<&ITalInvOperation::ClearErrorHistory>("ClearErrorHistory", 10, ""),
    }};

// All three functions start with their outputs except GetTroubleA3, whose list begins with the
// input sType.
const comrt::InterfaceDesc kTalInvDiagnosis{
    "ITalInvDiagnosis",
    IID_ITalInvDiagnosis,
    nullptr,
    false,
    {
        comrt::CustomFunc<&ITalInvDiagnosis::GetTroubleA1>("GetTroubleA1", 1, "plResult"),
        comrt::CustomFunc<&ITalInvDiagnosis::GetTroubleA2>("GetTroubleA2", 2,
                                                           "psResult plFrequency psDecimalPoint psUnitCode"),
        comrt::CustomFunc<&ITalInvDiagnosis::GetTroubleA3>("GetTroubleA3", 3,
                                                           "sType plParameter psDecimalPoint psUnitCode"),
    }};

// Read returns a value with decimal point and unit; the location functions name one index, four
// terminals and a status, six names for seven parameters. ITalInvMonitor2 and, through it,
// ITalInvMonitor3 build on this description.
const comrt::InterfaceDesc kTalInvMonitor{
    "ITalInvMonitor",
    IID_ITalInvMonitor,
    nullptr,
    false,
    {
        comrt::CustomFunc<&ITalInvMonitor::Read>("Read", 1, "sType plValue psDecimalPoint psUnitCode"),
        comrt::CustomFunc<&ITalInvMonitor::GetInput>("GetInput", 2, "psTerminal"),
        comrt::CustomFunc<&ITalInvMonitor::GetInputLocation>(
            "GetInputLocation", 3, "sIndex psTerminalX1 psTerminalX2 psTerminalX3 psTerminalX4 psStatus"),
        comrt::CustomFunc<&ITalInvMonitor::GetOutputLocation>(
            "GetOutputLocation", 4, "sIndex psTerminalY1 psTerminalY2 psTerminalY3 psTerminalY4 psStatus"),
    }};

// The only interface besides ITalInvGeneric with text parameters. The lppwsz names are texts
// handed out to the caller, the lpcwsz names are texts passed in.
const comrt::InterfaceDesc kTalInvConfiguration{
    "ITalInvConfiguration",
    IID_ITalInvConfiguration,
    nullptr,
    false,
    {
        comrt::CustomFunc<&ITalInvConfiguration::GetModelCode>("GetModelCode", 1, "psModel psCapacity psVoltage"),
        comrt::CustomFunc<&ITalInvConfiguration::GetOption>("GetOption", 2, "sIndex lppwszOption"),
        comrt::CustomFunc<&ITalInvConfiguration::SetPuCode>("SetPuCode", 3, "sCode lpcwszVersion lpcwszSubNum"),
        comrt::CustomFunc<&ITalInvConfiguration::GetVersion>("GetVersion", 4, "sType lppwszVersion lppwszSubNum"),
    }};

// Builds on kTalInvParameter, which must be defined above for its address to be taken here.
// Numbering starts again at 1, so a number identifies a function only together with its interface.
// With the fifteen inherited functions the interface has eighteen.
const comrt::InterfaceDesc kTalInvParameter2{
    "ITalInvParameter2",
    IID_ITalInvParameter2,
    &kTalInvParameter,
    false,
    {
        comrt::CustomFunc<&ITalInvParameter2::GetClearValueInfo>("GetClearValueInfo", 1, "sIndex plInfo"),
        comrt::CustomFunc<&ITalInvParameter2::GetE2ROM>("GetE2ROM", 2, "sAddress psData"),
        comrt::CustomFunc<&ITalInvParameter2::SetE2ROM>("SetE2ROM", 3, "sAddress sData"),
    }};

// Adds three functions to the ten of kTalInvOperation. SetControlStop has an empty name list, as
// plRet is its only parameter.
const comrt::InterfaceDesc kTalInvOperation2{
    "ITalInvOperation2",
    IID_ITalInvOperation2,
    &kTalInvOperation,
    false,
    {
        comrt::CustomFunc<&ITalInvOperation2::SetControlRun>("SetControlRun", 1, "sControl"),
        comrt::CustomFunc<&ITalInvOperation2::SetControlStop>("SetControlStop", 2, ""),
        comrt::CustomFunc<&ITalInvOperation2::GetTraceData>("GetTraceData", 3, "sAddress psData"),
    }};

// The middle link of the monitor chain: it adds one function to the four of kTalInvMonitor and is
// itself the base of kTalInvMonitor3.
const comrt::InterfaceDesc kTalInvMonitor2{
    "ITalInvMonitor2",
    IID_ITalInvMonitor2,
    &kTalInvMonitor,
    false,
    {
        comrt::CustomFunc<&ITalInvMonitor2::Read2>("Read2", 1, "sType plValue psDecimalPoint psUnitCode"),
    }};

// Stands alone without a base. The four setters each name one SHORT input, while GetStatus,
// GetRatingTorque and GetData bring results back.
const comrt::InterfaceDesc kTalInvMachineAnalyzer{
    "ITalInvMachineAnalyzer",
    IID_ITalInvMachineAnalyzer,
    nullptr,
    false,
    {
        comrt::CustomFunc<&ITalInvMachineAnalyzer::Start>("Start", 1, "sCode sCycle"),
        comrt::CustomFunc<&ITalInvMachineAnalyzer::SetTorque>("SetTorque", 2, "sTorque"),
        comrt::CustomFunc<&ITalInvMachineAnalyzer::SetStrokeLimit>("SetStrokeLimit", 3, "sStrokeLimit"),
        comrt::CustomFunc<&ITalInvMachineAnalyzer::SetAxisDirection>("SetAxisDirection", 4, "sAxisDirection"),
        comrt::CustomFunc<&ITalInvMachineAnalyzer::SetFilterTimeConst>("SetFilterTimeConst", 5, "sFilterTimeConst"),
        comrt::CustomFunc<&ITalInvMachineAnalyzer::GetStatus>("GetStatus", 6, "psTuning psError"),
        comrt::CustomFunc<&ITalInvMachineAnalyzer::GetRatingTorque>("GetRatingTorque", 7, "plRatingTorque"),
        comrt::CustomFunc<&ITalInvMachineAnalyzer::GetData>("GetData", 8, "sIndex psTorque psCycle"),
    }};

// The single function mixes both directions: lpcwszSendData goes in and lppwszReceiveData comes
// out, with the two codes between them.
const comrt::InterfaceDesc kTalInvGeneric{
    "ITalInvGeneric",
    IID_ITalInvGeneric,
    nullptr,
    false,
    {
        comrt::CustomFunc<&ITalInvGeneric::CommandData>("CommandData", 1,
                                                        "lpcwszSendData sControlCode sSumCode lppwszReceiveData"),
    }};

// One function on top of the four of kTalInvConfiguration.
const comrt::InterfaceDesc kTalInvConfiguration2{
    "ITalInvConfiguration2",
    IID_ITalInvConfiguration2,
    &kTalInvConfiguration,
    false,
    {
        comrt::CustomFunc<&ITalInvConfiguration2::GetRegionCode>("GetRegionCode", 1, "psCode"),
    }};

// The base is kTalInvMonitor2, not kTalInvMonitor; pointing past it would lose Read2. Along the
// chain the interface has 3 + 1 + 4 = 8 functions.
const comrt::InterfaceDesc kTalInvMonitor3{
    "ITalInvMonitor3",
    IID_ITalInvMonitor3,
    &kTalInvMonitor2,
    false,
    {
        comrt::CustomFunc<&ITalInvMonitor3::GetOutput>("GetOutput", 1, "psTerminal"),
        comrt::CustomFunc<&ITalInvMonitor3::GetOptionInput>("GetOptionInput", 2, "plTerminal"),
        comrt::CustomFunc<&ITalInvMonitor3::GetOptionOutput>("GetOptionOutput", 3, "plTerminal"),
    }};

}  // namespace

// Hands out one shared description that lives until the process ends, so callers may keep the
// reference.
const comrt::TypeLibDesc& TalbridgeTypeLib()
{
    // The lambda runs once, on the first call, and the language makes that initialization
    // thread-safe. The list inside holds only pointers to the tables above, which must therefore
    // stay objects of static lifetime.
    static const comrt::TypeLibDesc lib = [] {
        // The class implements every interface of the library, in the library's order.
        const std::vector<const comrt::InterfaceDesc*> interfaces{
            &kTalInvCommunication, &kTalInvParameter,       &kTalInvOperation,  &kTalInvDiagnosis,
            &kTalInvMonitor,       &kTalInvConfiguration,   &kTalInvParameter2, &kTalInvOperation2,
            &kTalInvMonitor2,      &kTalInvMachineAnalyzer, &kTalInvGeneric,    &kTalInvConfiguration2,
            &kTalInvMonitor3};
        comrt::TypeLibDesc desc;
        desc.name = "TALBRIDGEINVLib";
        // The same identifier that the registry script writes under the class's TypeLib key, so
        // the two have to stay equal.
        desc.libid = LIBID_TALBRIDGEINVLib;
        // The library's version is 1.0; the 2.60 in the help string is only text and does not take
        // part in it.
        desc.majorVersion = 1;
        desc.minorVersion = 0;
        desc.helpString = "TalbridgeInv 2.60 Type Library";
        // The class and the library each get their own copy of the same list. An interface missing
        // from it would be absent from the type library and would also get no proxy/stub entries,
        // since registration passes this list on.
        desc.coclass = {"TalInvCommunication", CLSID_TalInvCommunication, "TalInvCommunication Class", interfaces};
        desc.interfaces = interfaces;
        return desc;
    }();
    return lib;
}
