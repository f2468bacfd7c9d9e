# Shared helpers of the build.

# zq_generated_code_warnings([DIRECTORY])
# What moc writes is Qt's code, not ours: where the build treats warnings as
# errors (ZQ_WERROR), a warning in it is still shown but stops nothing. Called
# once, at the end of the top folder, for every target below it. (Qt's headers
# come in as system headers and do not warn at all.)
function(zq_generated_code_warnings)
  set(directory ${ARGV0})
  if(NOT directory)
    set(directory ${PROJECT_SOURCE_DIR})
  endif()
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    get_target_property(automoc ${target} AUTOMOC)
    if(automoc AND NOT type STREQUAL "INTERFACE_LIBRARY" AND NOT type STREQUAL "UTILITY")
      get_target_property(binary_dir ${target} BINARY_DIR)
      set_source_files_properties(${binary_dir}/${target}_autogen/mocs_compilation.cpp
        TARGET_DIRECTORY ${target} PROPERTIES COMPILE_OPTIONS -Wno-error)
    endif()
  endforeach()
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    zq_generated_code_warnings(${subdirectory})
  endforeach()
endfunction()

# zq_add_test_fixture(NAME SOURCES src... [LIBS lib...])
# What several test programs of an area share, compiled once as a static
# library that each of them links.
function(zq_add_test_fixture name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC Qt6::Test ${ARG_LIBS})
endfunction()

include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=gold ZQ_TESTS_LINK_WITH_GOLD)

# zq_add_test(NAME SOURCES src... [LIBS lib...] [ENV VAR=VALUE...] [SHARDS COUNT])
# A Qt Test executable run by CTest with the offscreen platform. With SHARDS,
# CTest runs it as COUNT entries NAME_1 ... NAME_COUNT, which can run side by
# side; entry K has ZQ_TEST_SHARD=K/COUNT in its environment, and the program
# (see tests/host/linux/row_runner.h) runs its K-th share of its cases.
function(zq_add_test name)
  cmake_parse_arguments(ARG "" "SHARDS" "SOURCES;LIBS;ENV" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  # A test includes what it tests and tests/support by their paths from the
  # top of the tree; it links only the libraries of what it tests.
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBS})
  # gold links a test program in about a third of the default linker's time;
  # what ships keeps the default linker.
  if(ZQ_TESTS_LINK_WITH_GOLD)
    target_link_options(${name} PRIVATE -fuse-ld=gold)
  endif()
  set(environment
      "QT_QPA_PLATFORM=offscreen;QT_QPA_FONTDIR=/usr/share/fonts;ZQ_TEST_BUNDLE_DIR=${ZQ_BUNDLE_DIR};${ARG_ENV}")
  if(NOT ARG_SHARDS)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}" TIMEOUT 300)
    return()
  endif()
  foreach(shard RANGE 1 ${ARG_SHARDS})
    add_test(NAME ${name}_${shard} COMMAND ${name})
    set_tests_properties(${name}_${shard} PROPERTIES
      ENVIRONMENT "${environment};ZQ_TEST_SHARD=${shard}/${ARG_SHARDS}" TIMEOUT 300)
  endforeach()
endfunction()

# zq_code_objects(TARGET)
# The application's code (the text catalogue, the toolkit and the application
# itself) is compiled once, as object libraries, and linked twice: into the
# shipped data/app.so, which hides everything but its entry routine, and into
# three shared libraries that the tests, the tools and the benchmarks link,
# each only those it needs: libzq_l10n.so (the texts), libzq_toolkit.so and
# libzq_app.so (the application, on the other two). So no test program carries
# its own copy of the code it tests.
function(zq_code_objects target)
  set_target_properties(${target} PROPERTIES
    CXX_VISIBILITY_PRESET default
    VISIBILITY_INLINES_HIDDEN OFF)
  # Nothing interposes our symbols: calls inside the code stay direct and
  # inlinable, as in a library built with hidden symbols.
  target_compile_options(${target} PRIVATE -fno-semantic-interposition)
endfunction()

# zq_include_root(VAR NAME PATH)
# A folder of the build tree, returned in VAR, that holds nothing but a link
# to PATH of the source tree, at the same place: a library that takes it as
# its include root includes "PATH/..." as everyone does, and nothing else of
# the source tree. So a library sees only the parts it may use; a file of it
# that includes another part does not compile.
function(zq_include_root var name path)
  set(root ${PROJECT_BINARY_DIR}/include/${name})
  get_filename_component(parent ${root}/${path} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${path} ${root}/${path} SYMBOLIC)
  set(${var} ${root} PARENT_SCOPE)
endfunction()

# zq_shared_library(NAME OBJECTS)
# The shared library NAME made of the object library OBJECTS, for the tests,
# the tools and the benchmarks; whatever links it compiles with what OBJECTS
# needs. Each piece of code lies in one such library, so a program that links
# several holds one copy of each piece of state.
function(zq_shared_library name objects)
  add_library(${name} SHARED)
  set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTORCC OFF)
  target_link_libraries(${name} PUBLIC ${objects})
endfunction()
