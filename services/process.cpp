// The process's memory setting and its end.
#include "process.h"

#include <cstdio>
#include <cstdlib>
#include <malloc.h>

void beginProcess() {
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
}

void endProcess(int status) {
    std::fflush(nullptr);
    std::_Exit(status);
}
