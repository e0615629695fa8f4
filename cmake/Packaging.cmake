# SPDX-FileCopyrightText: The Quillmere developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, made by CPack from the install rules: `cpack -G DEB` in a Release build
# configured with -DCMAKE_INSTALL_PREFIX=/usr (scripts/package does both).

# The package's maintainer is whoever makes the package: the project has no mail address to
# name. Debian's own tools know the packager by DEBFULLNAME and DEBEMAIL; without them, the
# source tree's git identity stands in. With neither, cpack refuses, rather than a made-up
# address going into the package.
if(QUILLMERE_MAINTAINER STREQUAL "The Quillmere developers <quillmere@example.org>")
  unset(QUILLMERE_MAINTAINER CACHE)  # the placeholder that trees configured before still hold
endif()
set(packager_name "$ENV{DEBFULLNAME}")
set(packager_mail "$ENV{DEBEMAIL}")
find_package(Git QUIET)
if(NOT packager_mail AND GIT_FOUND)
  execute_process(COMMAND ${GIT_EXECUTABLE} -C ${PROJECT_SOURCE_DIR} config user.email
    OUTPUT_VARIABLE packager_mail OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
endif()
if(NOT packager_name AND GIT_FOUND)
  execute_process(COMMAND ${GIT_EXECUTABLE} -C ${PROJECT_SOURCE_DIR} config user.name
    OUTPUT_VARIABLE packager_name OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
endif()
if(packager_mail MATCHES "<")
  set(packager "${packager_mail}")
elseif(packager_mail)
  set(packager "${packager_name} <${packager_mail}>")
else()
  set(packager "")
  message(STATUS "No packager known: set DEBEMAIL (and DEBFULLNAME) or QUILLMERE_MAINTAINER "
    "before making the Debian package")
endif()
set(QUILLMERE_MAINTAINER "${packager}" CACHE STRING
  "Maintainer of the Debian package: name and mail address of whoever makes it")

set(CPACK_PACKAGE_NAME quillmere)
set(CPACK_PACKAGE_VENDOR "The Quillmere developers")
set(CPACK_PACKAGE_CONTACT "${QUILLMERE_MAINTAINER}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${QUILLMERE_HOMEPAGE}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "drop window that compresses WAV files with WavPack")
# The long description below the summary; CPack indents it and marks the empty line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Quillmere is a small window that always stays in view. Drop WAV files on it
and each is compressed with the WavPack encoder; drop .wv files on it and each
is restored with the WavPack decoder.

Every file is shown with its progress and the tool's own output while it
runs, and sources can be moved to the trash once their result has been
verified.")
set(CPACK_DEBIAN_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Linked libraries come from dpkg-shlibdeps; the tools it starts, the platform plugins it
# loads, the libraries it opens when first needed (GIO for the trash, Qt's SVG image plugin
# for SVG pictures) and the fonts it asks for are not linked, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "wavpack, flac, qt6-qpa-plugins, libglib2.0-0, libqt6svg6")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-image-formats-plugins, fonts-liberation2")
# Directories 0755 and files 0644 whatever the build user's umask, as Debian's policy asks.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
# The caches that a live install refreshes are the target system's: its triggers
# (desktop-file-utils, the icon theme) refresh them after unpacking.
set(CPACK_SET_DESTDIR ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

# Debian's changelog, dated by the release.
execute_process(COMMAND date -u -R -d "${QUILLMERE_RELEASE_DATE} 12:00"
  OUTPUT_VARIABLE changelog_date OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(changelog ${CMAKE_BINARY_DIR}/packaging/changelog.Debian)
configure_file(packaging/changelog.in ${changelog} @ONLY)
quillmere_gzip(${changelog} ${changelog}.gz)
add_custom_target(debian_changelog ALL DEPENDS ${changelog}.gz)
install(FILES ${changelog}.gz DESTINATION ${doc_dir})

include(CPack)
