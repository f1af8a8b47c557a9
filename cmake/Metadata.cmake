# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Тавремин

# Who keeps the program and where it lives on the web, set in one place for
# every file that names them. Each is empty unless the builder sets it, and a
# file leaves out what is empty rather than naming an address that does not
# answer:
#   LAB_MAINTAINER           "Name <address>": the copyright file's contact
#   LAB_HOMEPAGE             the AppStream homepage link and the copyright
#                            file's Source
#   LAB_SCREENSHOT_BASE_URL  the folder of results-window.png and
#                            input-window.png (scripts/screenshots.sh makes
#                            them); without it the metainfo shows none
set(LAB_MAINTAINER "" CACHE STRING "The maintainer, as Name <address>; left out of every file while empty")
set(LAB_HOMEPAGE "" CACHE STRING "The program's homepage URL; left out of every file while empty")
set(LAB_SCREENSHOT_BASE_URL "" CACHE STRING
    "The URL of the folder holding results-window.png and input-window.png; no screenshots while empty")
# A distribution's packaging tools install the copyright file and the change
# log themselves and compress the manual page: with OFF, `cmake --install`
# leaves those two out and installs the manual page uncompressed.
option(LAB_INSTALL_DOCS "Install the copyright file and the change log, and the manual page compressed" ON)

foreach(url LAB_HOMEPAGE LAB_SCREENSHOT_BASE_URL)
  if(${url} AND NOT ${url} MATCHES "^https?://[^/ <>\"]+[^ <>\"]*$")
    message(FATAL_ERROR "${url} is \"${${url}}\": give a whole http(s) URL or leave it empty")
  endif()
endforeach()
if(LAB_MAINTAINER AND NOT LAB_MAINTAINER MATCHES "^[^<>]+ <[^<> ]+@[^<> ]+>$")
  message(FATAL_ERROR "LAB_MAINTAINER is \"${LAB_MAINTAINER}\": write it as Name <address>")
endif()
string(REGEX REPLACE "/+$" "" LAB_SCREENSHOT_BASE_URL_BARE "${LAB_SCREENSHOT_BASE_URL}")
# A URL's & (a query's separator) is written &amp; in XML.
string(REPLACE "&" "&amp;" LAB_HOMEPAGE_XML "${LAB_HOMEPAGE}")
string(REPLACE "&" "&amp;" LAB_SCREENSHOT_BASE_URL_BARE "${LAB_SCREENSHOT_BASE_URL_BARE}")

# The lines each generated file gains from the values that are set.
set(LAB_METAINFO_HOMEPAGE "")
if(LAB_HOMEPAGE)
  set(LAB_METAINFO_HOMEPAGE "\n  <url type=\"homepage\">${LAB_HOMEPAGE_XML}</url>")
endif()
set(LAB_METAINFO_SCREENSHOTS "")
if(LAB_SCREENSHOT_BASE_URL)
  set(LAB_METAINFO_SCREENSHOTS "
  <screenshots>
    <screenshot type=\"default\">
      <caption>The results window after a calculation</caption>
      <caption xml:lang=\"ru\">Окно обработки результатов после расчёта</caption>
      <image>${LAB_SCREENSHOT_BASE_URL_BARE}/results-window.png</image>
    </screenshot>
    <screenshot>
      <caption>The input window with the measurements of ten trials</caption>
      <caption xml:lang=\"ru\">Окно исходных данных с измерениями десяти опытов</caption>
      <image>${LAB_SCREENSHOT_BASE_URL_BARE}/input-window.png</image>
    </screenshot>
  </screenshots>")
endif()
set(LAB_COPYRIGHT_HEADER "")
if(LAB_MAINTAINER)
  string(APPEND LAB_COPYRIGHT_HEADER "\nUpstream-Contact: ${LAB_MAINTAINER}")
endif()
if(LAB_HOMEPAGE)
  string(APPEND LAB_COPYRIGHT_HEADER "\nSource: ${LAB_HOMEPAGE}")
endif()

set(LAB_METAINFO_FILE ${CMAKE_BINARY_DIR}/data/${LAB_APP_ID}.metainfo.xml)
set(LAB_COPYRIGHT_FILE ${CMAKE_BINARY_DIR}/data/copyright)
configure_file(${PROJECT_SOURCE_DIR}/data/desktop/${LAB_APP_ID}.metainfo.xml.in ${LAB_METAINFO_FILE} @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/data/package/copyright.in ${LAB_COPYRIGHT_FILE} @ONLY)
