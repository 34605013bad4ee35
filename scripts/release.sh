#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes a release of the last commit in dist/: the source tarball, the .deb, the Windows zip and
# installer, the web zip, each named with the version in CMakeLists.txt, and SHA256SUMS of them
# all. Installs the Debian packages it needs first and builds, without tests, in build-release/.
# Two runs on the same commit give the same bytes, in any folder, at any time
# (scripts/check-release.sh shows it). Refuses while the CHANGELOG's top entry, the Debian
# changelog or the metainfo names another version, or while tracked files have uncommitted changes.
# Usage: release.sh
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

refuse() {
    echo "No release: $*" >&2
    exit 1
}

version=$(sed -n 's/^project(Tornela VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)
[[ -n $version ]] || refuse "CMakeLists.txt names no version"
top_entry=$(grep -m1 '^## ' CHANGELOG.md || true)
[[ $top_entry =~ ^"## $version"( |$) ]] || refuse "CHANGELOG.md's top entry is '$top_entry', not $version"
debian_entry=$(head -n1 packaging/debian/changelog)
[[ $debian_entry == "tornela ($version-1) "* ]] || refuse "packaging/debian/changelog begins '$debian_entry', not $version-1"
metainfo_release=$(grep -m1 -o '<release version="[^"]*"' packaging/io.github.tornela.Tornela.metainfo.xml || true)
[[ $metainfo_release == "<release version=\"$version\"" ]] ||
    refuse "the metainfo's latest release is '$metainfo_release', not $version"
git diff --quiet HEAD -- || refuse "tracked files have changes that are not committed"

"$root/scripts/install-deps.sh" release

# What else a build could pick up from where and when it runs is fixed here: the time of every
# packed file is the last commit's, new files are readable by all, the local time is UTC.
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
export SOURCE_DATE_EPOCH TZ=UTC0
umask 022
options=(-DBUILD_TESTING=OFF "-DTORNELA_SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH")
build=$root/build-release
"$root/scripts/configure.sh" "$build/debian" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER="$(command -v g++)" "${options[@]}"
cmake --build "$build/debian" -j "$(nproc)" --target package dist
BUILD_DIR=$build/windows "$root/scripts/build-windows.sh" "${options[@]}"
BUILD_DIR=$build/web "$root/scripts/build-web.sh" "${options[@]}"

files=(
    "$build/debian/tornela-$version.tar.gz"
    "$build/debian/tornela_$version-1_$(dpkg --print-architecture).deb"
    "$build/windows/tornela-$version-windows.zip"
    "$build/windows/tornela-$version-setup.exe"
    "$build/web/tornela-$version-web.zip"
)
rm -rf dist
mkdir dist
cp "${files[@]}" dist/
(cd dist && sha256sum -- "${files[@]##*/}" >SHA256SUMS)
echo "Release $version in $root/dist:"
(cd dist && ls -l)
