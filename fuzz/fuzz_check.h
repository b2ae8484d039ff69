#pragma once

#include <cstdio>
#include <cstdlib>

// A rule of the code under fuzzing that an input broke: the run stops as on a crash, so that
// libFuzzer keeps the input and its replay fails on it.
#define FUZZ_CHECK(rule)                                                                                     \
    do {                                                                                                     \
        if (!(rule)) {                                                                                       \
            std::fprintf(stderr, "%s:%d: fuzz check failed: %s\n", __FILE__, __LINE__, #rule);               \
            std::abort();                                                                                    \
        }                                                                                                    \
    } while (false)
