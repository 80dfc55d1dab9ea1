# kiravel_add_room_library(<name> STATIC|SHARED ROOMS <folders...>)
# A library of the *.cpp files in the calling folder's rooms; every room is a public include directory.
function(kiravel_add_room_library name kind)
  cmake_parse_arguments(ARG "" "" "ROOMS" ${ARGN})
  set(sources)
  foreach(room ${ARG_ROOMS})
    file(GLOB room_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${room}/*.cpp)
    list(APPEND sources ${room_sources})
  endforeach()
  add_library(${name} ${kind} ${sources})
  list(TRANSFORM ARG_ROOMS PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ OUTPUT_VARIABLE include_dirs)
  target_include_directories(${name} PUBLIC ${include_dirs})
endfunction()

# kiravel_add_tests(<module> SOURCES <files...> LIBS <targets...>)
# One GoogleTest binary per module, registered with CTest. Tests run headless.
function(kiravel_add_tests module)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  set(target ${module}_tests)
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  include(GoogleTest)
  gtest_discover_tests(${target}
    TEST_PREFIX "${module}."
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;KIRAVEL_BATCH=1"
    DISCOVERY_TIMEOUT 60)
endfunction()

# kiravel_add_fuzzers(LIBS <targets...>)
# Every fuzz/*.cpp of the calling folder becomes a libFuzzer target named after its file.
function(kiravel_add_fuzzers)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB fuzzers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/*.cpp)
  foreach(fuzzer ${fuzzers})
    get_filename_component(name ${fuzzer} NAME_WE)
    kiravel_add_fuzzer(${name} SOURCES ${fuzzer} LIBS ${ARG_LIBS})
  endforeach()
endfunction()

# kiravel_add_fuzzer(<name> SOURCES <files...> LIBS <targets...>)
# A libFuzzer target, built only with -DKIRAVEL_FUZZ=ON and clang.
function(kiravel_add_fuzzer name)
  if(NOT KIRAVEL_FUZZ)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
endfunction()
