# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Тавремин

# Each library shows the libraries that link it only its own folder of src/:
# a build folder holds a link named after the folder ("core/number") and
# nothing else, and that is the library's public include directory. Headers
# are included from src/ ("core/number/NumberText.h"), so a header from a
# layer that a library does not link is not found, and a layer break fails
# to compile instead of creeping in.
function(lab_expose_folder target folder)
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  get_filename_component(parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if(NOT IS_SYMLINK ${root}/${folder})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC COPY_ON_ERROR)
  endif()
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# A static library of the .cpp files of one folder of src/, exposed as above.
function(lab_folder_library target folder)
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
  add_library(${target} STATIC ${sources})
  lab_expose_folder(${target} ${folder})
endfunction()
