# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Тавремин

# The Debian package, built by `cpack -G DEB` from a build configured as in
# scripts/build-deb.sh (prefix /usr, Debian's compiler flags, no tests).
# A package names its maintainer (LAB_MAINTAINER, cmake/Metadata.cmake);
# without one there is no package to make.
if(NOT LAB_MAINTAINER)
  return()
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vagonetka)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${LAB_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "mine car resistance laboratory work: measurements and errors")
# The extended description below the summary line; CPack indents its lines
# and marks the empty one between the paragraphs.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "The program of the mechanics teaching laboratory work on the resistance to
motion of a mine car. The student types the lengths h, L1 and L2 of ten
trials; the program computes each trial's resistance coefficient
x = h / (L1 + L2) and their mean, then the deviations, the standard
deviations of the observations and of the result, and the maximum and
relative error for a Student coefficient looked up in its own Student table.

The windows and texts are in Russian; a window can be printed as a picture,
and the help opens with F1.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${LAB_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(LAB_HOMEPAGE)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${LAB_HOMEPAGE})
endif()
# What the library scan cannot see: the faces standing in for the designed
# fonts, and Qt's own translations of its dialogs.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
