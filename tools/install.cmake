# What `cmake --install` puts in place, in the standard places under the prefix: the program
# and logoscope-cli beside it (and logoscope-cli-pictures, which cli/CMakeLists.txt installs
# in libexec/logoscope, where logoscope-cli looks for it), the program's freedesktop menu
# entry, its icon, its AppStream metainfo, the MIME types of the files it opens and the manual
# pages. The Debian package installs exactly this.
include(GNUInstallDirs)

install(TARGETS logoscope logoscope-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES ${PROJECT_SOURCE_DIR}/dist/logoscope.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/dist/org.example.logoscope.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# update-mime-database reads every file of share/mime/packages; the name is the package's.
install(FILES ${PROJECT_SOURCE_DIR}/dist/logoscope-mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME logoscope.xml)

include(${CMAKE_CURRENT_LIST_DIR}/icons.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/man_pages.cmake)
