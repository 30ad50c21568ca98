#include "base/LeakCheck.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

void CheckLeaksNow() {
#if defined(__SANITIZE_ADDRESS__)
    // Leaks end the program here, with the sanitizer's report. The check at exit is then skipped.
    __lsan_do_leak_check();
#endif
}
