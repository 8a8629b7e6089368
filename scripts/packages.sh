# Sourced by scripts/play and scripts/test: installs the Debian packages that are missing.

# The packages needed to build and run the game.
ZX_BUILD_PACKAGES=(g++ make cmake pkg-config libsdl1.2-dev libsdl-image1.2-dev libsdl-mixer1.2-dev)
# What the test suite needs on top: test and benchmark libraries, a virtual display and the tools
# that drive it and read its windows, and valgrind.
ZX_TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev
                  xvfb xauth xdotool x11-utils imagemagick valgrind)

zx_install_missing() {
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    if [ "$(id -u)" -ne 0 ]; then
        echo "These packages are missing: ${missing[*]}"
        echo "Install them as root, then run this command again:"
        echo "  apt-get update && apt-get install -y --no-install-recommends ${missing[*]}"
        exit 1
    fi
    echo "Installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
}
