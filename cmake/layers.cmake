# The layering rule made a check: a file may include the project's headers only from its
# own folder and from the folders of the targets its target links, directly or through
# others. The link graph is the one statement of what builds on what; this writes it out
# as a map (each source with the folders it may include from) that scripts/check_layers.py
# reads, and the test suite runs that check.
#
# A target that reads another's headers without linking it (a build tool taking the
# program's names and numbers) says so with
#   set_property(TARGET t APPEND PROPERTY DRAVLEX_READS_HEADERS_OF other ...)
# A target of headers alone answers for its folder's headers when it says so with
#   set_target_properties(t PROPERTIES DRAVLEX_OWNS_HEADERS ON)
# (the others of headers alone, such as `platform`, only gather targets of other folders).

# Every target defined in dir and below.
function(dravlex_targets_below dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    dravlex_targets_below(${sub} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# The target and everything it links, directly or not, that is a target of this project.
function(dravlex_link_closure target out)
  set(seen "")
  set(todo ${target})
  while(todo)
    list(POP_FRONT todo t)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" t "${t}")
    if(NOT TARGET ${t} OR t IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${t})
    get_target_property(type ${t} TYPE)
    set(links "")
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(links ${t} LINK_LIBRARIES)
    endif()
    get_target_property(interface ${t} INTERFACE_LINK_LIBRARIES)
    get_target_property(reads ${t} DRAVLEX_READS_HEADERS_OF)
    foreach(list_ links interface reads)
      if(${list_})
        list(APPEND todo ${${list_}})
      endif()
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# The project-relative folder of a target's sources.
function(dravlex_target_folder target out)
  get_target_property(dir ${target} SOURCE_DIR)
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${dir})
  set(${out} ${rel} PARENT_SCOPE)
endfunction()

function(dravlex_write_layer_map file)
  dravlex_targets_below(${PROJECT_SOURCE_DIR} targets)
  set(lines "")
  foreach(t ${targets})
    get_target_property(type ${t} TYPE)
    get_target_property(owns_headers ${t} DRAVLEX_OWNS_HEADERS)
    if(type STREQUAL "UTILITY" OR (type STREQUAL "INTERFACE_LIBRARY" AND NOT owns_headers))
      continue()
    endif()
    dravlex_link_closure(${t} closure)
    set(allowed "")
    foreach(c ${closure})
      dravlex_target_folder(${c} folder)
      list(APPEND allowed ${folder})
    endforeach()
    list(REMOVE_DUPLICATES allowed)
    list(JOIN allowed " " allowed)
    dravlex_target_folder(${t} own)
    set(sources "")
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(sources ${t} SOURCES)
    endif()
    foreach(src ${sources})
      if(NOT IS_ABSOLUTE ${src})
        set(src ${PROJECT_SOURCE_DIR}/${own}/${src})
      endif()
      file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${src})
      file(RELATIVE_PATH in_build ${CMAKE_BINARY_DIR} ${src})
      if(NOT rel MATCHES "^\\.\\." AND in_build MATCHES "^\\.\\.")
        string(APPEND lines "${t}\t${rel}\t${allowed}\n")
      endif()
    endforeach()
    # The folder's headers answer to every target made there.
    string(APPEND lines "${t}\t${own}/*.h\t${allowed}\n")
  endforeach()
  file(WRITE ${file} "${lines}")
endfunction()

cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL dravlex_write_layer_map
               ${CMAKE_BINARY_DIR}/layers.map)
