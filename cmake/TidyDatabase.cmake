# Writes a copy of the compile database without the flags that only GCC knows, so that
# `run-clang-tidy -p build/tidy` can read it. Run with -DFROM=... -DTO=...
file(READ ${FROM} commands)
foreach(flag -fno-gnu-unique -Wno-restrict -Wno-maybe-uninitialized)
    string(REPLACE " ${flag}" "" commands "${commands}")
endforeach()
if(EXISTS ${TO})
    file(READ ${TO} old)
endif()
if(NOT commands STREQUAL old)
    file(WRITE ${TO} "${commands}")
endif()
