# varnholt_library(name dir deps...): a static library of every source below dir.
# Areas register their windows from static initialisers, so the program and the
# tests link every library whole (see VARNHOLT_ALL_LIBS).
set(VARNHOLT_ALL_LIBS "" CACHE INTERNAL "")
function(varnholt_library name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.h ${CMAKE_SOURCE_DIR}/${dir}/*.qrc)
  list(FILTER srcs EXCLUDE REGEX "/main\\.cpp$")
  if(NOT srcs)
    return()
  endif()
  add_library(${name} STATIC ${srcs})
  # A header that arrives later (a merge, a new window) must reach moc even
  # when the build directory already exists: make the moc step depend on
  # every file of the library.
  set_property(TARGET ${name} APPEND PROPERTY AUTOGEN_TARGET_DEPENDS ${srcs})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  foreach(dep ${ARGN})
    if(TARGET ${dep} OR dep MATCHES "::")
      target_link_libraries(${name} PUBLIC ${dep})
    endif()
  endforeach()
  target_compile_options(${name} PRIVATE -Wall -Wextra -Wno-unused-parameter)
  set(VARNHOLT_ALL_LIBS ${VARNHOLT_ALL_LIBS} ${name} CACHE INTERNAL "")
endfunction()

# Link every Varnholt library whole, so that window registrations are kept.
function(varnholt_link_all target)
  set(files "")
  foreach(lib ${VARNHOLT_ALL_LIBS})
    list(APPEND files "$<TARGET_FILE:${lib}>")
    add_dependencies(${target} ${lib})
  endforeach()
  target_link_libraries(${target} PRIVATE -Wl,--whole-archive ${files} -Wl,--no-whole-archive
                        ${VARNHOLT_ALL_LIBS} Qt6::Widgets Qt6::PrintSupport SQLite::SQLite3)
endfunction()
