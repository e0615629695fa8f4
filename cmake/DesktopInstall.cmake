# SPDX-FileCopyrightText: The Quillmere developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Install rules for the desktop: the menu entry, the metainfo, the icons, the manual page and
# the licence, all under one reverse-DNS desktop id; caches refreshed on a live install.

# The software centres fetch the screenshot from the project's tree as published.
set(screenshot resources/screenshots/batch-running.png)
set(QUILLMERE_SCREENSHOT_URL "${QUILLMERE_HOMEPAGE}/raw/main/${screenshot}")
# AppStream wants the image's size; a PNG keeps it in its header (IHDR: width, height).
file(READ ${PROJECT_SOURCE_DIR}/${screenshot} png_header OFFSET 16 LIMIT 8 HEX)
string(SUBSTRING "${png_header}" 0 8 width_hex)
string(SUBSTRING "${png_header}" 8 8 height_hex)
math(EXPR QUILLMERE_SCREENSHOT_WIDTH "0x${width_hex}")
math(EXPR QUILLMERE_SCREENSHOT_HEIGHT "0x${height_hex}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${screenshot})

set(desktop_entry ${CMAKE_BINARY_DIR}/${QUILLMERE_APP_ID}.desktop)
configure_file(resources/${QUILLMERE_APP_ID}.desktop.in ${desktop_entry} @ONLY)
install(FILES ${desktop_entry} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The context-menu action for the inputs, where the file manager looks for service menus.
set(service_menu ${CMAKE_BINARY_DIR}/servicemenu/${QUILLMERE_APP_ID}.desktop)
configure_file(resources/${QUILLMERE_APP_ID}.servicemenu.desktop.in ${service_menu} @ONLY)
install(FILES ${service_menu} DESTINATION ${CMAKE_INSTALL_DATADIR}/kio/servicemenus)
# The media types the metainfo says it takes are the service menu's: one list, in that entry
# (the program's own entry claims none, so that it never becomes a type's default opener).
file(READ resources/${QUILLMERE_APP_ID}.servicemenu.desktop.in entry_text)
string(REGEX MATCH "\nMimeType=([^\n]*)" mime_line "${entry_text}")
string(REGEX REPLACE ";$" "" mime_types "${CMAKE_MATCH_1}")
set(QUILLMERE_MEDIA_TYPES "")
foreach(type IN LISTS mime_types)
  string(APPEND QUILLMERE_MEDIA_TYPES "\n    <mediatype>${type}</mediatype>")
endforeach()
set(metainfo ${CMAKE_BINARY_DIR}/${QUILLMERE_APP_ID}.metainfo.xml)
configure_file(resources/${QUILLMERE_APP_ID}.metainfo.xml.in ${metainfo} @ONLY)
install(FILES ${metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

install(FILES resources/quillmere.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${QUILLMERE_APP_ID}.svg)
# Rendered with the program's own copies (src/picture).
foreach(size ${QUILLMERE_ICON_SIZES})
  install(FILES ${QUILLMERE_ICON_DIR}/${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME ${QUILLMERE_APP_ID}.png)
endforeach()

# Manual pages and the Debian changelog are kept compressed where they are installed;
# -n leaves the name and time out, so that the same source gives the same bytes.
find_program(GZIP_PROGRAM gzip REQUIRED)
function(quillmere_gzip source output)
  add_custom_command(OUTPUT ${output}
    COMMAND ${GZIP_PROGRAM} -9 -n -c ${source} > ${output}
    DEPENDS ${source} VERBATIM)
endfunction()
set(man_page ${CMAKE_BINARY_DIR}/man/quillmere.1)
configure_file(man/quillmere.1.in ${man_page} @ONLY)
quillmere_gzip(${man_page} ${man_page}.gz)
add_custom_target(man_page ALL DEPENDS ${man_page}.gz)
install(FILES ${man_page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The copyright file in Debian's machine-readable form: what a distribution looks for.
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/quillmere)
configure_file(packaging/copyright.in ${CMAKE_BINARY_DIR}/copyright @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/copyright DESTINATION ${doc_dir})

# A live install shows up at once in menus and icon views, and the defaults of the types it sits
# beside stay as they were: the desktop's caches are refreshed, as a package's triggers would. A staged install (DESTDIR, a package build)
# leaves that to the system it lands on. Each tool is optional: without it the desktop finds
# the files at its next rescan.
string(CONFIGURE [[
  if("$ENV{DESTDIR}" STREQUAL "")
    set(share "${CMAKE_INSTALL_PREFIX}/@CMAKE_INSTALL_DATADIR@")
    find_program(UPDATE_DESKTOP_DATABASE update-desktop-database)
    if(UPDATE_DESKTOP_DATABASE)
      message(STATUS "Refreshing: ${share}/applications/mimeinfo.cache")
      execute_process(COMMAND ${UPDATE_DESKTOP_DATABASE} -q "${share}/applications")
    endif()
    find_program(GTK_UPDATE_ICON_CACHE NAMES gtk-update-icon-cache gtk4-update-icon-cache)
    if(GTK_UPDATE_ICON_CACHE)
      message(STATUS "Refreshing: ${share}/icons/hicolor/icon-theme.cache")
      # -t: a fresh prefix has no index.theme of its own; the theme's is the system's.
      execute_process(COMMAND ${GTK_UPDATE_ICON_CACHE} -q -t -f "${share}/icons/hicolor")
    endif()
  endif()
]] refresh_caches @ONLY)
install(CODE "${refresh_caches}")
