# kiravel_add_room_library(<name> STATIC|SHARED ROOMS <folders...>)
# A library of the *.cpp files in the calling folder's rooms, with the folder's face (kiravel_library_face).
function(kiravel_add_room_library name kind)
  cmake_parse_arguments(ARG "" "" "ROOMS" ${ARGN})
  set(sources)
  foreach(room ${ARG_ROOMS})
    file(GLOB room_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${room}/*.cpp)
    list(APPEND sources ${room_sources})
  endforeach()
  add_library(${name} ${kind} ${sources})
  list(TRANSFORM ARG_ROOMS PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ OUTPUT_VARIABLE room_dirs)
  kiravel_library_face(${name} ROOT ${CMAKE_CURRENT_SOURCE_DIR} ROOMS ${room_dirs})
endfunction()

# kiravel_library_face(<target> ROOT <folder> ROOMS <folders...>)
# A library folder shows its face, <folder>/include/<name>/, to whoever links one of its targets, and keeps its
# rooms to the targets built from that folder, to the tests built there (kiravel_add_tests) and to the programs
# given them by kiravel_use_rooms.
function(kiravel_library_face name)
  cmake_parse_arguments(ARG "" "ROOT" "ROOMS" ${ARGN})
  if(EXISTS ${ARG_ROOT}/include)
    target_include_directories(${name} PUBLIC ${ARG_ROOT}/include)
  endif()
  set_property(GLOBAL APPEND PROPERTY KIRAVEL_ROOMS_OF_${ARG_ROOT} ${ARG_ROOMS})
  get_property(rooms GLOBAL PROPERTY KIRAVEL_ROOMS_OF_${ARG_ROOT})
  target_include_directories(${name} PRIVATE ${rooms})
  set_target_properties(${name} PROPERTIES KIRAVEL_LIBRARY_ROOT ${ARG_ROOT})
endfunction()

# kiravel_use_rooms(<target> <libraries...>): a program or test that lives with the libraries sees their rooms.
function(kiravel_use_rooms target)
  foreach(library ${ARGN})
    get_target_property(root ${library} KIRAVEL_LIBRARY_ROOT)
    get_property(rooms GLOBAL PROPERTY KIRAVEL_ROOMS_OF_${root})
    target_include_directories(${target} PRIVATE ${rooms})
  endforeach()
endfunction()

# kiravel_add_tests(<module> SOURCES <files...> LIBS <targets...>)
# One GoogleTest binary per module, registered with CTest. Tests run headless.
function(kiravel_add_tests module)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  set(target ${module}_tests)
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  # Tests built in a library's folder see its rooms.
  get_property(rooms GLOBAL PROPERTY KIRAVEL_ROOMS_OF_${CMAKE_CURRENT_SOURCE_DIR})
  if(rooms)
    target_include_directories(${target} PRIVATE ${rooms})
  endif()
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
