/* The automation server TalInvAut for programs written in C or C++ outside this
 * system: its class DispTalInvCommunication, the dual interface
 * IDispTalInvCommunication as a C table of functions in slot order, the class and
 * interface identifiers, the server's entry points and the COM string functions,
 * which the server exports under plain C names.
 *
 * Creating the class: call DllGetClassObject of libTalInvAut.so (linked, or loaded
 * by its full path and found by name) with CLSID_DispTalInvCommunication and
 * IID_IClassFactory, then CreateInstance of the class object with
 * IID_IDispTalInvCommunication. The object creates TalbridgeInv's class, so both
 * servers must be registered in the class registry (regsvr; the registry file is
 * named by KELDARE_REGISTRY, else it is keldare/com-registry.dat in the user's
 * configuration folder).
 *
 * Calling convention: every function, of the tables and the exported ones, uses
 * the platform's C calling convention (TALINVAUT_CALL expands to nothing: System V
 * on x86-64 and AArch64). Every table function takes the object as its first argument.
 *
 * Results: each operation returns an HRESULT: S_OK when its result code *plRet is
 * 0, S_FALSE when *plRet reports a failure, E_POINTER (with *plRet 0x80A0010A)
 * when an output pointer is missing, E_OUTOFMEMORY (with *plRet 0x80020004) when a
 * text could not be copied. Outputs are cleared before any work.
 *
 * Texts are BSTRs (UTF-16 with the length stored before the first character): the
 * caller makes its input texts with SysAllocString and frees every text it
 * receives with SysFreeString.
 */
#ifndef TALINVAUT_H
#define TALINVAUT_H

#include <stdint.h>
#include <uchar.h>

#define TALINVAUT_CALL
#if defined(__GNUC__)
#define TALINVAUT_MAYBE_UNUSED __attribute__((unused))
#else
#define TALINVAUT_MAYBE_UNUSED
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef int32_t HRESULT;
typedef int32_t LONG;
typedef int16_t SHORT;
typedef uint32_t ULONG;
typedef uint32_t UINT;
typedef uint16_t WORD;
typedef int32_t BOOL;
typedef uint32_t LCID;
typedef int32_t DISPID;
typedef char16_t OLECHAR;
typedef OLECHAR* BSTR;

#define S_OK ((HRESULT)0)
#define S_FALSE ((HRESULT)1)
#define E_POINTER ((HRESULT)0x80004003)
#define E_OUTOFMEMORY ((HRESULT)0x8007000E)

typedef struct GUID {
    uint32_t Data1;
    uint16_t Data2;
    uint16_t Data3;
    uint8_t Data4[8];
} GUID;
typedef GUID IID;
typedef GUID CLSID;

static const CLSID CLSID_DispTalInvCommunication TALINVAUT_MAYBE_UNUSED = {
    0x3AA2662E, 0xCC6F, 0x487B, {0xAC, 0xF4, 0x9B, 0x12, 0x75, 0x7F, 0xB2, 0x45}};
static const IID IID_IDispTalInvCommunication TALINVAUT_MAYBE_UNUSED = {
    0x90D99DF0, 0x374E, 0x48D6, {0xBC, 0xF0, 0x78, 0xE5, 0x3F, 0x63, 0x70, 0x11}};
