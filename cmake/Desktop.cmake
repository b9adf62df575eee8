# The game as a desktop program: version, logs and crash reports (src/Platform/Desktop), install
# rules, the desktop entry, AppStream metadata, icons, manual pages and the Debian package.
include(GNUInstallDirs)

set(ZARNITH_APP_ID org.zarnith.Zarnith)
set(ZARNITH_ICON_SIZES 16 24 32 48 64 128 256 512)

find_package(Git QUIET)
set(ZARNITH_GIT_DESCRIPTION "")
if(GIT_FOUND)
  execute_process(COMMAND ${GIT_EXECUTABLE} describe --tags --always --dirty
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} OUTPUT_VARIABLE ZARNITH_GIT_DESCRIPTION
    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
endif()

pkg_check_modules(LIBDW REQUIRED IMPORTED_TARGET libdw)
zarnith_sources(DESKTOP_SOURCES src/Platform/Desktop)
add_library(zarnith_desktop STATIC ${DESKTOP_SOURCES})
target_link_libraries(zarnith_desktop PUBLIC zarnith_engine PkgConfig::LIBDW)
set_property(SOURCE ${CMAKE_SOURCE_DIR}/src/Platform/Desktop/BuildInfo.cpp APPEND PROPERTY COMPILE_DEFINITIONS
  ZARNITH_VERSION="${PROJECT_VERSION}" ZARNITH_GIT_DESCRIPTION="${ZARNITH_GIT_DESCRIPTION}")
file(RELATIVE_PATH ZARNITH_INSTALLED_DATA ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/zarnith)
set_property(SOURCE ${CMAKE_SOURCE_DIR}/src/Platform/Engine/Paths.cpp APPEND PROPERTY COMPILE_DEFINITIONS
  ZARNITH_INSTALLED_DATA="${ZARNITH_INSTALLED_DATA}")
target_link_libraries(zarnith PRIVATE zarnith_desktop)
target_link_libraries(zarnith_server PUBLIC zarnith_desktop)

