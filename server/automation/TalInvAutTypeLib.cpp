/*
 * Builds, on first use, the constant tables that describe the automation class to COM: one for its
 * dual interface and one for the type library that contains it. The interface table ties C++
 * members to the names, dispatch identifiers and argument names that a late-bound client works
 * with. The library table points at the interface table, so asking for the library also builds the
 * interface description. Both accessors hand out a const reference to a single object that lives
 * until static destruction. The rows must stay in step with the vtable order of
 * IDispTalInvCommunication and with the identifiers that clients have stored.
 */
#include "server/automation/TalInvAutTypeLib.h"

#include "platform/com/FuncBuilder.h"
#include "server/interfaces/IDispTalInvCommunication.h"
#include "server/interfaces/ServerIdentifiers.h"

// Each row pairs a member pointer with the name looked up by GetIDsOfNames, the dispatch
// identifier and the argument names. Identifiers run from 1 to 63 without a gap, in row order. An
// operation's vtable slot is its identifier plus 6, because the seven methods of IUnknown and
// IDispatch occupy slots 0 to 6: Configuration_GetOption has identifier 41 and slot 47. Rows
// follow the identifiers and not the name prefixes, so Parameter_GetClearValueInfo stands at 44
// although the main run of Parameter_ rows ends at 22. Lookup ignores case, so two names must
// differ in more than case.
const comrt::InterfaceDesc& DispTalInvCommunicationDesc()
{
    // The argument names are separated by blanks and follow the order of the method's parameters.
    // The last parameter, the pointer to the result code, is left out because Invoke delivers that
    // code as the return value; Close takes nothing else, so its list is empty, and SetComProtocol
    // lists eight names for nine parameters. A new operation belongs after the last row, with
    // identifier 64 and as the last virtual method of the interface. Inserting or reordering rows
    // would change identifiers or slots that existing clients are already bound to. The tests also
    // count 63 rows and 70 methods.
    static const comrt::InterfaceDesc desc{
        "IDispTalInvCommunication",
        IID_IDispTalInvCommunication,
        nullptr,
        true,
        {
            comrt::DispFunc<&IDispTalInvCommunication::SetComProtocol>(
                "SetComProtocol", 1, "lPort lBaudRate lDataBits lParity lStopBits lWaitTime lCrLf lTimeOut"),
            comrt::DispFunc<&IDispTalInvCommunication::Open>("Open", 2, "lConnectType"),
            comrt::DispFunc<&IDispTalInvCommunication::Close>("Close", 3, ""),
            comrt::DispFunc<&IDispTalInvCommunication::SetAccess>("SetAccess", 4, "lAddress"),
            comrt::DispFunc<&IDispTalInvCommunication::GetAccess>("GetAccess", 5, "plAddress"),
            comrt::DispFunc<&IDispTalInvCommunication::ReleaseLevel2>("ReleaseLevel2", 6, ""),
            comrt::DispFunc<&IDispTalInvCommunication::ReleaseLevel3>("ReleaseLevel3", 7, ""),
            comrt::DispFunc<&IDispTalInvCommunication::Parameter_GetInitValue>(
                "Parameter_GetInitValue", 8, "sIndex plInitValue psDecimalPoint psUnitCode"),
            comrt::DispFunc<&IDispTalInvCommunication::Parameter_GetParameter>(
                "Parameter_GetParameter", 9, "sIndex sType plValue psDecimalPoint psUnitCode"),
            comrt::DispFunc<&IDispTalInvCommunication::Parameter_GetProgram1>(
                "Parameter_GetProgram1", 10,
                "sIndex sType psDirection plFrequency psDecimalPoint psUnitCode psTimeInt psTimeDec psTimeUnit"),
            comrt::DispFunc<&IDispTalInvCommunication::Parameter_GetProgram2>(
                "Parameter_GetProgram2", 11, "sIndex sType psTimeInt psTimeDec psUnitCode"),
            comrt::DispFunc<&IDispTalInvCommunication::Parameter_GetFmAm>("Parameter_GetFmAm", 12,
                                                                          "sIndex sType plProofreading psFmCheck"),
            comrt::DispFunc<&IDispTalInvCommunication::Parameter_GetAdjust>(
                "Parameter_GetAdjust", 13,
                "sIndex sType psAnalog psAnalogPoint psAnalogUnit plOffsetGain psOffsetGainPoint psOffsetGainUnit"),
            comrt::DispFunc<&IDispTalInvCommunication::Parameter_AnalogMonitor>(
                "Parameter_AnalogMonitor", 14, "sIndex psValue psDecimalPoint psUnitCode"),
            comrt::DispFunc<&IDispTalInvCommunication::Parameter_SetParameter>("Parameter_SetParameter", 15,
                                                                               "sIndex sType lValue"),
            comrt::DispFunc<&IDispTalInvCommunication::Parameter_SetProgram1>(
                "Parameter_SetProgram1", 16, "sIndex sType sDirection lFrequency sTimeInt sTimeDec"),
            comrt::DispFunc<&IDispTalInvCommunication::Parameter_SetProgram2>("Parameter_SetProgram2", 17,
                                                                              "sIndex sType sTimeInt sTimeDec"),
            comrt::DispFunc<&IDispTalInvCommunication::Parameter_SetFmAm>("Parameter_SetFmAm", 18,
                                                                          "sIndex sType lProofreading"),
            comrt::DispFunc<&IDispTalInvCommunication::Parameter_SetAdjust>(
                "Parameter_SetAdjust", 19, "sIndex sType sAnalog lOffsetGain sDataCode"),
            comrt::DispFunc<&IDispTalInvCommunication::Parameter_ParameterClear>("Parameter_ParameterClear", 20,
                                                                                 "sType"),
            comrt::DispFunc<&IDispTalInvCommunication::Parameter_SetClearValue>("Parameter_SetClearValue", 21,
                                                                                "sIndex"),
            comrt::DispFunc<&IDispTalInvCommunication::Parameter_GetAutoTuning>("Parameter_GetAutoTuning", 22,
                                                                                "psStatus"),
            comrt::DispFunc<&IDispTalInvCommunication::Operation_Reset>("Operation_Reset", 23, ""),
            comrt::DispFunc<&IDispTalInvCommunication::Operation_GetFrequency>(
                "Operation_GetFrequency", 24, "sType plFrequency psDecimalPoint psUnitCode"),
            comrt::DispFunc<&IDispTalInvCommunication::Operation_SetFrequency>("Operation_SetFrequency", 25,
                                                                               "sType lFrequency"),
            comrt::DispFunc<&IDispTalInvCommunication::Operation_GetControl>("Operation_GetControl", 26, "psControl"),
            comrt::DispFunc<&IDispTalInvCommunication::Operation_SetControl>("Operation_SetControl", 27, "sControl"),
            comrt::DispFunc<&IDispTalInvCommunication::Operation_SetControl2>("Operation_SetControl2", 28, "sControl"),
            comrt::DispFunc<&IDispTalInvCommunication::Operation_GetMode>("Operation_GetMode", 29,
                                                                          "psMode psStatus psAlarm psAutoTuning"),
            comrt::DispFunc<&IDispTalInvCommunication::Operation_SetMode>("Operation_SetMode", 30, "sMode"),
            comrt::DispFunc<&IDispTalInvCommunication::Operation_GetErrorHistory>(
                "Operation_GetErrorHistory", 31, "sIndex sType psContent plValue psDecimalPoint psUnitCode"),
            comrt::DispFunc<&IDispTalInvCommunication::Operation_ClearErrorHistory>("Operation_ClearErrorHistory", 32,
                                                                                    ""),
            comrt::DispFunc<&IDispTalInvCommunication::Diagnosis_GetTroubleA1>("Diagnosis_GetTroubleA1", 33,
                                                                               "plResult"),
            comrt::DispFunc<&IDispTalInvCommunication::Diagnosis_GetTroubleA2>(
                "Diagnosis_GetTroubleA2", 34, "psResult plFrequency psDecimalPoint psUnitCode"),
            comrt::DispFunc<&IDispTalInvCommunication::Diagnosis_GetTroubleA3>(
                "Diagnosis_GetTroubleA3", 35, "sType plParameter psDecimalPoint psUnitCode"),
            comrt::DispFunc<&IDispTalInvCommunication::Monitor_Read>("Monitor_Read", 36,
                                                                     "sType plValue psDecimalPoint psUnitCode"),
            comrt::DispFunc<&IDispTalInvCommunication::Monitor_GetInput>("Monitor_GetInput", 37, "psTerminal"),
            comrt::DispFunc<&IDispTalInvCommunication::Monitor_GetInputLocation>(
                "Monitor_GetInputLocation", 38, "sIndex psTerminalX1 psTerminalX2 psTerminalX3 psTerminalX4 psStatus"),
            comrt::DispFunc<&IDispTalInvCommunication::Monitor_GetOutputLocation>(
                "Monitor_GetOutputLocation", 39, "sIndex psTerminalY1 psTerminalY2 psTerminalY3 psTerminalY4 psStatus"),
            comrt::DispFunc<&IDispTalInvCommunication::Configuration_GetModelCode>("Configuration_GetModelCode", 40,
                                                                                   "psModel psCapacity psVoltage"),
            comrt::DispFunc<&IDispTalInvCommunication::Configuration_GetOption>("Configuration_GetOption", 41,
                                                                                "sIndex pbstrOption"),
            comrt::DispFunc<&IDispTalInvCommunication::Configuration_SetPuCode>("Configuration_SetPuCode", 42,
                                                                                "sCode bstrVersion bstrSubNum"),
            comrt::DispFunc<&IDispTalInvCommunication::Configuration_GetVersion>("Configuration_GetVersion", 43,
                                                                                 "sType pbstrVersion pbstrSubNum"),
            comrt::DispFunc<&IDispTalInvCommunication::Parameter_GetClearValueInfo>("Parameter_GetClearValueInfo", 44,
                                                                                    "sIndex plInfo"),
            comrt::DispFunc<&IDispTalInvCommunication::Parameter_GetE2ROM>("Parameter_GetE2ROM", 45, "sAddress psData"),
            comrt::DispFunc<&IDispTalInvCommunication::Parameter_SetE2ROM>("Parameter_SetE2ROM", 46, "sAddress sData"),
            comrt::DispFunc<&IDispTalInvCommunication::Operation_SetControlRun>("Operation_SetControlRun", 47,
                                                                                "sControl"),
            comrt::DispFunc<&IDispTalInvCommunication::Operation_SetControlStop>("Operation_SetControlStop", 48, ""),
            comrt::DispFunc<&IDispTalInvCommunication::Operation_GetTraceData>("Operation_GetTraceData", 49,
                                                                               "sAddress psData"),
            comrt::DispFunc<&IDispTalInvCommunication::Monitor_Read2>("Monitor_Read2", 50,
                                                                      "sType plValue psDecimalPoint psUnitCode"),
            comrt::DispFunc<&IDispTalInvCommunication::MachineAnalyzer_Start>("MachineAnalyzer_Start", 51,
                                                                              "sCode sCycle"),
            comrt::DispFunc<&IDispTalInvCommunication::MachineAnalyzer_SetTorque>("MachineAnalyzer_SetTorque", 52,
                                                                                  "sTorque"),
            comrt::DispFunc<&IDispTalInvCommunication::MachineAnalyzer_SetStrokeLimit>("MachineAnalyzer_SetStrokeLimit",
                                                                                       53, "sStrokeLimit"),
            comrt::DispFunc<&IDispTalInvCommunication::MachineAnalyzer_SetAxisDirection>(
                "MachineAnalyzer_SetAxisDirection", 54, "sAxisDirection"),
            comrt::DispFunc<&IDispTalInvCommunication::MachineAnalyzer_SetFilterTimeConst>(
                "MachineAnalyzer_SetFilterTimeConst", 55, "sFilterTimeConst"),
            comrt::DispFunc<&IDispTalInvCommunication::MachineAnalyzer_GetStatus>("MachineAnalyzer_GetStatus", 56,
                                                                                  "psTuning psError"),
            comrt::DispFunc<&IDispTalInvCommunication::MachineAnalyzer_GetRatingTorque>(
                "MachineAnalyzer_GetRatingTorque", 57, "plRatingTorque"),
            comrt::DispFunc<&IDispTalInvCommunication::MachineAnalyzer_GetData>("MachineAnalyzer_GetData", 58,
                                                                                "sIndex psTorque psCycle"),
            comrt::DispFunc<&IDispTalInvCommunication::Generic_CommandData>(
                "Generic_CommandData", 59, "bstrSendData sControlCode sSumCode pbstrReceiveData"),
            comrt::DispFunc<&IDispTalInvCommunication::Configuration_GetRegionCode>("Configuration_GetRegionCode", 60,
                                                                                    "psCode"),
            comrt::DispFunc<&IDispTalInvCommunication::Monitor_GetOutput>("Monitor_GetOutput", 61, "psTerminal"),
            comrt::DispFunc<&IDispTalInvCommunication::Monitor_GetOptionInput>("Monitor_GetOptionInput", 62,
                                                                               "plTerminal"),
            comrt::DispFunc<&IDispTalInvCommunication::Monitor_GetOptionOutput>("Monitor_GetOptionOutput", 63,
                                                                                "plTerminal"),
        }};
    // The table is never handed over to the caller: it is a function-local static, so its address
    // stays the same from call to call and the library table can store that address without owning
    // it.
    return desc;
}

