# The program is built in layers, each a static library that knows only those before it.
# Sources are found by folder, so adding a file never means editing a list.

set(ZELNOR_PCH_STD <algorithm> <array> <cmath> <functional> <map> <memory> <optional> <span> <string> <variant> <vector>)
set(ZELNOR_PCH_CORE ${ZELNOR_PCH_STD} <QDate> <QHash> <QList> <QMap> <QString> <QStringList> <QVariant>)
set(ZELNOR_PCH_PAINT ${ZELNOR_PCH_CORE} <QColor> <QFont> <QImage> <QPainter> <QRectF>)
set(ZELNOR_PCH_WIDGETS ${ZELNOR_PCH_PAINT} <QAction> <QApplication> <QBoxLayout> <QCheckBox> <QComboBox> <QDialog>
    <QGroupBox> <QLabel> <QLineEdit> <QPushButton> <QTabWidget> <QTableWidget> <QWidget>)

# Sets `result` to the sources under the given folders, at any depth.
function(zelnor_find_sources result)
  set(patterns)
  foreach(folder IN LISTS ARGN)
    list(APPEND patterns ${folder}/*.cpp ${folder}/*.h)
  endforeach()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${patterns})
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# zelnor_add_layer(<name> SOURCES ... USES ... PRIVATE_USES ... PCH ...) makes the library zelnor_<name>.
function(zelnor_add_layer name)
  cmake_parse_arguments(arg "" "" "SOURCES;USES;PRIVATE_USES;PCH" ${ARGN})
  # An archive needs one object even while its layer has only headers.
  file(CONFIGURE OUTPUT ${name}_layer.cpp CONTENT "")
  add_library(zelnor_${name} STATIC ${arg_SOURCES} ${CMAKE_CURRENT_BINARY_DIR}/${name}_layer.cpp)
  target_include_directories(zelnor_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(zelnor_${name} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATE_USES})
  target_precompile_headers(zelnor_${name} PRIVATE ${arg_PCH})
endfunction()

# zelnor_add_module(<name> SOURCES ... USES ...) makes zelnor_<name>, a module that the program loads at its first use
# (core/program_module.h), so that a start neither loads nor links the libraries it names. It lies in lib/zelnor beside
# the folder of the programs, in the build as once installed, and needs nothing of the program's.
function(zelnor_add_module name)
  cmake_parse_arguments(arg "" "" "SOURCES;USES" ${ARGN})
  add_library(zelnor_${name} MODULE ${arg_SOURCES})
  target_include_directories(zelnor_${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(zelnor_${name} PRIVATE ${arg_USES})
  set_target_properties(zelnor_${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib/zelnor)
  if(NOT ZELNOR_SANITIZE) # the sanitizers' runtime is the program's
    target_link_options(zelnor_${name} PRIVATE -Wl,-z,defs)
  endif()
  install(TARGETS zelnor_${name} LIBRARY DESTINATION lib/zelnor)
endfunction()

# The dynamic linker looks for each symbol of a program's libraries in the libraries in the order that the program
# names them, and most of those symbols are Qt Core's, Qt Gui's, the C++ library's and the C library's, in that order
# of count. Named first rather than after a dozen others, they are found at once. The C library is named by its file:
# its link script would put it back at the end. Of the libraries it now comes before, only the maths library defines
# symbols that it defines too (copysign, frexp, ldexp, modf, scalbn and the like), the same code built twice, so that
# finding the C library's first changes nothing but the time. The sanitizers' runtime must come first, so their build
# leaves the order as it is.
function(zelnor_name_common_libraries_first target)
  if(NOT ZELNOR_SANITIZE)
    target_link_options(${target} PRIVATE $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> -lstdc++ -l:libc.so.6
                        $<TARGET_FILE:Qt6::Widgets>)
  endif()
endfunction()
