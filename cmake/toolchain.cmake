# Language level, warnings, linker and compiler cache, the same for every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Records are filled with designated initialisers that leave most fields at their defaults.
add_compile_options(-Wall -Wextra -Werror -Woverloaded-virtual -Wno-missing-field-initializers)
# GCC 12 raises these inside the standard library once it inlines, on correct code.
add_compile_options(-Wno-maybe-uninitialized -Wno-restrict -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)
# Prices and candidate order must not depend on whether the processor fuses multiply and add.
add_compile_options(-ffp-contract=off)

if(ZELNOR_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
  # The compiler puts the static initialisers in .text.startup and the paths it expects never to run in
  # .text.unlikely; kept apart rather than beside their files' other code, the initialisers that run before main
  # touch a few pages of the program's code instead of nearly all of them. GNU ld's default script does the same.
  add_link_options(-Wl,-z,keep-text-section-prefix)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${PROJECT_SOURCE_DIR}/cmake/ccache.sh)
  add_compile_options(-fpch-preprocess)
endif()
