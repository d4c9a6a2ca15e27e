# Each source folder holds up to two libraries, picked up by file name so that a
# new unit needs no build edit:
#   - core: every *.cpp that is not a window (plain C++, standard library only);
#   - ui:   every *.cpp whose name starts with "Form" or "Widget", or that lives
#           in a folder marked as window code, linked against Qt Widgets.
# orrimap_core_library(<target> [DEPENDS ...]) builds the core part of the current folder.
function(orrimap_core_library target)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/(Form|Widget|Qt)[^/]*\\.cpp$")
  if(NOT sources)
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR})
    if(ARG_DEPENDS)
      target_link_libraries(${target} INTERFACE ${ARG_DEPENDS})
    endif()
    return()
  endif()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  if(ARG_DEPENDS)
    target_link_libraries(${target} PUBLIC ${ARG_DEPENDS})
  endif()
endfunction()

# orrimap_ui_library(<target> [DEPENDS ...]) builds the window part of the current folder.
function(orrimap_ui_library target)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/Form*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/Widget*.cpp
       ${CMAKE_CURRENT_SOURCE_DIR}/Qt*.cpp)
  file(GLOB headers CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/Form*.h ${CMAKE_CURRENT_SOURCE_DIR}/Widget*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/Qt*.h)
  if(NOT sources)
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE Qt6::Widgets ${ARG_DEPENDS})
    return()
  endif()
  add_library(${target} STATIC ${sources} ${headers})
  target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC Qt6::Widgets ${ARG_DEPENDS})
endfunction()
