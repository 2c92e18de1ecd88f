# The interface pictures: drawn from the SVG sources beside this file by uipaint,
# as listed in pictures.txt, into ${GRE_RES_DIR}. The QR codes carry the configured
# shop addresses.
set(UI_SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR})
set(UI_TABLE ${UI_SOURCE_DIR}/pictures.txt)

find_library(QRENCODE_LIBRARY qrencode REQUIRED)
find_path(QRENCODE_INCLUDE_DIR qrencode.h REQUIRED)
add_executable(uipaint ${UI_SOURCE_DIR}/uipaint.cpp)
target_include_directories(uipaint PRIVATE ${QRENCODE_INCLUDE_DIR})
target_link_libraries(uipaint PRIVATE Qt5::Gui Qt5::Svg ${QRENCODE_LIBRARY})
set_target_properties(uipaint PROPERTIES AUTOUIC OFF AUTORCC OFF)

# A new line in the table is a new output: configure again when it changes.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${UI_TABLE})
file(STRINGS ${UI_TABLE} ui_lines ENCODING UTF-8)
set(UI_PICTURES "")
foreach(line IN LISTS ui_lines)
  string(STRIP "${line}" line)
  if(line STREQUAL "" OR line MATCHES "^#")
    continue()
  endif()
  string(REGEX MATCH "^[^ \t]+" out "${line}")
  list(APPEND UI_PICTURES ${GRE_RES_DIR}/${out})
endforeach()
file(GLOB_RECURSE UI_SVG_SOURCES CONFIGURE_DEPENDS ${UI_SOURCE_DIR}/*.svg)

add_custom_command(OUTPUT ${UI_PICTURES}
  COMMAND ${GRE_TOOL_ENV} $<TARGET_FILE:uipaint> ${UI_TABLE} ${UI_SOURCE_DIR} ${GRE_RES_DIR}
          "shopUrl=${GRE_SHOP_URL}" "serviceUrl=${GRE_SERVICE_URL}"
  DEPENDS uipaint ${UI_TABLE} ${UI_SVG_SOURCES}
  COMMENT "Drawing the interface pictures"
  VERBATIM)
set_property(GLOBAL APPEND PROPERTY GRE_RESOURCE_DEPENDS ${UI_PICTURES})
add_custom_target(uipictures DEPENDS ${UI_PICTURES})
set_property(GLOBAL APPEND PROPERTY GRE_RESOURCE_TARGETS uipictures)
