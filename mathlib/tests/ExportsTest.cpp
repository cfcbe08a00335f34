// The library loaded by its full path in the program folder, as the main
// program loads it, offers every function of its export table by name.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdlib>
#include <string>

namespace {

// Loads the shared library at run time and looks up each listed name, which catches an export that
// was dropped or renamed even though directly linked tests would still build. The folder comes
// from an environment variable that has to be set, or the test stops before loading.
constexpr const char* kExports[] = {
    "errorarray", "statecheck", "polyval",   "rationalval", "transpose", "add",         "sub",        "mult",
    "zeros",      "arx",        "logspace",  "bode",        "dbode",     "eig",         "roots",      "inv",
    "jcff",       "ztos",       "zfz",       "fft",         "ifft",      "correl",      "pzcl",       "copy",
    "apndRow",    "apndColumn", "getRow",    "getColumn",   "Mdiff",     "Msign",       "mulr",       "z2s",
    "cf_sort",    "poly",       "polmult",   "d2c",         "c2d",       "tfc_elem",    "tfd_elem",   "eig_cancel",
    "mfilter",    "conv",       "make_L",    "make_M",      "make_H",    "adjust_LM",   "adjust_LMH", "reduce_LM",
    "m_chara",    "mch_anlz",   "mch_anlz1", "mch_anlz2",   "mch_anlz3", "divide_freq", "divide_tf",  "divide_array",
    "GetDllVer",  "GetHz",      "margin",    "step",        "impulse",   "bode2",       "dbode2",     "dbode_cmp"};

}  // namespace

TEST(Exports, EveryFunctionOfTheTableIsFoundByName)
{
    static_assert(std::size(kExports) == 64);
    const char* dir = std::getenv("KELDARE_PROGRAM_DIR");
    ASSERT_NE(dir, nullptr);
    // RTLD_NOW resolves the library's undefined functions at once, so a missing dependency fails
    // here, with dlerror giving the reason, and not at a later call.
    void* library = dlopen((std::string(dir) + "/libplantfit.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    for (const char* name : kExports)
        EXPECT_NE(dlsym(library, name), nullptr) << name;
    dlclose(library);
}
