# The manual pages: each dist/man/NAME.SECTION.scd is one page, turned into roff by scdoc at
# build time and installed to share/man/manSECTION. A page added there needs no change here.
find_program(SCDOC scdoc)
if(NOT SCDOC)
  message(FATAL_ERROR "scdoc, which makes the manual pages, is missing: run scripts/setup, "
                      "which installs the Debian package scdoc")
endif()

file(GLOB man_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/dist/man/*.scd)
set(man_pages)
foreach(source ${man_sources})
  get_filename_component(page_name ${source} NAME_WLE)
  if(NOT page_name MATCHES "\\.([1-9])$")
    message(FATAL_ERROR "${source}: a manual page's source is named NAME.SECTION.scd")
  endif()
  set(section ${CMAKE_MATCH_1})
  set(page ${PROJECT_BINARY_DIR}/man/${page_name})
  # scdoc reads standard input only, so sh does the redirection, with every path quoted; a
  # page is renamed into place whole, so that a failed run leaves none that looks made.
  add_custom_command(OUTPUT ${page}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/man
    COMMAND sh -c "\"$0\" < \"$1\" > \"$2.part\" && mv \"$2.part\" \"$2\""
            ${SCDOC} ${source} ${page}
    DEPENDS ${source}
    COMMENT "Writing the manual page ${page_name}"
    VERBATIM)
  list(APPEND man_pages ${page})
  install(FILES ${page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
endforeach()
add_custom_target(logoscope-man-pages ALL DEPENDS ${man_pages})
