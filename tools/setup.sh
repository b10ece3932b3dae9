# Shared by ./play and ./check, which source it from the top of the checkout.

GAME_PACKAGES=(
  g++ cmake ninja-build ccache pkg-config jsonnet fonts-quicksand
  libsdl2-dev libsdl2-image-dev libgles-dev libegl-dev libgl1-mesa-dri libfreetype-dev libopenal-dev
  libbullet-dev librecast-dev libsqlite3-dev libglm-dev libfmt-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
)
CHECK_PACKAGES=(clang-format xvfb xauth xdotool libx11-dev sqlite3 util-linux)

# Installs those of the given Debian packages that are missing.
install_packages() {
  local package missing=() as_root=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  echo "Installing: ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
  ninja -C "build/$preset" "$@"
}
