# vm_gui_test_main: a GoogleTest main that runs tests inside a QApplication, plus the test
# doubles of the toolkit (message boxes, file dialogs, printer, clock, timers, modal windows).
# Included from app/shell/toolkit so that it exists before the test folders are configured.
find_package(GTest QUIET)
if(TARGET GTest::gtest)
  file(GLOB _vm_support_sources CONFIGURE_DEPENDS
    "${PROJECT_SOURCE_DIR}/tests/support/*.cpp" "${PROJECT_SOURCE_DIR}/tests/support/*.h")
  add_library(vm_gui_test_main STATIC ${_vm_support_sources})
  target_include_directories(vm_gui_test_main PUBLIC "${PROJECT_SOURCE_DIR}/tests/support")
  target_link_libraries(vm_gui_test_main PUBLIC vm_toolkit GTest::gtest GTest::gmock Qt6::Widgets Qt6::Test)
endif()
