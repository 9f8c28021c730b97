# The Debian package `ritmora-service` (install component `service`), made beside the program's
# by cmake/RitmoraPackage.cmake: the service, its hardened systemd unit, its configuration file
# in /etc (a conffile: an upgrade keeps the maker's changes), its manual page, and the
# maintainer scripts that tell systemd about the unit.

set(_service_packaging "${PROJECT_SOURCE_DIR}/service/packaging")
set(_service_generated "${CMAKE_CURRENT_BINARY_DIR}/service-packaging")
foreach(file ritmora-service.1 changelog)
  configure_file("${_service_packaging}/${file}" "${_service_generated}/${file}" @ONLY)
endforeach()
set(_service_compressed "")
foreach(file ritmora-service.1 changelog)
  add_custom_command(OUTPUT "${_service_generated}/${file}.gz"
    COMMAND "${RITMORA_GZIP}" -9 -n -c "${_service_generated}/${file}" > "${_service_generated}/${file}.gz"
    DEPENDS "${_service_generated}/${file}" VERBATIM)
  list(APPEND _service_compressed "${_service_generated}/${file}.gz")
endforeach()
add_custom_target(ritmora_service_packaging_files ALL DEPENDS ${_service_compressed})
file(WRITE "${_service_generated}/conffiles" "/etc/ritmora-service/ritmora-service.conf\n")

install(TARGETS ritmora-service RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}" COMPONENT service)
# Absolute destinations: the unit goes where Debian 12's systemd looks for packaged units, the
# configuration under /etc whatever the prefix.
install(FILES "${_service_packaging}/ritmora-service.service" DESTINATION /lib/systemd/system
  COMPONENT service)
install(FILES "${_service_packaging}/ritmora-service.conf" DESTINATION /etc/ritmora-service
  COMPONENT service)
install(FILES "${_service_generated}/ritmora-service.1.gz"
  DESTINATION "${CMAKE_INSTALL_MANDIR}/man1" COMPONENT service)
install(FILES "${_service_packaging}/copyright" "${_service_generated}/changelog.gz"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/ritmora-service" COMPONENT service)

set(CPACK_DEBIAN_SERVICE_PACKAGE_NAME "ritmora-service")
set(CPACK_DEBIAN_SERVICE_PACKAGE_SECTION "net")
string(JOIN "\n" CPACK_DEBIAN_SERVICE_DESCRIPTION
  "online service of the Ritmora Morse code trainer"
  "ritmora-service answers the Ritmora program's requests: the learners'"
  "ranking, the usage ping, the monthly survey and the statistics of the"
  "administrator's dashboard, and counts the downloads of the maker's site."
  "It keeps its data in one SQLite file or in PostgreSQL, so that several"
  "instances can serve behind a load balancer."
  "."
  "The package runs it under systemd as a user of its own, on a read-only"
  "system with only its state folder writable.")
# An empty list: only what dpkg-shlibdeps finds in the program.
set(CPACK_DEBIAN_SERVICE_PACKAGE_DEPENDS "")
set(CPACK_DEBIAN_SERVICE_PACKAGE_CONTROL_EXTRA
  "${_service_generated}/conffiles;${_service_packaging}/postinst;${_service_packaging}/prerm;${_service_packaging}/postrm")
set(CPACK_DEBIAN_SERVICE_PACKAGE_CONTROL_STRICT_PERMISSION ON)
