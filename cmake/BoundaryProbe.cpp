// One unit that includes the header the build names; the include boundary tests
// compile it against a target that must see that header and one that must not.
#include KELDARE_PROBE_HEADER
