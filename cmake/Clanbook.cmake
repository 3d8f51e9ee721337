# Every target of the project (libraries, programs, tests, the driver, the
# benchmarks) builds with the same warnings and is kept free of them; CI turns
# them into errors.
option(CLANBOOK_WERROR "Treat compiler warnings as errors" OFF)
add_compile_options(-Wall -Wextra)
if(CLANBOOK_WERROR)
  add_compile_options(-Werror)
endif()

# scripts/test --sanitize builds with both sanitizers in its own folder; any
# finding stops the test binary, so a fault cannot scroll by unnoticed.
option(CLANBOOK_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(CLANBOOK_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# clanbook_library(NAME DEPS... [PRIVATE DEPS...]): a static library from every
# source in the current folder. Sources are globbed so areas grow without
# touching this file. Dependencies that the folder's headers do not show
# (third-party C libraries, ...) go after PRIVATE.
function(clanbook_library name)
  file(GLOB _src CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${name} STATIC ${_src})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# clanbook_test(NAME DEPS...): one GoogleTest binary from every source in the
# current test folder, registered with CTest. It runs under a GUI application
# object and links no widgets; the tests of a window library use
# clanbook_widgets_test instead.
function(clanbook_test name)
  clanbook_test_binary(${name} testmain ${ARGN})
endfunction()

# clanbook_widgets_test(NAME DEPS...): the same under a widgets application.
function(clanbook_widgets_test name)
  clanbook_test_binary(${name} testmain_widgets ${ARGN})
endfunction()

function(clanbook_test_binary name main)
  file(GLOB _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${_src})
  target_link_libraries(${name} PRIVATE ${ARGN} ${main} testsupport GTest::gtest Qt6::Test)
  target_compile_definitions(${name} PRIVATE
      CLANBOOK_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
      CLANBOOK_BINARY_DIR="${CMAKE_BINARY_DIR}")
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
