# One folder is one target: these functions make it from every source file below the calling folder.

function(kelvo_glob result)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${ARGN})
    set(${result} ${files} PARENT_SCOPE)

    # AUTOMOC looks for new headers only after a CMake file has changed, which a glob never does. This file does.
    string(MAKE_C_IDENTIFIER "${ARGN}" name)
    set(headers ${files})
    list(FILTER headers INCLUDE REGEX "\\.h$")
    file(CONFIGURE OUTPUT ${name}.cmake CONTENT "# ${headers}\n")
    include(${CMAKE_CURRENT_BINARY_DIR}/${name}.cmake)
endfunction()

set(KELVO_COMMON_HEADERS
    <algorithm> <array> <chrono> <functional> <map> <memory> <optional> <span> <variant> <vector>
    <QDateTime> <QDir> <QHash> <QJsonArray> <QJsonObject> <QObject> <QPointer> <QString> <QUrl> <QVariant>)

# kelvo_add_precompiled_headers(<target> HEADERS <header>... USES <library>...)
function(kelvo_add_precompiled_headers target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;USES")
    if(KELVO_PRECOMPILE_HEADERS)
        file(CONFIGURE OUTPUT ${target}.cpp CONTENT "")
        add_library(${target} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp)
        set_target_properties(${target} PROPERTIES AUTOMOC OFF)
        target_link_libraries(${target} PRIVATE ${arg_USES})
        target_precompile_headers(${target} PRIVATE ${KELVO_COMMON_HEADERS} ${arg_HEADERS})
    endif()
endfunction()

function(kelvo_use_precompiled_headers target headers)
    if(KELVO_PRECOMPILE_HEADERS)
        target_precompile_headers(${target} REUSE_FROM ${headers})
    endif()
endfunction()

kelvo_add_precompiled_headers(kelvo_headers USES Qt6::Gui Qt6::Network)
kelvo_add_precompiled_headers(kelvo_quick_headers HEADERS <QColor> <QFont> <QQmlEngine> <QQuickItem> USES Qt6::Quick)

# kelvo_add_library(<name> USES <library>... [PRIVATE <library>...]) makes kelvo_<name>.
function(kelvo_add_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;PRIVATE")
    kelvo_glob(sources *.h *.cpp)
    add_library(kelvo_${name} STATIC ${sources})
    target_link_libraries(kelvo_${name} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATE})
    kelvo_use_precompiled_headers(kelvo_${name} kelvo_headers)
endfunction()

# kelvo_add_qml_library(<name> URI <uri> USES <library>... [DEPENDENCIES <uri>...]) makes kelvo_<name>, a static QML
# module. A program links kelvo_<name>plugin as well.
function(kelvo_add_qml_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "URI" "USES;DEPENDENCIES")
    kelvo_glob(sources *.h *.cpp)
    kelvo_glob(qml_files *.qml)
    if(CMAKE_BUILD_TYPE STREQUAL "Debug")
        set(cache_option NO_CACHEGEN)
    endif()

    qt_add_library(kelvo_${name} STATIC ${sources})
    target_link_libraries(kelvo_${name} PUBLIC Qt6::Quick ${arg_USES})
    kelvo_use_precompiled_headers(kelvo_${name} kelvo_quick_headers)
    # Qt 6.4 miscompiles some bindings to C++. As byte code they run in the release just as they do in the tests.
    set_target_properties(kelvo_${name} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    qt_add_qml_module(
        kelvo_${name}
        URI ${arg_URI}
        VERSION 1.0
        RESOURCE_PREFIX /qt/qml
        DEPENDENCIES QtQuick ${arg_DEPENDENCIES}
        QML_FILES ${qml_files} ${cache_option})

    # The generated type registration includes each header by its bare file name.
    foreach(source IN LISTS sources)
        cmake_path(GET source PARENT_PATH folder)
        target_include_directories(kelvo_${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
    endforeach()
endfunction()