// Describes what registration and type information need to know about the library: its identity,
// its version, the one creatable class and the one interface. The interface accessor is called
// while the library is being built. Its static is therefore complete first and, as statics are
// destroyed in reverse order, outlives the library that points to it.
const comrt::TypeLibDesc& TalInvAutTypeLib()
{
    // The lambda is called on the spot, which lets the fields be filled one by one while the
    // finished object is const. Initialization of a local static runs once even when several
    // threads arrive together. If it throws, for example for want of memory, the static counts as
    // not built and the next call tries again.
    static const comrt::TypeLibDesc lib = [] {
        // The list holds the address of the shared interface table, not a copy of it. It is used
        // twice below, for the class and for the library, so that both refer to the very same
        // description; an interface added to this list would appear in both places.
        const std::vector<const comrt::InterfaceDesc*> interfaces{&DispTalInvCommunicationDesc()};
        comrt::TypeLibDesc desc;
        // The name and the identifier are separate keys to the same library: the class entry in
        // the registry refers to the library by LIBID_TALINVAUTLib, so changing the identifier
        // leaves existing registrations pointing at a library that is no longer described here.
        desc.name = "TALINVAUTLib";
        desc.libid = LIBID_TALINVAUTLib;
        // Major and minor version form the registry key below the library identifier, here "1.0".
        // The 2.60 in the help text is plain wording stored as the value of that key and takes no
        // part in finding the library, so the two numbers need not agree.
        desc.majorVersion = 1;
        desc.minorVersion = 0;
        desc.helpString = "TalInvAut 2.60 Type Library";
        // The class is tied to its identifier and to the text that registration also writes as the
        // description of the class, "DispTalInvCommunication Class". A change to this text has to
        // be matched in the registration test.
        desc.coclass = {"DispTalInvCommunication", CLSID_DispTalInvCommunication, "DispTalInvCommunication Class",
                        interfaces};
        // The library lists its interfaces itself as well as through the class, so the interface
        // is entered in both.
        desc.interfaces = interfaces;
        return desc;
    }();
    return lib;
}
