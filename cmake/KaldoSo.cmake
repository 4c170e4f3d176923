# Included last by the top-level CMakeLists, once every folder library exists.
# libkaldo.so: every folder library whole, exporting only the C entry points.
get_property(kaldo_libs GLOBAL PROPERTY KALDO_LIBRARIES)
add_library(kaldo SHARED ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
set(kaldo_whole "")
foreach(l IN LISTS kaldo_libs)
  list(APPEND kaldo_whole "$<TARGET_FILE:${l}>")
endforeach()
add_dependencies(kaldo ${kaldo_libs})
# The archives whole first; then the same libraries as usual, for what they
# link in turn (a second mention of an archive adds nothing).
target_link_libraries(kaldo PRIVATE -Wl,--whole-archive ${kaldo_whole} -Wl,--no-whole-archive
  ${kaldo_libs} Qt6::Widgets Qt6::PrintSupport Qt6::Network
  Qt6::Xml Qt6::SerialPort PkgConfig::LIBPQ PkgConfig::QPDF PkgConfig::XLSXWRITER)
target_link_options(kaldo PRIVATE
  "-Wl,--version-script=${KALDO_VERSION_SCRIPT}" "-Wl,--no-undefined")
set_target_properties(kaldo PROPERTIES LINK_DEPENDS ${KALDO_VERSION_SCRIPT})
