# How a folder of src/, a plug-in bundle and a folder of tests/ become targets.

# corvane_library(NAME DEPENDENCY...): a static library of the current folder's sources.
function(corvane_library name)
    file(GLOB sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# corvane_bundle(NAME FOLDER RESOURCES PICTURES): a module that is built as the bundle FOLDER of the build tree,
# with the resources of the folder RESOURCES and the set PICTURES of draw-pictures.
function(corvane_bundle name folder resources pictures)
    set(contents ${PROJECT_BINARY_DIR}/${folder}/Contents)
    get_filename_component(executable ${folder} NAME_WE)
    add_library(${name} MODULE)
    set_target_properties(${name} PROPERTIES PREFIX "" OUTPUT_NAME ${executable} LIBRARY_OUTPUT_DIRECTORY ${contents})
    set(exports ${PROJECT_SOURCE_DIR}/cmake/plugin_exports.map)
    target_link_options(${name} PRIVATE LINKER:--no-undefined LINKER:--version-script=${exports})
    set_target_properties(${name} PROPERTIES LINK_DEPENDS ${exports})

    set(drawn ${PROJECT_BINARY_DIR}/pictures/${pictures})
    if(NOT TARGET ${pictures}-pictures)
        add_custom_command(OUTPUT ${drawn}.stamp
            COMMAND draw-pictures ${pictures} ${drawn}
            COMMAND ${CMAKE_COMMAND} -E touch ${drawn}.stamp
            DEPENDS draw-pictures
            COMMENT "Drawing the ${pictures} pictures")
        add_custom_target(${pictures}-pictures DEPENDS ${drawn}.stamp)
    endif()

    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${resources}/*)
    set(script ${PROJECT_SOURCE_DIR}/cmake/AssembleResources.cmake)
    add_custom_command(OUTPUT ${contents}/Info.plist
        COMMAND ${CMAKE_COMMAND} -DSOURCE=${resources} -DPICTURES=${drawn} -DCONTENTS=${contents}
                -DVERSION=${PROJECT_VERSION} -P ${script}
        DEPENDS ${files} ${script} ${pictures}-pictures draw-pictures
        COMMENT "Assembling ${folder}")
    add_custom_target(${name}-resources DEPENDS ${contents}/Info.plist)
    add_dependencies(${name} ${name}-resources)
endfunction()

# corvane_panteo(NAME FOLDER FEATURE_TABLE): the Panteo plug-in, whole, with that source of InstalledFeatures.
function(corvane_panteo name folder feature_table)
    corvane_bundle(${name} ${folder} ${PROJECT_SOURCE_DIR}/resources/panteo panteo)
    target_sources(${name} PRIVATE ${feature_table})
    get_property(libraries GLOBAL PROPERTY PANTEO_LIBRARIES)
    foreach(library ${libraries})
        target_sources(${name} PRIVATE $<FILTER:$<TARGET_OBJECTS:${library}>,EXCLUDE,/installed_features\\.cpp>)
    endforeach()
    target_link_libraries(${name} PRIVATE ${libraries})
endfunction()

# corvane_tests(NAME DEPENDENCY...): the test program NAME-tests of the current folder's *_test.cpp files.
function(corvane_tests name)
    file(GLOB sources CONFIGURE_DEPENDS *_test.cpp)
    add_executable(${name}-tests ${sources})
    set_target_properties(${name}-tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    # Optimising a test takes far longer than running it.
    target_compile_options(${name}-tests PRIVATE $<$<CONFIG:Release>:-O0>)
    target_link_libraries(${name}-tests PRIVATE ${ARGN} test-support)
    gtest_discover_tests(${name}-tests TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         NO_PRETTY_VALUES PROPERTIES TIMEOUT 300)
endfunction()
