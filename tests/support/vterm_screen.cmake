# The terminal emulator in memory (VtScreen), for the tests and the fuzz targets of what the
# programs write; included by both, defined by whichever comes first.
if(NOT TARGET test_support_vterm)
  pkg_check_modules(VTERM REQUIRED IMPORTED_TARGET vterm)
  add_library(test_support_vterm STATIC ${CMAKE_CURRENT_LIST_DIR}/vterm_screen.cpp)
  dravlex_target_options(test_support_vterm)
  target_link_libraries(test_support_vterm PUBLIC runtime PkgConfig::VTERM)
endif()
