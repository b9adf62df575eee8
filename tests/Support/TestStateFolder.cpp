// Every program the tests start keeps its logs and crash reports in the build folder, never in
// the user's state folder. (ctest's ENVIRONMENT property cannot carry it: gtest_discover_tests
// passes only the first variable of its list on.)
#include <cstdlib>

namespace
{
const bool s_stateFolderSet = [] { return ::setenv("XDG_STATE_HOME", ZARNITH_BINARY_DIR "/test-state", 1) == 0; }();
}