static const IID IID_IUnknown TALINVAUT_MAYBE_UNUSED = {
    0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
static const IID IID_IClassFactory TALINVAUT_MAYBE_UNUSED = {
    0x00000001, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

/* The automation types of IDispatch, used only through pointers. */
typedef struct ITypeInfo ITypeInfo;
typedef struct DISPPARAMS DISPPARAMS;
typedef struct VARIANT VARIANT;
typedef struct EXCEPINFO EXCEPINFO;

typedef struct IClassFactory IClassFactory;
typedef struct IClassFactoryVtbl {
    HRESULT(TALINVAUT_CALL* QueryInterface)(IClassFactory* This, const IID* riid, void** ppvObject);
    ULONG(TALINVAUT_CALL* AddRef)(IClassFactory* This);
    ULONG(TALINVAUT_CALL* Release)(IClassFactory* This);
    HRESULT(TALINVAUT_CALL* CreateInstance)(IClassFactory* This, void* pUnkOuter, const IID* riid, void** ppvObject);
    HRESULT(TALINVAUT_CALL* LockServer)(IClassFactory* This, BOOL fLock);
} IClassFactoryVtbl;
struct IClassFactory {
    const IClassFactoryVtbl* lpVtbl;
};

/* Slots 0 to 2 IUnknown, 3 to 6 IDispatch, 7 to 69 the operations (dispatch
 * identifiers 1 to 63 in the same order). */
typedef struct IDispTalInvCommunication IDispTalInvCommunication;
typedef struct IDispTalInvCommunicationVtbl {
    HRESULT(TALINVAUT_CALL* QueryInterface)(IDispTalInvCommunication* This, const IID* riid, void** ppvObject);
    ULONG(TALINVAUT_CALL* AddRef)(IDispTalInvCommunication* This);
    ULONG(TALINVAUT_CALL* Release)(IDispTalInvCommunication* This);
    HRESULT(TALINVAUT_CALL* GetTypeInfoCount)(IDispTalInvCommunication* This, UINT* pctinfo);
    HRESULT(TALINVAUT_CALL* GetTypeInfo)(IDispTalInvCommunication* This, UINT iTInfo, LCID lcid, ITypeInfo** ppTInfo);
    HRESULT(TALINVAUT_CALL* GetIDsOfNames)
    (IDispTalInvCommunication* This, const IID* riid, OLECHAR** rgszNames, UINT cNames, LCID lcid, DISPID* rgDispId);
    HRESULT(TALINVAUT_CALL* Invoke)
    (IDispTalInvCommunication* This, DISPID dispIdMember, const IID* riid, LCID lcid, WORD wFlags,
     DISPPARAMS* pDispParams, VARIANT* pVarResult, EXCEPINFO* pExcepInfo, UINT* puArgErr);
    HRESULT(TALINVAUT_CALL* SetComProtocol)
    (IDispTalInvCommunication* This, LONG lPort, LONG lBaudRate, LONG lDataBits, LONG lParity, LONG lStopBits,
     LONG lWaitTime, LONG lCrLf, LONG lTimeOut, LONG* plRet);
    HRESULT(TALINVAUT_CALL* Open)(IDispTalInvCommunication* This, LONG lConnectType, LONG* plRet);
    HRESULT(TALINVAUT_CALL* Close)(IDispTalInvCommunication* This, LONG* plRet);
    HRESULT(TALINVAUT_CALL* SetAccess)(IDispTalInvCommunication* This, LONG lAddress, LONG* plRet);
    HRESULT(TALINVAUT_CALL* GetAccess)(IDispTalInvCommunication* This, LONG* plAddress, LONG* plRet);
    HRESULT(TALINVAUT_CALL* ReleaseLevel2)(IDispTalInvCommunication* This, LONG* plRet);
    HRESULT(TALINVAUT_CALL* ReleaseLevel3)(IDispTalInvCommunication* This, LONG* plRet);
    HRESULT(TALINVAUT_CALL* Parameter_GetInitValue)
    (IDispTalInvCommunication* This, SHORT sIndex, LONG* plInitValue, SHORT* psDecimalPoint, SHORT* psUnitCode,
     LONG* plRet);
    HRESULT(TALINVAUT_CALL* Parameter_GetParameter)
    (IDispTalInvCommunication* This, SHORT sIndex, SHORT sType, LONG* plValue, SHORT* psDecimalPoint, SHORT* psUnitCode,
     LONG* plRet);
    HRESULT(TALINVAUT_CALL* Parameter_GetProgram1)
    (IDispTalInvCommunication* This, SHORT sIndex, SHORT sType, SHORT* psDirection, LONG* plFrequency,
     SHORT* psDecimalPoint, SHORT* psUnitCode, SHORT* psTimeInt, SHORT* psTimeDec, SHORT* psTimeUnit, LONG* plRet);
    HRESULT(TALINVAUT_CALL* Parameter_GetProgram2)
    (IDispTalInvCommunication* This, SHORT sIndex, SHORT sType, SHORT* psTimeInt, SHORT* psTimeDec, SHORT* psUnitCode,
     LONG* plRet);
    HRESULT(TALINVAUT_CALL* Parameter_GetFmAm)
    (IDispTalInvCommunication* This, SHORT sIndex, SHORT sType, LONG* plProofreading, SHORT* psFmCheck, LONG* plRet);
    HRESULT(TALINVAUT_CALL* Parameter_GetAdjust)
    (IDispTalInvCommunication* This, SHORT sIndex, SHORT sType, SHORT* psAnalog, SHORT* psAnalogPoint,
     SHORT* psAnalogUnit, LONG* plOffsetGain, SHORT* psOffsetGainPoint, SHORT* psOffsetGainUnit, LONG* plRet);
    HRESULT(TALINVAUT_CALL* Parameter_AnalogMonitor)
    (IDispTalInvCommunication* This, SHORT sIndex, SHORT* psValue, SHORT* psDecimalPoint, SHORT* psUnitCode,
     LONG* plRet);
    HRESULT(TALINVAUT_CALL* Parameter_SetParameter)
    (IDispTalInvCommunication* This, SHORT sIndex, SHORT sType, LONG lValue, LONG* plRet);
    HRESULT(TALINVAUT_CALL* Parameter_SetProgram1)
    (IDispTalInvCommunication* This, SHORT sIndex, SHORT sType, SHORT sDirection, LONG lFrequency, SHORT sTimeInt,
     SHORT sTimeDec, LONG* plRet);
    HRESULT(TALINVAUT_CALL* Parameter_SetProgram2)
    (IDispTalInvCommunication* This, SHORT sIndex, SHORT sType, SHORT sTimeInt, SHORT sTimeDec, LONG* plRet);
    HRESULT(TALINVAUT_CALL* Parameter_SetFmAm)
    (IDispTalInvCommunication* This, SHORT sIndex, SHORT sType, LONG lProofreading, LONG* plRet);
    HRESULT(TALINVAUT_CALL* Parameter_SetAdjust)
    (IDispTalInvCommunication* This, SHORT sIndex, SHORT sType, SHORT sAnalog, LONG lOffsetGain, SHORT sDataCode,
     LONG* plRet);
    HRESULT(TALINVAUT_CALL* Parameter_ParameterClear)(IDispTalInvCommunication* This, SHORT sType, LONG* plRet);
    HRESULT(TALINVAUT_CALL* Parameter_SetClearValue)(IDispTalInvCommunication* This, SHORT sIndex, LONG* plRet);
    HRESULT(TALINVAUT_CALL* Parameter_GetAutoTuning)(IDispTalInvCommunication* This, SHORT* psStatus, LONG* plRet);
    HRESULT(TALINVAUT_CALL* Operation_Reset)(IDispTalInvCommunication* This, LONG* plRet);
    HRESULT(TALINVAUT_CALL* Operation_GetFrequency)
    (IDispTalInvCommunication* This, SHORT sType, LONG* plFrequency, SHORT* psDecimalPoint, SHORT* psUnitCode,
     LONG* plRet);
    HRESULT(TALINVAUT_CALL* Operation_SetFrequency)
    (IDispTalInvCommunication* This, SHORT sType, LONG lFrequency, LONG* plRet);
    HRESULT(TALINVAUT_CALL* Operation_GetControl)(IDispTalInvCommunication* This, SHORT* psControl, LONG* plRet);
    HRESULT(TALINVAUT_CALL* Operation_SetControl)(IDispTalInvCommunication* This, SHORT sControl, LONG* plRet);
    HRESULT(TALINVAUT_CALL* Operation_SetControl2)(IDispTalInvCommunication* This, SHORT sControl, LONG* plRet);
    HRESULT(TALINVAUT_CALL* Operation_GetMode)
    (IDispTalInvCommunication* This, SHORT* psMode, SHORT* psStatus, SHORT* psAlarm, SHORT* psAutoTuning, LONG* plRet);
    HRESULT(TALINVAUT_CALL* Operation_SetMode)(IDispTalInvCommunication* This, SHORT sMode, LONG* plRet);
    HRESULT(TALINVAUT_CALL* Operation_GetErrorHistory)
    (IDispTalInvCommunication* This, SHORT sIndex, SHORT sType, SHORT* psContent, LONG* plValue, SHORT* psDecimalPoint,
     SHORT* psUnitCode, LONG* plRet);
    HRESULT(TALINVAUT_CALL* Operation_ClearErrorHistory)(IDispTalInvCommunication* This, LONG* plRet);
    HRESULT(TALINVAUT_CALL* Diagnosis_GetTroubleA1)(IDispTalInvCommunication* This, LONG* plResult, LONG* plRet);
    HRESULT(TALINVAUT_CALL* Diagnosis_GetTroubleA2)
    (IDispTalInvCommunication* This, SHORT* psResult, LONG* plFrequency, SHORT* psDecimalPoint, SHORT* psUnitCode,
     LONG* plRet);
    HRESULT(TALINVAUT_CALL* Diagnosis_GetTroubleA3)
    (IDispTalInvCommunication* This, SHORT sType, LONG* plParameter, SHORT* psDecimalPoint, SHORT* psUnitCode,
     LONG* plRet);
    HRESULT(TALINVAUT_CALL* Monitor_Read)
    (IDispTalInvCommunication* This, SHORT sType, LONG* plValue, SHORT* psDecimalPoint, SHORT* psUnitCode, LONG* plRet);
    HRESULT(TALINVAUT_CALL* Monitor_GetInput)(IDispTalInvCommunication* This, SHORT* psTerminal, LONG* plRet);
    HRESULT(TALINVAUT_CALL* Monitor_GetInputLocation)
    (IDispTalInvCommunication* This, SHORT sIndex, SHORT* psTerminalX1, SHORT* psTerminalX2, SHORT* psTerminalX3,
     SHORT* psTerminalX4, SHORT* psStatus, LONG* plRet);
    HRESULT(TALINVAUT_CALL* Monitor_GetOutputLocation)
    (IDispTalInvCommunication* This, SHORT sIndex, SHORT* psTerminalY1, SHORT* psTerminalY2, SHORT* psTerminalY3,
     SHORT* psTerminalY4, SHORT* psStatus, LONG* plRet);
    HRESULT(TALINVAUT_CALL* Configuration_GetModelCode)
    (IDispTalInvCommunication* This, SHORT* psModel, SHORT* psCapacity, SHORT* psVoltage, LONG* plRet);
    HRESULT(TALINVAUT_CALL* Configuration_GetOption)
    (IDispTalInvCommunication* This, SHORT sIndex, BSTR* pbstrOption, LONG* plRet);
    HRESULT(TALINVAUT_CALL* Configuration_SetPuCode)
    (IDispTalInvCommunication* This, SHORT sCode, BSTR bstrVersion, BSTR bstrSubNum, LONG* plRet);
    HRESULT(TALINVAUT_CALL* Configuration_GetVersion)
    (IDispTalInvCommunication* This, SHORT sType, BSTR* pbstrVersion, BSTR* pbstrSubNum, LONG* plRet);
    HRESULT(TALINVAUT_CALL* Parameter_GetClearValueInfo)
    (IDispTalInvCommunication* This, SHORT sIndex, LONG* plInfo, LONG* plRet);
    HRESULT(TALINVAUT_CALL* Parameter_GetE2ROM)
    (IDispTalInvCommunication* This, SHORT sAddress, SHORT* psData, LONG* plRet);
    HRESULT(TALINVAUT_CALL* Parameter_SetE2ROM)
    (IDispTalInvCommunication* This, SHORT sAddress, SHORT sData, LONG* plRet);
    HRESULT(TALINVAUT_CALL* Operation_SetControlRun)(IDispTalInvCommunication* This, SHORT sControl, LONG* plRet);
    HRESULT(TALINVAUT_CALL* Operation_SetControlStop)(IDispTalInvCommunication* This, LONG* plRet);
    HRESULT(TALINVAUT_CALL* Operation_GetTraceData)
    (IDispTalInvCommunication* This, SHORT sAddress, SHORT* psData, LONG* plRet);
    HRESULT(TALINVAUT_CALL* Monitor_Read2)
    (IDispTalInvCommunication* This, SHORT sType, LONG* plValue, SHORT* psDecimalPoint, SHORT* psUnitCode, LONG* plRet);
    HRESULT(TALINVAUT_CALL* MachineAnalyzer_Start)
    (IDispTalInvCommunication* This, SHORT sCode, SHORT sCycle, LONG* plRet);
    HRESULT(TALINVAUT_CALL* MachineAnalyzer_SetTorque)(IDispTalInvCommunication* This, SHORT sTorque, LONG* plRet);
    HRESULT(TALINVAUT_CALL* MachineAnalyzer_SetStrokeLimit)
    (IDispTalInvCommunication* This, SHORT sStrokeLimit, LONG* plRet);
    HRESULT(TALINVAUT_CALL* MachineAnalyzer_SetAxisDirection)
    (IDispTalInvCommunication* This, SHORT sAxisDirection, LONG* plRet);
    HRESULT(TALINVAUT_CALL* MachineAnalyzer_SetFilterTimeConst)
    (IDispTalInvCommunication* This, SHORT sFilterTimeConst, LONG* plRet);
    HRESULT(TALINVAUT_CALL* MachineAnalyzer_GetStatus)
    (IDispTalInvCommunication* This, SHORT* psTuning, SHORT* psError, LONG* plRet);
    HRESULT(TALINVAUT_CALL* MachineAnalyzer_GetRatingTorque)
    (IDispTalInvCommunication* This, LONG* plRatingTorque, LONG* plRet);
    HRESULT(TALINVAUT_CALL* MachineAnalyzer_GetData)
    (IDispTalInvCommunication* This, SHORT sIndex, SHORT* psTorque, SHORT* psCycle, LONG* plRet);
    HRESULT(TALINVAUT_CALL* Generic_CommandData)
    (IDispTalInvCommunication* This, BSTR bstrSendData, SHORT sControlCode, SHORT sSumCode, BSTR* pbstrReceiveData,
     LONG* plRet);
    HRESULT(TALINVAUT_CALL* Configuration_GetRegionCode)(IDispTalInvCommunication* This, SHORT* psCode, LONG* plRet);
    HRESULT(TALINVAUT_CALL* Monitor_GetOutput)(IDispTalInvCommunication* This, SHORT* psTerminal, LONG* plRet);
    HRESULT(TALINVAUT_CALL* Monitor_GetOptionInput)(IDispTalInvCommunication* This, LONG* plTerminal, LONG* plRet);
    HRESULT(TALINVAUT_CALL* Monitor_GetOptionOutput)(IDispTalInvCommunication* This, LONG* plTerminal, LONG* plRet);
} IDispTalInvCommunicationVtbl;
struct IDispTalInvCommunication {
    const IDispTalInvCommunicationVtbl* lpVtbl;
};

/* Exported by libTalInvAut.so. DllGetClassObject gives the class object of
 * CLSID_DispTalInvCommunication (ask for IID_IClassFactory); DllRegisterServer and
 * DllUnregisterServer add the server to the class registry and remove it. */
HRESULT TALINVAUT_CALL DllGetClassObject(const CLSID* rclsid, const IID* riid, void** ppv);
HRESULT TALINVAUT_CALL DllRegisterServer(void);
HRESULT TALINVAUT_CALL DllUnregisterServer(void);

/* A new BSTR holding a copy of text up to its terminator; null for null or no memory. */
BSTR TALINVAUT_CALL SysAllocString(const OLECHAR* text);
/* Frees a BSTR; null is allowed. */
void TALINVAUT_CALL SysFreeString(BSTR text);
/* The number of characters of a BSTR; 0 for null. */
UINT TALINVAUT_CALL SysStringLen(BSTR text);

#ifdef __cplusplus
}
#endif

#endif
