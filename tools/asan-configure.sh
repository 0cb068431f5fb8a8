# Sourced by the sanitizer scripts: configures BUILD (a build folder of the
# tree ROOT) with AddressSanitizer and UndefinedBehaviorSanitizer, the one
# sanitizer build the project offers.
# Usage: configure_asan ROOT BUILD
configure_asan() {
  local san="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
  cmake -S "$1" -B "$2" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_FLAGS="$san" -DCMAKE_CXX_FLAGS="$san" \
    -DCMAKE_EXE_LINKER_FLAGS="$san" -DCMAKE_SHARED_LINKER_FLAGS="$san" >/dev/null
}
