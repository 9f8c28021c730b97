# Installing Ritmora and packing it as Debian packages (`cpack -G DEB` in a build of the
# `package` preset, or scripts/package.sh), one for each install component:
#   program  the package `ritmora`: the program, its desktop entry, icon and AppStream
#            metainfo, the ritmora-cw tool, and a manual page for each;
#   service  the package `ritmora-service`: the maker's online service with its systemd unit,
#            configuration file and manual page (service/packaging/ServicePackage.cmake).

include(GNUInstallDirs)

set(RITMORA_PACKAGE_MAINTAINER "${RITMORA_PUBLISHER} <packages@ritmora.invalid>"
  CACHE STRING "Maintainer of the Debian package, as \"Name <address>\"")

set(_packaging "${PROJECT_SOURCE_DIR}/packaging")
set(_generated "${CMAKE_CURRENT_BINARY_DIR}/packaging")
foreach(file br.com.ritmora.app.metainfo.xml ritmora.1 ritmora-cw.1 changelog)
  configure_file("${_packaging}/${file}" "${_generated}/${file}" @ONLY)
endforeach()

# Manual pages and the Debian changelog are installed compressed, as Debian wants them.
find_program(RITMORA_GZIP gzip REQUIRED)
set(_compressed "")
foreach(file ritmora.1 ritmora-cw.1 changelog)
  add_custom_command(OUTPUT "${_generated}/${file}.gz"
    COMMAND "${RITMORA_GZIP}" -9 -n -c "${_generated}/${file}" > "${_generated}/${file}.gz"
    DEPENDS "${_generated}/${file}" VERBATIM)
  list(APPEND _compressed "${_generated}/${file}.gz")
endforeach()
add_custom_target(ritmora_packaging_files ALL DEPENDS ${_compressed})

install(TARGETS ritmora ritmora-cw RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}" COMPONENT program)
install(FILES "${_packaging}/ritmora.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications"
  COMPONENT program)
install(FILES "${_packaging}/ritmora.svg"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps" COMPONENT program)
install(FILES "${_generated}/br.com.ritmora.app.metainfo.xml"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo" COMPONENT program)
install(FILES "${_generated}/ritmora.1.gz" "${_generated}/ritmora-cw.1.gz"
  DESTINATION "${CMAKE_INSTALL_MANDIR}/man1" COMPONENT program)
install(FILES "${_packaging}/copyright" "${_generated}/changelog.gz"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/ritmora" COMPONENT program)

set(CPACK_PACKAGE_NAME "ritmora")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "${RITMORA_PUBLISHER}")
set(CPACK_PACKAGE_CONTACT "${RITMORA_PACKAGE_MAINTAINER}")
# Each package's first description line is its own summary (the first line of its description
# below), so no summary is shared.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING IGNORE)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME "ritmora")
# CPack writes the first line as the summary and indents every other line by one blank.
string(JOIN "\n" CPACK_DEBIAN_PROGRAM_DESCRIPTION
  "Morse code (CW) trainer for radio amateurs"
  "Ritmora teaches Morse code by ear and on an iambic paddle emulated by two"
  "keyboard keys: a guided trail from the first letters to the learner's own"
  "callsign, contact codes, Q codes and prosigns, free practice with live"
  "decoding, Koch copy groups, sending practice and a final exam with a"
  "certificate. The interface is in Brazilian Portuguese."
  "."
  "The package also holds ritmora-cw, which renders text as Morse code into"
  "a WAV file.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${RITMORA_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SECTION "hamradio")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The QML modules of Qt that the interface imports are loaded at run time, so no library
# dependency names them.
set(CPACK_DEBIAN_PROGRAM_PACKAGE_DEPENDS
  "qml6-module-qtquick, qml6-module-qtquick-controls, qml6-module-qtquick-templates, qml6-module-qtquick-window, qml6-module-qtqml, qml6-module-qtqml-workerscript, qt6-qpa-plugins, libqt6svg6")
set(CPACK_COMPONENTS_ALL program)
if(TARGET ritmora-service)
  include("${PROJECT_SOURCE_DIR}/service/packaging/ServicePackage.cmake")
  list(APPEND CPACK_COMPONENTS_ALL service)
endif()
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
include(CPack)
