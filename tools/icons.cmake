# The program's icon in the hicolor theme: res/logoscope.png at its own size, and the same
# drawing at two, four and eight times that size, each pixel repeated as a block (see
# icon_scale_main.cpp), since a blended enlargement would show what the drawing does not
# have. Smaller sizes are left to the desktop: shrinking drops pixels that no rule can choose
# honestly.

# logoscope-icon-scale IN.png FACTOR OUT.png, run by the build only.
find_package(Qt6 REQUIRED COMPONENTS Gui)
add_executable(logoscope-icon-scale icon_scale_main.cpp)
target_link_libraries(logoscope-icon-scale PRIVATE Qt6::Gui logoscope_warnings)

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

set(scaled_icons)
foreach(factor 2 4 8)
  math(EXPR size "${icon_width} * ${factor}")
  # The theme's sizes stop at 512.
  if(size GREATER 512)
    break()
  endif()
  set(scaled_icon ${PROJECT_BINARY_DIR}/icons/${size}x${size}/logoscope.png)
  add_custom_command(OUTPUT ${scaled_icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/icons/${size}x${size}
    COMMAND logoscope-icon-scale ${logoscope_icon} ${factor} ${scaled_icon}
    DEPENDS logoscope-icon-scale ${logoscope_icon}
    COMMENT "Drawing the ${size}x${size} icon"
    VERBATIM)
  list(APPEND scaled_icons ${scaled_icon})
  install(FILES ${scaled_icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(logoscope-icons ALL DEPENDS ${scaled_icons})
