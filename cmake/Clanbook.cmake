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

# Build speed. Every build, the developers' as well as CI's, compiles a
# folder's sources in batches (unity build) over precompiled headers, so a
# name clash between two files of one folder shows on every machine, not
# only on CI. Names private to a file live in an anonymous namespace and are
# unique within their folder.
option(CLANBOOK_UNITY "Compile each target's sources in batches" ON)
set(CLANBOOK_UNITY_BATCH 8 CACHE STRING "Sources per unity batch")
option(CLANBOOK_PCH "Precompile the Qt, standard and GoogleTest headers" ON)
# CI builds without debug information: it roughly halves the compile and link
# work, and a CI failure is read from the test output. Developers keep it.
option(CLANBOOK_DEBUG_INFO "Build with debug information" ON)
set(CMAKE_UNITY_BUILD ${CLANBOOK_UNITY})
set(CMAKE_UNITY_BUILD_BATCH_SIZE ${CLANBOOK_UNITY_BATCH})
if(CLANBOOK_UNITY)
  # A batch includes the sources, so a class a source defines with a member
  # of a file-local type looks to the compiler like one defined in a header.
  add_compile_options(-Wno-subobject-linkage)
endif()
if(NOT CLANBOOK_DEBUG_INFO)
  add_compile_options(-g0)
endif()

# The test code (not the libraries it tests) is compiled with less
# optimisation: most of a test object's compile time is spent optimising
# GoogleTest's expansions, and tests run their time in the libraries.
set(CLANBOOK_TEST_OPTIMIZE -O1 CACHE STRING "Optimisation of the test binaries' own sources")
function(clanbook_test_code target)
  if(CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$" AND CLANBOOK_TEST_OPTIMIZE)
    target_compile_options(${target} PRIVATE ${CLANBOOK_TEST_OPTIMIZE})
  endif()
endfunction()

# LLVM's linker where it is installed: the test binaries and the driver link
# every library, and lld links them several times faster than ld.bfd.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld CLANBOOK_HAVE_LLD)
if(CLANBOOK_HAVE_LLD)
  add_link_options(-fuse-ld=lld)
endif()

# The precompiled headers: one per kind of target, each built once and
# reused by every target of that kind (REUSE_FROM needs equal flags, which
# targets of one kind have). Only third-party headers go in, so a change to a
# project header rebuilds no more than before, and every file still includes
# what it uses.
set(CLANBOOK_PCH_CORE
    <algorithm> <functional> <map> <memory> <optional> <set> <string> <vector>
    <QByteArray> <QDir> <QFile> <QFileInfo> <QRegularExpression> <QString> <QStringList>)
set(CLANBOOK_PCH_WIDGETS
    <QApplication> <QComboBox> <QLabel> <QLineEdit> <QPushButton> <QWidget>)
set(CLANBOOK_PCH_TEST <gtest/gtest.h> <QTemporaryDir>)
function(clanbook_pch_source kind headers libs)
  set(_target clanbook_pch_${kind})
  if(NOT TARGET ${_target})
    set(_src ${CMAKE_BINARY_DIR}/pch/${kind}.cpp)
    if(NOT EXISTS ${_src})
      file(WRITE ${_src} "// The precompiled headers of one kind of target.\n")
    endif()
    add_library(${_target} OBJECT ${_src})
    if(kind MATCHES "^test")
      clanbook_test_code(${_target})
    endif()
    set_target_properties(${_target} PROPERTIES AUTOMOC OFF UNITY_BUILD OFF)
    target_link_libraries(${_target} PRIVATE ${libs})
    target_precompile_headers(${_target} PRIVATE ${headers})
  endif()
endfunction()
# clanbook_use_pch(TARGET core|widgets|test|testwidgets)
function(clanbook_use_pch target kind)
  if(NOT CLANBOOK_PCH)
    return()
  endif()
  if(kind STREQUAL "core")
    clanbook_pch_source(core "${CLANBOOK_PCH_CORE}" "Qt6::Core")
  elseif(kind STREQUAL "widgets")
    clanbook_pch_source(widgets "${CLANBOOK_PCH_CORE};${CLANBOOK_PCH_WIDGETS}" "Qt6::Widgets")
  elseif(kind STREQUAL "test")
    clanbook_pch_source(test "${CLANBOOK_PCH_CORE};${CLANBOOK_PCH_TEST}" "Qt6::Core;GTest::gtest")
  elseif(kind STREQUAL "testwidgets")
    clanbook_pch_source(testwidgets
        "${CLANBOOK_PCH_CORE};${CLANBOOK_PCH_WIDGETS};${CLANBOOK_PCH_TEST}" "Qt6::Widgets;GTest::gtest")
  endif()
  target_precompile_headers(${target} REUSE_FROM clanbook_pch_${kind})
endfunction()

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
  if("Qt6::Widgets" IN_LIST ARGN)
    clanbook_use_pch(${name} widgets)
  else()
    clanbook_use_pch(${name} core)
  endif()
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
  clanbook_test_code(${name})
  if(main STREQUAL "testmain_widgets")
    clanbook_use_pch(${name} testwidgets)
  else()
    clanbook_use_pch(${name} test)
  endif()
  target_compile_definitions(${name} PRIVATE
      CLANBOOK_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
      CLANBOOK_BINARY_DIR="${CMAKE_BINARY_DIR}")
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
