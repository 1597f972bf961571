# Installs the Debian packages that building, playing and testing need, where they are missing,
# and any further packages named as arguments. Sourced by play.sh and test.sh; runs apt-get as
# root, or through sudo.
swoon_packages=(
    cmake g++ ninja-build pkg-config
    qt6-base-dev qt6-multimedia-dev libglib2.0-dev libgtest-dev
    qt6-qpa-plugins gstreamer1.0-plugins-base gstreamer1.0-plugins-good
    fonts-liberation fonts-roboto-unhinted shared-mime-info desktop-file-utils
)
# The fuzz targets: clang with libFuzzer and the sanitizers' run-time.
swoon_fuzz_packages=(clang libclang-rt-14-dev)

swoon_install_packages() {
    local missing=()
    local p
    for p in "${swoon_packages[@]}" "$@"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$p")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        sudo=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        "${missing[@]}"
}
