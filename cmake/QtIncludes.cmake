# vz_qt_includes(FILE OUT)
#   Sets OUT to the lines of FILE that include a Qt header (<QWidget>,
#   <QtCore/...>, "qtgui/...": a Q-name or a qt* folder); empty when none.
#   The core library check and the core_has_no_qt test both judge files by it.
function(vz_qt_includes file out)
  file(STRINGS ${file} _qt REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](Q[A-Za-z]+|qt[a-z]*/)")
  set(${out} "${_qt}" PARENT_SCOPE)
endfunction()
