# What `cmake --install` puts in place: the program and logoscope-cli beside it, the program's
# freedesktop menu entry and its icon, in the standard places under the prefix.
include(GNUInstallDirs)

install(TARGETS logoscope logoscope-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES ${PROJECT_SOURCE_DIR}/dist/logoscope.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The icon theme files icons by size, so the folder is read from the PNG itself: its IHDR
# chunk holds width and height as 32-bit big-endian numbers at offsets 16 and 20.
set(logoscope_icon ${PROJECT_SOURCE_DIR}/res/logoscope.png)
if(NOT EXISTS ${logoscope_icon})
  message(FATAL_ERROR "${logoscope_icon}, the program's icon, is missing")
endif()
# A new icon of another size must move it to another folder: read it again when it changes.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${logoscope_icon})
file(READ ${logoscope_icon} icon_signature LIMIT 8 HEX)
file(READ ${logoscope_icon} icon_size OFFSET 16 LIMIT 8 HEX)
if(NOT icon_signature STREQUAL "89504e470d0a1a0a" OR NOT icon_size MATCHES "^[0-9a-f]+$")
  message(FATAL_ERROR "${logoscope_icon} is not a PNG file")
endif()
string(SUBSTRING ${icon_size} 0 8 icon_width_hex)
string(SUBSTRING ${icon_size} 8 8 icon_height_hex)
math(EXPR icon_width "0x${icon_width_hex}")
math(EXPR icon_height "0x${icon_height_hex}")
if(NOT icon_width EQUAL icon_height)
  message(FATAL_ERROR "${logoscope_icon} is ${icon_width} x ${icon_height}; an icon is square")
endif()
install(FILES ${logoscope_icon}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${icon_width}x${icon_width}/apps)
