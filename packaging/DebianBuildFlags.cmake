# SPDX-License-Identifier: MIT
# Debian's hardening flags, taken from dpkg-buildflags as Debian's own packages take them: fortified
# C library calls, a stack protector, format checks, read-only relocations and immediate binding.
# The build type keeps deciding optimisation and debug information. A sanitizer build goes without:
# the sanitizers do their own checking of the calls the fortified versions check. So do the builds
# for Windows and for the browser, whose compilers and linkers are not the ones Debian's flags are for.
option(TORNELA_DEBIAN_BUILD_FLAGS "Build with Debian's hardening flags where dpkg-buildflags is installed" ON)
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(TORNELA_DEBIAN_BUILD_FLAGS AND DPKG_BUILDFLAGS AND NOT TORNELA_SANITIZE AND NOT TORNELA_FUZZ AND NOT WIN32
    AND NOT EMSCRIPTEN)
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all ${DPKG_BUILDFLAGS} --get ${kind}
      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags EXCLUDE REGEX "^-(O|g|ffile-prefix-map=)")
    set(debian_${kind} ${flags})
  endforeach()
  # _FORTIFY_SOURCE needs an optimised build, which a debug build is not.
  add_compile_options("$<$<NOT:$<CONFIG:Debug>>:${debian_CPPFLAGS}>" ${debian_CXXFLAGS})
  add_link_options(${debian_LDFLAGS})
  string(REPLACE ";" " " shown "${debian_CPPFLAGS};${debian_CXXFLAGS};${debian_LDFLAGS}")
  message(STATUS "Debian's hardening flags: ${shown}")
endif()
