# Language level, warnings, and the tools that keep a rebuild short.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_AUTOMOC ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(QT_QML_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml)

add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Wimplicit-fallthrough)
# Designated initialisers leave out the members that keep their defaults.
add_compile_options(-Wno-missing-field-initializers)
if(KELVO_WARNINGS_AS_ERRORS)
    add_compile_options(-Werror)
endif()

# The hardening that Debian builds its packages with: the stack protector and the fortified C library calls end a
# program whose buffer overflowed, and full RELRO with immediate binding leaves no table of addresses writable after
# start-up. Fortifying needs the optimiser; a packager's own level of it is kept.
add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
if(NOT CMAKE_CXX_FLAGS MATCHES "_FORTIFY_SOURCE")
    add_compile_options($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-D_FORTIFY_SOURCE=2>)
endif()
add_link_options(LINKER:-z,relro LINKER:-z,now)

find_program(CCACHE ccache)
if(CCACHE)
    # Without this leeway ccache refuses every file that uses a precompiled header.
    set(leeway CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime)
    # The inode cache spares it from hashing that header anew for each of them.
    set(CMAKE_CXX_COMPILER_LAUNCHER env ${leeway} CCACHE_INODECACHE=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# The browser engine is built without type information, so UBSan would take the items of a page for broken objects.
if(CMAKE_CXX_FLAGS MATCHES "-fsanitize=[a-z,]*undefined")
    add_compile_options(-fno-sanitize=vptr)
endif()
