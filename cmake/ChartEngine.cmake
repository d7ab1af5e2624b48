# Helpers shared by every folder's CMakeLists.txt.

set(CE_WARNINGS -Wall -Wextra)
set_property(GLOBAL PROPERTY CE_ALL_LIBRARIES "")

if(CE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# A clang build for the libFuzzer target of tests/fuzz: every library with the fuzzer's coverage.
if(CE_LIBFUZZER)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# Link-time optimisation of the headless program: the engine's libraries are compiled to objects
# holding both machine code and the compiler's intermediate form, the headless program is linked
# from the intermediate form, optimised across files (a tenth of a small chart's time went to calls
# between files and to the code's spread), and everything else links the machine code as before.
option(CE_LTO "Link the headless program with link-time optimisation" ON)
set(CE_LTO_COMPILE "")
set(CE_LTO_LINK "")
if(CE_LTO AND NOT CE_SANITIZE AND NOT CE_LIBFUZZER AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  include(CheckIPOSupported)
  check_ipo_supported(RESULT ce_lto_supported OUTPUT ce_lto_output LANGUAGES C CXX)
  if(ce_lto_supported AND CMAKE_CXX_COMPILER_AR AND CMAKE_CXX_COMPILER_RANLIB)
    set(CE_LTO_COMPILE -flto=auto -ffat-lto-objects)
    set(CE_LTO_LINK -flto=auto)
    # Objects that hold the intermediate form are optimised at every link unless told not to: all
    # but the programs marked CE_LTO_PROGRAM are told not to.
    add_link_options($<$<NOT:$<BOOL:$<TARGET_PROPERTY:CE_LTO_PROGRAM>>>:-fno-lto>)
    # The archiver and indexer that read the intermediate form's symbols.
    set(CMAKE_AR ${CMAKE_CXX_COMPILER_AR})
    set(CMAKE_RANLIB ${CMAKE_CXX_COMPILER_RANLIB})
  else()
    message(STATUS "Link-time optimisation not available: ${ce_lto_output}")
  endif()
endif()

include(${CMAKE_CURRENT_LIST_DIR}/ProfileGuided.cmake)

find_package(GTest REQUIRED)
include(GoogleTest)

# ce_add_library(<name> [DEPS lib...] [PUBLIC_DEPS lib...])
# Builds every .cpp of the calling folder into the static library <name>.
function(ce_add_library name)
  cmake_parse_arguments(CE "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_compile_options(${name} PRIVATE ${CE_WARNINGS} ${CE_LTO_COMPILE})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${CE_DEPS})
    ce_use_profile(${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${CE_DEPS})
  endif()
  set_property(GLOBAL APPEND PROPERTY CE_ALL_LIBRARIES ${name})
endfunction()

# ce_add_tests(<name> [DEPS lib...])
# Builds every .cpp of the calling tests folder into one GoogleTest program.
function(ce_add_tests name)
  cmake_parse_arguments(CE "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources})
  target_compile_options(${name} PRIVATE ${CE_WARNINGS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PRIVATE ${CE_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    CE_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    CE_BINARY_DIR="${PROJECT_BINARY_DIR}")
  # Tests never read the user's own settings: the default settings folder is an empty one
  # beside the build (tests that need settings make a scratch folder of their own).
  gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "CHARTENGINE_HOME=${PROJECT_BINARY_DIR}/test-settings-none")
endfunction()
