# The windowed program meridia. Its windows form the library meridia_gui, which the program
# and the window tests (tests/app) share; main.cpp alone is the program's.
find_package(Qt6 REQUIRED COMPONENTS Widgets PrintSupport)

file(GLOB MERIDIA_GUI_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
list(REMOVE_ITEM MERIDIA_GUI_SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)

add_library(meridia_gui STATIC ${MERIDIA_GUI_SOURCES})
set_target_properties(meridia_gui PROPERTIES AUTOMOC ON)
qt_add_resources(meridia_gui meridia_resources
  PREFIX /
  BASE ${CMAKE_CURRENT_SOURCE_DIR}/resources
  FILES ${CMAKE_CURRENT_SOURCE_DIR}/resources/help/manual.html
        ${CMAKE_CURRENT_SOURCE_DIR}/resources/map/iberia.png)
target_link_libraries(meridia_gui PUBLIC meridia_engine Qt6::Widgets Qt6::PrintSupport)
if(TARGET meridia_qtrender)
  target_link_libraries(meridia_gui PUBLIC meridia_qtrender)
endif()

add_executable(meridia ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
target_link_libraries(meridia PRIVATE meridia_gui)
