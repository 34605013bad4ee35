# SPDX-License-Identifier: MIT
# Writes the page's service worker into the site folder from its template: the list of the site's
# files, and a build version made from their contents, so that any change to any file makes a new
# service worker, which browsers take as an upgrade.
# Usage: cmake -DSITE=FOLDER -DTEMPLATE=serviceWorker.js.in -P ServiceWorker.cmake
set(worker serviceWorker.js)
file(GLOB files RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM files ${worker})
list(SORT files)
set(contents)
set(quoted)
foreach(file ${files})
  file(SHA256 ${SITE}/${file} hash)
  string(APPEND contents "${file} ${hash}\n")
  list(APPEND quoted "'${file}'")
endforeach()
string(SHA256 build "${contents}")
string(SUBSTRING ${build} 0 16 TORNELA_BUILD)
list(JOIN quoted ", " TORNELA_FILES)
configure_file(${TEMPLATE} ${SITE}/${worker} @ONLY)
