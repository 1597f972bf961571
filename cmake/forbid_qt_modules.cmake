# Makes a library's own sources refuse the headers of Qt modules it must not know.
# Every header of a Qt module includes the module's global header first (<QtWidgets/
# qtwidgetsglobal.h>, <QtGui/qtguiglobal.h>); a stand-in for it that stops with an error, put
# before Qt's own include folders, turns any such include into a build failure, also one spelt
# <QtWidgets/QWidget> that the Qt include root would otherwise find.
function(swoon_forbid_qt_modules target)
    set(guard_dir ${CMAKE_BINARY_DIR}/forbidden-headers/${target})
    foreach(module IN LISTS ARGN)
        string(TOLOWER ${module} lower)
        file(CONFIGURE OUTPUT ${guard_dir}/Qt${module}/qt${lower}global.h
             CONTENT "#error \"${target} must not use Qt ${module}\"\n")
    endforeach()
    target_include_directories(${target} BEFORE PRIVATE ${guard_dir})
endfunction()
