# Installing into any prefix, and the Debian package made from that install. The
# programs go to bin/, their data files to share/koval/ (where an installed program
# looks after its program directory), documentation and manual pages to share/.
include(GNUInstallDirs)

set(KOVAL_PROGRAMS koval)
foreach(program grsetup txsetup)
  if(TARGET ${program})
    list(APPEND KOVAL_PROGRAMS ${program})
  endif()
endforeach()
install(TARGETS ${KOVAL_PROGRAMS} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# Every data file the build put beside the programs in build/dist.
install(DIRECTORY ${KOVAL_DIST_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/koval
  FILES_MATCHING PATTERN "*.Txt" PATTERN "*HLP.*" PATTERN "*.FON" PATTERN "*.BGI")
install(FILES README.md docs/architecture.md ${KOVAL_DIST_DIR}/FONT-OFL.txt
              ${KOVAL_DIST_DIR}/FONT-ZLIB.txt
  DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES docs/man/koval.1 docs/man/grsetup.1 docs/man/txsetup.1
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES data/desktop/koval.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/desktop/koval.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME koval)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "KOVAL maintainers <koval@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "teaching and analysis tool for linear control systems")
set(CPACK_PACKAGE_DESCRIPTION
    "KOVAL analyses one SISO linear time-invariant system of order at most four, continuous or discrete: step and frequency responses, root locus, stability and feedback, as an 80x25 text program with mouse and plots, in a window, a terminal or headless.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# The libraries the programs link, found by dpkg-shlibdeps where it is installed (it
# comes with dpkg-dev); otherwise the Debian 12 packages that hold them.
find_program(KOVAL_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(KOVAL_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS
      "libc6 (>= 2.34), libstdc++6 (>= 12), libgcc-s1, libpng16-16, libncursesw6, libtinfo6, libsdl2-2.0-0")
endif()
include(CPack)
