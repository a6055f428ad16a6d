# The tests and the benchmarks build on packages that building and running the programs do
# not need. DRAVLEX_TESTS and DRAVLEX_BENCH are AUTO unless given: a part whose packages are
# missing is then left out, with one line naming them, so that `cmake -S . -B build` works
# wherever the programs can be built. Asked for with ON, a missing package stops the
# configure where the part looks for it, as before.
#
# AUTO becomes ON or OFF as a plain variable over the cache entry, for the rest of this
# configure only: the next configure looks again and finds packages installed meanwhile.
function(dravlex_choose_optional_parts)
  set(left_out "")
  set(packages "")
  if(DRAVLEX_TESTS STREQUAL "AUTO")
    find_package(GTest QUIET)
    pkg_check_modules(DRAVLEX_PROBE_VTERM QUIET vterm)
    if(GTest_FOUND AND TARGET GTest::gmock AND DRAVLEX_PROBE_VTERM_FOUND)
      set(DRAVLEX_TESTS ON PARENT_SCOPE)
    else()
      set(DRAVLEX_TESTS OFF PARENT_SCOPE)
      list(APPEND left_out "tests")
      list(APPEND packages libgtest-dev libgmock-dev libvterm-dev)
    endif()
  endif()
  if(DRAVLEX_BENCH STREQUAL "AUTO")
    find_package(benchmark QUIET)
    if(benchmark_FOUND)
      set(DRAVLEX_BENCH ON PARENT_SCOPE)
    else()
      set(DRAVLEX_BENCH OFF PARENT_SCOPE)
      list(APPEND left_out "benchmarks")
      list(APPEND packages libbenchmark-dev)
    endif()
  endif()
  if(left_out)
    list(JOIN left_out " and " parts)
    list(JOIN packages " " names)
    message(STATUS "Left out the ${parts}: installing ${names} would add them")
  endif()
endfunction()
