/*
 * Compares the type library description built into the module with fixed names, counts and
 * parameter types. The library object is read in memory, so neither registration nor activation is
 * involved. One test covers the library, its class and rules that hold for all its interfaces; the
 * other covers inheritance and one output parameter.
 */
#include "server/bridge/TalbridgeTypeLib.h"
#include "server/interfaces/ServerIdentifiers.h"

#include <gtest/gtest.h>

namespace {

TEST(BridgeTypeLib, DescribesTheClassAndItsThirteenInterfaces)
{
    const auto& lib = TalbridgeTypeLib();
    EXPECT_EQ(lib.name, "TALBRIDGEINVLib");
    EXPECT_EQ(lib.helpString, "TalbridgeInv 2.60 Type Library");
    EXPECT_EQ(lib.majorVersion, 1);
    EXPECT_EQ(lib.minorVersion, 0);
    EXPECT_EQ(lib.coclass.helpString, "TalInvCommunication Class");
    ASSERT_EQ(lib.coclass.interfaces.size(), 13u);
    EXPECT_EQ(lib.coclass.interfaces.front()->name, "ITalInvCommunication");
    EXPECT_EQ(lib.coclass.interfaces.back()->name, "ITalInvMonitor3");
    std::size_t operations = 0;
    for (const auto* i : lib.interfaces) {
        EXPECT_FALSE(i->dual);
        EXPECT_EQ(i->HelpString(), i->name + " Interface");
        for (const auto& f : i->funcs) {
            // By convention the result code is the last parameter, marked as the return value, so
            // an operation without parameters would break this check.
            EXPECT_EQ(f.params.back().name, "plRet");
            EXPECT_TRUE(f.params.back().retval);
        }
        operations += i->funcs.size();
    }
    EXPECT_EQ(operations, 63u);
}

TEST(BridgeTypeLib, DerivedInterfacesFollowTheirBases)
{
    const auto& lib = TalbridgeTypeLib();
    // Returns null for an unknown name, and the callers use the result directly, so the names
    // passed in must exist. The cast gives both returns one type, which the deduced return type
    // needs.
    auto find = [&](const std::string& name) {
        for (const auto* i : lib.interfaces) {
            if (i->name == name)
                return i;
        }
        return static_cast<const comrt::InterfaceDesc*>(nullptr);
    };
    // The terms are IUnknown's three methods, those of the base interface and those added by the
    // derived one.
    EXPECT_EQ(find("ITalInvParameter2")->MethodCount(), 3 + 15 + 3);
    EXPECT_EQ(find("ITalInvOperation2")->MethodCount(), 3 + 10 + 3);
    EXPECT_EQ(find("ITalInvMonitor3")->base->name, "ITalInvMonitor2");
    EXPECT_EQ(find("ITalInvConfiguration2")->MethodCount(), 3 + 4 + 1);
    const auto& getOption = find("ITalInvConfiguration")->funcs[1];
    EXPECT_EQ(getOption.name, "GetOption");
    EXPECT_EQ(getOption.params[1].name, "lppwszOption");
    // An output text: the caller passes the address of a string pointer.
    EXPECT_EQ(getOption.params[1].type, VT_LPWSTR | VT_BYREF);
}

}  // namespace
