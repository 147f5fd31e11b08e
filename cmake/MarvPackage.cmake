# The Debian package, made from a release build by `cpack -G DEB`. Its
# dependencies are read from the libraries the programs link, so installing
# it with apt pulls in the Qt runtime.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME marvillons)
set(CPACK_PACKAGE_VENDOR "The Marvillons authors")
set(MARV_PACKAGE_MAINTAINER "The Marvillons maintainers <maintainers@users.noreply.c-seed-e724daf7.example>"
    CACHE STRING "Maintainer named in the Debian package")
set(CPACK_PACKAGE_CONTACT ${MARV_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "workbench for the time-frequency analysis of signals")
set(CPACK_PACKAGE_DESCRIPTION
    "Marvillons loads a one-dimensional, evenly sampled signal from a text file\n"
    "of numbers or a PCM WAV file, selects, thins or averages it, applies a\n"
    "spectral window, shows its Fourier spectrum, cuts frequency bands out of it\n"
    "and runs a continuous wavelet transform (Morlet, Paul, derivative of a\n"
    "Gaussian), shown as a colour map or iso-level lines. Its interface speaks\n"
    "French. The package holds the workbench, the command-line tool\n"
    "marvillons-batch and example signals.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's French catalogue, which the program loads so that the standard dialogs
# speak French; without it they speak English and everything else works.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)

include(CPack)
