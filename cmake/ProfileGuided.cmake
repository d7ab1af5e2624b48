# Profile-guided optimisation of the engine. The first build makes an instrumented copy of the
# headless program in PROFILE/build (PROFILE is the build folder's "profile"), has it chart the demo's
# sample data sets, the classic public data sets and the dense tables that the benchmarks draw
# (scripts/train-profile), and compiles the engine's libraries and the headless program with the
# counts it left in PROFILE/counts: branches laid out the way they go, hot code inlined and placed
# together, cold code set apart. The results are the same; a small chart takes about a tenth less
# time. The profile is trained once: after changing the engine, delete PROFILE to train it again
# (a function whose code changed since is compiled as if it had no profile).
#
# ce_use_profile(<target>) compiles a target with the counts (and makes it wait for them).
option(CE_PGO "Optimise the engine with a profile of its own runs" ON)
# Set by the main build for the instrumented build only: where its runs leave their counts.
set(CE_PGO_GENERATE "" CACHE PATH "Internal: the folder the instrumented build's runs write their counts to")
mark_as_advanced(CE_PGO_GENERATE)

set(CE_PGO_USE OFF)
if(CE_PGO_GENERATE)
  add_compile_options(-fprofile-generate=${CE_PGO_GENERATE} -fprofile-update=prefer-atomic
                      -fprofile-prefix-path=${PROJECT_BINARY_DIR})
  add_link_options(-fprofile-generate=${CE_PGO_GENERATE})
elseif(CE_PGO AND NOT CE_SANITIZE AND NOT CE_LIBFUZZER AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU"
       AND CMAKE_BUILD_TYPE MATCHES "^(RelWithDebInfo|Release|MinSizeRel)$")
  set(CE_PGO_USE ON)
  set(ce_profile ${PROJECT_BINARY_DIR}/profile)
  # Counts are kept by object path below each build folder, so that the two builds' names agree.
  # A function the runs never reached is optimised as usual, not for size.
  set(CE_PGO_FLAGS -fprofile-use=${ce_profile}/counts -fprofile-prefix-path=${PROJECT_BINARY_DIR}
      -fprofile-partial-training -Wno-missing-profile -Wno-coverage-mismatch)
  add_custom_command(OUTPUT ${ce_profile}/trained
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${ce_profile}/counts ${ce_profile}/runs
    COMMAND ${CMAKE_COMMAND} -S ${PROJECT_SOURCE_DIR} -B ${ce_profile}/build -G ${CMAKE_GENERATOR}
            -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE}
            -DCMAKE_C_COMPILER=${CMAKE_C_COMPILER} -DCMAKE_CXX_COMPILER=${CMAKE_CXX_COMPILER}
            "-DCMAKE_C_FLAGS=${CMAKE_C_FLAGS}" "-DCMAKE_CXX_FLAGS=${CMAKE_CXX_FLAGS}"
            -DCE_LTO=OFF -DCE_BENCH=OFF -DCE_PGO_GENERATE=${ce_profile}/counts
    COMMAND ${CMAKE_COMMAND} --build ${ce_profile}/build
            --target chartengine_app classic_chart_files table_chart_files
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/train-profile ${ce_profile}/build ${ce_profile}/runs
    COMMAND ${CMAKE_COMMAND} -E touch ${ce_profile}/trained
    USES_TERMINAL
    COMMENT "Training the engine's profile: an instrumented build charts the sample, classic and benchmark data sets")
  add_custom_target(ce_profile DEPENDS ${ce_profile}/trained)
endif()

function(ce_use_profile target)
  if(CE_PGO_USE)
    target_compile_options(${target} PRIVATE ${CE_PGO_FLAGS})
    add_dependencies(${target} ce_profile)
  endif()
endfunction()
