# The engine's modules, lower ones first: each may use those before it.
set(KEL_MODULES base math geometry scene motion content animation particles render text graphics physics bodies ui screen sound
    audio input storage net console app sdk)

# One static library per platform module: platform_<name>, from every .cpp in its folder.
# Heavy third-party headers are PRIVATE so that the game never sees them.
function(kel_module name)
    cmake_parse_arguments(ARG "" "" "PUBLIC_DEPS;PRIVATE_DEPS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    add_library(platform_${name} STATIC ${sources})
    target_include_directories(platform_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(platform_${name} PUBLIC ${ARG_PUBLIC_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
endfunction()

# Tests of one module: every .cpp in tests/<path> becomes one test program.
function(kel_tests name path)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${path}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(test_${name} ${sources} ${PROJECT_SOURCE_DIR}/tests/support/test_main.cpp)
    target_link_libraries(test_${name} PRIVATE ${ARG_DEPS} platform_base GTest::gtest GTest::gmock)
    target_compile_definitions(test_${name} PRIVATE KEL_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    target_include_directories(test_${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)  # shared helpers: "support/..."
    set_target_properties(test_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    include(GoogleTest)
    gtest_discover_tests(test_${name} DISCOVERY_TIMEOUT 30 PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen;ALSOFT_DRIVERS=null")
endfunction()

# Links whole archives into a program: content names component and asset types only by text, so their registrations
# sit in object files that nothing else refers to, and a plain link would drop them.
function(kel_link_whole target)
    set(archives)
    foreach(library ${ARGN})
        list(APPEND archives $<TARGET_FILE:${library}>)
    endforeach()
    target_link_options(${target} PRIVATE LINKER:--whole-archive ${archives} LINKER:--no-whole-archive)
endfunction()

# Every engine module, whole, and any further libraries given after the target (one whole-archive span: CMake would
# fold a second, identical span of link options into the first).
function(kel_link_engine target)
    target_link_libraries(${target} PRIVATE platform_all ${ARGN})
    set(libraries ${ARGN})
    foreach(module ${KEL_MODULES})
        if(TARGET platform_${module})
            list(APPEND libraries platform_${module})
        endif()
    endforeach()
    kel_link_whole(${target} ${libraries})
endfunction()

# The game's libraries, whole, on top of the engine.
function(kel_link_game target)
    kel_link_engine(${target} game_core game_services game_ui game_world game_stations game_rewards)
endfunction()
