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

find_package(GTest REQUIRED)
include(GoogleTest)

# ce_add_library(<name> [DEPS lib...] [PUBLIC_DEPS lib...])
# Builds every .cpp of the calling folder into the static library <name>.
function(ce_add_library name)
  cmake_parse_arguments(CE "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_compile_options(${name} PRIVATE ${CE_WARNINGS})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${CE_DEPS})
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
