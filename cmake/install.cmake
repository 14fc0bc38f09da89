# `cmake --install` lays the game out as it looks for itself (src/core/game_files.cpp):
# the program in bin, its files under share/quibbly, and a desktop entry with an icon.
include(GNUInstallDirs)

install(TARGETS quibbly RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The proofs are the makers' recordings of winning runs, not part of the game.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/quibbly/assets
        PATTERN proofs EXCLUDE)
install(DIRECTORY ${PROJECT_BINARY_DIR}/sounds/ DESTINATION ${CMAKE_INSTALL_DATADIR}/quibbly/sounds)

# The fonts come from Debian packages; each goes with its package's licence.
set(QUIBBLY_FONT_PACKAGES
    "${QUIBBLY_FONT_LATIN}|fonts-league-spartan"
    "${QUIBBLY_FONT_CYRILLIC}|fonts-dejavu-core"
    "${QUIBBLY_FONT_CJK}|fonts-noto-cjk")
foreach(entry ${QUIBBLY_FONT_PACKAGES})
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 font)
  list(GET parts 1 package)
  get_filename_component(font_name "${font}" NAME)
  install(FILES "${font}" DESTINATION ${CMAKE_INSTALL_DATADIR}/quibbly/fonts)
  install(FILES /usr/share/doc/${package}/copyright
          DESTINATION ${CMAKE_INSTALL_DATADIR}/quibbly/fonts
          RENAME "${font_name}.licence")
endforeach()

install(FILES ${PROJECT_SOURCE_DIR}/dist/quibbly.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/assets/art/icon.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME quibbly.svg)