# Icons from the eye the game draws, through its own shapes.
file(GLOB ICON_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/Icons/*.cpp)
add_executable(zarnith_icons ${ICON_SOURCES})
target_link_libraries(zarnith_icons PRIVATE zarnith_engine)
set(ZARNITH_EYE ${CMAKE_SOURCE_DIR}/assets/StreamingAssets/AssetBundles/Standalone/skins/eye-watcher.json)
set(GENERATED_DESKTOP ${CMAKE_BINARY_DIR}/generated/desktop)
add_custom_command(
  OUTPUT ${GENERATED_DESKTOP}/hicolor/scalable/apps/${ZARNITH_APP_ID}.svg
  COMMAND zarnith_icons ${ZARNITH_EYE} ${GENERATED_DESKTOP} ${ZARNITH_APP_ID} ${ZARNITH_ICON_SIZES}
  DEPENDS zarnith_icons ${ZARNITH_EYE}
  COMMENT "Drawing the desktop icons"
  VERBATIM)

# Manual pages from the programs' own option tables.
set(ZARNITH_MAN_PAGES)
foreach(page IN ITEMS "zarnith;6" "zarnith-server;8")
  list(GET page 0 program)
  list(GET page 1 section)
  set(out ${GENERATED_DESKTOP}/${program}.${section}.gz)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${program}> -DOUT=${out} -P ${CMAKE_SOURCE_DIR}/cmake/ManPage.cmake
    DEPENDS ${program} ${CMAKE_SOURCE_DIR}/cmake/ManPage.cmake
    COMMENT "Writing the manual page of ${program}"
    VERBATIM)
  list(APPEND ZARNITH_MAN_PAGES ${out})
endforeach()

string(TIMESTAMP ZARNITH_RELEASE_DATE "%Y-%m-%d" UTC)
configure_file(${CMAKE_SOURCE_DIR}/packaging/zarnith.desktop.in ${GENERATED_DESKTOP}/${ZARNITH_APP_ID}.desktop @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/zarnith.metainfo.xml.in ${GENERATED_DESKTOP}/${ZARNITH_APP_ID}.metainfo.xml @ONLY)
add_custom_target(zarnith_desktop_files ALL
  DEPENDS ${GENERATED_DESKTOP}/hicolor/scalable/apps/${ZARNITH_APP_ID}.svg ${ZARNITH_MAN_PAGES})

# The installed tree: <prefix>/bin, and the game's data in <prefix>/share/zarnith where the
# program finds it from its own path (Engine::Paths).
install(TARGETS zarnith zarnith-server RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
set(ZARNITH_DATA ${CMAKE_INSTALL_DATADIR}/zarnith)
install(DIRECTORY assets/Resources assets/StreamingAssets DESTINATION ${ZARNITH_DATA})
install(FILES assets/Audio/Songs.json DESTINATION ${ZARNITH_DATA}/Audio)
install(DIRECTORY ${CMAKE_BINARY_DIR}/generated/Audio/ DESTINATION ${ZARNITH_DATA}/Audio
  FILES_MATCHING PATTERN "*.wav" PATTERN "*.ogg")
install(FILES ${GENERATED_DESKTOP}/${ZARNITH_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${GENERATED_DESKTOP}/${ZARNITH_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${GENERATED_DESKTOP}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${GENERATED_DESKTOP}/zarnith.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${GENERATED_DESKTOP}/zarnith-server.8.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man8)
install(FILES packaging/zarnith-server.service DESTINATION lib/systemd/system)
# Debian's changelog and copyright, compressed as Debian keeps them (no name, no time).
string(TIMESTAMP ZARNITH_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
configure_file(packaging/changelog.in ${GENERATED_DESKTOP}/changelog @ONLY)
execute_process(COMMAND gzip -9nf ${GENERATED_DESKTOP}/changelog)
install(FILES packaging/copyright ${GENERATED_DESKTOP}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/zarnith)

# cpack -G DEB: one package with the game and the server; the libraries' packages come from
# dpkg-shlibdeps, the font is read at run time.
set(CPACK_PACKAGE_NAME zarnith)
set(CPACK_PACKAGE_VENDOR "Zarnith developers")
set(CPACK_PACKAGE_CONTACT "Zarnith developers <maintainers@zarnith.org>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "one-touch rhythm arcade game")
# CPack puts the summary first and indents these lines; an empty line separates paragraphs.
set(CPACK_PACKAGE_DESCRIPTION "An eye sits at the centre of a square field and turns a quarter turn with
every tap. Bonuses and enemies come from the four corners on the beat: let
the bonuses into the eye's open side and keep the enemies out. Hand-made
levels in a normal and a spiral mode, endless survival, skins unlocked by
quests and replays of every run.

The package also holds zarnith-server, the leaderboard server that stores a
run only after it has played the run's replay again, with a systemd unit.")
# Section "games" is for packages with programs in /usr/games; this one keeps bin/ as every prefix does.
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://zarnith.org/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)

if(ZARNITH_TESTS)
  add_test(NAME Packaging.InstalledTree
    COMMAND ${CMAKE_SOURCE_DIR}/scripts/check-install ${CMAKE_BINARY_DIR} ${ZARNITH_APP_ID})
  # A package is made from the optimised build; the sanitizers' build skips it and says so.
  add_test(NAME Packaging.DebianPackage
    COMMAND ${CMAKE_SOURCE_DIR}/scripts/check-package ${CMAKE_BINARY_DIR} $<IF:$<BOOL:${ZARNITH_SANITIZE}>,sanitized,release>)
  set_tests_properties(Packaging.InstalledTree Packaging.DebianPackage PROPERTIES
    SKIP_RETURN_CODE 77)
  set_tests_properties(Packaging.DebianPackage PROPERTIES RESOURCE_LOCK zarnith_packages)
endif()
